/*
 * Drives the screen on which an operator sets up a backup or restore, and checks the request it
 * leaves for the program that carries it out. A completed screen fills Common.ProgramParameters
 * and leads to ZEFBACK. Escape or an error leads back to the return program with no request.
 */
#include <filesystem>

#include "base/text.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

class SelectiveBackupTest : public ProgramTest {
 protected:
  SelectiveBackupTest() { Common.ReturnProgram = "ZEVMENU"; }
};

TEST_F(SelectiveBackupTest, ACompletedScreenBecomesTheRequest) {
  // The first Enter accepts backup, and F9 finishes with the last question still at its default,
  // which gives the Y. Lower case and the blank before c:\data do not reach the request.
  Type(R"(<Enter>c:\zevro\data\job.*<Enter> c:\data<F9>)");
  EXPECT_EQ(Run("ZEUBACK"), "ZEFBACK");
  EXPECT_EQ(Common.ProgramParameters,
            LeftJustified(R"(C:\ZEVRO\DATA\JOB.*)", 64) + LeftJustified(R"(C:\DATA)", 64) + "BY");
  EXPECT_EQ(Common.BackupLabelText, R"(C:\ZEVRO\DATA\JOB.*)");

  Type("r<Enter>");
  Then([&] { EXPECT_EQ(Row(15), "      Is source drive"); });
  Type("a:*.*<Enter>c:<Enter>n<Enter>");
  EXPECT_EQ(Run("ZEUBACK"), "ZEFBACK");
  EXPECT_EQ(Common.ProgramParameters, LeftJustified("A:*.*", 64) + LeftJustified("C:", 64) + "RN");
}

TEST_F(SelectiveBackupTest, RefusesWildcardsAndEveryWayIntoTheDataAndEscapeRequestsNothing) {
  const auto expect_refusal = [&](const std::string& destination, const std::string& text) {
    Type(destination + "<F9>");
    ThenSee(text);
    Type("<Esc>");
    ThenCursorIsAt(13, 29);
  };
  // These letters lead into the program and data directories by other routes: D and E are the
  // directories themselves, G and H lie below them.
  Configure("drive.D = C/ZEVRO\ndrive.E = C/BOOKS\ndrive.G = C/ZEVRO/IFF\ndrive.H = C/BOOKS/OLD");
  fs::create_directories(HostPath("C/BOOKS/OLD"));
  WriteHostFile(HostPath("C/BOOKS/CLIENT.DAT"), "");
  Common.DataPath = R"(C:\BOOKS\)";
  Type("r<Enter>a:*.*<Enter>");
  // The place is checked before wildcards are: f:\data\*.* gets this message, while c:\save\*.*
  // below gets the one about wildcards.
  for (const char* destination :
       {R"(c:\zevro2)", R"(f:\data\*.*)", "data", ".", "c:data", R"(..\data)", "a:data",
        "d:", "e:", R"(\books)", "g:", R"(g:\new)", "h:"}) {
    expect_refusal(destination, R"(Selective restore not allowed for \DATA or \ZEVRO.)");
  }
  expect_refusal(R"(c:\save\*.*)",
                 "Wildcards (* or ?) not allowed, only drive letter and/or path.");
  Type("<Esc>");
  EXPECT_EQ(Run("ZEUBACK"), "ZEVMENU");
  EXPECT_EQ(Common.ProgramParameters + Common.BackupLabelText, "");
}

TEST_F(SelectiveBackupTest, AnErrorBeforeTheScreenIsCompleteRequestsNothing) {
  Type("r<Enter>a:*.*<Enter>data");
  // Raised while the program waits for its next key, with the destination typed but not yet
  // entered.
  Then([] { Raise(ErrorNumber::kInputOutput, "The terminal failed."); });
  ThenSee("Error 57");
  Type("<Esc>");
  EXPECT_EQ(Run("ZEUBACK"), "ZEVMENU");
  EXPECT_EQ(Common.ProgramParameters, "");
}

}  // namespace
}  // namespace zevro::test
