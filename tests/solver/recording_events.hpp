// A SearchEvents that writes down what the search reports, in order.
#pragma once

#include <ostream>
#include <vector>

#include "puzzle/puzzle_grid.hpp"
#include "solver/search.hpp"

namespace lettercross::testing {

// Either a progress event with its A, B, C or a solution with its table.
struct SearchEvent {
  bool solution = false;
  int a = 0;
  int b = 0;
  int c = 0;
  DigitTable digits;

  static SearchEvent progress(int a, int b, int c) {
    return {false, a, b, c, {}};
  }
  static SearchEvent found(const DigitTable& digits) {
    return {true, 0, 0, 0, digits};
  }

  // Fields that the event's kind does not use are compared too; this works because progress and
  // found fill them with the same defaults every time.
  friend bool operator==(const SearchEvent& x, const SearchEvent& y) {
    return x.solution == y.solution && x.a == y.a && x.b == y.b && x.c == y.c &&
           x.digits.digit == y.digits.digit;
  }
  friend std::ostream& operator<<(std::ostream& out, const SearchEvent& e) {
    // The three digits print without separators: A 1, B 0, C 2 gives d_loop_done(102).
    if (!e.solution) return out << "d_loop_done(" << e.a << e.b << e.c << ")";
    out << "solution(";
    for (float d : e.digits.digit) out << d << ' ';
    return out << ")";
  }
};

class RecordingEvents : public SearchEvents {
 public:
  void d_loop_done(int a, int b, int c) override {
    events.push_back(SearchEvent::progress(a, b, c));
  }
  SearchStep solution_found(const DigitTable& digits) override {
    events.push_back(SearchEvent::found(digits));
    // Never asks for a stop, so a recorded run covers the whole search.
    return SearchStep::kGoOn;
  }

  std::vector<SearchEvent> solutions() const {
    std::vector<SearchEvent> found;
    for (const SearchEvent& e : events) {
      if (e.solution) found.push_back(e);
    }
    return found;
  }

  // Both kinds share one list, so a test can check that a solution stands directly before its
  // progress event.
  std::vector<SearchEvent> events;
};

}  // namespace lettercross::testing
