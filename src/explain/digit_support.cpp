/*
 * Sorts the few combinations a support stores by their digits, letter by letter, keeping each
 * one's marks beside it.
 */
#include "explain/digit_support.hpp"

#include <utility>

namespace lettercross::detail {

// The count must be at most 4, the size of both arrays, so callers test it first; 0 or 1 leaves
// nothing to sort.
void order_first(Support& support, const std::vector<int>& letters) {
  const auto before = [&](std::size_t a, std::size_t b) {
    const DigitValues& one = support.first[a];
    const DigitValues& other = support.first[b];
    for (const int letter : letters) {
      if (one[letter] != other[letter]) return one[letter] < other[letter];
    }
    return false;
  };
  // At most four: an insertion sort.
  for (std::size_t i = 1; i < static_cast<std::size_t>(support.combinations); ++i) {
    for (std::size_t j = i; j > 0 && before(j, j - 1); --j) {
      std::swap(support.first[j], support.first[j - 1]);
      std::swap(support.first_marks[j], support.first_marks[j - 1]);
    }
  }
}

}  // namespace lettercross::detail
