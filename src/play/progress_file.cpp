#include "play/progress_file.hpp"

#include <cstdint>
#include <cstdio>
#include <sstream>

namespace lettercross {
namespace {

constexpr const char* kFirstLine = "lettercross progress 1";
constexpr long long kMostSeconds = 100LL * 365 * 24 * 3600;

std::string grid_text(const PuzzleLines& lines) {
  return lines.line[0] + "|" + lines.line[1] + "|" + lines.line[2] + "|" + lines.line[3];
}

// "5-7------- " and three hex places per letter for its ruled-out digits.
std::string table_text(const PlayTable& table) {
  std::string text = "table ";
  for (const int digit : table.digit) text += digit == kUnset ? '-' : static_cast<char>('0' + digit);
  text += ' ';
  for (const DigitSet set : table.ruled_out) {
    char places[8];
    std::snprintf(places, sizeof places, "%03x", static_cast<unsigned>(set));
    text += places;
  }
  return text;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<PlayTable> parse_table(const std::string& line) {
  constexpr std::size_t kLength = 6 + kLetterCount + 1 + 3 * kLetterCount;
  if (line.size() != kLength || line.compare(0, 6, "table ") != 0 || line[6 + kLetterCount] != ' ') {
    return std::nullopt;
  }
  PlayTable table;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const char c = line[6 + letter];
    if (c == '-') continue;
    if (c < '0' || c > '9') return std::nullopt;
    table.digit[letter] = c - '0';
    for (int other = 0; other < letter; ++other) {
      if (table.digit[other] == table.digit[letter]) return std::nullopt;
    }
  }
  for (int letter = 0; letter < kLetterCount; ++letter) {
    int set = 0;
    for (int place = 0; place < 3; ++place) {
      const int value = hex_value(line[6 + kLetterCount + 1 + 3 * letter + place]);
      if (value < 0) return std::nullopt;
      set = set * 16 + value;
    }
    if (set > kAllDigits) return std::nullopt;
    table.ruled_out[letter] = static_cast<DigitSet>(set);
  }
  return table;
}

bool parse_count(std::istream& in, const std::string& word, std::size_t most, std::size_t& count) {
  std::string line;
  if (!std::getline(in, line) || line.compare(0, word.size() + 1, word + " ") != 0) return false;
  const std::string digits = line.substr(word.size() + 1);
  if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  count = std::stoull(digits);
  return count <= most;
}

bool parse_tables(std::istream& in, const std::string& word, std::vector<PlayTable>& tables) {
  std::size_t count = 0;
  if (!parse_count(in, word, kHistoryDepth, count)) return false;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::getline(in, line)) return false;
    const std::optional<PlayTable> table = parse_table(line);
    if (!table) return false;
    tables.push_back(*table);
  }
  return true;
}

}  // namespace

std::string progress_file_name(const PuzzleLines& lines) {
  // FNV-1a: small, and the same on every machine.
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : grid_text(lines)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.progress", static_cast<unsigned long long>(hash));
  return name;
}

std::string progress_text(const PuzzleLines& lines, const Progress& progress) {
  std::string text = std::string(kFirstLine) + "\ngrid " + grid_text(lines) + "\nseconds " +
                     std::to_string(progress.seconds_played) + "\n" + table_text(progress.table) + "\n";
  text += "undo " + std::to_string(progress.undo.size()) + "\n";
  for (const PlayTable& table : progress.undo) text += table_text(table) + "\n";
  text += "redo " + std::to_string(progress.redo.size()) + "\n";
  for (const PlayTable& table : progress.redo) text += table_text(table) + "\n";
  return text + "end\n";
}

std::optional<Progress> parse_progress(const std::string& text, const PuzzleLines& lines) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  if (!std::getline(in, line) || line != "grid " + grid_text(lines)) return std::nullopt;
  Progress progress;
  std::size_t seconds = 0;
  if (!parse_count(in, "seconds", kMostSeconds, seconds)) return std::nullopt;
  progress.seconds_played = static_cast<long long>(seconds);
  if (!std::getline(in, line)) return std::nullopt;
  const std::optional<PlayTable> table = parse_table(line);
  if (!table) return std::nullopt;
  progress.table = *table;
  if (!parse_tables(in, "undo", progress.undo) || !parse_tables(in, "redo", progress.redo)) return std::nullopt;
  // The last line, whole, proves the file was written to its end.
  if (!std::getline(in, line) || line != "end" || in.eof() || in.peek() != std::char_traits<char>::eof()) {
    return std::nullopt;
  }
  return progress;
}

}  // namespace lettercross
