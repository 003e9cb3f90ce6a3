/*
 * Cuts the power or fails a disk operation at chosen points and checks what is left. FailFrom
 * breaks all operations from a given one on, FailOperation a single one, and LoseUnflushed
 * discards or tears what was not flushed, as its seed decides. Two tests move the failing point
 * forward until the work gets through untouched, so each operation fails once.
 */
#include <set>

#include "drives_fixture.h"

namespace zevro::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

using DurabilityTest = DrivesFixture;

TEST_F(DurabilityTest, OnlyWhatWasFlushedOrVerifiedSurvivesAPowerLoss) {
  Put("FLUSHED", "kept");
  // Recreates the file but never flushes, so after the power loss the earlier contents must be
  // back.
  drives.Open("FLUSHED", OpenMode::kCreate).WriteAt(0, "lost, and longer");
  Put("DELETED", "");
  drives.Delete("DELETED");
  for (const bool verify : {true, false}) {
    File file = drives.Open(verify ? "VERIFIED" : "CLOSED", OpenMode::kCreate);
    file.WriteAt(0, "data");
    // Verifying is switched on before the close, which then has to make the data durable; the file
    // closed without it is lost.
    drives.SetVerify(verify);
    file.Close();
  }
  disk.LoseUnflushed();
  EXPECT_THAT(Found("*.*"), ElementsAre("FLUSHED", "VERIFIED"));
  EXPECT_EQ(Get("FLUSHED"), "kept");
  EXPECT_EQ(Get("VERIFIED"), "data");
}

TEST_F(DurabilityTest, APowerLossMayTearAWrite) {
  std::set<std::string> outcomes;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    Put("X", "");
    // The two bytes lie on either side of offset 512, so each can reach the disk without the
    // other. If only the second does, a zero byte stands in place of the first.
    drives.Open("X", OpenMode::kReadWrite).WriteAt(511, "ab");
    disk.LoseUnflushed(seed);
    const std::string bytes = Get("X");
    outcomes.insert(bytes.empty() ? "" : bytes.substr(511));
  }
  EXPECT_THAT(outcomes, ElementsAre("", std::string("\0b", 2), "a", "ab"));
}

TEST_F(DurabilityTest, AReplacementIsWhollyThereOrNotAtAllWhereverThePowerFails) {
  for (unsigned seed = 0; seed < 4; ++seed) {
    bool reached = true;
    for (int operation = 1; reached; ++operation) {
      SCOPED_TRACE(operation);
      Replace("F:X", "old");
      disk.FailFrom(operation);
      const int error = ErrorFrom([&] { Replace("F:X", "newer"); });
      // False once the failing operation lies beyond the last one used. That run must succeed and
      // ends the loop.
      reached = disk.HasFailed();
      disk.Heal();
      disk.LoseUnflushed(seed);
      EXPECT_EQ(error, reached ? 57 : 0);
      // After an error either version may be there, since the failure can come after the new file
      // took its place, but never a mixture.
      EXPECT_THAT(Get("F:X"), AnyOf("newer", reached ? "old" : "newer"));
    }
  }
  EXPECT_THAT(HostNames(host / "F"), ElementsAre("DATA", "X"));
}

TEST_F(DurabilityTest, NoFaultIsSwallowedOrSpoilsWhatWasThere) {
  Put("A:HIDDEN", "");
  drives.SetAttributes("A:HIDDEN", attribute::kHidden);
  bool reached = true;
  for (int operation = 1; reached; ++operation) {
    SCOPED_TRACE(operation);
    Put("A:LOG", "one.");
    drives.SetVolumeLabel('A', "OLD");
    // A full disk must be reported as 61, where the failures above give 57.
    disk.FailOperation(operation, ENOSPC);
    const int error = ErrorFrom([&] {
      File log = drives.Open("A:LOG", OpenMode::kReadWrite);
      log.Append("two.");
      log.Close();
      // Label and attributes share one dot file, so a failed change of label could also cost
      // HIDDEN its attribute.
      drives.SetVolumeLabel('A', "NEW");
    });
    reached = disk.HasFailed();
    disk.Heal();
    EXPECT_EQ(error, reached ? 61 : 0);
    EXPECT_THAT(Get("A:LOG"), AnyOf("one.", "one.two."));
    EXPECT_THAT(drives.VolumeLabel('A'), AnyOf("OLD", "NEW"));
    EXPECT_EQ(drives.Attributes("A:HIDDEN"), attribute::kHidden);
    EXPECT_THAT(HostNames(host / "A"), ElementsAre(".zevro", "HIDDEN", "LOG"));
  }
}

}  // namespace
}  // namespace zevro::test
