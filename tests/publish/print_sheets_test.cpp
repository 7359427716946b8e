// --print as a person checks a printout: the PDF opened by real tools
// (qpdf's structure check, pdftotext's text in reading order, pdftoppm's
// pixels), the SVG pages read by an XML parser, the refusals, and that
// nothing half-written is ever left beside the output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/print_mode.hpp"
#include "publish/page_model.hpp"
#include "publish/puzzle_collection.hpp"
#include "publish/published_files.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

// The rows of each puzzle of the fixture as its file writes them.
std::vector<std::string> fixture_rows() {
  std::vector<std::string> rows;
  std::istringstream lines(read_file(twelve_puzzles_path()));
  int in_block = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      in_block = 0;
      continue;
    }
    ++in_block;
    if (in_block == 1 || in_block == 3 || in_block == 4) rows.push_back(line);
  }
  return rows;
}

// pdftotext's words back in the puzzle file's signs, one space between.
std::string plain_words(std::string text) {
  const std::pair<std::string, std::string> signs[] = {{"\u00d7", "x"}, {"\u2013", "-"}, {"\u2212", "-"}};
  for (const auto& [sign, ascii] : signs) {
    for (std::size_t at; (at = text.find(sign)) != std::string::npos;) text.replace(at, sign.size(), ascii);
  }
  std::string words;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (blank && (words.empty() || words.back() == ' ')) continue;
    words += blank ? ' ' : c;
  }
  return words;
}

// Each of `wanted` found in `text`, in this order.
void expect_in_order(const std::string& text, const std::vector<std::string>& wanted) {
  std::size_t at = 0;
  for (const std::string& item : wanted) {
    const std::size_t found = text.find(item, at);
    ASSERT_NE(found, std::string::npos) << "'" << item << "' missing, or out of order";
    at = found + item.size();
  }
}

