/*
 * Turns argv into a CommandLine and then acts on it. One table, kOptions, feeds the getopt_long
 * arrays, the rule of which option goes with which mode, the help text and the spellings handed to
 * other tools. parse_command_line scans the options first, storing values through take_option, and
 * only then checks that they suit the mode and that the number of files fits, so a mode may follow
 * its options. The first problem found becomes a usage error. A named mode is run by run_parsed,
 * which then checks that standard output was not lost.
 */
#include "app/command_line.hpp"

#include <getopt.h>

#include <cerrno>
#include <array>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "puzzle/vocabulary.hpp"

#ifndef LETTERCROSS_VERSION
#error "LETTERCROSS_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace lettercross {
namespace {

constexpr const char* kProgramName = "lettercross";

// Values for the long options that have no short form.
enum : int {
  // Starting above every char value keeps these apart from the short letters: code that meets a
  // val below 256 may treat it as a letter, and one of 256 or more has no short form.
  kJsonOption = 256,
  kMaxOption,
  kHintOption,
  kAllOption,
  kKnownOption,
  kRuledOutOption,
  kSeedOption,
  kDifficultyOption,
  kOpsOption,
  kAnswersOption,
  kRestartOption,
  kGamesOption,
  kAppendOption,
  kPerPageOption,
  kPrintModeOption,
  kHtmlModeOption,
  kPaperOption,
  kTitleOption,
  kFormatOption,
  kExplainedOption,
  kForceOption,
  kFirstOption,
};

// Every option, with the modes it belongs to (comma-separated; "" when it
// is a mode itself or belongs to none), the name of its value in --help, and
// its line in --help.
struct OptionEntry {
  option long_option;
  // Mode names are compared whole and without dashes. An option with an empty string here is
  // looked up as a mode by its long name, except --help and --version, which parsing answers
  // before that lookup.
  const char* modes;
  const char* value_name;
  const char* help;
};

constexpr const char* kDifficultyLevels[] = {"easy", "medium", "hard", "expert"};

// The order of the rows is the order of the lines in --help. Each val must be unique, as entry_for
// returns the first match. A new option that is no mode also needs its case in take_option, whose
// default accepts it without any effect.
const OptionEntry kOptions[] = {
    {{"check", no_argument, nullptr, 'c'}, "", "", "check each FILE (- is standard input, DIR its *.txt): one solution, several or none"},
    {{"explain", no_argument, nullptr, 'e'}, "", "", "explain the solution of FILE step by step"},
    {{"generate", no_argument, nullptr, 'g'}, "", "", "make new puzzles with exactly one solution"},
    {{"play", no_argument, nullptr, 'p'}, "", "", "solve FILE yourself in the terminal"},
    {{"games", no_argument, nullptr, kGamesOption}, "", "", "list the games --play keeps"},
    {{"print", no_argument, nullptr, kPrintModeOption}, "", "", "print-ready sheets of the puzzles (PDF or SVG)"},
    {{"html", no_argument, nullptr, kHtmlModeOption}, "", "", "one web page to solve the puzzles in a browser"},
    {{"json", no_argument, nullptr, kJsonOption}, "check,explain", "", "JSON output for other programs"},
    {{"max", required_argument, nullptr, kMaxOption}, "check", "N",
     "list at most N solutions of a puzzle (default 10; the count is always exact)"},
    {{"quiet", no_argument, nullptr, 'q'}, "check", "",
     "verdicts alone, no solution shown (no spoilers; as --max 0)"},
    {{"hint", no_argument, nullptr, kHintOption}, "explain", "", "show only the next step"},
    {{"all", no_argument, nullptr, kAllOption}, "explain", "",
     "every step of the walk, not only those the solution rests on"},
    {{"known", required_argument, nullptr, kKnownOption}, "explain", "A=5,B=1",
     "the digits already found: hint or explain from there"},
    {{"ruled-out", required_argument, nullptr, kRuledOutOption}, "explain", "C=2,3",
     "digits already ruled out for a letter: hint or explain from there"},
    {{"count", required_argument, nullptr, 'n'}, "generate", "N", "how many puzzles (default 1, at most 100000)"},
    {{"first", required_argument, nullptr, kFirstOption}, "generate", "N",
     "start at puzzle N of the seed's run (from 0), to split a run into parts"},
    {{"seed", required_argument, nullptr, kSeedOption}, "generate", "S",
     "the same seed and options make the same puzzles"},
    {{"difficulty", required_argument, nullptr, kDifficultyOption}, "generate", "LEVEL",
     "only puzzles rated easy, medium, hard or expert"},
    {{"ops", required_argument, nullptr, kOpsOption}, "generate", "OPS",
     "the operators to use, from x + - : (default: at least three of them)"},
    {{"output", required_argument, nullptr, 'o'}, "generate,print,html", "PATH",
     "--generate: one file per puzzle in folder PATH, never overwriting; --print, --html: the file to write"},
    {{"append", no_argument, nullptr, kAppendOption}, "generate", "",
     "with --output: number on after the puzzles already in PATH"},
    {{"answers", no_argument, nullptr, kAnswersOption}, "generate,print", "",
     "the solution after each puzzle; --print: answer-key pages at the end"},
    {{"per-page", required_argument, nullptr, kPerPageOption}, "print", "N", "puzzles on a page: 1, 2, 4 or 6 (default 4)"},
    {{"paper", required_argument, nullptr, kPaperOption}, "print", "SIZE",
     "a4 or letter (default from LC_PAPER, then /etc/papersize, else a4)"},
    {{"format", required_argument, nullptr, kFormatOption}, "print", "FORMAT",
     "pdf or svg (default from the output's name; one SVG file per page)"},
    {{"title", required_argument, nullptr, kTitleOption}, "print,html", "TEXT", "a title on every page"},
    {{"explained", no_argument, nullptr, kExplainedOption}, "print", "",
     "the answer key, then each puzzle's explanation"},
    {{"force", no_argument, nullptr, kForceOption}, "print,html", "",
     "publish puzzles with no solution or several too"},
    {{"restart", no_argument, nullptr, kRestartOption}, "play", "",
     "start afresh instead of where the last game left"},
    {{"jobs", required_argument, nullptr, 'j'}, "check,generate", "N",
     "work on N puzzles at once (default: one per processor); the output is the same"},
    {{"help", no_argument, nullptr, 'h'}, "", "", "show this help and exit"},
    {{"version", no_argument, nullptr, 'V'}, "", "", "show the version and exit"},
};

// For the table above the result is ":cegpqn:o:j:hV": a letter for each val below 256, followed by
// a colon when it takes a value.
std::string short_options() {
  // Options may follow the operands, as with GNU tools; "--" ends them. The
  // leading ':' reports a missing value apart from an unknown option.
  std::string result = ":";
  for (const OptionEntry& entry : kOptions) {
    const int value = entry.long_option.val;
    if (value >= 256) continue;
    result += static_cast<char>(value);
    if (entry.long_option.has_arg == required_argument) result += ':';
  }
  return result;
}

// The parser uses the result without a null test. That holds because getopt_long returns vals from
// this same table, and its other results, -1, '?' and ':', are dealt with before the lookup.
const OptionEntry* entry_for(int value) {
  for (const OptionEntry& entry : kOptions) {
    if (entry.long_option.val == value) return &entry;
  }
  return nullptr;
}

// Every number of the command line is plain decimal digits: no sign and no
// blank before it, which strtol alone would let through.
bool starts_with_digit(const char* text) { return *text >= '0' && *text <= '9'; }

// Accepts text that is a number from end to end and lies in low to high, both included. `value` is
// written only on success, so a refused argument leaves the default in place.
bool parse_whole_number(const char* text, long low, long high, long& value) {
  if (!starts_with_digit(text)) return false;
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  // errno was cleared first because strtol sets it on overflow but does not reset it. The test
  // matters where `high` is LONG_MAX: a 30-digit number comes back as LONG_MAX, which the range
  // alone would accept. The end test refuses "12x".
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// Tells whether `mode` is one of the comma-separated names. An empty mode, the dialogue, matches
// no listed name, so an option tied to modes is refused when none was given. For
// "generate,print,html" and "html" the commas at 8 and 14 move the start to 9 and 15, where the
// last name matches.
bool belongs_to(const OptionEntry& entry, const std::string& mode) {
  const std::string modes = entry.modes;
  if (modes.empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = modes.find(',', start);
    // After the last comma `comma` is npos, and npos - start is still a length far past the end,
    // which substr cuts to the rest of the string.
    if (modes.substr(start, comma - start) == mode) return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

std::string option_name(const OptionEntry& entry) { return std::string("--") + entry.long_option.name; }

// Builds a fresh CommandLine, so the options gathered up to the error are dropped. The message may
// quote argv as typed; run_parsed passes it through printable before showing it.
CommandLine usage_error(std::string message) {
  CommandLine result;
  result.action = CommandLine::Action::kUsageError;
  result.error = std::move(message);
  return result;
}

// These limits are also spelled out as digits in the messages of take_option, and the first one in
// the help of --count, so a change here needs the same change there.
constexpr long kMostPuzzles = 100000;
constexpr long kMostJobs = 256;
constexpr long kMostFirst = 10000000;

// "A=5,B=1": letters of the puzzle (either case), each once, with a digit.
std::string parse_known_digits(const std::string& text, Options& options) {
  std::array<int, kLetterCount> known;
  // -1 stands for a letter with no digit given. The array is local until the whole text has been
  // read, so an error leaves options.known as it was.
  known.fill(-1);
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Checking the length first makes the three characters that are read certain to exist. toupper
    // gets an unsigned char because a negative value other than EOF is undefined for it.
    const int letter = item.size() == 3 ? letter_index(static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])))) : -1;
    if (letter < 0 || item[1] != '=' || item[2] < '0' || item[2] > '9') {
      return "--known takes letters with digits like A=5,B=1, not '" + item + "'";
    }
    if (known[letter] >= 0) return std::string("--known names ") + kLetters[letter] + " twice";
    known[letter] = item[2] - '0';
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Replaces the whole array, so a second --known does not add to the first, and the test for a
  // letter named twice sees one argument at a time.
  options.known = known;
  return "";
}

