#include "puzzle/puzzle_stream.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "console/fault_locations.hpp"
#include "console/file_errors.hpp"
#include "console/program_end.hpp"
#include "console/regular_file.hpp"
#include "files/files.hpp"
#include "puzzle/puzzle_loading.hpp"
#include "puzzle/puzzle_reader.hpp"

namespace lettercross {

namespace {

constexpr const char* kStandardInputName = "-";
// Bytes that hold no puzzle: spaces, tabs, line ends, the end-of-file mark.
constexpr const char* kBlankBytes = " \t\r\n\x1a";
// The dialogue's reading of four lines stops past kPuzzleReadLimit bytes;
// a few more let it see where it stops (a line end and quotes are taken
// without a look at the limit).
constexpr std::size_t kStartKept = kPuzzleReadLimit + 64;
// A set's puzzle longer than this is refused by the reading all the same;
// its text is kept this far, which refuses it with the same words.
constexpr std::size_t kBlockTextKept = kPuzzleReadLimit + 1024;
// Enough of a block's fifth line to see whether it is an answer line, and
// of its first whether it opens a report.
constexpr std::size_t kLineStartKept = 64;

bool is_blank_byte(char c) { return std::strchr(kBlankBytes, c) != nullptr && c != '\0'; }

// The standard input is read by one stream, once: a later one finds it
// empty, whatever the first left unread.
bool g_standard_input_taken = false;

}  // namespace

// The bytes of a file read in blocks and split into lines (CR LF, LF or CR
// alone end one), keeping the file's start for a lone puzzle's reading.
class SourceBytes {
 public:
  SourceBytes(FileSystem& files, int fd, bool owned) : files_(files), fd_(fd), owned_(owned) {}
  ~SourceBytes() {
    if (owned_) files_.close(fd_);
  }
  SourceBytes(const SourceBytes&) = delete;
  SourceBytes& operator=(const SourceBytes&) = delete;

  struct Line {
    std::size_t length = 0;
    bool blank = true;  // only spaces and tabs
  };

  // The next line into `kept` (at most `most` of its bytes); false at the
  // end of the file or at a failed read (error() then says so).
  bool next_line(std::string& kept, std::size_t most, Line& line) {
    kept.clear();
    line = Line();
    bool any = false;
    for (;;) {
      if (at_ == end_ && !fill()) return any;
      if (skip_line_feed_) {
        skip_line_feed_ = false;
        if (block_[at_] == '\n') {
          ++at_;
          continue;
        }
      }
      any = true;
      const char* from = block_.get() + at_;
      const char* to = block_.get() + end_;
      const char* stop = from;
      while (stop != to && *stop != '\n' && *stop != '\r') ++stop;
      const std::size_t length = static_cast<std::size_t>(stop - from);
      if (kept.size() < most) kept.append(from, std::min(length, most - kept.size()));
      if (line.blank) {
        for (const char* c = from; c != stop; ++c) {
          if (*c != ' ' && *c != '\t') {
            line.blank = false;
            break;
          }
        }
      }
      line.length += length;
      at_ += length;
      if (stop != to) {
        skip_line_feed_ = *stop == '\r';
        ++at_;
        return true;
      }
    }
  }

  // Reads on until the kept start is whole, or the end.
  void read_whole_start() {
    while (start_.size() < kStartKept && error_ == 0) {
      at_ = end_;
      if (!fill()) return;
    }
  }
  // Reads on until a byte that is not blank, or the end.
  void find_non_blank() {
    while (all_blank_ && error_ == 0) {
      at_ = end_;
      if (!fill()) return;
    }
  }

  int error() const { return error_; }
  // The file's first kStartKept bytes (fewer when it is shorter).
  const std::string& start() const { return start_; }
  // Whether every byte read so far is blank.
  bool all_blank() const { return all_blank_; }

