#include "explain/knowledge_clash.hpp"

#include "explain/step_text.hpp"

namespace lettercross {
namespace {

std::string letter_text(int letter) { return std::string(1, kLetters[static_cast<std::size_t>(letter)]); }
std::string digit_text(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

bool equation_known(const GridView& view, int equation, const Knowledge& knowledge) {
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  for (const int n : {relation.p, relation.q, relation.s}) {
    for (const LetterCode code : view.number[static_cast<std::size_t>(n)].code) {
      if (code < kLetterCount && knowledge.known[code] < 0) return false;
    }
  }
  return true;
}

std::string false_equation(const GridView& view, const Knowledge& knowledge) {
  DigitValues digits{};
  for (int letter = 0; letter < kLetterCount; ++letter) digits[letter] = std::max(knowledge.known[letter], 0);
  for (int e = 0; e < 6; ++e) {
    if (equation_known(view, e, knowledge) && !equation_holds(view, e, digits)) {
      return "with your digits, " + arithmetic_text(view, e, digits) + ", which is false";
    }
  }
  return "";
}

std::string plain_clash(const GridView& view, const Knowledge& knowledge) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const int digit = knowledge.known[letter];
    if (digit < 0) {
      if ((knowledge.ruled_out[letter] & kAllDigits) == kAllDigits) {
        return "you ruled out every digit for " + letter_text(letter);
      }
      continue;
    }
    if ((knowledge.ruled_out[letter] & digit_bit(digit)) != 0) {
      return letter_text(letter) + " = " + digit_text(digit) + " is a digit you ruled out for " + letter_text(letter);
    }
    for (int other = letter + 1; other < kLetterCount; ++other) {
      if (knowledge.known[other] == digit) {
        return letter_text(letter) + " and " + letter_text(other) + " cannot both be " + digit_text(digit) +
               ": every letter has its own digit";
      }
    }
  }
  for (const NumberView& number : view.number) {
    if (number.length == 0) continue;
    const int lead = number.code[static_cast<std::size_t>(4 - number.length)];
    if (knowledge.known[lead] == 0) {
      return letter_text(lead) + " = 0 cannot hold: " + letter_text(lead) + " leads the number " + number.text;
    }
  }
  return "";
}

bool holds_something(const Knowledge& knowledge) {
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (knowledge.known[letter] >= 0 || knowledge.ruled_out[letter] != 0) return true;
  }
  return false;
}

}  // namespace

ReasoningState start_state(const Knowledge& knowledge) {
  ReasoningState state;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    state.domains[letter] = knowledge.known[letter] >= 0 ? digit_bit(knowledge.known[letter])
                                                         : static_cast<DigitSet>(kAllDigits & ~knowledge.ruled_out[letter]);
  }
  settle_known_digits(state.domains);
  return state;
}

std::string knowledge_clash(const GridView& view, const Explainer& explainer, const Knowledge& knowledge) {
  if (!holds_something(knowledge)) return "";
  if (std::string text = false_equation(view, knowledge); !text.empty()) return text;
  if (std::string text = plain_clash(view, knowledge); !text.empty()) return text;
  std::vector<ChainLink> chain;
  bool cut = false;
  ReasoningState state = start_state(knowledge);
  if (!any_empty(state.domains) && !explainer.refute(state, Explainer::kDeepestTrial, chain, cut)) return "";
  // A puzzle without a solution fails whatever is held; its steps say why.
  std::vector<ChainLink> own;
  if (explainer.refute(ReasoningState{open_domains(), no_carry_facts()}, Explainer::kDeepestTrial, own, cut)) return "";
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (knowledge.known[letter] < 0) continue;
    Knowledge alone;
    alone.known[letter] = knowledge.known[letter];
    std::vector<ChainLink> alone_chain;
    if (explainer.refute(start_state(alone), Explainer::kDeepestTrial, alone_chain, cut)) {
      return letter_text(letter) + " = " + digit_text(knowledge.known[letter]) + " cannot hold: with it, " +
             chain_text(view, alone_chain);
    }
  }
  if (chain.empty()) return "what you hold leaves a letter without digits";
  return "what you hold cannot all hold together: with it, " + chain_text(view, chain);
}

}  // namespace lettercross
