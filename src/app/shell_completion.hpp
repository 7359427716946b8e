// Completion scripts for bash, zsh and fish, made from the option table of
// the command line: options, level names, operator sets, folders for
// --output and puzzle files (*.txt) for the rest. tools/make_completions
// writes them at build time; `make install` installs them.
#pragma once

#include <string>

namespace lettercross {

enum class Shell { kBash, kZsh, kFish };

std::string completion_script(Shell shell);

// The --ops values offered: every set of the four operator characters but
// multiplication alone, which makes no puzzle.
const char* const* operator_set_choices();

}  // namespace lettercross
