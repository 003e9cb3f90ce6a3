/*
 * Builds a station in a temporary folder, runs programs against the scripted keys, and reads the
 * outcome from the screen and the keyed files. The constructor connects, makes the drive folders,
 * initialises the station and logs on. Configure only connects and logs on again, so the files
 * made before stay. Both ways of running a program go through PlayScript, which insists that
 * script and program end together.
 */
#include "support/test_station.h"

#include <stdexcept>

#include "base/code_page.h"
#include "base/text.h"
#include "suite/init_station.h"
#include "suite/program_table.h"
#include "suite/standard_files.h"
#include "suite/starter.h"
#include "suite/station_settings.h"

namespace zevro::test {

TestStation::TestStation(const StationOptions& options)
    : data_(options.Share ? *options.Share / "DATA" : folder_ / "C/ZEVRO/DATA"),
      settings_(NewSettingsText({options.Sample, options.Share, options.Terminal})) {
  // Must come before Connect, which chooses the disk by it.
  if (options.RealDisk) real_disk_.emplace();
  Connect();
  // Takes the drives from the settings that Connect has parsed, so it cannot come earlier.
  MakeDriveFolders(station_->Settings, folder_.Path());
  InitStation(*frame_, options.Sample, [] { return kPassword; });
  LogOn();
}

void TestStation::Connect() {
  WriteHostFile(folder_ / kSettingsFileName, settings_);
  // The clock reads Now at each call, so a test can set the time without starting the station
  // anew.
  station_ =
      std::make_unique<zevro::Station>(ParseSettings(settings_, folder_.Path()), *this,
                                       real_disk_ ? *real_disk_ : Disk, [this] { return Now; });
  if (!real_disk_) station_->Network.SetPatience(std::chrono::milliseconds(20));
  // Made last, because the frame is built on the new station.
  frame_ = std::make_unique<FrameState>(CallAt(*station_, Common));
}

// Fills the shared context as a finished logon would leave it, with the granted mark repeated over
// the whole width of the rights. Unpacking comes last, since it carries these values into the
// frame.
void TestStation::LogOn() {
  FillCommonBlock(*frame_);
  Common.SharedContext.Put(shared_context::kOperatorId, "999");
  Common.SharedContext.Put(shared_context::kRights,
                           Repeated(shared_context::kRightGranted, shared_context::kRights.Width));
  UnpackSharedContext(*frame_);
}

// Replaces the station and the frame, so references taken earlier from Station() or Frame() must
// not be used afterwards.
void TestStation::Configure(std::string_view settings) {
  settings_.append(settings).append("\n");
  Connect();
  LogOn();
}

void TestStation::PlayScript(const std::function<void()>& work) {
  try {
    work();
  } catch (const TerminalClosed&) {
    // Steps can be left over when a condition did not hold; they must not reach the next run.
    DropRest();
    throw std::runtime_error("The program waits for a key that the script lacks:\n" + ScreenText());
  }
  // DropRest empties the script even as it reports the leftovers, so the next run starts with
  // none. Other exceptions from the work pass through and leave the script as it is.
  if (DropRest()) throw std::runtime_error("The program ended before its script:\n" + ScreenText());
}

std::string TestStation::Run(std::string_view name) {
  const Program program = FindProgram(name);
  if (program == nullptr) throw std::invalid_argument("there is no program " + std::string(name));
  return Run(program);
}

std::string TestStation::Run(const std::function<std::string(const ProgramCall&)>& program) {
  std::string next;
  PlayScript([&] { next = program(CallAt(*station_, Common)); });
  return next;
}

void TestStation::RunFrom(std::string_view name) {
  PlayScript([&] { RunPrograms(*station_, Common, std::string(name)); });
}

std::string TestStation::Row(int row) const {
  return std::string(TrimRight(ToUtf8(station_->Screen.RowText(row))));
}

std::string TestStation::ScreenText() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += Row(row) + "\n";
  return text;
}

bool TestStation::Shows(std::string_view text) const { return Contains(ScreenText(), text); }

Position TestStation::Cursor() const { return station_->Screen.Cursor(); }

Colour TestStation::ColourAt(int row, int column) const {
  const Cell& cell = station_->Screen.Image().At(row, column);
  return {cell.Foreground, cell.Background};
}

std::vector<std::string> TestStation::Records(std::string_view file) {
  KeyedFile keyed(*frame_, DefinitionNamed(file));
  AccessFile(keyed, FileOperation::kOpen);
  std::vector<std::string> records;
  // Any status but kDone ends the loop.
  for (FileStatus status = AccessFile(keyed, FileOperation::kFirst); status == FileStatus::kDone;
       status = AccessFile(keyed, FileOperation::kNext)) {
    records.push_back(keyed.Record.Bytes());
  }
  return records;
}

void TestStation::AddRecord(std::string_view file, std::string_view bytes) {
  KeyedFile keyed(*frame_, DefinitionNamed(file));
  OpenOrCreate(keyed);
  // One field as wide as the record, so the caller's bytes must already have the key in its place.
  keyed.Record.Put({.Width = keyed.Record.Length()}, bytes);
  if (AccessFile(keyed, FileOperation::kInsert) != FileStatus::kDone) {
    throw std::invalid_argument("duplicate key in " + std::string(file));
  }
  AccessFile(keyed, FileOperation::kClose);
}

}  // namespace zevro::test