// "C=2,3,D=0": a letter with a digit starts an entry, bare digits add to it.
std::string parse_ruled_out(const std::string& text, Options& options) {
  // One mask for each letter, with bit d set when digit d is ruled out: "C=2,3,D=0" gives C the
  // mask 4 + 8 = 12 and D the mask 1.
  std::array<std::uint16_t, kLetterCount> ruled_out{};
  // Stays set from one item to the next, which is how a bare digit finds its letter. While it is
  // -1 a bare digit is refused, so "3,C=2" fails at its first item.
  int letter = -1;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (item.size() == 3 && item[1] == '=') {
      letter = letter_index(static_cast<char>(std::toupper(static_cast<unsigned char>(item[0]))));
    }
    // back() of an empty string is undefined, so an empty item, as after a trailing comma, gets a
    // blank, which fails the digit test.
    const char digit = item.empty() ? ' ' : item.back();
    const bool valid = letter >= 0 && digit >= '0' && digit <= '9' && (item.size() == 1 || (item.size() == 3 && item[1] == '='));
    if (!valid) return "--ruled-out takes letters with digits like C=2,3,D=0, not '" + item + "'";
    ruled_out[static_cast<std::size_t>(letter)] |= static_cast<std::uint16_t>(1u << (digit - '0'));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  options.ruled_out = ruled_out;
  return "";
}

