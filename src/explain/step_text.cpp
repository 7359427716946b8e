/*
 * Turns solver steps for a letter puzzle into English sentences. step_text chooses the wording by
 * the kind of step; for a deduction it joins the equation's label, the reason and the conclusion,
 * and reason_text sends the facts to the writer for their type. A trial goes from main_trial_text
 * through case_text, chain_text and link_text, which returns to trial_text for a nested trial, so
 * the recursion is as deep as the trials are nested. The functions only read what they are given
 * and return new strings; the digits before and after a step must be worked out beforehand. A
 * digit set is a bit mask, and 0 means that no digit is left.
 */
#include "explain/step_text.hpp"

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "explain/letter_lists.hpp"
#include "explain/place_checks.hpp"

namespace lettercross {
namespace {

// Indexed by column, with the units as 0, so a place passed to carry_fact must stay within 0 to 3.
const char* const kPlaceNames[] = {"units", "tens", "hundreds", "thousands"};
// Indexed by how many last places a check compares, 1 to 4; entry 0 only keeps the index equal to
// that number.
const char* const kLastPlaces[] = {"", "units", "last two places", "last three places", "last four places"};

// Holds for 0 to 9 only: the digit is added to the character '0', so 10 would already give a
// character that is no digit.
std::string digit_text(int digit) { return std::string(1, static_cast<char>('0' + digit)); }
// The index must be a real letter. Several fact fields use a number below 0 for "no letter", so
// callers test for that before they come here.
std::string letter_text(int letter) { return std::string(1, kLetters[static_cast<std::size_t>(letter)]); }

// The characters of a number's piece with each letter replaced by its digit.
std::string with_digits(const std::string& piece, const DigitValues& digits) {
  std::string text;
  for (const char ch : piece) {
    // A character outside A to K, or one for which letter_index gives a number below 0, is copied
    // as it stands. Plus signs, spaces and ready digits therefore survive, and a whole phrase can
    // be passed: with C = 6 and A = 2, "C + A + 1" becomes "6 + 2 + 1".
    const int letter = ch >= 'A' && ch <= 'K' ? letter_index(ch) : -1;
    text += letter >= 0 ? static_cast<char>('0' + digits[static_cast<std::size_t>(letter)]) : ch;
  }
  return text;
}

// Any code from kLetterCount up is written as "0", so the result is one character whatever stands
// in that place.
std::string place_char(const NumberView& number, int place) {
  const LetterCode code = code_at(number, place);
  return code < kLetterCount ? letter_text(code) : "0";
}

// "C + A + 1 ends in F" for one column of a sum; the last column compares
// with everything the result has left: "C + A + 1 = BF".
std::string column_text(const GridView& view, int equation, const CheckFacts& check, int carry_in,
                        const DigitValues* digits) {
  // p and q are the two numbers joined on the left and s is what they come to. This also holds for
  // a subtraction or division, which is why the texts built from the relation can differ from the
  // equation as printed.
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  const NumberView& p = view.number[static_cast<std::size_t>(relation.p)];
  const NumberView& q = view.number[static_cast<std::size_t>(relation.q)];
  const NumberView& s = view.number[static_cast<std::size_t>(relation.s)];
  const int column = check.column;
  const bool last = column == sum_columns(view, relation) - 1;
  // A term too short for this place adds nothing and is left out.
  std::string left;
  for (const NumberView* term : {&p, &q}) {
    if (term->length > column) left += (left.empty() ? "" : " + ") + place_char(*term, column);
  }
  // Both numbers can be too short for the column; then a carry is all that may arrive there, and
  // the sum still needs a left side.
  if (left.empty()) left = "0";
  // carry_in has three states: 1 is written out, 0 is known but adds nothing to the text, and
  // below 0 is open, shown as "(0 or 1)".
  if (carry_in == 1) left += " + 1";
  if (carry_in < 0) left += " + (0 or 1)";
  // Text runs from the highest place down, while columns count from the units up. With a result of
  // length 3 and column 1, substr(0, 2) keeps the first two characters, which are the places from
  // the tens upward.
  std::string right = last ? (s.length > column ? s.text.substr(0, static_cast<std::size_t>(s.length - column)) : "0")
                           : place_char(s, column);
  if (digits != nullptr) {
    left = with_digits(left, *digits);
    right = with_digits(right, *digits);
  }
  return left + (last ? " = " : " ends in ") + right;
}

// "BF + CB ends in KD" for the last places; "HEA x BG = DHJE" for the
// whole; a subtraction or division reads as the sum or product it stands for.
std::string places_text(const GridView& view, int equation, bool whole, int places, const DigitValues* digits) {
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  auto piece = [&](int n) {
    const NumberView& number = view.number[static_cast<std::size_t>(n)];
    const std::string text = whole ? number.text : tail_text(number, places);
    return digits != nullptr ? with_digits(text, *digits) : text;
  };
  // Every relation that is not a sum is written as a product, so a division appears as its two
  // factors and what they multiply to.
  const char* op = relation.kind == RelationKind::kSum ? " + " : " x ";
  return piece(relation.p) + op + piece(relation.q) + (whole ? " = " : " ends in ") + piece(relation.s);
}

// carry_in matters only to a column check, and check.places only to a check that is neither a
// column nor the whole equation.
std::string check_form(const GridView& view, int equation, const CheckFacts& check, int carry_in,
                       const DigitValues* digits) {
  return check.shape == CheckShape::kColumn
             ? column_text(view, equation, check, carry_in, digits)
             : places_text(view, equation, check.shape == CheckShape::kWhole, check.places, digits);
}

// One surviving combination: the left side with its digits and what it
// comes to, "6 + 2 + 1 = 9", "25 x 17 = 425".
std::string combination_text(const GridView& view, int equation, const CheckFacts& check, int carry_in,
                             const DigitValues& digits) {
  const Relation& relation = view.equation[static_cast<std::size_t>(equation)].relation;
  const bool sum = relation.kind == RelationKind::kSum;
  long p = 0;
  long q = 0;
  std::string text;
  if (check.shape == CheckShape::kColumn) {
    for (const int n : {relation.p, relation.q}) {
      const NumberView& term = view.number[static_cast<std::size_t>(n)];
      if (term.length <= check.column) continue;
      const int digit = digits[code_at(term, check.column)];
      text += (text.empty() ? "" : " + ") + std::to_string(digit);
      p += digit;
    }
    if (text.empty()) text = "0";
    if (carry_in == 1) text += " + 1";
    // The total is given in full, not cut to its last digit: 7 and 5 with a carry of 1 give "7 + 5
    // + 1 = 13". An open carry, below 0, is counted as nothing.
    return text + " = " + std::to_string(p + std::max(carry_in, 0));
  }
  // The factors or terms are cut to this width, but the result is not: a product check on one
  // place with 7 and 8 reads "7 x 8 = 56". Four places are taken for a check of the whole
  // equation.
  const int width = check.shape == CheckShape::kWhole ? 4 : check.places;
  p = tail_value(view.number[static_cast<std::size_t>(relation.p)], digits, width);
  q = tail_value(view.number[static_cast<std::size_t>(relation.q)], digits, width);
  return std::to_string(p) + (sum ? " + " : " x ") + std::to_string(q) + " = " + std::to_string(sum ? p + q : p * q);
}

// Any carry other than 0 reads as a carry of 1, an open one below 0 included, so the carry must be
// known before this is called; check_text tests carry_in >= 0 for that reason.
std::string carry_fact(int place, int carry) {
  return (carry == 0 ? std::string("no carry into the ") : std::string("a carry of 1 into the ")) + kPlaceNames[place];
}

// "0, 1 or 5".
std::string or_list(DigitSet set) {
  std::string text;
  // left & (left - 1) clears the lowest bit, so digits come out in rising order, and a result of 0
  // marks the last one. For {0, 1, 5} the loop adds "0", then ", 1", then " or 5"; an empty set
  // gives "".
  for (DigitSet left = set; left != 0; left &= left - 1) {
    const bool last = (left & (left - 1)) == 0;
    if (!text.empty()) text += last ? " or " : ", ";
    text += digit_text(lowest_digit(left));
  }
  return text;
}

// One failure in words: what it says of the digits ruled out, after
// "with E = 1 or 9" when it is said of them (`subject`, "" otherwise).
struct FailureWords {
  std::string subject;
  // With a subject, this opens with a space or a comma because it is attached directly to the
  // subject, and failures_text reads that first character to decide on a further comma. Without a
  // subject it is a clause of its own.
  std::string said;
};

FailureWords failure_words(const CheckReason& reason, const FailureGroup& group) {
  // A group need not belong to one letter; its letter is then below 0 and cannot be used as an
  // index.
  const std::string name = group.letter >= 0 ? letter_text(group.letter) : "";
  const std::string digits = or_list(group.digits);
  const std::string subject = name + " = " + digits;
  switch (group.why) {
    case DigitFailure::kNoEnding:
      switch (reason.pattern) {
        case EndingPattern::kSquare: return {"", "no square ends in " + digits};
        case EndingPattern::kFactorFive: return {"", "a product with a factor 5 ends in 0 or 5"};
        case EndingPattern::kEvenFactor: return {"", letter_text(reason.even_factor) + " is even, so the product is even"};
        // This leaves only the inner switch, so control goes on to the two returns below that
        // speak of the digits left.
        case EndingPattern::kDigitsLeft: break;
      }
      // The shorter list: the units it takes, or those it never takes.
      if (digit_count(group.endings) > 5) return {"", "with the digits left it never ends in " + digits};
      // Reached with five possible endings or fewer. With six or more, at most four digits can be
      // missing, so the line above names the digits ruled out instead.
      return {"", "with the digits left it ends only in " + or_list(group.endings)};
    case DigitFailure::kEndingsMiss:
      // The clash is told from the side that has something to list: the endings that do occur, or,
      // if there are none, the digits the other letter still has and that are never reached.
      if (group.endings != 0) {
        return {subject, " it ends in " + or_list(group.endings) + ", which " + letter_text(group.other) + " cannot be"};
      }
      return {subject, " it never ends in " + or_list(group.needed) + ", all " + letter_text(group.other) + " has left"};
    case DigitFailure::kNeedsOther:
      // or_list would return "" for an empty set and leave "would have to be" without an end, so
      // this case has its own sentence.
      if (group.needed == 0) return {subject, " no digit of " + letter_text(group.other) + " fits"};
      return {subject, ", " + letter_text(group.other) + " would have to be " + or_list(group.needed)};
    case DigitFailure::kTimesOne: return {"", "a factor 1 leaves the other factor's digit in the units"};
    // Leaves the switch for the code below, which tries three wordings from the most exact to the
    // vaguest: letters that would repeat the digit, a pair that would share one, or just "two
    // letters".
    case DigitFailure::kSharesDigit: break;
  }
  // Here the mask holds letters, not digits: bit n stands for letter n.
  if (group.repeaters != 0) {
    std::vector<int> repeaters;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if ((group.repeaters & (1u << letter)) != 0) repeaters.push_back(letter);
    }
    // Without a letter of its own the group speaks of the digit itself: 0 with repeaters B and C
    // gives "a 0 for B or C would need a second 0".
    if (group.letter < 0) return {"", "a " + digits + " for " + letter_names(repeaters, "or") + " would need a second " + digits};
    return {"", subject + " would give " + letter_names(repeaters, "or") + " the same digit"};
  }
  if (group.first >= 0) {
    return {subject, ", " + letter_text(group.first) + " and " + letter_text(group.second) + " would share a digit"};
  }
  return {subject, ", two letters would share a digit"};
}

// "no square ends in 3, 7 or 8; E = 5 would give K the same digit"; digits
// that fail alike are named together: "with E = 1 or 9, or B = 3, it ...".
std::string failures_text(const CheckReason& reason) {
  std::vector<FailureWords> merged;
  for (const FailureGroup& group : reason.groups) {
    FailureWords words = failure_words(reason, group);
    // Two failures merge only if their words are equal and both have a subject or both have none;
    // otherwise a subject would be attached to a clause that was not written to follow one.
    auto same = std::find_if(merged.begin(), merged.end(), [&](const FailureWords& earlier) {
      return earlier.said == words.said && earlier.subject.empty() == words.subject.empty();
    });
    if (same == merged.end()) {
      // Moving is allowed because `words` is not read again in this branch; the other branch still
      // needs its subject.
      merged.push_back(std::move(words));
    } else if (!words.subject.empty()) {
      // The same words without a subject add nothing new, so they fall through both branches and
      // are said just once.
      same->subject += ", or " + words.subject;
    }
  }
  std::string text;
  for (const FailureWords& words : merged) {
    // "with H = 5, or E = 5, it ...": the list of subjects closed by a comma.
    const bool several = words.subject.find(", or ") != std::string::npos && words.said.front() == ' ';
    // Words that open with a comma bring their own, and a single subject before a space needs
    // none: "with H = 5 it ends in 3". Only a list of subjects followed by a space gets the extra
    // comma.
    text += (text.empty() ? "" : "; ") +
            (words.subject.empty() ? words.said : "with " + words.subject + (several ? "," : "") + words.said);
  }
  return text;
}

// Why a check rules digits out: the combinations that survive when there
// are at most three, else what goes wrong with each digit ruled out.
std::string check_text(const GridView& view, const Deduction& deduction, const CheckFacts& check,
                       const Domains& before, const CheckReason& reason) {
  // The deduction must belong to an equation, as its index is used untested. The first case that
  // fits below decides the wording: no combination, combinations few enough to show, only a carry
  // settled, failures explained, a long case analysis, and last the bare pattern. Moving a case
  // changes which reason the reader gets.
  const EquationView& eq = view.equation[static_cast<std::size_t>(deduction.equation)];
  const bool sum = eq.relation.kind == RelationKind::kSum;
  std::string where;
  if (check.shape == CheckShape::kColumn) {
    const int columns = sum_columns(view, eq.relation);
    // A sum with a single column needs no place name, since there is no other column to confuse it
    // with.
    if (columns > 1) where = std::string("in the ") + kPlaceNames[check.column] + ", ";
    // Nothing is carried into the units, and an open carry is already part of the pattern as "(0
    // or 1)". A carry of 1 in column 1 gives "in the tens, a carry of 1 into the tens: ".
    if (check.column > 0 && check.carry_in >= 0) where += carry_fact(check.column, check.carry_in) + ": ";
  } else if (check.shape == CheckShape::kPlaces) {
    where = std::string("in the ") + kLastPlaces[check.places] + " ";
  }
  // The sum or product goes in front of the place, because the places named after it are those of
  // this reading and not of the equation as printed.
  if (eq.op == OpCode::kSubtract || eq.op == OpCode::kDivide) {
    where = "read as " + places_text(view, deduction.equation, true, check.places, nullptr) + ", " + where;
  }
  // The whole equation is on the step's first words already.
  const bool whole = check.shape == CheckShape::kWhole;
  std::string text = where + (whole ? "it holds" : check_form(view, deduction.equation, check, check.carry_in, nullptr));
  if (check.combinations == 0) {
    // A needed digit that another letter holds explains more than a bare failure, so it is tried
    // first. clash_digit and clash_holder are read only when clash_letter is 0 or more.
    if (check.clash_letter >= 0) {
      return text + (whole ? " only with " : " needs ") + letter_text(check.clash_letter) + " = " +
             digit_text(check.clash_digit) + ", but " + letter_text(check.clash_holder) + " = " +
             digit_text(check.clash_digit) + " already";
    }
    return text + (whole ? "" : " holds") + " for none of the digits left";
  }
  if (!check.shown.empty()) {
    text += " only for ";
    for (std::size_t i = 0; i < check.shown.size(); ++i) {
      if (i > 0) text += i + 1 == check.shown.size() ? " and " : ", ";
      // shown_carry_in is either empty, and the check's one carry serves all combinations, or runs
      // parallel to `shown` with an entry for each; a shorter list would be read past its end.
      const int carry_in = check.shown_carry_in.empty() ? check.carry_in : check.shown_carry_in[i];
      text += combination_text(view, deduction.equation, check, carry_in, check.shown[i]);
    }
    return text;
  }
  // A check that only settles a carry needs no pattern: the carry says it.
  if (deduction.after == before) return text;
  if (reason.explained) return text + ": " + failures_text(reason);
  // With four or more undecided letters the text names the letters and gives a count, worded as a
  // lower bound, instead of claiming that a short pattern shows the result.
  if (deduction.undecided >= 4) {
    return "a case analysis over " + letter_names(deduction.letters) + ": " + text + " in " +
           std::to_string(check.combinations) + " or more ways, none with the digits ruled out";
  }
  // A column shows its pattern itself: the carry it may take, "+ (0 or 1)".
  if (check.shape == CheckShape::kColumn) return text;
  if (whole) return text + (sum ? " place by place with a carry of 0 or 1" : " only with the digits kept");
  return text + (sum ? ", with a carry of 0 or 1 out of each place"
                     : ": a product's last places come from its factors' last places alone");
}

std::string bounds_reason(const GridView& view, const Deduction& deduction, const BoundsFacts& facts) {
  const EquationView& eq = view.equation[static_cast<std::size_t>(deduction.equation)];
  const bool sum = eq.relation.kind == RelationKind::kSum;
  const std::string left = view.number[static_cast<std::size_t>(eq.relation.p)].text + (sum ? " + " : " x ") +
                           view.number[static_cast<std::size_t>(eq.relation.q)].text;
  const std::string& right = view.number[static_cast<std::size_t>(eq.relation.s)].text;
  std::string text;
  if (eq.op == OpCode::kSubtract || eq.op == OpCode::kDivide) text = "read as " + left + " = " + right + ", ";
  const std::vector<BoundClause>& clauses = facts.clauses;
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    // Each clause proves its bound by a digit that fails. With limit 4 and tried 5 as an upper
    // bound, B gives "B ≤ 4: with B = 5, " followed by the reason why 5 cannot work.
    const BoundClause& clause = clauses[i];
    if (i > 0) text += "; ";
    const std::string name = letter_text(clause.letter);
    text += name + (clause.upper ? " \u2264 " : " \u2265 ") + digit_text(clause.limit) + ": with " + name + " = " +
            digit_text(clause.tried) + ", ";
    // The tried digit fails because the ranges of the two sides do not meet. A left side of at
    // most 87 against a right side of at least 100 takes this branch; the other one is for a left
    // side whose lowest value is above the right side's highest, so a clause has to meet one of
    // the two.
    if (clause.left_high < clause.right_low) {
      text += left + " is at most " + std::to_string(clause.left_high) + " but " + right + " at least " +
              std::to_string(clause.right_low);
    } else {
      text += left + " is at least " + std::to_string(clause.left_low) + " but " + right + " at most " +
              std::to_string(clause.right_high);
    }
  }
  return text;
}

