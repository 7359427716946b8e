/*
 * Pieces the line together from raw text; format_number_bare's sign position supplies the blanks,
 * as in "Error 53 at pgm-ctr: 10".
 */
#include "console/fatal_report.hpp"

#include "console/number_format.hpp"

namespace lettercross {

void write_fatal_report(Screen& screen, int code, int location) {
  screen.write_line_end();
  screen.write_raw("Error");
  screen.write_raw(format_number_bare(code));
  screen.write_raw(" at pgm-ctr:");
  screen.write_raw(format_number_bare(location));
}

}  // namespace lettercross
