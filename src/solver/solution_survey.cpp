#include "solver/solution_survey.hpp"

#include "solver/search.hpp"

namespace lettercross {
namespace {

class Survey : public SearchEvents {
 public:
  Survey(SolutionSurvey& survey, std::size_t max_listed, long long stop_after)
      : survey_(survey), max_listed_(max_listed), stop_after_(stop_after) {}

  void d_loop_done(int, int, int) override {}

  SearchStep solution_found(const DigitTable& digits) override {
    ++survey_.count;
    if (survey_.listed.size() < max_listed_) survey_.listed.push_back(digits);
    for (int letter = 0; letter < kLetterCount; ++letter) {
      survey_.digits_taken[letter] |= 1u << static_cast<int>(digits.digit[letter]);
    }
    return stop_after_ > 0 && survey_.count >= stop_after_ ? SearchStep::kStop : SearchStep::kGoOn;
  }

 private:
  SolutionSurvey& survey_;
  std::size_t max_listed_;
  long long stop_after_;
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
  Survey events(survey, max_listed, stop_after);
  search_assignments(grid, events);
  return survey;
}

}  // namespace lettercross