// A field of pdfinfo's report ("Pages:   4"), without the blanks.
std::string info_field(const std::string& info, const std::string& name) {
  const std::size_t at = info.find("\n" + name + ":");
  if (at == std::string::npos && info.rfind(name + ":", 0) != 0) return "";
  const std::size_t start = info.find_first_not_of(' ', (at == std::string::npos ? 0 : at + 1) + name.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

// A page rendered by pdftoppm in gray.
struct Pixels {
  int width = 0;
  int height = 0;
  std::string gray;
  bool dark(int x, int y) const { return static_cast<unsigned char>(gray[static_cast<std::size_t>(y * width + x)]) < 128; }
};

Pixels render(const std::string& pdf, int page, int dpi, const TempFolder& folder) {
  const std::string prefix = folder.file("page");
  const CommandRun run = run_command("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
                                     " -l " + std::to_string(page) + " -singlefile " + quoted(pdf) + " " +
                                     quoted(prefix));
  EXPECT_EQ(run.status, 0);
  const std::string pgm = read_file(prefix + ".pgm");
  std::istringstream header(pgm);
  std::string magic;
  int most = 0;
  Pixels pixels;
  header >> magic >> pixels.width >> pixels.height >> most;
  EXPECT_EQ(magic, "P5");
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  pixels.gray = pgm.substr(start);
  EXPECT_EQ(pixels.gray.size(), static_cast<std::size_t>(pixels.width * pixels.height));
  return pixels;
}

// Rows (or columns) of the page that hold a dark run at least `length` long.
int long_runs(const Pixels& pixels, int length, bool across) {
  int count = 0;
  const int lines = across ? pixels.height : pixels.width;
  const int along = across ? pixels.width : pixels.height;
  for (int i = 0; i < lines; ++i) {
    int run = 0;
    int best = 0;
    for (int k = 0; k < along; ++k) {
      run = (across ? pixels.dark(k, i) : pixels.dark(i, k)) ? run + 1 : 0;
      best = std::max(best, run);
    }
    count += best >= length ? 1 : 0;
  }
  return count;
}

TEST(PrintSheets, EveryPageOfEveryLayoutKeepsItsMarginsAndHoldsItsPuzzles) {
  PuzzleCollection collection = collect_puzzles({{twelve_puzzles_path()}, true});
  ASSERT_EQ(collection.puzzles.size(), 12u);
  for (const Paper paper : {Paper::kA4, Paper::kLetter}) {
    for (const int per_page : {1, 2, 4, 6}) {
      PageSettings settings;
      settings.paper = paper;
      settings.per_page = per_page;
      settings.title = std::string(200, 'W');  // cut to fit
      settings.answers = true;
      settings.explained = true;
      const PageModel model = build_pages(collection.puzzles, settings);
      SCOPED_TRACE("per page " + std::to_string(per_page) + (paper == Paper::kA4 ? ", A4" : ", Letter"));
      ASSERT_GT(model.pages.size(), static_cast<std::size_t>(12 / per_page + 1));
      for (std::size_t page = 0; page < model.pages.size(); ++page) {
        const Box box = page_extent(model, page);
        EXPECT_GE(box.left, kPageMargin) << "page " << page + 1;
        EXPECT_GE(box.top, kPageMargin) << "page " << page + 1;
        EXPECT_LE(box.right, model.width - kPageMargin) << "page " << page + 1;
        EXPECT_LE(box.bottom, model.height - kPageMargin) << "page " << page + 1;
      }
      // Each puzzle page holds per_page letter tables, the last the rest.
      std::size_t tables = 0;
      for (const Page& page : model.pages) tables += page.placed.size();
      EXPECT_EQ(tables, 12u);
      EXPECT_EQ(model.pages[0].placed.size(), static_cast<std::size_t>(per_page));
    }
  }
}

TEST(PrintSheets, PdfPassesQpdfAndReadsBackRowsNumbersAndKeyInOrder) {
  TempFolder folder;
  const std::string pdf = folder.file("sheets.pdf");
  const ProgramRun run = run_program_with(
      {"--print", twelve_puzzles_path(), "--answers", "--title", "Twelve to solve", "--paper", "a4", "-o", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"sheets.pdf"});

  const CommandRun check = run_command("qpdf --check " + quoted(pdf) + " 2>&1");
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos) << check.out;
  const std::string info = run_command("pdfinfo " + quoted(pdf)).out;
  EXPECT_EQ(info_field(info, "Pages"), "4");  // three of puzzles, one of the key
  EXPECT_EQ(info_field(info, "Title"), "Twelve to solve");
  EXPECT_EQ(info_field(info, "Page size"), "595.28 x 841.89 pts (A4)");

  const std::string text = plain_words(run_command("pdftotext -raw " + quoted(pdf) + " -").out);
  // Every row of every puzzle, each followed by its caption, in order.
  std::vector<std::string> wanted;
  const std::vector<std::string> rows = fixture_rows();
  const std::vector<PublishedPuzzle> puzzles = collect_puzzles({{twelve_puzzles_path()}}).puzzles;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    wanted.push_back(rows[i]);
    if (i % 3 == 2) wanted.push_back("Puzzle " + std::to_string(i / 3 + 1) + " \u00b7 " + puzzles[i / 3].level);
  }
  expect_in_order(text, wanted);
  // The key after them: each number with its answer.
  // Each page: its title, what it holds, its number.
  std::vector<std::string> key = {"1 / 4", "2 / 4", "3 / 4", "Twelve to solve", "Answers"};
  const std::vector<std::string> answers = twelve_answers();
  for (std::size_t i = 0; i < answers.size(); ++i) key.push_back(std::to_string(i + 1) + " " + answers[i]);
  key.push_back("4 / 4");
  expect_in_order(text, key);
  EXPECT_EQ(text.rfind("Twelve to solve ", 0), 0u);

  // The first page as printed: the frames and tables drawn as lines,
  // nothing in the 10 mm margins.
  const int dpi = 144;
  const Pixels page = render(pdf, 1, dpi, folder);
  ASSERT_EQ(page.width, 1191);
  const int margin = 10 * dpi * 10 / 254;  // 10 mm, rounded down
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (x >= margin && x < page.width - margin && y >= margin && y < page.height - margin) continue;
      ASSERT_FALSE(page.dark(x, y)) << "ink in the margin at " << x << "," << y;
    }
  }
  // Four puzzles a page, one under the other: the title's rule, each
  // frame's top and bottom and each table's three black rules run across
  // (a table is about 290 pixels wide here, a frame 490); the frames' sides
  // and the tables' three black rules run down, in the same columns.
  EXPECT_GE(long_runs(page, 450, true), 1 + 4 * 2);
  EXPECT_GE(long_runs(page, 250, true), 1 + 4 * 2 + 4 * 3);
  EXPECT_GE(long_runs(page, 250, false), 2 + 3);
}

