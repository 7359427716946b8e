/*
 * Turns a game's progress into line-based text and back, and derives a file name from the puzzle's
 * grid. The writer puts down the version line, grid, puzzle name, seconds, revealed count, current
 * table, undo tables, redo tables and a closing line; the reader takes them from one stream in
 * that same order, so a change on one side needs the other to match. Tables have fixed-width
 * fields, while the two histories are preceded by their length. A reading helper that meets a
 * malformed line reports failure and the whole text is then refused, so callers get a complete
 * game or nothing.
 */
#include "play/progress_file.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace lettercross {
namespace {

// Version 2 adds the puzzle's name, the letters revealed and the letters
// given by hints; version 1 files are still read.
constexpr const char* kFirstLine = "lettercross progress 2";
constexpr const char* kFirstLineVersion1 = "lettercross progress 1";
// A hundred years of 365 days, 3,153,600,000 seconds. That is more than 32 bits hold, hence the
// LL, and its ten digits stay within the twelve that parse_count takes.
constexpr long long kMostSeconds = 100LL * 365 * 24 * 3600;
// Measured against the whole line as it stands in the file, so the word "puzzle ", its space and
// the escaping backslashes count too.
constexpr std::size_t kLongestName = 8192;

// This text is written to the file, hashed for the file's name and compared on loading. Changing
// its form would give the same puzzle another name and make older files fail the comparison.
std::string grid_text(const PuzzleLines& lines) {
  return lines.line[0] + "|" + lines.line[1] + "|" + lines.line[2] + "|" + lines.line[3];
}

// The reverse of grid_text: "a|b|c|d" gives four lines, and an empty piece is accepted.
std::optional<PuzzleLines> parse_grid_text(const std::string& text) {
  PuzzleLines lines;
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t bar = text.find('|', start);
    // The first three pieces must end at a bar and the fourth must not, so text with fewer or more
    // than three bars is refused.
    if ((bar == std::string::npos) != (i == 3)) return std::nullopt;
    lines.line[i] = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    // After the fourth piece bar is npos and the sum wraps to 0, but the loop ends before start is
    // used again.
    start = bar + 1;
  }
  return lines;
}

std::string hex3(unsigned value) {
  char places[8];
  // The width pads but does not cut: 5 gives "005" and 1023 gives "3ff", while a value above 4095
  // would take a fourth place and shift the fixed columns parse_table relies on.
  std::snprintf(places, sizeof places, "%03x", value);
  return places;
}

// "5-7------- ", three hex places per letter for its ruled-out digits, and
// (version 2) three for the letters whose digit was given.
std::string table_text(const PlayTable& table) {
  // The version 2 form, with the given letters at the end; parse_table finds each field by its
  // offset, so no width may change here alone.
  std::string text = "table ";
  for (const int digit : table.digit) text += digit == kUnset ? '-' : static_cast<char>('0' + digit);
  text += ' ';
  for (const DigitSet set : table.ruled_out) text += hex3(set);
  return text + " " + hex3(table.given);
}

