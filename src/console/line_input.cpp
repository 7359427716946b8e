#include "console/line_input.hpp"

#include "console/key_decoder.hpp"

namespace lettercross {
namespace {

bool is_enter(const std::string& key) { return key == "\r" || key == "\n"; }

bool is_erase(const std::string& key) {
  return key == std::string(1, kBackspace) || key == std::string{'\0', kScanLeft};
}

// Control characters would move the real cursor behind the model's back, so
// only printable bytes are taken into the line.
bool is_typable(const std::string& key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x20 && key[0] != 0x7f;
}

}  // namespace

std::string read_field_line(Screen& screen, Keyboard& keyboard, std::string_view prompt) {
  screen.write_raw(prompt);
  screen.write_raw("? ");
  std::string line;
  for (;;) {
    screen.show_cursor(true);
    screen.flush();
    const std::string key = keyboard.read_line_key();
    if (is_enter(key)) {
      if (key == "\r") keyboard.drop_if_next("\n");
      break;
    }
    if (is_erase(key)) {
      if (!line.empty()) {
        line.pop_back();
        screen.erase_previous();
      }
    } else if (key == std::string(1, kEscape)) {
      while (!line.empty()) {
        line.pop_back();
        screen.erase_previous();
      }
    } else if (is_typable(key) && line.size() < kLineInputLimit) {
      line += key;
      screen.write_raw(key);
    }
  }
  screen.show_cursor(false);
  screen.write_line_end();
  return first_field(line);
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
