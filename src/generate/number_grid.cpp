#include "generate/number_grid.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "generate/closing_number.hpp"

namespace lettercross {
namespace {

// One divisor from 2 to n / 2 of n, each equally likely - the divisors a
// quotient may have, since it may be neither 1 nor n itself - or -1 when n has
// none. Found by trial division up to the square root: at most 99 steps, and
// nothing to build or keep between draws.
int draw_divisor(int n, RandomSource& random) {
  int divisors[128];  // no number up to 9999 has more than 64 divisors
  int count = 0;
  for (int d = 2; d * d <= n; ++d) {
    if (n % d != 0) continue;
    divisors[count++] = d;
    if (d * d != n) divisors[count++] = n / d;
  }
  if (count == 0) return -1;
  // Ascending, so that a seed draws the same divisor on every machine.
  std::sort(divisors, divisors + count);
  return divisors[random.below(static_cast<std::uint64_t>(count))];
}

constexpr int kPowersOfTen[] = {1, 10, 100, 1000, 10000};

// A number from low to high, its digit count drawn first, so that short
// numbers come up as often as long ones.
int draw_between(int low, int high, RandomSource& random) {
  const int shortest = digit_count(low);
  const int longest = digit_count(high);
  const int digits = random.between(shortest, longest);
  const int from = digits == shortest ? low : kPowersOfTen[digits - 1];
  const int to = digits == longest ? high : kPowersOfTen[digits] - 1;
  return random.between(from, to);
}

// One right operand that combine_numbers may accept for `left`, with at
// least `fewest_digits` digits; -1 when this draw found none.
int draw_right_operand(OpCode op, int left, int fewest_digits, RandomSource& random) {
  int low = std::max(1, kPowersOfTen[std::max(fewest_digits, 1) - 1]);
  int high = 0;
  switch (op) {
    case OpCode::kAdd:
      high = kLargestNumber - left;
      break;
    case OpCode::kSubtract:
      high = left - 1;
      break;
    case OpCode::kMultiply:
      low = std::max(low, 2);
      high = kLargestNumber / left;
      break;
    case OpCode::kDivide: {
      const int divisor = draw_divisor(left, random);
      return divisor >= low ? divisor : -1;
    }
    case OpCode::kNone:
      break;
  }
  return low <= high ? draw_between(low, high, random) : -1;
}

// A few draws of N5 for a grid that any N5 closes; -1 when none fits.
int draw_any_closing(const GridOperators& ops, GridNumbers& n, RandomSource& random) {
  constexpr int kDraws = 8;
  for (int draw = 0; draw < kDraws; ++draw) {
    const int n5 = draw_right_operand(ops[1], n[3], 4 - digit_count(n[3]), random);
    if (n5 >= 1 && closes_grid(ops, n, n5) && numbers_follow_rules(ops, n)) return n5;
  }
  return -1;
}

constexpr int kEquation[6][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}};

// left op right = result as "p + q = s" or "p x q = s" with p <= q: a
// difference or quotient read as the sum or product it undoes, so the same
// fact stated twice compares equal.
std::array<int, 4> normal_relation(OpCode op, int left, int right, int result) {
  const bool product = op == OpCode::kMultiply || op == OpCode::kDivide;
  int p = left;
  int q = right;
  int s = result;
  if (op == OpCode::kSubtract || op == OpCode::kDivide) {
    p = right;
    q = result;
    s = left;
  }
  if (p > q) std::swap(p, q);
  return {product ? 1 : 0, p, q, s};
}

bool reads_backwards(OpCode op) { return op == OpCode::kSubtract || op == OpCode::kDivide; }

// The left number of right op result = ... read backwards.
std::int64_t left_of(OpCode op, std::int64_t right, std::int64_t result) {
  return op == OpCode::kSubtract ? right + result : right * result;
}

// The largest result that keeps the left number of `op` with this right
// number at `most`; below 1 when none does.
std::int64_t largest_result(OpCode op, std::int64_t right, std::int64_t most = kLargestNumber) {
  return op == OpCode::kSubtract ? most - right : most / right;
}

// The numbers built from the corner: N2, N3, N4 and N7 from N5, N6, N8, N9.
struct CornerBuilt {
  std::int64_t n2, n3, n4, n7;
};

CornerBuilt build_from_corner(const GridOperators& ops, std::int64_t n5, std::int64_t n6, std::int64_t n8,
                              std::int64_t n9) {
  return {left_of(ops[4], n5, n8), left_of(ops[5], n6, n9), left_of(ops[1], n5, n6), left_of(ops[2], n8, n9)};
}

// What row 1 and column 1 leave to agree, as a whole number that is 0 where
// they do: N1 by one less N1 by the other, or where neither builds N1 (a sum
// or product in both) the two ways to it cross-multiplied. For a fixed N5
// each of N3 and N7 is linear in N9 and N2, N4 do not depend on it, so this
// is linear in N9.
std::int64_t disagreement(const GridOperators& ops, const CornerBuilt& b) {
  const bool row_builds = reads_backwards(ops[0]);
  const bool column_builds = reads_backwards(ops[3]);
  if (row_builds && column_builds) return left_of(ops[0], b.n2, b.n3) - left_of(ops[3], b.n4, b.n7);
  if (row_builds) {
    const std::int64_t n1 = left_of(ops[0], b.n2, b.n3);
    return (ops[3] == OpCode::kAdd ? n1 + b.n4 : n1 * b.n4) - b.n7;
  }
  if (column_builds) {
    const std::int64_t n1 = left_of(ops[3], b.n4, b.n7);
    return (ops[0] == OpCode::kAdd ? n1 + b.n2 : n1 * b.n2) - b.n3;
  }
  // N1 = N3 - N2 or N3 / N2 by row 1, N7 - N4 or N7 / N4 by column 1.
  const bool row_sum = ops[0] == OpCode::kAdd;
  const bool column_sum = ops[3] == OpCode::kAdd;
  if (row_sum && column_sum) return (b.n3 - b.n2) - (b.n7 - b.n4);
  if (!row_sum && !column_sum) return b.n3 * b.n4 - b.n7 * b.n2;
  if (row_sum) return (b.n3 - b.n2) * b.n4 - b.n7;
  return b.n3 - (b.n7 - b.n4) * b.n2;
}

// N1 of a grid whose other numbers agree on it; -1 when it is no whole
// number.
std::int64_t first_number(const GridOperators& ops, const CornerBuilt& b) {
  if (reads_backwards(ops[0])) return left_of(ops[0], b.n2, b.n3);
  if (reads_backwards(ops[3])) return left_of(ops[3], b.n4, b.n7);
  if (ops[0] == OpCode::kAdd) return b.n3 - b.n2;
  return b.n3 % b.n2 == 0 ? b.n3 / b.n2 : -1;
}

// Whether no N1 fits with these N2 and N4 and the least N3 and N7 (those of
// N9 = 1): the least N1 that row 1 or column 1 builds already takes the
// other one's sum or product past four digits.
bool n1_outgrows(const GridOperators& ops, const CornerBuilt& least) {
  const auto too_large = [](OpCode op, std::int64_t n1, std::int64_t other) {
    if (op == OpCode::kMultiply) return n1 * other > kLargestNumber;
    if (op == OpCode::kAdd) return n1 + other > kLargestNumber;
    return false;
  };
  if (reads_backwards(ops[0]) && too_large(ops[3], left_of(ops[0], least.n2, least.n3), least.n4)) return true;
  if (reads_backwards(ops[3]) && too_large(ops[0], left_of(ops[3], least.n4, least.n7), least.n2)) return true;
  return false;
}

// Short N6 and N8: every number above them in the grid is a sum or product
// with them, and the grids with long ones rarely stay within four digits.
constexpr int kLeastCorner = 2;
constexpr int kMostCorner = 99;

// Whether the two equations that a fixed N5 (or, going through N9, a fixed
// N9) settles alone - row 2 and column 2 (row 3 and column 3) - state one
// fact twice, so that no grid with it follows the rules.
bool settled_equations_restate(const GridOperators& ops, const CornerBuilt& b, std::int64_t fixed, std::int64_t n6,
                               std::int64_t n8, bool through_n9) {
  const auto relation = [&ops](int e, std::int64_t left, std::int64_t right, std::int64_t result) {
    return normal_relation(ops[e], static_cast<int>(left), static_cast<int>(right), static_cast<int>(result));
  };
  if (through_n9) return relation(2, b.n7, n8, fixed) == relation(5, b.n3, n6, fixed);
  return relation(1, b.n4, fixed, n6) == relation(4, b.n2, fixed, n8);
}

// For a catalogue, every grid with this N6, N8 and N5 (going through N9,
// this N9) where row 1 and column 1 agree whatever the other number is.
// Where the operators read the same down as across (x--x--), N6 = N8 makes
// row 2 the same fact as column 2 for every such N5, and going through
// every N9 took minutes to find no grid. Kept apart from the search for the
// one number that agrees, which every draw runs.
template <typename KeepIfWhole>
void keep_every_other(const GridOperators& ops, std::int64_t fixed, std::int64_t n6, std::int64_t n8,
                      std::int64_t last_other, bool through_n9, long& steps, const KeepIfWhole& keep_if_whole) {
  const auto grid_at = [&](std::int64_t other) {
    return through_n9 ? build_from_corner(ops, other, n6, n8, fixed) : build_from_corner(ops, fixed, n6, n8, other);
  };
  if (settled_equations_restate(ops, grid_at(1), fixed, n6, n8, through_n9)) return;
  for (std::int64_t each = 1; each <= last_other; ++each, ++steps) {
    // The numbers built grow with the other number: past four digits, none
    // further fits.
    const CornerBuilt b = grid_at(each);
    if (std::max({b.n2, b.n3, b.n4, b.n7, first_number(ops, b)}) > kLargestNumber) break;
    if (through_n9) {
      keep_if_whole(each, fixed);
    } else {
      keep_if_whole(fixed, each);
    }
  }
}

// Every grid with this N6 and N8 whose N1 agrees, in the order of N5 (or
// N9): for each N5 the disagreement is linear in N9, so the one N9 is a
// division. Where row 1 and column 1 agree whatever the other number is, a
// draw (`random` given) takes one of them, and the catalogue (no `random`)
// every one.
void corner_grids_of_pair(const GridOperators& ops, std::int64_t n6, std::int64_t n8, RandomSource* random,
                          std::vector<GridNumbers>& grids, long& steps) {
  // N2 and N4 grow with N5 as N3 and N7 with N9: the smallest of each bounds
  // the others, and where row 1 or column 1 builds N1 from them, so does
  // N1's limit. Most mixes of operators leave no room at all and are over
  // here, not after thousands of tries.
  const std::int64_t least_n2 = left_of(ops[4], 1, n8);
  const std::int64_t least_n3 = left_of(ops[5], n6, 1);
  const std::int64_t least_n4 = left_of(ops[1], 1, n6);
  const std::int64_t least_n7 = left_of(ops[2], n8, 1);
  std::int64_t most_n2 = kLargestNumber;
  std::int64_t most_n3 = kLargestNumber;
  std::int64_t most_n4 = kLargestNumber;
  std::int64_t most_n7 = kLargestNumber;
  if (reads_backwards(ops[0])) {
    most_n2 = largest_result(ops[0], least_n3);
    most_n3 = largest_result(ops[0], least_n2);
  }
  if (reads_backwards(ops[3])) {
    most_n4 = largest_result(ops[3], least_n7);
    most_n7 = largest_result(ops[3], least_n4);
  }
  const std::int64_t last_n5 = std::min(largest_result(ops[4], n8, most_n2), largest_result(ops[1], n6, most_n4));
  const std::int64_t last_n9 = std::min(largest_result(ops[5], n6, most_n3), largest_result(ops[2], n8, most_n7));
  if (last_n5 < 1 || last_n9 < 1) return;
  const auto keep_if_whole = [&](std::int64_t n5, std::int64_t n9) {
    if (n5 < 1 || n5 > last_n5 || n9 < 1 || n9 > last_n9) return;
    const CornerBuilt b = build_from_corner(ops, n5, n6, n8, n9);
    const std::int64_t n1 = first_number(ops, b);
    if (n1 < 1 || n1 > kLargestNumber || b.n3 > kLargestNumber || b.n7 > kLargestNumber) return;
    const GridNumbers grid = {static_cast<int>(n1),   static_cast<int>(b.n2), static_cast<int>(b.n3),
                              static_cast<int>(b.n4), static_cast<int>(n5),   static_cast<int>(n6),
                              static_cast<int>(b.n7), static_cast<int>(n8),   static_cast<int>(n9)};
    if (numbers_follow_rules(ops, grid)) grids.push_back(grid);
  };
  // For each N5 the disagreement is linear in N9; where row 1 and column 1
  // both build N1 it is also linear in N5 for each N9, and the shorter range
  // is gone through.
  const bool through_n9 = reads_backwards(ops[0]) && reads_backwards(ops[3]) && last_n9 < last_n5;
  const std::int64_t last = through_n9 ? last_n9 : last_n5;
  const auto disagreement_at = [&](std::int64_t fixed, std::int64_t other) {
    return through_n9 ? disagreement(ops, build_from_corner(ops, other, n6, n8, fixed))
                      : disagreement(ops, build_from_corner(ops, fixed, n6, n8, other));
  };
  for (std::int64_t fixed = 1; fixed <= last; ++fixed, ++steps) {
    // Going through N5, stop where N1 can no longer fit: N2 and N4 grow with
    // N5, and so does the least N1 that row 1 or column 1 builds. For some
    // sets this is most of a draw's work.
    if (!through_n9 && n1_outgrows(ops, build_from_corner(ops, fixed, n6, n8, 1))) break;
    const std::int64_t at_zero = disagreement_at(fixed, 0);
    const std::int64_t slope = disagreement_at(fixed, 1) - at_zero;
    std::int64_t other = -1;
    if (slope == 0) {
      // Row 1 and column 1 agree whatever the other number is, or for none.
      const std::int64_t last_other = through_n9 ? last_n5 : last_n9;
      if (at_zero == 0 && random != nullptr) other = random->between(1, static_cast<int>(last_other));
      if (at_zero == 0 && random == nullptr) {
        keep_every_other(ops, fixed, n6, n8, last_other, through_n9, steps, keep_if_whole);
        continue;
      }
    } else if (at_zero % slope == 0) {
      other = -at_zero / slope;
    }
    if (through_n9) {
      keep_if_whole(other, fixed);
    } else {
      keep_if_whole(fixed, other);
    }
  }
}

// Draws N6 and N8, then finds every grid with them (corner_grids_of_pair)
// and takes one.
std::optional<GridNumbers> build_backwards(const GridOperators& ops, RandomSource& random, long& steps) {
  const std::int64_t n6 = random.between(kLeastCorner, kMostCorner);
  const std::int64_t n8 = random.between(kLeastCorner, kMostCorner);
  std::vector<GridNumbers> grids;
  ++steps;
  corner_grids_of_pair(ops, n6, n8, &random, grids, steps);
  if (grids.empty()) return std::nullopt;
  return grids[random.below(grids.size())];
}

// Draws N1, N2 and N4, then takes N5 among those that make the two ways to
// N9 agree.
std::optional<GridNumbers> draw_forwards(const GridOperators& ops, RandomSource& random) {
  GridNumbers n{};
  n[0] = draw_between(1, kLargestNumber, random);
  n[1] = draw_right_operand(ops[0], n[0], 5 - digit_count(n[0]), random);
  n[3] = draw_right_operand(ops[3], n[0], 1, random);
  if (n[1] < 0 || n[3] < 0) return std::nullopt;
  n[2] = combine_numbers(ops[0], n[0], n[1]);
  n[6] = combine_numbers(ops[3], n[0], n[3]);
  if (n[2] < 0 || n[6] < 0) return std::nullopt;

  const ClosingNumbers closing = closing_numbers(ops, n);
  if (closing.every_number) {
    if (draw_any_closing(ops, n, random) < 0) return std::nullopt;
    return n;
  }
  std::vector<GridNumbers> grids;
  for (const int n5 : closing.numbers) {
    GridNumbers grid = n;
    if (closes_grid(ops, grid, n5) && numbers_follow_rules(ops, grid)) grids.push_back(grid);
  }
  if (grids.empty()) return std::nullopt;
  return grids[random.below(grids.size())];
}

}  // namespace