// Only lower-case letters count, as "%03x" writes them; -1 marks a character that is no hex digit.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The caller makes sure that three characters stand at `at`; there is no length check here. "3ff"
// goes 3, then 3 * 16 + 15 = 63, then 63 * 16 + 15 = 1023.
int hex3_value(const std::string& line, std::size_t at) {
  int value = 0;
  for (std::size_t place = 0; place < 3; ++place) {
    const int digit = hex_value(line[at + place]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

std::optional<PlayTable> parse_table(const std::string& line, int version) {
  // "table ", a sign per letter, a space and three hex places per letter: with ten letters 6 + 10
  // + 1 + 30 = 47. Version 2 adds a space and three places more, making 51.
  constexpr std::size_t kLength = 6 + kLetterCount + 1 + 3 * kLetterCount;
  const std::size_t length = version == 1 ? kLength : kLength + 4;
  // The exact length is tested first, because the indexing here and in the rest of the function
  // relies on it.
  if (line.size() != length || line.compare(0, 6, "table ") != 0 || line[6 + kLetterCount] != ' ') {
    return std::nullopt;
  }
  PlayTable table;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const char c = line[6 + letter];
    // The letter keeps the digit value a new PlayTable starts with.
    if (c == '-') continue;
    if (c < '0' || c > '9') return std::nullopt;
    table.digit[letter] = c - '0';
    // Two letters share a digit only where the player typed it so, which
    // version 1 never kept.
    for (int other = 0; other < letter && version == 1; ++other) {
      if (table.digit[other] == table.digit[letter]) return std::nullopt;
    }
  }
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const int set = hex3_value(line, 6 + kLetterCount + 1 + 3 * letter);
    // Three hex places reach 4095, so a value beyond kAllDigits can be written in a damaged file
    // and has to be refused before the cast.
    if (set < 0 || set > kAllDigits) return std::nullopt;
    table.ruled_out[letter] = static_cast<DigitSet>(set);
  }
  if (version > 1) {
    if (line[kLength] != ' ') return std::nullopt;
    const int given = hex3_value(line, kLength + 1);
    // One bit per letter. With ten letters the largest value is 1023 ("3ff"), and "400", which is
    // 1024, is refused.
    if (given < 0 || given >= (1 << kLetterCount)) return std::nullopt;
    table.given = static_cast<std::uint16_t>(given);
  }
  return table;
}

// Reads one line such as "undo 12", with exactly one space after the word. `count` is set even
// when the number is then refused for exceeding `most`, so use it only after a true result.
bool parse_count(std::istream& in, const std::string& word, std::size_t most, std::size_t& count) {
  std::string line;
  if (!std::getline(in, line) || line.compare(0, word.size() + 1, word + " ") != 0) return false;
  const std::string digits = line.substr(word.size() + 1);
  // The checks keep std::stoull from throwing: it gets at least one character, digits alone, and
  // at most twelve of them, which fit in 64 bits. They also refuse a sign or further spaces, which
  // it would accept.
  if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  count = std::stoull(digits);
  return count <= most;
}

bool parse_tables(std::istream& in, const std::string& word, int version, std::vector<PlayTable>& tables) {
  std::size_t count = 0;
  // The count is held to kHistoryDepth before any table is read, so a damaged number cannot make
  // the history grow past it.
  if (!parse_count(in, word, kHistoryDepth, count)) return false;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::getline(in, line)) return false;
    const std::optional<PlayTable> table = parse_table(line, version);
    if (!table) return false;
    // Tables read before a bad line stay in `tables` when the function returns false;
    // parse_saved_game then drops the whole game.
    tables.push_back(*table);
  }
  return true;
}

// A name on one line: backslashes and line ends escaped.
std::string escaped(const std::string& name) {
  std::string text;
  for (const char c : name) {
    // The backslash is doubled so that a name holding a backslash followed by an n is not read
    // back as a line end.
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\n') {
      text += "\\n";
    } else {
      text += c;
    }
  }
  return text;
}

std::optional<std::string> unescaped(const std::string& text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      name += text[i];
      continue;
    }
    // Steps on to the character after the backslash. A backslash that ends the text has none, and
    // escaped() cannot produce that.
    if (++i == text.size()) return std::nullopt;
    if (text[i] == '\\') {
      name += '\\';
    } else if (text[i] == 'n') {
      name += '\n';
    } else {
      // escaped() writes no other pair, so anything else means damage.
      return std::nullopt;
    }
  }
  return name;
}

}  // namespace

std::string progress_file_name(const PuzzleLines& lines) {
  // FNV-1a: small, and the same on every machine.
  std::uint64_t hash = 14695981039346656037ULL;
  // The cast gives a byte above 127 the same value whether char is signed or not; without it the
  // name could differ between machines.
  for (const char c : grid_text(lines)) {
    hash ^= static_cast<unsigned char>(c);
    // Unsigned multiplication wraps modulo 2^64, which the hash counts on.
    hash *= 1099511628211ULL;
  }
  char name[32];
  // Sixteen hex places, padded with zeros, then nine characters of suffix and the closing null
  // take 26 of the 32 bytes. ProgressStore cuts off this suffix to name the lock file, so the two
  // must agree.
  std::snprintf(name, sizeof name, "%016llx.progress", static_cast<unsigned long long>(hash));
  return name;
}

