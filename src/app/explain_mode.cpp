#include "app/explain_mode.hpp"

#include <iostream>

#include "app/exit_status.hpp"
#include "app/json_writer.hpp"
#include "app/modes.hpp"
#include "app/printable_text.hpp"
#include "explain/explanation.hpp"
#include "puzzle/puzzle_loading.hpp"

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

void write_text(std::ostream& out, const Explanation& explanation, std::array<int, kLetterCount> known,
                bool numbered) {
  int number = 0;
  for (const Step& step : explanation.steps) {
    const std::string label = numbered ? std::to_string(++number) + ". " : "";
    out << label << step.text << '\n';
    if (step.rule == Rule::kSolution || step.rule == Rule::kSearchOnly || step.rule == Rule::kContradiction) {
      continue;
    }
    for (int letter = 0; letter < kLetterCount; ++letter) {
      if (step.fixed[letter] >= 0) known[letter] = step.fixed[letter];
    }
    out << std::string(label.size(), ' ') << "Known: " << known_text(known)
        << ". Ruled out: " << ruled_out_text(step.excluded) << ".\n";
  }
  if (numbered && !explanation.search_only && explanation.outcome == Outcome::kUnique) {
    out << "Difficulty: " << difficulty_name(explanation.difficulty) << ", " << explanation.deduction_steps
        << " steps.\n";
  }
}

void write_json(std::ostream& out, const Explanation& explanation) {
  JsonWriter json;
  json.begin_array();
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
    json.end_object().key("trial").value(step.trial).end_object();
  }
  json.end_array();
  out << json.text() << '\n';
}

int exit_status(const Explanation& explanation, bool hint) {
  if (hint) {
    const bool clash = explanation.steps.front().rule == Rule::kContradiction ||
                       explanation.outcome == Outcome::kNone || explanation.outcome == Outcome::kSeveral;
    return clash ? kExitFailure : kExitSuccess;
  }
  return explanation.outcome == Outcome::kUnique ? kExitSuccess : kExitFailure;
}

}  // namespace

int explain_puzzle_file(const Options& options, std::ostream& out, std::ostream& err) {
  const std::string& file_name = options.files.front();
  const PuzzleLoad load = load_puzzle(file_name);
  // The explanation owns the standard output; what the author may not have
  // meant goes beside it.
  for (const PuzzleWarning& warning : load.warnings) {
    err << "lettercross: " << printable(file_name) << ": warning: " << printable(warning_words(warning)) << '\n';
  }
  if (!load.puzzle) {
    err << "lettercross: " << printable(file_name) << ": " << printable(load.error) << '\n';
    return kExitUnchecked;
  }
  std::array<int, kLetterCount> known;
  known.fill(-1);
  if (options.known) known = *options.known;
  const Explanation explanation = options.hint ? next_step(load.puzzle->grid, load.puzzle->lines, known)
                                               : explain_puzzle(load.puzzle->grid, load.puzzle->lines);
  if (options.json) {
    write_json(out, explanation);
  } else {
    write_text(out, explanation, known, !options.hint);
  }
  out.flush();
  return exit_status(explanation, options.hint);
}

int run_explain_mode(const Options& options) { return explain_puzzle_file(options, std::cout, std::cerr); }

}  // namespace lettercross
