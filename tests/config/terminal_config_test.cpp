/*
 * Plays the form in which a station sets its colours, cursor, data path and printers, and follows
 * the answers to two places: the record in ZEVROTRM and the shared context that the next program
 * gets. F9 changes both; Escape or a failed write changes neither, though a cursor shape already
 * in use stays. Further tests cover the colour preview and the refusal of equal colours and
 * unknown printers. The last one types random keys in search of a sequence that gets a refused
 * value into the file.
 */
#include <random>

#include "base/text.h"
#include "config/config_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

using namespace std::string_literals;

// The values, each followed by Enter.
std::string Entering(std::initializer_list<const char*> values) {
  std::string keys;
  for (const char* value : values) keys += value + "<Enter>"s;
  return keys;
}

// The values alternate between the monochrome and the colour display. The first four make the
// heading 1 on 3 in monochrome and 2 on 4 in colour; the last four give the cursor shapes 4 to 13
// and 3 to 7.
const std::string kDisplayValues =
    Entering({"1", "2",  "3",  "4",  "5",  "6",  "7", "8", "9", "10", "11", "12", "13", "14", "15",
              "0", "14", "13", "12", "11", "10", "9", "8", "7", "6",  "5",  "4",  "3",  "13", "7"});
constexpr char kDisplayBytes[] = "010203040506070809101112131415001413121110090807060504031307";
constexpr char kToPrinterNames[] = "<PgDn><Down*8>";

class TerminalConfigTest : public ProgramTest {
 protected:
  TerminalConfigTest() : ProgramTest({.Terminal = 5}) {
    AddRecord("ZEPRNTRS", "LASER");
    AddRecord("ZEPRNTRS", "MATRIX");
  }

  std::string Stored() { return Records("ZEVROTRM").at(0); }
  std::string Context() const { return Common.SharedContext.Bytes(); }
  std::string Cells(int row, int column, int width) {
    return Station().Screen.RowText(row).substr(column - 1, width);
  }
  void RunWith(const std::string& keys) {
    Type(keys);
    EXPECT_EQ(Run("ZEVCCF"), "ZEVMENU");
  }
};

TEST_F(TerminalConfigTest, ANewStationsRecordPassesEveryCheckUnchanged) {
  const std::string record = Stored();
  const std::string context = Context();
  RunWith("<F9>");
  EXPECT_EQ(Beeps(), 0);
  EXPECT_EQ(Stored(), record);
  EXPECT_EQ(Context(), context);
}

TEST_F(TerminalConfigTest, EveryFieldReachesItsBytesAndTheNextProgram) {
  std::string context = Context();
  Type(kDisplayValues + Entering({"\\other", "2", "0", "4", "y"}));
  Type(Entering({"9", "0", "132", "1", "255", "l", "0", "3", "44", "4"}));
  Type(Entering({"laser", "", "matrix", "", "laser"}));
  ThenSee("Are you done with this record?");
  RunWith("<Enter>");

  const auto name = [](const char* text) { return LeftJustified(text, 15); };
  // Each number of the display takes two digits, which makes 60 bytes. After the data path and
  // three single digits, each of the five forms has 19 bytes: a width of three digits, the printer
  // and a name of 15.
  EXPECT_EQ(Stored(), kDisplayBytes + LeftJustified("C\\OTHER", 31) + "204" + "0090" +
                          name("LASER") + "1321" + name("") + "255L" + name("MATRIX") + "0003" +
                          name("") + "0444" + name("LASER") + Blanks(15) + "005" + Blanks(13) +
                          "Y");

  // The data path, network type, date format and country wait for the next start.
  context.replace(61, 13, {2, 4, 6, 8, 10, 12, 14, 0, 13, 11, 9, 7, 5});
  // Widths that are text in the record are single bytes here: 132 becomes 84 in hexadecimal and
  // 255 becomes FF. The character after each is the printer.
  context.replace(107, 10, {9, '0', '\x84', '1', '\xFF', 'L', 0, '3', 44, '4'});
  context[181] = 'Y';
  context.replace(301, 75, name("LASER") + name("") + name("MATRIX") + name("") + name("LASER"));
  EXPECT_EQ(Context(), context);
  EXPECT_EQ(Common.DataPath, "C:\\ZEVRO\\DATA\\");
  EXPECT_EQ(Common.Cursor, (CursorShape{3, 7}));

  // The next program must already draw in the new colours, 2 on 4 on this colour display.
  Then([&] { EXPECT_EQ(ColourAt(1, 40), (Colour{2, 4})); });
  Type("x");
  Run("ZEVMENU");
}

TEST_F(TerminalConfigTest, EscapeKeepsNothingButACursorShapeAlreadyInUse) {
  const std::string record = Stored();
  const std::string context = Context();
  Type(kDisplayValues);
  Then([&] { EXPECT_EQ(Station().Screen.Image().Shape, (CursorShape{3, 7})); });
  RunWith("<PgDn><Enter*2>y<PgDn><Enter>n<Enter><Esc>");
  EXPECT_EQ(Stored(), record);
  EXPECT_EQ(Context(), context);
  EXPECT_EQ(Common.Cursor, (CursorShape{3, 7}));
}

