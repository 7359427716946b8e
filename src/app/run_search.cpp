#include "app/run_search.hpp"

#include "console/composed_line.hpp"
#include "console/number_format.hpp"
#include "results/reports.hpp"
#include "results/result_screens.hpp"
#include "solver/search.hpp"

namespace lettercross {
namespace {

// The loop value every letter after C holds when the D loop has run out.
constexpr int kRunOutValue = 10;

class SearchSession : public SearchEvents {
 public:
  SearchSession(Screen& screen, Keyboard& keyboard, Clock& clock, const PuzzleLines& lines,
                const std::string& file_name, const FileIdentity& file_identity, float start_time)
      : screen_(screen),
        keyboard_(keyboard),
        clock_(clock),
        lines_(lines),
        file_name_(file_name),
        file_identity_(file_identity),
        start_time_(start_time) {}

  void d_loop_done(int a, int b, int c) override {
    line_.clear();
    line_.add_number(a);
    line_.add_number(b);
    line_.add_number(c);
    line_.add_pieces(run_out_);
    screen_.write_whole_line(line_);
    progress_count_ = (progress_count_ + 1) % 10;
    if (progress_count_ == 0) write_summary_line();
  }

  SearchStep solution_found(const DigitTable& digits) override {
    const float elapsed = write_solution_report(file_name_, lines_, digits, start_time_, clock_, &file_identity_);
    return show_result_screens(screen_, keyboard_, lines_, file_name_, digits, elapsed)
               ? SearchStep::kGoOn
               : SearchStep::kStop;
  }

 private:
  void write_summary_line() {
    line_.clear();
    line_.add_ascii("elaborated file name: ");
    line_.add_text(file_name_);
    line_.add_ascii(" time: ");
    screen_.write_line(line_);
    // The clock is read once the line so far is on the screen: a break that
    // comes meanwhile is obeyed at the time's write, with " time:" shown.
    line_.clear();
    line_.add_number(whole_part(elapsed_seconds(clock_.seconds_since_midnight(), start_time_)));
    line_.add_ascii(" sec ");
    // A figure the line has always ended with; it was never given a value.
    line_.add_number(0);
    screen_.write_whole_line(line_);
  }

  Screen& screen_;
  Keyboard& keyboard_;
  Clock& clock_;
  const PuzzleLines& lines_;
  const std::string& file_name_;
  const FileIdentity& file_identity_;
  float start_time_;
  // Counts progress lines modulo 10, on across solutions.
  int progress_count_ = 0;
  // The progress or summary line being written, its buffer kept between
  // lines.
  ComposedLine line_;
  // The seven numbers every progress line ends with, composed once.
  const ComposedLine run_out_ = [] {
    ComposedLine numbers;
    for (int letter = 3; letter < kLetterCount; ++letter) numbers.add_number(kRunOutValue);
    return numbers;
  }();
};

}  // namespace

void run_search(Screen& screen, Keyboard& keyboard, Clock& clock, const PuzzleGrid& grid,
                const PuzzleLines& lines, const std::string& file_name, const FileIdentity& file_identity,
                float start_time) {
  SearchSession session(screen, keyboard, clock, lines, file_name, file_identity, start_time);
  if (!search_assignments(grid, session)) return;
  screen.write_text("SORRY NO SOLUTION FOUND");
  screen.write_line_end();
  screen.write_line_end();
  write_no_solution_report(file_name, start_time, clock, &file_identity);
  screen.write_text("Hit key to abort program");
  screen.write_line_end();
  keyboard.wait_key();
}

}  // namespace lettercross
