/*
 * Handles sums of letters with whole coefficients, and searches for the digits that satisfy
 * several of them at once. add_term merges terms so that a letter appears once and not with
 * coefficient 0, and eliminate builds its result through it. The search first fixes an order of
 * letters and notes at which one a relation is complete. It then walks depth first, and at such a
 * letter computes the digit from the relation instead of trying them all. Its budget counts steps
 * of the walk, not ways found.
 */
#include "explain/linear_relation.hpp"

#include <algorithm>
#include <numeric>

namespace lettercross {

void add_term(LinearRelation& relation, int letter, int coefficient) {
  if (coefficient == 0) return;
  auto term = std::find_if(relation.terms.begin(), relation.terms.end(),
                           [&](const LinearTerm& t) { return t.letter == letter; });
  if (term == relation.terms.end()) {
    relation.terms.push_back({letter, coefficient});
    return;
  }
  term->coefficient += coefficient;
  // Erasing shifts the later terms down and keeps their order, which eliminate relies on when it
  // looks at the first term.
  if (term->coefficient == 0) relation.terms.erase(term);
}

int coefficient_of(const LinearRelation& relation, int letter) {
  for (const LinearTerm& term : relation.terms) {
    if (term.letter == letter) return term.coefficient;
  }
  return 0;
}

LinearRelation with_known_digits(const LinearRelation& relation, const Domains& domains) {
  LinearRelation known;
  known.constant = relation.constant;
  for (const LinearTerm& term : relation.terms) {
    if (is_single(domains[term.letter])) {
      // 2C + J = 9 with C known as 3 becomes J = 9 - 6 = 3.
      known.constant -= static_cast<long>(term.coefficient) * lowest_digit(domains[term.letter]);
    } else {
      known.terms.push_back(term);
    }
  }
  return known;
}

LinearRelation eliminate(const LinearRelation& a, const LinearRelation& b, int letter) {
  const int in_a = coefficient_of(a, letter);
  const int in_b = coefficient_of(b, letter);
  // The letter has to be in at least one of the two, since gcd(0, 0) is 0 and is divided by below.
  // To take C out of 2C + J = 9 and 3C + K = 10, times_a is 3 and times_b is 2, which gives 3J -
  // 2K = 27 - 20 = 7.
  const int common = std::gcd(in_a, in_b);
  // times_a x a - times_b x b holds no `letter`.
  const int times_a = in_b / common;
  const int times_b = in_a / common;
  LinearRelation both;
  for (const LinearTerm& term : a.terms) add_term(both, term.letter, times_a * term.coefficient);
  for (const LinearTerm& term : b.terms) add_term(both, term.letter, -times_b * term.coefficient);
  both.constant = times_a * a.constant - times_b * b.constant;
  // A relation read left to right: its first letter counted up, not down.
  if (!both.terms.empty() && both.terms.front().coefficient < 0) {
    for (LinearTerm& term : both.terms) term.coefficient = -term.coefficient;
    both.constant = -both.constant;
  }
  return both;
}

long relation_value(const LinearRelation& relation, const std::array<int, kLetterCount>& digits) {
  long value = 0;
  for (const LinearTerm& term : relation.terms) value += static_cast<long>(term.coefficient) * digits[term.letter];
  return value;
}

namespace {

// Tries the letters one at a time; a relation whose other letters all have
// a digit leaves its last letter one digit at most.
class RelationSearch {
 public:
  RelationSearch(const std::vector<LinearRelation>& relations, const Domains& domains, std::size_t keep, long most)
      : relations_(relations), domains_(domains), keep_(keep), most_(most) {
    std::array<std::size_t, kLetterCount> place;
    // kLetterCount marks a letter with no place yet; places then follow the order of first
    // mention.
    place.fill(kLetterCount);
    for (const LinearRelation& relation : relations) {
      for (const LinearTerm& term : relation.terms) {
        if (place[term.letter] == kLetterCount) {
          place[term.letter] = letter_count_;
          letters_[letter_count_++] = term.letter;
        }
      }
    }
    for (const LinearRelation& relation : relations) {
      Closing closing;
      for (const LinearTerm& term : relation.terms) {
        // With >= the letter at place 0 can still replace the initial Closing, whose `at` is 0
        // too. A relation without terms keeps coefficient 0, which forced() tests for.
        if (place[term.letter] >= closing.at) {
          closing = {place[term.letter], term.letter, term.coefficient};
        }
      }
      closes_.push_back(closing);
    }
    solutions_.supported = domains;
    for (std::size_t at = 0; at < letter_count_; ++at) solutions_.supported[letters_[at]] = 0;
  }

  RelationSolutions run(bool& gave_up) {
    try_letter(0, 0);
    // Past the budget the count and the supported digits are partial, so gave_up has to be read
    // before them.
    gave_up = tried_ > most_;
    return solutions_;
  }

 private:
  // The digit `at`'s letter needs for the relations it completes: all
  // digits when it completes none, none when they disagree.
  DigitSet forced(std::size_t at, DigitSet open) {
    for (std::size_t r = 0; r < relations_.size(); ++r) {
      const Closing& closing = closes_[r];
      if (closing.at != at) continue;
      // A relation of no letters holds or not whatever is tried.
      if (closing.coefficient == 0) {
        if (relations_[r].constant != 0) return 0;
        continue;
      }
      // The relation's other letters come earlier and have their digits, so with this one at 0 the
      // rest is what it must supply: 2C + J = 9 with C = 3 leaves 3 for J. A remainder, or a
      // quotient outside 0 to 9, ends this branch.
      digits_[closing.letter] = 0;
      const long rest = relations_[r].constant - relation_value(relations_[r], digits_);
      if (rest % closing.coefficient != 0 || rest / closing.coefficient < 0 || rest / closing.coefficient > 9) return 0;
      open &= digit_bit(static_cast<int>(rest / closing.coefficient));
    }
    return open;
  }

  void try_letter(std::size_t at, DigitSet used) {
    // Once over budget, further calls return here at once, so the whole walk unwinds without a
    // separate stop flag.
    if (++tried_ > most_) return;
    if (at == letter_count_) {
      ++solutions_.count;
      for (std::size_t i = 0; i < letter_count_; ++i) solutions_.supported[letters_[i]] |= digit_bit(digits_[letters_[i]]);
      if (solutions_.first.size() < keep_) solutions_.first.push_back(digits_);
      return;
    }
    const int letter = letters_[at];
    for (DigitSet open = forced(at, domains_[letter] & static_cast<DigitSet>(~used)); open != 0; open &= open - 1) {
      digits_[letter] = lowest_digit(open);
      try_letter(at + 1, used | digit_bit(digits_[letter]));
    }
    digits_[letter] = 0;
  }

  const std::vector<LinearRelation>& relations_;
  const Domains& domains_;
  std::size_t keep_;
  long most_;
  long tried_ = 0;
  // Where a relation's last letter is tried, which it is and its coefficient.
  struct Closing {
    std::size_t at = 0;
    int letter = 0;
    int coefficient = 0;
  };
  std::array<int, kLetterCount> letters_{};
  std::size_t letter_count_ = 0;
  std::vector<Closing> closes_;  // one a relation
  std::array<int, kLetterCount> digits_{};
  RelationSolutions solutions_;
};

}  // namespace

RelationSolutions solve_relations(const std::vector<LinearRelation>& relations, const Domains& domains,
                                  std::size_t keep, long most, bool& gave_up) {
  return RelationSearch(relations, domains, keep, most).run(gave_up);
}

}  // namespace lettercross
