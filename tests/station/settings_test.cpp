#include "station/settings.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace zevro::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(SettingsTest, AnEmptyFileIsAWholeStation) {
  const Settings settings = ParseSettings("", "/st/");
  EXPECT_THAT(settings.Drives, ElementsAre(Pair('A', FieldsAre("/st/A", true, std::nullopt, "")),
                                           Pair('B', FieldsAre("/st/B", true, std::nullopt, "")),
                                           Pair('C', FieldsAre("/st/C", false, std::nullopt, ""))));
  EXPECT_EQ(settings.Printer, "/st/printer.out");
  EXPECT_TRUE(ParseSettings("", "relative").Printer.is_absolute());
}

TEST(SettingsTest, EveryKeyIsReadAndTheLastLineWins) {
  const Settings settings = ParseSettings(
      "# a comment = no key\n\n"
      "terminal = 1\r\n"
      "\tterminal=255  # ours\n"
      "company = Café #1 = best\n"
      "modules = general-ledger\n"
      "modules = payables  receivables\n"
      "display = monochrome\n"
      "ask_date = yes\n"
      "printer = /dev/lp0\n"
      "drive.f.volume = SYS\n"
      "drive.F = ../share/\n"
      "drive.A = ./stick\n"
      "drive.A.capacity = 5000000000\n"
      "drive.B.diskette = no\n"
      "record_manager_interrupt = 0",
      "/st");
  EXPECT_EQ(settings.Terminal, 255);
  EXPECT_EQ(settings.Company, "Caf\x82 #1 = best");
  EXPECT_THAT(settings.Modules, FieldsAre(false, false, false, true, false, true, false));
  EXPECT_TRUE(settings.Monochrome);
  EXPECT_TRUE(settings.AskDate);
  EXPECT_EQ(settings.Printer, "/dev/lp0");
  EXPECT_THAT(settings.Drives.at('F'), FieldsAre("/st/../share", false, std::nullopt, "SYS"));
  EXPECT_THAT(settings.Drives.at('A'), FieldsAre("/st/stick", true, 5'000'000'000, ""));
  EXPECT_FALSE(settings.Drives.at('B').Diskette);
  EXPECT_EQ(settings.RecordManagerInterrupt, 0);
  EXPECT_FALSE(ParseSettings("modules =", "/st").Modules.Payables);
}

TEST(SettingsTest, AMistakeNamesItsLine) {
  for (const std::string line :
       {"colour = yes", "terminal", "terminal = 256", "terminal = -1", "terminal = 1x",
        "terminal =", "display = green", "ask_date = 1", "modules = payroll", "printer =",
        "company = 日本", "company = a\x1B[2J", "drive. = x", "drive.1 = x", "drive.AB = x",
        "drive.A.size = 1", "drive.A.capacity = 99999999999999999999", "drive.G.volume = SYS"}) {
    EXPECT_THAT(
        [&] { ParseSettings("# first\n" + line + "\nterminal = 1", "/st"); },
        ThrowsMessage<SettingsError>(AllOf(HasSubstr("/st/zevro.conf"), HasSubstr("line 2"))))
        << line;
  }
}

TEST(SettingsTest, OnlyAMissingFileMeansNoStation) {
  const TemporaryFolder host;
  EXPECT_FALSE(LoadSettings(host / "none").has_value());
  WriteHostFile(host / "good/zevro.conf", "terminal = 7\n");
  EXPECT_EQ(LoadSettings(host / "good").value().Terminal, 7);
  WriteHostFile(host / "bad/zevro.conf/inside", "");
  EXPECT_THROW(LoadSettings(host / "bad"), SettingsError);
}

}  // namespace
}  // namespace zevro::test
