#include "app/shell_completion.hpp"

#include <vector>

#include "app/command_line.hpp"

namespace lettercross {
namespace {

constexpr const char* kHeader = "generated from lettercross's option table by tools/make_completions; do not edit";
constexpr const char* kLevels = "easy medium hard expert";
constexpr const char* kOperatorSets[] = {"x+-:", "x+-", "x+:", "x-:", "+-:", "x+", "x-", "x:", "+-", "+:", "-:",
                                         "+",    "-",   ":",   nullptr};

std::string words_of(const char* const* items) {
  std::string words;
  for (; *items != nullptr; ++items) words += std::string(words.empty() ? "" : " ") + *items;
  return words;
}

// What an option's value is completed with.
enum class ValueKind { kNone, kFree, kLevel, kOperators, kFolder, kPath };

ValueKind value_kind(const OptionSpelling& option) {
  if (!option.takes_value) return ValueKind::kNone;
  if (option.value_name == "LEVEL") return ValueKind::kLevel;
  if (option.value_name == "OPS") return ValueKind::kOperators;
  if (option.value_name == "DIR") return ValueKind::kFolder;
  // A folder for --generate, a file for --print and --html.
  if (option.value_name == "PATH") return ValueKind::kPath;
  return ValueKind::kFree;
}

// The help line in a quoted word of the shell: no quotes or brackets.
std::string plain(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '\'' || c == '"' || c == '`' || c == '$' || c == '\\') continue;
    result += c == '[' ? '(' : c == ']' ? ')' : c;
  }
  return result;
}

std::string bash_script() {
  const std::vector<OptionSpelling> options = option_spellings();
  std::string words;
  std::string level_names;
  std::string ops_names;
  std::string folder_names;
  std::string path_names;
  std::string free_names;
  const auto add = [](std::string& list, const std::string& name) { list += (list.empty() ? "" : "|") + name; };
  for (const OptionSpelling& option : options) {
    std::vector<std::string> names = {"--" + option.long_name};
    if (option.short_name != '\0') names.push_back(std::string("-") + option.short_name);
    for (const std::string& name : names) {
      words += (words.empty() ? "" : " ") + name;
      switch (value_kind(option)) {
        case ValueKind::kLevel: add(level_names, name); break;
        case ValueKind::kOperators: add(ops_names, name); break;
        case ValueKind::kFolder: add(folder_names, name); break;
        case ValueKind::kPath: add(path_names, name); break;
        case ValueKind::kFree: add(free_names, name); break;
        case ValueKind::kNone: break;
      }
    }
  }
  // A kind of value no option takes gets no branch: an empty pattern is no
  // shell.
  const auto branch = [](const std::string& names, const std::string& body) {
    return names.empty() ? std::string() : "    " + names + ")\n" + body;
  };
  std::string script = std::string("# bash completion for lettercross, ") + kHeader + "\n";
  script +=
      "_lettercross() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  COMPREPLY=()\n"
      "  case $prev in\n" +
      branch(level_names, "      COMPREPLY=($(compgen -W '" + std::string(kLevels) + "' -- \"$cur\")); return ;;\n") +
      branch(ops_names, "      COMPREPLY=($(compgen -W '" + words_of(kOperatorSets) + "' -- \"$cur\")); return ;;\n") +
      branch(folder_names,
             "      compopt -o filenames 2>/dev/null\n"
             "      COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n") +
      branch(path_names,
             "      compopt -o filenames 2>/dev/null\n"
             "      COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n") +
      branch(free_names, "      return ;;\n") +
      "  esac\n"
      "  if [[ $cur == -* ]]; then\n"
      "    COMPREPLY=($(compgen -W '" + words + "' -- \"$cur\"))\n"
      "    return\n"
      "  fi\n"
      "  compopt -o filenames 2>/dev/null\n"
      "  COMPREPLY=($(compgen -f -X '!*.txt' -- \"$cur\") $(compgen -d -- \"$cur\"))\n"
      "}\n"
      "complete -F _lettercross lettercross\n";
  return script;
}

std::string zsh_script() {
  std::string script = std::string("#compdef lettercross\n# zsh completion for lettercross, ") + kHeader + "\n";
  script += "_arguments -s -S \\\n";
  for (const OptionSpelling& option : option_spellings()) {
    const std::string help = "[" + plain(option.help) + "]";
    std::string names;
    std::string exclusion;
    if (option.short_name != '\0') {
      exclusion = std::string("'(-") + option.short_name + " --" + option.long_name + ")'";
      names = std::string("{-") + option.short_name + ",--" + option.long_name + "}";
    } else {
      names = "--" + option.long_name;
    }
    std::string value;
    switch (value_kind(option)) {
      case ValueKind::kLevel: value = ":level:(" + std::string(kLevels) + ")"; break;
      case ValueKind::kOperators: value = ":operators:(" + words_of(kOperatorSets) + ")"; break;
      case ValueKind::kFolder: value = ":folder:_files -/"; break;
      case ValueKind::kPath: value = ":path:_files"; break;
      case ValueKind::kFree: value = ":" + option.value_name + ": "; break;
      case ValueKind::kNone: break;
    }
    script += "  " + exclusion + names + "'" + help + value + "' \\\n";
  }
  script += "  '*:puzzle file:_files -g \"*.txt\"'\n";
  return script;
}

std::string fish_script() {
  std::string script = std::string("# fish completion for lettercross, ") + kHeader + "\n";
  script += "complete -c lettercross -k -F -a '(__fish_complete_suffix .txt)'\n";
  for (const OptionSpelling& option : option_spellings()) {
    std::string line = "complete -c lettercross";
    if (option.short_name != '\0') line += std::string(" -s ") + option.short_name;
    line += " -l " + option.long_name;
    switch (value_kind(option)) {
      case ValueKind::kLevel: line += " -x -a '" + std::string(kLevels) + "'"; break;
      case ValueKind::kOperators: line += " -x -a '" + words_of(kOperatorSets) + "'"; break;
      case ValueKind::kFolder: line += " -x -a '(__fish_complete_directories)'"; break;
      case ValueKind::kPath: line += " -r -F"; break;
      case ValueKind::kFree: line += " -x"; break;
      case ValueKind::kNone: break;
    }
    line += " -d '" + plain(option.help) + "'";
    script += line + "\n";
  }
  return script;
}

}  // namespace

const char* const* operator_set_choices() { return kOperatorSets; }

std::string completion_script(Shell shell) {
  switch (shell) {
    case Shell::kBash: return bash_script();
    case Shell::kZsh: return zsh_script();
    case Shell::kFish: return fish_script();
  }
  return "";
}

}  // namespace lettercross
