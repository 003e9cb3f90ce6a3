/*
 * Enters printer definitions key by key and checks where the cursor lands and what is stored. The
 * codes form three groups with 20 codes to a row: the first is row 7, the second begins at row 13
 * and the third at row 19. The cursor cases pin down how blank codes, full rows, jumps and steps
 * back lead from one group to another.
 */
#include "base/text.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

// Each code takes three digits, so 60 bytes hold 20 codes and 300 hold 100. The last code of a
// wide group is at 297, after 000255 and 291 blanks.
std::string Definition(const char* name, const std::string& feed, const std::string& narrow = "",
                       const std::string& wide = "") {
  return LeftJustified(name, 15) + LeftJustified(feed, 60) + LeftJustified(narrow, 300) +
         LeftJustified(wide, 300);
}

using PrinterSetupTest = ProgramTest;

TEST_F(PrinterSetupTest, AddsChangesAndDeletesDefinitions) {
  Type("<F1>laser<Enter>27<Enter>69<Enter><Enter>18<Enter><Enter>0<Enter>255<PgDn>");
  ThenCursorIsAt(23, 77);
  Type("7<Enter>");
  // The next record starts afresh: it has the default, and its first blank code ends the group.
  Type("matrix<Enter*3>");
  ThenCursorIsAt(13, 1);
  Type("<F9>old<F9><Esc><Esc>");
  EXPECT_EQ(Run("ZEVPNTER"), "ZEVMENU");
  const std::string laser = Definition("LASER", "027069", "018", "000255" + Blanks(291) + "007");
  EXPECT_THAT(Records("ZEPRNTRS"),
              ElementsAre(laser, Definition("MATRIX", "012"), Definition("OLD", "012")));

  Type("<F4>m<F9><F2><F9><F2><Enter*3>");
  ThenCursorIsAt(13, 1);
  Type("15<F9><F7><F3>y<Enter><Esc><Esc>");
  Run("ZEVPNTER");
  EXPECT_THAT(Records("ZEPRNTRS"), ElementsAre(laser, Definition("MATRIX", "012", "015")));
}

TEST_F(PrinterSetupTest, ABlankCodeEndsItsGroupOnlyOnTheWayForward) {
  std::string full_row;
  for (int code = 0; code < 20; ++code) full_row += "1<Enter>";
  // The keys start at the first code, which holds 012.
  const std::pair<std::string, Position> cases[] = {
      {" <Enter>", At(7, 5)},
      {" <Enter*2>", At(13, 1)},
      {"<Enter*3>", At(19, 1)},
      {"<Enter*4>", At(19, 5)},
      {full_row, At(13, 1)},
      {"<Enter*2>" + full_row, At(14, 1)},
      {"<Down>", At(13, 1)},
      {"<Enter><Up>", At(7, 1)},
      {"<Enter><Up><Enter*2>", At(13, 1)},
      {"<Enter*2><ShiftTab>", At(7, 77)},
      {"<Enter*2><PgUp>", At(4, 33)},
      {"<Enter*2><Up*5><Enter>", At(7, 65)},
      {"<Enter*2><Up*5><Enter*2>", At(13, 1)},
      {"<Enter*3><Up>", At(17, 77)},
  };
  // Five steps back from row 13 end at column 61 of row 7. Enter on that blank code goes on to 65,
  // and only the next Enter leaves the group.
  for (const auto& [keys, place] : cases) {
    SCOPED_TRACE(keys);
    Type("<F1>laser<Enter>" + keys);
    ThenCursorIsAt(place.Row, place.Column);
    Type("<Esc><Esc>");
    Run("ZEVPNTER");
  }
}

TEST_F(PrinterSetupTest, ARefusedCodeCannotBeLeftBehindForAJumpToPassOver) {
  // A code must fit into a byte, so 256 is refused, and F9, Down and PgDn all leave the cursor on
  // it.
  Type("<F1>laser<Enter*2>1<Enter>256<F9><Down><PgDn>");
  ThenCursorIsAt(7, 9);
  Type("<Up> <F9><Esc><Esc>");
  Run("ZEVPNTER");
  EXPECT_EQ(Beeps(), 4);
  EXPECT_THAT(Records("ZEPRNTRS"), ElementsAre(Definition("LASER", "012")));
}

}  // namespace
}  // namespace zevro::test