// Stores one option's value; an empty string on success, else the error.
std::string take_option(int value, const char* argument, Options& options) {
  // getopt_long leaves optarg null for an option declared no_argument, so only the cases of
  // options that take a value may read `argument`. A value given twice overwrites the first.
  switch (value) {
    case kJsonOption:
      options.json = true;
      return "";
    case kMaxOption:
      if (!parse_whole_number(argument, 0, LONG_MAX, options.max_solutions)) {
        return std::string("--max takes a whole number of 0 or more, not '") + argument + "'";
      }
      return "";
    case kHintOption:
      options.hint = true;
      return "";
    case 'q':
      options.quiet = true;
      return "";
    case kAppendOption:
      options.append = true;
      return "";
    case kAllOption:
      options.all_steps = true;
      return "";
    case kKnownOption:
      return parse_known_digits(argument, options);
    case kRuledOutOption:
      return parse_ruled_out(argument, options);
    case 'n':
      if (!parse_whole_number(argument, 1, kMostPuzzles, options.count)) {
        return std::string("-n takes a whole number from 1 to 100000, not '") + argument + "'";
      }
      return "";
    case kFirstOption:
      if (!parse_whole_number(argument, 0, kMostFirst, options.first)) {
        return std::string("--first takes a whole number from 0 to 10000000, not '") + argument + "'";
      }
      return "";
    case kSeedOption: {
      char* end = nullptr;
      errno = 0;
      // strtoull would wrap "-1" round to 18446744073709551615 instead of failing, so the digit
      // test below is what refuses a sign. parse_whole_number does not serve here because a long
      // cannot hold the upper half of the range.
      const unsigned long long seed = std::strtoull(argument, &end, 10);
      if (!starts_with_digit(argument) || errno != 0 || *end != '\0') {
        return std::string("--seed takes a whole number from 0 to 18446744073709551615, not '") + argument + "'";
      }
      options.seed = seed;
      return "";
    }
    case kDifficultyOption:
      // Case-blind, as every other name of the command line.
      for (const char* level : kDifficultyLevels) {
        if (::strcasecmp(argument, level) == 0) {
          options.difficulty = level;
          return "";
        }
      }
      return std::string("--difficulty takes easy, medium, hard or expert, not '") + argument + "'";
    case kOpsOption: {
      const std::string ops = argument;
      if (ops.empty() || ops.find_first_not_of("x+-:") != std::string::npos) {
        return "--ops takes one or more of the operators x + - :, not '" + ops + "'";
      }
      options.ops = ops;
      return "";
    }
    case 'o':
      if (*argument == '\0') return "--output takes a folder or a file";
      options.output_dir = argument;
      return "";
    case kAnswersOption:
      options.answers = true;
      return "";
    case kRestartOption:
      options.restart = true;
      return "";
    case kPerPageOption:
      if (std::strcmp(argument, "1") != 0 && std::strcmp(argument, "2") != 0 && std::strcmp(argument, "4") != 0 &&
          std::strcmp(argument, "6") != 0) {
        return std::string("--per-page takes 1, 2, 4 or 6, not '") + argument + "'";
      }
      options.per_page = argument[0] - '0';
      return "";
    case kPaperOption:
      if (std::strcmp(argument, "a4") != 0 && std::strcmp(argument, "letter") != 0) {
        return std::string("--paper takes a4 or letter, not '") + argument + "'";
      }
      options.paper = argument;
      return "";
    case kFormatOption:
      if (std::strcmp(argument, "pdf") != 0 && std::strcmp(argument, "svg") != 0) {
        return std::string("--format takes pdf or svg, not '") + argument + "'";
      }
      options.format = argument;
      return "";
    case kTitleOption:
      options.title = argument;
      return "";
    case kExplainedOption:
      options.explained = true;
      return "";
    case kForceOption:
      options.force = true;
      return "";
    case 'j':
      if (!parse_whole_number(argument, 1, kMostJobs, options.jobs)) {
        return std::string("--jobs takes a whole number from 1 to 256, not '") + argument + "'";
      }
      return "";
    default:
      return "";
  }
}

