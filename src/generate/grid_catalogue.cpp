/*
 * Lists a set's grids on first demand, each set under its own once flag, so a thread waits only
 * for the set it asks for. UnusedGrids then tracks places in such a list by forward links that end
 * at one extra entry.
 */
#include "generate/grid_catalogue.hpp"

#include <numeric>

#include "generate/grid_drawing.hpp"

namespace lettercross {

GridCatalogue::GridCatalogue(const std::vector<GridOperators>& sets)
    : sets_(sets), listed_(sets.size()), once_(new std::once_flag[sets.size()]), grids_(sets.size()) {
  for (std::size_t i = 0; i < sets.size(); ++i) listed_[i] = built_from_the_corner(sets[i]);
}

const std::vector<GridNumbers>& GridCatalogue::grids(std::size_t set) const {
  std::call_once(once_[set], [&] {
    if (!known_to_have_no_grid(sets_[set])) grids_[set] = corner_grids(sets_[set]);
  });
  return grids_[set];
}

UnusedGrids::UnusedGrids(std::size_t count) : next_(count + 1) { std::iota(next_.begin(), next_.end(), 0); }

std::size_t UnusedGrids::find(std::size_t place) {
  std::size_t root = place;
  while (next_[root] != root) root = next_[root];
  while (next_[place] != root) {
    const std::size_t after = next_[place];
    next_[place] = root;
    place = after;
  }
  return root;
}

std::size_t UnusedGrids::first_from(std::size_t place) {
  const std::size_t found = find(place);
  if (found < count()) return found;
  const std::size_t from_start = find(0);
  return from_start;
}

// With 3 places, using 1 and 2 links 1 to 2 to 3, so first_from(1) reaches count() and searches
// again from 0.
void UnusedGrids::use(std::size_t place) { next_[place] = place + 1; }

}  // namespace lettercross
