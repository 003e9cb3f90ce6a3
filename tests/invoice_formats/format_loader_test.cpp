/*
 * Runs the program that copies invoice formats from a diskette into C:\ZEVRO\IFF, with host
 * folders standing for the drives. A test delivers files to A:, queues keys and checks, calls
 * RunLoader, and then compares the installed names and bytes. The count on the screen has to agree
 * with what was really installed, whether the run ends well, with Esc or with an error.
 */
#include <set>

#include "base/text.h"
#include "invoice_formats/format_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

constexpr char kDrivePrompt[] =
    "Press <A> or <B> for floppy drive to load from (or <Esc> for menu)";

class FormatLoaderTest : public ProgramTest {
 protected:
  // Takes the options so that a derived fixture can put the station on a network share.
  explicit FormatLoaderTest(const StationOptions& options = {}) : ProgramTest(options) {
    fs::create_directory(HostPath("A/IFF"));
  }

  // Puts a sound format on the diskette in A:, and returns its bytes.
  std::string Deliver(const std::string& name) {
    // The name goes into the text, so that no two formats have the same bytes.
    return WriteFormatFile(Station().Drives, "A:\\IFF\\" + name, "1,2,3,4," + name);
  }

  // With whatever the programs cannot see, such as a copy that was left behind.
  std::set<std::string> InstalledNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Installed)) {
      names.insert(entry.path().filename());
    }
    return names;
  }

  void ThenCountIs(int count) {
    // The blank before the number keeps a count of 1 from being found in 11.
    ThenSee(" " + std::to_string(count) +
            " custom invoice format(s) copied from A:\\IFF.  Press <Enter>.");
    Type("<Enter>");
  }

  void RunLoader() {
    Common.ReturnProgram = "ZEFOPER";
    EXPECT_EQ(Run("ZEULIFF"), "ZEFOPER");
    // Whatever way the program ended, it must not leave a file marked as open.
    EXPECT_THAT(Common.FileOpenTable, testing::Each(false));
  }

  const fs::path Installed = HostPath("C/ZEVRO/IFF");
};

TEST_F(FormatLoaderTest, CopiesTheFormatsWithTheirDatesIntoADirectoryThatItMakes) {
  fs::remove(Installed);
  const std::string wide = Deliver("WIDE.IFF");
  Deliver("NOTES.TXT");
  const FileStamp stamp = PackStamp({1989, 7, 4, 12, 30, 10});
  Station().Drives.Open("A:\\IFF\\WIDE.IFF", OpenMode::kReadWrite).SetStamp(stamp);
  // Moved only after the stamp is set through A:. The lower-case name shows that the directory is
  // found whatever its case.
  fs::rename(HostPath("A/IFF"), HostPath("B/iff"));

  ThenSee("Load Custom Invoice Formats from Floppy Diskette");
  Type("c<Enter><F7>");  // the scan code of F7 is that of the letter A
  ThenSee(kDrivePrompt);
  Type("b");
  Then([&] {
    EXPECT_EQ(Row(12), "    Place your custom format diskette into drive B:, then press <Enter>");
  });
  Type("<Enter>");
  ThenSee(" 1 custom invoice format(s) copied from B:\\IFF.  Press <Enter>.");
  Type("<Enter>");
  RunLoader();

  EXPECT_THAT(InstalledNames(), ElementsAre("WIDE.IFF"));
  EXPECT_EQ(ReadHostFile(Installed / "WIDE.IFF"), wide);
  EXPECT_EQ(Station().Drives.Open("IFF\\WIDE.IFF", OpenMode::kRead).Stamp(), stamp);
  EXPECT_EQ(Beeps(), 0);
  EXPECT_THAT(Row(10), HasSubstr("Loading next program."));
}