std::string check_operands(const Options& options) {
  const std::size_t count = options.files.size();
  if (options.mode.empty() && count > 1) return "the dialogue takes one puzzle file at most";
  if (options.mode == "check" && count == 0) return "--check needs at least one puzzle file";
  if (options.mode == "explain" && count != 1) return "--explain takes exactly one puzzle file";
  if (options.mode == "generate" && count != 0) return "--generate takes no puzzle file";
  if (options.mode == "play" && count != 1) return "--play takes exactly one puzzle file";
  if (options.mode == "games" && count != 0) return "--games takes no puzzle file";
  if (options.append && !options.output_dir) return "--append goes with --output";
  if ((options.mode == "print" || options.mode == "html") && count == 0) {
    return "--" + options.mode + " needs at least one puzzle file (- for standard input)";
  }
  return "";
}

}  // namespace

CommandLine parse_command_line(int argc, char* argv[]) {
  std::vector<option> long_options;
  for (const OptionEntry& entry : kOptions) long_options.push_back(entry.long_option);
  long_options.push_back({nullptr, 0, nullptr, 0});
  const std::string shorts = short_options();

  CommandLine result;
  Options& options = result.options;
  // Options that are not modes are remembered and judged after the scan, when the mode is known:
  // "--json --check FILE" is as good as the other order.
  std::vector<const OptionEntry*> given;
  opterr = 0;  // the messages are the program's own, on one line
  optind = 0;  // a fresh scan, also when called again (tests do)
  for (;;) {
    const int value = getopt_long(argc, argv, shorts.c_str(), long_options.data(), nullptr);
    if (value == -1) break;
    if (value == '?') {
      // For an unknown short option getopt_long leaves the letter in optopt; for an unknown long
      // one it leaves 0, and the word just scanned is quoted instead.
      const std::string what = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                           : std::string(argv[optind - 1]);
      return usage_error("unknown option '" + what + "'");
    }
    if (value == ':') {
      // Here optopt holds the val of the option. One below 256 is quoted as its letter, so a last
      // "--count" is reported as '-n'; a long-only one such as "--seed" is quoted as typed.
      const std::string what = optopt != 0 && optopt < 256 ? std::string("-") + static_cast<char>(optopt)
                                                           : std::string(argv[optind - 1]);
      return usage_error("option '" + what + "' needs a value");
    }
    // Answers at once, leaving the rest of the line unread: a bad value before --help is still
    // reported, one after it is not. The mode check is not reached either, so "--json --help"
    // shows the help.
    if (value == 'h') {
      result.action = CommandLine::Action::kHelp;
      return result;
    }
    if (value == 'V') {
      result.action = CommandLine::Action::kVersion;
      return result;
    }
    const OptionEntry* entry = entry_for(value);
    if (*entry->modes == '\0') {
      const Mode* mode = find_mode(entry->long_option.name);
      if (mode == nullptr) return usage_error(option_name(*entry) + " is not available in this build");
      if (!options.mode.empty() && options.mode != mode->name) {
        return usage_error("--" + options.mode + " and --" + mode->name + " cannot be combined");
      }
      options.mode = mode->name;
      continue;
    }
    if (const std::string error = take_option(value, optarg, options); !error.empty()) {
      return usage_error(error);
    }
    given.push_back(entry);
  }
  for (const OptionEntry* entry : given) {
    if (!belongs_to(*entry, options.mode)) {
      std::string modes = entry->modes;
      // Each turn replaces a comma with text that has none, so the loop ends:
      // "generate,print,html" becomes "generate or --print or --html".
      for (std::size_t comma; (comma = modes.find(',')) != std::string::npos;) modes.replace(comma, 1, " or --");
      return usage_error(option_name(*entry) + " goes with --" + modes);
    }
  }
  // By the time the scan ends, GNU getopt_long has moved the operands behind the options,
  // reordering argv itself, and optind is the index of the first one.
  for (int i = optind; i < argc; ++i) options.files.emplace_back(argv[i]);
  if (const std::string error = check_operands(options); !error.empty()) return usage_error(error);
  return result;
}

