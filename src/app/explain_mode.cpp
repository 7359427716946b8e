/*
 * Loads one puzzle file, explains it or finds its next hint, and prints the result as text or
 * JSON. explain_puzzle_file leads: the digits held by the options become HeldFacts, which feed
 * both the walk and the letters the text starts from; then one writer prints the steps, and
 * exit_status judges the same Explanation. Warnings and load errors go to the error stream, so the
 * output stream holds nothing but the explanation.
 */
#include "app/explain_mode.hpp"

#include "app/checked_output.hpp"
#include "app/difficulty_json.hpp"
#include "app/exit_status.hpp"
#include "app/json_writer.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "console/signs.hpp"
#include "explain/explanation.hpp"
#include "puzzle/puzzle_address.hpp"

namespace lettercross {
namespace {

// "A5 E0", or "none".
std::string known_text(const std::array<int, kLetterCount>& known) {
  std::string text;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (known[letter] < 0) continue;
    if (!text.empty()) text += ' ';
    text += kLetters[letter];
    text += static_cast<char>('0' + known[letter]);
  }
  return text.empty() ? "none" : text;
}

// "A 0 1, E 5 9", or "none".
std::string ruled_out_text(const Domains& excluded) {
  std::string text;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    if (excluded[letter] == 0) continue;
    if (!text.empty()) text += ", ";
    text += kLetters[letter];
    for (int digit = 0; digit < 10; ++digit) {
      if ((excluded[letter] & digit_bit(digit)) != 0) text += std::string(" ") + static_cast<char>('0' + digit);
    }
  }
  return text.empty() ? "none" : text;
}

// The lines of a step after the first start under its text, not its number.
std::string indented(const std::string& text, std::size_t width) {
  std::string out;
  for (const char ch : text) {
    out += ch;
    // For a label "12. " the width is 4, so each further line starts after 4 blanks; a hint has no
    // label and a width of 0.
    if (ch == '\n') out += std::string(width, ' ');
  }
  return out;
}

// `known` is a copy that grows as the steps go by, so each "Known:" line tells the letters found
// so far, while "Ruled out:" tells what that one step excluded. Hints come with `numbered` false,
// which also leaves out the difficulty line.
void write_text(std::ostream& out, const Explanation& explanation, std::array<int, kLetterCount> known,
                bool numbered, bool ascii) {
  int number = 0;
  std::string text;
  for (const Step& step : explanation.steps) {
    const std::string label = numbered ? std::to_string(++number) + ". " : "";
    text += label + indented(step.text, label.size()) + '\n';
    // These steps end here, without a state line, and their fixed letters are not added to
    // `known`.
    if (step.rule == Rule::kSolution || step.rule == Rule::kSearchOnly || step.rule == Rule::kContradiction) {
      continue;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (step.fixed[letter] >= 0) known[letter] = step.fixed[letter];
    }
    text += std::string(label.size(), ' ') + "Known: " + known_text(known) + ". Ruled out: " +
            ruled_out_text(step.excluded) + ".\n";
  }
  if (numbered && !explanation.search_only && explanation.outcome == Outcome::kUnique) {
    text += std::string("Difficulty: ") + difficulty_name(explanation.difficulty.level) + ", " +
            std::to_string(explanation.difficulty.steps) + " steps.\n";
  }
  out << signs_for_locale(text, !ascii);
}

void write_letters(JsonWriter& json, const std::vector<int>& letters) {
  json.begin_array();
  for (const int letter : letters) json.value(std::string(1, kLetters[letter]));
  json.end_array();
}

