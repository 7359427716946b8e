/*
 * Collects the puzzles of the given files, turns them into one HTML page and writes it to the
 * output stream or to a file, with nothing written when collecting ends in a status other than
 * success.
 */
#include "app/html_mode.hpp"

#include "app/checked_output.hpp"
#include "app/exit_status.hpp"
#include "app/modes.hpp"
#include "app/print_mode.hpp"
#include "app/printable_text.hpp"
#include "publish/html_writer.hpp"
#include "publish/whole_files.hpp"

namespace lettercross {

int write_html_page(const Options& options, std::ostream& out, std::ostream& err) {
  const PuzzleCollection collection = collect_puzzles({options.files, true});
  if (const int status = collected_status(collection, options.force, err); status != kExitSuccess) return status;
  const std::string page = html_page(collection.puzzles, options.title);
  // Without an output option, or with "-", the page goes to `out`; otherwise output_dir holds the
  // path of the page's file, not a folder.
  const std::string output = options.output_dir.value_or("-");
  if (output == "-") {
    out << page;
    out.flush();
    return kExitSuccess;
  }
  if (const std::string error = write_whole_files({{output, page}}); !error.empty()) {
    err << "lettercross: " << printable(error) << '\n';
    return kExitUnchecked;
  }
  return kExitSuccess;
}

int run_html_mode(const Options& options) { return write_html_page(options, standard_output(), standard_error()); }

}  // namespace lettercross
