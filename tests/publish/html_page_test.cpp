// --html's page as a file: self-contained, its data the puzzles' own (read
// back with a JSON parser), and text from the command line kept inert. The
// page at work in a browser is tests/publish/browser/page_test.cjs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "publish/published_files.hpp"
#include "publish/puzzle_collection.hpp"
#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

std::string between(const std::string& text, const std::string& start, const std::string& end) {
  const std::size_t from = text.find(start);
  if (from == std::string::npos) return "";
  const std::size_t to = text.find(end, from + start.size());
  return text.substr(from + start.size(), to - from - start.size());
}

TEST(HtmlPage, HoldsEveryPuzzleWithItsSolutionAndStepsAndNothingFromOutside) {
  TempFolder folder;
  const std::string path = folder.file("page.html");
  const ProgramRun run = run_program_with({"--html", twelve_puzzles_path(), "--title", "<b>Twelve</b> & </script>",
                                           "-o", path});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"page.html"});
  const std::string page = read_file(path);

  // Nothing is fetched: no link, no source, no address.
  for (const char* outside : {"src=", "href=", "http:", "https:", "@import", "url("}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
  // The title is text wherever it stands, and cannot end the script early.
  EXPECT_NE(page.find("<title>&lt;b&gt;Twelve&lt;/b&gt; &amp; &lt;/script&gt;</title>"), std::string::npos);
  EXPECT_EQ(page.find("<b>Twelve"), std::string::npos);

  const nlohmann::json data =
      nlohmann::json::parse(between(page, "<script type=\"application/json\" id=\"lettercross-data\">", "</script>"));
  const std::vector<PublishedPuzzle> puzzles = collect_puzzles({{twelve_puzzles_path()}, true}).puzzles;
  const std::vector<std::string> answers = twelve_answers();
  ASSERT_EQ(data.size(), puzzles.size());
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const nlohmann::json& puzzle = data[i];
    SCOPED_TRACE("puzzle " + std::to_string(i + 1));
    EXPECT_EQ(puzzle["n"], i + 1);
    for (int row = 0; row < 3; ++row) {
      for (int place = 0; place < 3; ++place) EXPECT_EQ(puzzle["rows"][row][place], puzzles[i].numbers[row][place]);
    }
    // The solution, a digit per letter A to K, as the answer line says.
    std::string solution;
    for (std::size_t letter = 0; letter < 10; ++letter) solution += answers[i][letter * 3 + 1];
    EXPECT_EQ(puzzle["sol"], solution);
    EXPECT_EQ(puzzle["level"], puzzles[i].level);
    ASSERT_EQ(puzzle["steps"].size(), puzzles[i].explanation.size());
    // Each step's text and what it fixes, as the explanation has them.
    for (std::size_t k = 0; k < puzzles[i].explanation.size(); ++k) {
      const PublishedStep& step = puzzles[i].explanation[k];
      EXPECT_EQ(puzzle["steps"][k][0], step.text);
      std::string fixed;
      for (int letter = 0; letter < 10; ++letter) {
        if (step.fixed[letter] >= 0) fixed += std::string(1, "ABCDEFGHJK"[letter]) + std::to_string(step.fixed[letter]);
      }
      EXPECT_EQ(puzzle["steps"][k][1], fixed);
    }
  }
  // A puzzle keeps its progress under a name of its grid: on another page,
  // from another file, it resumes.
  const std::string alone = folder.write("alone.txt", read_file(twelve_puzzles_path()).substr(0, 62));
  const ProgramRun other = run_program_with({"--html", alone});
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_EQ(nlohmann::json::parse(between(other.out, "id=\"lettercross-data\">", "</script>"))[0]["id"], data[0]["id"]);
  EXPECT_NE(data[0]["id"], data[1]["id"]);
}

TEST(HtmlPage, RefusesAsPrintDoesUnlessForced) {
  TempFolder folder;
  const std::string two = folder.write("two.txt", "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n");
  ProgramRun run = run_program_with({"--html", two, "-o", folder.file("page.html")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("two.txt: 2 solutions; open letters: D E G J"), std::string::npos) << run.err;
  EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"two.txt"});

  // Forced, the page has no solution to check against, and says why.
  run = run_program_with({"--html", two, "--force"});
  ASSERT_EQ(run.status, 0);
  const nlohmann::json data =
      nlohmann::json::parse(between(run.out, "id=\"lettercross-data\">", "</script>"));
  EXPECT_TRUE(data[0]["sol"].is_null());
  EXPECT_EQ(data[0]["level"], "2 solutions");
}

}  // namespace
}  // namespace lettercross