// A letter, or its digit where it is known or `way` gives one.
std::string term_text(int letter, const Domains& before, const DigitValues* way) {
  // A known digit wins over `way`, and without a `way` an open letter stays a letter. The same
  // call thus writes both the pattern and its filled-in form.
  if (is_single(before[letter])) return digit_text(lowest_digit(before[letter]));
  return way != nullptr ? digit_text((*way)[static_cast<std::size_t>(letter)]) : letter_text(letter);
}

// "C + J + 1 = H + 10": one column of a sum with its carries, the letters
// known by then as their digits; the last column's result in full ("= BF").
std::string relation_column_text(const GridView& view, const Relation& relation, const RelationColumn& column,
                                 const Domains& before, const DigitValues* way) {
  std::string left;
  for (const int n : {relation.p, relation.q}) {
    const NumberView& term = view.number[static_cast<std::size_t>(n)];
    if (term.length <= column.column) continue;
    const LetterCode code = code_at(term, column.column);
    left += (left.empty() ? "" : " + ") + (code < kLetterCount ? term_text(code, before, way) : "0");
  }
  if (left.empty()) left = "0";
  if (column.carry_in == 1) left += " + 1";
  const NumberView& result = view.number[static_cast<std::size_t>(relation.s)];
  // A carry_out below 0 means that no separate carry is given, so the result is read from its top
  // place down to this column: "BF" at column 0 gives both letters. With a known carry only this
  // place is read. std::max keeps the loop to at least one pass when the result is too short.
  const int top = column.carry_out < 0 ? std::max(result.length - 1, column.column) : column.column;
  std::string right;
  bool all_known = true;
  long value = 0;
  for (int place = top; place >= column.column; --place) {
    const LetterCode code = code_at(result, place);
    const bool letter = code < kLetterCount;
    const std::string said = letter ? term_text(code, before, way) : "0";
    // A place counts as known when its text is no longer the letter itself, that is, when
    // term_text put a digit there.
    all_known &= !letter || said != letter_text(code);
    // An open letter counts as 0 here, which does no harm: the value is used only if every place
    // read turned out to be known.
    value = 10 * value + (said[0] >= '0' && said[0] <= '9' ? said[0] - '0' : 0);
    right += said;
  }
  // With all places known the carry is folded into the number: a result digit 3 with a carry out
  // of 1 gives "= 13", where an open letter F would give "= F + 10".
  if (all_known) return left + " = " + std::to_string(value + 10L * std::max(column.carry_out, 0));
  return left + " = " + right + (column.carry_out == 1 ? " + 10" : "");
}

