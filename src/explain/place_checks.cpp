/*
 * Lists the small checks an equation allows (one column of a sum, its last places, the whole of
 * it) and runs one to see which digits its letters can still take. place_checks prepares a check's
 * letters, their order and its lookup sets; run_check has support_of go through the combinations
 * and turns the surviving digits and carries into a deduction. A negative entry in CarryFacts is a
 * carry not known yet; run_check reports newly settled carries but does not store them. Where no
 * combination is left, find_clash looks for an outside letter that holds the needed digit.
 */
#include "explain/place_checks.hpp"

#include <algorithm>

#include "explain/digit_support.hpp"

namespace lettercross {
namespace {

// Indexed by a count of places, 0 to 4, so the last entry serves a whole four-place number.
constexpr long kPowerOfTen[] = {1, 10, 100, 1000, 10000};

void add_letter(std::vector<int>& letters, LetterCode code) {
  // Codes from kLetterCount up stand for padding and are dropped, so a list can come out empty.
  // Letters stay in the order they are first met, which the column walk depends on.
  if (code >= kLetterCount) return;
  if (std::find(letters.begin(), letters.end(), code) == letters.end()) letters.push_back(code);
}

int longest(const GridView& view, const Relation& relation) {
  return std::max({view.number[relation.p].length, view.number[relation.q].length, view.number[relation.s].length});
}

// The letters of one column of a sum; the last column also holds the digits
// the result has beyond it.
std::vector<int> column_letters(const GridView& view, const Relation& relation, int column) {
  std::vector<int> letters;
  letters.reserve(kLetterCount);
  add_letter(letters, code_at(view.number[relation.p], column));
  add_letter(letters, code_at(view.number[relation.q], column));
  const bool last = column == sum_columns(view, relation) - 1;
  // For a two-column sum with a three-digit result, column 1 takes the result's places 1, 2 and 3;
  // place 3 is padding there and adds no letter.
  for (int place = column; place <= (last ? 3 : column); ++place) add_letter(letters, code_at(view.number[relation.s], place));
  return letters;
}

// The last places of a number, read once: the letters there with their
// place values (the padding adds nothing).
struct Tail {
  std::array<LetterCode, 4> code{};
  std::array<long, 4> weight{};
  int count = 0;

  Tail() = default;
  Tail(const NumberView& number, int places) {
    for (int place = 0; place < places; ++place) {
      const LetterCode letter = code_at(number, place);
      // Skipping the padding keeps `count` to real letters. A letter that fills two places gets
      // two entries, and value() adds both.
      if (letter >= kLetterCount) continue;
      code[static_cast<std::size_t>(count)] = letter;
      weight[static_cast<std::size_t>(count++)] = kPowerOfTen[place];
    }
  }

  long value(const DigitValues& digit) const {
    long total = 0;
    for (int i = 0; i < count; ++i) total += weight[static_cast<std::size_t>(i)] * digit[code[static_cast<std::size_t>(i)]];
    return total;
  }
};

// One column of a sum, read once: the codes of its terms and result.
struct Column {
  LetterCode p = kPaddingZero;
  LetterCode q = kPaddingZero;
  LetterCode s = kPaddingZero;
  std::array<LetterCode, 4> beyond{};  // the result's places above, highest first (last column only)
  int beyond_count = 0;
  int carry_in = -1;

  Column(const GridView& view, const Relation& relation, int column, int carry)
      : p(code_at(view.number[relation.p], column)),
        q(code_at(view.number[relation.q], column)),
        s(code_at(view.number[relation.s], column)),
        carry_in(carry) {
    if (column != sum_columns(view, relation) - 1) return;
    for (int place = 3; place > column; --place) beyond[static_cast<std::size_t>(beyond_count++)] = code_at(view.number[relation.s], place);
  }

