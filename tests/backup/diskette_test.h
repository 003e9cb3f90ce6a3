// A station with small diskettes, a shelf for those that are out of the drive, and an operator who
// changes them.
#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "backup/backup_programs.h"
#include "backup/backup_request.h"
#include "base/number_text.h"
#include "base/text.h"
#include "support/program_test.h"

namespace zevro::test {

namespace fs = std::filesystem;

// Names and contents.
using Files = std::map<std::string, std::string>;

inline constexpr int kBlock = 10240;
inline const std::string kSetId = "03-15-1991 10:20:30";
inline const std::string kLabel = "\xFAOKT\xCE\xFA";
inline const BackupRequest kBackup{.Source = R"(C:\SRC\*.*)", .Destination = "A:"};
inline const BackupRequest kRestore{
    .Source = R"(A:\*.*)", .Destination = R"(C:\DST)", .Restore = true};

inline BackupRequest NotFloppy(BackupRequest request) {
  request.Floppy = false;
  return request;
}

inline std::string Noise(int size, unsigned seed) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = CharacterOf(static_cast<int>(random() % 256));
  return bytes;
}

// A diskette takes two blocks, so BIG.DAT begins on the first and ends on the third.
inline Files ThreeDiskettes(unsigned seed = 1) {
  return {{"A.DAT", Noise(100, seed)},
          {"BIG.DAT", Noise(4 * kBlock + 2000, seed + 100)},
          {"EMPTY", ""},
          {"Z.DAT", Noise(300, seed + 200)}};
}

class DisketteTest : public ProgramTest {
 protected:
  DisketteTest() {
    Configure("drive.A.capacity = 26000");
    Common.ReturnProgram = "ZEVMENU";
  }

  zevro::Drives& Drives() { return Station().Drives; }

  // Makes these the folder's only files.
  void Fill(const std::string& folder, const Files& files) {
    fs::remove_all(HostPath(folder));
    fs::create_directories(HostPath(folder));
    for (const auto& [name, bytes] : files) WriteHostFile(HostPath(folder) / name, bytes);
  }

  // Everything but the label and the attributes, so that a forgotten temporary file shows.
  Files FilesIn(const std::string& folder) const {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(HostPath(folder))) {
      const std::string name = entry.path().filename();
      if (entry.is_regular_file() && name != ".zevro") files[name] = ReadHostFile(entry);
    }
    return files;
  }

  // The folder of a diskette, wherever it is.
  std::string Diskette(int number) const {
    return number == in_drive_ ? "A" : "diskette" + std::to_string(number);
  }

  // A number that was never used is a blank diskette, and 0 leaves the drive empty.
  void Insert(int number) {
    if (const int out = std::exchange(in_drive_, 0)) {
      fs::rename(HostPath("A"), HostPath(Diskette(out)));
    }
    if (number == 0) return;
    fs::create_directory(HostPath(Diskette(number)));
    fs::rename(HostPath(Diskette(number)), HostPath("A"));
    in_drive_ = number;
  }

  void ThenInsert(int number) {
    Then([=, this] { Insert(number); });
    Type("<Enter>");
  }
  void ThenAnswer(const std::string& text, std::string_view keys = "<Enter>") {
    ThenSee(text);
    Type(keys);
  }

  // Runs the engine on the script.
  void Perform(const BackupRequest& request) {
    PutBackupRequest(Common, request);
    EXPECT_EQ(Run("ZEFBACK"), "ZEVMENU");
  }

  // Runs it with an operator who inserts each diskette that is asked for, tries twice with each,
  // and presses Esc rather than insert the one numbered `stop_at`. Returns all that was shown.
  std::string Attend(const BackupRequest& request, int stop_at = 0) {
    Attendance attendance{.StopAt = stop_at};
    PutBackupRequest(Common, request);
    Then([&] { Answer(attendance); });
    Run([&](const ProgramCall& call) {
      std::string next = RunBackupEngine(call);
      DropRest();
      return next;
    });
    return attendance.Seen;
  }

  void BackUp(const Files& files, const BackupRequest& request = kBackup) {
    Fill("C/SRC", files);
    ASSERT_THAT(Attend(request), HasSubstr("Backup complete"));
  }

 private:
  struct Attendance {
    int StopAt = 0;
    int Prompts = 0;
    std::map<int, int> Tries;
    std::string Seen;
  };

  void Answer(Attendance& attendance) {
    attendance.Seen += ScreenText();
    bool go_on = !Shows("and replace with");
    if (Shows("(press <Esc> to quit)")) {
      const std::string prompt = Row(25);
      const std::size_t sign = prompt.find('#');
      const int number =
          sign == prompt.npos ? ++attendance.Prompts : WholeNumberValue(prompt.substr(sign + 1));
      go_on = number != attendance.StopAt && ++attendance.Tries[number] <= 2 && number < 20;
      if (go_on) Insert(number);
    }
    Type(go_on ? "<Enter>" : "<Esc>");
    Then([&] { Answer(attendance); });
  }

  int in_drive_ = 1;
};

}  // namespace zevro::test
