#include "puzzle/puzzle_address.hpp"

#include <vector>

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

}  // namespace

AddressedPuzzle load_addressed_puzzle(const std::string& address) {
  AddressedPuzzle result;
  result.name = address;
  result.file = address;
  const PuzzleSource source = read_puzzle_source(address);
  std::string file;
  int number = 0;
  if (!source.error.empty()) {
    const bool addressed = split_address(address, file, number);
    const PuzzleSource set = addressed ? read_puzzle_source(file) : PuzzleSource{};
    if (!addressed || !set.error.empty()) {
      // Neither a file nor a puzzle of one that can be read.
      result.load.error = addressed ? set.error : source.error;
      return result;
    }
    result.file = file;
    const std::vector<std::string> several = set.complete ? several_puzzles(set.text) : std::vector<std::string>();
    if (several.empty()) {
      if (number != 1) {
        result.load.error = "no such puzzle: " + file + " holds 1 puzzle";
        return result;
      }
      result.load = load_puzzle_text(set.text);
      result.name = file;
      return result;
    }
    if (number < 1 || static_cast<std::size_t>(number) > several.size()) {
      result.load.error = "no such puzzle: " + file + " holds " + puzzles_text(several.size()) +
                          ", numbered from 1 to " + std::to_string(several.size());
      return result;
    }
    result.number = number;
    result.count = static_cast<int>(several.size());
    result.load = load_puzzle_text(several[static_cast<std::size_t>(number - 1)]);
    return result;
  }
  const std::vector<std::string> several = source.complete ? several_puzzles(source.text) : std::vector<std::string>();
  if (several.empty()) {
    result.load = load_puzzle_text(source.text);
    return result;
  }
  result.number = 1;
  result.count = static_cast<int>(several.size());
  result.first_by_default = true;
  result.name = address + ":1";
  result.load = load_puzzle_text(several.front());
  return result;
}

}  // namespace lettercross