TEST(PrintSheets, EveryPerPageAndPaperRendersInsideTheMargins) {
  TempFolder folder;
  for (const char* paper : {"a4", "letter"}) {
    for (const char* per_page : {"1", "2", "6"}) {
      SCOPED_TRACE(std::string(paper) + ", " + per_page + " a page");
      const std::string pdf = folder.file("p.pdf");
      ASSERT_EQ(run_program_with({"--print", twelve_puzzles_path(), "--per-page", per_page, "--paper", paper,
                                  "--answers", "--explained", "-o", pdf})
                    .status,
                0);
      EXPECT_EQ(run_command("qpdf --check " + quoted(pdf) + " >/dev/null 2>&1").status, 0);
      const Pixels page = render(pdf, 1, 36, folder);
      const int margin = 10 * 36 * 10 / 254;
      int ink = 0;
      for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
          if (!page.dark(x, y)) continue;
          ++ink;
          ASSERT_TRUE(x >= margin && x < page.width - margin && y >= margin && y < page.height - margin)
              << "ink in the margin at " << x << "," << y;
        }
      }
      EXPECT_GT(ink, 2000);
    }
  }
}

TEST(PrintSheets, ExplainedBookletFollowsTheKeyWithEveryStep) {
  TempFolder folder;
  const std::string pdf = folder.file("booklet.pdf");
  ASSERT_EQ(run_program_with({"--print", twelve_puzzles_path(), "--explained", "-o", pdf}).status, 0);
  EXPECT_EQ(run_command("qpdf --check " + quoted(pdf) + " >/dev/null 2>&1").status, 0);
  const std::string text = plain_words(run_command("pdftotext -raw " + quoted(pdf) + " -").out);
  const std::vector<PublishedPuzzle> puzzles = collect_puzzles({{twelve_puzzles_path()}, true}).puzzles;
  std::vector<std::string> wanted = {"Answers"};
  for (const PublishedPuzzle& puzzle : puzzles) {
    wanted.push_back("Puzzle " + std::to_string(puzzle.number) + " explained");
    // Each step's number and its first words (a line may end after them).
    for (std::size_t k = 0; k < puzzle.explanation.size(); ++k) {
      const std::string& step = puzzle.explanation[k].text;
      wanted.push_back(std::to_string(k + 1) + ". " + step.substr(0, step.find(' ', 8)));
    }
    wanted.push_back("Difficulty: " + puzzle.level + ", " + std::to_string(puzzle.steps) + " steps.");
  }
  expect_in_order(text, wanted);
  // The signs a text font lacks come from Symbol, and read back as themselves.
  EXPECT_NE(text.find("\u2260"), std::string::npos);
}

TEST(PrintSheets, SvgPagesAreWellFormedFilesOfOnePageEach) {
  TempFolder folder;
  ASSERT_EQ(run_program_with({"--print", twelve_puzzles_path(), "--answers", "-o", folder.file("sheets.svg")}).status, 0);
  const std::vector<std::string> pages = {"sheets-1.svg", "sheets-2.svg", "sheets-3.svg", "sheets-4.svg"};
  EXPECT_EQ(folder_entries(folder.path()), pages);
  std::string all;
  for (const std::string& page : pages) {
    const CommandRun lint = run_command("xmllint --noout " + quoted(folder.file(page)) + " 2>&1");
    EXPECT_EQ(lint.status, 0) << page << ": " << lint.out;
    all += read_file(folder.file(page));
  }
  EXPECT_NE(all.find("width=\"210mm\" height=\"297mm\""), std::string::npos);
  for (const char* text : {">HKFE</text>", ">GJBC</text>", ">\u00d7</text>", ">Puzzle 12</text>", ">Answers</text>"}) {
    EXPECT_NE(all.find(text), std::string::npos) << text;
  }

  // One page: one file of the name given; --format overrides the name.
  TempFolder single;
  const std::string one = single.write("one.txt", read_file(twelve_puzzles_path()).substr(0, 80));
  ASSERT_EQ(run_program_with({"--print", one, "--format", "svg", "-o", single.file("one.out")}).status, 0);
  EXPECT_EQ(run_command("xmllint --noout " + quoted(single.file("one.out"))).status, 0);
}

