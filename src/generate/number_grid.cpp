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

// With differences and quotients alone every equation, read backwards,
// builds its left number from the other two: a - b = c as b + c, a : b = c as
// b x c. Drawn from the bottom-right corner (N5, N6, N8, N9), the grid is then
// whole numbers by construction - N4, N2, N7 and N3 follow, and N1 by row 1 -
// and only column 1 must agree on N1. Drawing until that holds closes about
// one grid in thousands, almost all of them a row restated as a column.
// One kind throughout closes for any N5 and is drawn forwards.
bool builds_backwards(const GridOperators& ops) {
  bool differences = false;
  bool quotients = false;
  for (const OpCode op : ops) {
    if (op != OpCode::kSubtract && op != OpCode::kDivide) return false;
    (op == OpCode::kSubtract ? differences : quotients) = true;
  }
  return differences && quotients;
}

// The left number of right op result = ... read backwards.
std::int64_t left_of(OpCode op, std::int64_t right, std::int64_t result) {
  return op == OpCode::kSubtract ? right + result : right * result;
}

// The largest result that keeps the left number of `op` with this right
// number at `most`; below 1 when none does.
std::int64_t largest_result(OpCode op, std::int64_t right, std::int64_t most = kLargestNumber) {
  return op == OpCode::kSubtract ? most - right : most / right;
}

// Draws N6 and N8, then finds every (N5, N9) that makes N1 agree. N1 by row 1
// less N1 by column 1 is a x t + b x + c t + d for N5 = x and N9 = t: each of
// them enters one number on either side, at most once in a product. So for
// each N9 the one N5 is a division (or the other way round, whichever has
// fewer values to try), and every grid the draw allows is found.
std::optional<GridNumbers> build_backwards(const GridOperators& ops, RandomSource& random) {
  // Short N6 and N8: every number above them in the grid is a sum or product
  // with them, and the grids with long ones rarely stay within four digits.
  const std::int64_t n6 = random.between(2, 99);
  const std::int64_t n8 = random.between(2, 99);
  const auto grid_of = [&](std::int64_t n5, std::int64_t n9) {
    GridNumbers n{};
    n[4] = static_cast<int>(n5);
    n[5] = static_cast<int>(n6);
    n[7] = static_cast<int>(n8);
    n[8] = static_cast<int>(n9);
    n[3] = static_cast<int>(left_of(ops[1], n5, n6));
    n[1] = static_cast<int>(left_of(ops[4], n5, n8));
    n[6] = static_cast<int>(left_of(ops[2], n8, n9));
    n[2] = static_cast<int>(left_of(ops[5], n6, n9));
    return n;
  };
  const auto row_less_column = [&](std::int64_t n5, std::int64_t n9) {
    return left_of(ops[0], left_of(ops[4], n5, n8), left_of(ops[5], n6, n9)) -
           left_of(ops[3], left_of(ops[1], n5, n6), left_of(ops[2], n8, n9));
  };
  const std::int64_t d = row_less_column(0, 0);
  const std::int64_t b = row_less_column(1, 0) - d;
  const std::int64_t c = row_less_column(0, 1) - d;
  const std::int64_t a = row_less_column(1, 1) - d - b - c;
  // N1 holds N2 and N3 by row 1 and N4 and N7 by column 1, and N2, N4 grow
  // with N5 as N3, N7 with N9: the smallest of each bounds the others. Most
  // mixes of operators leave no room at all and are over here, not after
  // thousands of tries.
  const std::int64_t least_n2 = left_of(ops[4], 1, n8);
  const std::int64_t least_n3 = left_of(ops[5], n6, 1);
  const std::int64_t least_n4 = left_of(ops[1], 1, n6);
  const std::int64_t least_n7 = left_of(ops[2], n8, 1);
  const std::int64_t last_n5 = std::min(largest_result(ops[4], n8, largest_result(ops[0], least_n3)),
                                        largest_result(ops[1], n6, largest_result(ops[3], least_n7)));
  const std::int64_t last_n9 = std::min(largest_result(ops[5], n6, largest_result(ops[0], least_n2)),
                                        largest_result(ops[2], n8, largest_result(ops[3], least_n4)));
  if (last_n5 < 1 || last_n9 < 1) return std::nullopt;
  std::vector<GridNumbers> grids;
  const auto keep_if_whole = [&](std::int64_t n5, std::int64_t n9) {
    if (n5 < 1 || n5 > last_n5 || n9 < 1 || n9 > last_n9) return;
    GridNumbers grid = grid_of(n5, n9);
    const std::int64_t n1 = left_of(ops[0], grid[1], grid[2]);
    if (n1 > kLargestNumber) return;
    grid[0] = static_cast<int>(n1);
    if (numbers_follow_rules(ops, grid)) grids.push_back(grid);
  };
  if (a == 0 && b == 0 && c == 0 && d == 0) {
    // Row 1 and column 1 agree whatever N5 and N9 are (N6 = N8 can make
    // them so): any draw closes.
    keep_if_whole(random.between(1, static_cast<int>(last_n5)), random.between(1, static_cast<int>(last_n9)));
  } else if (last_n9 <= last_n5) {
    for (std::int64_t n9 = 1; n9 <= last_n9; ++n9) {
      const std::int64_t divisor = a * n9 + b;
      const std::int64_t dividend = -(c * n9 + d);
      if (divisor != 0 && dividend % divisor == 0) keep_if_whole(dividend / divisor, n9);
    }
  } else {
    for (std::int64_t n5 = 1; n5 <= last_n5; ++n5) {
      const std::int64_t divisor = a * n5 + c;
      const std::int64_t dividend = -(b * n5 + d);
      if (divisor != 0 && dividend % divisor == 0) keep_if_whole(n5, dividend / divisor);
    }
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

std::optional<GridNumbers> draw_numbers(const GridOperators& ops, RandomSource& random) {
  if (builds_backwards(ops)) return build_backwards(ops, random);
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

}  // namespace lettercross
