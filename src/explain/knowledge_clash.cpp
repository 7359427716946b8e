/*
 * Decides whether what a person holds can still lead to a solution and, if not, which kind of
 * clash to report. knowledge_clash goes from the cheapest and most direct findings to the costlier
 * ones: a fully known equation that is false, a clash visible in the digits alone, then refutation
 * by the explainer. When the explainer refutes the held facts, further refutations from fewer
 * facts narrow down the cause. clash_text then words the result, and needs the same held facts
 * because it reads the digits from them again.
 */
#include "explain/knowledge_clash.hpp"

#include <algorithm>
#include <vector>

#include "explain/step_text.hpp"

namespace lettercross {
namespace {

std::string letter_text(int letter) { return std::string(1, kLetters[static_cast<std::size_t>(letter)]); }
std::string digit_text(int digit) { return std::string(1, static_cast<char>('0' + digit)); }

DigitValues known_digits(const HeldFacts& held) {
  DigitValues digits{};
  // An unknown letter gives -1 here and is stored as 0, so the values mean something only for
  // equations that equation_known accepts. The entry for padding stays 0 from the initialisation.
  for (int letter = 0; letter < kLetterCount; ++letter) digits[letter] = std::max(known_digit(held, letter), 0);
  return digits;
}

bool equation_known(const GridView& view, int equation, const HeldFacts& held) {
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  for (const int n : {relation.p, relation.q, relation.s}) {
    for (const LetterCode code : view.number[static_cast<std::size_t>(n)].code) {
      if (code < kLetterCount && known_digit(held, code) < 0) return false;
    }
  }
  return true;
}

KnowledgeClash false_equation(const GridView& view, const HeldFacts& held) {
  KnowledgeClash clash;
  const DigitValues digits = known_digits(held);
  for (int e = 0; e < 6; ++e) {
    // The order matters: equation_known must pass first, or unknown letters would be computed as 0
    // and a sound equation could look false.
    if (equation_known(view, e, held) && !equation_holds(view, e, digits)) {
      clash.kind = ClashKind::kFalseEquation;
      clash.equation = e;
      return clash;
    }
  }
  return clash;
}

KnowledgeClash plain_clash(const GridView& view, const HeldFacts& held) {
  KnowledgeClash clash;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    clash.letter = letter;
    if (held.digits[letter] == 0) {
      clash.kind = ClashKind::kEveryDigitRuledOut;
      return clash;
    }
    const int digit = known_digit(held, letter);
    if (digit < 0) continue;
    clash.digit = digit;
    // Starting after `letter` is enough, since any pair with an earlier letter was compared when
    // that letter had its turn.
    for (int other = letter + 1; other < kLetterCount; ++other) {
      if (known_digit(held, other) == digit) {
        clash.kind = ClashKind::kSharedDigit;
        clash.other = other;
        return clash;
      }
    }
  }
  for (std::size_t n = 0; n < view.number.size(); ++n) {
    const NumberView& number = view.number[n];
    if (number.length == 0) continue;
    const int lead = number.code[static_cast<std::size_t>(4 - number.length)];
    if (known_digit(held, lead) == 0) {
      clash.kind = ClashKind::kLeadingZero;
      clash.letter = lead;
      clash.digit = 0;
      clash.number = static_cast<int>(n);
      return clash;
    }
  }
  // A fresh value, because the first loop has been writing letters and digits into `clash` even
  // though it found nothing.
  return KnowledgeClash{};
}

// The equation whose check ends a refutation; -1 when a case split or a
// rule about all the letters ends it, which no one equation names.
int failing_equation(const std::vector<ChainLink>& chain) {
  if (chain.empty()) return -1;
  const ChainLink& last = chain.back();
  return last.contradiction && !last.nested ? last.deduction.equation : -1;
}

}  // namespace

HeldFacts start_state(const HeldFacts& held) {
  HeldFacts state = held;
  // Works on a copy, so the caller's facts stay as they were given for the later checks and for
  // the text.
  settle_known_digits(state.digits);
  return state;
}

