#include "generate/number_grid.hpp"

#include <algorithm>
#include <array>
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