TEST_F(FormatLoaderTest, ACorruptFormatIsReportedAndNeitherCountedNorInstalled) {
  const std::string first = Deliver("A.IFF");
  // One byte in front of a sound file makes its checksum wrong. C.IFF is too short to have one,
  // and D.IFF is a directory, which is passed over without a message.
  WriteHostFile(HostPath("A/IFF/B.IFF"), "?" + first);
  WriteHostFile(HostPath("A/IFF/C.IFF"), "");
  fs::create_directory(HostPath("A/IFF/D.IFF"));
  Deliver("E.IFF");
  WriteHostFile(Installed / "A.IFF", "old A");
  WriteHostFile(Installed / "B.IFF", "old B");

  Type("a<Enter>");
  Then([&] {
    EXPECT_EQ(Trim(Row(12)), "Copying B.IFF");
    EXPECT_EQ(Row(20), "Invoice format B.IFF is corrupt.");
    EXPECT_EQ(Row(21),
              "Try again later.  If still corrupt, return disk for replacement.  Press <Esc>.");
  });
  Type("<Esc>");
  ThenSee("Invoice format C.IFF is corrupt.");
  Type("<Esc>");
  // A and E count. B's old file must survive, because the corrupt copy never takes its place.
  ThenCountIs(2);
  RunLoader();

  EXPECT_THAT(InstalledNames(), ElementsAre("A.IFF", "B.IFF", "E.IFF"));
  EXPECT_EQ(ReadHostFile(Installed / "A.IFF"), first);
  EXPECT_EQ(ReadHostFile(Installed / "B.IFF"), "old B");
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(FormatLoaderTest, AReadOnlyFormatEndsTheLoading) {
  for (const char* name : {"A.IFF", "B.IFF", "C.IFF"}) Deliver(name);
  WriteHostFile(Installed / "B.IFF", "old");
  Station().Drives.SetAttributes("IFF\\B.IFF", attribute::kArchive | attribute::kReadOnly);
  Type("a<Enter>");
  ThenSee("Error 5 copying B.IFF ...press <Esc>");
  Type("<Esc>");
  // A was installed before the error and still counts; C comes after B and is not tried.
  ThenCountIs(1);
  RunLoader();
  EXPECT_THAT(InstalledNames(), ElementsAre("A.IFF", "B.IFF"));
  EXPECT_EQ(ReadHostFile(Installed / "B.IFF"), "old");
}

TEST_F(FormatLoaderTest, EscAtAPromptCopiesNothingAndLaterStopsAfterTheCurrentFormat) {
  for (const char* name : {"A.IFF", "B.IFF", "C.IFF"}) Deliver(name);
  // Esc is tried at both prompts, the one for the drive and the one for the diskette.
  for (const char* keys : {"<Esc>", "a<Esc>"}) {
    Type(keys);
    RunLoader();
    EXPECT_THAT(InstalledNames(), IsEmpty());
  }

  // Esc comes once while B is being copied and once when B is already in place. Both times B is
  // finished and counted, and C is not begun.
  const std::function<bool()> moments[] = {[&] { return Shows("Copying B.IFF"); },
                                           [&] { return fs::exists(Installed / "B.IFF"); }};
  for (const auto& moment : moments) {
    fs::remove_all(Installed);
    Type("a<Enter>");
    TypeWhen(moment, "<Esc>");
    ThenCountIs(2);
    RunLoader();
    EXPECT_THAT(InstalledNames(), ElementsAre("A.IFF", "B.IFF"));
  }
}

TEST_F(FormatLoaderTest, ADisketteWithoutFormatsIsToldFromNoDiskette) {
  fs::remove(HostPath("A/IFF"));
  Type("a<Enter>");
  ThenCountIs(0);
  RunLoader();
  EXPECT_EQ(Beeps(), 1);

  // Without its host folder A: counts as a drive with no diskette, which gives an error instead of
  // a count of 0.
  fs::remove(HostPath("A"));
  Type("a<Enter>");
  ThenSee("Error 71");
  Type("<Esc>");
  RunLoader();
}

TEST_F(FormatLoaderTest, WhereverTheDiskFailsTheFormatIsTheOldOrTheNewAndTheCountIsTrue) {
  const std::string fresh = Deliver("A.IFF");
  bool failed = true;
  // Each round lets a later disk operation fail, until a round ends without reaching its fault. By
  // then every operation from the Enter onwards has failed once.
  for (int operation = 1; failed; ++operation) {
    SCOPED_TRACE(operation);
    WriteHostFile(Installed / "A.IFF", "old");
    bool counted = false;
    Type("a");
    // Set only after the drive is chosen, so that the operations are counted from the copying and
    // not from the program's start.
    Then([&] { Disk.FailOperation(operation); });
    Type("<Enter>");
    Then([&] {
      counted = Shows(" 1 custom invoice format(s)");
      EXPECT_TRUE(counted || Shows("Error ")) << ScreenText();
      // An error in copying is followed by the count, which needs an Esc of its own.
      Type(Shows(" copying A.IFF") ? "<Esc><Esc>" : "<Esc>");
    });
    RunLoader();
    failed = Disk.HasFailed();
    Disk.Heal();

    const std::string installed = ReadHostFile(Installed / "A.IFF");
    // The old format may remain only if no copy was reported, and a run without a fault must
    // report one.
    EXPECT_TRUE(installed == fresh || (installed == "old" && !counted));
    EXPECT_TRUE(failed || counted);
    // No half-made replacement may be left beside the format.
    EXPECT_THAT(InstalledNames(), ElementsAre("A.IFF"));
  }
}

struct Network {
  TemporaryFolder Share;
};

// Bases are constructed in the order listed, so Network must come first: the share has to exist
// when its path is passed to FormatLoaderTest. As a member of this class it would be made too
// late.
class RightsGateTest : protected Network, public FormatLoaderTest {
 protected:
  RightsGateTest() : FormatLoaderTest({.Share = Share.Path()}) {}

  void ExpectFirstToSee(const std::string& text) {
    ThenSee(text);
    Type("<Esc>");
    RunLoader();
  }
};

TEST_F(RightsGateTest, RefusesADirectoryOfANetworkVolumeThatMayNotBeChanged) {
  const fs::perms unwritable{0555};
  fs::permissions(Installed, unwritable);
  ExpectFirstToSee(kDrivePrompt);  // C: is a local drive
  Configure("drive.C.volume = SYS");
  ExpectFirstToSee("\nMust have at least RWOCDSM RIGHTS to C:\\ZEVRO\\IFF ..press <Esc>...");
  EXPECT_EQ(Beeps(), 1);

  // With IFF gone, the rights to its parent decide. It has to be removed while the parent can
  // still be written, since removing an entry needs that permission.
  fs::remove(Installed);
  ExpectFirstToSee(kDrivePrompt);
  fs::permissions(Installed.parent_path(), unwritable);
  ExpectFirstToSee("RIGHTS to C:\\ZEVRO ..press");
}

TEST_F(FormatLoaderTest, ASingleUserIsNotAskedForNetworkRights) {
  Configure("drive.C.volume = SYS");
  // The same volume and permissions as in the refusal above, but without a share the prompt must
  // still come.
  fs::permissions(Installed, fs::perms{0555});
  ThenSee(kDrivePrompt);
  Type("<Esc>");
  RunLoader();
}

}  // namespace
}  // namespace zevro::test
