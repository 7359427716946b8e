#include "generate/grid_drawing.hpp"

#include "generate/operator_sets.hpp"

namespace lettercross {
namespace {

// Rows 1-3 then columns 1-3, as typed. Measured with up to 40,000 draws
// forwards, in each of two streams of the set's own, and up to 2,000 from the
// corner, stopping at 20 grids: a set is here when one way gave at least five
// grids (forwards, in both streams - among thousands of sets some rare one
// comes up lucky once; from the corner, in at most 2.5 ms a grid on the
// 2-core machine), under the way that took less time a grid.
constexpr const char* kDrawnForwards =
    "xxxx-+ xxxx-- xxx+-+ xxx+-- xxx-++ xxx-+- xxx:++ xxx:+- xx+xx- xx+x++ xx+x+- "
    "xx+x-- xx++x+ xx++x- xx+++- xx++-- xx+-x+ xx+-x- xx+-+- xx+:x+ xx+:x- xx+:+- "
    "xx-xx+ xx-x++ xx-x+- xx-x-- xx-+x- xx-++- xx--x- xx--+- xx:x+- x+xx-+ x+xx-- "
    "x+x+-+ x+x+-- x+x-++ x+x-+- x+x:x+ x+x:x- x+x:++ x+x:+- x++xx+ x++xx- x++x+- "
    "x++x-+ x+++x- x++++- x++-x+ x++-x- x++-+- x++-+: x++:x+ x++:x- x++:+- x++:+: "
    "x+-xx+ x+-xx- x+-xx: x+-x++ x+-x-- x+-+x- x+-++: x+-+-- x-x+-+ x-x+-- x-x-++ "
    "x-x-+- x-+x++ x-+x-- x-++x+ x-++x- x-++++ x-+++: x-++-- x-+:+: x--x+- x--x-+ "
    "x--+x- x--++- x---+: x:x:x: +xxx-+ +xx+-+ +xx-++ +xx--+ +xx:++ +xx:-+ +x+x-+ "
    "+x+-x+ +x+:x+ +x+:x- +x+:+- +x-xx+ +x-xx- +x-x++ +x-x+- +x-x-+ +x-x-- +x-++- "
    "+x-+-- +x--+- +x---- +x-:-- ++xx-+ ++x+-+ ++x--+ ++x:x+ ++x:x- ++x:++ ++x:+- "
    "++x:-+ +++x++ +++x-+ ++++x+ ++++++ +++-x+ +++--- +++-:- +++:x+ +++:x- +++:+- "
    "+++:-- ++-xx+ ++-xx- ++-x++ ++-x-- ++-x:- ++-+x- ++-:-: ++:x+- ++:+-- ++:-+: "
    "+-x:x+ +-x:x- +-x:++ +-x:-+ +-x:-- +-+x-x +-++-+ +-++:+ +-+-x+ +-+-x- +-+-+- "
    "+-+:x+ +-+:x- +-+:+: +-+:-: +--x+x +--x+- +--x-x +--x-+ +--+x- +:-++- +:-+-+ "
    "-xx--+ -x+x++ -x++x+ -x++++ -x++-+ -x+-++ -x+--+ -x+:x+ -x+:x- -x+:++ -x+:+- "
    "-x+:-+ -x+:-- -x-xx+ -x-xx- -x-x++ -x-+x- -x-:-- -x:x+- -+x-++ -+x:x+ -+x:x- "
    "-+x:++ -+x:+- -+x:-- -++x+x -++x-x -++++x -++-x+ -++-+x -++:x+ -++:x- -++:+x "
    "-++:+- -++:-+ -+-xx+ -+-xx- -+-x+x -+-x++ -+-x-x -+-+x- -+-+-+ -+-+:+ -+--x- "
    "-+--+- -+-:-- -+-:-: -+:x-- -+:++: --x--+ --x:x+ --x:x- --x:+x --x:+- --x:-+ "
    "--x:-- --+++x --+-x+ --+--x --+:x+ --+:x- --+:+x --+:++ --+:+: --+:-x --+:-- "
    "--+:-: ---+x+ ---+x- ---+++ ------ ----:- -:+-x- -:+-+- :xx:++ :x+xx+ :x+x+x "
    ":x+x++ :x++x+ :x+++x :x++++ :x++-x :x++-+ :x+-x+ :x+-+x :x+-++ :x+--x :x+--+ "
    ":x+:++ :x+:-x :x+:-+ :x-xx+ :x-x+x :x-x++ :x-+x+ :x-++x :x-+++ :x-+-x :x-+-+ "
    ":x--x+ :x--+x :x--++ :x---x :x---+ :x-:++ :x-:+- :x-:-+ :x:x:x :+x:++ :+x:-+ "
    ":++xxx :++x+x :+++xx :++++x :+++-x :++-xx :++-x+ :++-+x :++--+ :++:xx :++:x+ "
    ":++:x- :++:+x :++:+- :++:-x :++:-+ :+-xxx :+-xx+ :+-x+x :+-x++ :+-+x+ :+-++x "
    ":+-+++ :+--x+ :+--+x :+--++ :+---x :+-:x- :+-:++ :+-:-x :+:x-+ :+:++- :+:+-+ "
    ":+:--+ :-x-++ :-x:x+ :-x:++ :-x:+- :-x:-+ :-+++x :-++-x :-+-x+ :-+-++ :-+--x "
    ":-+:x+ :-+:x- :-+:+x :-+:++ :-+:-x :--+x- :--+-x :---x+ :---x- :---+x :---+- "
    ":----x :----+ :-:++- :-:+-+ :-:-+- :-:--+ ::+:++ ::--++ :::xxx "
    ;

constexpr const char* kBuiltFromTheCorner =
    "x--x:: x--+-: x--+:: x:-+-- x:-+-: x:-+:- x:-+:: x:---: x::+-: +--x:- +--+:- "
    "+--+:: +----: +---:: +-:x-- +-:x:- +-:x:: +-:+:: +-:--: +-:-:: +:-x:- +:-x:: "
    "+:-+-- +:-+-: +:-+:: +:---: +:--:: +::x-- +::x-: +::x:- +::+-- +::+-: +::+:- "
    "+::--: +::-:: --:x-- --:+-- --:+-: --:+:- --:+:: --:-:: -:--:: -::x-- -::+-- "
    "-::+-: -::+:- -::+:: -::--: -::-:- :--:-: :-::-- ::-:-- :::::- "
    ;

}  // namespace

GridDrawing grid_drawing(const GridOperators& ops) {
  static const OperatorSets drawn_forwards(kDrawnForwards);
  static const OperatorSets built_from_the_corner(kBuiltFromTheCorner);
  if (built_from_the_corner.contains(ops)) return GridDrawing::kFromTheCorner;
  if (drawn_forwards.contains(ops)) return GridDrawing::kForwards;
  return GridDrawing::kRarelyCloses;
}

}  // namespace lettercross
