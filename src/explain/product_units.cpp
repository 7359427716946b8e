#include "explain/product_units.hpp"

#include <array>

namespace lettercross {
namespace {

struct UnitTables {
  // ending[a][r]: the digits b for which a x b ends in r.
  std::array<std::array<DigitSet, 10>, 10> ending{};
  // itself[a]: the digits b for which a x b ends in b.
  std::array<DigitSet, 10> itself{};
};

constexpr UnitTables make_unit_tables() {
  UnitTables tables;
  for (int a = 0; a < 10; ++a) {
    for (int b = 0; b < 10; ++b) {
      tables.ending[a][(a * b) % 10] |= digit_bit(b);
      if ((a * b) % 10 == b) tables.itself[a] |= digit_bit(b);
    }
  }
  return tables;
}

constexpr UnitTables kUnitTables = make_unit_tables();

// Calls `visit(a, seconds)` for each first-factor digit a with the second
// factor's digits that fit with it (not empty).
template <typename Visit>
void for_each_fit(const Domains& domains, const UnitLetters& units, const Visit& visit) {
  for (DigitSet firsts = domains[units.p]; firsts != 0; firsts &= firsts - 1) {
    const int a = lowest_digit(firsts);
    const DigitSet others = static_cast<DigitSet>(~digit_bit(a));
    // A product ending in the second factor's own digit would give the
    // result that digit too.
    const DigitSet seconds = domains[units.q] & others & static_cast<DigitSet>(~kUnitTables.itself[a]);
    DigitSet ends = 0;
    for (DigitSet results = domains[units.s] & others; results != 0; results &= results - 1) {
      ends |= kUnitTables.ending[a][lowest_digit(results)];
    }
    if ((seconds & ends) != 0) visit(a, static_cast<DigitSet>(seconds & ends));
  }
}

LetterCode units_code(const NumberView& number) { return number.code[3]; }

}  // namespace

std::optional<UnitLetters> unit_letters_of(const GridView& view, const Relation& relation) {
  UnitLetters units;
  units.p = units_code(view.number[relation.p]);
  units.q = units_code(view.number[relation.q]);
  units.s = units_code(view.number[relation.s]);
  if (units.p >= kLetterCount || units.q >= kLetterCount || units.s >= kLetterCount || units.p == units.q ||
      units.p == units.s || units.q == units.s) {
    return std::nullopt;
  }
  return units;
}

Support product_units_support(const Domains& domains, const UnitLetters& units, const std::vector<int>& letters) {
  Support support;
  for_each_fit(domains, units, [&](int a, DigitSet seconds) {
    support.combinations += digit_count(seconds);
    support.supported[units.p] |= digit_bit(a);
    support.supported[units.q] |= seconds;
    for (; seconds != 0; seconds &= seconds - 1) support.supported[units.s] |= digit_bit((a * lowest_digit(seconds)) % 10);
    support.marks = 1;
  });
  if (support.combinations > 4) return support;
  // Few enough to show: each one, then in reading order.
  std::size_t listed = 0;
  for_each_fit(domains, units, [&](int a, DigitSet seconds) {
    for (; seconds != 0; seconds &= seconds - 1) {
      DigitValues& values = support.first[listed];
      values = DigitValues{};
      values[units.p] = a;
      values[units.q] = lowest_digit(seconds);
      values[units.s] = (a * values[units.q]) % 10;
      support.first_marks[listed++] = 1;
    }
  });
  detail::order_first(support, letters);
  return support;
}

}  // namespace lettercross
