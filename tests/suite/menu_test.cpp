/*
 * Tests the way from the start of a station to its menu: what the starter takes from settings and
 * configuration, how operators log on, and which choices their rights open. Keys and expectations
 * are queued with Type, Then and ThenSee, and the following Run or RunFrom uses them up. Programs
 * hand their state on in Common, so the steps within a test build on each other and cannot be
 * reordered. The starter tests change the configuration record first and then run ZEVMENU$, which
 * returns the next program's name, or an empty one when the station cannot start.
 */
#include "config/config_files.h"
#include "records/operator_file.h"
#include "suite/init_station.h"
#include "suite/operator_setup.h"
#include "suite/standard_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

class MenuTest : public ProgramTest {
 protected:
  MenuTest() {
    SetOperator(Frame(), {.Id = "al", .Name = "Al", .Rights = "ct"}, [] { return "pw"; });
  }
};

TEST_F(MenuTest, AChoiceWithoutItsRightIsHiddenOrShownButNeverStarted) {
  Type("al<Enter>pw<F9>");
  Run("ZEVLOGON");
  Type("s");
  Then([&] {
    EXPECT_FALSE(Shows("Operators logged on"));
    EXPECT_TRUE(Shows("C  Misc expense categories"));
  });
  Type("<Down><Enter>");
  EXPECT_EQ(Run("ZEVMENU"), "ZEVSYSOF");

  // The same logon goes on with this switch set: the choice is now listed, but choosing it brings
  // a message instead of a program.
  Common.SharedContext.Put(shared_context::kShowUnauthorized, "Y");
  Type("s<Enter>");
  ThenSee("S  Operators logged on");
  ThenSee("You are not authorized to use this choice.");
  Type("x");
  EXPECT_EQ(Run("ZEVMENU"), "ZEVEOJ");
  EXPECT_EQ(Common.ExitMode, "1");
}

TEST_F(MenuTest, ADayBeginsWithTheDateOnceAndEachOperatorLogsOn) {
  // The fresh Common below drops what the set-up left there, so that the day really starts from
  // nothing.
  Configure("ask_date = yes");
  Common = {};
  // The answers 7, 4 and 26 come back in the menu heading as 07-04-2026.
  Type("7<Enter>4<Enter>26<Enter>9<Enter>30<F9>");
  Type("999<Enter>sesame<F9>");
  Then([&] {
    // 32 blanks, 15 characters of title, 22 blanks and 10 of date make a row of 79.
    EXPECT_EQ(Row(1), Blanks(32) + "ZEVRO MAIN MENU" + Blanks(22) + "07-04-2026");
    EXPECT_THAT(Row(2), HasSubstr("Operator 999"));
  });
  Type("w");
  Then([&] { EXPECT_THAT(Row(2), Not(HasSubstr("999"))); });
  // No date is typed before the second operator's name: it is asked for once a day, not at each
  // logon.
  Type("al<Enter>pw<F9>x");
  RunFrom("ZEVMENU$");
  EXPECT_TRUE(Shows("Operator AL  is now logged off."));
  EXPECT_FALSE(Station().Failed);
}

using StarterTest = ProgramTest;

// The first record must be read before the field is put, so that the update writes the other
// fields back unchanged.
void ChangeConfiguration(FrameState& frame, Field field, std::string_view value) {
  KeyedFile config(frame, kTerminalConfigFile);
  AccessFile(config, FileOperation::kOpen);
  AccessFile(config, FileOperation::kFirst);
  config.Record.Put(field, value);
  AccessFile(config, FileOperation::kUpdate);
}

TEST_F(StarterTest, FillsTheContextFromTheSettingsAndTheTerminalsRecord) {
  ChangeConfiguration(Frame(), terminal_config_record::kDataPath, "\\ZEVRO\\DATA");
  ChangeConfiguration(Frame(), terminal_config_record::kDateFormat, "0");
  ChangeConfiguration(Frame(), terminal_config_record::FormNumber(1), "132");
  Configure("display = monochrome\nterminal = 5\ncompany = Café Ads\nmodules = payables");
  EXPECT_EQ(Run("ZEVMENU$"), "ZEVLOGON");

  using namespace std::string_literals;
  const std::string& context = Common.SharedContext.Bytes();
  // The configured path has neither drive nor closing backslash; the starter adds both.
  EXPECT_EQ(Common.DataPath, "C:\\ZEVRO\\DATA\\");
  EXPECT_EQ(context.substr(0, 39), '\0' + Blanks(38));
  EXPECT_EQ(context.substr(61, 14), "\x0F\0\x0F\0\0\7\0\0\x0F\0\x0F\x0F\0\5"s);
  // Form length 132 is stored as the single byte 0x84. The s suffix keeps the zero bytes, at which
  // a plain literal would end.
  EXPECT_EQ(context.substr(105, 6), "\0\0\1L\x84L"s);
  // The settings are UTF-8, while the context holds one byte per character: é becomes 0x82.
  EXPECT_EQ(context.substr(129, 9), "Caf\x82 Ads ");
  EXPECT_EQ(context.substr(173, 9), "\x1F\x2E\x26\x75\0\0\0\0N"s);
  EXPECT_EQ(Common.Cursor, (CursorShape{11, 13}));
  EXPECT_TRUE(Common.ModuleInstalledFlags.Payables && !Common.ModuleInstalledFlags.Receivables);
}

TEST_F(StarterTest, AMistypedDataPathIsExplainedAndInitResetsIt) {
  for (const char* path : {"\\ZEVRO\\DATE", "D:\\NO*SUCH"}) {
    ChangeConfiguration(Frame(), terminal_config_record::kDataPath, path);
    ThenSee("holds no operator file.");
    Type("<Esc>");
    EXPECT_EQ(Run("ZEVMENU$"), "");
    EXPECT_TRUE(Station().Failed);

    const InitResult result = InitStation(Frame(), /*sample=*/false, nullptr);
    EXPECT_THAT(result.MistypedDataPath, HasSubstr(path));
    // Starting works again because init has put the path right, which also lets the next round
    // change the configuration.
    EXPECT_EQ(Run("ZEVMENU$"), "ZEVLOGON");
  }
}

TEST_F(StarterTest, AFolderThatMayNotBeEnteredIsNotTakenForOneWithoutData) {
  const int before = Disk.Operations();
  ASSERT_TRUE(DataFileExists(Frame(), kOperatorFile));
  // The first call shows how many operations the check takes, and the fault is aimed at the last
  // of them. If it took 3, the third operation from here fails.
  Disk.FailOperation(Disk.Operations() - before, EACCES);
  EXPECT_THAT([&] { DataFileExists(Frame(), kOperatorFile); },
              testing::ThrowsMessage<NumberedError>(HasSubstr("denied")));
}

TEST_F(StarterTest, InitFillsABlankConfigurationWhoseColoursCouldNotBeRead) {
  const std::vector<std::string> as_set_up = Records("ZEVROTRM");
  // A field as wide as the record, put with an empty value, blanks all of it.
  ChangeConfiguration(Frame(), {.Width = terminal_config_record::kLength}, "");
  InitStation(Frame(), /*sample=*/false, nullptr);
  EXPECT_EQ(Records("ZEVROTRM"), as_set_up);
}

}  // namespace
}  // namespace zevro::test
