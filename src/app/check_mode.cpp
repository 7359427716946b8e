#include "app/check_mode.hpp"

#include <chrono>
#include <optional>

#include "app/checked_output.hpp"
#include "app/difficulty_json.hpp"
#include "app/exit_status.hpp"
#include "app/job_count.hpp"
#include "app/json_writer.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "console/utf8.hpp"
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
  std::vector<PuzzleWarning> warnings;
  SolutionSurvey survey;
  // How hard a person finds a unique puzzle; nothing when only the search
  // solves it.
  std::optional<DifficultyFeatures> rating;
  double elapsed_ms = 0;
};

FileCheck check_puzzle(const PuzzleLoad& load, std::size_t max_listed,
                       std::chrono::steady_clock::time_point start) {
  FileCheck check;
  check.warnings = load.warnings;
  if (load.puzzle) {
    check.survey = survey_solutions(load.puzzle->grid, max_listed);
    check.verdict = check.survey.count == 0   ? Verdict::kNone
                    : check.survey.count == 1 ? Verdict::kUnique
                                              : Verdict::kMultiple;
    if (check.verdict == Verdict::kUnique) check.rating = rate_puzzle(load.puzzle->grid);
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
  for (const PuzzleWarning& warning : check.warnings) {
    out << printable(file_name) << ": warning: " << printable(warning_words(warning)) << '\n';
  }
  out << printable(file_name) << ": ";
  switch (check.verdict) {
    case Verdict::kUnique:
      out << "unique";
      if (check.rating) {
        out << " (" << difficulty_name(check.rating->level) << ", " << check.rating->steps << " steps)";
      }
      // --max 0 lists no solution, not even the one.
      if (!check.survey.listed.empty()) out << ": " << answer_line(check.survey.listed.front());
      out << '\n';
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

bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = next_utf8_char(text.substr(at));
    if (!c.valid) return false;
    at += c.length;
  }
  return true;
}

std::string hex_bytes(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

void write_json(std::ostream& out, const std::string& file_name, const FileCheck& check) {
  JsonWriter json;
  json.begin_object().key("file").value(file_name);
  // JSON text is UTF-8, and "file" puts U+FFFD for what is not, which
  // leaves several names the same; their bytes tell them apart.
  if (!is_utf8(file_name)) json.key("file_hex").value(hex_bytes(file_name));
  json.key("status").value(status_name(check.verdict));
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
    write_difficulty(json, *check.rating);
  } else {
    json.null();
  }
  json.key("warnings").begin_array();
  for (const PuzzleWarning& warning : check.warnings) {
    json.begin_object().key("line").value(warning.line).key("column").value(warning.column);
    json.key("text").value(warning.text).end_object();
  }
  json.end_array().key("elapsed_ms").value(check.elapsed_ms).end_object();
  out << json.text() << '\n';
}

}  // namespace

int check_puzzles(const Options& options, std::ostream& out) {
  const auto max_listed = static_cast<std::size_t>(options.max_solutions);
  bool any_error = false;
  bool any_not_unique = false;
  // A set of puzzles, as --generate writes them, is checked one by one;
  // each is named by its place: "-:1", "set.txt:2".
  struct NamedCheck {
    std::string name;
    FileCheck check;
  };
  // The files are checked on several threads and reported in their order.
  const auto check_one = [&](std::size_t i) {
    const std::string& file_name = options.files[i];
    std::vector<NamedCheck> checks;
    auto start = std::chrono::steady_clock::now();
    const PuzzleSource source = read_puzzle_source(file_name);
    if (!source.error.empty()) {
      PuzzleLoad unread;
      unread.error = source.error;
      checks.push_back({file_name, check_puzzle(unread, max_listed, start)});
      return checks;
    }
    const std::vector<std::string> several =
        source.complete ? several_puzzles(source.text) : std::vector<std::string>();
    for (std::size_t k = 0; k < several.size(); ++k) {
      if (k > 0) start = std::chrono::steady_clock::now();
      checks.push_back({file_name + ":" + std::to_string(k + 1),
                        check_puzzle(load_puzzle_text(several[k]), max_listed, start)});
    }
    if (several.empty()) checks.push_back({file_name, check_puzzle(load_puzzle_text(source.text), max_listed, start)});
    return checks;
  };
  const auto report = [&](std::size_t, std::vector<NamedCheck>&& checks) {
    for (const NamedCheck& named : checks) {
      any_error |= named.check.verdict == Verdict::kError;
      any_not_unique |= named.check.verdict == Verdict::kNone || named.check.verdict == Verdict::kMultiple;
      if (options.json) {
        write_json(out, named.name, named.check);
      } else {
        write_text(out, named.name, named.check);
      }
    }
    // Output that cannot be written any more is not worth checking for.
    return static_cast<bool>(out);
  };
  run_ordered_jobs<std::vector<NamedCheck>>(options.files.size(), job_count(options), check_one, report);
  out.flush();
  if (any_error) return kExitUnchecked;
  return any_not_unique ? kExitFailure : kExitSuccess;
}

int run_check_mode(const Options& options) { return check_puzzles(options, standard_output()); }

}  // namespace lettercross