KnowledgeClash knowledge_clash(const GridView& view, const Explainer& explainer, const HeldFacts& held) {
  if (!holds_something(held)) return KnowledgeClash{};
  if (KnowledgeClash clash = false_equation(view, held); clash.kind != ClashKind::kNone) return clash;
  if (KnowledgeClash clash = plain_clash(view, held); clash.kind != ClashKind::kNone) return clash;
  std::vector<ChainLink> chain;
  bool cut = false;
  HeldFacts state = start_state(held);
  // plain_clash has already reported letters held with no digits, so an empty set here comes from
  // start_state. The refutation is then skipped and `chain` stays empty, which is what leads to
  // kNoDigitLeft further down.
  if (!any_empty(state.digits) && !explainer.refute(state, Explainer::kDeepestTrial, chain, cut)) {
    return KnowledgeClash{};
  }
  // A puzzle without a solution fails whatever is held; its steps say why.
  std::vector<ChainLink> own;
  if (explainer.refute(HeldFacts{}, Explainer::kDeepestTrial, own, cut)) {
    return KnowledgeClash{};
  }
  // Each known digit is tried with every other held fact dropped. As the bare puzzle was not
  // refuted just above, a refutation here can be blamed on that one digit. The lowest such letter
  // is reported.
  KnowledgeClash clash;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    const int digit = known_digit(held, letter);
    if (digit < 0) continue;
    HeldFacts alone;
    alone.digits[letter] = digit_bit(digit);
    std::vector<ChainLink> alone_chain;
    if (explainer.refute(start_state(alone), Explainer::kDeepestTrial, alone_chain, cut)) {
      clash.kind = ClashKind::kWrongDigit;
      clash.letter = letter;
      clash.digit = digit;
      clash.equation = failing_equation(alone_chain);
      return clash;
    }
  }
  // From here on no single digit is to blame, so the equation comes from the refutation of
  // everything held; it is -1 when the chain is empty.
  clash.equation = failing_equation(chain);
  if (chain.empty()) {
    clash.kind = ClashKind::kNoDigitLeft;
    return clash;
  }
  // The digits set alone can hold: then the pencil marks took a digit the
  // solution needs. Which one is not said, as it would be a right digit.
  HeldFacts digits_only;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (const int digit = known_digit(held, letter); digit >= 0) digits_only.digits[letter] = digit_bit(digit);
  }
  std::vector<ChainLink> digits_chain;
  // Say A = 3 and B = 5 each passed alone. If the two together are refuted, the result is
  // kTogether; if they are not, the failure needed more than the set digits and the result is
  // kRuledOutNeeded.
  const bool digits_fail = explainer.refute(start_state(digits_only), Explainer::kDeepestTrial, digits_chain, cut);
  clash.kind = digits_fail ? ClashKind::kTogether : ClashKind::kRuledOutNeeded;
  return clash;
}

std::string clash_text(const GridView& view, const KnowledgeClash& clash, const HeldFacts& held) {
  // Each kind of clash fills in only some of the fields, so a negative letter or digit becomes an
  // empty string here instead of being used as an index or a character.
  const std::string letter = clash.letter >= 0 ? letter_text(clash.letter) : "";
  const std::string digit = clash.digit >= 0 ? digit_text(clash.digit) : "";
  // Only the equation that fails, never the conclusions on the way to it.
  const std::string fails =
      clash.equation >= 0 ? view.equation[static_cast<std::size_t>(clash.equation)].name + " fails"
                          : "the equations cannot all hold";
  switch (clash.kind) {
    case ClashKind::kNone: break;
    case ClashKind::kFalseEquation:
      // This kind is reported only for an equation whose letters are all known, so none of the
      // digits shown is a 0 standing in for an unknown.
      return "with your digits, " + arithmetic_text(view, clash.equation, known_digits(held)) + ", which is false";
    case ClashKind::kSharedDigit:
      return letter + " and " + letter_text(clash.other) + " cannot both be " + digit +
             ": every letter has its own digit";
    case ClashKind::kEveryDigitRuledOut: return "you ruled out every digit for " + letter;
    case ClashKind::kLeadingZero:
      return letter + " = 0 cannot hold: " + letter + " leads the number " +
             view.number[static_cast<std::size_t>(clash.number)].text;
    case ClashKind::kWrongDigit: return letter + " = " + digit + " cannot hold: with it, " + fails;
    case ClashKind::kRuledOutNeeded:
      return "a digit you ruled out is needed: without it, " +
             (clash.equation >= 0 ? view.equation[static_cast<std::size_t>(clash.equation)].name + " cannot hold"
                                  : std::string("the equations cannot all hold"));
    case ClashKind::kTogether: return "the digits you set cannot all hold together: with them, " + fails;
    case ClashKind::kNoDigitLeft: return "what you hold leaves a letter without digits";
  }
  return "";
}

}  // namespace lettercross
