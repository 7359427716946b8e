#include "app/check_mode.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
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
#include "files/files.hpp"
#include "jobs/ordered_jobs.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "puzzle/puzzle_stream.hpp"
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
    // The rating's walk proves most puzzles unique on its own; the search
    // runs only for the others, whose rating is then nothing.
    if (std::optional<RatedSolution> rated = rate_and_solve(load.puzzle->grid)) {
      check.survey = only_solution_survey(rated->solution, max_listed);
      check.rating = std::move(rated->features);
    } else {
      check.survey = survey_solutions(load.puzzle->grid, max_listed);
    }
    check.verdict = check.survey.count == 0   ? Verdict::kNone
                    : check.survey.count == 1 ? Verdict::kUnique
                                              : Verdict::kMultiple;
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

// The operands as files: a folder stands for its *.txt files in name
// order (hidden ones left out, as the shell's *.txt leaves them).
class CheckedFiles {
 public:
  explicit CheckedFiles(const std::vector<std::string>& operands) : operands_(operands) {}

  // The next file's name; false after the last. A folder that cannot be
  // listed, or holds no *.txt file, is given as itself, with `error` set.
  bool next(std::string& name, std::string& error) {
    error.clear();
    while (listed_at_ == listed_.size()) {
      if (operand_at_ == operands_.size()) return false;
      const std::string& operand = operands_[operand_at_++];
      struct stat info {};
      if (operand == "-" || real_file_system().stat(operand.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        name = operand;
        return true;
      }
      std::vector<std::string> names;
      if (real_file_system().list_folder(operand.c_str(), names) != 0) {
        name = operand;
        error = std::string("a folder that cannot be read: ") + std::strerror(errno);
        return true;
      }
      listed_.clear();
      listed_at_ = 0;
      for (const std::string& entry : names) {
        if (entry.size() > 4 && entry.front() != '.' && entry.compare(entry.size() - 4, 4, ".txt") == 0) {
          listed_.push_back(path_in(operand, entry));
        }
      }
      std::sort(listed_.begin(), listed_.end());
      if (listed_.empty()) {
        name = operand;
        error = "a folder holding no *.txt file";
        return true;
      }
    }
    name = listed_[listed_at_++];
    return true;
  }

 private:
  const std::vector<std::string>& operands_;
  std::size_t operand_at_ = 0;
  std::vector<std::string> listed_;
  std::size_t listed_at_ = 0;
};

// One puzzle to check, as read, and its verdict.
struct CheckInput {
  std::string name;
  StreamedPuzzle puzzle;
};
struct NamedCheck {
  std::string name;
  FileCheck check;
};

}  // namespace

int check_puzzles(const Options& options, std::ostream& out) {
  const auto max_listed = options.quiet ? std::size_t{0} : static_cast<std::size_t>(options.max_solutions);
  bool any_error = false;
  bool any_not_unique = false;
  // The files are read in order, puzzle by puzzle, on one thread at a time;
  // the puzzles are checked on several and reported in their order. A set
  // of puzzles, as --generate writes them, is checked one by one; each is
  // named by its place: "-:1", "set.txt:2".
  CheckedFiles files(options.files);
  std::unique_ptr<PuzzleStream> stream;
  const auto next = [&](CheckInput& input) {
    for (;;) {
      if (stream && stream->next(input.puzzle)) {
        const std::size_t place = input.puzzle.place;
        input.name = place == 0 ? stream->file_name() : stream->file_name() + ":" + std::to_string(place);
        return true;
      }
      stream.reset();
      std::string name;
      std::string error;
      if (!files.next(name, error)) return false;
      if (!error.empty()) {
        input.name = name;
        input.puzzle = {0, "", error};
        return true;
      }
      stream = std::make_unique<PuzzleStream>(real_file_system(), name);
    }
  };
  const auto make = [&](CheckInput&& input) {
    const auto start = std::chrono::steady_clock::now();
    PuzzleLoad load;
    if (input.puzzle.error.empty()) {
      load = load_puzzle_text(input.puzzle.text);
    } else {
      load.error = std::move(input.puzzle.error);
    }
    return NamedCheck{std::move(input.name), check_puzzle(load, max_listed, start)};
  };
  // The verdicts go out as they come: the first at once, then at least
  // every tenth of a second, so a long set shows its progress.
  bool flushed_once = false;
  auto last_flush = std::chrono::steady_clock::now();
  const auto report = [&](NamedCheck&& named) {
    any_error |= named.check.verdict == Verdict::kError;
    any_not_unique |= named.check.verdict == Verdict::kNone || named.check.verdict == Verdict::kMultiple;
    if (options.json) {
      write_json(out, named.name, named.check);
    } else {
      write_text(out, named.name, named.check);
    }
    const auto now = std::chrono::steady_clock::now();
    if (!flushed_once || now - last_flush >= std::chrono::milliseconds(100)) {
      out.flush();
      flushed_once = true;
      last_flush = now;
    }
    // Output that cannot be written any more is not worth checking for.
    return static_cast<bool>(out);
  };
  run_ordered_stream<CheckInput, NamedCheck>(job_count(options), next, make, report);
  out.flush();
  if (any_error) return kExitUnchecked;
  return any_not_unique ? kExitFailure : kExitSuccess;
}

int run_check_mode(const Options& options) { return check_puzzles(options, standard_output()); }

}  // namespace lettercross