// "2C + J = 9": the letters counted up on the left, those counted down on
// the right, each side with the constant that keeps it positive; with
// `way`, its digits in place of the letters: "2·1 + 7 = 9".
std::string linear_text(const LinearRelation& relation, const DigitValues* way) {
  // The relation means that the terms add up to the constant, and whatever is negative changes
  // sides. 2C - J = -3 is therefore written "2C + 3 = J".
  std::string left;
  std::string right;
  for (const LinearTerm& term : relation.terms) {
    std::string& side = term.coefficient > 0 ? left : right;
    const int times = std::abs(term.coefficient);
    const std::string letter =
        way != nullptr ? digit_text((*way)[static_cast<std::size_t>(term.letter)]) : letter_text(term.letter);
    // The dot appears only between digits, where 2 times 1 would otherwise read as 21; "2C" needs
    // none, and a factor of 1 is left out.
    const std::string factor = times == 1 ? "" : std::to_string(times) + (way != nullptr ? "\u00b7" : "");
    side += (side.empty() ? "" : " + ") + factor + letter;
  }
  if (relation.constant < 0) left += (left.empty() ? "" : " + ") + std::to_string(-relation.constant);
  if (relation.constant > 0) right += (right.empty() ? "" : " + ") + std::to_string(relation.constant);
  // A side that received neither a term nor the constant is written as 0, so the text stays an
  // equation.
  return (left.empty() ? "0" : left) + " = " + (right.empty() ? "0" : right);
}

