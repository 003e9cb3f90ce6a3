/*
 * Opens the list of invoice formats from the detail level fields of client maintenance, and from
 * there the example of a format, which comes from GETINVFM.HLP. The constructor queues the keys
 * that lead to the first of these fields, and each test adds its own. WrittenLevels ends the test:
 * it writes the client, runs everything queued so far and returns the three levels from the
 * record.
 */
#include "support/program_test.h"

namespace zevro::test {
namespace {

class FormatChooserTest : public ProgramTest {
 protected:
  FormatChooserTest() : ProgramTest({.Sample = true}) {
    Type("<F4>1001<F9><F2><PgDn><Enter*5>");  // to the detail level of time, which is C
  }

  // The detail levels of time, expenses and purchases, once the client has been written.
  std::string WrittenLevels() {
    Type("<F9><Esc><Esc>");
    Run("MNTCLNT");
    const std::string client = Records("CLIENT").at(0);
    return {client[171], client[220], client[219]};
  }

  // Of the example window's row, the columns for text and the one after them.
  std::string ExampleRow(int row) {
    return std::string(TrimRight(Station().Screen.RowText(row).substr(9, 66)));
  }
};

TEST_F(FormatChooserTest, AFormatThatIsChosenCountsAsTypedAndEntered) {
  ThenSee("Detail level: time   *C");
  ThenSee("misc    A   * <F1>=Invoice formats│");
  Type("<F1>");
  ThenSee("┌─────Time──");
  ThenSee("──► Format C");
  Type("<End><Enter>");
  ThenSee("Detail level: time    Z");
  ThenCursorIsAt(15, 34);
  // Two steps up from A wrap around the top of the list and end on E.
  Type("<F1><Up><Up><Enter><F1>");
  ThenSee("Outside purchases");
  Type("<Down><F1>");
  ThenSee("Outside purchases format B");
  ThenSee("Photography");
  Type("<Enter><Esc>");
  ThenSee("──► Format B");
  Type("<Enter><F1>");
  ThenCursorIsAt(17, 34);
  Then([&] { EXPECT_THAT(ScreenText(), Not(HasSubstr("*"))); });
  Type("<Up*3><F1>");
  ThenSee("──► Format Z");
  ThenSee("Format A");
  Type("<Esc>");
  EXPECT_EQ(WrittenLevels(), "ZEB");
}

TEST_F(FormatChooserTest, EscapeLeavesTheFieldAndTheScreenAsTheyWere) {
  std::filesystem::remove(HostPath("C/ZEVRO/GETINVFM.HLP"));
  // Filled only when the program reaches the check below, so it can be compared in a later check
  // but not here.
  std::string before;
  Then([&] { before = ScreenText(); });
  Type("<F1><Down><F1>");
  Then([&] { EXPECT_EQ(ExampleRow(9), "Format help not available (GETINVFM.HLP)."); });
  Type("<Esc><Esc>");
  Then([&] { EXPECT_EQ(ScreenText(), before); });
  ThenCursorIsAt(14, 34);
  EXPECT_EQ(WrittenLevels(), "CAA");
}

TEST_F(FormatChooserTest, AnExampleIsItsSectionOfTheFileCutToTheWindow) {
  std::string text =
      "$$2C\nwrong\n$$\n$$1C\r\nTotal\xFE"
      "1234567\r\n$$\r\nstray\n$$1D\n";
  for (int line = 1; line <= 18; ++line) text += "line " + std::to_string(line) + "\n";
  WriteHostFile(HostPath("C/ZEVRO/GETINVFM.HLP"), text + "$$$\n$$1E\nafter the end\n$$\n");
  Type("<F1><F1>");
  Then([&] {
    EXPECT_EQ(ExampleRow(8), "Total" + Blanks(55) + "12345");
    EXPECT_EQ(ExampleRow(9), "");
  });
  Type("<Esc><Down><F1>");
  Then([&] {
    EXPECT_EQ(ExampleRow(24), "line 17");
    EXPECT_EQ(Trim(Row(25)), "Press <Esc> when finished viewing...");
  });
  Type("<Esc><Down><F1>");
  Then([&] { EXPECT_EQ(ExampleRow(8), ""); });
  Type("<Esc><Enter>");
  EXPECT_EQ(WrittenLevels(), "EAA");
}

}  // namespace
}  // namespace zevro::test
