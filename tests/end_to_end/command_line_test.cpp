/*
 * Runs zevro commands through a shell and compares the exit status, the printed text and the files
 * left behind. ShellTest gives each test a folder of its own, and the steps inside one test share
 * it, so their order matters: a station has to exist before records can be loaded into it. The
 * last test works in a terminal instead, because there the password is typed at a prompt.
 */
#include <filesystem>

#include "shell_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;
using CommandLineTest = ShellTest;

// The rows are one story in a single folder. Shell reads from /dev/null, so the plain init stops
// for want of a password, and the piped one creates the station that later rows use. Key 001 is
// loaded once and then refused as a duplicate. The unknown key in zevro.conf comes last because it
// stays in the file for whatever runs afterwards.
TEST_F(CommandLineTest, EachCommandAnswersWithItsStatusAndAClearLine) {
  const struct {
    const char* Command;
    int Status;
    const char* Output;
  } steps[] = {
      {"zevro --help", 0, "zevro reindex [FILE...]"},
      {"zevro --version", 0, "zevro 1."},
      {"zevro", 2, "a terminal is needed"},
      {"zevro frobnicate", 2, "there is no command frobnicate"},
      {"zevro init --share x", 2, "--share and --terminal go together"},
      {"zevro init --share x --terminal 256", 2, "0 to 255"},
      {"zevro load A --sample", 2, "--sample is no option of load"},
      {"zevro operator AB", 2, "operator takes 2 argument(s)"},
      {"zevro reindex", 1, "\"zevro init\" puts this right"},
      {"zevro init", 1, "no password was given"},
      {"echo sesame | zevro init", 0, "operator ID 999"},
      {"zevro init --sample", 0, "is ready"},
      {"zevro init --share x --terminal 1", 1, "edit that file"},
      {"echo pw | zevro operator ab 'Anne Brook' --rights AS", 0, "Operator AB can log on."},
      {"echo 001002 | ZEVRO_STATION=nowhere zevro load emconv --station station", 0, "1 record(s)"},
      {"echo 001003 | zevro load EMCONV", 1, "line 1 has the duplicate key"},
      {"printf '002\\n' | zevro load EMCONV", 1, "whose new code is blank; nothing was added."},
      {"rm station/C/ZEVRO/*.IDX station/C/ZEVRO/DATA/*.IDX; zevro load JOB", 1, "zevro reindex"},
      {"zevro reindex", 0, "CLIENT: 3 record(s)."},
      {"printf x >>station/C/ZEVRO/DATA/JOB.DAT; zevro reindex job", 1, "only 1 bytes"},
      {"echo 'colour = red' >>station/zevro.conf; zevro reindex", 1, "there is no key \"colour\""},
  };
  for (const auto& [command, status, output] : steps) {
    const Outcome outcome = Shell(command);
    EXPECT_EQ(outcome.Status, status) << command;
    EXPECT_THAT(outcome.Output, HasSubstr(output)) << command;
  }
}

TEST_F(CommandLineTest, OthersCanReadNothingAndAShareIsWritableByItsGroup) {
  // With umask 0 the system withholds no permission bits, so whatever is closed to others was
  // closed by zevro itself.
  Do("umask 0; echo sesame | zevro init --share share --terminal 1");
  EXPECT_EQ(Shell("find station share -perm /o=rwx").Output, "");
  // find lists what lacks group write. Its error messages would land in Output too, so a missing
  // share fails here as well.
  EXPECT_EQ(Shell("find share ! -perm -g=w").Output, "");
  EXPECT_EQ(Shell("grep -rli sesame station share").Output, "");
  EXPECT_TRUE(fs::exists(Folder / "share/DATA/ZEVROOPR.DAT"));
}

TEST_F(CommandLineTest, InitJoinsAShareAfterAFalseStartAndWithoutItsIndexes) {
  EXPECT_EQ(Shell("zevro init").Status, 1);  // broken off at the password
  Do("echo sesame | zevro init --sample --share share --terminal 1");
  EXPECT_THAT(Shell("cut -c61,92 station/C/ZEVRO/ZEVROTRM.DAT").Output, HasSubstr("F1"));

  Do("rm share/DATA/*.IDX; zevro --station second init --share share --terminal 2");
  EXPECT_THAT(Shell("echo 001Again | zevro --station second load EMPLOYEE").Output,
              HasSubstr("duplicate key"));
}

TEST_F(CommandLineTest, AFirstDayRunsFromThePasswordThroughTheDateToTheLogoff) {
  // The semicolon lets init run although the first zevro failed, while && adds the date setting
  // only once init has succeeded.
  Desk desk = Start("zevro; zevro init && echo ask_date = yes >>station/zevro.conf && zevro");
  desk.See("\"zevro init\" puts this right");
  desk.See("Password for operator 999");
  desk.Press("sesame Enter", "The same password again:");
  EXPECT_THAT(desk.Screen(), testing::Not(HasSubstr("sesame")));
  desk.Press("sesame Enter", "The month, 1 to 12.");
  desk.Press("7 Enter 4 Enter 76 Enter 9 Enter 30 F9", "07-04-2076");
  desk.LogOn();

  Desk second = Start("zevro");
  second.See("somebody is already working at the station");
  second.See("status 1");

  desk.Press("x", "status 0");
  desk.See("Operator 999 is now logged off.");
}

}  // namespace
}  // namespace zevro::test
