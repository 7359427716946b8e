#include "app/check_mode.hpp"

#include <chrono>
#include <iostream>
#include <optional>

#include "app/exit_status.hpp"
#include "app/job_count.hpp"
#include "app/json_writer.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "explain/puzzle_rating.hpp"
#include "generate/ordered_jobs.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "results/answer_line.hpp"
#include "solver/solution_survey.hpp"

namespace lettercross {
namespace {

enum class Verdict { kUnique, kMultiple, kNone, kError };

struct FileCheck {
  Verdict verdict = Verdict::kError;
  std::string error;
  SolutionSurvey survey;
  // How hard a person finds a unique puzzle; nothing when only the search
  // solves it.
  std::optional<PuzzleRating> rating;
  double elapsed_ms = 0;
};

FileCheck check_file(const std::string& file_name, std::size_t max_listed) {
  const auto start = std::chrono::steady_clock::now();
  FileCheck check;
  const PuzzleLoad load = load_puzzle(file_name);
  if (load.puzzle) {
    check.survey = survey_solutions(load.puzzle->grid, max_listed);
    check.verdict = check.survey.count == 0   ? Verdict::kNone
                    : check.survey.count == 1 ? Verdict::kUnique
                                              : Verdict::kMultiple;
    if (check.verdict == Verdict::kUnique) check.rating = rate_puzzle(load.puzzle->grid, load.puzzle->lines);
  } else {
    check.error = load.error;
  }
  check.elapsed_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return check;
}

std::string letter_list(const std::vector<int>& letters) {
  std::string list;
  for (const int letter : letters) {
    if (!list.empty()) list += ' ';
    list += kLetters[letter];
  }
  return list;
}

void write_text(std::ostream& out, const std::string& file_name, const FileCheck& check) {
  out << printable(file_name) << ": ";
  switch (check.verdict) {
    case Verdict::kUnique:
      out << "unique";
      if (check.rating) {
        out << " (" << difficulty_name(check.rating->level) << ", " << check.rating->steps << " steps)";
      }
      out << ": " << answer_line(check.survey.listed.front()) << '\n';
      return;
    case Verdict::kMultiple:
      out << check.survey.count << " solutions; open letters: " << letter_list(check.survey.open_letters())
          << '\n';
      for (const DigitTable& digits : check.survey.listed) out << "  " << answer_line(digits) << '\n';
      return;
    case Verdict::kNone:
      out << "no solution\n";
      return;
    case Verdict::kError:
      out << "error: " << printable(check.error) << '\n';
      return;
  }
}

const char* status_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::kUnique: return "unique";
    case Verdict::kMultiple: return "multiple";
    case Verdict::kNone: return "none";
    case Verdict::kError: break;
  }
  return "error";
}

void write_json(std::ostream& out, const std::string& file_name, const FileCheck& check) {
  JsonWriter json;
  json.begin_object().key("file").value(file_name).key("status").value(status_name(check.verdict));
  json.key("count");
  if (check.verdict == Verdict::kError) {
    json.null();
  } else {
    json.value(check.survey.count);
  }
  json.key("solutions").begin_array();
  for (const DigitTable& digits : check.survey.listed) {
    json.begin_object();
    for (int letter = 0; letter < kLetterCount; ++letter) {
      json.key(std::string(1, kLetters[letter])).value(static_cast<int>(digits.digit[letter]));
    }
    json.end_object();
  }
  json.end_array().key("open").begin_array();
  for (const int letter : check.survey.open_letters()) json.value(std::string(1, kLetters[letter]));
  json.end_array().key("error");
  if (check.verdict == Verdict::kError) {
    json.value(check.error);
  } else {
    json.null();
  }
  json.key("difficulty");
  if (check.rating) {
    json.begin_object().key("level").value(difficulty_name(check.rating->level));
    json.key("steps").value(check.rating->steps).end_object();
  } else {
    json.null();
  }
  json.key("elapsed_ms").value(check.elapsed_ms).end_object();
  out << json.text() << '\n';
}

}  // namespace

int check_puzzles(const Options& options, std::ostream& out) {
  bool any_error = false;
  bool any_not_unique = false;
  // The files are checked on several threads and reported in their order.
  const auto check_one = [&](std::size_t i) {
    return check_file(options.files[i], static_cast<std::size_t>(options.max_solutions));
  };
  const auto report = [&](std::size_t i, FileCheck&& check) {
    any_error |= check.verdict == Verdict::kError;
    any_not_unique |= check.verdict == Verdict::kNone || check.verdict == Verdict::kMultiple;
    if (options.json) {
      write_json(out, options.files[i], check);
    } else {
      write_text(out, options.files[i], check);
    }
    return true;
  };
  run_ordered_jobs<FileCheck>(options.files.size(), job_count(options), check_one, report);
  out.flush();
  if (any_error) return kExitUnchecked;
  return any_not_unique ? kExitFailure : kExitSuccess;
}

int run_check_mode(const Options& options) { return check_puzzles(options, std::cout); }

}  // namespace lettercross