// Writes version 2 whatever version the progress was read from, so saving an older file's progress
// brings it up to date.
std::string progress_text(const PuzzleLines& lines, const Progress& progress) {
  std::string text = std::string(kFirstLine) + "\ngrid " + grid_text(lines) + "\npuzzle " + escaped(progress.puzzle) +
                     "\nseconds " + std::to_string(progress.seconds_played) + "\nrevealed " +
                     std::to_string(progress.revealed) + "\n" + table_text(progress.table) + "\n";
  // The length goes first because the reader uses it to know how many table lines follow.
  text += "undo " + std::to_string(progress.undo.size()) + "\n";
  for (const PlayTable& table : progress.undo) text += table_text(table) + "\n";
  text += "redo " + std::to_string(progress.redo.size()) + "\n";
  for (const PlayTable& table : progress.redo) text += table_text(table) + "\n";
  return text + "end\n";
}

std::optional<SavedGame> parse_saved_game(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // Anything but an exact match of either first line gives 0, so a file of an unknown later
  // version is refused and not half understood.
  const int version = line == kFirstLine ? 2 : line == kFirstLineVersion1 ? 1 : 0;
  if (version == 0) return std::nullopt;
  if (!std::getline(in, line) || line.compare(0, 5, "grid ") != 0) return std::nullopt;
  const std::optional<PuzzleLines> lines = parse_grid_text(line.substr(5));
  if (!lines) return std::nullopt;
  SavedGame game{*lines, Progress{}};
  // A reference into `game`, so the fields filled in below are part of what is returned.
  Progress& progress = game.progress;
  // Version 1 has no such line; reading one here would swallow its seconds line. The name then
  // stays empty, and `revealed` below stays 0.
  if (version > 1) {
    if (!std::getline(in, line) || line.compare(0, 7, "puzzle ") != 0 || line.size() > kLongestName) {
      return std::nullopt;
    }
    const std::optional<std::string> name = unescaped(line.substr(7));
    if (!name) return std::nullopt;
    progress.puzzle = *name;
  }
  std::size_t count = 0;
  if (!parse_count(in, "seconds", kMostSeconds, count)) return std::nullopt;
  progress.seconds_played = static_cast<long long>(count);
  if (version > 1) {
    if (!parse_count(in, "revealed", 1000000, count)) return std::nullopt;
    progress.revealed = static_cast<int>(count);
  }
  if (!std::getline(in, line)) return std::nullopt;
  const std::optional<PlayTable> table = parse_table(line, version);
  if (!table) return std::nullopt;
  progress.table = *table;
  // The order of the two calls is the order in the file, and || stops at the first failure.
  if (!parse_tables(in, "undo", version, progress.undo) || !parse_tables(in, "redo", version, progress.redo)) {
    return std::nullopt;
  }
  // The last line, whole, proves the file was written to its end.
  if (!std::getline(in, line) || line != "end" || in.eof() || in.peek() != std::char_traits<char>::eof()) {
    // Reached too when "end" lacks its line end: getline then runs into the end of the text and
    // sets eof. Anything after that line is caught by peek.
    return std::nullopt;
  }
  return game;
}

std::optional<Progress> parse_progress(const std::string& text, const PuzzleLines& lines) {
  std::optional<SavedGame> game = parse_saved_game(text);
  // The grid itself is compared, since a file found under the right name could still hold another
  // one: two grids may share a hash, or a file may have been renamed.
  if (!game || grid_text(game->lines) != grid_text(lines)) return std::nullopt;
  return std::move(game->progress);
}

}  // namespace lettercross
