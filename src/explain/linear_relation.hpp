// A sum of letters times whole numbers equal to a constant, "2C + J = 9":
// what a column of a sum says once its carries are known, and what two
// columns say together once a letter they share is taken out.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "explain/digit_sets.hpp"

namespace lettercross {

struct LinearTerm {
  int letter = 0;
  int coefficient = 0;
};

// A relation holds each letter once at most, so its terms fit in place:
// the rules build and drop thousands of relations a puzzle.
class LinearTerms {
 public:
  LinearTerm* begin() { return terms_.data(); }
  LinearTerm* end() { return terms_.data() + size_; }
  const LinearTerm* begin() const { return terms_.data(); }
  const LinearTerm* end() const { return terms_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const LinearTerm& front() const { return terms_[0]; }
  void push_back(const LinearTerm& term) { terms_[size_++] = term; }
  void erase(LinearTerm* term) {
    std::copy(term + 1, end(), term);
    --size_;
  }

 private:
  std::array<LinearTerm, kLetterCount> terms_{};
  std::size_t size_ = 0;
};

struct LinearRelation {
  LinearTerms terms;  // each letter once, never with coefficient 0
  long constant = 0;
};

// Adds `coefficient` x `letter`; a letter whose coefficient comes to 0 goes.
void add_term(LinearRelation& relation, int letter, int coefficient);

// The letter's coefficient, 0 when the relation does not hold it.
int coefficient_of(const LinearRelation& relation, int letter);

// The relation with each letter that has one digit left replaced by it.
LinearRelation with_known_digits(const LinearRelation& relation, const Domains& domains);

// `a` and `b` added in the multiples that take `letter` out of both; the
// multiples are kept as small as they can be.
LinearRelation eliminate(const LinearRelation& a, const LinearRelation& b, int letter);

// The value of the relation's left side with these digits (a digit a letter).
long relation_value(const LinearRelation& relation, const std::array<int, kLetterCount>& digits);

// The ways to give the letters of some relations different digits, each
// still open for its letter, so that every relation holds.
struct RelationSolutions {
  long count = 0;
  Domains supported{};                               // the digits each letter takes in some way; others keep theirs
  std::vector<std::array<int, kLetterCount>> first;  // the first few ways found
};

// Every way for `relations` (their letters undecided), counting at most
// `most` before it gives up: nothing is then known about them.
RelationSolutions solve_relations(const std::vector<LinearRelation>& relations, const Domains& domains,
                                  std::size_t keep, long most, bool& gave_up);

}  // namespace lettercross
