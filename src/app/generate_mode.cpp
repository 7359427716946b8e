#include "app/generate_mode.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/job_count.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "console/break_request.hpp"
#include "generate/difficulty_filter.hpp"
#include "generate/parallel_generation.hpp"
#include "generate/progress_line.hpp"
#include "results/answer_line.hpp"

namespace lettercross {
namespace {

constexpr const char* kProgramName = "lettercross";

int refuse(std::ostream& err, const std::string& message) {
  err << kProgramName << ": " << printable(message) << '\n';
  return kExitUsage;
}

// The filter of --difficulty refused every puzzle for a long while.
int give_up(std::ostream& err, const Options& options, const std::string& outcome) {
  err << kProgramName << ": no puzzle rated " << options.difficulty.value_or("") << " among the last "
      << kMostRefusedInARow << " made; that level is rare with these operators; " << outcome << '\n';
  return kExitFailure;
}

// The operators' grids ran out before the count did.
int ran_out(std::ostream& err, const Options& options, const RunTally& tally, const std::string& outcome) {
  const std::string kind = options.difficulty ? " rated " + *options.difficulty : " with one solution";
  err << kProgramName << ": " << (tally.every_grid ? "these operators give only " : "these operators seem to give only ")
      << tally.grids << " different grids" << kind
      << (tally.every_grid ? "" : " (the last " + std::to_string(kMostRepeatsInARow) + " drawn were all repeats)")
      << "; " << outcome << '\n';
  return kExitFailure;
}

// No seed given: one from the system's entropy, with the time in case that
// source is weak.
std::uint64_t fresh_seed() {
  std::random_device device;
  const std::uint64_t high = device();
  const std::uint64_t low = device();
  const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return ((high << 32) | low) ^ (now * 0x9e3779b97f4a7c15ull);
}

std::string answers_text(const GeneratedPuzzle& puzzle) { return answer_line(puzzle.solution) + "\r\n"; }

// Ctrl+C, SIGTERM and SIGHUP are only noted while puzzles are made and
// written; the run then stops between two steps, takes back what it wrote and
// ends by the signal, so a folder never keeps half a set.
void note_stop_request(int signal_number) { request_termination(signal_number); }

void install_stop_handlers() {
  struct sigaction action {};
  action.sa_handler = note_stop_request;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
}

bool stop_requested() { return termination_signal() != 0; }

// After the run has cleaned up: the signal's own end, so that a calling
// shell sees the program stopped by it.
void end_by_noted_signal() {
  const int signal_number = termination_signal();
  if (signal_number == 0) return;
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

bool exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The files of one run in the folder: all written, or none. Whatever this
// run created is taken away again when a write fails.
class FolderOutput {
 public:
  explicit FolderOutput(std::string folder) : folder_(std::move(folder)) {}
  ~FolderOutput() {
    if (!done_) undo();
  }

  const std::string& folder() const { return folder_; }
  std::string path(const std::string& name) const {
    return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
  }

  // Makes the folder (and the folders above it) when missing, as mkdir -p
  // does: a trailing slash, "." and doubled slashes name the same folders.
  // "" or the reason it cannot be written.
  std::string open() {
    std::string at = folder_.front() == '/' ? "/" : "";
    for (std::size_t start = 0; start <= folder_.size();) {
      std::size_t slash = folder_.find('/', start);
      if (slash == std::string::npos) slash = folder_.size();
      const std::string part = folder_.substr(start, slash - start);
      start = slash + 1;
      if (part.empty() || part == ".") continue;
      if (!at.empty() && at.back() != '/') at += '/';
      at += part;
      if (exists(at)) continue;
      if (::mkdir(at.c_str(), 0777) != 0) return std::strerror(errno);
      made_folders_.push_back(at);
    }
    struct stat info;
    if (::stat(folder_.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return std::strerror(ENOTDIR);
    if (::access(folder_.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
  }

  // Writes a new file; never replaces one. "" or the reason it failed.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string file = path(name);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::strerror(errno);
    made_files_.push_back(file);
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int error = n < 0 ? errno : ENOSPC;
        ::close(fd);
        return std::strerror(error);
      }
      written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) return std::strerror(errno);
    return "";
  }

  void keep() { done_ = true; }

 private:
  void undo() {
    for (const std::string& file : made_files_) ::unlink(file.c_str());
    for (auto it = made_folders_.rbegin(); it != made_folders_.rend(); ++it) ::rmdir(it->c_str());
  }

  std::string folder_;
  std::vector<std::string> made_folders_;
  std::vector<std::string> made_files_;
  bool done_ = false;
};

class RunClock {
 public:
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Every name is checked, and the folder made, before any puzzle is: a clash
// or a folder that takes no files costs nothing.
std::string prepare_folder(const std::vector<std::string>& names, FolderOutput& output) {
  for (const std::string& name : names) {
    if (exists(output.path(name))) return output.path(name) + " exists already; nothing was written";
  }
  if (const std::string reason = output.open(); !reason.empty()) {
    return "cannot write puzzles to " + output.folder() + ": " + reason + "; nothing was written";
  }
  return "";
}

int write_to_folder(const Options& options, const std::vector<std::string>& names, FolderOutput& output,
                    const PuzzleRun& run, GenerateStreams& streams) {
  ProgressLine progress(streams.err, streams.err_is_terminal, options.count);
  const RunClock clock;
  std::vector<GeneratedPuzzle> puzzles;
  RunTally tally;
  const GenerationEnd end = generate_run(run, [&](long index, const GeneratedPuzzle& puzzle) {
    if (stop_requested()) return false;
    puzzles.push_back(puzzle);
    progress.update(index + 1, clock.seconds());
    return true;
  }, &tally);
  if (end == GenerationEnd::kStopped) {
    progress.clear();
    return kExitFailure;
  }
  progress.clear();
  if (end == GenerationEnd::kGaveUp) return give_up(streams.err, options, "nothing was written");
  if (end == GenerationEnd::kRanOut) return ran_out(streams.err, options, tally, "nothing was written");
  std::string answers;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (stop_requested()) return kExitFailure;
    if (const std::string reason = output.write(names[i], puzzle_text(puzzles[i])); !reason.empty()) {
      return refuse(streams.err, "cannot write " + output.path(names[i]) + ": " + reason + "; nothing was written");
    }
    // Each line names its puzzle's file; the list's own name is no *.txt,
    // so a glob over the puzzles does not take it for one.
    answers += names[i] + ": " + answers_text(puzzles[i]);
  }
  if (stop_requested()) return kExitFailure;
  if (options.answers) {
    if (const std::string reason = output.write(names.back(), answers); !reason.empty()) {
      return refuse(streams.err, "cannot write " + output.path(names.back()) + ": " + reason + "; nothing was written");
    }
  }
  if (stop_requested()) return kExitFailure;
  output.keep();
  return kExitSuccess;
}

int write_to_stream(const Options& options, const PuzzleRun& run, GenerateStreams& streams) {
  ProgressLine progress(streams.err, streams.err_is_terminal, options.count);
  const RunClock clock;
  long written = 0;
  RunTally tally;
  const GenerationEnd end = generate_run(run, [&](long index, const GeneratedPuzzle& puzzle) {
    if (stop_requested()) return false;
    // A part of a run (--first) starts as the whole run goes on there, so
    // that the parts put together are the whole.
    std::string text = index > 0 || options.first > 0 ? "\r\n" : "";
    text += puzzle_text(puzzle);
    if (options.answers) text += answers_text(puzzle);
    if (streams.out_shares_terminal) progress.clear();
    streams.out << text;
    if (streams.out_shares_terminal) streams.out.flush();
    // Output that cannot be written any more is not worth making: the
    // caller reports the write error.
    if (!streams.out) return false;
    written = index + 1;
    progress.update(written, clock.seconds());
    return true;
  }, &tally);
  progress.clear();
  streams.out.flush();
  if (end == GenerationEnd::kGaveUp) {
    return give_up(streams.err, options, "stopped after " + std::to_string(written) + " puzzles");
  }
  if (end == GenerationEnd::kRanOut) {
    return ran_out(streams.err, options, tally, "stopped after " + std::to_string(written) + " puzzles");
  }
  return kExitSuccess;
}

}  // namespace

std::vector<std::string> output_file_names(long count, bool answers, long first) {
  const std::size_t places = std::max<std::size_t>(3, std::to_string(first + count).size());
  std::vector<std::string> names;
  for (long i = first + 1; i <= first + count; ++i) {
    const std::string number = std::to_string(i);
    names.push_back("puzzle-" + std::string(places - number.size(), '0') + number + ".txt");
  }
  if (answers) names.push_back("answers.lst");
  return names;
}

int generate_puzzles(const Options& options, GenerateStreams streams) {
  const OperatorRule rule = operator_rule(options.ops);
  if (const std::string reason = impossible_rule_reason(rule); !reason.empty()) {
    return refuse(streams.err, "--ops " + *options.ops + ": " + reason);
  }
  std::vector<std::string> names;
  std::optional<FolderOutput> folder;
  if (options.output_dir) {
    names = output_file_names(options.count, options.answers, options.first);
    folder.emplace(*options.output_dir);
    if (const std::string error = prepare_folder(names, *folder); !error.empty()) return refuse(streams.err, error);
  }
  std::uint64_t seed = 0;
  if (options.seed) {
    seed = *options.seed;
  } else {
    seed = fresh_seed();
    streams.err << kProgramName << ": seed " << seed << " (--seed " << seed << " makes these puzzles again)\n"
                << std::flush;
  }
  // The command line lets only the four level names through.
  PuzzleRun run;
  run.seed = seed;
  run.rule = options.difficulty ? steered_toward(rule, *difficulty_named(*options.difficulty)) : rule;
  if (options.difficulty) run.keep = difficulty_filter(*difficulty_named(*options.difficulty));
  run.count = options.count;
  run.first = options.first;
  run.jobs = job_count(options);
  return folder ? write_to_folder(options, names, *folder, run, streams) : write_to_stream(options, run, streams);
}

int run_generate_mode(const Options& options) {
  const bool err_is_terminal = ::isatty(STDERR_FILENO) == 1;
  const bool out_shares_terminal = err_is_terminal && ::isatty(STDOUT_FILENO) == 1;
  install_stop_handlers();
  const int status = generate_puzzles(options, {standard_output(), standard_error(), err_is_terminal, out_shares_terminal});
  if (stop_requested()) {
    standard_output().flush();
    end_by_noted_signal();
  }
  return status;
}

}  // namespace lettercross