TEST(PrintSheets, RefusesPuzzlesThatCannotBeSolvedAndLeavesNothingBehind) {
  TempFolder folder;
  const std::string good = folder.write("good.txt", "HEA x BG = DHJE\r\n+ x -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n");
  const std::string two = folder.write("two.txt", "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n");
  const std::string none = folder.write("none.txt", "HEA x BG = DHJE\r\n+ x +\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n");
  const std::string out = folder.file("out.pdf");

  ProgramRun run = run_program_with({"--print", good, two, none, "-o", out});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(two + ": 2 solutions; open letters: D E G J"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(none + ": no solution"), std::string::npos) << run.err;
  EXPECT_EQ(folder_entries(folder.path()), (std::vector<std::string>{"good.txt", "none.txt", "two.txt"}));

  run = run_program_with({"--print", good, folder.file("missing.txt"), "-o", out});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("missing.txt: no such file"), std::string::npos) << run.err;

  // A folder that is not there: the error names the output, and nothing is left.
  run = run_program_with({"--print", good, "-o", folder.file("no/such/folder/out.pdf")});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("out.pdf: no such folder"), std::string::npos) << run.err;
  // An output that is a folder.
  ::mkdir(folder.file("taken.pdf").c_str(), 0755);
  run = run_program_with({"--print", good, "-o", folder.file("taken.pdf")});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(folder_entries(folder.path()), (std::vector<std::string>{"good.txt", "none.txt", "taken.pdf", "two.txt"}));

  // --force prints them, saying in the caption what they are.
  run = run_program_with({"--print", good, two, none, "--answers", "--force", "-o", out});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string text = plain_words(run_command("pdftotext -raw " + quoted(out) + " -").out);
  expect_in_order(text, {"Puzzle 1 \u00b7 easy", "Puzzle 2 \u00b7 2 solutions", "Puzzle 3 \u00b7 no solution",
                         "1 A5 B1 C7 D3 E0 F9 G6 H2 J8 K4", "3 no solution"});
}

TEST(PrintSheets, WritesToAPipeButNotToATerminal) {
  Options options;
  options.mode = "print";
  options.files = {twelve_puzzles_path()};
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(print_puzzles(options, out, err, true), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("will not write a PDF to a terminal"), std::string::npos);

  // A title with the characters a PDF string must escape, and some it
  // must take from another encoding, comes back as it was given.
  const std::string title = "Sums (and) \\ differences: caf\u00e9 \u2260 cafe";
  const ProgramRun run = run_program_with({"--print", twelve_puzzles_path(), "--title", title});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("%PDF-1.4\n", 0), 0u);
  EXPECT_EQ(run.out.substr(run.out.size() - 6), "%%EOF\n");
  TempFolder folder;
  const std::string pdf = folder.write("piped.pdf", run.out);
  EXPECT_EQ(run_command("qpdf --check " + quoted(pdf) + " >/dev/null 2>&1").status, 0);
  EXPECT_EQ(run_command("pdftotext -raw -l 1 " + quoted(pdf) + " -").out.rfind(title + "\n", 0), 0u);
  EXPECT_EQ(info_field(run_command("pdfinfo " + quoted(pdf)).out, "Title"), title);
}

TEST(PrintSheets, PaperComesFromTheLocaleThenPapersizeThenA4) {
  TempFolder folder;
  const std::string letter_file = folder.write("papersize", "# the system's paper\nletter\n");
  struct Case {
    const char* lc_paper;
    const char* file;
    Paper paper;
  };
  const Case cases[] = {
      {nullptr, "", Paper::kA4},
      {nullptr, "letter", Paper::kLetter},
      {"en_US.UTF-8", "", Paper::kLetter},
      {"de_DE.UTF-8", "letter", Paper::kA4},
      {"C", "letter", Paper::kLetter},
  };
  const char* saved[] = {std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG")};
  const std::string kept[] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
  ::unsetenv("LC_ALL");
  ::unsetenv("LANG");
  for (const Case& c : cases) {
    if (c.lc_paper == nullptr) {
      ::unsetenv("LC_PAPER");
    } else {
      ::setenv("LC_PAPER", c.lc_paper, 1);
    }
    const std::string file = *c.file == '\0' ? folder.file("none") : letter_file;
    EXPECT_EQ(default_paper(file.c_str()), c.paper) << (c.lc_paper ? c.lc_paper : "unset") << ", " << c.file;
  }
  const char* names[] = {"LC_ALL", "LC_PAPER", "LANG"};
  for (int i = 0; i < 3; ++i) {
    if (saved[i] != nullptr) {
      ::setenv(names[i], kept[i].c_str(), 1);
    } else {
      ::unsetenv(names[i]);
    }
  }
}

}  // namespace
}  // namespace lettercross
