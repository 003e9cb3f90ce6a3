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

  void CheckBackup(const std::string& seen) {
    EXPECT_TRUE(FilesIn("C/SRC") == current_);
    Fill("C/DST", in_use_);
    const std::string restore = Attend(kRestore);
    ExpectEachFileFrom({in_use_, earlier_, current_});
    if (!Contains(seen, "Backup complete")) return;
    EXPECT_THAT(restore, HasSubstr("Restore complete (3 files)."));
    ExpectEachFileFrom({current_});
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
