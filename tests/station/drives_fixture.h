// A station's drives in a temporary folder: a diskette A:, a fixed C:, and a shared F:.
#pragma once

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "station/drives.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace zevro::test {

namespace fs = std::filesystem;

// The number of the error that the work raises, or 0.
template <typename Work>
int ErrorFrom(Work work) {
  try {
    work();
  } catch (const NumberedError& error) {
    return static_cast<int>(error.Number());
  }
  return 0;
}
// The statement runs inside a lambda and its result is dropped, so calls with and without a value
// both fit.
#define EXPECT_ERROR(number, statement) EXPECT_EQ(ErrorFrom([&] { (void)(statement); }), number)

// Includes dot files and temporary files, so a test can prove that nothing was left over. Sorted
// because the host lists entries in no fixed order.
inline std::vector<std::string> HostNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// Keeps the bits above 0777, such as set-group-ID; callers mask them off where they do not matter.
inline unsigned ModeOf(const fs::path& path) {
  return static_cast<unsigned>(fs::status(path).permissions());
}

// The mask belongs to the whole process, so it is put back even when an assertion leaves the test
// early.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : before_(umask(mask)) {}
  ~ScopedUmask() { umask(before_); }

 private:
  mode_t before_;
};

class DrivesFixture : public testing::Test {
 protected:
  DrivesFixture() {
    for (const char* folder : {"A", "C/ZEVRO", "F/DATA"}) fs::create_directories(host / folder);
  }

  // Flushes before closing, so the bytes survive a simulated power loss.
  void Put(std::string_view name, std::string_view bytes) {
    File file = drives.Open(name, OpenMode::kCreate);
    file.WriteAt(0, bytes);
    file.Flush();
    file.Close();
  }

  void Replace(std::string_view name, std::string_view bytes) {
    File file = drives.OpenReplacement(name);
    file.WriteAt(0, bytes);
    drives.Commit(std::move(file));
  }

  std::string Get(std::string_view name) { return drives.Open(name, OpenMode::kRead).ReadAll(); }

  // With attributes 0 only ordinary files are found; hidden and system files, directories and
  // labels must be asked for.
  std::vector<std::string> Found(std::string_view pattern, int attributes = 0) {
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : drives.Find(pattern, attributes)) {
      names.push_back(entry.Name);
    }
    return names;
  }

  // The order of these members matters: the settings need the folder's path, and the drives use
  // the settings and the disk. Destruction runs backwards, so the drives go before the folder.
  TemporaryFolder host;
  const Settings settings = ParseSettings(
      "drive.A.capacity = 1000\n"
      "drive.F = F\n"
      "drive.F.volume = SYS\n"
      "drive.G = F/DATA\n",
      host.Path());
  FaultyDisk disk;
  Drives drives{settings, disk};
};

}  // namespace zevro::test
