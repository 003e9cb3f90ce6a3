#include "drives_fixture.h"
#include "station/network.h"

namespace zevro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using NamesTest = DrivesFixture;

TEST_F(NamesTest, EverySpellingHasOneFullName) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"client.dat  ", R"(C:\ZEVRO\CLIENT.DAT)"},
      {"JOB     .DAT", R"(C:\ZEVRO\JOB.DAT)"},
      {"NAME.", R"(C:\ZEVRO\NAME)"},
      {R"(c:data\)", R"(C:\ZEVRO\DATA)"},
      {".", R"(C:\ZEVRO)"},
      {"..", R"(C:\)"},
      {R"(\DATA\..\.\X)", R"(C:\X)"},
      {"a:*.*", R"(A:\*.*)"},
      {"F:", R"(F:\)"},
  };
  for (const auto& [name, full] : cases) EXPECT_EQ(drives.FullName(name), full) << name;
}

TEST_F(NamesTest, EachMistakeHasItsNumberAndNamesTheFile) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"NONE.DAT", 53},  {R"(NONE\X)", 76}, {R"(FILE\X)", 76},       {"Q:X", 76}, {R"(\ZEVRO)", 75},
      {"NINELONGS", 64}, {"X.FOUR", 64},    {"A.B.C", 64},           {"A B", 64}, {"*.DAT", 64},
      {".DAT", 64},      {"", 64},          {R"(\ZEVRO\\FILE)", 64}, {"B:X", 71},
  };
  Put("FILE", "");
  for (const auto& [name, number] : cases) {
    try {
      drives.Open(name, OpenMode::kRead);
      ADD_FAILURE() << name;
    } catch (const DiskError& error) {
      EXPECT_EQ(static_cast<int>(error.Number()), number) << name;
      EXPECT_THAT(error.what(), HasSubstr(name));
      if (!error.Critical()) {
        EXPECT_FALSE(drives.Exists(name)) << name;
      }
    }
  }
  EXPECT_ERROR(71, drives.Exists("B:X"));
}

TEST_F(NamesTest, AnyCaseMatchesAndNewNamesAreUpperCase) {
  WriteHostFile(host / "C/ZEVRO/data/old.dat", "old");
  WriteHostFile(host / "C/ZEVRO/data/Both", "mixed");
  WriteHostFile(host / "C/ZEVRO/data/BOTH", "upper");
  EXPECT_EQ(Get(R"(DATA\OLD.DAT)"), "old");
  EXPECT_EQ(Get(R"(data\Both)"), "upper");

  Put(R"(data\new.dat)", "");
  Put(R"(DATA\OLD.DAT)", "rewritten");
  Replace(R"(DATA\OLD.DAT)", "replaced");
  EXPECT_THAT(HostNames(host / "C/ZEVRO/data"), ElementsAre("BOTH", "Both", "NEW.DAT", "old.dat"));
  EXPECT_THAT(Found(R"(DATA\*.*)"), ElementsAre("BOTH", "NEW.DAT", "OLD.DAT"));
  EXPECT_EQ(Get(R"(DATA\OLD.DAT)"), "replaced");
}