// "C ≤ 4, J ≥ 3": how far the relation's letters reach now.
std::string relation_bounds(const Deduction& deduction, const RelationFacts& facts, const Domains& before) {
  std::string text;
  for (const LinearTerm& term : facts.relation.terms) {
    const DigitSet was = before[term.letter];
    const DigitSet now = deduction.after[term.letter];
    // An emptied letter has no lowest or highest digit to report.
    if (now == 0) continue;
    const std::string name = letter_text(term.letter);
    const bool below = highest_digit(now) < highest_digit(was);
    const bool above = lowest_digit(now) > lowest_digit(was);
    // Only a moved end is reported. From 0 to 9 down to {3, 4, 5, 6} gives "3 ≤ C ≤ 6", while {1,
    // 2, 3} down to {1, 3} gives nothing, as both ends stay.
    if (!below && !above) continue;
    text += text.empty() ? "" : ", ";
    if (above && below) {
      text += digit_text(lowest_digit(now)) + " \u2264 " + name + " \u2264 " + digit_text(highest_digit(now));
    } else {
      text += name + (below ? " \u2264 " + digit_text(highest_digit(now)) : " \u2265 " + digit_text(lowest_digit(now)));
    }
  }
  return text;
}

// "the units say C + H = 10 and the tens C + J + 1 = H, so 2C + J = 9 only
// for 2·1 + 7 = 9, ..."; a single column with its carry out known says
// what it holds for, or how far its letters reach.
std::string relation_reason(const GridView& view, const Deduction& deduction, const RelationFacts& facts,
                            const Domains& before) {
  const Relation& relation = view.equation[static_cast<std::size_t>(deduction.equation)].relation;
  const bool single = facts.columns.size() == 1;
  std::string text;
  if (single) {
    // The carry out is what the column's own check leaves open: said first.
    const RelationColumn& column = facts.columns[0];
    // The carry out lands one column further up, so for a single column its number may be at most
    // 2, the last with a name above it, and carry_out must be known.
    const std::string out = carry_fact(column.column + 1, column.carry_out);
    if (column.column == 0) {
      text = out;
    } else if (column.carry_in == column.carry_out) {
      // Equal carries share one phrase: "no carry into the tens or the hundreds", or "a carry of 1
      // into the tens and the hundreds".
      text = carry_fact(column.column, column.carry_in) + (column.carry_in == 0 ? " or the " : " and the ") +
             kPlaceNames[column.column + 1];
    } else {
      text = carry_fact(column.column, column.carry_in) + " and " + out;
    }
    text += ", so the " + std::string(kPlaceNames[column.column]) + " say " +
            relation_column_text(view, relation, column, before, nullptr);
  } else {
    for (const RelationColumn& column : facts.columns) {
      // Both tests see the text as it was before this addition, so the first column gets "the ...
      // say" and each later one "and the ..." without the verb.
      text += std::string(text.empty() ? "the " : " and the ") + kPlaceNames[column.column] +
              (text.empty() ? " say " : " ") + relation_column_text(view, relation, column, before, nullptr);
    }
    // The combined relation comes ready-made in the facts. In the example above the function, H =
    // 10 - C put into C + J + 1 = H gives C + J + 1 = 10 - C, which is 2C + J = 9.
    text += ", so " + linear_text(facts.relation, nullptr);
  }
  const EquationView& eq = view.equation[static_cast<std::size_t>(deduction.equation)];
  // Added in front only now, because the loop above relies on `text` being empty to recognise its
  // first column.
  if (eq.op == OpCode::kSubtract) {
    text = "read as " + view.number[static_cast<std::size_t>(relation.p)].text + " + " +
           view.number[static_cast<std::size_t>(relation.q)].text + " = " +
           view.number[static_cast<std::size_t>(relation.s)].text + ", " + text;
  }
  if (facts.combinations == 0) return text + " holds for none of the digits left";
  // Combinations exist but none are listed, so the text tells how far the letters' ranges shrank,
  // or stops at the relation if no range did.
  if (facts.shown.empty()) {
    const std::string bounds = relation_bounds(deduction, facts, before);
    return bounds.empty() ? text : text + "; " + bounds;
  }
  text += " only for ";
  for (std::size_t i = 0; i < facts.shown.size(); ++i) {
    if (i > 0) text += i + 1 == facts.shown.size() ? " and " : ", ";
    const DigitValues& way = facts.shown[i];
    // For a single column the way fills in the open letters, so every place becomes a digit and
    // the result is printed as one number.
    text += single ? relation_column_text(view, relation, facts.columns[0], before, &way)
                   : linear_text(facts.relation, &way);
  }
  return text;
}

