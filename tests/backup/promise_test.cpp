// Whatever goes wrong, and wherever the operator stops: "complete" is true, the source is unharmed,
// and every file of a restore's destination is either as it was or whole.

#include "diskette_test.h"

namespace zevro::test {
namespace {

// On two diskettes.
Files Generation(unsigned seed) {
  return {{"A.DAT", Noise(100, seed)},
          {"BIG.DAT", Noise(2 * kBlock + 2000, seed + 100)},
          {"Z.DAT", Noise(300, seed + 200)}};
}

class PromiseTest : public DisketteTest {
 protected:
  PromiseTest() {
    BackUp(earlier_);
    ++Now.Day;
    Insert(0);
    for (const int number : {1, 2}) fs::rename(HostPath(Diskette(number)), Saved(number));
    Fill("C/SRC", current_);
  }

  fs::path Saved(int number) const { return HostPath("saved" + std::to_string(number)); }

  // Every backup goes onto the diskettes of the one before.
  void TakeUsedDiskettes() {
    Insert(0);
    for (const int number : {1, 2}) {
      fs::remove_all(HostPath(Diskette(number)));
      fs::copy(Saved(number), HostPath(Diskette(number)));
    }
  }

  void ExpectEachFileFrom(const std::vector<Files>& generations) {
    const Files files = FilesIn("C/DST");
    EXPECT_EQ(files.size(), current_.size());
    for (const auto& file : files) {
      const auto has_it = [&](const Files& some) { return some.at(file.first) == file.second; };
      EXPECT_TRUE(std::ranges::any_of(generations, has_it)) << file.first;
    }
  }

  // A backup that failed leaves a complete set only when it failed before it touched the
  // diskettes, or when all that failed was to make sure of the mark of the last one.
  void CheckBackup(const std::string& seen) {
    EXPECT_TRUE(FilesIn("C/SRC") == current_);
    Fill("C/DST", in_use_);
    const std::string restore = Attend(kRestore);
    if (Contains(seen, "Backup complete")) {
      EXPECT_THAT(restore, HasSubstr("Restore complete (3 files)."));
      ExpectEachFileFrom({current_});
    } else if (Contains(restore, "Restore complete")) {
      const Files restored = FilesIn("C/DST");
      EXPECT_TRUE(restored == earlier_ || (restored == current_ && Contains(seen, "(RC =-10 ")));
    } else {
      ExpectEachFileFrom({in_use_, current_});
    }
  }

  // Fails each operation in turn, until the work gets through without meeting the fault.
  void Sweep(const std::function<void(int)>& work_with_fault) {
    int operation = 0;
    do {
      SCOPED_TRACE("operation " + std::to_string(++operation));
      work_with_fault(operation);
    } while (Disk.HasFailed() && !HasFailure());
    EXPECT_GT(operation, 100);
  }

  const Files earlier_ = Generation(1);
  const Files current_ = Generation(2);
  const Files in_use_ = Generation(3);
};

TEST_F(PromiseTest, OneFaultAnywhereInABackup) {
  std::string all_seen;
  Sweep([&](int operation) {
    TakeUsedDiskettes();
    Disk.FailOperation(operation);
    const std::string seen = Attend(kBackup);
    Disk.Heal();
    CheckBackup(seen);
    // A diskette whose preparation failed is good at the second try.
    EXPECT_THAT(seen, Not(HasSubstr("STOPPED")));
    all_seen += seen;
  });
  for (const char* text : {"Error -3 ", "Error -4 ", "Error -6 ", "Error -7 ", "Error -8 ",
                           "Error -11 ", "(RC =-5 ", "(RC =-10 ", "(disk write error)"}) {
    EXPECT_TRUE(Contains(all_seen, text)) << text;
  }
}

TEST_F(PromiseTest, ADiskThatDiesAnywhereInABackup) {
  Sweep([&](int operation) {
    TakeUsedDiskettes();
    Disk.FailFrom(operation);
    const std::string seen = Attend(kBackup);
    Disk.Heal();
    CheckBackup(seen);
  });
}

TEST_F(PromiseTest, OneFaultAnywhereInARestore) {
  BackUp(current_);
  Sweep([&](int operation) {
    Fill("C/DST", in_use_);
    Disk.FailOperation(operation);
    const std::string seen = Attend(kRestore);
    Disk.Heal();
    if (Contains(seen, "Restore complete")) return ExpectEachFileFrom({current_});
    EXPECT_THAT(seen, HasSubstr("(RC =-7 "));
    ExpectEachFileFrom({in_use_, current_});
  });
}

TEST_F(PromiseTest, EscapeAtEachPrompt) {
  for (const int stop_at : {1, 2}) {
    TakeUsedDiskettes();
    const std::string seen = Attend(kBackup, stop_at);
    EXPECT_THAT(seen, HasSubstr("Backup STOPPED"));
    CheckBackup(seen);

    ++Now.Day;
    BackUp(current_);
    Fill("C/DST", in_use_);
    EXPECT_THAT(Attend(kRestore, stop_at), HasSubstr("Restore STOPPED"));
    ExpectEachFileFrom({in_use_, current_});
  }
}

// A backup that fails or is stopped before its end leaves diskettes that hold only some of the
// files. A restore of them must say so, and take nothing but the files that they hold whole.
class UnfinishedBackupTest : public DisketteTest {
 protected:
  // New diskettes, one of which has a folder in the way of a file.
  void TakeNewDiskettes(int number = 0, const std::string& in_the_way = "") {
    Insert(0);
    for (const int each : {1, 2, 3}) fs::remove_all(HostPath(Diskette(each)));
    if (number > 0) fs::create_directories(HostPath(Diskette(number)) / in_the_way);
    Fill("C/SRC", source_);
  }