 private:
  bool fill() {
    if (ended_ || error_ != 0) return false;
    const ssize_t got = read_some(files_, fd_, block_.get(), kBlockSize);
    if (got <= 0) {
      if (got < 0) error_ = errno;
      ended_ = true;
      return false;
    }
    at_ = 0;
    end_ = static_cast<std::size_t>(got);
    if (start_.size() < kStartKept) start_.append(block_.get(), std::min(end_, kStartKept - start_.size()));
    if (all_blank_) {
      for (std::size_t i = 0; i < end_ && all_blank_; ++i) all_blank_ = is_blank_byte(block_[i]);
    }
    if (first_fill_) {
      first_fill_ = false;
      // The byte-order mark some editors put at the start of a UTF-8 file.
      if (end_ >= 3 && std::memcmp(block_.get(), "\xef\xbb\xbf", 3) == 0) at_ = 3;
    }
    return true;
  }

  FileSystem& files_;
  int fd_;
  bool owned_;
  // Left unfilled until read into: zeroing 64 KB for each file of a batch
  // cost as much as reading and searching its puzzle.
  static constexpr std::size_t kBlockSize = 64 * 1024;
  std::unique_ptr<char[]> block_{new char[kBlockSize]};
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool skip_line_feed_ = false;
  bool first_fill_ = true;
  bool ended_ = false;
  int error_ = 0;
  std::string start_;
  bool all_blank_ = true;
};

namespace {

// "A5 B1 C7 D3 E0 F9 G6 H2 J8 K4", as --answers writes it.
bool is_answer_line(const std::string& line, std::size_t length) {
  if (length != 3 * kLetterCount - 1 || line.size() != length) return false;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const std::size_t at = 3 * static_cast<std::size_t>(letter);
    if (line[at] != kLetters[letter] || line[at + 1] < '0' || line[at + 1] > '9') return false;
    if (letter < kLetterCount - 1 && line[at + 2] != ' ') return false;
  }
  return true;
}

// The first line of the blocks the dialogue appends to a puzzle file.
bool opens_a_report(const std::string& first_line) {
  return first_line == "This is the solution" || first_line == "SORRY NO SOLUTION FOUND";
}

std::string read_failure_words(int error) { return file_failure_words({io_failure_code(error), 0, ""}); }

// Opens the file for reading: the descriptor, or the words for why not.
int open_source(FileSystem&, const std::string& file_name, std::string& error) {
  if (file_name == kStandardInputName) return STDIN_FILENO;
  try {
    check_puzzle_file_name(file_name);
    return open_regular_file(file_name, O_RDONLY, fault_location::kPuzzleOpen).fd;
  } catch (const FileFailure& failure) {
    error = file_failure_words(failure);
  }
  return -1;
}

}  // namespace

struct PuzzleStream::Block {
  std::size_t first_line = 0;  // counted from 1
  std::size_t lines = 0;
  std::string text;  // the first four lines, each with CR LF
  std::string first;  // the start of the first line
  bool puzzle = false;
};

PuzzleStream::PuzzleStream(FileSystem& files, std::string file_name, std::size_t most_puzzles)
    : files_(files), file_name_(std::move(file_name)), most_puzzles_(most_puzzles) {}

PuzzleStream::~PuzzleStream() = default;

bool PuzzleStream::read_block(Block& block, bool whole) {
  block = Block();
  std::string kept;
  std::string fifth;
  std::size_t fifth_length = 0;
  SourceBytes::Line line;
  for (;;) {
    const std::size_t room = kBlockTextKept > block.text.size() ? kBlockTextKept - block.text.size() : 0;
    const bool in_text = block.lines < 4;
    if (!bytes_->next_line(kept, in_text ? room : kLineStartKept, line)) break;
    ++line_number_;
    if (line.blank) {
      if (block.lines > 0) break;
      continue;
    }
    if (block.lines == 0) {
      block.first_line = line_number_;
      block.first = kept.substr(0, kLineStartKept);
    }
    if (in_text) {
      block.text += kept;
      if (block.text.size() < kBlockTextKept) block.text += "\r\n";
    } else if (block.lines == 4) {
      fifth = kept;
      fifth_length = line.length;
    }
    ++block.lines;
    if (!whole && block.lines > 5) break;
  }
  block.puzzle = block.lines == 4 || (block.lines == 5 && is_answer_line(fifth, fifth_length));
  if (block.text.size() > kBlockTextKept) block.text.resize(kBlockTextKept);
  return block.lines > 0;
}

