#include "generate/grid_catalogue.hpp"

#include <numeric>

namespace lettercross {

GridCatalogue::GridCatalogue(const std::vector<GridOperators>& sets, std::size_t first_reserve)
    : sets_(sets),
      first_reserve_(first_reserve),
      listed_(sets.size()),
      once_(new std::once_flag[sets.size()]),
      grids_(sets.size()) {
  for (std::size_t i = 0; i < sets.size(); ++i) listed_[i] = built_from_the_corner(sets[i]);
}

const std::vector<GridNumbers>& GridCatalogue::grids(std::size_t set) const {
  std::call_once(once_[set], [&] {
    if (set < first_reserve_) {
      grids_[set] = corner_grids(sets_[set]);
    } else {
      grids_[set] = corner_grids_within(sets_[set], kMostStepsListingAReserveSet).value_or(std::vector<GridNumbers>{});
    }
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

void UnusedGrids::use(std::size_t place) { next_[place] = place + 1; }

}  // namespace lettercross
