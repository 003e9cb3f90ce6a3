/*
 * Fills the screen with x and checks that clearing from row 10, column 3 spares the cursor, the
 * text before it and column 80 of row 24.
 */
#include "frame/screen_helpers.h"

#include "support/program_test.h"

namespace zevro::test {
namespace {

using ScreenHelpersTest = ProgramTest;

TEST_F(ScreenHelpersTest, ClearRestOfLineBlanksUpToColumn79OfTheCommandRow) {
  Screen& screen = Station().Screen;
  screen.PrintAt(1, 1, Repeated('x', kScreenRows * kScreenColumns));
  screen.Locate(10, 3);
  ClearRestOfLine(Frame());
  EXPECT_EQ(screen.Cursor(), At(10, 3));
  EXPECT_EQ(Row(10), "xx");
  EXPECT_EQ(Row(23), "");
  EXPECT_EQ(Row(24), Blanks(79) + "x");
}

}  // namespace
}  // namespace zevro::test
