#include "station/network.h"

#include <csignal>
#include <thread>

#include "drives_fixture.h"

namespace zevro::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kShared = LockKind::kShared;
constexpr auto kExclusive = LockKind::kExclusive;
constexpr std::string_view kName = R"(F:\DATA\ZEVROCTL.DATALL)";

class NetworkTest : public DrivesFixture {
 protected:
  NetworkTest() {
    ours.SetPatience(0ms);
    theirs.SetPatience(0ms);
  }

  Network ours{drives};
  Network theirs{drives};
};

TEST_F(NetworkTest, ALockIsItsFolderAndItsText) {
  ASSERT_TRUE(ours.Lock(kName, kExclusive));
  EXPECT_FALSE(theirs.Lock(R"(g:\ZEVROCTL.DATALL)", kShared));
  EXPECT_TRUE(theirs.Lock(R"(F:\ZEVROCTL.DATALL)", kExclusive));
  EXPECT_TRUE(theirs.Lock(R"(F:\DATA\../any text)", kExclusive));
  EXPECT_ERROR(76, theirs.Lock(R"(F:\NONE\X)", kShared));
  EXPECT_THAT(Found(R"(G:*.*)", 0xFF), testing::IsEmpty());
}

TEST_F(NetworkTest, TheHolderGetsItAgainAndOneUnlockFreesIt) {
  ASSERT_TRUE(ours.Lock(kName, kExclusive));
  ASSERT_TRUE(ours.Lock("G:ZEVROCTL.DATALL", kShared));
  theirs.Unlock(kName);
  EXPECT_FALSE(theirs.Lock(kName, kShared));
  ours.Unlock(R"(g:\ZEVROCTL.DATALL)");
  EXPECT_TRUE(theirs.Lock(kName, kExclusive));
}

TEST_F(NetworkTest, ARefusedUpgradeKeepsTheSharedLock) {
  ASSERT_TRUE(ours.Lock(kName, kShared));
  ASSERT_TRUE(theirs.Lock(kName, kShared));
  EXPECT_FALSE(ours.Lock(kName, kExclusive));
  EXPECT_FALSE(theirs.Lock(kName, kExclusive));
  theirs.Unlock(kName);
  EXPECT_TRUE(ours.Lock(kName, kExclusive));
  EXPECT_FALSE(theirs.Lock(kName, kShared));
}

TEST_F(NetworkTest, AStationWaitsForItsTurn) {
  ASSERT_TRUE(theirs.Lock(kName, kExclusive));
  const std::jthread later([&] {
    std::this_thread::sleep_for(50ms);
    theirs.Unlock(kName);
  });
  ours.SetPatience(60s);
  EXPECT_TRUE(ours.Lock(kName, kExclusive));
}

TEST_F(NetworkTest, TryingDoesNotWait) {
  ASSERT_TRUE(theirs.Lock(kName, kExclusive));
  ours.SetPatience(60s);
  EXPECT_FALSE(ours.TryLock(kName, kShared));
  theirs.Unlock(kName);
  EXPECT_TRUE(ours.TryLock(kName, kShared));
}

TEST_F(NetworkTest, AStationThatDiesFreesItsLocks) {
  EXPECT_EXIT(if (theirs.Lock(kName, kExclusive)) raise(SIGKILL), testing::KilledBySignal(SIGKILL),
              "");
  EXPECT_TRUE(ours.Lock(kName, kExclusive));
}

}  // namespace
}  // namespace zevro::test
