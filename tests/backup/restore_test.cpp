/*
 * Restores backup sets from diskettes and checks both the screen and the files that arrive. The
 * fixture first makes a set of four files on three diskettes, with BIG.DAT split across them,
 * which a test may then relabel, damage or strip of a part. Type and the calls that start with
 * Then queue steps that take effect while the program runs, so they stand before Perform in the
 * order the program will reach them. Comparing whole file contents at the end shows whether a part
 * was lost, doubled or taken from a wrong diskette.
 */
#include "diskette_test.h"
#include "records/client_files.h"

namespace zevro::test {
namespace {

class RestoreTest : public DisketteTest {
 protected:
  RestoreTest() { BackUp(ThreeDiskettes()); }

  // The label is set through drive A, so the diskette has to be inserted first, and it is still in
  // the drive afterwards.
  void Relabel(int number, const std::string& label) {
    Insert(number);
    Drives().SetVolumeLabel('A', label);
  }
  // Writes straight to the host directory, so the diskette need not be in the drive.
  void Damage(int number, const std::string& name, const std::string& bytes) {
    WriteHostFile(HostPath(Diskette(number)) / name, bytes);
  }
  // A diskette with the set file of another, and this label.
  void Forge(int number, int original, const std::string& label) {
    Damage(number, "ZORLIX.ID", FilesIn(Diskette(original)).at("ZORLIX.ID"));
    // Were this diskette accepted, these bytes would get into the restored BIG.DAT and the
    // comparison with ThreeDiskettes would fail.
    Damage(number, "BIG.DAT", "forged");
    Relabel(number, label);
  }
};

TEST_F(RestoreTest, BringsBackBytesAndStampsFromWriteProtectedDiskettes) {
  const FileStamp stamp = PackStamp({1989, 12, 31, 23, 59, 58});
  for (const char* name : {R"(C:\SRC\BIG.DAT)", R"(C:\SRC\EMPTY)"}) {
    Drives().Open(name, OpenMode::kReadWrite).SetStamp(stamp);
  }
  // The backup counts this as its fifth file, but the restore reports four, and the comparison
  // below would fail if it came back.
  WriteHostFile(HostPath("C/SRC/ZEVROCTL.DAT"), Noise(3 * kBlock, 1));
  ++Now.Day;
  EXPECT_THAT(Attend(kBackup), HasSubstr("Backup complete (5 files)."));

  for (const int number : {1, 2, 3, 4}) {
    // Mode 0555 leaves reading and searching but no writing, so the host refuses a restore that
    // writes to the diskette, unless the tests run as root.
    fs::permissions(HostPath(Diskette(number)), fs::perms(0555));
    ThenInsert(number);
  }
  Then([&] {
    EXPECT_THAT(Row(6), HasSubstr("│BIG.DAT "));
    EXPECT_THAT(Row(7), HasSubstr("│EMPTY "));
  });
  ThenAnswer("Restore complete (4 files).  Press any key.");
  Perform({.Source = "a:*", .Destination = R"(C:\NEW\DIR)", .Restore = true});
  EXPECT_TRUE(FilesIn("C/NEW/DIR") == ThreeDiskettes());
  // BIG.DAT is joined from several parts and EMPTY has no bytes to write; the old stamp must
  // survive both ways.
  for (const char* name : {R"(C:\NEW\DIR\BIG.DAT)", R"(C:\NEW\DIR\EMPTY)"}) {
    EXPECT_EQ(Drives().Open(name, OpenMode::kRead).Stamp(), stamp);
  }
}

TEST_F(RestoreTest, TakesOnlyTheChosenFilesWhateverElseIsSplit) {
  BackupRequest request = kRestore;
  // The first pattern matches nothing and still completes. The second finds Z from a lower-case
  // name, and the third finds BIG.DAT, as B and two more characters.
  for (const auto& [source, count] :
       {std::pair{"A:*.BAK", "no files"}, {"A:z", "1 file"}, {R"(A:\B??.*)", "1 file"}}) {
    request.Source = source;
    EXPECT_THAT(Attend(request), HasSubstr("Restore complete (" + std::string(count) + ")."));
  }
  // The three requests add up in C/DST, so what must be there at the end is BIG.DAT and Z.
  Files expected = ThreeDiskettes();
  expected.erase("A.DAT");
  expected.erase("EMPTY");
  EXPECT_TRUE(FilesIn("C/DST") == expected);
}

TEST_F(RestoreTest, AWrongDisketteIsRefusedAndTheSplitFileGoesOn) {
  // The forgeries differ in what gives them away: 11 has the set's label with a wrong number, 12
  // an unrelated label, 13 the right number after another set's name, and 14 the right label over
  // a set file that does not fit.
  Forge(11, 1, kLabel + "11");
  Forge(12, 2, "HOLIDAYS");
  Forge(13, 2, "\xFAXYZ\xCE\xFA" + std::to_string(2));
  Forge(14, 2, kLabel + "2");
  // Has to follow Forge, which has just copied the set file of diskette 2 to this one.
  Damage(14, "ZORLIX.ID", "03-15-1991 10:20:31\xFF");

  ThenInsert(11);
  ThenAnswer("Must be disk #1 of the set.  Press <Esc>.");
  ThenSee("Remove diskette #11 and replace with #1, then press <Enter>.");
  ThenInsert(1);
  // A genuine diskette of the set is refused too when its turn has not come.
  ThenInsert(3);
  ThenAnswer("Must be disk #2 of the set.");
  ThenInsert(12);
  ThenAnswer("Not an OKT backup.  Press <Esc>.");
  ThenSee("Remove this diskette and replace with #2, then press <Enter>.");
  ThenInsert(13);
  // Two Escapes answer this message, and the restore still goes back to asking for #2 instead of
  // stopping.
  ThenAnswer("This disk from a different set.  Press <Esc>.", "<Esc><Esc>");
  ThenSee("Press <Enter> when diskette #2 is loaded.");
  ThenInsert(14);
  ThenAnswer("(0) This diskette is not part of the set.  Press <Enter>.");
  ThenInsert(15);
  ThenAnswer("(258) This diskette is not part of the set.");
  ThenInsert(0);
  ThenAnswer("Error  2 has occurred (drive not ready).");
  // Part one was read before six refusals in a row. The result is right only if parts two and
  // three are added to it once.
  for (const int number : {2, 3}) ThenInsert(number);
  ThenAnswer("Restore complete (4 files).");
  Perform(kRestore);
  EXPECT_TRUE(FilesIn("C/DST") == ThreeDiskettes());
}

TEST_F(RestoreTest, ADamagedSetFileIsNotPartOfAnySet) {
  // The first four lack a complete id and name. The last three have the id and a zero byte,
  // followed by a name that climbs out of the directory, holds wildcards or is far too long.
  for (const std::string& bytes :
       {std::string(), kSetId, kSetId + 'x', Repeated('\xFF', 20), kSetId + '\0' + R"(..\BIG.DAT)",
        kSetId + '\0' + "*.*", kSetId + '\0' + Repeated('A', 200)}) {
    Damage(1, "ZORLIX.ID", bytes);
    EXPECT_THAT(Attend(kRestore), AllOf(HasSubstr("not part of the set"), HasSubstr("STOPPED")));
    // Not even the destination directory may exist, so the set file must be judged before anything
    // is written.
    EXPECT_FALSE(fs::exists(HostPath("C/DST")));
  }
}

TEST_F(RestoreTest, AFileThatLacksAPartFailsAndTheOldOneStays) {
  const auto expect_failure = [&] {
    // Refilled in each round, so that an A.DAT found afterwards comes from this restore and
    // BIG.DAT starts out old again.
    Fill("C/DST", {{"BIG.DAT", "old"}});
    EXPECT_THAT(Attend(kRestore),
                AllOf(HasSubstr("BIG.DAT not copied!-7"), HasSubstr("(RC =-7   IORC =-7)"),
                      HasSubstr("Possible bad diskette.  Reformat or replace and try again.")));
    // A.DAT was finished before the failure and stays. EMPTY and Z would come later and are not
    // reached.
    EXPECT_TRUE(FilesIn("C/DST") ==
                (Files{{"A.DAT", ThreeDiskettes().at("A.DAT")}, {"BIG.DAT", "old"}}));
  };
  for (const int number : {3, 2, 1}) {
    SCOPED_TRACE(number);
    const std::string part = FilesIn(Diskette(number)).at("BIG.DAT");
    fs::remove(HostPath(Diskette(number)) / "BIG.DAT");
    expect_failure();
    // Puts the part back, so that the next round lacks just one.
    Damage(number, "BIG.DAT", part);
  }
  // All three parts are present again; a different byte between id and name on diskette 2 is
  // enough for the same failure.
  Damage(2, "ZORLIX.ID", kSetId + '\xFF' + "BIG.DAT");
  expect_failure();
}

TEST_F(RestoreTest, WithoutLabelsADisketteLeftInTheDriveIsNotAppendedAgain) {
  ThenInsert(1);
  // Answered without changing the diskette, so number 1 is offered again. Accepting it would put
  // the first part into BIG.DAT twice.
  ThenAnswer("Press <Enter> to continue.");
  ThenAnswer("Must be disk #2 of the set.");
  ThenSee("Remove diskette #1 and replace with #2");
  for (const int number : {2, 3}) ThenInsert(number);
  ThenAnswer("Restore complete (4 files).");
  Perform(NotFloppy(kRestore));
  EXPECT_TRUE(FilesIn("C/DST") == ThreeDiskettes());
}

TEST_F(RestoreTest, ASourceWithoutADriveIsRestoredAtEveryEnterUntilEscape) {
  Type("<Enter>");
  // Empties the destination between the two Enters, so the files found at the end can only come
  // from the second one.
  Then([&] { Fill("C/DST", {}); });
  Type("<Enter><Esc>");
  ThenAnswer("Restore STOPPED by operator.  Press any key.");
  Perform({.Source = R"(\SRC\*.*)", .Destination = R"(\DST)", .Restore = true, .Floppy = false});
  EXPECT_TRUE(FilesIn("C/DST") == ThreeDiskettes());
}

TEST_F(RestoreTest, AFileThatCannotBeWrittenIsLeftAndTheDiskSaysWhy) {
  Fill("C/DST", {{"A.DAT", "old"}});
  Drives().SetAttributes(R"(C:\DST\A.DAT)", attribute::kReadOnly);
  WriteHostFile(HostPath("C/FILE"), "in the way");
  Configure("drive.D = SMALL\ndrive.D.capacity = 5000");
  fs::create_directory(HostPath("SMALL"));
  // RC is -7 throughout, and IORC tells a refused or missing path (-4) from a full disk (-7). The
  // fault lies with the destination, so the advice about a bad diskette must not appear.
  const struct {
    std::string Destination;
    std::string Codes;
    std::string Text;
  } cases[] = {
      {R"(C:\DST)", "(RC =-7   IORC =-4)", R"(Access to C:\DST\A.DAT was denied.)"},
      {R"(C:\FILE\DIR)", "(RC =-7   IORC =-4)", R"(C:\FILE\DIR\ path not found.)"},
      {"D:", "(RC =-7   IORC =-7)", R"(The disk has no more room for D:\BIG.DAT.)"},
  };
  for (const auto& [destination, codes, text] : cases) {
    SCOPED_TRACE(destination);
    EXPECT_THAT(Attend({.Source = kRestore.Source, .Destination = destination, .Restore = true}),
                AllOf(HasSubstr(codes), HasSubstr(text), Not(HasSubstr("Possible bad diskette"))));
  }
  EXPECT_EQ(FilesIn("C/DST"), (Files{{"A.DAT", "old"}}));
  // A.DAT fits into the 5000 bytes and stays, while nothing of the unfinished BIG.DAT may be left
  // behind.
  EXPECT_EQ(FilesIn("SMALL"), (Files{{"A.DAT", ThreeDiskettes().at("A.DAT")}}));
}

TEST_F(RestoreTest, EscapeDuringTheLastPartLeavesTheOldFile) {
  Fill("C/DST", {{"BIG.DAT", "old"}});
  for (const int number : {1, 2, 3}) ThenInsert(number);
  // Queued after the third diskette, so the Escape falls into the copying of the last part.
  TypeWhen([&] { return Shows(R"(Copying A:\BIG.DAT to C:\DST\)"); }, "<Esc>");
  ThenSee("BIG.DAT not copied! 1");
  ThenAnswer("Restore STOPPED by operator.");
  Perform(kRestore);
  EXPECT_TRUE(FilesIn("C/DST") ==
              (Files{{"A.DAT", ThreeDiskettes().at("A.DAT")}, {"BIG.DAT", "old"}}));
}

using MenuBackupTest = DisketteTest;

TEST_F(MenuBackupTest, AllDataComesBackAndAnOpenKeyedFileShowsItAtOnce) {
  Configure("drive.A.capacity = 1457664");
  AddRecord("CLIENT", "KEPT");
  Type("k");
  EXPECT_EQ(Run("ZEVMENU"), "ZEFBACK");
  EXPECT_EQ(Common.ProgramParameters,
            LeftJustified(R"(C:\ZEVRO\DATA\*.*)", 64) + LeftJustified(R"(A:\)", 64) + "BY");
  Type("<Enter>x");
  ThenAnswer(R"(ZEVRO BACKUP of:  C:\ZEVRO\DATA\*.*)");
  Run("ZEFBACK");

  // Added after the backup, so the restore must make it vanish. ADDED sorts before KEPT and is
  // therefore the first record until then.
  AddRecord("CLIENT", "ADDED");
  KeyedFile clients(Frame(), kClientFile);
  AccessFile(clients, FileOperation::kOpen);
  AccessFile(clients, FileOperation::kFirst);
  EXPECT_THAT(clients.Record.Bytes(), HasSubstr("ADDED"));

  Type("l");
  EXPECT_EQ(Run("ZEVMENU"), "ZEFBACK");
  Type("<Enter>");
  ThenAnswer("Restore complete");
  EXPECT_EQ(Run("ZEFBACK"), "ZEVMENU");
  // Reads through the KeyedFile opened before the restore, without opening it again.
  AccessFile(clients, FileOperation::kFirst);
  EXPECT_THAT(clients.Record.Bytes(), HasSubstr("KEPT"));
  EXPECT_THAT(Records("CLIENT"), ElementsAre(HasSubstr("KEPT")));
}

}  // namespace
}  // namespace zevro::test
