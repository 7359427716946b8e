// A narrow rule - one that draws from few operator sets, as most --ops
// values do - has few grids, and a run soon asks for most of them. Its sets
// built from the corner are then listed whole, each the first time a draw
// needs it: a draw takes any of the listed grids equally often, a run that
// meets a grid again takes the next one not yet made instead of drawing
// anew, and it knows when every grid of a set is made.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "generate/number_grid.hpp"

namespace lettercross {

// An --ops rule drawing from at most this many sets is narrow: with the
// measured table (drawing_tables.cpp), every value with one or two kinds but
// +: (62 sets; -: draws 9), and x-: (14) and x+: (21); +-: draws 45, x-+ 101
// and the default rule 271.
constexpr std::size_t kMostSetsOfANarrowRule = 32;

class GridCatalogue {
 public:
  explicit GridCatalogue(const std::vector<GridOperators>& sets);

  // Whether the set of that index in the rule's list is catalogued.
  bool lists(std::size_t set) const { return listed_[set]; }

  // Every grid of a catalogued set (corner_grids), listed on the first call;
  // safe to call from several threads at once. A set the drawing tables
  // know to have none (known_to_have_no_grid) is not listed: some rare sets
  // held in reserve take seconds to find nothing, where a set with grids
  // is listed to its end however long that takes.
  const std::vector<GridNumbers>& grids(std::size_t set) const;

 private:
  std::vector<GridOperators> sets_;
  std::vector<bool> listed_;
  std::unique_ptr<std::once_flag[]> once_;
  mutable std::vector<std::vector<GridNumbers>> grids_;
};

// Which grids of one catalogued set a run has used: the first one not used
// from a place on, in near constant time (each used place points past
// itself, the paths shortened as they are walked).
class UnusedGrids {
 public:
  explicit UnusedGrids(std::size_t count);

  // The first unused place at or after `place`, going round to the start;
  // count() when every one is used.
  std::size_t first_from(std::size_t place);
  void use(std::size_t place);
  std::size_t count() const { return next_.size() - 1; }

 private:
  std::size_t find(std::size_t place);

  // next_[i] == i: unused; the last entry stands for the end.
  std::vector<std::size_t> next_;
};

}  // namespace lettercross
