/*
 * Lays puzzles out as pages of positioned text and lines, measured in points from the sheet's
 * top-left corner. build_pages runs the passes in order: puzzle sheets, the optional answer and
 * explanation pages, and last PageBuilder::finish, which needs the final page count for footers
 * such as "1 / 3". The passes share PageBuilder's content box, the area left inside the margins
 * after title and footer, and take their pages from new_page. The letter table is drawn once as a
 * shared drawing that pages refer to by index and offset. page_extent measures the result.
 */
#include "publish/page_model.hpp"

#include <algorithm>
#include <array>

namespace lettercross {
namespace {

// The puzzle's figure, in units of its letters' size f (Courier-Bold, whose
// letters are 0.6 f wide): three number columns of four places, two
// operator columns between them; the rows, the column operators and the
// "=" row between them, inside a frame.
constexpr double kPlace = 0.6;
constexpr double kNumberColumn = 4 * kPlace;
constexpr double kOperatorColumn = 1.6;
constexpr double kPadX = 0.6;
constexpr double kPadY = 0.45;
constexpr double kNumberRow = 1.35;
constexpr double kOperatorRow = 1.05;
// 7.2 for the numbers, 3.2 for the operators and 1.2 for padding make 11.6 f; the height comes to
// 7.05 f. add_figure steps through the same constants, so both have to change together.
constexpr double kFrameWidth = 3 * kNumberColumn + 2 * kOperatorColumn + 2 * kPadX;
constexpr double kFrameHeight = 3 * kNumberRow + 2 * kOperatorRow + 2 * kPadY;
// The caption under the frame: "Puzzle 12 · medium".
constexpr double kCaptionSize = 0.5;
constexpr double kCaptionHeight = 1.25;
// The letter table: 11 x 11 cells (a header row of digits, a header column
// of letters) beside the figure or under it.
constexpr int kTableCells = kLetterCount + 1;
constexpr double kBesideCell = 0.62;
constexpr double kBesideGap = 0.8;
// Eleven of these make 9.9 f, which must stay within the frame's 11.6 f, because block_width
// counts only the frame for this arrangement.
constexpr double kUnderCell = 0.9;
constexpr double kUnderGap = 0.3;
// The letters are never larger than this, whatever room there is.
constexpr double kLargestLetters = 30;

constexpr double kSlotGap = 14;
// How far the fonts reach above and below the baseline, in units of their
// size: capitals with accents, descenders.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.23;
// Room left in each slot for the half widths of the outermost lines.
constexpr double kLineSlack = 1;
constexpr double kTitleSize = 13;
constexpr double kHeaderHeight = 26;
constexpr double kFooterSize = 9;
// The page number reaches 10.44 points up from the bottom margin; the other 5.56 leave room for
// the descenders of the last content line.
constexpr double kFooterHeight = 16;

enum class Arrangement { kBeside, kUnder };

// In units of f. Beside, the block is 11.6 + 0.8 + 6.82 = 19.22 wide and 8.3 high; under, it is
// 11.6 wide and 18.5 high.
double block_width(Arrangement arrangement) {
  return arrangement == Arrangement::kBeside ? kFrameWidth + kBesideGap + kTableCells * kBesideCell : kFrameWidth;
}

double block_height(Arrangement arrangement) {
  return arrangement == Arrangement::kBeside
             ? std::max(kFrameHeight + kCaptionHeight, kTableCells * kBesideCell)
             : kFrameHeight + kCaptionHeight + kUnderGap + kTableCells * kUnderCell;
}

struct Grid {
  int rows = 1;
  int columns = 1;
  Arrangement arrangement = Arrangement::kUnder;
  double letter_size = 0;  // f
};

struct ContentBox {
  double left, top, width, height;
};

// x is the left edge, middle or right edge as align says, but the item stores the left edge in
// each case: a text 20 wide centred at 100 gets x = 90. The caption and page_extent rely on that.
// The width is measured before text is moved away.
TextItem text_at(double x, double y, double size, Font font, std::string text, Align align = Align::kLeft) {
  TextItem item;
  item.size = size;
  item.font = font;
  item.align = align;
  item.width = text_width(font, size, text);
  item.x = align == Align::kLeft ? x : align == Align::kCenter ? x - item.width / 2 : x - item.width;
  item.y = y;
  item.text = std::move(text);
  return item;
}

LineItem line(double x1, double y1, double x2, double y2, double width, double gray = 0) {
  return LineItem{x1, y1, x2, y2, width, gray};
}

// The strokes are centred on the edges, so half of line_width falls outside the rectangle. For the
// figure's 0.9 that is 0.45 on a side, which kLineSlack covers.
void add_frame(Drawing& drawing, double left, double top, double width, double height, double line_width) {
  drawing.lines.push_back(line(left, top, left + width, top, line_width));
  drawing.lines.push_back(line(left + width, top, left + width, top + height, line_width));
  drawing.lines.push_back(line(left + width, top + height, left, top + height, line_width));
  drawing.lines.push_back(line(left, top + height, left, top, line_width));
}

// The best grid of slots for `per_page` puzzles in the box: the one whose
// letters come out largest.
Grid choose_grid(int per_page, const ContentBox& box) {
  Grid best;
  for (int columns = 1; columns <= per_page; ++columns) {
    if (per_page % columns != 0) continue;
    const int rows = per_page / columns;
    const double slot_width = (box.width - (columns - 1) * kSlotGap) / columns - kLineSlack;
    const double slot_height = (box.height - (rows - 1) * kSlotGap) / rows - kLineSlack;
    for (const Arrangement arrangement : {Arrangement::kBeside, Arrangement::kUnder}) {
      // The scarcer side sets the size. For two puzzles in a 500 x 700 box, one column with the
      // table beside gives min(499 / 19.22, 342 / 8.3) = 25.96; two columns with it under give 242
      // / 11.6 = 20.86, so one column wins.
      const double size = std::min({slot_width / block_width(arrangement), slot_height / block_height(arrangement),
                                    kLargestLetters});
      // The margin keeps rounding from deciding ties: when two candidates reach kLargestLetters,
      // the earlier one stays, which means fewer columns, or beside before under.
      if (size > best.letter_size + 1e-9) best = Grid{rows, columns, arrangement, size};
    }
  }
  return best;
}

// The letter table with its top-left corner at the origin, cells of `cell`.
Drawing letter_table(double cell) {
  Drawing table;
  const double side = kTableCells * cell;
  for (int k = 0; k <= kTableCells; ++k) {
    const bool edge = k == 0 || k == 1 || k == kTableCells;
    const double width = edge ? 0.8 : 0.4;
    const double gray = edge ? 0 : 0.45;
    // Rows: the header row's top line leaves the corner cell open.
    table.lines.push_back(line(k == 0 ? cell : 0, k * cell, side, k * cell, width, gray));
    table.lines.push_back(line(k * cell, k == 0 ? cell : 0, k * cell, side, width, gray));
  }
  const double size = 0.62 * cell;
  // 0.36 of the size is taken as half a character's height, which centres it in the cell.
  const double baseline = 0.5 * cell + 0.36 * size;
  for (int digit = 0; digit < 10; ++digit) {
    table.texts.push_back(text_at((digit + 1.5) * cell, baseline, size, Font::kSans,
                                  std::string(1, static_cast<char>('0' + digit)), Align::kCenter));
  }
  for (int letter = 0; letter < kLetterCount; ++letter) {
    table.texts.push_back(text_at(0.5 * cell, (letter + 1) * cell + baseline, size, Font::kSansBold,
                                  std::string(1, kLetters[letter]), Align::kCenter));
  }
  return table;
}

std::string verdict_words(const PublishedPuzzle& puzzle) {
  switch (puzzle.verdict) {
    case PublishedVerdict::kNone: return "no solution";
    case PublishedVerdict::kSeveral: return std::to_string(puzzle.solution_count) + " solutions";
    // Goes on to the level, which may be empty; add_figure then leaves out the dot and the words.
    case PublishedVerdict::kUnique: break;
  }
  return puzzle.level;
}

// The puzzle's figure and caption, with the frame's top-left corner at
// (left, top) and letters of size f.
void add_figure(Drawing& drawing, const PublishedPuzzle& puzzle, double left, double top, double f) {
  add_frame(drawing, left, top, kFrameWidth * f, kFrameHeight * f, 0.9);
  // The right edge of each number column and the middle of each operator column.
  std::array<double, 3> number_right{};
  std::array<double, 2> operator_middle{};
  // With left 0 and f 10, the number columns end at 30, 70 and 110 and the operators are centred
  // at 38 and 78, leaving 6 of padding before the frame's edge at 116.
  double x = left + kPadX * f;
  for (int place = 0; place < 3; ++place) {
    x += kNumberColumn * f;
    number_right[place] = x;
    if (place < 2) {
      operator_middle[place] = x + kOperatorColumn * f / 2;
      x += kOperatorColumn * f;
    }
  }
  // Baselines: a letter's capitals stand about 0.6 f high in Courier.
  const double rise = 0.5 * kNumberRow * f + 0.3 * f;
  double y = top + kPadY * f;
  // This and sign_row draw at y and then move it down by their own height, so the order of the
  // calls below is the order on the page.
  const auto number_row = [&](int row) {
    const double baseline = y + rise;
    for (int place = 0; place < 3; ++place) {
      drawing.texts.push_back(
          text_at(number_right[place], baseline, f, Font::kMonoBold, puzzle.numbers[row][place], Align::kRight));
      if (place == 0) {
        drawing.texts.push_back(text_at(operator_middle[0], baseline, f, Font::kMonoBold,
                                        printed_operator(puzzle.row_ops[row]), Align::kCenter));
      } else if (place == 1) {
        drawing.texts.push_back(text_at(operator_middle[1], baseline, f, Font::kMonoBold, "=", Align::kCenter));
      }
    }
    y += kNumberRow * f;
  };
  const auto sign_row = [&](const std::array<std::string, 3>& signs) {
    const double baseline = y + 0.5 * kOperatorRow * f + 0.3 * f;
    for (int place = 0; place < 3; ++place) {
      drawing.texts.push_back(text_at(number_right[place] - kNumberColumn * f / 2, baseline, f, Font::kMonoBold,
                                      signs[place], Align::kCenter));
    }
    y += kOperatorRow * f;
  };
  number_row(0);
  sign_row({printed_operator(puzzle.column_ops[0]), printed_operator(puzzle.column_ops[1]),
            printed_operator(puzzle.column_ops[2])});
  number_row(1);
  sign_row({"=", "=", "="});
  number_row(2);

  const double caption_size = kCaptionSize * f;
  const double baseline = top + kFrameHeight * f + 0.95 * f;
  TextItem number = text_at(left, baseline, caption_size, Font::kSansBold, "Puzzle " + std::to_string(puzzle.number));
  const std::string words = verdict_words(puzzle);
  // Has to be read before number is moved into the drawing.
  const double after = number.x + number.width;
  drawing.texts.push_back(std::move(number));
  if (!words.empty()) drawing.texts.push_back(text_at(after, baseline, caption_size, Font::kSans, " \u00b7 " + words));
}

// Keeps references to the settings and the model, which have to outlive it. finish is to be called
// once, after the last new_page: a second call would add titles and page numbers again.
class PageBuilder {
 public:
  PageBuilder(const PageSettings& settings, PageModel& model) : settings_(settings), model_(model) {
    const PaperSize size = paper_size(settings.paper);
    model_.width = size.width;
    model_.height = size.height;
    const double header = settings.title.empty() ? 0 : kHeaderHeight;
    content_ = {kPageMargin, kPageMargin + header, size.width - 2 * kPageMargin,
                size.height - 2 * kPageMargin - header - kFooterHeight};
  }

