#include "console/line_input.hpp"

#include <vector>

#include "console/display_text.hpp"
#include "console/key_decoder.hpp"
#include "console/utf8.hpp"

namespace lettercross {
namespace {

bool is_enter(const std::string& key) { return key == "\r" || key == "\n"; }

bool is_erase(const std::string& key) {
  return key == std::string(1, kBackspace) || key == std::string{'\0', kScanLeft};
}

bool is_continuation_byte(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// How many bytes a UTF-8 character starting with `lead` has; 1 for a byte
// that starts none.
std::size_t expected_length(unsigned char lead) {
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 1;
}

// The line being typed, as the characters the user sees: a UTF-8 character
// arrives a byte at a time and is taken, echoed and erased whole. A byte
// that makes no character is one character of its own, shown as "?".
// Control characters would move the real cursor behind the model's back, so
// they are never taken.
class TypedLine {
 public:
  explicit TypedLine(Screen& screen) : screen_(screen) {}

  void type_byte(unsigned char byte) {
    if (!partial_.empty() && is_continuation_byte(byte) && partial_.size() < expected_length(partial_[0])) {
      partial_ += static_cast<char>(byte);
      if (partial_.size() == expected_length(partial_[0])) finish_partial();
      return;
    }
    finish_partial();
    if (byte < 0x20 || byte == 0x7f) return;
    partial_ = std::string(1, static_cast<char>(byte));
    if (expected_length(byte) == 1) finish_partial();
  }

  void erase_last() {
    finish_partial();
    if (characters_.empty()) return;
    screen_.erase_previous(display_width(characters_.back()));
    characters_.pop_back();
  }

  void erase_all() {
    finish_partial();
    while (!characters_.empty()) erase_last();
  }

  // Echoes every character again, as when it was typed.
  void echo_all() {
    for (const std::string& character : characters_) screen_.write_raw(character);
  }

  std::string text() {
    finish_partial();
    std::string line;
    for (const std::string& character : characters_) line += character;
    return line;
  }

 private:
  void finish_partial() {
    if (partial_.empty()) return;
    const Utf8Char character = next_utf8_char(partial_);
    if (character.valid && character.length == partial_.size()) {
      take(partial_);
    } else {
      for (const char byte : partial_) take(std::string(1, byte));
    }
    partial_.clear();
  }

  void take(const std::string& character) {
    if (characters_.size() >= kLineInputLimit) return;
    characters_.push_back(character);
    screen_.write_raw(character);
  }

  Screen& screen_;
  std::vector<std::string> characters_;
  std::string partial_;  // the first bytes of a character still arriving
};

// Where the prompt starts, followed as the picture moves up.
class PromptPlace {
 public:
  explicit PromptPlace(const Screen& screen)
      : row_(screen.row()), column_(screen.column()), moved_up_(screen.rows_moved_up()) {}

  // Blanks the prompt and all after it, and puts the cursor at its start:
  // at the start of the screen when the prompt has scrolled off the top.
  void clear(Screen& screen) {
    int row = row_ - (screen.rows_moved_up() - moved_up_);
    int column = column_;
    if (row < 1) {
      row = 1;
      column = 1;
    }
    screen.clear_from(row, column);
    row_ = screen.row();
    column_ = screen.column();
    moved_up_ = screen.rows_moved_up();
  }

 private:
  int row_;
  int column_;
  int moved_up_;
};

void write_prompt(Screen& screen, std::string_view prompt) {
  screen.write_raw(prompt);
  screen.write_raw("? ");
}

}  // namespace

std::string read_field_line(Screen& screen, Keyboard& keyboard, std::string_view prompt) {
  screen.follow_resize();
  PromptPlace place(screen);
  write_prompt(screen, prompt);
  TypedLine line(screen);
  bool changed = true;
  for (;;) {
    // After a resize the old rows no longer wrap where the cursor's moves
    // assume: the prompt and the line are drawn again at the new width, so
    // the screen shows exactly the name that Enter will take.
    if (screen.follow_resize()) {
      place.clear(screen);
      write_prompt(screen, prompt);
      line.echo_all();
      changed = true;
    }
    if (changed) {
      screen.show_cursor(true);
      screen.flush();
    }
    const std::string key = keyboard.read_line_key();
    changed = !key.empty();
    if (is_enter(key)) {
      if (key == "\r") keyboard.drop_if_next("\n");
      break;
    }
    if (is_erase(key)) {
      line.erase_last();
    } else if (key == std::string(1, kEscape)) {
      line.erase_all();
    } else if (key.size() == 1) {
      line.type_byte(static_cast<unsigned char>(key[0]));
    }
  }
  const std::string text = line.text();
  screen.show_cursor(false);
  screen.write_line_end();
  return first_field(text);
}

std::string first_field(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return "";
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return std::string(line.substr(0, line.find('"')));
  }
  return std::string(line.substr(0, line.find(',')));
}

}  // namespace lettercross
