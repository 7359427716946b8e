// --check rates each unique puzzle it can explain.
#include "app/check_mode.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "support/temp_folder.hpp"

namespace lettercross {
namespace {

TEST(CheckModeDifficulty, UniquePuzzlesCarryTheirRatingInTextAndJson) {
  TempFolder folder;
  Options options;
  options.mode = "check";
  options.files = {folder.write("p.txt", "HEA x BG = DHJE\r\n+   x   -\r\nJCE - JF = CJB\r\nBECA + BKHK = HKFF\r\n"),
                   folder.write("q.txt", "FE + F = HJ\r\n+ + +\r\nKA + G = KG\r\nBE + CD = CCA\r\n")};
  std::ostringstream text;
  EXPECT_EQ(check_puzzles(options, text), 1);
  EXPECT_EQ(text.str().rfind(folder.file("p.txt") + ": unique (medium, 19 steps): A5 B1 C7 D3 E0 F9 G6 H2 J8 K4\n", 0),
            0u)
      << text.str();

  options.json = true;
  std::ostringstream json;
  check_puzzles(options, json);
  std::istringstream lines(json.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(nlohmann::json::parse(line)["difficulty"], nlohmann::json({{"level", "medium"}, {"steps", 19}}));
  std::getline(lines, line);
  EXPECT_TRUE(nlohmann::json::parse(line)["difficulty"].is_null());
}

}  // namespace
}  // namespace lettercross
