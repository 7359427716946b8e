// The measured tables of operator sets, in drawing_tables.cpp, which
// tools/make_drawing_tables writes (drawing_measures.hpp is its recipe).
#pragma once

#include <cstddef>

namespace lettercross {

// The sets runs draw, typed as rows 1-3 then columns 1-3, apart by spaces.
extern const char* const kSetsDrawnInRuns;

// A drawn set that gave expert puzzles, and how many of its measured ones.
struct ExpertPuzzlesOfSet {
  const char* ops;
  int expert;
};
extern const ExpertPuzzlesOfSet kExpertPuzzlesOfSets[];
extern const std::size_t kExpertPuzzlesOfSetsCount;

// A set that some narrow rule holds in reserve, and how many grids listing
// it finds in all (0 for many).
struct GridsOfSet {
  const char* ops;
  long grids;
};
extern const GridsOfSet kGridsOfSetsHeldInReserve[];
extern const std::size_t kGridsOfSetsHeldInReserveCount;

}  // namespace lettercross
