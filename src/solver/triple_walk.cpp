/*
 * Finds the solutions below a triple A, B, C by giving letters digits one at a time and dropping a
 * partial assignment once a completed column fails. report_by_triples builds one TripleWalk, so
 * the plan and weights are worked out once and shared by its triples. walk_under places the outer
 * digits, and descend recurses over the rest. Solutions go straight to the visitor or are gathered
 * and sorted first, depending on the plan's order.
 */
#include "solver/triple_walk.hpp"

#include <algorithm>

#include "solver/letter_weights.hpp"
#include "solver/outer_loops.hpp"

namespace lettercross {
namespace {

// The values hold the digits of the letters given so far and 0 for the rest.
// The letters of the columns tested are all given; a letter given in a higher
// column only adds a multiple of the modulus to its number, which changes
// neither a sum nor a product modulo it. Products stay below 10^8.
template <typename Values>
bool holds(const ColumnCheck& check, const Values& values) {
  const Relation& rel = check.relation;
  const int p = values[rel.p];
  const int q = values[rel.q];
  // For a sum modulo 10, p = 7, q = 8 and s = 5 miss by 10 and pass; s = 6 misses by 9 and fails.
  const int miss = (rel.kind == RelationKind::kSum ? p + q : p * q) - values[rel.s];
  return divisible(miss, check.modulus);
}

template <typename Values>
bool all_hold(const std::vector<ColumnCheck>& checks, const Values& values) {
  for (const ColumnCheck& check : checks) {
    if (!holds(check, values)) return false;
  }
  return true;
}

bool is_letter_order(const std::array<int, kLetterCount>& order) {
  for (int step = 0; step < kLetterCount; ++step) {
    if (order[step] != step) return false;
  }
  return true;
}

}  // namespace

TripleWalk::TripleWalk(const PuzzleGrid& grid, const std::array<Relation, 6>& relations)
    : lead_(grid.lead), plan_(plan_checks(grid, relations)), in_loop_order_(is_letter_order(plan_.order)) {
  const LetterWeights<int> weights = letter_weights<int>(grid);
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // Only N1..N9 are copied; the last entry keeps its initial 0, so the value at kZeroNumber
    // stays 0.
    std::copy(weights[letter].begin(), weights[letter].end(), weights_[letter].begin());
  }
}

bool TripleWalk::walk_under(int a, int b, int c, SolutionVisitor& visitor) {
  Values values{};
  unsigned used = 0;
  const int outer[kOuterLoopLetters] = {a, b, c};
  // One pass more than there are outer letters, since checks[n] is tested after n letters. The
  // plan's order must begin with A, B, C, because give picks the letter by step.
  for (int step = 0; step <= kOuterLoopLetters; ++step) {
    if (!all_hold(plan_.checks[step], values)) return true;
    if (step == kOuterLoopLetters) break;
    // Source and target may be the same array: each entry is computed from its own old value
    // alone.
    give(step, outer[step], values, values);
    used |= 1u << outer[step];
  }
  visitor_ = &visitor;
  stopped_ = false;
  found_.clear();
  descend(kOuterLoopLetters, used, values);
  if (in_loop_order_) return !stopped_;
  std::sort(found_.begin(), found_.end());
  for (const Assignment& digits : found_) {
    if (!visitor.visit(digits)) return false;
  }
  return true;
}

void TripleWalk::give(int step, int digit, const Values& outer, Values& values) {
  const int letter = plan_.order[step];
  const Values& weight = weights_[letter];
  for (std::size_t n = 0; n < values.size(); ++n) values[n] = outer[n] + digit * weight[n];
  // Never undone on backtracking: the next digit tried at this step overwrites it, and digits_ is
  // read only once every step has given one.
  digits_[letter] = static_cast<std::uint8_t>(digit);
}

void TripleWalk::descend(int step, unsigned used, const Values& outer) {
  if (step == kLetterCount) {
    if (!in_loop_order_) {
      found_.push_back(digits_);
    } else if (!visitor_->visit(digits_)) {
      stopped_ = true;
    }
    return;
  }
  for (int d = start_digit(lead_, plan_.order[step]); d <= 9 && !stopped_; ++d) {
    if (used & (1u << d)) continue;
    Values values;
    give(step, d, outer, values);
    if (all_hold(plan_.checks[step + 1], values)) descend(step + 1, used | (1u << d), values);
  }
}

namespace {

class ReportEach : public SolutionVisitor {
 public:
  explicit ReportEach(SearchEvents& events) : events_(events) {}
  bool visit(const Assignment& digits) override {
    return events_.solution_found(to_digit_table(digits)) == SearchStep::kGoOn;
  }

 private:
  SearchEvents& events_;
};

}  // namespace

bool report_by_triples(const PuzzleGrid& grid, const std::array<Relation, 6>& relations, SearchEvents& events) {
  TripleWalk walk(grid, relations);
  ReportEach report(events);
  return walk_outer_loops(grid.lead, events, [&](int a, int b, int c) { return walk.walk_under(a, b, c, report); });
}

}  // namespace lettercross
