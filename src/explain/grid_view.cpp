/*
 * Builds the readable form of a grid that the explanation rules work on. view_grid first fills the
 * nine numbers, then the six equations, since each label is put together from the finished number
 * texts. Each equation keeps its written form (left, op, right, result) for labels beside a
 * relation for computing, and the helpers below read only the relation, whose p, q and s index the
 * same nine numbers.
 */
#include "explain/grid_view.hpp"

#include "solver/equation_check.hpp"

namespace lettercross {
namespace {

// The number as the user wrote it: the laid-out piece without the padding
// on its left; the codes stand in when the line is shorter than a layout.
std::string number_text(const NumberCell& cell, const std::string& line, std::size_t start) {
  std::string text;
  for (std::size_t i = 0; i < 4; ++i) {
    const LetterCode code = cell.code[i];
    char ch = code < kLetterCount ? kLetters[code] : '0';
    if (start + i < line.size()) ch = line[start + i];
    // Only the left side is trimmed: once a character is kept, later ones are kept whatever they
    // are. A piece that is all padding leaves the text empty and is written as "0".
    if (text.empty() && (ch == '0' || code >= kLetterCount)) continue;
    text += ch;
  }
  return text.empty() ? "0" : text;
}

int number_length(const NumberCell& cell) {
  for (int i = 0; i < 4; ++i) {
    if (cell.code[i] < kLetterCount) return 4 - i;
  }
  return 0;
}

}  // namespace

GridView view_grid(const PuzzleGrid& grid, const PuzzleLines& lines) {
  GridView view;
  view.lead = grid.lead;
  for (int i = 0; i < 9; ++i) {
    NumberView& number = view.number[i];
    number.code = grid.number[i].code;
    number.length = number_length(grid.number[i]);
    // i / 3 picks the row and 5 * (i % 3) the start of its four-character piece: i = 5 reads row
    // index 1 from position 10.
    number.text = number_text(grid.number[i], lines.line[kRowLineIndexes[i / 3]], static_cast<std::size_t>(5 * (i % 3)));
  }
  const std::array<Relation, 6> relations = grid_relations(grid);
  // kEquations holds the order the search tests them in; a person reads rows first.
  constexpr std::array<int, 6> kReadingOrder = {0, 1, 3, 4, 5, 2};
  for (int k = 0; k < 6; ++k) {
    // relations and kEquations share the tested order, so both must be indexed by `tested`, while
    // the view and its names use k. For k = 5, Column 3, that is entry 2.
    const int tested = kReadingOrder[k];
    const Equation& eq = kEquations[tested];
    EquationView& out = view.equation[k];
    out.name = equation_name(k);
    out.op = grid.op[eq.op];
    out.left = eq.left;
    out.right = eq.right;
    out.result = eq.result;
    out.relation = relations[tested];
    out.label = out.name + ": " + view.number[eq.left].text + " " + op_char(out.op) + " " +
                view.number[eq.right].text + " = " + view.number[eq.result].text;
  }
  return view;
}

const char* equation_name(int equation) {
  static constexpr std::array<const char*, 6> kNames = {"Row 1", "Row 2", "Row 3", "Column 1", "Column 2", "Column 3"};
  return kNames[static_cast<std::size_t>(equation)];
}

bool equation_holds(const GridView& view, int equation, const std::array<int, kLetterCount + 1>& digit) {
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  const long p = tail_value(view.number[static_cast<std::size_t>(relation.p)], digit, 4);
  const long q = tail_value(view.number[static_cast<std::size_t>(relation.q)], digit, 4);
  const long s = tail_value(view.number[static_cast<std::size_t>(relation.s)], digit, 4);
  return (relation.kind == RelationKind::kSum ? p + q : p * q) == s;
}

std::string tail_text(const NumberView& number, int places) {
  // This also keeps the subtraction below from wrapping round when more places are asked for than
  // the text has.
  if (places >= number.length) return number.text;
  return number.text.substr(number.text.size() - static_cast<std::size_t>(places));
}

std::vector<int> tail_letters(const GridView& view, const Relation& relation, int places) {
  std::vector<int> letters;
  letters.reserve(kLetterCount);
  for (const int n : {relation.p, relation.q, relation.s}) {
    for (int i = 4 - places; i < 4; ++i) {
      const LetterCode code = view.number[n].code[i];
      if (code >= kLetterCount) continue;
      // A letter is listed once, where it first appears going through p, q and then s, each from
      // its highest place down.
      bool seen = false;
      for (const int letter : letters) seen |= letter == code;
      if (!seen) letters.push_back(code);
    }
  }
  return letters;
}

}  // namespace lettercross
