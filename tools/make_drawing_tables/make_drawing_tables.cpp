// Measures the operator sets (generate/drawing_measures.hpp) and writes the
// tables the generator draws by, src/generate/drawing_tables.cpp. The build
// target drawing_tables runs it on the source tree; the test
// drawing_tables_up_to_date runs it with --check and fails when the
// committed file is not what it writes.
//
//   make_drawing_tables [--seed N] [--check] FILE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "generate/drawing_measures.hpp"

namespace {

using lettercross::GridOperators;

std::string typed(const GridOperators& ops) {
  std::string text;
  for (const lettercross::OpCode op : ops) text += lettercross::op_char(op);
  return text;
}

void write_reserve_grids(std::ostream& out, const std::vector<lettercross::MeasuredSet>& sets) {
  out << "// Every set some narrow rule holds in reserve, listed whole: how many grids\n"
      << "// it has.\n"
      << "const GridsOfSet kGridsOfSetsHeldInReserve[] = {";
  for (std::size_t i = 0; i < sets.size(); ++i) {
    out << (i % 6 == 0 ? "\n    " : " ") << "{\"" << typed(sets[i].ops) << "\", " << sets[i].count << "},";
  }
  out << "\n};\n"
      << "const std::size_t kGridsOfSetsHeldInReserveCount = " << sets.size() << ";\n\n";
}

std::string tables_source(const lettercross::DrawingTables& tables, std::uint64_t seed) {
  std::ostringstream out;
  out << "// Written by tools/make_drawing_tables with seed " << seed << "; do not edit. After a\n"
      << "// change to the drawing of numbers or to the rating, remake it with\n"
      << "//   cmake --build --preset release --target drawing_tables\n"
      << "// (generate/drawing_measures.hpp says what is measured).\n"
      << "#include \"generate/drawing_tables.hpp\"\n\n"
      << "namespace lettercross {\n\n"
      << "// " << tables.drawn.size() << " sets gave " << lettercross::kGridsOfADrawnSet
      << " grids within their budget of steps.\n"
      << "const char* const kSetsDrawnInRuns =";
  for (std::size_t i = 0; i < tables.drawn.size(); ++i) {
    if (i % 11 == 0) out << (i == 0 ? "\n    \"" : "\"\n    \"");
    out << typed(tables.drawn[i]) << ' ';
  }
  out << "\";\n\n"
      << "// Of at most " << lettercross::kRatedPuzzles << " puzzles of each drawn set, how many rated expert.\n"
      << "const ExpertPuzzlesOfSet kExpertPuzzlesOfSets[] = {";
  for (std::size_t i = 0; i < tables.expert.size(); ++i) {
    out << (i % 6 == 0 ? "\n    " : " ") << "{\"" << typed(tables.expert[i].ops) << "\", " << tables.expert[i].count
        << "},";
  }
  out << "\n};\n"
      << "const std::size_t kExpertPuzzlesOfSetsCount = " << tables.expert.size() << ";\n\n";
  write_reserve_grids(out, tables.reserve_grids);
  out << "}  // namespace lettercross\n";
  return out.str();
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int usage() {
  std::fprintf(stderr, "usage: make_drawing_tables [--seed N] [--check] FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::uint64_t seed = lettercross::kTablesSeed;
  bool check = false;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (argument == "--check") {
      check = true;
    } else if (path.empty() && argument.rfind("--", 0) != 0) {
      path = argument;
    } else {
      return usage();
    }
  }
  if (path.empty()) return usage();
  const std::string source = tables_source(lettercross::measure_drawing_tables(seed, std::max(1u, std::thread::hardware_concurrency())), seed);
  if (check) {
    if (file_text(path) == source) return 0;
    std::fprintf(stderr,
                 "make_drawing_tables: %s is not what the measures give now; remake it with the build target "
                 "drawing_tables and commit it\n",
                 path.c_str());
    return 1;
  }
  std::ofstream out(path, std::ios::binary);
  out << source;
  if (!out.flush()) {
    std::fprintf(stderr, "make_drawing_tables: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
