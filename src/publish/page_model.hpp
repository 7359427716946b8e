// The printed pages as data: where every text and line stands, in points
// (1/72 inch) from the page's top-left corner. Computed once from the
// puzzles; the PDF and SVG writers only translate it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "publish/font_metrics.hpp"
#include "publish/published_puzzle.hpp"

namespace lettercross {

enum class Paper { kA4, kLetter };

struct PaperSize {
  double width;
  double height;
};
PaperSize paper_size(Paper paper);

// Every page keeps this much blank at each edge: 10 mm.
constexpr double kPageMargin = 72.0 * 10.0 / 25.4;

enum class Align { kLeft, kCenter, kRight };

struct TextItem {
  // The left end of the text's baseline, whatever its alignment; `align`
  // only tells a writer that lays text out itself (SVG) how it was placed.
  double x = 0;
  double y = 0;
  double size = 10;
  Font font = Font::kSans;
  Align align = Align::kLeft;
  double width = 0;
  std::string text;  // UTF-8
};

struct LineItem {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.5;
  double gray = 0;  // 0 black ... 1 white
};

// Lines and texts; the texts in reading order.
struct Drawing {
  std::vector<LineItem> lines;
  std::vector<TextItem> texts;
};

// A drawing kept once in the model (the letter table, the same on every
// puzzle of a size) and placed with its origin at (x, y).
struct Placement {
  std::size_t drawing = 0;
  double x = 0;
  double y = 0;
};

struct Page {
  Drawing drawing;
  std::vector<Placement> placed;
};

struct PageModel {
  double width = 0;
  double height = 0;
  std::vector<Drawing> shared;
  std::vector<Page> pages;
};

struct PageSettings {
  Paper paper = Paper::kA4;
  int per_page = 4;  // 1, 2, 4 or 6
  std::string title;
  bool answers = false;
  bool explained = false;
};

PageModel build_pages(const std::vector<PublishedPuzzle>& puzzles, const PageSettings& settings);

// The smallest box around everything on a page, placed drawings included:
// texts by their width, ascent and descent, lines by their ends.
struct Box {
  double left, top, right, bottom;
};
Box page_extent(const PageModel& model, std::size_t page);

}  // namespace lettercross
