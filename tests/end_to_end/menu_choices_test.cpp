// A small real job in every menu choice, from log-on to log-off. Choices S, T and W, which need a
// second station, are in two_stations_test.cpp.

#include <filesystem>
#include <functional>

#include "shell_test.h"

namespace zevro::test {
namespace {

namespace fs = std::filesystem;

// The record screen shows the first text while it waits for a choice such as F1 or F4, and the
// second once a record has been found. Waiting for them keeps the next keys from arriving too
// early.
constexpr char kFrameMenu[] = "Press <Enter> to ADD a new record";
constexpr char kRecordView[] = "Press <Enter> to change this record.";

// Each test starts from a new station with sample records. Work runs a job between log-on and
// log-off, and Data reads a file straight from the disk to confirm what the screens claimed.
class MenuChoicesTest : public ShellTest {
 protected:
  void SetUp() override { Do("echo sesame | zevro init --sample"); }

  std::string Data(const std::string& name) const {
    return ReadHostFile(Folder / "station/C/ZEVRO/DATA" / name);
  }

  // Ctrl-C stands in for Esc wherever more keys follow at once.
  void Work(const std::function<void(Desk&)>& job) const {
    // The job has to end on its way back to the menu, because x is pressed as soon as the menu
    // shows. Status 0 then proves that the session ended normally, so files read after Work are
    // final.
    Desk desk = Start("zevro");
    desk.LogOn();
    job(desk);
    desk.See(kMenu);
    desk.Press("x", "status 0");
  }
};

TEST_F(MenuChoicesTest, AClientIsAddedWithAFormatFromADisketteAndFoundAgain) {
  WriteHostFile(Folder / "station/A/IFF/WIDE.IFF", "\3\x62\x61\x60\x26\1");
  Work([](Desk& desk) {
    desk.Press("n", "Press <A> or <B>");
    desk.Press("a", "Place your custom format diskette");
    desk.Press("Enter", "1 custom invoice format(s) copied from A:\\IFF.");
    desk.Press("Enter", kMenu);

    desk.Press("a", kFrameMenu);
    desk.Press("F1", "Client code  0001");
    desk.Press("Enter Acme F9 M-s", "<Enter>=Choose");
    desk.Press("Down Enter", "002   Dennis Finch");
    desk.Press("PageDown b Enter b Enter Enter Enter F1", "Format Z");
    desk.Press("Down Enter Enter Enter Enter Enter wide F9", "Client code  0002");
    // C-c abandons the empty record 0002 that the screen offered after the first was stored. The
    // search for acme in lower case has to find Acme.
    desk.Press("C-c F4 Enter acme F9", kRecordView);
    desk.See("Dennis Finch");
    desk.Press("PageDown", "Custom format name    WIDE");
    desk.See("Detail level: time    D");
    desk.Keys("C-c C-c");
  });
  EXPECT_THAT(Data("CLIENT.DAT"), HasSubstr("0001Acme "));
}

TEST_F(MenuChoicesTest, ACategoryOfEachKindIsAdded) {
  const struct {
    const char *Choice, *Keys, *Shown;
  } kinds[] = {
      {"b", "150 Tab Editing Tab 80 F9 100 F9 4000 F9 0 F9 y F9 n F9 n F9", "160.00"},
      {"c", "250 Tab Postage F9 200 F9 4200 F9 0 F9 y F9 n F9 n F9", "Expenses recharged"},
      {"d", "350 Tab Photos F9 300 F9 310 F9 4300 F9 4310 F9 y Tab y Tab n Tab n Tab n Tab n F9",
       "Production markup"},
      {"e", "50 Tab Monthly Tab 500 Tab 4100 Tab n Tab n Tab n F9", "Retainer income"},
      {"f", "60 Tab Deposit Tab 2400 F9", "Client advances"},
  };
  // Each round adds a category, looks it up by its number and expects a text from the stored
  // record. For choice b the keys type 80 and 100 and the screen shows 160.00, a figure that was
  // not typed and so must have been calculated.
  Work([&](Desk& desk) {
    for (const auto& [choice, keys, shown] : kinds) {
      // The number is cut from the front of the keys: "150 Tab" gives 150, and "50 Tab" gives 50
      // with a space, which does no harm between key names. The file holds the short one as 050.
      const std::string_view number = std::string_view(keys).substr(0, 3);
      desk.Press(choice, kFrameMenu);
      desk.Press("F1 " + std::string(keys) + " C-c F4 " + std::string(number) + " F9", kRecordView);
      desk.See(shown);
      desk.Press("C-c C-c", kMenu);
    }
  });
  for (const char* start : {"150Editing", "250Postage", "350Photos", "050Monthly", "060Deposit"}) {
    EXPECT_THAT(Data("BILLCAT.DAT"), HasSubstr(start));
  }
}

TEST_F(MenuChoicesTest, APrinterIsDefinedAndTheTerminalTakesItAndANewColour) {
  Work([](Desk& desk) {
    desk.Press("h", kFrameMenu);
    desk.Press("F1 laser Enter Enter 27 F9 C-c C-c", kMenu);

    constexpr char kLightGreen[] = "\x1B[92m";
    // The colour has to be absent first, or finding it after the change to color 10 would prove
    // nothing.
    EXPECT_THAT(desk.ColouredRow(1), testing::Not(HasSubstr(kLightGreen)));
    desk.Press("g", "Message color");
    desk.Press("Enter 10 PageDown Down Down Down Down Down Down Down Down laser F9", kMenu);
    EXPECT_THAT(desk.ColouredRow(1), HasSubstr(kLightGreen));
  });
  EXPECT_THAT(Data("ZEPRNTRS.DAT"), HasSubstr("LASER          012027   "));
  // Reads six bytes from offset 98 of the terminal's own record. The name was typed in lower case
  // and is stored in capitals, filled up with a space.
  EXPECT_EQ(ReadHostFile(Folder / "station/C/ZEVRO/ZEVROTRM.DAT").substr(98, 6), "LASER ");
}

TEST_F(MenuChoicesTest, TheStatusReportIsShownAndPrinted) {
  const fs::path printer = Folder / "station/printer.out";
  Work([&](Desk& desk) {
    desk.Press("i", "Module Periods");
    desk.Press("End", "ZEVROOPR IDX");
    desk.Press("Escape", kMenu);

    desk.Keys("j");
    // Printing leaves no text on the screen to wait for, so the file is polled until the closing
    // lines and the form feed are there. Its mere existence could mean a half-written report. A
    // failed ASSERT leaves this lambda alone, not the whole test.
    ASSERT_TRUE(desk.WaitUntil([&] {
      return fs::exists(printer) && ReadHostFile(printer).ends_with("shareable\r\n\f\r\n");
    }));
  });
  EXPECT_THAT(ReadHostFile(printer), HasSubstr(" Media Billing          12-2026\r\n"));
}

TEST_F(MenuChoicesTest, ABackupBringsADeletedClientBackAndASelectiveOneCopiesItsFiles) {
  // Taken before the deletion, this copy is the yardstick for both the restored file and the one
  // on drive B.
  const std::string clients = Data("CLIENT.DAT");
  Work([&](Desk& desk) {
    desk.Press("k", "Press <Enter> when diskette #1 is loaded.");
    desk.Press("Enter", "Backup complete (");
    desk.Press("Space", "Press a key.");
    desk.Press("Space", kMenu);

    desk.Press("a", kFrameMenu);
    // F4 and F9 without a search text show the first client, and F3 with y deletes it, which
    // brings up the next one. After the restore the same keys have to show the first client again.
    desk.Press("F4 F9 F3 y Enter", "Tidewater Ferry Company");
    desk.Press("C-c C-c", kMenu);
    EXPECT_NE(Data("CLIENT.DAT"), clients);

    desk.Press("l", "Press <Enter> when diskette #1 is loaded.");
    desk.Press("Enter", "Restore complete (");
    desk.Press("Space", kMenu);
    desk.Press("a", kFrameMenu);
    desk.Press("F4 F9", "Bramble Hill Orchards");
    desk.Press("C-c C-c", kMenu);

    desk.Press("m", "a floppy drive ?");
    // The pattern covers two files of the data folder, which is the count that the closing message
    // has to give.
    desk.Press("Enter data\\client.* Enter b: F9", "Press <Enter> when diskette #1 is loaded.");
    desk.Press("Enter", "Backup complete (2 files).");
    desk.Press("Space", "Press a key.");
    desk.Keys("Space");
  });
  EXPECT_EQ(ReadHostFile(Folder / "station/B/CLIENT.DAT"), clients);
}

TEST_F(MenuChoicesTest, ABackupLeavesTheSuiteAloneAndOneThatFailsNeverRestoresAsComplete) {
  const fs::path station = Folder / "station";
  // Points drive A at the suite's own folder, so that a backup written there would overwrite the
  // program's files. The tree is recorded before the attempt and compared after it.
  WriteHostFile(station / "zevro.conf",
                ReadHostFile(station / "zevro.conf") + "drive.A = C/ZEVRO\n");
  Work([&](Desk& desk) {
    const auto program = HostTree(station / "C/ZEVRO");
    desk.Press("k", "Press <Enter> when diskette #1 is loaded.");
    desk.Press("Enter", "Drive A: leads into the suite's own folders.  Nothing was written there.");
    desk.Press("Escape", kMenu);
    EXPECT_TRUE(HostTree(station / "C/ZEVRO") == program);
  });

  // The new line goes below the earlier drive.A line, and the rest of the test relies on the later
  // one taking effect. The change is made between two sessions, so the second one starts with it.
  WriteHostFile(station / "zevro.conf", ReadHostFile(station / "zevro.conf") + "drive.A = A\n");
  // A folder with the name of a data file stands in the way, so copying that file to the diskette
  // must fail.
  fs::create_directories(station / "A/JOB.DAT");
  // A file that fails, then Esc at the prompt, which leaves the same diskette.
  const struct {
    const char* Answer;
    const char* Outcome;
    const char* Leave;
  } backups[] = {
      {"Enter", "Error -4 backing up a file.  Cannot continue.  Press <Esc>.", "Escape"},
      {"Escape", "Backup STOPPED by operator.  Press any key.", "Space"},
  };
  Work([&](Desk& desk) {
    const auto data = HostTree(station / "C/ZEVRO/DATA");
    for (const auto& [answer, outcome, leave] : backups) {
      desk.Press("k", "Press <Enter> when diskette #1 is loaded.");
      desk.Press(answer, outcome);
      desk.Press(leave, kMenu);
      desk.Press("l", "Press <Enter> when diskette #1 is loaded.");
      desk.Press("Enter", "The backup of this set did not finish.");
      desk.Press("Enter", kMenu);
      // The refused restore must leave the data as it was. Comparing inside EXPECT_TRUE keeps a
      // mismatch from printing both trees in full.
      EXPECT_TRUE(HostTree(station / "C/ZEVRO/DATA") == data);
    }
  });
}

TEST_F(MenuChoicesTest, AnEmployeeCodeIsConvertedAndTheClientShowsTheNewOne) {
  // The record is the old code 001 followed by the new code JBW.
  Do("echo 001JBW | zevro load EMCONV");
  Work([](Desk& desk) {
    desk.Press("o", "to stop the conversion or <Enter> to continue.");
    desk.Press("Enter", "Press a key to start the conversion.");
    desk.Press("Space", "Conversion has completed!");
    desk.Press("Space", kMenu);
    desk.Press("a", kFrameMenu);
    desk.Press("F4 F9", "JBW   June B. Whitlock");
    desk.Keys("C-c C-c");
  });
  EXPECT_THAT(Data("EMPLOYEE.DAT"), testing::Not(HasSubstr("Marta Larkspur")));
}

TEST_F(MenuChoicesTest, ALostIndexAndTheTwoDerivedFilesAreRecreated) {
  Do("rm station/C/ZEVRO/DATA/JOB.IDX");
  Work([&](Desk& desk) {
    // With JOB.IDX gone, choice P can only point to the remedy. Choice R rebuilds the index, and
    // after that P and Q can do their work.
    desk.Press("p", "Select RECREATE FILE INDEXES.");
    desk.Press("Escape", kMenu);
    desk.Press("r", "Press a key to continue.");
    desk.Press("Space", kMenu);
    desk.Keys("p q");
    // Q is typed after P, so a complete vendor file means that the job file is finished too. Three
    // records of 125 bytes make 375.
    ASSERT_TRUE(desk.WaitUntil([&] { return Data("ZEVENDOR.DAT").size() == 3 * 125; }));
  });
  EXPECT_THAT(Data("ZEJOB.DAT"), HasSubstr("10011001Cider label redesign "));
  EXPECT_THAT(Data("ZEVENDOR.DAT"), HasSubstr("V001Inkwell Press "));
}

TEST_F(MenuChoicesTest, FromTheShellTheRebuildsWorkInTheCurrentDirectory) {
  // The && chain reaches the third command only if both rebuilds ended with status 0. That
  // command, with its argument 125, is the one that reports the error and gives status 1.
  Desk desk = Start("cd station/C/ZEVRO/DATA && ZEFJOB && ZEFVEND && ZEFJOB 125");
  desk.See("CANNOT RUN..... NDXKEEPR NOT LOADED.");
  desk.Press("Space", "status 1");
  // The sizes, 5 times 64 and 3 times 125 bytes, show that the refused third run did not disturb
  // what the first two wrote.
  EXPECT_EQ(Data("ZEJOB.DAT").size(), 5U * 64);
  EXPECT_EQ(Data("ZEVENDOR.DAT").size(), 3U * 125);
}

TEST_F(MenuChoicesTest, FromTheShellEveryOtherProgramRefusesToStart) {
  int refusals = 0;
  for (const fs::directory_entry& link : fs::directory_iterator(ZEVRO_BIN)) {
    const std::string name = link.path().filename();
    if (!link.is_symlink() || name == "ZEFJOB" || name == "ZEFVEND") continue;
    SCOPED_TRACE(name);
    Desk desk = Start(name);
    desk.See("Error 245");
    desk.See("Press <Esc> to continue.");
    // Enter has to end the report as well, although the text on the screen names Esc.
    desk.Press("Enter", "status 1");
    ++refusals;
  }
  // Without the count, a folder that had lost its links would pass with nothing tried. It has to
  // be changed whenever a link is added or removed.
  EXPECT_EQ(refusals, 19);
}

}  // namespace
}  // namespace zevro::test