TEST_F(NamesTest, NothingLeadsOutOfADrive) {
  WriteHostFile(host / "OUT/SECRET", "secret");
  fs::create_symlink(host / "OUT/SECRET", host / "A/LINK");
  fs::create_symlink("../OUT/SECRET", host / "A/lower");
  fs::create_symlink("../OUT/NEW", host / "A/DANGLING");
  fs::create_directory_symlink("../OUT", host / "A/DOOR");
  ASSERT_EQ(mkfifo((host / "A/PIPE").c_str(), 0666), 0);
  const unsigned mode = ModeOf(host / "OUT/SECRET");

  const std::vector<std::string> names = {R"(A:..\OUT\SECRET)",
                                          R"(A:\X\..\..\OUT\NEW)",
                                          R"(A:.. \OUT\SECRET)",
                                          "A:../OUT/SECRET",
                                          host / "OUT/SECRET",
                                          std::string("A:..\0\\OUT\\NEW", 13),
                                          "A:LINK",
                                          "A:DANGLING",
                                          R"(A:DOOR\SECRET)",
                                          R"(A:DOOR\NEW)",
                                          R"(A:DOOR\..\..\OUT\NEW)",
                                          "A:PIPE",
                                          "A:.zevro"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(drives.Exists(name));
    for (const OpenMode open_mode :
         {OpenMode::kRead, OpenMode::kReadWrite, OpenMode::kOpenOrCreate, OpenMode::kCreate}) {
      EXPECT_THROW(drives.Open(name, open_mode), DiskError);
    }
    EXPECT_THROW(Replace(name, "x"), DiskError);
    EXPECT_THROW(drives.SetAttributes(name, attribute::kReadOnly), DiskError);
    EXPECT_THROW(drives.MakeDirectory(name), DiskError);
    EXPECT_THROW(drives.Delete(name), DiskError);
  }
  EXPECT_ERROR(53, Get("A:LOWER"));
  EXPECT_ERROR(76, Found(R"(A:DOOR\*.*)"));
  EXPECT_THAT(Found("A:*.*", 0xFF), IsEmpty());
  EXPECT_EQ(drives.Space('A').FreeBytes, 1000);

  EXPECT_THAT(HostNames(host / "OUT"), ElementsAre("SECRET"));
  EXPECT_EQ(ReadHostFile(host / "OUT/SECRET"), "secret");
  EXPECT_EQ(ModeOf(host / "OUT/SECRET"), mode);
}

TEST_F(NamesTest, OurOwnDotFilesAreNotFollowedOutEither) {
  WriteHostFile(host / "OUT/SECRET", "label=SECRET\n");
  Network network(drives);
  for (const char* target : {"../OUT/SECRET", "../OUT/NEW"}) {
    fs::create_symlink(target, host / "A/.zevro");
    fs::create_symlink(target, host / "A/.zevro-locks");
    EXPECT_EQ(drives.VolumeLabel('A'), "");
    EXPECT_ERROR(75, drives.SetVolumeLabel('A', "MINE"));
    EXPECT_ERROR(75, network.Lock(R"(A:\X)", LockKind::kExclusive));
    fs::remove(host / "A/.zevro");
    fs::remove(host / "A/.zevro-locks");
  }
  EXPECT_THAT(HostNames(host / "OUT"), ElementsAre("SECRET"));
  EXPECT_EQ(ReadHostFile(host / "OUT/SECRET"), "label=SECRET\n");
}

// Puts a link in the place of a name just after it was looked at.
class SwappingDisk : public Disk {
 public:
  SwappingDisk(fs::path victim, fs::path target)
      : victim_(std::move(victim)), target_(std::move(target)) {}

  int Open(int folder, const std::string& name, int flags, unsigned mode) override {
    if (name == victim_.filename()) {
      fs::remove_all(victim_);
      fs::create_symlink(target_, victim_);
    }
    return Disk::Open(folder, name, flags, mode);
  }

 private:
  fs::path victim_;
  fs::path target_;
};

TEST_F(NamesTest, ALinkSlippedInAtTheLastMomentIsNotFollowed) {
  WriteHostFile(host / "OUT/FILE", "secret");
  for (const auto& [victim, target] : {std::pair("A/DIR/FILE", "OUT/FILE"), {"A/DIR", "OUT"}}) {
    fs::remove_all(host / "A/DIR");
    WriteHostFile(host / "A/DIR/FILE", "ours");
    SwappingDisk swapping(host / victim, host / target);
    EXPECT_THROW(Drives(settings, swapping).Open(R"(A:DIR\FILE)", OpenMode::kCreate), DiskError);
    EXPECT_EQ(ReadHostFile(host / "OUT/FILE"), "secret");
  }
}

}  // namespace
}  // namespace zevro::test
