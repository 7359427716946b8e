#include <algorithm>

#include "explain/deduction_rules.hpp"
#include "explain/place_checks.hpp"

namespace lettercross {
namespace {

// A relation's ways are tried one letter at a time; beyond this many tries
// a person would not follow it either.
constexpr long kMostTries = 20000;

constexpr int kPowerOfTen[] = {1, 10, 100, 1000};

bool is_letter(LetterCode code) { return code < kLetterCount; }

// Each code a column of a sum reads, with its weight in the column's
// equation: +1 for each term's digit, -1 for the result's; in the sum's last
// column the result goes on above it in full, each place ten times the one
// below.
template <typename Take>
void for_each_column_code(const GridView& view, const Relation& relation, const RelationColumn& column,
                          const Take& take) {
  for (const int n : {relation.p, relation.q}) take(code_at(view.number[static_cast<std::size_t>(n)], column.column), 1);
  const int top = column.carry_out < 0 ? 3 : column.column;
  for (int place = column.column; place <= top; ++place) {
    take(code_at(view.number[static_cast<std::size_t>(relation.s)], place), -kPowerOfTen[place - column.column]);
  }
}

// p + q + carry in = s + 10 x carry out for one column of a sum.
LinearRelation column_equation(const GridView& view, const Relation& relation, const RelationColumn& column) {
  LinearRelation equation;
  for_each_column_code(view, relation, column, [&](LetterCode code, int weight) {
    if (is_letter(code)) add_term(equation, code, weight);
  });
  equation.constant = 10L * std::max(column.carry_out, 0) - column.carry_in;
  return equation;
}

// The letters a column reads, even one on both sides, which drops out of
// its equation.
void add_column_letters(const GridView& view, const Relation& relation, const RelationColumn& column,
                        std::vector<int>& letters) {
  for_each_column_code(view, relation, column, [&](LetterCode code, int) {
    if (is_letter(code) && std::find(letters.begin(), letters.end(), code) == letters.end()) letters.push_back(code);
  });
}

// The digits each letter of the relations takes in some way they all hold,
// or nothing when there are too many ways to try.
std::optional<RelationSolutions> solve(const std::vector<LinearRelation>& relations, const Domains& domains,
                                       std::size_t keep) {
  bool gave_up = false;
  RelationSolutions solutions = solve_relations(relations, domains, keep, kMostTries, gave_up);
  if (gave_up) return std::nullopt;
  return solutions;
}

// What the column's own check sees: its carry in, any carry out (the sum's
// last column has none).
std::optional<Domains> check_support(const GridView& view, const Relation& relation, RelationColumn column,
                                     const Domains& domains) {
  const bool last = column.carry_out < 0;
  Domains either{};
  for (int out = last ? -1 : 0; out <= (last ? -1 : 1); ++out) {
    column.carry_out = out;
    const auto solutions = solve({with_known_digits(column_equation(view, relation, column), domains)}, domains, 0);
    if (!solutions) return std::nullopt;
    for (int letter = 0; letter < kLetterCount; ++letter) either[letter] |= solutions->supported[letter];
  }
  return either;
}

// The column with both its carries known, or nothing.
std::optional<RelationColumn> known_column(const GridView& view, int e, int column, const CarryFacts& carries) {
  const Relation& relation = view.equation[static_cast<std::size_t>(e)].relation;
  const auto& row = carries[static_cast<std::size_t>(e)];
  const bool last = column == sum_columns(view, relation) - 1;
  if (row[static_cast<std::size_t>(column)] < 0 || (!last && row[static_cast<std::size_t>(column) + 1] < 0)) {
    return std::nullopt;
  }
  return RelationColumn{column, row[static_cast<std::size_t>(column)],
                        last ? -1 : row[static_cast<std::size_t>(column) + 1]};
}

// The shared letter to take out: the one that leaves a relation counted up
// only ("2C + J = 9" rather than "2H = J + 11"), then the fewest letters.
int letter_to_take_out(const LinearRelation& a, const LinearRelation& b) {
  int best = -1;
  std::pair<bool, std::size_t> best_score{};
  for (const LinearTerm& term : a.terms) {
    if (coefficient_of(b, term.letter) == 0) continue;
    const LinearRelation both = eliminate(a, b, term.letter);
    if (both.terms.empty()) continue;
    const bool mixed =
        std::any_of(both.terms.begin(), both.terms.end(), [](const LinearTerm& t) { return t.coefficient < 0; });
    const std::pair<bool, std::size_t> score{mixed, both.terms.size()};
    if (best < 0 || score < best_score) {
      best = term.letter;
      best_score = score;
    }
  }
  return best;
}

// A column with its carries known, written with the known digits put in,
// and what its own check leaves of its letters (nothing when there are too
// many ways to try), worked out once, the first time a relation needs it.
struct WrittenColumn {
  RelationColumn column;
  LinearRelation written;
  mutable std::optional<std::optional<Domains>> seen;
};

WrittenColumn written_column(const GridView& view, const Relation& relation, const RelationColumn& column,
                             const Domains& domains) {
  return {column, with_known_digits(column_equation(view, relation, column), domains), std::nullopt};
}

const std::optional<Domains>& seen_by_check(const GridView& view, const Relation& relation, const WrittenColumn& part,
                                            const Domains& domains) {
  if (!part.seen) part.seen = check_support(view, relation, part.column, domains);
  return *part.seen;
}

// The deduction of the columns of sum `e` with the carries in `parts`,
// when it rules out a digit their checks one by one would leave.
std::optional<Deduction> relation_of(const GridView& view, int e, const std::vector<const WrittenColumn*>& parts,
                                     const Domains& domains) {
  const Relation& relation = view.equation[static_cast<std::size_t>(e)].relation;
  std::vector<LinearRelation> written;
  std::vector<RelationColumn> columns;
  for (const WrittenColumn* part : parts) {
    if (part->written.terms.empty()) return std::nullopt;
    written.push_back(part->written);
    columns.push_back(part->column);
  }
  const std::optional<RelationSolutions> solutions = solve(written, domains, 3);
  // Ruling out nothing, the relation says no more than the checks, whatever
  // they leave: most tries end here, before the checks are worked out.
  if (!solutions || solutions->supported == domains) return std::nullopt;
  Domains simpler = domains;
  for (const WrittenColumn* part : parts) {
    const std::optional<Domains>& seen = seen_by_check(view, relation, *part, domains);
    if (!seen) return std::nullopt;
    for (const LinearTerm& term : part->written.terms) simpler[term.letter] &= (*seen)[term.letter];
  }
  if (solutions->supported == simpler) return std::nullopt;
  Deduction deduction;
  RelationFacts& facts = deduction.facts.emplace<RelationFacts>();
  if (written.size() == 2) {
    facts.eliminated = letter_to_take_out(written[0], written[1]);
    if (facts.eliminated < 0) return std::nullopt;
    facts.relation = eliminate(written[0], written[1], facts.eliminated);
  } else {
    facts.relation = written[0];
  }
  deduction.rule = Rule::kColumnRelation;
  deduction.equation = e;
  facts.columns = columns;
  facts.combinations = solutions->count;
  for (const RelationColumn& column : columns) add_column_letters(view, relation, column, deduction.letters);
  deduction.after = solutions->supported;
  // A letter a single column holds on both sides drops out of it: its ways
  // then say nothing of it, and are not shown.
  const bool whole =
      written.size() == 2 || undecided_among(domains, deduction.letters) == static_cast<int>(written[0].terms.size());
  if (solutions->count <= 3 && whole && facts.relation.terms.size() > 1) {
    for (const auto& way : solutions->first) {
      // The ways the relation holds, told by its own letters only.
      DigitValues digits{};
      for (const LinearTerm& term : facts.relation.terms) digits[term.letter] = way[term.letter];
      if (std::find(facts.shown.begin(), facts.shown.end(), digits) == facts.shown.end()) {
        facts.shown.push_back(digits);
      }
    }
  }
  deduction.undecided = undecided_among(domains, deduction.letters);
  return deduction;
}

}  // namespace

std::optional<Deduction> column_relation_on(const GridView& view, int e, const Domains& domains,
                                            const CarryFacts& carries) {
  const Relation& relation = view.equation[static_cast<std::size_t>(e)].relation;
  if (relation.kind != RelationKind::kSum) return std::nullopt;
  std::vector<WrittenColumn> known;
  const int columns = sum_columns(view, relation);
  for (int column = 0; column < columns; ++column) {
    if (const std::optional<RelationColumn> found = known_column(view, e, column, carries)) {
      known.push_back(written_column(view, relation, *found, domains));
    }
  }
  // One column whose carry out is known says more than its check, which
  // leaves the carry out open.
  for (const WrittenColumn& column : known) {
    if (column.column.carry_out < 0) continue;
    if (std::optional<Deduction> deduction = relation_of(view, e, {&column}, domains)) return deduction;
  }
  for (std::size_t first = 0; first < known.size(); ++first) {
    for (std::size_t second = first + 1; second < known.size(); ++second) {
      if (std::optional<Deduction> deduction = relation_of(view, e, {&known[first], &known[second]}, domains)) {
        return deduction;
      }
    }
  }
  return std::nullopt;
}

std::optional<Deduction> column_relation_rule(const GridView& view, const Domains& domains, const CarryFacts& carries) {
  for (int e = 0; e < 6; ++e) {
    if (std::optional<Deduction> deduction = column_relation_on(view, e, domains, carries)) return deduction;
  }
  return std::nullopt;
}

std::optional<Deduction> column_relation_again(const GridView& view, const Domains& domains, const CarryFacts& carries,
                                               const Deduction& deduction) {
  const Relation& relation = view.equation[static_cast<std::size_t>(deduction.equation)].relation;
  std::vector<WrittenColumn> columns;
  for (const RelationColumn& column : deduction.relation_facts()->columns) {
    const std::optional<RelationColumn> found = known_column(view, deduction.equation, column.column, carries);
    if (!found) return std::nullopt;
    columns.push_back(written_column(view, relation, *found, domains));
  }
  std::vector<const WrittenColumn*> parts;
  for (const WrittenColumn& column : columns) parts.push_back(&column);
  return relation_of(view, deduction.equation, parts, domains);
}

std::vector<int> carries_read(const Deduction& deduction) {
  std::vector<int> places;
  const RelationFacts* facts = deduction.relation_facts();
  if (facts == nullptr) return places;
  for (const RelationColumn& column : facts->columns) {
    if (column.column > 0) places.push_back(column.column);
    if (column.carry_out >= 0) places.push_back(column.column + 1);
  }
  return places;
}

}  // namespace lettercross
