#include "puzzle/puzzle_address.hpp"

#include <algorithm>

#include "files/file_system.hpp"
#include "puzzle/puzzle_stream.hpp"

namespace lettercross {
namespace {

constexpr std::size_t kMostNumberDigits = 6;

// "set.txt:12" as "set.txt" and 12; false when the name ends otherwise.
bool split_address(const std::string& address, std::string& file, int& number) {
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) return false;
  const std::string digits = address.substr(colon + 1);
  if (digits.size() > kMostNumberDigits || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  file = address.substr(0, colon);
  number = std::stoi(digits);
  return true;
}

std::string puzzles_text(std::size_t count) { return std::to_string(count) + (count == 1 ? " puzzle" : " puzzles"); }

// What one reading of a file through the set reader tells: whether it can
// be read, whether it is a set and of how many puzzles, and the puzzle at
// `number` (from 1; a file of one puzzle is its puzzle 1). Only that
// puzzle's text is kept, however long the set.
struct FilePuzzles {
  std::string error;
  bool set = false;
  std::size_t count = 0;
  bool found = false;
  StreamedPuzzle wanted;
};

FilePuzzles read_file_puzzles(const std::string& file, std::size_t number) {
  FilePuzzles result;
  PuzzleStream stream(real_file_system(), file);
  StreamedPuzzle puzzle;
  while (stream.next(puzzle)) {
    if (puzzle.place == 0 && !puzzle.error.empty()) {
      result.error = puzzle.error;
      return result;
    }
    result.set = puzzle.place > 0;
    result.count = std::max<std::size_t>(puzzle.place, 1);
    if (!result.found && std::max<std::size_t>(puzzle.place, 1) == number) {
      result.found = true;
      result.wanted = std::move(puzzle);
    }
  }
  return result;
}

// A block of a set that is no puzzle gives the reader's words for it.
PuzzleLoad load_streamed(const StreamedPuzzle& puzzle) {
  if (!puzzle.error.empty()) {
    PuzzleLoad load;
    load.error = puzzle.error;
    return load;
  }
  return load_puzzle_text(puzzle.text);
}

}  // namespace

AddressedPuzzle load_addressed_puzzle(const std::string& address) {
  AddressedPuzzle result;
  result.name = address;
  result.file = address;
  const FilePuzzles whole = read_file_puzzles(address, 1);
  if (!whole.error.empty()) {
    std::string file;
    int number = 0;
    const bool addressed = split_address(address, file, number);
    // Neither a file nor a puzzle of one that can be read.
    if (!addressed) {
      result.load.error = whole.error;
      return result;
    }
    const FilePuzzles part = read_file_puzzles(file, static_cast<std::size_t>(number));
    if (!part.error.empty()) {
      result.load.error = part.error;
      return result;
    }
    result.file = file;
    if (!part.set) {
      if (number != 1) {
        result.load.error = "no such puzzle: " + file + " holds 1 puzzle";
        return result;
      }
      result.load = load_streamed(part.wanted);
      result.name = file;
      return result;
    }
    if (!part.found) {
      result.load.error = "no such puzzle: " + file + " holds " + puzzles_text(part.count) +
                          ", numbered from 1 to " + std::to_string(part.count);
      return result;
    }
    result.number = number;
    result.count = static_cast<int>(part.count);
    result.load = load_streamed(part.wanted);
    return result;
  }
  if (!whole.set) {
    result.load = load_streamed(whole.wanted);
    return result;
  }
  result.number = 1;
  result.count = static_cast<int>(whole.count);
  result.first_by_default = true;
  result.name = address + ":1";
  result.load = load_streamed(whole.wanted);
  return result;
}

}  // namespace lettercross
