/*
 * Turns puzzle files into PDF or SVG sheets. print_puzzles settles the output and format, collects
 * the puzzles, lets collected_status decide whether to go on, builds one page model and renders
 * it. The rendered files are held in memory until all are ready, and only then go to the standard
 * output or to disk. Paper not named by an option is worked out by default_paper from the locale
 * or a system file.
 */
#include "app/print_mode.hpp"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cctype>
#include <fstream>

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "publish/pdf_writer.hpp"
#include "publish/svg_writer.hpp"
#include "publish/whole_files.hpp"

namespace lettercross {
namespace {

constexpr const char* kProgramName = "lettercross";

// The locale the C library would take for LC_PAPER.
std::string paper_locale_name() {
  // The first variable that is set and not empty wins; an empty one counts as unset.
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

// The countries whose paper is Letter, by the territory of a locale name
// ("en_US.UTF-8"), for a locale that is named but not installed.
bool letter_territory(const std::string& locale) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return false;
  // In "en_US.UTF-8" the underscore is at 2, so the two characters from 3 give "US". A name
  // without an underscore, such as "en", has no territory.
  const std::string territory = locale.substr(underscore + 1, 2);
  for (const char* letter : {"US", "CA", "MX", "CL", "CO", "VE", "PH", "PR", "CR", "GT", "PA", "SV", "NI", "DO"}) {
    if (territory == letter) return true;
  }
  return false;
}

std::string extension_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "out.d/sheets" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  std::string extension = path.substr(dot + 1);
  // Lower case lets "SHEETS.SVG" select SVG; the unsigned char cast is needed because tolower is
  // undefined for other negative values.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// sheets.svg -> sheets-1.svg, sheets-2.svg ...
std::string numbered_path(const std::string& path, std::size_t number) {
  const std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  // With no extension the number goes at the end: "out.d/sheets" becomes "out.d/sheets-2".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  return path.substr(0, dot) + "-" + std::to_string(number) + path.substr(dot);
}

int usage(std::ostream& err, const std::string& message) {
  err << kProgramName << ": " << printable(message) << '\n';
  return kExitUsage;
}

}  // namespace

// Tries three sources in turn: the installed locale's paper width, the territory in the locale's
// name, and the file. Once a real locale is named, the file is not consulted.
Paper default_paper(const char* papersize_file) {
  const std::string locale = paper_locale_name();
  // "C", "POSIX" and names like "C.UTF-8" say nothing about a country, so they fall through to the
  // file.
  if (!locale.empty() && locale != "C" && locale != "POSIX" && locale.rfind("C.", 0) != 0) {
    if (std::setlocale(LC_PAPER, "") != nullptr) {
      // The paper's width in millimetres, as a number in the pointer.
      union {
        const char* string;
        unsigned int word;
      } width{};
      width.string = nl_langinfo(_NL_PAPER_WIDTH);
      // The width has been copied into the union by now, so LC_PAPER can go back to "C" and the
      // rest of the run does not keep the user's setting.
      std::setlocale(LC_PAPER, "C");
      // Letter is 215.9 mm wide, 216 when rounded; any other width is taken as A4.
      return width.word == 216 ? Paper::kLetter : Paper::kA4;
    }
    return letter_territory(locale) ? Paper::kLetter : Paper::kA4;
  }
  std::ifstream file(papersize_file);
  std::string word;
  while (file >> word) {
    if (word[0] == '#') {
      // Drops the rest of a comment line; `word` serves only as scratch space here.
      std::getline(file, word);
      continue;
    }
    // The first word outside a comment decides, even when it names neither paper. A missing or
    // empty file never gets here and ends in A4.
    return word == "letter" || word == "Letter" ? Paper::kLetter : Paper::kA4;
  }
  return Paper::kA4;
}

int collected_status(const PuzzleCollection& collection, bool force, std::ostream& err) {
  for (const std::string& problem : collection.unreadable) err << kProgramName << ": " << printable(problem) << '\n';
  // Tested before `force`, which can override a refused puzzle but not one that could not be read.
  if (!collection.unreadable.empty()) return kExitUnchecked;
  if (!force) {
    for (const std::string& problem : collection.refused) {
      err << kProgramName << ": " << printable(problem) << " (--force publishes it all the same)\n";
    }
    if (!collection.refused.empty()) return kExitFailure;
  }
  if (collection.puzzles.empty()) {
    err << kProgramName << ": no puzzle to publish\n";
    return kExitUnchecked;
  }
  return kExitSuccess;
}

int print_puzzles(const Options& options, std::ostream& out, std::ostream& err, bool out_is_terminal) {
  const std::string output = options.output_dir.value_or("-");
  const bool to_standard_output = output == "-";
  // An explicit --format wins over the name. The "-" of standard output has no extension, so it
  // gives PDF.
  const std::string format = options.format ? *options.format : extension_of(output) == "svg" ? "svg" : "pdf";
  // Refused before any puzzle is collected, so the user does not wait for work that cannot be
  // shown.
  if (to_standard_output && out_is_terminal) {
    return usage(err, "will not write " + std::string(format == "svg" ? "SVG" : "a PDF") +
                          " to a terminal: name a file with --output, or redirect the standard output");
  }
  const PuzzleCollection collection = collect_puzzles({options.files, options.explained});
  if (const int status = collected_status(collection, options.force, err); status != kExitSuccess) return status;

  PageSettings settings;
  settings.paper = options.paper ? (*options.paper == "letter" ? Paper::kLetter : Paper::kA4) : default_paper();
  settings.per_page = static_cast<int>(options.per_page);
  settings.title = options.title;
  // Explanations bring the answers with them, even without --answers.
  settings.answers = options.answers || options.explained;
  settings.explained = options.explained;
  const PageModel model = build_pages(collection.puzzles, settings);

  std::vector<WholeFile> files;
  if (format == "svg") {
    // Each SVG page is a document of its own, so several cannot share one stream. The page count
    // is known only after the model is built.
    if (to_standard_output && model.pages.size() > 1) {
      return usage(err, "the SVG sheets have " + std::to_string(model.pages.size()) +
                            " pages, one file each: name the first with --output");
    }
    for (std::size_t page = 0; page < model.pages.size(); ++page) {
      // A single page keeps the name as given; three pages for sheets.svg become sheets-1.svg to
      // sheets-3.svg.
      const std::string path = model.pages.size() == 1 ? output : numbered_path(output, page + 1);
      files.push_back({path, svg_page(model, page, options.title)});
    }
  } else {
    files.push_back({output, pdf_document(model, {options.title.empty() ? "Puzzles" : options.title,
                                                   kProgramName})});
  }
  if (to_standard_output) {
    // One file is enough here: a PDF holds all pages, and SVG with more than one page was refused
    // above.
    out << files.front().bytes;
    out.flush();
    return kExitSuccess;
  }
  // All files are handed over in one call, after every page has been rendered; an empty string
  // means success.
  if (const std::string error = write_whole_files(files); !error.empty()) {
    err << kProgramName << ": " << printable(error) << '\n';
    return kExitUnchecked;
  }
  return kExitSuccess;
}

int run_print_mode(const Options& options) {
  // The terminal test is made here, on the real descriptor, so print_puzzles itself can be given
  // any stream.
  return print_puzzles(options, standard_output(), standard_error(), ::isatty(STDOUT_FILENO) == 1);
}

}  // namespace lettercross
