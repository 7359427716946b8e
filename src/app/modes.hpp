// The program's modes, each a function from parsed options to an exit
// status, listed in one table: the dialogue, and the modes for puzzle authors.
#pragma once

#include <string>

#include "app/options.hpp"

namespace lettercross {

struct Mode {
  // The mode's long option without its dashes ("check" for --check); empty
  // for the dialogue, which runs when no mode is named.
  const char* name;
  // Its short option, or 0.
  char short_option;
  // How it is called, after the program's name.
  const char* synopsis;
  // One line for --help.
  const char* summary;
  int (*run)(const Options& options);
  // The exit status when its standard output could not be written.
  int lost_output_status;
};

int run_dialogue_mode(const Options& options);
int run_check_mode(const Options& options);
int run_explain_mode(const Options& options);
int run_generate_mode(const Options& options);
int run_play_mode(const Options& options);
int run_games_mode(const Options& options);
int run_print_mode(const Options& options);
int run_html_mode(const Options& options);

// Every mode, the dialogue first.
const Mode* modes_begin();
const Mode* modes_end();

// The mode of that name, or nullptr.
const Mode* find_mode(const std::string& name);

}  // namespace lettercross