TEST_F(TerminalConfigTest, AfterADiskFaultOnlyWhatWasStoredIsHandedOver) {
  const std::string context = Context();
  Type("<Enter>3<Enter>");
  // The fault is set from within the run, just before F9, so that it hits the write and not the
  // reading of the record at the start.
  Then([&] { Disk.FailOperation(1); });
  Type("<F9>");
  ThenSee("ZEVROTRM");
  RunWith("<Esc>");
  EXPECT_EQ(Context(), context);

  std::filesystem::remove(HostPath("C/ZEVRO/ZEVROTRM.DAT"));
  ThenSee("ZEVROTRM");
  RunWith("<Esc>");
  EXPECT_EQ(Context(), context);
}

TEST_F(TerminalConfigTest, ThePreviewFollowsTheColumnOfThisDisplay) {
  const Position samples[] = {At(5, 60), At(7, 62), At(9, 53), At(11, 53), At(13, 53), At(15, 53)};
  const auto then_panel_is_in = [&](const DisplayColours& colours) {
    // The check runs long after this call has returned, so it needs its own copy of the colours
    // and of the positions.
    Then([=, this] {
      std::vector<Colour> shown;
      for (const Position place : samples) shown.push_back(ColourAt(place.Row, place.Column));
      EXPECT_THAT(shown, ElementsAre(colours.Heading, colours.Menu, colours.Text, colours.Entry,
                                     colours.Error, colours.Message));
      EXPECT_EQ(ColourAt(5, 55), (Colour{15, 0}));
      EXPECT_THAT(Row(5), HasSubstr("    │          HEADING            │"));
      EXPECT_THAT(Row(7), HasSubstr("    ┌────────────MENU─────────────┐"));
      EXPECT_THAT(Row(13), HasSubstr("    │     ** Error color **       │"));
      EXPECT_THAT(Row(18), HasSubstr("    └─────────────────────────────┘"));
    });
  };
  // These are the second, fourth, sixth and so on of the typed values; the monochrome set further
  // down has the others.
  const DisplayColours in_colour{{2, 4}, {6, 8}, 10, {12, 14}, {0, 13}, {11, 9}, {7, 5}};
  then_panel_is_in(kColourDisplay.Colours);
  Type(kDisplayValues);
  then_panel_is_in(in_colour);
  Type("<PgDn><PgUp>");
  then_panel_is_in(in_colour);
  RunWith("<Esc>");

  Configure("display = monochrome");
  const DisplayColours in_monochrome{{1, 3}, {5, 7}, 9, {11, 13}, {15, 14}, {12, 10}, {8, 6}};
  then_panel_is_in(kMonochromeDisplay.Colours);
  Type(kDisplayValues);
  then_panel_is_in(in_monochrome);
  RunWith("<F9>");
  EXPECT_EQ(GetDisplayColours(Common.SharedContext), in_monochrome);
  EXPECT_EQ(Common.Cursor, (CursorShape{4, 13}));
}

TEST_F(TerminalConfigTest, EqualColoursAreRefusedInEveryPairAndEitherColumn) {
  // The four keys are monochrome foreground, colour foreground, monochrome background and colour
  // background. So 7, 1, 7, 2 is equal in monochrome and the message points left, while 1, 7, 2, 7
  // is equal in colour and it points right. If both are equal, the one for colour shows.
  const std::pair<std::string, const char*> cases[] = {
      {Entering({"7", "1", "7", "2"}), "< *ERROR*"},
      {Entering({"1", "7", "2", "7"}), "*ERROR* >"},
      {Entering({"7", "7", "7", "7"}), "*ERROR* >"},
      {Entering({"1", "2", "3", "4"}), "         "},
  };
  for (const int row : {4, 6, 9, 11, 13, 15}) {
    for (int passed = 4; passed < row; ++passed) Type("<Down>");
    for (const auto& [keys, message] : cases) {
      Type(keys);
      Then([=, this] { EXPECT_EQ(Cells(row + 1, 33, 9), message); });
      // A pair takes two rows. A refusal leads back to its first field, an accepted pair to the
      // row below it.
      ThenCursorIsAt(IsBlank(message) ? row + 2 : row, 30);
    }
    RunWith("<Esc>");
  }
  // Three of the four cases are refused in each of the six pairs.
  EXPECT_EQ(Beeps(), 6 * 3);
}

TEST_F(TerminalConfigTest, EveryKeyLeadsFromARefusedPairToItsFirstField) {
  for (const char* key : {"<Up>", "<ShiftTab>", "<PgUp>", "<Down>", "<PgDn>", "<F9>"}) {
    SCOPED_TRACE(key);
    // Seven Enters lead to the colour background of the second pair, in row 7. The 14 equals the
    // foreground there, so each key has to end in row 6.
    Type("<Enter*7>14"s + key);
    ThenCursorIsAt(6, 30);
    Type("<PgUp><F9>");
    ThenCursorIsAt(6, 30);
    ThenSee("00 *ERROR* > 14");
    RunWith("<Esc>");
  }
}