std::string identity_reason(const GridView& view, const Deduction& deduction) {
  const Relation& relation = view.equation[static_cast<std::size_t>(deduction.equation)].relation;
  const NumberView& s = view.number[static_cast<std::size_t>(relation.s)];
  const NumberView& p = view.number[static_cast<std::size_t>(relation.p)];
  // One factor has the same code as the result, and the other is the one that must be 1. If p is
  // not the repeated number, p itself is that other factor.
  const NumberView& factor = p.code == s.code ? view.number[static_cast<std::size_t>(relation.q)] : p;
  return s.text + " times " + factor.text + " is " + s.text + " again, and x\u00b7y = x means y = 1 or x = 0; " +
         s.text + " leads with a letter that is not 0";
}

std::string length_reason(const GridView& view, const Deduction& deduction) {
  // Indexed by the longer term's length, 1 to 4. Two numbers of at most n digits add up to less
  // than 2 times 10 to the n: 99 + 99 = 198 is below 200, so a three-digit result can only start
  // with 1.
  static constexpr const char* kBelow[] = {"", "20", "200", "2000", "20000"};
  const EquationView& eq = view.equation[static_cast<std::size_t>(deduction.equation)];
  const NumberView& p = view.number[static_cast<std::size_t>(eq.relation.p)];
  const NumberView& q = view.number[static_cast<std::size_t>(eq.relation.q)];
  const NumberView& s = view.number[static_cast<std::size_t>(eq.relation.s)];
  std::string text = p.text + " + " + q.text + " is below " + kBelow[std::max(p.length, q.length)] + ", yet " +
                     s.text + " has " + std::to_string(s.length) + " digits";
  if (eq.op == OpCode::kSubtract) text += " (the subtraction read as a sum)";
  return text;
}

