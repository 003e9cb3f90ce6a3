/*
 * On a temporary host folder, checks that a station lock shuts out a second holder until it is
 * released, that new folders and files get the right modes, and that the memory figures are
 * plausible as bytes.
 */
#include "station/station_folder.h"

#include "drives_fixture.h"
#include "station/memory.h"

namespace zevro::test {
namespace {

TEST(StationFolderTest, OneProcessAtATimeWorksAtAStation) {
  const TemporaryFolder host;
  std::optional<StationLock> first = StationLock::Take(host.Path());
  EXPECT_TRUE(first.has_value());
  // The dot names the same folder by another path, so the lock must go by the folder and not by
  // its spelling.
  EXPECT_FALSE(StationLock::Take(host / ".").has_value());
  first.reset();
  EXPECT_TRUE(StationLock::Take(host.Path()).has_value());
  EXPECT_ERROR(76, StationLock::Take(host / "none"));
}

TEST(StationFolderTest, FoldersAreMadeWithTheirParentsAndExistingOnesLeftAlone) {
  const TemporaryFolder host;
  const ScopedUmask usual(022);
  MakeHostFolder(host / "own/inner/", false);
  // The umask would cut 0770 to 0750, so the mode must be set independently of it.
  MakeHostFolder(host / "own/share/DATA", true);
  EXPECT_EQ(ModeOf(host / "own") & 0777, 0750);
  EXPECT_EQ(ModeOf(host / "own/inner") & 0777, 0750);
  EXPECT_EQ(ModeOf(host / "own/share") & 0777, 0770);
  EXPECT_EQ(ModeOf(host / "own/share/DATA") & 0777, 0770);

  AppendHostFile(host / "own/zevro.conf", "one\n");
  AppendHostFile(host / "own/zevro.conf", "two\n");
  EXPECT_EQ(HostFileText(host / "own/zevro.conf"), "one\ntwo\n");
  EXPECT_EQ(ModeOf(host / "own/zevro.conf"), 0640);
  EXPECT_ERROR(75, MakeHostFolder(host / "own/zevro.conf/inner", false));
}

TEST(MemoryTest, TheFiguresAreInBytes) {
  EXPECT_GT(MemoryAvailable(), 50'000'000);
  EXPECT_GT(StackLimit(), 100'000);
}

}  // namespace
}  // namespace zevro::test