  // Restores over the files in use; those that the set holds whole come back as they were backed
  // up.
  void ExpectRestoreTakesOnly(const std::vector<std::string>& whole, const std::string& ending) {
    Fill("C/DST", in_use_);
    EXPECT_THAT(Attend(kRestore), AllOf(Not(HasSubstr("complete")), HasSubstr(ending)));
    Files expected = in_use_;
    for (const std::string& name : whole) expected[name] = source_.at(name);
    EXPECT_TRUE(FilesIn("C/DST") == expected);
  }

  const Files source_ = ThreeDiskettes(1);
  const Files in_use_ = ThreeDiskettes(2);
};

constexpr char kUnfinished[] =
    "The backup of this set did not finish.  The files it lacks are as they were.";

TEST_F(UnfinishedBackupTest, AFailedFileEndsTheSetAndARestoreSaysSo) {
  const struct {
    std::string Failing;
    int Diskette;
    std::vector<std::string> Whole;
  } cases[] = {
      {"A.DAT", 1, {}},
      {"BIG.DAT", 2, {"A.DAT"}},
      {"EMPTY", 3, {"A.DAT", "BIG.DAT"}},
      {"Z.DAT", 3, {"A.DAT", "BIG.DAT", "EMPTY"}},
  };
  for (const auto& [failing, number, whole] : cases) {
    SCOPED_TRACE(failing);
    TakeNewDiskettes(number, failing);
    EXPECT_THAT(Attend(kBackup), HasSubstr(" Error -4 backing up a file."));
    ExpectRestoreTakesOnly(whole, kUnfinished);
  }
}

TEST_F(UnfinishedBackupTest, EscapeAtEachPromptEndsTheSetAndARestoreSaysSo) {
  const struct {
    int StopAt;
    std::vector<std::string> Whole;
    std::string Ending;
  } cases[] = {
      {1, {}, "Restore STOPPED by operator."},
      {2, {"A.DAT"}, kUnfinished},
      {3, {"A.DAT"}, kUnfinished},
  };
  for (const auto& [stop_at, whole, ending] : cases) {
    SCOPED_TRACE(stop_at);
    TakeNewDiskettes();
    EXPECT_THAT(Attend(kBackup, stop_at), HasSubstr("Backup STOPPED by operator."));
    ExpectRestoreTakesOnly(whole, ending);
  }
}

using PowerLossTest = DisketteTest;

TEST_F(PowerLossTest, WhatWasCalledCompleteIsOnTheMedium) {
  const Files files{{"A.DAT", Noise(100, 1)}, {"B.DAT", Noise(kBlock, 2)}};
  BackUp(files);
  Disk.LoseUnflushed();
  EXPECT_THAT(Attend(kRestore), HasSubstr("Restore complete (2 files)."));
  Disk.LoseUnflushed();
  EXPECT_TRUE(FilesIn("C/DST") == files);
}

}  // namespace
}  // namespace zevro::test
