// A whole station in a temporary folder, set up as by `zevro init`, for tests and benchmarks.
//
// It runs the real programs over the real record manager. Only the operator, the time of day and
// the disk's faults are the test's. Operator 999 counts as logged on, with every right.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame_state.h"
#include "support/faulty_disk.h"
#include "support/scripted_terminal.h"
#include "support/temporary_folder.h"

namespace zevro::test {

inline constexpr char kPassword[] = "SESAME";

struct StationOptions {
  bool Sample = false;
  std::optional<std::filesystem::path> Share;
  int Terminal = 0;
  // For benchmarks and crowds: no faults, and flushes and locks take as long as they really do.
  bool RealDisk = false;
};

constexpr Position At(int row, int column) { return {row, column}; }

class TestStation : public ScriptedTerminal {
 public:
  explicit TestStation(const StationOptions& options = {});

  // Runs one program on the script, and returns the name of the next. It is a mistake, thrown with
  // a picture of the screen, when the program wants more keys than the script has, or fewer.
  std::string Run(std::string_view name);
  std::string Run(const std::function<std::string(const ProgramCall&)>& program);
  // The same for a program and all that it loads, until one ends the work.
  void RunFrom(std::string_view name);

  // Adds lines to the station's settings, and starts it anew.
  void Configure(std::string_view settings);

  // The screen, in UTF-8 and without trailing blanks.
  std::string Row(int row) const;
  std::string ScreenText() const;
  bool Shows(std::string_view text) const;
  Position Cursor() const;
  Colour ColourAt(int row, int column) const;

  // A keyed file's records in key order, and adding one, padded with blanks, to a file that is
  // created if need be.
  std::vector<std::string> Records(std::string_view file);
  void AddRecord(std::string_view file, std::string_view bytes);

  // Host paths: inside the station's folder ("A/JOB.DAT"), and inside its data path.
  std::filesystem::path HostPath(const std::filesystem::path& name) const { return folder_ / name; }
  std::filesystem::path DataFile(const std::filesystem::path& name) const { return data_ / name; }

  zevro::Station& Station() { return *station_; }
  // For calling a program's routines without the program.
  FrameState& Frame() { return *frame_; }

  CommonBlock Common;
  FaultyDisk Disk;
  DateTime Now{1991, 3, 15, 10, 20, 30};

 private:
  void Connect();
  void LogOn();
  void PlayScript(const std::function<void()>& work);

  TemporaryFolder folder_;
  std::filesystem::path data_;
  std::string settings_;
  std::optional<zevro::Disk> real_disk_;
  std::unique_ptr<zevro::Station> station_;
  std::unique_ptr<FrameState> frame_;
};

}  // namespace zevro::test
