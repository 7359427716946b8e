#include "solver/planned_search.hpp"

#include "solver/check_plan.hpp"
#include "solver/letter_weights.hpp"
#include "solver/relation.hpp"

namespace lettercross {
namespace {

using Values = std::array<int, 9>;

// A column check in the form the inner steps test fastest: each relation has
// at most one check per step, so a step holds at most six.
struct StepCheck {
  RelationKind kind;
  std::uint8_t p;
  std::uint8_t q;
  std::uint8_t s;
  int modulus;  // 0: the whole numbers
};

struct StepChecks {
  std::array<StepCheck, 6> check{};
  int count = 0;
};

// The values hold the digits of the letters given so far and 0 for the rest;
// a letter of a higher column only adds a multiple of the modulus to its
// number, which changes neither a sum nor a product modulo it. The checks see
// the values as they would be with `digit` added at `weight`, so a digit that
// fails costs only the numbers its checks read.
inline bool all_hold(const StepChecks& checks, const Values& outer, int digit, const Values& weight) {
  for (int i = 0; i < checks.count; ++i) {
    const StepCheck& c = checks.check[i];
    const int p = outer[c.p] + digit * weight[c.p];
    const int q = outer[c.q] + digit * weight[c.q];
    const int s = outer[c.s] + digit * weight[c.s];
    const int miss = (c.kind == RelationKind::kSum ? p + q : p * q) - s;
    if (!divisible(miss, c.modulus)) return false;
  }
  return true;
}

// A sum check that decides the digit of the letter completing it: the
// check's miss grows by `growth` per unit of that digit, and with a modulus
// that growth is one place's value (or its negative), so exactly one digit
// can make the miss pass; without one (the whole numbers) at most one can.
struct DecidingCheck {
  bool deciding = false;
  std::uint8_t p = 0;
  std::uint8_t q = 0;
  std::uint8_t s = 0;
  int modulus = 0;
  int growth = 0;
};

DecidingCheck deciding_check(const StepChecks& checks, const Values& weight) {
  for (int i = 0; i < checks.count; ++i) {
    const StepCheck& c = checks.check[i];
    if (c.kind != RelationKind::kSum) continue;
    const int growth = weight[c.p] + weight[c.q] - weight[c.s];
    const int m = c.modulus;
    const bool decides = m == 0 ? growth != 0 : ((growth % m + m) % m == m / 10 || (growth % m + m) % m == m - m / 10);
    if (decides) return {true, c.p, c.q, c.s, m, growth};
  }
  return {};
}

// The one digit that can pass the check, from the numbers without it; -1
// when none can.
inline int decided_digit(const DecidingCheck& c, const Values& outer) {
  const int miss = outer[c.p] + outer[c.q] - outer[c.s];
  if (c.modulus == 0) {
    if (miss % c.growth != 0) return -1;
    const int digit = -miss / c.growth;
    return digit >= 0 && digit <= 9 ? digit : -1;
  }
  const int m = c.modulus;
  const int unit = m / 10;
  // miss + digit x growth = 0 modulo m, where growth is +unit or -unit.
  const int wanted = (c.growth % m + m) % m == unit ? (m - miss % m) % m : (miss % m + m) % m;
  return wanted % unit == 0 ? wanted / unit : -1;
}

class PlannedWalk {
 public:
  PlannedWalk(const PuzzleGrid& grid, SolutionVisitor& visitor)
      : visitor_(visitor), weights_(letter_weights<int>(grid)) {
    const CheckPlan plan = plan_checks(grid, grid_relations(grid), 0);
    for (int step = 0; step < kLetterCount; ++step) {
      const int letter = plan.order[step];
      letter_[step] = letter;
      first_digit_[step] = start_digit(grid.lead, letter);
      weight_[step] = weights_[letter];
    }
    for (int step = 0; step <= kLetterCount; ++step) {
      StepChecks& to = checks_[step];
      for (const ColumnCheck& check : plan.checks[step]) {
        const Relation& r = check.relation;
        to.check[to.count++] = {r.kind, static_cast<std::uint8_t>(r.p), static_cast<std::uint8_t>(r.q),
                                static_cast<std::uint8_t>(r.s), check.modulus};
      }
    }
    for (int step = 0; step < kLetterCount; ++step) deciding_[step] = deciding_check(checks_[step + 1], weight_[step]);
  }

  bool run() {
    const Values values{};
    if (!all_hold(checks_[0], values, 0, values)) return true;
    descend(0, 0, values);
    return !stopped_;
  }

 private:
  void descend(int step, unsigned used, const Values& outer) {
    if (deciding_[step].deciding) {
      const int d = decided_digit(deciding_[step], outer);
      if (d >= first_digit_[step]) take(step, d, used, outer);
      return;
    }
    for (int d = first_digit_[step]; d <= 9 && !stopped_; ++d) take(step, d, used, outer);
  }

  void take(int step, int d, unsigned used, const Values& outer) {
    const Values& weight = weight_[step];
    if (used & (1u << d)) return;
    if (!all_hold(checks_[step + 1], outer, d, weight)) return;
    digits_[letter_[step]] = static_cast<std::uint8_t>(d);
    if (step + 1 < kLetterCount) {
      Values values;
      for (int n = 0; n < 9; ++n) values[n] = outer[n] + d * weight[n];
      descend(step + 1, used | (1u << d), values);
    } else {
      stopped_ = !visitor_.visit(digits_);
    }
  }

  SolutionVisitor& visitor_;
  const LetterWeights<int> weights_;
  std::array<int, kLetterCount> letter_{};
  std::array<int, kLetterCount> first_digit_{};
  std::array<Values, kLetterCount> weight_{};
  std::array<StepChecks, kLetterCount + 1> checks_{};
  std::array<DecidingCheck, kLetterCount> deciding_{};
  Assignment digits_{};
  bool stopped_ = false;
};

}  // namespace

bool search_planned(const PuzzleGrid& grid, SolutionVisitor& visitor) { return PlannedWalk(grid, visitor).run(); }

}  // namespace lettercross