// The letters a pattern names: leading letters, or the numbers an identity
// or a length reads.
std::string named_reason(const GridView& view, const Deduction& deduction, const NamedFacts& facts) {
  // Three kinds of rule share this type of facts, so the rule and not the type picks the wording;
  // any rule other than the two named is told as one about leading letters.
  switch (deduction.rule) {
    case Rule::kIdentity: return identity_reason(view, deduction);
    case Rule::kLength: return length_reason(view, deduction);
    default: return letter_names(facts.named) + (facts.named.size() == 1 ? " leads a number" : " lead a number");
  }
}

std::string all_different_reason(const AllDifferentFacts& facts) {
  // Ten different letters use up ten digits, so each digit needs a holder. A holder below 0 means
  // that no letter can take this digit, which is a contradiction and not a conclusion.
  if (facts.holder < 0) return "the ten letters take all ten digits, yet no letter can be " + digit_text(facts.digit);
  return "the ten letters take all ten digits, and only " + letter_text(facts.holder) + " can still be " +
         digit_text(facts.digit);
}

// One callable made of several lambdas, one per kind of facts.
template <typename... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
// Lets the lambda types be deduced from the braces in reason_text; C++17 needs this guide for an
// aggregate.
template <typename... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

// std::visit needs the same return type from every lambda, hence the explicit empty string for
// std::monostate. A new kind of facts in the variant will not compile until it has a lambda here.
std::string reason_text(const GridView& view, const StepFacts& step) {
  const Deduction& deduction = step.deduction;
  return std::visit(
      Overloaded{
          [&](const CheckFacts& check) { return check_text(view, deduction, check, step.before, step.reason); },
          [&](const NamedFacts& facts) { return named_reason(view, deduction, facts); },
          [&](const AllDifferentFacts& facts) { return all_different_reason(facts); },
          [&](const BoundsFacts& facts) { return bounds_reason(view, deduction, facts); },
          [&](const RelationFacts& facts) { return relation_reason(view, deduction, facts, step.before); },
          // Every rule gives its facts: a step without them says nothing more.
          [](std::monostate) { return std::string(); },
      },
      deduction.facts);
}

// "; only 1 remains for B" for each letter that taking known digits away settles.
std::string settle_notes(const Domains& drawn, const Domains& settled) {
  std::string notes;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // `drawn` is the state after the conclusion and `settled` the state once known digits are
    // taken away. B going from {1, 4} to {1} is noted; a letter that loses a digit but keeps
    // several is passed over in silence.
    if (drawn[letter] == settled[letter]) continue;
    if (settled[letter] == 0) {
      notes += "; no digit is left for " + letter_text(letter);
    } else if (is_single(settled[letter])) {
      notes += "; only " + digit_text(lowest_digit(settled[letter])) + " remains for " + letter_text(letter);
    }
  }
  return notes;
}

// The result is "" when neither a letter nor a carry changed, and step_text tests for that before
// it writes ", so ".
std::string conclusion_text(const Deduction& deduction, const Domains& before) {
  std::string text = changes_text(before, deduction.after);
  for (const auto& [place, carry] : deduction.settled) text += (text.empty() ? "" : " and ") + carry_fact(place, carry);
  return text;
}

std::string where_text(const GridView& view, const Deduction& deduction) {
  return deduction.equation >= 0 ? view.equation[static_cast<std::size_t>(deduction.equation)].name
                                 : rule_name(deduction.rule);
}

// Declared ahead because the calls form a circle: link_text calls trial_text, that calls
// case_text, and case_text comes back to link_text through chain_text.
std::string trial_text(const GridView& view, const TrialFacts& trial);
std::string case_text(const GridView& view, const CaseFacts& facts);

