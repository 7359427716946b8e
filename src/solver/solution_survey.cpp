#include "solver/solution_survey.hpp"

#include <algorithm>

#include "solver/planned_search.hpp"
#include "solver/scratch_dependence.hpp"
#include "solver/search.hpp"

namespace lettercross {
namespace {

// Counts, lists and notes taken digits for either walk; the walks differ only
// in the order solutions arrive.
class Tally {
 public:
  Tally(SolutionSurvey& survey, long long stop_after) : survey_(survey), stop_after_(stop_after) {}

  // False once the count has reached stop_after.
  bool note(const Assignment& digits) {
    ++survey_.count;
    for (int letter = 0; letter < kLetterCount; ++letter) survey_.digits_taken[letter] |= 1u << digits[letter];
    return stop_after_ <= 0 || survey_.count < stop_after_;
  }

 private:
  SolutionSurvey& survey_;
  long long stop_after_;
};

Assignment assignment_of(const DigitTable& digits) {
  Assignment assignment{};
  for (int letter = 0; letter < kLetterCount; ++letter) {
    assignment[letter] = static_cast<std::uint8_t>(digits.digit[letter]);
  }
  return assignment;
}

// The loops' own order, progress events ignored: for grids whose checks
// depend on one another.
class LoopOrderSurvey : public SearchEvents {
 public:
  LoopOrderSurvey(SolutionSurvey& survey, std::size_t max_listed, long long stop_after)
      : survey_(survey), tally_(survey, stop_after), max_listed_(max_listed) {}

  void d_loop_done(int, int, int) override {}

  SearchStep solution_found(const DigitTable& digits) override {
    if (survey_.listed.size() < max_listed_) survey_.listed.push_back(digits);
    return tally_.note(assignment_of(digits)) ? SearchStep::kGoOn : SearchStep::kStop;
  }

 private:
  SolutionSurvey& survey_;
  Tally tally_;
  std::size_t max_listed_;
};

// The planned walk's order: the first max_listed in loop order are kept by
// their place in the loops (an assignment compared lexicographically), so at
// most max_listed are held whatever the number of solutions.
class PlannedSurvey : public SolutionVisitor {
 public:
  PlannedSurvey(SolutionSurvey& survey, std::size_t max_listed, long long stop_after)
      : tally_(survey, stop_after), max_listed_(max_listed) {}

  bool visit(const Assignment& digits) override {
    if (max_listed_ > 0 && (first_.size() < max_listed_ || digits < first_.back())) {
      first_.insert(std::upper_bound(first_.begin(), first_.end(), digits), digits);
      if (first_.size() > max_listed_) first_.pop_back();
    }
    return tally_.note(digits);
  }

  std::vector<DigitTable> listed() const {
    std::vector<DigitTable> tables;
    for (const Assignment& digits : first_) tables.push_back(to_digit_table(digits));
    return tables;
  }

 private:
  Tally tally_;
  std::size_t max_listed_;
  std::vector<Assignment> first_;
};

}  // namespace

std::vector<int> SolutionSurvey::open_letters() const {
  std::vector<int> open;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const unsigned taken = digits_taken[letter];
    if ((taken & (taken - 1)) != 0) open.push_back(letter);
  }
  return open;
}

SolutionSurvey survey_solutions(const PuzzleGrid& grid, std::size_t max_listed, long long stop_after) {
  SolutionSurvey survey;
  if (scratch_result_can_matter(grid)) {
    LoopOrderSurvey events(survey, max_listed, stop_after);
    search_assignments(grid, events);
  } else {
    PlannedSurvey visitor(survey, max_listed, stop_after);
    search_planned(grid, visitor);
    survey.listed = visitor.listed();
  }
  return survey;
}

SolutionSurvey only_solution_survey(const Assignment& solution, std::size_t max_listed) {
  SolutionSurvey survey;
  Tally(survey, 0).note(solution);
  if (max_listed > 0) survey.listed.push_back(to_digit_table(solution));
  return survey;
}

}  // namespace lettercross
