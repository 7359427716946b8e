#include "app/generate_mode.hpp"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/folder_output.hpp"
#include "app/job_count.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "console/break_request.hpp"
#include "files/file_system.hpp"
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
  // Sets that close too rarely to be drawn are left out of a rule's list,
  // so even a run that used up every list can speak only of the sets drawn.
  err << kProgramName << ": "
      << (tally.every_grid ? "the sets drawn for these operators give only " : "these operators seem to give only ")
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

// Ctrl+C, Ctrl+\, SIGTERM and SIGHUP are only noted while puzzles are made
// and written; the run then stops between two steps, takes back what it
// wrote and ends by the signal, so a folder never keeps half a set. (A kill
// that cannot be caught leaves at most a hidden temporary folder, see
// app/folder_output.hpp.)
void note_stop_request(int signal_number) { request_termination(signal_number); }

void install_stop_handlers() {
  struct sigaction action {};
  action.sa_handler = note_stop_request;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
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

class RunClock {
 public:
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The puzzle files of a run with several jobs are written on a thread of
// their own while the next puzzles are made, so that making files (which
// costs the system about a third of what making the puzzles costs) does not
// hold up the one thread that takes the puzzles in order. With one job they
// are written where they are taken.
class PuzzleWriter {
 public:
  PuzzleWriter(FolderOutput& output, bool background) : output_(output) {
    if (background) thread_ = std::thread([this] { work(); });
  }
  ~PuzzleWriter() { finish(); }
  PuzzleWriter(const PuzzleWriter&) = delete;
  PuzzleWriter& operator=(const PuzzleWriter&) = delete;

  // Writes (or queues) puzzle `index`'s file; false once a write failed.
  bool add(std::size_t index, std::string bytes) {
    if (!thread_.joinable()) {
      if (const int error = output_.write_puzzle(index, bytes); error != 0) note_failure(index, error);
      return error_ == 0;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [&] { return queue_.size() < kMostQueued || error_ != 0; });
    if (error_ != 0) return false;
    queue_.emplace_back(index, std::move(bytes));
    if (queue_.size() == 1) work_.notify_one();
    return true;
  }

  // Waits for every file queued; the errno of the first write that failed
  // (0 when none did), and its puzzle's index.
  int finish(std::size_t& failed_index) {
    finish();
    failed_index = failed_index_;
    return error_;
  }

 private:
  static constexpr std::size_t kMostQueued = 1024;

  void finish() {
    if (!thread_.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    work_.notify_one();
    thread_.join();
  }

  void note_failure(std::size_t index, int error) {
    if (error_ != 0) return;
    error_ = error;
    failed_index_ = index;
  }

  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return !queue_.empty() || closing_; });
      if (queue_.empty()) return;
      std::pair<std::size_t, std::string> file = std::move(queue_.front());
      queue_.pop_front();
      room_.notify_one();
      if (error_ != 0) continue;  // the run is taken back anyway
      lock.unlock();
      const int error = output_.write_puzzle(file.first, file.second);
      lock.lock();
      if (error != 0) note_failure(file.first, error);
    }
  }

  FolderOutput& output_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable room_;
  std::deque<std::pair<std::size_t, std::string>> queue_;
  bool closing_ = false;
  int error_ = 0;
  std::size_t failed_index_ = 0;
  std::thread thread_;
};

int cannot_write(std::ostream& err, const std::string& message) {
  err << kProgramName << ": " << printable(message) << '\n';
  return kExitFailure;
}

int write_to_folder(const Options& options, FolderOutput& output, const PuzzleRun& run, GenerateStreams& streams) {
  ProgressLine progress(streams.err, streams.err_is_terminal, options.count);
  const RunClock clock;
  const std::vector<std::string>& names = output.names();
  std::string answers;
  std::size_t failed_index = 0;
  int error = 0;
  GenerationEnd end = GenerationEnd::kDone;
  RunTally tally;
  {
    PuzzleWriter writer(output, run.jobs > 1);
    end = generate_run(run, [&](long index, const GeneratedPuzzle& puzzle) {
      if (stop_requested()) return false;
      const auto i = static_cast<std::size_t>(index);
      if (!writer.add(i, puzzle_text(puzzle))) return false;
      // Each line names its puzzle's file; the list's own name is no *.txt,
      // so a glob over the puzzles does not take it for one.
      if (options.answers) answers += names[i] + ": " + answers_text(puzzle);
      progress.update(index + 1, clock.seconds());
      return true;
    }, &tally);
    error = writer.finish(failed_index);
  }
  progress.clear();
  if (error != 0) {
    return cannot_write(streams.err, "cannot write " + output.path(names[failed_index]) + ": " +
                                         std::strerror(error) + "; nothing was written");
  }
  if (end == GenerationEnd::kStopped || stop_requested()) return kExitFailure;
  if (end == GenerationEnd::kGaveUp) return give_up(streams.err, options, "nothing was written");
  if (end == GenerationEnd::kRanOut) return ran_out(streams.err, options, tally, "nothing was written");
  if (options.answers) {
    if (const std::string message = output.write_answers(answers); !message.empty()) {
      return cannot_write(streams.err, message);
    }
  }
  // The last moment to stop: after it the set is in place.
  if (stop_requested()) return kExitFailure;
  if (const std::string message = output.commit(); !message.empty()) return cannot_write(streams.err, message);
  streams.err << kProgramName << ": wrote " << names.size() << (names.size() == 1 ? " puzzle" : " puzzles")
              << " to " << printable(output.folder()) << " (" << names.front();
  if (names.size() > 1) streams.err << " to " << names.back();
  if (options.answers) streams.err << (options.append ? ", answers added to " : ", answers in ") << kAnswersFileName;
  streams.err << ")\n" << std::flush;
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

int generate_puzzles(const Options& options, GenerateStreams streams) {
  const OperatorRule rule = operator_rule(options.ops);
  if (const std::string reason = impossible_rule_reason(rule); !reason.empty()) {
    return refuse(streams.err, "--ops " + *options.ops + ": " + reason);
  }
  std::optional<FolderOutput> folder;
  if (options.output_dir) {
    folder.emplace(real_file_system(), *options.output_dir);
    std::string message;
    switch (folder->prepare(options.count, options.first, options.answers, options.append, message)) {
      case FolderOutput::Refusal::kNone: break;
      case FolderOutput::Refusal::kClash: return refuse(streams.err, message);
      case FolderOutput::Refusal::kFolder: return cannot_write(streams.err, message);
    }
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
  return folder ? write_to_folder(options, *folder, run, streams) : write_to_stream(options, run, streams);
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