TEST_F(TerminalConfigTest, ANetworkPrinterMustBeInThePrinterFile) {
  Type(kToPrinterNames + "<Enter>ink<F9><Down><PgDn>"s);
  Then([&] { EXPECT_EQ(Cells(19, 46, 21), "< Not in printer file"); });
  ThenCursorIsAt(19, 30);
  // A blank name is accepted and takes the message away.
  Type(" <Enter>");
  Then([&] { EXPECT_FALSE(Shows("Not in printer file")); });
  Type("ink<Enter><Up>");
  // Up takes the refused name off again, so only the number of the form is left in its row.
  Then([&] { EXPECT_EQ(Trim(Row(20)), "2"); });
  Type("<AltS>");
  ThenSee("MATRIX");
  RunWith("<Down><Enter><F9>");
  EXPECT_EQ(Context().substr(301, 75), Blanks(15) + LeftJustified("MATRIX", 60));
}

TEST_F(TerminalConfigTest, OnlyLeavingTheNetworkMakesEveryPrinterLocal) {
  const auto printers_after = [&](const std::string& keys) {
    // The lambda reads the printer of each form, the first at 97 and the others 19 bytes apart.
    // Each call starts from the record the one before has stored, so the order counts: going from
    // 0 to 0, 1 and then 2 keeps the printers, and only the last step, from 2 to 0, makes them all
    // L.
    RunWith("<Down*16>" + keys + "<F9>");
    std::string printers;
    for (int form = 0; form < 5; ++form) printers += Stored().at(97 + 19 * form);
    return printers;
  };
  EXPECT_EQ(printers_after("0<Enter*5>1<Enter*8>4"), "1LLL4");
  EXPECT_EQ(printers_after("0"), "1LLL4");
  EXPECT_EQ(printers_after("1"), "1LLL4");
  EXPECT_EQ(printers_after("2"), "1LLL4");
  EXPECT_EQ(printers_after("0"), "LLLLL");
}

TEST_F(TerminalConfigTest, AnEmptyFileGetsARecordInWhichEverythingMustBeTypedEvenTheDrive) {
  KeyedFile config(Frame(), kTerminalConfigFile);
  // The delete works on the record that kFirst has just read.
  for (const FileOperation operation : {FileOperation::kOpen, FileOperation::kFirst,
                                        FileOperation::kDelete, FileOperation::kClose}) {
    AccessFile(config, operation);
  }
  Type("<F9>");
  ThenCursorIsAt(4, 30);
  Type(kDisplayValues + "<F9>");
  ThenCursorIsAt(19, 30);
  Type(Entering({"c", "\\zevro\\data", "1", "1", "0", "n"}));
  for (int form = 0; form < 5; ++form) Type(Entering({"1", "l"}));
  RunWith("<F9>");
  EXPECT_EQ(Stored().substr(0, 72), kDisplayBytes + "C\\ZEVRO\\DATA"s);
  EXPECT_EQ(Run("ZEVMENU$"), "ZEVLOGON");
}

// A record that was written holds no refused value if it passes a fresh F9 without a beep.
TEST_F(TerminalConfigTest, NoSequenceOfKeysWritesARefusedValue) {
  // The empty strings let many steps accept a value as it stands, so that the cursor also gets
  // past the first fields.
  const std::string values[] = {"", "", "", "0", "15", "99", " ", "ink"};
  const std::string moves[] = {"<Enter>", "<Enter>", "<Enter>", "<Down>", "<Down>", "<Up>",
                               "<Up>",    "<PgUp>",  "<PgDn>",  "<F10>",  "<F9>"};
  // With a fixed seed and a plain remainder the keys are the same in each run, so a failure can be
  // repeated.
  std::mt19937 random(1);
  int written = 0;
  for (int round = 0; round < 300; ++round) {
    // Half of the rounds begin at the printer names, which eight random steps from the top would
    // hardly reach.
    std::string keys = round % 2 == 0 ? "" : kToPrinterNames;
    for (int step = 0; step < 8; ++step) {
      keys += values[random() % std::size(values)];
      keys += moves[random() % std::size(moves)];
    }
    SCOPED_TRACE(keys);
    const std::string before = Stored();
    Type(keys + "<F9>");
    try {
      Run("ZEVCCF");
    } catch (const std::runtime_error&) {
      // Random keys seldom end just when the program does.
    }
    // An unchanged record has nothing new to check.
    if (Stored() == before) continue;
    ++written;
    const int beeps = Beeps();
    RunWith("<F9>");
    ASSERT_EQ(Beeps(), beeps);
  }
  // Without this the test would also pass if no round ever got as far as a write.
  EXPECT_GT(written, 10);
}

}  // namespace
}  // namespace zevro::test