void PuzzleStream::start() {
  started_ = true;
  if (file_name_ == kStandardInputName && g_standard_input_taken) {
    ready_.push_back({0, "", ""});  // an empty file, which holds no puzzle
    done_ = true;
    return;
  }
  std::string error;
  const int fd = open_source(files_, file_name_, error);
  if (fd < 0) {
    ready_.push_back({0, "", error});
    done_ = true;
    return;
  }
  if (fd == STDIN_FILENO) g_standard_input_taken = true;
  bytes_ = std::make_unique<SourceBytes>(files_, fd, fd != STDIN_FILENO);
  Block first;
  Block second;
  Block third;
  bool set = read_block(first, false) && first.puzzle && read_block(second);
  if (set && !second.puzzle) set = !opens_a_report(second.first) && read_block(third) && third.puzzle;
  if (bytes_->error() != 0) {
    ready_.push_back({0, "", read_failure_words(bytes_->error())});
    finish();
    return;
  }
  if (!set) {
    // One puzzle, read as the dialogue reads it: from the file's start.
    bytes_->read_whole_start();
    bytes_->find_non_blank();
    StreamedPuzzle lone{0, bytes_->start(), ""};
    // Blanks alone up to the kept start, and then a puzzle: the reading
    // never gets past the start, but the text is no blank file.
    if (!bytes_->all_blank() && lone.text.find_first_not_of(kBlankBytes) == std::string::npos) lone.text += 'x';
    if (bytes_->error() != 0) lone = {0, "", read_failure_words(bytes_->error())};
    ready_.push_back(std::move(lone));
    finish();
    return;
  }
  in_set_ = true;
  give_block(first);
  give_block(second);
  if (third.lines > 0) give_block(third);
}

void PuzzleStream::give_block(Block& block) {
  ++places_;
  if (places_ > most_puzzles_) {
    ready_.push_back({places_, "",
                      "more than " + std::to_string(most_puzzles_) +
                          " puzzles in one set; the rest of the file is not checked"});
    finish();
    return;
  }
  if (block.puzzle) {
    ready_.push_back({places_, std::move(block.text), ""});
    return;
  }
  const std::string lines = block.lines == 1 ? "line " + std::to_string(block.first_line)
                                             : "lines " + std::to_string(block.first_line) + " to " +
                                                   std::to_string(block.first_line + block.lines - 1);
  ready_.push_back({places_, "",
                    lines + (block.lines == 1 ? " is" : " are") +
                        " no puzzle: a puzzle of a set is four lines (five with its answer line), with an empty "
                        "line after it"});
}

void PuzzleStream::finish() {
  done_ = true;
  bytes_.reset();
}

bool PuzzleStream::next(StreamedPuzzle& puzzle) {
  if (!started_) start();
  while (ready_.empty() && !done_) {
    Block block;
    if (!read_block(block)) {
      if (bytes_->error() != 0) ready_.push_back({places_ + 1, "", read_failure_words(bytes_->error())});
      finish();
      break;
    }
    give_block(block);
  }
  if (ready_.empty()) return false;
  puzzle = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

PuzzleStart read_puzzle_start(FileSystem& files, const std::string& file_name) {
  PuzzleStart start;
  const int fd = open_source(files, file_name, start.error);
  if (fd < 0) return start;
  SourceBytes bytes(files, fd, fd != STDIN_FILENO);
  bytes.read_whole_start();
  bytes.find_non_blank();
  start.text = bytes.start();
  if (!bytes.all_blank() && start.text.find_first_not_of(kBlankBytes) == std::string::npos) start.text += 'x';
  if (bytes.error() != 0) start = {"", read_failure_words(bytes.error())};
  return start;
}

}  // namespace lettercross