// What one conclusion of a case says that a later one uses, short: "E = 4,
// F ≠ 2"; "" when that is nothing.
std::string link_facts(const ChainLink& link, bool fixes_only) {
  const Deduction& deduction = link.deduction;
  // Only what a later conclusion of the case uses; a letter the known
  // digits settle counts as the conclusion's own.
  Domains before = link.before;
  Domains after = deduction.after;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // Setting a letter back to its earlier digits hides it from changes_text. `shown` is a mask of
    // letters, although digit_bit builds the bit. With fixes_only, a letter that does not end on a
    // single digit is hidden as well.
    if ((link.shown & digit_bit(letter)) == 0 || (fixes_only && !is_single(link.after[letter]))) {
      after[letter] = before[letter];
    } else if (after[letter] == before[letter] && is_single(link.after[letter])) {
      // The conclusion left this letter alone, but taking known digits away settled it. B with {1,
      // 4} before and after the conclusion, and {1} in link.after, is told as fixed to 1.
      after[letter] = link.after[letter];
    }
  }
  std::string text = changes_text(before, after);
  if (link.shows_carry) {
    for (const auto& [place, carry] : deduction.settled) text += (text.empty() ? "" : " and ") + carry_fact(place, carry);
  }
  return text;
}

// How the conclusion that ends a case fails.
std::string link_text(const GridView& view, const ChainLink& link) {
  // The tests run from the most exact failure to the most general, and a nested trial comes first
  // because its own cases tell how it ends.
  if (link.nested) return trial_text(view, *link.nested);
  const Deduction& deduction = link.deduction;
  if (link.contradiction) {
    if (const CheckFacts* check = deduction.check_facts(); check != nullptr && check->clash_letter >= 0) {
      return where_text(view, deduction) + " needs " + letter_text(check->clash_letter) + " = " +
             digit_text(check->clash_digit) + ", but " + letter_text(check->clash_holder) + " = " +
             digit_text(check->clash_digit);
    }
    if (const AllDifferentFacts* facts = deduction.all_different_facts(); facts != nullptr && facts->holder < 0) {
      return "no letter can be " + digit_text(facts->digit);
    }
    // No combination means the equation itself fails. With combinations left, the failure shows
    // only once known digits are taken away, so the line below gives the conclusion together with
    // the settle notes.
    if (deduction.combinations() == 0) {
      return where_text(view, deduction) + " fails";
    }
    return conclusion_text(deduction, link.before) + settle_notes(deduction.after, link.after) + " (" +
           where_text(view, deduction) + ")";
  }
  return link_facts(link, false) + " (" + where_text(view, deduction) + ")";
}

std::string trial_text(const GridView& view, const TrialFacts& trial) {
  const std::string name = letter_text(trial.letter);
  std::string text = "trying " + name + " (" + digit_list(trial.open) + ")";
  for (const CaseFacts& facts : trial.cases) {
    // Only refuted cases are told, all on one line, since this text stands inside a link of an
    // outer trial.
    if (facts.refuted) text += "; if " + name + " = " + digit_text(facts.digit) + ": " + case_text(view, facts);
  }
  return text;
}

// Beyond this a case says only the letters it fixes and the carries on the
// way to its clash: the digits ruled out between are easy to find again.
constexpr std::size_t kLongestFullCase = 120;

std::string case_text(const GridView& view, const CaseFacts& facts) {
  if (!facts.chain.empty()) {
    std::string full = chain_text(view, facts.chain, false);
    // size() counts bytes, so in UTF-8 a sign such as ≠ counts more than once. The shorter form is
    // not measured again and may still be longer than the limit.
    return full.size() <= kLongestFullCase ? full : chain_text(view, facts.chain, true);
  }
  // Without a chain the case failed at once: another letter already holds the digit, or taking the
  // digit left some letter with none.
  return facts.taken ? "another letter is " + digit_text(facts.digit) : "a letter is left without digits";
}

std::string carry_trial_text(const GridView& view, const StepFacts& step) {
  const TrialFacts& trial = *step.trial;
  const std::string where = std::string(kPlaceNames[trial.place]) + " of " +
                            view.equation[static_cast<std::size_t>(trial.equation)].name;
  std::string text = "no rule makes progress; try each carry into the " + where + " (0 or 1):";
  // In a carry trial the cases' digit is the carry, 0 or 1. This keeps the one that was not
  // refuted; if both were, it stays -1 and the closing "so" line is left out.
  int left = -1;
  for (const CaseFacts& facts : trial.cases) {
    if (!facts.refuted) {
      left = facts.digit;
      continue;
    }
    text += std::string("\nif ") + (facts.digit == 0 ? "no carry" : "a carry of 1") + ": " + case_text(view, facts);
  }
  if (left >= 0) text += "\nso " + carry_fact(trial.place, left) + " of " + view.equation[static_cast<std::size_t>(trial.equation)].name;
  return text;
}