  const ContentBox& content() const { return content_; }

  // Callers hold one page at a time and replace the reference at the next call, as a growing
  // container may relocate its elements.
  Page& new_page() {
    model_.pages.emplace_back();
    return model_.pages.back();
  }

  // Titles and page numbers, once every page is there.
  void finish() {
    const std::size_t count = model_.pages.size();
    for (std::size_t i = 0; i < count; ++i) {
      Drawing& drawing = model_.pages[i].drawing;
      std::vector<TextItem> texts;
      if (!settings_.title.empty()) {
        texts.push_back(fitted_title());
        // The rule's ends, half its width included, stay inside the margins.
        const double rule = kPageMargin + kTitleSize + 5;
        drawing.lines.push_back(line(kPageMargin + 0.25, rule, model_.width - kPageMargin - 0.25, rule, 0.5, 0.3));
      }
      texts.insert(texts.end(), drawing.texts.begin(), drawing.texts.end());
      texts.push_back(text_at(model_.width / 2, model_.height - kPageMargin - kDescent * kFooterSize, kFooterSize, Font::kSans,
                              std::to_string(i + 1) + " / " + std::to_string(count), Align::kCenter));
      drawing.texts = std::move(texts);
    }
  }

 private:
  // The title on one line: cut with an ellipsis where it is too long.
  TextItem fitted_title() const {
    const double room = model_.width - 2 * kPageMargin;
    std::string title = settings_.title;
    if (text_width(Font::kSansBold, kTitleSize, title) > room) {
      // Measured with the ellipsis included, so that the cut title fits. In the narrowest case
      // only the ellipsis is left.
      while (!title.empty() && text_width(Font::kSansBold, kTitleSize, title + "\u2026") > room) {
        // A whole character at a time: its continuation bytes, then its first.
        while (!title.empty() && (static_cast<unsigned char>(title.back()) & 0xC0) == 0x80) title.pop_back();
        if (!title.empty()) title.pop_back();
      }
      title += "\u2026";
    }
    return text_at(kPageMargin, kPageMargin + kAscent * kTitleSize, kTitleSize, Font::kSansBold, title);
  }

