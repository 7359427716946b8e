// The rules that read an equation place by place from the right: the units,
// the carries into the tens, hundreds and thousands, and the one-digit
// products, all by trying the digits still open for the letters involved.
#include <algorithm>

#include "explain/deduction_rules.hpp"
#include "explain/digit_support.hpp"

namespace lettercross {
namespace {

// Beyond this many assignments of the letters of a few places, a person
// would not try them one by one; the rule waits until fewer digits are open.
constexpr long kMostAssignments = 20000;

constexpr int kPowerOfTen[] = {1, 10, 100, 1000, 10000};

const char* const kPlaceWords[] = {"", "units", "last two places", "last three places", "last four places"};

int longest(const GridView& view, const EquationView& eq) {
  return std::max({view.number[eq.left].length, view.number[eq.right].length, view.number[eq.result].length});
}

// "A + E ends in A"; a division is read as the product it stands for.
std::string ending_text(const GridView& view, const EquationView& eq, int places) {
  const auto tail = [&](int n) { return tail_text(view.number[n], places); };
  if (eq.op == OpCode::kDivide) {
    return tail(eq.right) + " x " + tail(eq.result) + " ends in " + tail(eq.left) + " (the division as a product)";
  }
  return tail(eq.left) + " " + op_char(eq.op) + " " + tail(eq.right) + " ends in " + tail(eq.result);
}

// The digits left when the last `places` places of the relation must agree
// modulo 10^places, or, with `exact`, the whole relation must hold.
std::optional<Domains> check_places(const GridView& view, const Domains& domains, const EquationView& eq,
                                    int places, bool exact) {
  const Relation& relation = eq.relation;
  const std::vector<int> letters = tail_letters(view, relation, exact ? 4 : places);
  if (letters.empty()) return std::nullopt;
  const NumberView& p = view.number[relation.p];
  const NumberView& q = view.number[relation.q];
  const NumberView& s = view.number[relation.s];
  const bool sum = relation.kind == RelationKind::kSum;
  const int modulus = kPowerOfTen[places];
  const auto test = [&](const DigitValues& digit) {
    const int width = exact ? 4 : places;
    const long left = tail_value(p, digit, width);
    const long right = tail_value(q, digit, width);
    const long value = sum ? left + right : left * right;
    const long result = tail_value(s, digit, width);
    return exact ? value == result : value % modulus == result;
  };
  std::optional<Domains> after = supported_digits(domains, letters, test, kMostAssignments);
  if (after && *after == domains) return std::nullopt;
  return after;
}

Deduction column_deduction(Rule rule, int equation, std::string reason, const Domains& after) {
  Deduction deduction;
  deduction.rule = rule;
  deduction.equation = equation;
  deduction.reason = std::move(reason);
  deduction.after = after;
  return deduction;
}

}  // namespace

std::optional<Deduction> units_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    const EquationView& eq = view.equation[e];
    if (const auto after = check_places(view, domains, eq, 1, false)) {
      return column_deduction(Rule::kUnits, e, std::string("in the units ") + ending_text(view, eq, 1), *after);
    }
  }
  return std::nullopt;
}

std::optional<Deduction> small_products_rule(const GridView& view, const Domains& domains) {
  for (int e = 0; e < 6; ++e) {
    const EquationView& eq = view.equation[e];
    if (eq.relation.kind != RelationKind::kProduct || longest(view, eq) != 1) continue;
    if (const auto after = check_places(view, domains, eq, 1, true)) {
      const NumberView& p = view.number[eq.relation.p];
      const NumberView& q = view.number[eq.relation.q];
      const NumberView& s = view.number[eq.relation.s];
      return column_deduction(Rule::kSmallProducts, e,
                              "the one-digit product " + p.text + " x " + q.text + " = " + s.text +
                                  " holds only for a few pairs of digits",
                              *after);
    }
  }
  return std::nullopt;
}

std::optional<Deduction> carries_rule(const GridView& view, const Domains& domains) {
  for (int places = 1; places <= 4; ++places) {
    for (int e = 0; e < 6; ++e) {
      const EquationView& eq = view.equation[e];
      const int length = longest(view, eq);
      if (places > length) continue;
      const bool exact = places == length;
      // One place alone, not exact, is the units rule; a one-digit product is
      // the small-products rule.
      if (!exact && places == 1) continue;
      if (exact && length == 1 && eq.relation.kind == RelationKind::kProduct) continue;
      if (const auto after = check_places(view, domains, eq, places, exact)) {
        std::string reason =
            exact ? (eq.relation.kind == RelationKind::kSum ? "working through every place with its carry"
                                                           : "working the whole product through")
                  : std::string("in the ") + kPlaceWords[places] + " " + ending_text(view, eq, places);
        return column_deduction(Rule::kCarries, e, std::move(reason), *after);
      }
    }
  }
  return std::nullopt;
}

}  // namespace lettercross
