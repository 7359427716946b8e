#include "explain/letter_lists.hpp"

namespace lettercross {

std::string letter_names(const std::vector<int>& letters) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += i + 1 == letters.size() ? " and " : ", ";
    text += kLetters[letters[i]];
  }
  return text;
}

std::string changes_text(const Domains& before, const Domains& after) {
  std::string text;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (before[letter] == after[letter]) continue;
    if (!text.empty()) text += ", ";
    const char name = kLetters[letter];
    if (after[letter] == 0) {
      text += std::string("no digit is left for ") + name;
    } else if (is_single(after[letter])) {
      text += std::string(1, name) + " = " + static_cast<char>('0' + lowest_digit(after[letter]));
    } else {
      text += std::string(1, name) + " \u2260 " + digit_list(before[letter] & ~after[letter]);
    }
  }
  return text;
}

}  // namespace lettercross
