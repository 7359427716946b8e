#include "generate/parallel_generation.hpp"

#include <algorithm>
#include <vector>

#include "generate/distinct_grids.hpp"
#include "generate/grid_catalogue.hpp"
#include "jobs/ordered_jobs.hpp"

namespace lettercross {
namespace {

std::uint64_t mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// A puzzle with the stream that made it, which can go on if the puzzle turns
// out to repeat an earlier one.
struct MadePuzzle {
  PuzzleGenerator generator;
  std::optional<GeneratedPuzzle> puzzle;
};

// What the run has made so far, kept on the calling thread in the run's
// order, so that how a repeat is replaced depends on the seed alone.
class MadeGrids {
 public:
  explicit MadeGrids(const OperatorRule& rule)
      : catalogue_(rule.catalogue.get()),
        unused_(listed_set_count(rule)),
        used_up_(listed_set_count(rule), false) {}

  // The puzzle to take for `made`: its own when its grid is new, else
  // another; nothing when none came (`end` says why).
  std::optional<GeneratedPuzzle> settle(MadePuzzle& made, GenerationEnd& end) {
    long repeats = 0;
    while (made.puzzle) {
      if (made.puzzle->set >= 0) {
        if (std::optional<GeneratedPuzzle> listed = unused_listed(made)) return listed;
        used_up_[static_cast<std::size_t>(made.puzzle->set)] = true;
        if (every_set_used_up()) {
          every_grid_ = true;
          end = GenerationEnd::kRanOut;
          return std::nullopt;
        }
      } else {
        if (seen_.first_time(*made.puzzle)) {
          ++made_;
          return std::move(made.puzzle);
        }
        if (++repeats >= kMostRepeatsInARow) {
          end = GenerationEnd::kRanOut;
          return std::nullopt;
        }
      }
      made.puzzle = made.generator.next(&used_up_);
    }
    end = GenerationEnd::kGaveUp;
    return std::nullopt;
  }

  RunTally tally() const { return {made_, every_grid_}; }

 private:
  // A set with no grid at all is never drawn to be found used up: it counts
  // as used up once listed. Sets are listed only as far as the first that
  // still has grids, so a reserve is not listed while drawn sets are left.
  bool every_set_used_up() {
    for (std::size_t set = 0; set < used_up_.size(); ++set) {
      if (used_up_[set]) continue;
      if (!catalogue_->lists(set) || !catalogue_->grids(set).empty()) return false;
      used_up_[set] = true;
    }
    return true;
  }

  // The first unused grid of the catalogue from the puzzle's own place on,
  // that has one solution and that the filter keeps; nothing when the
  // set's grids are used up.
  std::optional<GeneratedPuzzle> unused_listed(MadePuzzle& made) {
    const GeneratedPuzzle& like = *made.puzzle;
    const auto set = static_cast<std::size_t>(like.set);
    if (!unused_[set]) unused_[set].emplace(catalogue_->grids(set).size());
    UnusedGrids& unused = *unused_[set];
    const auto own = static_cast<std::size_t>(like.place);
    for (std::size_t place = unused.first_from(own); place < unused.count(); place = unused.first_from(place)) {
      unused.use(place);
      std::optional<GeneratedPuzzle> found =
          place == own ? std::move(made.puzzle) : made.generator.listed_grid(like, static_cast<long>(place));
      if (found) {
        ++made_;
        return found;
      }
    }
    return std::nullopt;
  }

  const GridCatalogue* catalogue_;
  DistinctGrids seen_;
  std::vector<std::optional<UnusedGrids>> unused_;
  std::vector<bool> used_up_;
  long made_ = 0;
  bool every_grid_ = false;
};

}  // namespace

std::uint64_t puzzle_seed(std::uint64_t run_seed, std::uint64_t index) { return mix(mix(run_seed) ^ index); }

GenerationEnd generate_run(const PuzzleRun& run, const std::function<bool(long, const GeneratedPuzzle&)>& take,
                           RunTally* tally) {
  MadeGrids made_grids(run.rule);
  GenerationEnd end = GenerationEnd::kDone;
  const auto make = [&run](std::size_t index) {
    MadePuzzle made{PuzzleGenerator(puzzle_seed(run.seed, index), run.rule, run.keep, run.most_refused), {}};
    made.puzzle = made.generator.next();
    return made;
  };
  const auto first = static_cast<std::size_t>(run.first);
  const auto take_in_order = [&](std::size_t index, MadePuzzle&& made) {
    const std::optional<GeneratedPuzzle> puzzle = made_grids.settle(made, end);
    if (!puzzle) return false;
    if (index < first) return true;
    if (!take(static_cast<long>(index - first), *puzzle)) {
      end = GenerationEnd::kStopped;
      return false;
    }
    return true;
  };
  run_ordered_jobs<MadePuzzle>(first + static_cast<std::size_t>(run.count), run.jobs, make, take_in_order);
  if (tally != nullptr) *tally = made_grids.tally();
  return end;
}

}  // namespace lettercross