bool relations_all_differ(const GridOperators& ops, const GridNumbers& n) {
  std::array<std::array<int, 4>, 6> relations;
  for (int e = 0; e < 6; ++e) {
    const int* eq = kEquation[e];
    relations[e] = normal_relation(ops[e], n[eq[0]], n[eq[1]], n[eq[2]]);
    for (int before = 0; before < e; ++before) {
      if (relations[before] == relations[e]) return false;
    }
  }
  return true;
}

int combine_numbers(OpCode op, int left, int right) {
  int value = -1;
  switch (op) {
    case OpCode::kAdd:
      value = left + right;
      break;
    case OpCode::kSubtract:
      value = left - right;
      break;
    case OpCode::kMultiply:
      if (left != 1 && right != 1) value = left * right;
      break;
    case OpCode::kDivide:
      if (right > 1 && left % right == 0 && left != right) value = left / right;
      break;
    case OpCode::kNone:
      break;
  }
  return value >= 1 && value <= kLargestNumber ? value : -1;
}

int digit_count(int number) {
  int digits = 1;
  while (digits < 5 && number >= kPowersOfTen[digits]) ++digits;
  return digits;
}

bool numbers_follow_rules(const GridOperators& ops, const GridNumbers& n) {
  for (int e = 0; e < 6; ++e) {
    const int* eq = kEquation[e];
    if (n[eq[0]] < 1 || n[eq[1]] < 1) return false;
    if (combine_numbers(ops[e], n[eq[0]], n[eq[1]]) != n[eq[2]]) return false;
  }
  if (digit_count(n[0]) + digit_count(n[1]) < 5) return false;
  if (digit_count(n[3]) + digit_count(n[4]) < 4) return false;
  if (digit_count(n[6]) + digit_count(n[7]) < 4) return false;
  unsigned digits_seen = 0;
  for (int number : n) {
    for (; number > 0; number /= 10) digits_seen |= 1u << (number % 10);
  }
  return digits_seen == 0x3ffu && relations_all_differ(ops, n);
}

bool built_from_the_corner(const GridOperators& ops) {
  for (const int inner : {1, 2, 4, 5}) {
    if (!reads_backwards(ops[inner])) return false;
  }
  for (const OpCode op : ops) {
    if (op != OpCode::kSubtract) return true;
  }
  return false;
}

std::vector<GridNumbers> corner_grids(const GridOperators& ops) {
  std::vector<GridNumbers> grids;
  long steps = 0;
  for (int n6 = kLeastCorner; n6 <= kMostCorner; ++n6) {
    for (int n8 = kLeastCorner; n8 <= kMostCorner; ++n8) corner_grids_of_pair(ops, n6, n8, nullptr, grids, steps);
  }
  return grids;
}

std::optional<GridNumbers> draw_numbers(const GridOperators& ops, RandomSource& random) {
  long steps = 0;
  return draw_numbers(ops, random, steps);
}

std::optional<GridNumbers> draw_numbers(const GridOperators& ops, RandomSource& random, long& steps) {
  if (built_from_the_corner(ops)) return build_backwards(ops, random, steps);
  ++steps;
  return draw_forwards(ops, random);
}

}  // namespace lettercross
