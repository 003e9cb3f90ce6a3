#include <array>
#include <future>
#include <thread>

#include "drives_fixture.h"

namespace zevro::test {
namespace {

using namespace std::chrono_literals;

using FileTest = DrivesFixture;

TEST_F(FileTest, ReadsAndWritesAtAnyPlace) {
  File file = drives.Open("X", OpenMode::kOpenOrCreate);
  file.WriteAt(2, "cd");
  file.Append("ef");
  std::array<char, 4> buffer{};
  ASSERT_EQ(file.ReadAt(3, buffer), 3);
  EXPECT_EQ(std::string(buffer.data(), 3), "def");
  EXPECT_EQ(file.ReadAt(std::int64_t{1} << 40, buffer), 0);
  file.Resize(3);
  file.Close();

  EXPECT_ERROR(52, file.Size());
  EXPECT_EQ(drives.Open("X", OpenMode::kOpenOrCreate).ReadAll(), std::string("\0\0c", 3));
  EXPECT_ERROR(75, drives.Open("X", OpenMode::kRead).WriteAt(0, "x"));
  EXPECT_EQ(drives.Open("X", OpenMode::kCreate).Size(), 0);
}

TEST_F(FileTest, StampsArePackedAsDosDoesAndSurvive) {
  const FileStamp stamp = PackStamp({1991, 7, 28, 23, 59, 59});
  EXPECT_EQ(stamp, (FileStamp{0x16FC, 0xBF7D}));
  EXPECT_EQ(UnpackStamp(stamp), (DateTime{1991, 7, 28, 23, 59, 58}));
  EXPECT_EQ(UnpackStamp(PackStamp({1970, 6, 6})), (DateTime{1980, 1, 1}));

  File file = drives.OpenReplacement("X");
  file.SetStamp(stamp);
  drives.Commit(std::move(file));
  EXPECT_EQ(drives.Open("X", OpenMode::kRead).Stamp(), stamp);
}

TEST_F(FileTest, AnOpenFileCanTellThatItWasReplacedOrDeleted) {
  Put("X", "old");
  const File file = drives.Open("X", OpenMode::kRead);
  EXPECT_EQ(file.Version(), file.VersionUnderItsName());

  Replace("X", "new");
  EXPECT_TRUE(file.Version().Removed);
  EXPECT_EQ(file.VersionUnderItsName(), drives.Open("X", OpenMode::kRead).Version());
  drives.Delete("X");
  EXPECT_TRUE(file.VersionUnderItsName().Removed);
}

TEST_F(FileTest, ReadersShareALockAndAWriterWaitsForThemAll) {
  Put("X", "");
  File first = drives.Open("X", OpenMode::kRead);
  File second = drives.Open("X", OpenMode::kRead);
  first.Lock(LockKind::kShared);
  second.Lock(LockKind::kShared);

  const auto writer = std::async(std::launch::async, [&] {
    Disk own;
    Drives(settings, own).Open("X", OpenMode::kReadWrite).Lock(LockKind::kExclusive);
  });
  first.Unlock();
  EXPECT_EQ(writer.wait_for(100ms), std::future_status::timeout);
  second.Close();
  EXPECT_EQ(writer.wait_for(60s), std::future_status::ready);
}

TEST_F(FileTest, StationsAppendingAtOnceLoseNothing) {
  std::vector<std::jthread> stations;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    stations.emplace_back([&, letter] {
      Disk own;
      File log = Drives(settings, own).Open("F:LOG", OpenMode::kOpenOrCreate);
      for (int count = 0; count < 500; ++count) log.Append(std::string(10, letter));
    });
  }
  stations.clear();
  EXPECT_EQ(Get("F:LOG").size(), 4 * 500 * 10);
}

TEST_F(FileTest, TheRecordManagersCallsTakeOneRequestEach) {
  File file = drives.Open("F:X", OpenMode::kCreate);
  std::array<char, 4> buffer{};
  const int before = disk.Operations();
  file.Lock(LockKind::kExclusive);
  file.Version();
  file.WriteAt(0, "data");
  file.ReadAt(0, buffer);
  EXPECT_EQ(disk.Operations() - before, 4);
}

}  // namespace
}  // namespace zevro::test
