// The completion scripts made from the option table: bash parses and runs
// its script; every option of the table is offered by each shell's script.
#include "app/shell_completion.hpp"

#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include "app/command_line.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// What bash prints for `script` (a file) sourced, then `commands`, both
// run from a file of their own in the script's folder.
std::string bash_output(const std::string& script, const std::string& commands, int& status) {
  const std::string driver = script + ".driver";
  write_file(driver, "source '" + script + "' || exit 9\n" + commands + "\n");
  const std::string command = "bash --norc --noprofile '" + driver + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  status = ::pclose(pipe);
  return out;
}

// The words bash offers for the command line `words`, the last one being
// completed.
std::string completions(const std::string& script, const std::string& words, const std::string& cwd = ".") {
  int status = 0;
  const std::string out = bash_output(script,
                                      "cd '" + cwd + "' || exit 8\nCOMP_WORDS=(" + words +
                                          ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n_lettercross\necho \"${COMPREPLY[*]}\"",
                                      status);
  EXPECT_EQ(status, 0) << out;
  return out.substr(0, out.find('\n'));
}

TEST(ShellCompletion, BashParsesItsScriptAndCompletesFromTheOptionTable) {
  const TempFolder temp;
  const std::string script = temp.write("lettercross.bash", completion_script(Shell::kBash));
  int status = 0;
  const std::string parsed = bash_output(script, "bash -n '" + script + "' && complete -p lettercross", status);
  ASSERT_EQ(status, 0) << parsed;

  EXPECT_EQ(completions(script, "lettercross --diff"), "--difficulty");
  EXPECT_EQ(completions(script, "lettercross --generate --first"), "--first");
  EXPECT_EQ(completions(script, "lettercross --generate --difficulty h"), "hard");
  EXPECT_EQ(completions(script, "lettercross --generate --ops x-"), "x-: x-");
  EXPECT_EQ(completions(script, "lettercross --generate -n ''"), "") << "a number is not completed";

  temp.write("one.txt", "x");
  temp.write("notes.md", "x");
  EXPECT_EQ(completions(script, "lettercross --check ''", temp.path()), "one.txt") << "puzzle files only";
  EXPECT_EQ(completions(script, "lettercross --print one.txt -o n", temp.path()), "notes.md")
      << "--output names any file for --print";
}

TEST(ShellCompletion, EveryScriptOffersEveryOptionAndNamesItsMaker) {
  for (const Shell shell : {Shell::kBash, Shell::kZsh, Shell::kFish}) {
    const std::string script = completion_script(shell);
    EXPECT_NE(script.find("generated from lettercross's option table by tools/make_completions"), std::string::npos);
    for (const OptionSpelling& option : option_spellings()) {
      const std::string name = shell == Shell::kFish ? "-l " + option.long_name : "--" + option.long_name;
      EXPECT_NE(script.find(name), std::string::npos) << name;
    }
    EXPECT_NE(script.find("easy medium hard expert"), std::string::npos);
  }
  EXPECT_EQ(completion_script(Shell::kZsh).rfind("#compdef lettercross\n", 0), 0u);
}

}  // namespace
}  // namespace lettercross
