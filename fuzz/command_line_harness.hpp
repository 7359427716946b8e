// The argument fuzzer's check: random command lines made of the options of
// the table (long and short, values glued with '=' or apart, values and
// operands of arbitrary bytes), parsed as the program parses them.
//
// Input: a stream of items. Each item's first byte picks an option of the
// table (or, past the table, a free word); a word is a length byte and that
// many bytes. Nothing runs a mode: modes read files and the terminal; the
// properties are those of the parse and of what the program prints for it.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/options.hpp"
#include "console/utf8.hpp"
#include "property_check.hpp"

namespace lettercross::command_line_fuzz {

class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  bool empty() const { return data_.empty(); }
  unsigned char next() {
    const auto byte = static_cast<unsigned char>(data_.front());
    data_.remove_prefix(1);
    return byte;
  }
  std::string word() {
    const std::size_t length = empty() ? 0 : next() % 24;
    const std::string taken(data_.substr(0, length));
    data_.remove_prefix(taken.size());
    return taken;
  }

 private:
  std::string_view data_;
};

inline std::vector<std::string> command_line_from(std::string_view data) {
  static const std::vector<OptionSpelling> options = option_spellings();
  std::vector<std::string> arguments = {"lettercross"};
  Bytes bytes(data);
  while (!bytes.empty() && arguments.size() < 32) {
    const unsigned char pick = bytes.next();
    if (pick >= 2 * options.size()) {
      arguments.push_back(bytes.word());
      continue;
    }
    const OptionSpelling& option = options[pick / 2];
    const bool short_form = pick % 2 == 1 && option.short_name != '\0';
    std::string spelled = short_form ? std::string("-") + option.short_name : "--" + option.long_name;
    if (!option.takes_value) {
      arguments.push_back(spelled);
    } else if (!short_form && !bytes.empty() && bytes.next() % 2 == 0) {
      arguments.push_back(spelled + "=" + bytes.word());
    } else {
      arguments.push_back(spelled);
      arguments.push_back(bytes.word());
    }
  }
  return arguments;
}

// The argv a program gets: pointers into `arguments`, ended by a null.
inline std::vector<char*> argv_of(std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return argv;
}

inline CommandLine parse(std::vector<std::string> arguments) {
  return parse_command_line(static_cast<int>(arguments.size()), argv_of(arguments).data());
}

// C0 but the line end, DEL, and C1 raw or as UTF-8.
inline bool holds_control(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = next_utf8_char(text.substr(at));
    const auto byte = static_cast<unsigned char>(text[at]);
    if (!c.valid && byte >= 0x80 && byte <= 0x9f) return true;
    if (c.valid && ((c.code_point < 0x20 && c.code_point != '\n') || (c.code_point >= 0x7f && c.code_point <= 0x9f))) {
      return true;
    }
    at += c.length;
  }
  return false;
}

inline void check_command_line(std::string_view data) {
  const std::vector<std::string> arguments = command_line_from(data);
  const CommandLine first = parse(arguments);
  const CommandLine again = parse(arguments);
  expect_property(first.action == again.action && first.error == again.error &&
                      first.options.files == again.options.files,
                  "the same command line parses the same way twice");

  if (first.action == CommandLine::Action::kUsageError) {
    // What the user sees: one line saying what is wrong, one pointing to
    // --help, and nothing a terminal would obey.
    std::vector<std::string> copy = arguments;
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_command_line(static_cast<int>(copy.size()), argv_of(copy).data(), out, err);
    expect_property(status == 2, "a usage error exits with 2");
    expect_property(out.str().empty(), "a usage error writes nothing on the standard output");
    const std::string message = err.str();
    expect_property(!holds_control(message), "no control character reaches the terminal: " + message);
    std::size_t lines = 0;
    for (const char c : message) lines += c == '\n';
    expect_property(lines == 2, "a usage error is one line and the pointer to --help: " + message);
    return;
  }
  if (first.action != CommandLine::Action::kRun) return;

  // A command line that runs is one the modes can follow.
  const Options& options = first.options;
  const std::size_t files = options.files.size();
  if (options.mode.empty()) expect_property(files <= 1, "the dialogue takes one file at most");
  if (options.mode == "check") expect_property(files >= 1, "--check has a file");
  if (options.mode == "explain") expect_property(files == 1, "--explain has one file");
  if (options.mode == "generate") expect_property(files == 0, "--generate has no file");
  if (options.mode == "play") expect_property(files == 1, "--play has one file");
  expect_property(options.jobs >= 0 && options.jobs <= 256, "-j is within its bounds");
  expect_property(options.count >= 1 && options.count <= 100000, "-n is within its bounds");
  expect_property(options.max_solutions >= 0, "--max is not negative");
  expect_property(!options.known || options.mode == "explain", "--known only with --explain");
  expect_property(!options.output_dir || !options.output_dir->empty(), "--output names a folder");
  expect_property(!options.json || options.mode == "check" || options.mode == "explain",
                  "--json only where a mode writes JSON");
}

}  // namespace lettercross::command_line_fuzz
