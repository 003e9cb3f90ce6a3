// A million random keys, in forty lots that can run side by side.

#include "monkey.h"
#include "records/operator_file.h"
#include "suite/reindex_files.h"
#include "suite/standard_files.h"
#include "support/program_test.h"

namespace zevro::test {
namespace {

constexpr int kLots = 40;
constexpr int kKeysInALot = 25'000;
constexpr int kKeysAtAStation = 5'000;

// A conversion that was broken off leaves files without their indexes, so those are recreated.
void ExpectSoundFiles(Monkey& monkey, const CommonBlock& as_set_up) {
  monkey.Common = as_set_up;
  FrameState& frame = monkey.Frame();
  for (const std::string& name : KeyedFileNames(frame)) {
    const bool has_index =
        frame.Station.Drives.Exists(PathOf(frame, DefinitionNamed(name)) + ".IDX");
    const std::vector<std::string> before =
        has_index ? monkey.Records(name) : std::vector<std::string>();
    EXPECT_THAT(ReindexFile(frame, name).Problems, IsEmpty()) << name;
    if (has_index) {
      EXPECT_EQ(monkey.Records(name), before) << name;
    }
  }
  KeyedFile operators(frame, kOperatorFile);
  OperatorFileAccess(operators, FileOperation::kOpen);
  EXPECT_TRUE(ReadOperator(operators, kSystemOperatorId));
}

using RandomKeysStress = testing::TestWithParam<int>;

TEST_P(RandomKeysStress, NeverCrashHangDamageAFileOrReachTheMenuWithoutThePassword) {
  std::map<std::string, int> runs;
  unsigned seed = GetParam() * 1000;
  for (int pressed = 0; pressed < kKeysInALot && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const TemporaryFolder share;
    StationOptions options{.Sample = true};
    if (seed % 2 == 1) options.Share = share.Path();
    Monkey monkey(seed, options);
    const CommonBlock as_set_up = monkey.Common;

    monkey.Play(std::min(kKeysAtAStation, kKeysInALot - pressed));
    ExpectSoundFiles(monkey, as_set_up);
    pressed += monkey.KeysPressed();
    for (const auto& [program, count] : monkey.ProgramsRun()) runs[program] += count;
  }
  // A monkey that never got far would prove nothing.
  EXPECT_GE(runs.size(), 24U) << testing::PrintToString(runs);
}

INSTANTIATE_TEST_SUITE_P(Lot, RandomKeysStress, testing::Range(0, kLots));

}  // namespace
}  // namespace zevro::test
