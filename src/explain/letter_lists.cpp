/*
 * Joins letters into a list for a sentence and spells out, letter by letter, how two sets of
 * domains differ.
 */
#include "explain/letter_lists.hpp"

namespace lettercross {

std::string letter_names(const std::vector<int>& letters, const char* last_word) {
  std::string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += i + 1 == letters.size() ? std::string(" ") + last_word + " " : std::string(", ");
    text += kLetters[letters[i]];
  }
  return text;
}

std::string changes_text(const Domains& before, const Domains& after) {
  std::string text;
  std::vector<int> emptied;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (before[letter] == after[letter]) continue;
    // An emptied letter waits for the end, so that the letters with no digit left share one phrase
    // there.
    if (after[letter] == 0) {
      emptied.push_back(letter);
      continue;
    }
    if (!text.empty()) text += ", ";
    const std::string name(1, kLetters[letter]);
    if (is_single(after[letter])) {
      text += name + " = " + static_cast<char>('0' + lowest_digit(after[letter]));
    } else {
      // The digits lost since `before` are listed: {1, 2, 5} cut to {2, 5} gives 1.
      text += name + " \u2260 " + digit_list(before[letter] & ~after[letter]);
    }
  }
  if (!emptied.empty()) text += (text.empty() ? "" : ", ") + std::string("no digit is left for ") + letter_names(emptied);
  return text;
}

}  // namespace lettercross
