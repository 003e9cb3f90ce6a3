/*
 * Runs backups and restores against a scripted operator and then compares what is left in the host
 * folders behind the drives. A test lays out its files, queues the expected screens, the keys and
 * the changes of diskette, and starts the program last, since the script must be complete by then.
 * Where the prompts themselves are not the point, Attend and BackUp answer them. Several tests end
 * with a restore, which shows whether the set on the diskettes is of use.
 */
#include <fcntl.h>

#include "backup/dos_services.h"
#include "diskette_test.h"
#include "station/host_file.h"

namespace zevro::test {
namespace {

using BackupTest = DisketteTest;

TEST_F(BackupTest, SplitsBetweenBlocksAndMarksAndLabelsEachDiskette) {
  const Files files = ThreeDiskettes();
  Fill("C/SRC", files);
  // Neither the set's own ID file nor a file in a folder below the source may be copied. The
  // closing count of 4 files leaves both out.
  WriteHostFile(HostPath("C/SRC/ZORLIX.ID"), "never copied");
  WriteHostFile(HostPath("C/SRC/SUB/INNER"), "nor this");
  // With 25990 of 26000 bytes in use, the first part fits only after OLD.DAT has been erased. KEPT
  // is read-only and has to survive that.
  Fill("A", {{"OLD.DAT", Noise(25990, 1)}, {"KEPT", "read-only"}});
  Drives().SetAttributes("A:KEPT", attribute::kReadOnly);

  Then([&] {
    EXPECT_EQ(Row(25), Blanks(19) + "Press <Enter> when diskette #1 is loaded.");
    // Counted from 1, column 49 holds the diskette's number: 19 blanks, then the 30th character of
    // the prompt.
    EXPECT_GE(ColourAt(25, 49).Foreground, kBlink);
    EXPECT_TRUE(Drives().Verify());
  });
  for (const int number : {1, 2, 3}) ThenInsert(number);
  ThenAnswer("Backup complete (4 files).  Press any key.");
  ThenSee(R"(ZEVRO BACKUP of:  C:\SRC\*.*)");
  ThenAnswer("DATE/TIME      :  " + kSetId);
  Perform(kBackup);

  const std::string& big = files.at("BIG.DAT");
  // The ID file holds the set's date and time, a zero byte and the name of the file that goes on
  // with the next diskette. On the last diskette a byte of 0xFF takes the place of the zero byte.
  const std::string continued = kSetId + '\0' + "BIG.DAT";
  const Files first{{"ZORLIX.ID", continued},
                    {"KEPT", "read-only"},
                    {"A.DAT", files.at("A.DAT")},
                    {"BIG.DAT", big.substr(0, 2 * kBlock)}};
  // BIG.DAT has 4 * 10240 + 2000 = 42960 bytes. Two blocks go on each of the first two diskettes,
  // and 2000 bytes are left for the third.
  const Files second{{"ZORLIX.ID", continued}, {"BIG.DAT", big.substr(2 * kBlock, 2 * kBlock)}};
  EXPECT_TRUE(FilesIn(Diskette(1)) == first);
  EXPECT_TRUE(FilesIn(Diskette(2)) == second);
  EXPECT_EQ(FilesIn(Diskette(3)).at("ZORLIX.ID"), kSetId + '\xFF');
  for (const int number : {1, 2, 3}) {
    Insert(number);
    EXPECT_EQ(Drives().VolumeLabel('A'), kLabel + std::to_string(number));
    EXPECT_EQ(Drives().Attributes("A:ZORLIX.ID"), attribute::kHidden);
  }
  // It was on while the first prompt stood, and must not stay on after the run.
  EXPECT_FALSE(Drives().Verify());
}

TEST_F(BackupTest, AsksAgainAfterEachDisketteThatWillNotDo) {
  Fill("C/SRC", ThreeDiskettes());
  Fill(Diskette(7), {{"THEIRS", "x"}});
  // A folder without write permission plays the part of a write-protected diskette.
  fs::permissions(HostPath(Diskette(7)), fs::perms(0555));
  // These files lie in a folder, where erasing the diskette's own files does not reach them. The
  // first leaves 26000 - 22000 = 4000 bytes, less than one block, and the second leaves none.
  WriteHostFile(HostPath(Diskette(8)) / "SUB/NEARLY", Noise(22000, 1));
  WriteHostFile(HostPath(Diskette(9)) / "SUB/FULL", Noise(26000, 1));

  ThenInsert(1);
  // Answers the prompt for the second diskette with the first still in the drive.
  Type("<Enter>");
  ThenAnswer("This diskette is part of current set.  Use another diskette.  Press <Enter>.");
  ThenInsert(0);
  ThenAnswer("Error  2 has occurred (drive not ready).  Press <Esc>.");
  ThenInsert(7);
  ThenAnswer("Remove WRITE PROTECT tab from disk, then press <Enter>.");
  for (const int full : {8, 9}) {
    ThenInsert(full);
    ThenAnswer("Not enough blank disk space on this floppy.  Press <Esc>.", "<Esc>");
  }
  // After all the refusals the prompt still asks for number 2, so a refused diskette does not use
  // up a number.
  ThenSee("diskette #2");
  for (const int number : {2, 3}) ThenInsert(number);
  ThenAnswer("Backup complete (4 files).", "xx");
  Perform(kBackup);

  EXPECT_EQ(FilesIn(Diskette(7)), (Files{{"THEIRS", "x"}}));
  EXPECT_THAT(FilesIn(Diskette(8)), IsEmpty());
  EXPECT_THAT(Attend(kRestore), HasSubstr("Restore complete (4 files)."));
}

TEST_F(BackupTest, RefusesABadRequestBeforeAnythingIsTouched) {
  const Files files{{"A.DAT", "data"}};
  Fill("C/SRC", files);
  Fill("C/SAVE", files);
  // Makes D: a diskette drive that leads to the source's own folder, for the cases in which source
  // and destination are the same by different names.
  Configure("drive.D = C/SRC\ndrive.D.diskette = yes");
  const struct {
    BackupRequest Request;
    std::string Codes;
    std::string Text;
  } cases[] = {
      {{R"(C:\SRC\*.BAK)", "A:"}, "(RC =-1   IORC = 0)", R"(Unable to locate C:\SRC\*.BAK.)"},
      {{R"(C:\SRC\A.DAT\.)", R"(C:\SRC)", false, false}, "(RC =-1 ", "Unable to locate"},
      {{R"(C:\SRC)", "A:"}, "(RC =-1 ", R"(Unable to locate C:\SRC.)"},
      {{R"(C:\SRC\*.*)", R"(C:\SAVE)"}, "(RC =-5 ", "Invalid floppy drive (C:)."},
      {{R"(C:\SRC\*.*)", R"(\SAVE)"}, "(RC =-5 ", "Invalid floppy drive ()."},
      {{R"(C:\SRC\*.*)", "Q:"}, "(RC =-5 ", "Invalid floppy drive (Q:)."},
      {{"", "A:"}, "(RC =-12 ", "Internal error."},
      {{R"(..\src\*.*)", R"(C:\SAVE\..\SRC)", false, false}, "(RC =-14 ", "Internal error."},
      {{R"(C:\SRC\*.*)", "D:"}, "(RC =-14 ", "Internal error."},
      {{"D:*.*", R"(C:\SRC)", true}, "(RC =-14 ", "Internal error."},
  };
  // The codes tell the reasons apart: -1 for a source that finds nothing, -5 for a destination
  // that is no diskette drive, -12 for an empty source and -14 for a destination that is the
  // source's own folder.
  for (const auto& [request, codes, text] : cases) {
    SCOPED_TRACE(request.Source + " to " + request.Destination);
    ThenSee(codes);
    ThenAnswer(text);
    Perform(request);
    EXPECT_EQ(FilesIn("C/SRC"), files);
    EXPECT_EQ(FilesIn("C/SAVE"), files);
    // The ID file of a backup to C: would land in the root, so the root is checked as well.
    EXPECT_THAT(FilesIn("C"), IsEmpty());
  }

  // The drive is empty at first, and the source's own folder is what gets mounted there.
  Insert(0);
  // The link can take the name A because Insert(0) has moved the diskette's folder away. Its
  // target is relative and so starts from the folder that holds the link.
  Then([&] { fs::create_directory_symlink("C/SRC", HostPath("A")); });
  Type("<Enter>");
  ThenAnswer("(RC =-14 ");
  Perform(kBackup);
  EXPECT_EQ(FilesIn("C/SRC"), files);
}

TEST_F(BackupTest, NeverGoesIntoTheDataPath) {
  Fill("C/SRC", {{"CLIENT.DAT", "stale"}, {"ZEVROOPR.DAT", "forged"}});
  Configure("drive.D = C/ZEVRO/DATA\ndrive.D.diskette = yes");
  const Files data = FilesIn("C/ZEVRO/DATA");
  // The same folder is reached once by a relative path and once as a diskette drive.
  for (const auto& [destination, floppy] : {std::pair{"DATA", false}, {"D:", true}}) {
    Type("<Enter>");
    ThenAnswer("A backup may not go into the data path.");
    Perform({.Source = kBackup.Source, .Destination = destination, .Floppy = floppy});
    EXPECT_TRUE(FilesIn("C/ZEVRO/DATA") == data) << destination;
  }
}

TEST_F(BackupTest, NeverGoesIntoTheSuitesOwnFoldersByAnyWay) {
  Fill("C/SRC", {{"A.DAT", "data"}});
  Fill("BOOKS/DATA", {{"CLIENT.DAT", "theirs"}});
  fs::create_directory_symlink(HostPath("C/ZEVRO"), HostPath("LINK"));
  const BackupRequest to_c{.Source = kBackup.Source, .Destination = R"(C:\)", .Floppy = false};
  const struct {
    std::string Settings;
    BackupRequest Request;
    std::string Drive;
  } cases[] = {
      {"drive.A = C/ZEVRO", kBackup, "A:"},
      {"drive.A = C/ZEVRO/IFF", kBackup, "A:"},
      {"drive.A = .", kBackup, "A:"},
      {"drive.A = C/ZEVRO/DATA/..", kBackup, "A:"},
      {"drive.A = LINK", kBackup, "A:"},
      {"drive.A = BOOKS\ndrive.E = BOOKS", kBackup, "A:"},
      {"drive.A = SHARE\ndrive.F = SHARE\ndrive.F.volume = DATA", kBackup, "A:"},
      {"drive.A = A", to_c, "C:"},
      {"drive.D = LINK/IFF", NotFloppy({.Source = kBackup.Source, .Destination = "D:"}), "D:"},
      {"", NotFloppy({.Source = kBackup.Source, .Destination = R"(C:\ZEVRO\NEW)"}), "C:"},
  };
  fs::create_directories(HostPath("SHARE/DATA"));
  for (const auto& [settings, request, drive] : cases) {
    SCOPED_TRACE(settings + ", to " + request.Destination);
    Configure(settings);
    // Moves the data path to E:, which shares its host folder with A:. The backup would go into
    // the folder above the data, not into the data itself.
    if (Contains(settings, "BOOKS")) Common.DataPath = R"(E:\DATA\)";
    // Takes in the whole host tree, since a stray file could turn up under another drive or behind
    // a link.
    const Files before = HostTree(HostPath(""));
    Type("<Enter>");
    ThenSee("(RC =-16   IORC = 0)");
    ThenAnswer("Drive " + drive +
               " leads into the suite's own folders.  Nothing was written there.");
    Perform(request);
    EXPECT_TRUE(HostTree(HostPath("")) == before);
  }
}

TEST_F(BackupTest, OnAFixedDiskNothingIsErasedAndTheListScrolls) {
  Files files;
  // Twelve files, each of which holds its own letter.
  for (char letter = 'A'; letter <= 'L'; ++letter) files[{letter}] = {letter};
  Fill("C/SRC", files);
  Fill("C/SAVE", {{"OTHER", "stays"}, {"L", "read-only"}});
  // The last file in order cannot be replaced, so the other eleven are copied before the error.
  Drives().SetAttributes(R"(C:\SAVE\L)", attribute::kReadOnly);

  ThenAnswer("Press <Enter> to continue.");
  // Rows 5 to 14 show the ten files from C to L, so A and B have scrolled out of the list.
  Then([&] {
    EXPECT_THAT(Row(5), HasSubstr(R"(│C:\SAVE\C )"));
    EXPECT_THAT(Row(14), HasSubstr(R"(│C:\SAVE\L not copied!-4 )"));
  });
  ThenAnswer(" Error -4 backing up a file.  Cannot continue.  Press <Esc>.");
  Perform({.Source = R"(C:\SRC\*)", .Destination = R"(\SAVE)", .Floppy = false});

  // The failed copy leaves the old L whole, and OTHER stays because a fixed disk is not erased.
  files["L"] = "read-only";
  files["OTHER"] = "stays";
  EXPECT_EQ(FilesIn("C/SAVE"), files);
  // The ID file goes into the root of the drive, not into the destination folder. Its zero byte
  // without a name marks a set that did not finish.
  EXPECT_EQ(FilesIn("C"), (Files{{"ZORLIX.ID", kSetId + '\0'}}));
  EXPECT_EQ(Drives().VolumeLabel('C'), "");
}

TEST_F(BackupTest, EscapeDuringACopyLeavesNothingOfThatFile) {
  // Room for all 100 blocks, 1024000 bytes, so that no change of diskette interrupts the copy.
  Configure("drive.A.capacity = 2000000");
  Fill("C/SRC", {{"A.DAT", "first"}, {"BIG.DAT", Noise(100 * kBlock, 1)}, {"Z.DAT", "never"}});
  Type("<Enter>");
  TypeWhen(
      [&] {
        // Leaves out the first column and takes the 78 cells of the bar. When 39 of them are of
        // each kind, the copy is halfway, and the Esc comes in the middle of the file.
        const std::string bar = Station().Screen.RowText(23).substr(1, 78);
        return bar == Repeated('\xB0', 39) + Repeated('\xB2', 39) &&
               Shows(R"(Copying C:\SRC\BIG.DAT to A:\  Please wait.)");
      },
      "x<Esc>");
  ThenAnswer("Backup STOPPED by operator.  Press any key.");
  Perform(kBackup);
  EXPECT_EQ(FilesIn("A"), (Files{{"A.DAT", "first"}, {"ZORLIX.ID", kSetId + '\0'}}));
  EXPECT_EQ(Drives().VolumeLabel('A'), kLabel + "1");
  EXPECT_THAT(Attend(kRestore), HasSubstr("The backup of this set did not finish."));
  EXPECT_EQ(FilesIn("C/DST"), (Files{{"A.DAT", "first"}}));
}

TEST_F(BackupTest, EscapeAtAPromptTouchesOnlyTheDisketteAcceptedLast) {
  BackUp(ThreeDiskettes());
  // A set is known by its date and time, so the new backup needs another day than the one whose
  // diskettes it reuses.
  Now.Day = 16;
  for (const int in_drive : {1, 2, 3}) {
    SCOPED_TRACE(in_drive);
    Files before;
    for (const int number : {1, 2}) ThenInsert(number);
    // Notes what is on the diskette while the third prompt stands, just before the Esc.
    Then([&] {
      Insert(in_drive);
      before = FilesIn("A");
    });
    Type("<Esc>");
    ThenAnswer("Backup STOPPED by operator.");
    ++Now.Minute;
    Perform(kBackup);
    // Diskette 2 was accepted last and holds a part of the unfinished BIG.DAT. That part goes, and
    // the ID file is cut to the 19 characters of date and time and the zero byte, without the name
    // of a file to go on with.
    if (in_drive == 2) {
      before.erase("BIG.DAT");
      before["ZORLIX.ID"].resize(kSetId.size() + 1);
    }
    EXPECT_TRUE(FilesIn("A") == before);
    EXPECT_EQ(Drives().VolumeLabel('A'), kLabel + std::to_string(in_drive));
  }
}

TEST_F(BackupTest, OtherStationsCanWriteOnlyDuringAPromptAndThatFailsTheFile) {
  Fill("C/SRC", ThreeDiskettes());
  zevro::Disk host;
  // A descriptor of its own, through a Disk of its own, acts as another station that has the
  // source file open.
  const Descriptor other(host.Open(AT_FDCWD, HostPath("C/SRC/BIG.DAT"), O_RDWR, 0));
  // Gives the lock back at once, so that the question itself does not keep the backup from the
  // file.
  const auto can_lock = [&] {
    const bool locked = host.Lock(other.Number(), kWholeFile, LockKind::kExclusive, false) == 0;
    host.Unlock(other.Number(), kWholeFile);
    return locked;
  };
  for (const int number : {1, 2}) {
    Then([&] { EXPECT_TRUE(can_lock()); });
    ThenInsert(number);
    // The condition is the point here: while the file is being copied, the other station must be
    // refused the lock. The key only lets the script go on.
    TypeWhen([&] { return Shows(R"(Copying C:\SRC\BIG.DAT)") && !can_lock(); }, "x");
  }
  // Writes at 51200, beyond the end at 42960, so the file has grown when the copy goes on. The
  // parts on the diskettes would no longer belong to one state of it, hence error -6.
  Then([&] { host.Write(other.Number(), 5 * kBlock, "a record"); });
  ThenInsert(3);
  ThenSee(R"(A:\BIG.DAT not copied!-6)");
  ThenAnswer(" Error -6 backing up a file.");
  Perform(kBackup);
}

TEST_F(BackupTest, WithoutErasingNoOldCopyIsLeftToBeRestoredOverANewOne) {
  BackUp(ThreeDiskettes(), NotFloppy(kBackup));
  // Each file is put on a diskette where the set does not have it: Z.DAT belongs on the third and
  // A.DAT on the first. If the next backup left them there, a restore could take the old copy for
  // the new one.
  WriteHostFile(HostPath(Diskette(1)) / "Z.DAT", "from an earlier set");
  WriteHostFile(HostPath(Diskette(3)) / "A.DAT", "from an earlier set");
  ++Now.Day;
  // The other seed gives each file that is not empty new contents, so an old copy would show in
  // the comparison.
  BackUp(ThreeDiskettes(2), NotFloppy(kBackup));
  EXPECT_THAT(Attend(NotFloppy(kRestore)), HasSubstr("Restore complete (4 files)."));
  EXPECT_TRUE(FilesIn("C/DST") == ThreeDiskettes(2));
}

TEST_F(BackupTest, AnErrorIsReportedAndTheThirdEndsTheWork) {
  PutBackupRequest(Common, kBackup);
  // Cuts the last character off the parameters, so that they no longer hold a whole request.
  Common.ProgramParameters.pop_back();
  ThenAnswer("Error 99");
  EXPECT_EQ(Run("ZEFBACK"), "ZEVMENU");

  // A source that cannot be searched is not one without files.
  Insert(0);
  PutBackupRequest(Common, {.Source = "A:*.*", .Destination = "B:"});
  Common.ReturnProgram = "MISSING";
  ThenAnswer("Error 71");
  // Keys for the messages after the first. No next program is named at the end, and the work stops
  // with a return to DOS.
  Type("xx");
  EXPECT_EQ(Run("ZEFBACK"), "");
  EXPECT_TRUE(Shows("*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"));
  EXPECT_FALSE(Drives().Verify());
}

TEST_F(BackupTest, TheServicesAnswerWithDosResults) {
  Fill("A", {{"X", ""}});
  EXPECT_EQ(SafeDeleteFile(Drives(), "A:NONE"), 258);
  // Twelve characters are one more than a DOS volume label can have.
  EXPECT_EQ(SetVolumeLabel(Drives(), "TWELVE CHARS", 'A'), 512);
  // From here on nothing in the diskette's folder can be deleted or created, so both services have
  // to report a failure.
  fs::permissions(HostPath("A"), fs::perms(0555));
  EXPECT_EQ(SafeDeleteFile(Drives(), "A:X"), 339);
  EXPECT_EQ(SetVolumeLabel(Drives(), "NEW", 'A'), 255);
}

}  // namespace
}  // namespace zevro::test
