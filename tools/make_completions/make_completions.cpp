// Writes the shell completion scripts of lettercross, made from its option
// table, into a folder: lettercross (bash), _lettercross (zsh) and
// lettercross.fish. Run by the build; `make install` installs what it wrote.
//
//   make_completions OUTPUT_FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "app/shell_completion.hpp"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_completions OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const struct {
    const char* name;
    lettercross::Shell shell;
  } scripts[] = {{"lettercross", lettercross::Shell::kBash},
                 {"_lettercross", lettercross::Shell::kZsh},
                 {"lettercross.fish", lettercross::Shell::kFish}};
  for (const auto& script : scripts) {
    std::ofstream out(folder + "/" + script.name, std::ios::binary);
    out << lettercross::completion_script(script.shell);
    if (!out.flush()) {
      std::fprintf(stderr, "make_completions: cannot write %s/%s\n", folder.c_str(), script.name);
      return 1;
    }
  }
  return 0;
}