// The document is built in memory and written in one go at the end. The keys of a step are always
// present: a missing equation is null, and letters without a fixed or excluded digit are left out
// of their objects, which may be empty.
void write_json(std::ostream& out, const Explanation& explanation) {
  JsonWriter json;
  json.begin_object().key("steps").begin_array();
  for (const Step& step : explanation.steps) {
    json.begin_object().key("equation");
    if (step.equation.empty()) {
      json.null();
    } else {
      json.value(step.equation);
    }
    json.key("rule").value(rule_name(step.rule)).key("text").value(step.text).key("fixed").begin_object();
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (step.fixed[letter] >= 0) json.key(std::string(1, kLetters[letter])).value(step.fixed[letter]);
    }
    json.end_object().key("excluded").begin_object();
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (step.excluded[letter] == 0) continue;
      json.key(std::string(1, kLetters[letter])).begin_array();
      for (int digit = 0; digit < 10; ++digit) {
        if ((step.excluded[letter] & digit_bit(digit)) != 0) json.value(digit);
      }
      json.end_array();
    }
    json.end_object().key("trial").value(step.trial).key("letters");
    write_letters(json, step.letters);
    json.key("uses").begin_array();
    for (const int used : step.uses) json.value(used);
    json.end_array().key("carries").begin_array();
    for (const CarryFact& fact : step.carries) {
      json.begin_object().key("equation").value(equation_name(fact.equation)).key("place").value(fact.place);
      json.key("carry").value(fact.carry).end_object();
    }
    json.end_array().end_object();
  }
  json.end_array().key("difficulty");
  if (!explanation.search_only && explanation.outcome == Outcome::kUnique) {
    write_difficulty(json, explanation.difficulty);
  } else {
    json.null();
  }
  json.end_object();
  out << json.text() << '\n';
}

// Needs at least one step, as it reads the first to see whether it is a contradiction, a clash
// that fails either way. A hint also fails on no solution or several but accepts any other
// outcome; a full explanation succeeds only on kUnique. search_only plays no part.
int exit_status(const Explanation& explanation, bool hint) {
  const bool clash = explanation.steps.front().rule == Rule::kContradiction;
  if (hint) {
    return clash || explanation.outcome == Outcome::kNone || explanation.outcome == Outcome::kSeveral ? kExitFailure
                                                                                                      : kExitSuccess;
  }
  return !clash && explanation.outcome == Outcome::kUnique ? kExitSuccess : kExitFailure;
}

// Options left out become -1 for each letter and empty masks, so held_facts is called in the same
// way whether or not anything was given.
HeldFacts held_of(const Options& options) {
  std::array<int, kLetterCount> known;
  known.fill(-1);
  if (options.known) known = *options.known;
  Domains ruled_out{};
  if (options.ruled_out) {
    for (int letter = 0; letter < kLetterCount; ++letter) ruled_out[letter] = (*options.ruled_out)[letter];
  }
  return held_facts(known, ruled_out);
}

// The letters held with one digit left.
std::array<int, kLetterCount> known_letters(const HeldFacts& held) {
  std::array<int, kLetterCount> known;
  for (int letter = 0; letter < kLetterCount; ++letter) known[letter] = known_digit(held, letter);
  return known;
}

}  // namespace

// front() relies on the operand check, which demands exactly one file for --explain. `ascii`
// touches the text output alone.
int explain_puzzle_file(const Options& options, std::ostream& out, std::ostream& err, bool ascii) {
  const std::string& file_name = options.files.front();
  const PuzzleLoad load = load_addressed_puzzle(file_name).load;
  // The explanation owns the standard output; what the author may not have
  // meant goes beside it.
  for (const PuzzleWarning& warning : load.warnings) {
    err << "lettercross: " << printable(file_name) << ": warning: " << printable(warning_words(warning)) << '\n';
  }
  // Warnings have been printed by now, so both they and the error are seen. Nothing has gone to
  // `out`, which stays empty when the puzzle could not be loaded.
  if (!load.puzzle) {
    err << "lettercross: " << printable(file_name) << ": " << printable(load.error) << '\n';
    return kExitUnchecked;
  }
  const HeldFacts held = held_of(options);
  // --hint wins over --all: next_hint takes no Walk, so all_steps counts only for the full
  // explanation.
  const Explanation explanation = options.hint ? next_hint(load.puzzle->grid, load.puzzle->lines, held)
                                               : explain_puzzle(load.puzzle->grid, load.puzzle->lines, held,
                                                                options.all_steps ? Walk::kWhole : Walk::kSlice);
  if (options.json) {
    write_json(out, explanation);
  } else {
    write_text(out, explanation, known_letters(held), !options.hint, ascii);
  }
  out.flush();
  return exit_status(explanation, options.hint);
}

int run_explain_mode(const Options& options) {
  // With --json the && stops before the locale is asked; write_json gets no `ascii` anyway.
  return explain_puzzle_file(options, standard_output(), standard_error(), !options.json && !locale_takes_utf8());
}

}  // namespace lettercross
