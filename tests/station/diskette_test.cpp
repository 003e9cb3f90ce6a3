/*
 * Treats a host folder as a diskette: renaming it moves the medium to another drive, and removing
 * its write permission protects it. The tests check that label, attributes and identity follow the
 * medium, that open files respect a change made after they were opened, and that the space count
 * is exact and ignores abandoned replacements.
 */
#include "drives_fixture.h"

namespace zevro::test {
namespace {

using testing::ElementsAre;

using DisketteTest = DrivesFixture;

TEST_F(DisketteTest, LabelAndAttributesTravelWithTheFolder) {
  Put("A:SET.ID", "1");
  drives.SetAttributes("A:SET.ID", attribute::kHidden);
  drives.SetVolumeLabel('A', "FIRST");
  const auto first = drives.MediumIn('A');
  File left_open = drives.Open("A:SET.ID", OpenMode::kReadWrite);

  fs::rename(host / "A", host / "B");
  EXPECT_ERROR(71, Found("A:*.*"));
  EXPECT_EQ(drives.VolumeLabel('B'), "FIRST");
  EXPECT_EQ(drives.Attributes("B:SET.ID"), attribute::kHidden);
  EXPECT_EQ(drives.MediumIn('B'), first);

  // An empty new folder is another medium. The file left open belongs to the one that moved, so it
  // must not write here.
  fs::create_directory(host / "A");
  EXPECT_NE(drives.MediumIn('A'), first);
  EXPECT_EQ(drives.VolumeLabel('A'), "");
  EXPECT_ERROR(71, left_open.WriteAt(0, "2"));
}

TEST_F(DisketteTest, WriteProtectionStopsEveryChangeEvenByRoot) {
  Put(R"(A:X)", "kept");
  drives.MakeDirectory("A:SUB");
  File opened_before = drives.Open("A:X", OpenMode::kReadWrite);
  // Only the top folder is protected, yet SUB and the file already open for writing must refuse as
  // well.
  fs::permissions(host / "A", fs::perms(0555));

  EXPECT_ERROR(70, opened_before.WriteAt(0, "lost"));
  EXPECT_ERROR(70, opened_before.Resize(0));
  EXPECT_ERROR(70, Put("A:X", "lost"));
  EXPECT_ERROR(70, Put(R"(A:SUB\NEW)", ""));
  EXPECT_ERROR(70, drives.OpenReplacement("A:X"));
  EXPECT_ERROR(70, drives.Delete("A:X"));
  EXPECT_ERROR(70, drives.MakeDirectory("A:NEW"));
  EXPECT_ERROR(70, drives.SetAttributes("A:X", attribute::kReadOnly));
  EXPECT_ERROR(70, drives.SetVolumeLabel('A', "NEW"));
  EXPECT_EQ(Get("A:X"), "kept");
}

TEST_F(DisketteTest, TheCapacityIsExact) {
  drives.MakeDirectory("A:SUB");
  Put(R"(A:SUB\X)", std::string(400, 'x'));
  drives.SetVolumeLabel('A', "TAKES NONE");
  EXPECT_EQ(drives.Space('A').Capacity, 1000);
  EXPECT_EQ(drives.Space('A').FreeBytes, 600);

  // 400 of the 1000 bytes are in use, so 601 are one too many. The refused replacement must give
  // its room back, or the 599 would not fit.
  EXPECT_ERROR(61, Replace("A:Y", std::string(601, 'y')));
  Replace("A:Y", std::string(599, 'y'));
  File file = drives.Open("A:Y", OpenMode::kReadWrite);
  EXPECT_ERROR(61, file.Append("12"));
  file.Append("1");
  // The file is now 600 bytes long and the disk full: writing at 600 would lengthen it, while
  // writing at 0 would not.
  EXPECT_ERROR(61, file.WriteAt(600, "2"));
  EXPECT_ERROR(61, file.Resize(601));
  file.WriteAt(0, "rewriting takes no room");
  EXPECT_EQ(file.Size(), 600);
  EXPECT_EQ(drives.Space('A').FreeBytes, 0);
}

TEST_F(DisketteTest, AKilledProcessLeavesNoLastingLitter) {
  File in_progress = drives.OpenReplacement("A:OTHER");
  // Locking and unlocking must not make a replacement still in progress look abandoned.
  in_progress.Lock(LockKind::kExclusive);
  in_progress.Unlock();
  {
    File killed = drives.OpenReplacement("A:X");
    killed.WriteAt(0, std::string(900, 'x'));
    // Each disk operation now fails, so the destructor cannot remove the unfinished file, just as
    // if the process had been killed.
    disk.FailFrom(1);
  }
  disk.Heal();
  ASSERT_EQ(HostNames(host / "A").size(), 2);
  EXPECT_EQ(drives.Space('A').FreeBytes, 1000);

  // Needs the whole capacity and clears away the abandoned file, but has to spare the one that is
  // committed next.
  Replace("A:X", std::string(1000, 'x'));
  drives.Commit(std::move(in_progress));
  EXPECT_THAT(HostNames(host / "A"), ElementsAre("OTHER", "X"));
}

}  // namespace
}  // namespace zevro::test