  // Marks of a combination: bit 2 * carry in + carry out for each carry in
  // that works; -1 when none does. The last column must match the result
  // in full, the others in their digit.
  int marks(const DigitValues& digit) const {
    long above = 0;
    // Places come highest first, so digits 1 and 2 above the column read as 12.
    for (int i = 0; i < beyond_count; ++i) above = 10 * above + digit[beyond[static_cast<std::size_t>(i)]];
    const bool last = beyond_count > 0;
    int result = 0;
    for (int in = 0; in <= 1; ++in) {
      if (carry_in >= 0 && in != carry_in) continue;
      // Two digits and a carry come to 19 at most, so value / 10 is 0 or 1 and the mark fits in
      // four bits. With 4 + 5 and a carry in of 1 the value is 10: the result digit must be 0, and
      // bit 2 * 1 + 1 = 3 is set.
      const int value = digit[p] + digit[q] + in;
      if (last ? value != digit[s] + 10 * above : value % 10 != digit[s]) continue;
      result |= 1 << (2 * in + value / 10);
    }
    return result == 0 ? -1 : result;
  }
};

// The one carry all marks agree on: `of_in` picks the carry in, else out.
int agreed_carry(int marks, bool of_in) {
  // Bits 0 and 1 belong to carry in 0, bits 2 and 3 to carry in 1; the even bits are carry out 0,
  // the odd ones carry out 1. Marks 0b1010 thus agree on carry out 1 but on no carry in. Marks of
  // 0 would read as carry 0, so callers must have a combination first.
  const int zero = of_in ? 0b0011 : 0b0101;
  const int one = of_in ? 0b1100 : 0b1010;
  if ((marks & one) == 0) return 0;
  if ((marks & zero) == 0) return 1;
  return -1;
}

Deduction check_deduction(const GridView& view, const PlaceCheck& check) {
  Deduction deduction;
  const Relation& relation = view.equation[check.equation].relation;
  const bool product = relation.kind == RelationKind::kProduct;
  deduction.rule = Rule::kCarries;
  // Both forms of a units step get the units rule: the last place alone, or column 0 of a sum that
  // has further columns. A sum of a single column stays with kCarries.
  if ((check.shape == CheckShape::kPlaces && check.places == 1) ||
      (check.shape == CheckShape::kColumn && check.column == 0 && sum_columns(view, relation) > 1)) {
    deduction.rule = Rule::kUnits;
  }
  if (product && check.shape == CheckShape::kWhole && longest(view, relation) == 1) deduction.rule = Rule::kSmallProducts;
  deduction.equation = check.equation;
  // The facts are set to CheckFacts here, which run_check counts on when it fetches them with
  // std::get.
  CheckFacts& facts = deduction.facts.emplace<CheckFacts>();
  facts.shape = check.shape;
  facts.places = check.places;
  facts.column = check.column;
  deduction.letters = check.letters;
  return deduction;
}

// The letters of a tail check from the units up, and after how many of them
// each place from the right is filled: a tail that fails in its last places
// fails whatever the letters above them.
WalkOrder tail_order(const GridView& view, const Relation& relation, int width) {
  WalkOrder order;
  order.letters.reserve(kLetterCount);
  LetterSet seen = 0;
  for (int place = 0; place < width; ++place) {
    const LetterCode p = code_at(view.number[relation.p], place);
    const LetterCode q = code_at(view.number[relation.q], place);
    const LetterCode s = code_at(view.number[relation.s], place);
    const std::size_t before = order.letters.size();
    // In AB + CB = DE the order becomes B, E, then A, C, D: one place is filled after two letters,
    // two places after five.
    for (const LetterCode code : {p, q, s}) {
      if (code >= kLetterCount || (seen & (1u << code)) != 0) continue;
      seen |= static_cast<LetterSet>(1u << code);
      order.letters.push_back(code);
    }
    const std::size_t tried = order.letters.size();
    // A place that brings no new letter overwrites the entry of the place before it, so the same
    // count of letters then stands for more filled places.
    order.filled[tried] = place + 1;
    // The last letter is decided when it is new in this place and belongs to the result alone
    // there, as E and D are in AB + CB = DE. If a later place brings no new letter, the flag is
    // cleared again, because the letter then has to satisfy more than the one place it was
    // computed for.
    if (tried > 0) order.decided[tried - 1] = tried > before && order.letters[tried - 1] == s && s != p && s != q;
  }
  // Before any letter is tried nothing is filled, even where padding is all
  // the last places hold.
  order.filled[0] = 0;
  return order;
}

// When the check leaves no combination, whether that is only because a
// letter outside it already holds the one digit a letter of the check needs.
void find_clash(const GridView& view, const CarryFacts& carries, const PlaceCheck& check, const Domains& domains,
                CheckFacts& facts);

std::optional<Support> support_of(const GridView& view, const Domains& domains, const CarryFacts& carries,
                                  const PlaceCheck& check, long most) {
  const Relation& relation = view.equation[check.equation].relation;
  const NumberView& p = view.number[relation.p];
  const NumberView& q = view.number[relation.q];
  const NumberView& s = view.number[relation.s];
  const bool sum = relation.kind == RelationKind::kSum;
  if (check.shape == CheckShape::kColumn) {
    if (check.column_sets) {
      // The lookup path has the same limit as the walk: too many combinations means no answer,
      // which is different from a Support with no combinations.
      if (combinations_to_try(domains, check.letters, most) > most) return std::nullopt;
      return column_support(domains, *check.column_sets, carries[check.equation][check.column], check.letters);
    }
    const Column column(view, relation, check.column, carries[check.equation][check.column]);
    // Only a carry not known yet, into this column or the next, is worth waiting for.
    MarksWanted wanted{};
    // The first pair of masks asks for carry in 0 and carry in 1, the second pair for carry out 0
    // and 1, in the bit layout of Column::marks. A zero mask asks for nothing.
    if (column.carry_in < 0) wanted = {0b0011, 0b1100, 0, 0};
    const int columns = sum_columns(view, relation);
    if (check.column + 1 < columns && carries[check.equation][check.column + 1] < 0) {
      wanted[2] = 0b0101;
      wanted[3] = 0b1010;
    }
    // The column's result digit follows from its terms and the carry in.
    const bool decided = column.s < kLetterCount && column.s != column.p && column.s != column.q;
    const auto allowed = [&](std::size_t at, DigitSet open, const DigitValues& digit) {
      // The column's letters are ordered terms first, so both terms have their digits by the time
      // the result's letter is reached.
      if (!decided || check.order.letters[at] != column.s) return open;
      // With 7 + 8 and the carry in unknown the sums are 15 and 16, so the result's digit can be 5
      // or 6; a known carry leaves one of them.
      const int low = digit[column.p] + digit[column.q];
      DigitSet sums = 0;
      for (int in = 0; in <= 1; ++in) {
        if (column.carry_in < 0 || in == column.carry_in) sums |= digit_bit((low + in) % 10);
      }
      return static_cast<DigitSet>(open & sums);
    };
    return supported_digits(
        domains, check.letters, check.order, [&](const DigitValues& digit) { return column.marks(digit); }, allowed,
        wanted, most);
  }
  const bool whole = check.shape == CheckShape::kWhole;
  const int width = whole ? 4 : check.places;
  const long modulus = kPowerOfTen[check.places];
  // A tail can tell something about a carry only if a column follows it and the carry into that
  // column is still open. Bit 0 of its marks then means no carry, bit 1 a carry of 1.
  const bool carry_open = sum && !whole && check.places < sum_columns(view, relation) &&
                          carries[check.equation][check.places] < 0;
  const MarksWanted wanted = carry_open ? MarksWanted{0b01, 0b10, 0, 0} : MarksWanted{};
  if (check.unit_sets) {
    if (combinations_to_try(domains, check.letters, most) > most) return std::nullopt;
    return product_units_support(domains, *check.unit_sets, check.letters);
  }
  if (check.tail_weights) {
    if (combinations_to_try(domains, check.letters, most) > most) return std::nullopt;
    return tail_support(domains, check.letters, check.order, *check.tail_weights, TailForm{sum, whole, check.places},
                        wanted);
  }
  const Tail left_tail(p, width);
  const Tail right_tail(q, width);
  const Tail result_tail(s, width);
  // The last `places` places of the three numbers, for each count of places.
  std::array<std::array<Tail, 3>, 5> tails{};
  for (int places = 1; places <= width; ++places) {
    // Built once before the walk, since miss() is asked for many combinations and would otherwise
    // read the grid's codes again each time.
    tails[static_cast<std::size_t>(places)] = {Tail(p, places), Tail(q, places), Tail(s, places)};
  }
  // How far the last `places` places are from holding: 0 mod 10^places when they do.
  const auto miss = [&](int places, const DigitValues& digit) {
    const auto& [left, right, result] = tails[static_cast<std::size_t>(places)];
    const long value = sum ? left.value(digit) + right.value(digit) : left.value(digit) * right.value(digit);
    const long power = kPowerOfTen[places];
    // The remainder of a negative difference is negative in C++, so the power is added and the
    // remainder taken again. For two places, 47 + 85 against a result ending in 30 gives 132 - 30
    // = 102, a miss of 2.
    return ((value - result.value(digit)) % power + power) % power;
  };
  // Once a letter fills a place, only the digits that keep the places so far
  // holding; the result's own digit there follows from the rest.
  const auto allowed = [&](std::size_t at, DigitSet open, DigitValues& digit) {
    // `filled` is indexed by how many letters have digits, which is at + 1 once this one is set.
    // With 0 there is no full place to test yet, and the letter keeps its open digits.
    const int places = check.order.filled[at + 1];
    if (places == 0) return open;
    const int letter = check.order.letters[at];
    if (check.order.decided[at]) {
      // With the letter at 0 the miss shows what it must add. For 47 + 85 with result units 2, the
      // miss over two places is 132 - 2 = 130, or 30 modulo 100, so the tens digit is 3. If the
      // miss is no multiple of the unit, a lower place already fails and no digit here can mend
      // it.
      digit[letter] = 0;
      const long needed = miss(places, digit);
      const long unit = kPowerOfTen[places - 1];
      if (needed % unit != 0) return DigitSet{0};
      // The result's digit d there makes the miss smaller by d x unit.
      const long d = needed / unit;
      return static_cast<DigitSet>(open & digit_bit(static_cast<int>(d)));
    }
    DigitSet kept = 0;
    // The letter may stand in several places or among the terms, so its effect on the miss is not
    // a plain digit times unit; its open digits are tried one by one.
    for (DigitSet left = open; left != 0; left &= left - 1) {
      digit[letter] = lowest_digit(left);
      if (miss(places, digit) == 0) kept |= digit_bit(digit[letter]);
    }
    return kept;
  };
  return supported_digits(domains, check.letters, check.order,
              [&](const DigitValues& digit) {
                const long left = left_tail.value(digit);
                const long right = right_tail.value(digit);
                const long value = sum ? left + right : left * right;
                const long result = result_tail.value(digit);
                // The whole equation needs the full values to be equal; a match modulo 10000 would
                // let a product that is too long pass.
                if (whole) return value == result ? 1 : -1;
                // A result tail of `places` digits is less than the modulus, so comparing it with
                // the remainder is enough.
                if (value % modulus != result) return -1;
                // Two tails are each below the modulus, so their sum holds it once at most: 47 +
                // 85 = 132 over two places gives 132 / 100 = 1 and mark 0b10. A product's mark
                // says just that the combination works.
                return sum ? 1 << (value / modulus) : 1;
              },
              allowed, wanted, most);
}

void find_clash(const GridView& view, const CarryFacts& carries, const PlaceCheck& check, const Domains& domains,
                CheckFacts& facts) {
  // These are the digits taken by decided letters that the check does not contain.
  DigitSet held_outside = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const bool inside = std::find(check.letters.begin(), check.letters.end(), letter) != check.letters.end();
    if (!inside && is_single(domains[letter])) held_outside |= domains[letter];
  }
  for (const int letter : check.letters) {
    Domains widened = domains;
    // One letter at a time is allowed the digits held outside. If it is open to {3, 4}, another
    // letter holds 7 and the check then works with 7 alone, that holder is what blocks it. The
    // other letters keep their domains, so a failure that needs two letters changed is not
    // reported.
    widened[letter] |= held_outside;
    // A large fixed limit replaces the caller's one; a letter whose trial still goes over it is
    // passed by.
    const std::optional<Support> support = support_of(view, widened, carries, check, 1000000);
    if (!support || support->combinations == 0 || !is_single(support->supported[letter])) continue;
    const DigitSet needed = support->supported[letter];
    if ((needed & held_outside) == 0) continue;
    for (int holder = 0; holder < kLetterCount; ++holder) {
      if (holder == letter || domains[holder] != needed) continue;
      facts.clash_letter = letter;
      facts.clash_digit = lowest_digit(needed);
      facts.clash_holder = holder;
      // The first clash found is enough; if there is none, the clash fields keep what they held.
      return;
    }
  }
}

// The carries a check settles: {place of its equation, carry into it}.
std::vector<std::array<int, 2>> settled_carries(const GridView& view, const CarryFacts& carries,
                                                const PlaceCheck& check, const Support& support) {
  std::vector<std::array<int, 2>> settled;
  // Without a combination the marks would be read as a carry of 0, so nothing may be settled.
  if (support.combinations == 0) return settled;
  const Relation& relation = view.equation[check.equation].relation;
  if (check.shape == CheckShape::kColumn) {
    const int in = agreed_carry(support.marks, true);
    if (carries[check.equation][check.column] < 0 && in >= 0) settled.push_back({check.column, in});
    const int out = agreed_carry(support.marks, false);
    // The carry out of a column is stored as the carry into the next, so the last column has
    // nowhere to put one. Carries known before are left out, which keeps run_check from reporting
    // them as news.
    if (check.column + 1 < sum_columns(view, relation) && out >= 0 && carries[check.equation][check.column + 1] < 0) {
      settled.push_back({check.column + 1, out});
    }
  } else if (check.shape == CheckShape::kPlaces && relation.kind == RelationKind::kSum) {
    // The tail's marks have two bits, not the column's four, so agreed_carry cannot be used here.
    // Marks 0b10 settle a carry of 1, 0b11 leave it open.
    const int out = (support.marks & 0b10) == 0 ? 0 : (support.marks & 0b01) == 0 ? 1 : -1;
    if (out >= 0 && check.places < sum_columns(view, relation) && carries[check.equation][check.places] < 0) {
      settled.push_back({check.places, out});
    }
  }
  return settled;
}

}  // namespace