  const PageSettings& settings_;
  PageModel& model_;
  ContentBox content_;
};

void add_puzzle_pages(const std::vector<PublishedPuzzle>& puzzles, const PageSettings& settings,
                      PageBuilder& builder, PageModel& model) {
  const ContentBox& box = builder.content();
  const Grid grid = choose_grid(settings.per_page, box);
  const double f = grid.letter_size;
  const double cell = (grid.arrangement == Arrangement::kBeside ? kBesideCell : kUnderCell) * f;
  // One table serves all the puzzles, since they share the same f.
  model.shared.push_back(letter_table(cell));
  const std::size_t table = model.shared.size() - 1;
  // Without kLineSlack, unlike in choose_grid: the block is at least 1 point smaller than its
  // slot, and centring leaves 0.5 or more on each side.
  const double slot_width = (box.width - (grid.columns - 1) * kSlotGap) / grid.columns;
  const double slot_height = (box.height - (grid.rows - 1) * kSlotGap) / grid.rows;
  const double width = block_width(grid.arrangement) * f;
  const double height = block_height(grid.arrangement) * f;
  const int per_page = grid.rows * grid.columns;
  Page* page = nullptr;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    // Slots fill row by row: with two columns, slot 3 is row 1, column 1. Slot 0 opens a page, so
    // page is set before its first use.
    const int slot = static_cast<int>(i % static_cast<std::size_t>(per_page));
    if (slot == 0) page = &builder.new_page();
    const int row = slot / grid.columns;
    const int column = slot % grid.columns;
    const double left = box.left + column * (slot_width + kSlotGap) + (slot_width - width) / 2;
    const double top = box.top + row * (slot_height + kSlotGap) + (slot_height - height) / 2;
    add_figure(page->drawing, puzzles[i], left, top, f);
    if (grid.arrangement == Arrangement::kBeside) {
      const double table_top = top + (height - kTableCells * cell) / 2;
      page->placed.push_back({table, left + (kFrameWidth + kBesideGap) * f, table_top});
    } else {
      const double table_left = left + (width - kTableCells * cell) / 2;
      page->placed.push_back({table, table_left, top + (kFrameHeight + kCaptionHeight + kUnderGap) * f});
    }
  }
}

constexpr double kHeadingSize = 14;
constexpr double kKeySize = 8.5;
constexpr double kKeyLine = 11.5;
constexpr double kKeyGap = 18;

void add_answer_pages(const std::vector<PublishedPuzzle>& puzzles, PageBuilder& builder) {
  const ContentBox& box = builder.content();
  const int number_width = static_cast<int>(std::to_string(puzzles.size()).size());
  std::vector<std::string> entries;
  std::size_t longest = 0;
  for (const PublishedPuzzle& puzzle : puzzles) {
    std::string number = std::to_string(puzzle.number);
    // Pads to the digits of the puzzle count: among 120 puzzles, 7 gets two spaces. The min keeps
    // the unsigned subtraction from wrapping when a number has more digits than the count, as 12
    // among 5 puzzles.
    number.insert(0, static_cast<std::size_t>(number_width) - std::min<std::size_t>(number.size(), number_width), ' ');
    entries.push_back(number + "  " + solution_text(puzzle));
    longest = std::max(longest, entries.back().size());
  }
  const double entry_width = static_cast<double>(longest) * 0.6 * kKeySize;
  // n columns need only n - 1 gaps, hence the added kKeyGap: with entries 102 points wide and 500
  // of room, 518 / 120 gives 4 columns.
  const int columns = std::max(1, static_cast<int>((box.width + kKeyGap) / (entry_width + kKeyGap)));
  const double first_baseline = box.top + kHeadingSize * kAscent + 14 + kKeySize;
  // The added 1 counts the first baseline itself: 664 points below it hold 57 more lines, 58 in
  // all. The lower limit of 1 on rows and columns also keeps per_page above 0, without which the
  // loop below would not advance.
  const int rows = std::max(1, static_cast<int>((box.top + box.height - first_baseline) / kKeyLine) + 1);
  const std::size_t per_page = static_cast<std::size_t>(rows * columns);
  for (std::size_t start = 0; start < entries.size(); start += per_page) {
    Page& page = builder.new_page();
    page.drawing.texts.push_back(text_at(box.left, box.top + kHeadingSize * kAscent, kHeadingSize, Font::kSansBold,
                                         start == 0 ? "Answers" : "Answers (continued)"));
    for (std::size_t k = 0; k < per_page && start + k < entries.size(); ++k) {
      // Entries run down a column first: with 58 rows, k = 60 is column 1, row 2.
      const auto column = static_cast<int>(k / static_cast<std::size_t>(rows));
      const auto row = static_cast<int>(k % static_cast<std::size_t>(rows));
      page.drawing.texts.push_back(text_at(box.left + column * (entry_width + kKeyGap),
                                           first_baseline + row * kKeyLine, kKeySize, Font::kMono,
                                           entries[start + k]));
    }
  }
}

constexpr double kStepSize = 9;
constexpr double kStepLine = 11.5;
constexpr double kStepIndent = 20;
constexpr double kPuzzleHeadingSize = 11.5;

// The explanations, one after another, a step never split between pages
// unless it is longer than a page.
void add_explained_pages(const std::vector<PublishedPuzzle>& puzzles, PageBuilder& builder) {
  const ContentBox& box = builder.content();
  const double bottom = box.top + box.height;
  Page* page = nullptr;
  double y = bottom;  // the last baseline used
  // Opens a page when there is none or when height does not fit below y, and then sets y to the
  // box's top. Otherwise it leaves y alone; the caller advances it before placing a baseline.
  const auto room_for = [&](double height) {
    if (page != nullptr && y + height <= bottom) return;
    page = &builder.new_page();
    y = box.top;
  };
  for (const PublishedPuzzle& puzzle : puzzles) {
    room_for(kPuzzleHeadingSize * 2 + kStepLine * 2);
    // The exact comparison works because room_for assigns box.top itself; a heading at the top of
    // a page gets no gap above it.
    y += (y == box.top ? 0 : kStepLine) + kPuzzleHeadingSize;
    page->drawing.texts.push_back(text_at(box.left, y, kPuzzleHeadingSize, Font::kSansBold,
                                          "Puzzle " + std::to_string(puzzle.number) + " explained"));
    y += 4;
    std::vector<std::string> steps;
    for (const PublishedStep& step : puzzle.explanation) steps.push_back(step.text);
    // Tested before the difficulty line is added, after which the list would no longer be empty.
    if (steps.empty()) steps.push_back(puzzle.verdict == PublishedVerdict::kUnique
                                           ? "Only the search solves this grid: " + solution_text(puzzle)
                                           : verdict_words(puzzle) + ".");
    if (!puzzle.level.empty()) {
      steps.push_back("Difficulty: " + puzzle.level + ", " + std::to_string(puzzle.steps) + " steps.");
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
      // Lines added above follow the explanation's own steps, so the index tells them apart: with
      // 7 steps, k = 7 is the difficulty line, which gets no number and no indent.
      const bool numbered = k < puzzle.explanation.size();
      const std::vector<std::string> lines =
          wrap_text(Font::kSans, kStepSize, steps[k], box.width - kStepIndent);
      const double height = static_cast<double>(lines.size()) * kStepLine;
      // A step that fits on a page moves to the next one whole. A longer one begins a new page,
      // and the call in the inner loop opens further pages as its lines run out of room.
      room_for(std::min(height, box.height));
      for (std::size_t n = 0; n < lines.size(); ++n) {
        room_for(kStepLine);
        y += kStepLine;
        if (n == 0 && numbered) {
          page->drawing.texts.push_back(text_at(box.left + kStepIndent - 5, y, kStepSize, Font::kSansBold,
                                                std::to_string(k + 1) + ".", Align::kRight));
        }
        page->drawing.texts.push_back(
            text_at(box.left + (numbered ? kStepIndent : 0), y, kStepSize, Font::kSans, lines[n]));
      }
    }
  }
}

}  // namespace

