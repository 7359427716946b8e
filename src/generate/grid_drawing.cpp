#include "generate/grid_drawing.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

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

// Six op codes, each below 5, as one number.
constexpr std::size_t kSetCount = 5 * 5 * 5 * 5 * 5 * 5;

std::size_t operators_key(const GridOperators& ops) {
  std::size_t key = 0;
  for (const OpCode op : ops) key = 5 * key + static_cast<std::size_t>(op);
  return key;
}

using DrawingTable = std::array<GridDrawing, kSetCount>;

void enter(DrawingTable& table, const char* sets, GridDrawing drawing) {
  for (; *sets != '\0'; sets += 7) {
    GridOperators ops{};
    for (std::size_t i = 0; i < ops.size(); ++i) ops[i] = op_code(sets[i]);
    table[operators_key(ops)] = drawing;
  }
}

DrawingTable drawing_table() {
  DrawingTable table;
  table.fill(GridDrawing::kRarelyCloses);
  enter(table, kDrawnForwards, GridDrawing::kForwards);
  enter(table, kBuiltFromTheCorner, GridDrawing::kFromTheCorner);
  return table;
}

}  // namespace

GridDrawing grid_drawing(const GridOperators& ops) {
  static const DrawingTable table = drawing_table();
  return table[operators_key(ops)];
}

}  // namespace lettercross