std::vector<OptionSpelling> option_spellings() {
  std::vector<OptionSpelling> spellings;
  for (const OptionEntry& entry : kOptions) {
    const int value = entry.long_option.val;
    spellings.push_back({entry.long_option.name, value < 256 ? static_cast<char>(value) : '\0',
                         entry.long_option.has_arg == required_argument, entry.value_name, entry.help});
  }
  return spellings;
}

std::string help_text() {
  std::string text = "Usage:\n";
  for (const Mode* mode = modes_begin(); mode != modes_end(); ++mode) {
    text += std::string("  ") + kProgramName + " " + mode->synopsis + "\n      " + mode->summary + "\n";
  }
  text += std::string("  ") + kProgramName + " --help | --version\n\nOptions:\n";
  for (const OptionEntry& entry : kOptions) {
    std::string name = option_name(entry);
    if (entry.long_option.val < 256) name = std::string("-") + static_cast<char>(entry.long_option.val) + ", " + name;
    if (entry.long_option.has_arg == required_argument) name += std::string(" ") + entry.value_name;
    // Pads the name to 22 columns: "-n, --count N" has 13 characters and gets 9 blanks. A name of
    // 22 or more still gets one, so that it never runs into its help.
    text += "  " + name + std::string(name.size() < 22 ? 22 - name.size() : 1, ' ') + entry.help + "\n";
  }
  // The numbers repeat those of exit_status.hpp by hand; nothing ties the two together, so they
  // must be changed as one.
  text +=
      "\nExit status:\n"
      "  0   done; --check, --explain: every puzzle has exactly one solution\n"
      "  1   the dialogue ended with a file error or a write error; --check,\n"
      "      --explain, --play: a puzzle has none or several, or what --known and\n"
      "      --ruled-out hold cannot all hold; --play: or only the search solves it,\n"
      "      or the puzzle is being played in another game; --generate: no puzzle of\n"
      "      that difficulty came, or the files could not be written; --generate,\n"
      "      --games, --help, --version: a write error; --print, --html: a puzzle\n"
      "      has none or several solutions, or only the search solves it (without\n"
      "      --force)\n"
      "  2   the command line was wrong; nothing was done; --play: standard input or\n"
      "      output is not a terminal\n"
      "  3   --check, --explain, --play, --print, --html: a puzzle could not be read\n"
      "      or checked, or a write error\n"
      "  70  an internal error (the message is on standard error)\n"
      "\nThe manual: man lettercross\n";
  return text;
}