std::string main_trial_text(const GridView& view, const StepFacts& step) {
  const TrialFacts& trial = *step.trial;
  // A letter below 0 marks a trial over a carry, and it has to be caught before letter_text uses
  // it as an index.
  if (trial.letter < 0) return carry_trial_text(view, step);
  const std::string name = letter_text(trial.letter);
  std::string text = trial.continues ? "trying the digits left for " + name + ", continued:"
                                     : "no rule makes progress; try each digit left for " + name + " (" +
                                           digit_list(trial.open) + "):";
  // Cases that fail the same way share a line: "if C = 3, 4 or 5: ...".
  std::vector<std::pair<std::string, std::vector<int>>> lines;
  // The finished text is the key for grouping, and a vector keeps the lines in the order in which
  // their first case was tried.
  for (const CaseFacts& facts : trial.cases) {
    if (!facts.refuted) continue;
    std::string said = case_text(view, facts);
    auto same = std::find_if(lines.begin(), lines.end(), [&](const auto& line) { return line.first == said; });
    if (same == lines.end()) {
      lines.push_back({std::move(said), {facts.digit}});
    } else {
      same->second.push_back(facts.digit);
    }
  }
  for (const auto& [said, digits] : lines) {
    text += "\nif " + name + " = ";
    for (std::size_t i = 0; i < digits.size(); ++i) {
      text += (i == 0 ? "" : i + 1 == digits.size() ? " or " : ", ") + digit_text(digits[i]);
    }
    text += ": " + said;
  }
  Domains tried = step.before;
  // Only the tried letter takes its new digits here, so changes_text speaks of that letter alone
  // and settle_notes reports what followed for the others: "so E = 4; only 1 remains for B".
  tried[trial.letter] = step.after[trial.letter];
  const std::string so = changes_text(step.before, tried);
  text += "\nso " + (so.empty() ? "no digit is left for " + name : so) + settle_notes(tried, step.after);
  return text;
}

}  // namespace

std::string chain_text(const GridView& view, const std::vector<ChainLink>& chain, bool fixes_only) {
  std::string text;
  // Conclusions in a row from one equation name it once: "B ≠ 5, F = 8 (Row 1)".
  std::string facts;
  std::string where;
  // Closes the current run under its equation's name. `where` keeps its value afterwards, so the
  // test on `facts` is what prevents an empty pair of brackets.
  auto flush = [&] {
    if (!facts.empty()) text += (text.empty() ? "" : ", ") + facts + " (" + where + ")";
    facts.clear();
  };
  for (const ChainLink& link : chain) {
    if (link.nested || link.contradiction) {
      // The pending conclusions must be written before the failure or nested trial that came after
      // them, or the chain would be told out of order.
      flush();
      text += (text.empty() ? "" : ", ") + link_text(view, link);
      continue;
    }
    const std::string said = link_facts(link, fixes_only);
    // Skipped before the equation is compared, so a link with nothing to say does not break up a
    // run from one equation.
    if (said.empty()) continue;
    const std::string from = where_text(view, link.deduction);
    // flush writes the old name, so it has to run before `where` takes the new one.
    if (from != where) flush();
    where = from;
    facts += (facts.empty() ? "" : ", ") + said;
  }
  flush();
  return text;
}

std::string arithmetic_text(const GridView& view, int equation, const DigitValues& digits) {
  const EquationView& eq = view.equation[static_cast<std::size_t>(equation)];
  // Built from the equation's own left, right and result and not from its relation, so a
  // subtraction is shown here as a subtraction. `digits` must hold a digit for each letter in the
  // three numbers.
  auto value = [&](int n) { return with_digits(view.number[static_cast<std::size_t>(n)].text, digits); };
  return eq.name + " reads " + value(eq.left) + " " + op_char(eq.op) + " " + value(eq.right) + " = " +
         value(eq.result);
}

std::string step_text(const GridView& view, const StepFacts& step) {
  switch (step.kind) {
    case StepKind::kSolution: {
      std::string text = "every letter is known:";
      for (int letter = 0; letter < kLetterCount; ++letter) {
        // Relies on every letter having a digit: the lowest one of each set is printed as the
        // solution.
        text += " " + letter_text(letter) + digit_text(lowest_digit(step.after[letter]));
      }
      return text;
    }
    case StepKind::kSeveral: {
      // The trial is dereferenced untested, so a step of this kind, like a kTrial step, has to
      // carry one.
      const TrialFacts& trial = *step.trial;
      std::string list;
      std::vector<int> digits;
      for (DigitSet open = trial.open; open != 0; open &= open - 1) digits.push_back(lowest_digit(open));
      for (std::size_t i = 0; i < digits.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == digits.size() ? " and " : ", ") + letter_text(trial.letter) + " = " +
                digit_text(digits[i]);
      }
      return "no rule makes progress; trying the digits left for " + letter_text(trial.letter) + ", " + list +
             " each lead to a full solution, so the puzzle has several solutions";
    }
    case StepKind::kTrial: {
      std::string text = main_trial_text(view, step);
      if (step.contradiction) text += ": the puzzle has no solution";
      return text;
    }
    case StepKind::kDeduction: break;
  }
  const Deduction& deduction = step.deduction;
  // A rule that is not tied to an equation has an index below 0 and no label to open with.
  std::string text = deduction.equation >= 0 ? view.equation[static_cast<std::size_t>(deduction.equation)].label + "; " : "";
  text += reason_text(view, step);
  bool every_letter_empty = true;
  for (const DigitSet set : deduction.after) every_letter_empty &= set == 0;
  const std::string so = conclusion_text(deduction, step.before);
  // When no combination is left or every letter is empty, the reason has already told the failure
  // and there is no conclusion to add.
  if (!every_letter_empty && deduction.combinations() != 0 && !so.empty()) text += ", so " + so;
  // Settle notes follow only where there was a conclusion to settle from; the all-different rule
  // gets them whatever combinations() returns.
  if (deduction.combinations() != 0 || deduction.rule == Rule::kAllDifferent) {
    text += settle_notes(deduction.after, step.after);
  }
  if (step.contradiction) text += ": the puzzle has no solution";
  return text;
}

}  // namespace lettercross