LetterSet undecided_letters(const Domains& domains) {
  LetterSet undecided = 0;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (!is_single(domains[letter])) undecided |= static_cast<LetterSet>(1u << letter);
  }
  return undecided;
}

int undecided_among(const Domains& domains, const std::vector<int>& letters) {
  int count = 0;
  for (const int letter : letters) count += is_single(domains[letter]) ? 0 : 1;
  return count;
}

int sum_columns(const GridView& view, const Relation& relation) {
  // Columns are counted from the terms, not the result: two digits plus two digits has two columns
  // even when the result has three digits, and the last column then covers the extra one.
  return std::max(view.number[relation.p].length, view.number[relation.q].length);
}

std::vector<PlaceCheck> place_checks(const GridView& view, const Domains& domains) {
  std::vector<PlaceCheck> checks;
  checks.reserve(kMostPlaceChecks);
  auto add = [&](int e, CheckShape shape, int places, int column, std::vector<int> letters) {
    // Places that hold nothing but padding have no letter to narrow.
    if (letters.empty()) return;
    PlaceCheck check;
    check.equation = e;
    check.shape = shape;
    check.places = places;
    check.column = column;
    // This count belongs to the domains passed in now; run_check counts again, as the domains may
    // be narrower by then.
    check.undecided = undecided_among(domains, letters);
    const Relation& relation = view.equation[e].relation;
    if (shape == CheckShape::kColumn) {
      // Terms come before the result in this order, as support_of needs to derive the result's
      // digit.
      check.order.letters = letters;
      check.column_sets = column_letters_of(view, relation, column, sum_columns(view, relation));
    } else {
      const int width = shape == CheckShape::kWhole ? 4 : places;
      check.order = tail_order(view, relation, width);
      check.tail_weights = tail_weights(view, relation, width, check.order);
      if (shape == CheckShape::kPlaces && places == 1 && relation.kind != RelationKind::kSum) {
        check.unit_sets = unit_letters_of(view, relation);
      }
    }
    for (const int letter : letters) check.letter_set |= static_cast<LetterSet>(1u << letter);
    // The list is moved away last, after the order and the letter set have been read from it.
    check.letters = std::move(letters);
    checks.push_back(std::move(check));
  };
  for (int e = 0; e < 6; ++e) {
    const Relation& relation = view.equation[e].relation;
    const int length = longest(view, relation);
    if (length == 0) continue;
    if (relation.kind == RelationKind::kSum) {
      const int columns = sum_columns(view, relation);
      for (int column = 0; column < columns; ++column) {
        add(e, CheckShape::kColumn, 0, column, column_letters(view, relation, column));
      }
      // Tails of a sum start at two places because column 0 already covers the units. Two digits
      // plus two digits with a three-digit result gives columns 0 and 1, the last two places, and
      // the whole.
      for (int places = 2; places < length; ++places) {
        add(e, CheckShape::kPlaces, places, 0, tail_letters(view, relation, places));
      }
    } else {
      // A product has no column checks, so its tails start at the units place.
      for (int places = 1; places < length; ++places) {
        add(e, CheckShape::kPlaces, places, 0, tail_letters(view, relation, places));
      }
    }
    add(e, CheckShape::kWhole, 4, 0, tail_letters(view, relation, 4));
  }
  return checks;
}

