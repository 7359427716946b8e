#include "generate/closing_number.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lettercross {
namespace {

// u -> (a u + b) / (c u + d).
struct LinearFraction {
  std::int64_t a, b, c, d;
};

// The map u -> known op u.
LinearFraction step_map(OpCode op, std::int64_t known) {
  switch (op) {
    case OpCode::kAdd: return {1, known, 0, 1};
    case OpCode::kSubtract: return {-1, known, 0, 1};
    case OpCode::kMultiply: return {known, 0, 0, 1};
    default: return {0, known, 1, 0};  // division; no other code is drawn
  }
}

// outer after inner.
LinearFraction chain(const LinearFraction& outer, const LinearFraction& inner) {
  return {outer.a * inner.a + outer.b * inner.c, outer.a * inner.b + outer.b * inner.d,
          outer.c * inner.a + outer.d * inner.c, outer.c * inner.b + outer.d * inner.d};
}

// The real roots of A u^2 + B u + C = 0 (A and B not both 0), in the form
// least hurt by cancellation. Only near whole numbers matter: each is tried
// exactly afterwards.
std::vector<double> real_roots(double A, double B, double C) {
  if (A == 0) return {-C / B};
  const double discriminant = B * B - 4 * A * C;
  if (discriminant < 0) return {};
  const double q = -0.5 * (B + std::copysign(std::sqrt(discriminant), B));
  std::vector<double> roots = {q / A};
  if (q != 0) roots.push_back(C / q);
  return roots;
}

}  // namespace

bool closes_grid(const GridOperators& ops, GridNumbers& n, int n5) {
  const int n6 = combine_numbers(ops[1], n[3], n5);
  const int n8 = combine_numbers(ops[4], n[1], n5);
  if (n6 < 0 || n8 < 0) return false;
  const int n9 = combine_numbers(ops[2], n[6], n8);
  if (n9 < 0 || n9 != combine_numbers(ops[5], n[2], n6)) return false;
  n[4] = n5;
  n[5] = n6;
  n[7] = n8;
  n[8] = n9;
  return true;
}

ClosingNumbers closing_numbers(const GridOperators& ops, const GridNumbers& n) {
  // Entries stay below 2 * 10^8 and the coefficients below 2 * 10^17.
  const LinearFraction by_column = chain(step_map(ops[5], n[2]), step_map(ops[1], n[3]));
  const LinearFraction by_row = chain(step_map(ops[2], n[6]), step_map(ops[4], n[1]));
  const LinearFraction& p = by_column;
  const LinearFraction& r = by_row;
  // (p.a u + p.b) (r.c u + r.d) = (r.a u + r.b) (p.c u + p.d)
  const std::int64_t A = p.a * r.c - r.a * p.c;
  const std::int64_t B = p.a * r.d + p.b * r.c - r.a * p.d - r.b * p.c;
  const std::int64_t C = p.b * r.d - r.b * p.d;
  ClosingNumbers closing;
  if (A == 0 && B == 0) {
    closing.every_number = C == 0;
    return closing;
  }
  for (const double root : real_roots(static_cast<double>(A), static_cast<double>(B), static_cast<double>(C))) {
    if (!(root > -2 && root < kLargestNumber + 2)) continue;
    const auto nearest = static_cast<int>(std::lround(root));
    // A step either side covers any rounding of the root; only exact
    // whole-number checks decide.
    for (int n5 = nearest - 1; n5 <= nearest + 1; ++n5) {
      GridNumbers trial = n;
      if (n5 >= 1 && closes_grid(ops, trial, n5)) closing.numbers.push_back(n5);
    }
  }
  std::sort(closing.numbers.begin(), closing.numbers.end());
  closing.numbers.erase(std::unique(closing.numbers.begin(), closing.numbers.end()), closing.numbers.end());
  return closing;
}

}  // namespace lettercross
