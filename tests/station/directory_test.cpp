/*
 * Checks what searches find, how attributes and labels are kept, and how drive paths relate to the
 * host's folders. The tests change things through the drives or behind their back on the host,
 * then compare the drives' answer with the host's own view of names, modes and groups. Refusals
 * are checked by error number. Hidden attributes and labels are kept in a dot file in the folder,
 * which several tests damage, contend for or expect to be gone.
 */
#include <unistd.h>

#include <thread>

#include "drives_fixture.h"
#include "station/directory_search.h"
#include "station/network.h"

namespace zevro::test {
namespace {

using namespace attribute;
using testing::ElementsAre;
using testing::IsEmpty;

using DirectoryTest = DrivesFixture;

TEST_F(DirectoryTest, TheStepwiseSearchDeliversHiddenFilesAndDirectoriesButNoLabel) {
  drives.MakeDirectory("A:DIR.X");
  for (const char* name : {"A:LONGNAME.EXT", "A:HIDDEN", R"(A:\DIR.X\WITH.EXT)"}) Put(name, "");
  drives.SetAttributes("A:HIDDEN", kHidden | kSystem);
  drives.SetVolumeLabel('A', "LABEL");
  const auto found = [&](const std::string& specification) {
    std::string names;
    // One field serves both ways: it brings the specification in and carries each found name out.
    DirectorySearch search{.DirSearchName = specification};
    for (DirFindFirst(drives, search); !search.DirSearchEnd; DirFindNext(search)) {
      names += search.DirSearchName + "/" + std::to_string(search.DirSearchAttribute) + " ";
    }
    // Stepping on after the end must be harmless and leave the name empty, or the leftover would
    // show up in the result below.
    DirFindNext(search);
    return names + search.DirSearchName;
  };
  EXPECT_EQ(found("A:*"), "DIR.X/16 HIDDEN/6 LONGNAME.EXT/32 ");
  EXPECT_EQ(found(R"(A:\DIR.X\*)"), "./16 ../16 ");
  // A missing directory, an unknown drive and a name without a match all end the search at once,
  // with no error; Drives::Find raises 76 for a missing directory.
  EXPECT_EQ(found(R"(A:\NONE\*)") + found("Q:*") + found("A:LONGNAME."), "");
  EXPECT_THAT(FindFiles(drives, "A:*"), ElementsAre("HIDDEN", "LONGNAME.EXT"));
}

TEST_F(DirectoryTest, WildcardsAreThoseOfDos) {
  // From "longer name.txt" on, the names do not fit the form of eight characters, a point and
  // three more. They exist on the host, but no pattern may deliver them.
  for (const char* name : {"PBLOG", "PBLOG1.DAT", "PBLOG12.DAT", "JOB.IDX", "longer name.txt",
                           "NINELONGS", "DOT.", ".hidden", "A.B.C", "*"}) {
    WriteHostFile(host / "A" / name, "");
  }
  // A pattern without a point finds only names without an extension. A question mark also matches
  // nothing at the end of a part, so pblog?.* finds PBLOG but not PBLOG12.DAT, and what follows a
  // star within a part is ignored, as the X in P*X is.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"*.*", {"JOB.IDX", "PBLOG", "PBLOG1.DAT", "PBLOG12.DAT"}},
      {"*", {"PBLOG"}},
      {"pblog?.*", {"PBLOG", "PBLOG1.DAT"}},
      {"P*X.D?T", {"PBLOG1.DAT", "PBLOG12.DAT"}},
      {"????????.I??", {"JOB.IDX"}},
      {"JOB", {}},
      {"", {}},
  };
  for (const auto& [pattern, names] : cases) EXPECT_EQ(Found("A:" + pattern), names) << pattern;
  EXPECT_ERROR(76, Found(R"(A:NONE\*.*)"));
  EXPECT_ERROR(64, Found(R"(A:*\X)"));
}

TEST_F(DirectoryTest, SpecialEntriesAreFoundOnlyOnRequest) {
  Put("A:PLAIN", "12345");
  Put("A:SECRET", "");
  drives.SetAttributes("A:SECRET", kHidden | kSystem);
  drives.MakeDirectory("A:sub");
  drives.SetVolumeLabel('A', "BACKUP 001 ");

  // SECRET is both hidden and system, so asking for hidden alone is not enough. Ordinary files are
  // found whatever is asked for.
  EXPECT_THAT(Found("A:*.*", kHidden), ElementsAre("PLAIN"));
  EXPECT_THAT(Found("A:*.*", kHidden | kSystem | kDirectory),
              ElementsAre("PLAIN", "SECRET", "SUB"));
  // The label is treated as a name of eight and three characters: "BACKUP 0" and "01 " become
  // BACKUP 0.01.
  EXPECT_THAT(Found("A:*.*", kVolumeLabel), ElementsAre("BACKUP 0.01", "PLAIN"));
  EXPECT_THAT(Found(R"(A:SUB\*.*)", kDirectory | kVolumeLabel), ElementsAre(".", ".."));
  const DirectoryEntry plain = drives.Find("A:PLAIN", 0).at(0);
  EXPECT_EQ(plain.Size, 5);
  EXPECT_EQ(plain.Attributes, kArchive);
  EXPECT_EQ(plain.Stamp, drives.Open("A:PLAIN", OpenMode::kRead).Stamp());
  EXPECT_EQ(drives.Attributes("A:SUB"), kDirectory);
  EXPECT_ERROR(75, drives.MakeDirectory("A:SUB"));
  EXPECT_ERROR(75, drives.Delete("A:SUB"));
}

// Root is not held back by the host's permission bits, so the drives must check for themselves
// before each change.
TEST_F(DirectoryTest, AReadOnlyFileCannotBeChangedEvenByRoot) {
  Put("X", "kept");
  drives.SetAttributes("X", kReadOnly | kArchive);
  EXPECT_EQ(ModeOf(host / "C/ZEVRO/X") & 0222, 0);
  EXPECT_EQ(drives.Attributes("X"), kReadOnly | kArchive);
  EXPECT_ERROR(75, drives.Open("X", OpenMode::kReadWrite));
  EXPECT_ERROR(75, Put("X", "lost"));
  EXPECT_ERROR(75, drives.OpenReplacement("X"));
  EXPECT_ERROR(75, drives.Delete("X"));
  EXPECT_EQ(Get("X"), "kept");

  drives.SetAttributes("X", kArchive);
  drives.Delete("X");
  // HostNames lists dot files too, so nothing may be left behind to record attributes.
  EXPECT_THAT(HostNames(host / "C/ZEVRO"), IsEmpty());
}

TEST_F(DirectoryTest, ANewFileInheritsNoAttributes) {
  // Four ways to get a new X: creating over it, replacing it, and deleting it on either side,
  // through the drives or on the host, before the other side makes it again. The attributes
  // recorded under the old name must not pass to the new file.
  const std::vector<std::function<void()>> renewals = {
      [&] { Put("X", ""); },
      [&] { Replace("X", ""); },
      [&] {
        drives.Delete("X");
        WriteHostFile(host / "C/ZEVRO/X", "");
      },
      [&] {
        fs::remove(host / "C/ZEVRO/X");
        drives.Open("X", OpenMode::kOpenOrCreate);
      },
  };
  Put("X", "");
  for (const auto& renew : renewals) {
    drives.SetAttributes("X", kHidden | kShareable);
    // Opening a file that exists is no renewal, so its attributes must stay.
    drives.Open("X", OpenMode::kOpenOrCreate);
    EXPECT_EQ(drives.Attributes("X"), kHidden | kShareable);
    renew();
    EXPECT_EQ(drives.Attributes("X"), kArchive);
    EXPECT_THAT(HostNames(host / "C/ZEVRO"), ElementsAre("X"));
  }
}

TEST_F(DirectoryTest, ADamagedDotFileKeepsWhatCanBeUnderstood) {
  Put("A:X", "");
  Put("A:Y", "");
  // Junk, an empty name, a negative and an overflowing number, an overlong label and a path out of
  // the folder, with one usable line among them. 27 is 16 + 8 + 2 + 1, of which only the 2 for
  // hidden is taken over.
  WriteHostFile(host / "A/.zevro", std::string(700, '\0') +
                                       "\n=\nX=-1\nlabel=MUCH TOO LONG\n../Z=2\n"
                                       "Z=99999999999999999999999\nY=27\n\xFF");
  EXPECT_EQ(drives.VolumeLabel('A'), "");
  EXPECT_EQ(drives.Attributes("A:X"), kArchive);
  EXPECT_EQ(drives.Attributes("A:Y"), kHidden);
  drives.SetVolumeLabel('A', "MENDED");
  EXPECT_EQ(drives.VolumeLabel('A'), "MENDED");
  // Written as given, the line break would start a line that sets attributes for X. The second
  // label is one character over the eleven allowed.
  EXPECT_ERROR(64, drives.SetVolumeLabel('A', "A\nX=2"));
  EXPECT_ERROR(64, drives.SetVolumeLabel('A', "TWELVE CHARS"));
}

TEST_F(DirectoryTest, StationsSettingAttributesAtOnceLoseNone) {
  constexpr int kStations = 4;
  constexpr int kFilesEach = 10;
  std::vector<std::jthread> stations;
  for (int station = 0; station < kStations; ++station) {
    stations.emplace_back([&, station] {
      // Each thread has its own drives and disk, as separate stations would; they meet only in the
      // host folder, where all 40 attributes go into one dot file. An update overwritten by
      // another station would leave a file visible.
      FaultyDisk own_disk;
      Drives own(settings, own_disk);
      for (int file = 0; file < kFilesEach; ++file) {
        const std::string name = "F:" + std::to_string(station * kFilesEach + file);
        own.Open(name, OpenMode::kCreate);
        own.SetAttributes(name, kHidden);
      }
    });
  }
  // Destroying the threads joins them, so the counts below see finished work.
  stations.clear();
  EXPECT_THAT(Found("F:*.*"), IsEmpty());
  EXPECT_EQ(Found("F:*.*", kHidden).size(), kStations * kFilesEach);
}

TEST_F(DirectoryTest, OthersGetNoAccess) {
  // With nothing masked, the missing rights for others can only come from the modes that the
  // drives ask for.
  const ScopedUmask generous(0);
  drives.MakeDirectory("SUB");
  Put("CREATED", "");
  Replace("REPLACED", "");
  EXPECT_EQ(ModeOf(host / "C/ZEVRO/SUB") & 0777, 0770);
  EXPECT_EQ(ModeOf(host / "C/ZEVRO/CREATED"), 0660);
  EXPECT_EQ(ModeOf(host / "C/ZEVRO/REPLACED"), 0660);
}

TEST_F(DirectoryTest, OnASharedDriveTheFoldersGroupMayWriteWhateverTheUmask) {
  // Root may give the folder to a group by any number; another user can count only on its own
  // group.
  const gid_t group = geteuid() == 0 ? 4321 : getegid();
  ASSERT_EQ(chown((host / "F").c_str(), -1, group), 0);
  const ScopedUmask strict(077);
  drives.MakeDirectory("F:SUB");
  Put("F:CREATED", "");
  Replace("F:REPLACED", "");
  // Turning read-only on and off again must bring back the group's right to write, not just the
  // owner's.
  drives.SetAttributes("F:CREATED", kReadOnly);
  drives.SetAttributes("F:CREATED", kShareable);
  // Taking a lock makes .zevro-locks, which the other stations must be able to write as well.
  ASSERT_TRUE(Network(drives).Lock(R"(F:\X)", LockKind::kShared));

  for (const char* name : {"SUB", "CREATED", "REPLACED", ".zevro", ".zevro-locks"}) {
    struct stat status {};
    ASSERT_EQ(stat((host / "F" / name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_mode & 0777, S_ISDIR(status.st_mode) ? 0770 : 0660) << name;
    EXPECT_EQ(status.st_gid, group) << name;
  }
}

TEST_F(DirectoryTest, DirectoriesAreComparedThemselves) {
  // G: is the folder DATA on F:, so two names lead to one directory. An empty name means the
  // current directory.
  EXPECT_TRUE(drives.IsSameDirectory(R"(f:\data\)", "G:"));
  EXPECT_TRUE(drives.IsSameDirectory("", R"(C:\ZEVRO\X\..)"));
  EXPECT_FALSE(drives.IsSameDirectory(R"(F:\)", R"(G:\)"));
  // Equal names are not enough: the directory must exist. When the host fails, the answer is an
  // error and not false.
  EXPECT_FALSE(drives.IsSameDirectory("NONE", "NONE"));
  disk.FailOperation(1);
  EXPECT_ERROR(57, drives.IsSameDirectory("G:", "G:"));
}

TEST_F(DirectoryTest, NestingIsThatOfTheFoldersThemselves) {
  fs::create_directories(host / "C/ZEVRO/IFF");
  fs::create_directory_symlink(host / "C/ZEVRO", host / "LINK");
  const Settings linked = ParseSettings("drive.D = LINK\ndrive.E = C/ZEVRO/IFF/../..", host.Path());
  Drives more{linked, disk};
  // Expected tells how Directory lies to Other. A directory that does not exist yet, such as
  // D:\NEW\PLACE, is judged by where it would be made.
  const struct {
    const char* Directory;
    const char* Other;
    Nesting Expected;
  } cases[] = {
      {"D:", R"(C:\ZEVRO)", Nesting::kSame},     {"D:", "E:", Nesting::kInside},
      {R"(D:\IFF)", ".", Nesting::kInside},      {R"(D:\NEW\PLACE)", ".", Nesting::kInside},
      {R"(C:\)", R"(D:\IFF)", Nesting::kAround}, {"E:", R"(C:\ZEVRO\IFF)", Nesting::kAround},
      {R"(C:\NEW)", ".", Nesting::kApart},       {R"(C:\ZEVRO\NEW)", R"(C:\NEW)", Nesting::kApart},
      {"A:", R"(C:\)", Nesting::kApart},         {"A:", "Q:", Nesting::kApart},
  };
  for (const auto& [directory, other, expected] : cases) {
    EXPECT_EQ(more.NestingOf(directory, other), expected) << directory << " and " << other;
  }
  EXPECT_EQ(more.NestingToHost("A:", host.Path()), Nesting::kInside);
  EXPECT_EQ(more.NestingToHost("E:", host.Path() / "C/ZEVRO/../ZEVRO/."), Nesting::kAround);
  EXPECT_EQ(more.NestingToHost("E:", host.Path() / "NONE"), Nesting::kApart);

  // A new directory under a file is no way out, and a host that fails gives no answer.
  Put(R"(C:\ZEVRO\FILE)", "");
  EXPECT_EQ(more.NestingOf(R"(C:\ZEVRO\FILE\SUB)", "."), Nesting::kInside);
  EXPECT_ERROR(71, more.NestingOf(R"(B:\)", "."));
  disk.FailOperation(3);
  EXPECT_ERROR(57, more.NestingOf("D:", "."));
}

TEST_F(DirectoryTest, AccessFollowsTheFoldersPermissions) {
  EXPECT_THAT(drives.AccessTo("G:"), testing::FieldsAre(true, true, true));
  // Without the write bits only the second of the three answers turns false.
  fs::permissions(host / "F/DATA", fs::perms(0550));
  EXPECT_THAT(drives.AccessTo("G:"), testing::FieldsAre(true, false, true));
  EXPECT_ERROR(75, Put("G:X", ""));
}

}  // namespace
}  // namespace zevro::test