std::optional<Deduction> run_check(const GridView& view, const Domains& domains, const CarryFacts& carries,
                                   const PlaceCheck& check, long most) {
  const std::optional<Support> support = support_of(view, domains, carries, check, most);
  // An empty result means either that the limit was passed or, further down, that nothing new was
  // learned; the caller cannot tell which.
  if (!support) return std::nullopt;
  std::vector<std::array<int, 2>> settled = settled_carries(view, carries, check, *support);
  bool narrows = false;
  for (const int letter : check.letters) narrows |= support->supported[letter] != domains[letter];
  // A check that narrows no letter can still be worth a step when it settles a carry.
  if (!narrows && settled.empty()) return std::nullopt;
  Deduction deduction = check_deduction(view, check);
  deduction.undecided = undecided_among(domains, check.letters);
  CheckFacts& facts = std::get<CheckFacts>(deduction.facts);
  facts.combinations = support->combinations;
  deduction.after = domains;
  for (const int letter : check.letters) deduction.after[letter] = support->supported[letter];
  const auto first = static_cast<std::size_t>(std::min(support->combinations, 4L));
  // Up to three combinations are few enough to show in full; with four or more none is shown.
  if (support->combinations <= 3) facts.shown.assign(support->first.begin(), support->first.begin() + first);
  if (check.shape == CheckShape::kColumn) {
    facts.carry_in = carries[check.equation][check.column];
    if (facts.carry_in < 0 && support->combinations <= 3) {
      for (std::size_t i = 0; i < first; ++i) {
        // This list runs parallel to `shown`: entry i is the carry that combination i needs, and
        // it is filled when the column's carry in is not known.
        facts.shown_carry_in.push_back(agreed_carry(support->first_marks[i], true));
      }
    }
  }
  deduction.settled = std::move(settled);
  // The search for a clash repeats the check for its letters in turn, so it is left to the case
  // where the check has failed.
  if (support->combinations == 0) find_clash(view, carries, check, domains, facts);
  return deduction;
}

}  // namespace lettercross