std::string version_text() { return std::string(kProgramName) + " " + LETTERCROSS_VERSION + "\n"; }

namespace {

// A failed write to standard output is an error of its own, never a
// success; a reader that closed the pipe early is no error.
int finish_output(std::ostream& out, std::ostream& err, int status, int lost_output_status) {
  // The call flushes first, so a failure that only shows when the last buffered bytes go out is
  // still seen. It must therefore come after everything has been written.
  const std::string reason = lost_output_reason(out);
  if (reason.empty() || reason == "-") return status;
  err << kProgramName << ": write error: " << reason << '\n';
  // Replaces the mode's own status, even one that already told of a failure.
  return lost_output_status;
}

// Past a file size limit a write then fails with EFBIG and is reported like
// a full disk, instead of the signal killing the program mid-write (with the
// terminal raw, or half a file written).
void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

int run_parsed(const CommandLine& command_line, std::ostream& out, std::ostream& err) {
  switch (command_line.action) {
    case CommandLine::Action::kHelp:
      out << help_text();
      return finish_output(out, err, kExitSuccess, kExitFailure);
    case CommandLine::Action::kVersion:
      out << version_text();
      return finish_output(out, err, kExitSuccess, kExitFailure);
    case CommandLine::Action::kUsageError:
      err << kProgramName << ": " << printable(command_line.error) << "\nTry '" << kProgramName
          << " --help' for more information.\n";
      return kExitUsage;
    case CommandLine::Action::kRun:
      break;
  }
  // No null test: the name came from find_mode during parsing, or is empty for the dialogue, so
  // the empty name needs a mode entry too.
  const Mode& mode = *find_mode(command_line.options.mode);
  // The mode runs while the arguments are evaluated, so it has finished before finish_output
  // flushes `out`. It is not given the streams: run_explain_mode, for one, writes on
  // standard_output() whatever `out` is.
  return finish_output(out, err, mode.run(command_line.options), mode.lost_output_status);
}

}  // namespace

int run_command_line(int argc, char* argv[], std::ostream& out, std::ostream& err) {
  ignore_file_size_signal();
  return run_parsed(parse_command_line(argc, argv), out, err);
}

int run_command_line(int argc, char* argv[]) {
  ignore_file_size_signal();
  const CommandLine command_line = parse_command_line(argc, argv);
  // The dialogue draws through its terminal and reports a lost output
  // itself: it prints nothing on the streams, so it is spared making them.
  if (command_line.action == CommandLine::Action::kRun && command_line.options.mode.empty()) {
    return run_dialogue_mode(command_line.options);
  }
  return run_parsed(command_line, standard_output(), standard_error());
}

}  // namespace lettercross