PaperSize paper_size(Paper paper) {
  if (paper == Paper::kLetter) return {612, 792};
  // 210 x 297 mm at 72 points to the inch, about 595.28 x 841.89, for any value other than
  // kLetter.
  return {72 * 210 / 25.4, 72 * 297 / 25.4};
}

PageModel build_pages(const std::vector<PublishedPuzzle>& puzzles, const PageSettings& settings) {
  PageModel model;
  PageBuilder builder(settings, model);
  add_puzzle_pages(puzzles, settings, builder, model);
  if (settings.answers && !puzzles.empty()) add_answer_pages(puzzles, builder);
  if (settings.explained && !puzzles.empty()) add_explained_pages(puzzles, builder);
  builder.finish();
  return model;
}

namespace {

void extend(Box& box, double left, double top, double right, double bottom) {
  box.left = std::min(box.left, left);
  box.top = std::min(box.top, top);
  box.right = std::max(box.right, right);
  box.bottom = std::max(box.bottom, bottom);
}

// dx and dy shift a shared drawing to its place on the page. Text counts from nominal ascent to
// descent, not by its actual shapes: size 10 on baseline 100 spans 90.7 to 102.3.
void extend(Box& box, const Drawing& drawing, double dx, double dy) {
  for (const LineItem& item : drawing.lines) {
    const double half = item.width / 2;
    extend(box, std::min(item.x1, item.x2) + dx - half, std::min(item.y1, item.y2) + dy - half,
           std::max(item.x1, item.x2) + dx + half, std::max(item.y1, item.y2) + dy + half);
  }
  for (const TextItem& item : drawing.texts) {
    extend(box, item.x + dx, item.y + dy - kAscent * item.size, item.x + dx + item.width, item.y + dy + kDescent * item.size);
  }
}

}  // namespace

Box page_extent(const PageModel& model, std::size_t page) {
  // Starts inside out, so that the first item on the sheet replaces all four sides. Nothing is
  // clipped: a left below 0 or a right above the width shows an overflow. page has to be a valid
  // index.
  Box box{model.width, model.height, 0, 0};
  extend(box, model.pages[page].drawing, 0, 0);
  for (const Placement& placement : model.pages[page].placed) {
    extend(box, model.shared[placement.drawing], placement.x, placement.y);
  }
  return box;
}

}  // namespace lettercross
