#include "explain/tail_walk.hpp"

namespace lettercross {
namespace {

constexpr long kPowerOfTen[] = {1, 10, 100, 1000, 10000};

// `value` modulo `power`, from 0 up.
long remainder_of(long value, long power) { return (value % power + power) % power; }

class TailWalk {
 public:
  TailWalk(const Domains& domains, const WalkOrder& order, const TailWeights& weights, const TailForm& form,
           const MarksWanted& wanted)
      : domains_(domains), order_(order), weights_(weights), form_(form), wanted_(wanted) {}

  Support run() {
    walk(0, 0, 0, 0, 0);
    return support_;
  }

 private:
  long combined(long left, long right) const { return form_.sum ? left + right : left * right; }

  // The marks of a full combination: -1 when it fails.
  int marks(long left, long right, long result) const {
    const long value = combined(left, right);
    if (form_.whole) return value == result ? 1 : -1;
    const long modulus = kPowerOfTen[form_.places];
    if (value % modulus != result) return -1;
    return form_.sum ? 1 << (value / modulus) : 1;
  }

  // The letters before `at` are tried; `left`, `right` and `result` are
  // what their digits add to the three numbers' last places. Letters not
  // tried yet stand only in places above those filled so far, so the
  // places filled hold or not whatever they turn out to be.
  bool walk(std::size_t at, DigitSet used, long left, long right, long result) {
    if (at == order_.letters.size()) {
      return detail::record_combination(support_, values_, marks(left, right, result), domains_, order_.letters,
                                        wanted_);
    }
    const int letter = order_.letters[at];
    DigitSet open = domains_[letter] & static_cast<DigitSet>(~used);
    const int places = order_.filled[at + 1];
    const long power = kPowerOfTen[places];
    const bool decided = places > 0 && order_.decided[at];
    if (decided) {
      // The result's digit there is what the places below and the terms
      // leave over.
      const long needed = remainder_of(combined(left, right) - result, power);
      const long unit = kPowerOfTen[places - 1];
      if (needed % unit != 0) return false;
      open &= digit_bit(static_cast<int>(needed / unit));
    }
    for (; open != 0; open &= open - 1) {
      const int digit = lowest_digit(open);
      const long next_left = left + digit * weights_.left[at];
      const long next_right = right + digit * weights_.right[at];
      const long next_result = result + digit * weights_.result[at];
      if (places > 0 && !decided && remainder_of(combined(next_left, next_right) - next_result, power) != 0) continue;
      values_[letter] = digit;
      if (walk(at + 1, used | digit_bit(digit), next_left, next_right, next_result)) return true;
    }
    return false;
  }

  const Domains& domains_;
  const WalkOrder& order_;
  const TailWeights& weights_;
  const TailForm& form_;
  const MarksWanted& wanted_;
  DigitValues values_{};
  Support support_;
};

}  // namespace

TailWeights tail_weights(const GridView& view, const Relation& relation, int width, const WalkOrder& order) {
  // Each letter's place in the walk.
  std::array<std::size_t, kLetterCount> at{};
  for (std::size_t i = 0; i < order.letters.size(); ++i) at[static_cast<std::size_t>(order.letters[i])] = i;
  TailWeights weights;
  const auto weigh = [&](const NumberView& number, std::array<long, kLetterCount>& into) {
    for (int place = 0; place < width; ++place) {
      const LetterCode code = number.code[static_cast<std::size_t>(3 - place)];
      if (code < kLetterCount) into[at[code]] += kPowerOfTen[place];
    }
  };
  weigh(view.number[relation.p], weights.left);
  weigh(view.number[relation.q], weights.right);
  weigh(view.number[relation.s], weights.result);
  return weights;
}

Support tail_support(const Domains& domains, const std::vector<int>& letters, const WalkOrder& order,
                     const TailWeights& weights, const TailForm& form, const MarksWanted& wanted) {
  Support support = TailWalk(domains, order, weights, form, wanted).run();
  if (support.combinations <= 4) detail::order_first(support, letters);
  return support;
}

}  // namespace lettercross
