// The room that is left for the suite: on the drives of a single-user station, or on the volumes
// of a network.
#include <algorithm>
#include <optional>
#include <vector>

#include "base/text.h"
#include "station/memory.h"
#include "status_report/line_format.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

constexpr std::int64_t kUnknown = -1;  // never a reason for a warning
constexpr DriveSpace kUnknownSpace{.FreeBytes = kUnknown, .Capacity = 0, .FreeEntries = kUnknown};
constexpr std::size_t kMostVolumes = 21;

// Where the programs and the data are kept.
struct Room {
  std::string_view Place;  // "drive" or "volume"
  bool Shared = false;     // both are on the same, whose figures are those of Program
  DriveSpace Program = kUnknownSpace;
  DriveSpace Data = kUnknownSpace;
};

// How much of something the programs and the data need to have left. Together they need the sum.
struct Need {
  std::string_view What;
  std::int64_t DriveSpace::*Free;
  std::int64_t Program;
  std::int64_t Data;
};

constexpr Need kBytesNeeded{"Bytes", &DriveSpace::FreeBytes, 1'000'000, 3'000'000};
constexpr Need kEntriesNeeded{"Directory entries", &DriveSpace::FreeEntries, 100, 100};

struct Volume {
  std::string Name;
  DriveSpace Space;  // all 0 when it cannot be reached
};

// Nothing for a drive that is not there, or not ready.
std::optional<DriveSpace> DosDiskSpace(Drives& drives, char drive) try {
  return drives.Space(drive);
} catch (const DiskError&) {
  return std::nullopt;
}

// "DATA:", or empty when the drive is not the network's.
std::string VolumeNameOfDrive(const Drives& drives, char drive) {
  const DriveSettings* settings = drives.SettingsOf(drive);
  if (settings == nullptr || settings->Volume.empty()) return "";
  const std::string name = Upcase(settings->Volume);
  return name.ends_with(':') ? name : name + ":";
}

// The file server's volumes, each once, however many drive letters stand for it.
std::vector<Volume> NetworkVolumeScan(Drives& drives) {
  std::vector<Volume> volumes;
  const auto listed = [&](const std::string& name) {
    return std::ranges::find(volumes, name, &Volume::Name) != volumes.end();
  };
  for (char drive = 'A'; drive <= 'Z' && volumes.size() < kMostVolumes; ++drive) {
    const std::string name = VolumeNameOfDrive(drives, drive);
    if (name.empty() || listed(name)) continue;
    volumes.push_back({name, DosDiskSpace(drives, drive).value_or(DriveSpace{})});
  }
  return volumes;
}

void WarnWhenLow(ReportState& report, const Room& room, const Need& need) {
  const auto check = [&](const std::string& owner, const DriveSpace& space, std::int64_t limit) {
    const std::int64_t left = space.*need.Free;
    if (left == kUnknown || left >= limit) return;
    PageBreak(report, 2);
    PrintLines(report,
               {kBlankReportLine, " " + std::string(need.What) + " remaining on the " + owner +
                                      " " + std::string(room.Place) + " are dangerously low. " +
                                      std::to_string(limit) + " "});
  };
  if (room.Shared) {
    check("Zevro", room.Program, need.Program + need.Data);
  } else {
    check("PROGRAM", room.Program, need.Program);
    check("  DATA ", room.Data, need.Data);
  }
}

void PrintVolumes(ReportState& report, char program_drive, char data_drive) {
  Drives& drives = report.Frame.Station.Drives;
  const std::string program_volume = VolumeNameOfDrive(drives, program_drive);
  const std::string data_volume = VolumeNameOfDrive(drives, data_drive);
  Room room{.Place = "volume", .Shared = program_volume == data_volume};

  PageBreak(report, 5);
  PrintLines(report, {kBlankReportLine, "                                                 Entries",
                      " Volume                 Bytes free  /  Capacity   Avail.",
                      " --------------------  ------------------------  -------"});
  for (const auto& [name, space] : NetworkVolumeScan(drives)) {
    std::string line = FormatLine(R"( \                  \  ###,###,###  ###,###,###  ###,###)",
                                  {name, space.FreeBytes, space.Capacity, space.FreeEntries});
    if (name == program_volume) {
      room.Program = space;
      line += room.Shared ? " (Zevro volume)" : " (Zevro PROGRAM volume)";
    } else if (name == data_volume) {
      room.Data = space;
      line += " (Zevro   DATA  volume)";
    }
    PageBreak(report, 1);
    PrintLine(report, line);
  }
  WarnWhenLow(report, room, kBytesNeeded);
  WarnWhenLow(report, room, kEntriesNeeded);
}

DriveSpace PrintDrive(ReportState& report, char drive, const std::string& owner) {
  const DriveSpace space = DosDiskSpace(report.Frame.Station.Drives, drive).value_or(kUnknownSpace);
  PrintLine(report, FormatLine(" ###,###,### of ###,###,### bytes free on the " + owner + " drive.",
                               {space.FreeBytes, space.Capacity}));
  return space;
}

void PrintDrives(ReportState& report, char program_drive, char data_drive) {
  Room room{.Place = "drive", .Shared = data_drive == program_drive};
  PageBreak(report, 3);
  PrintLine(report, kBlankReportLine);
  room.Program = PrintDrive(report, program_drive, room.Shared ? "Zevro" : "PROGRAM");
  const bool path_names_drive = report.Frame.Common.DataPath.find(':') == 1;
  if (path_names_drive && !room.Shared) room.Data = PrintDrive(report, data_drive, "  DATA ");
  WarnWhenLow(report, room, kBytesNeeded);
}

}  // namespace

void DiskInfoSection(ReportState& report) {
  FrameState& frame = report.Frame;
  ShowProgress(frame, "Getting disk information...");
  const char program_drive = frame.Station.Drives.CurrentDrive();
  const char data_drive = frame.Common.DataPath.empty() ? ' ' : frame.Common.DataPath.front();
  if (frame.NetworkFlag) {
    PrintVolumes(report, program_drive, data_drive);
  } else {
    PrintDrives(report, program_drive, data_drive);
  }

  PageBreak(report, 3);
  PrintLines(report,
             {kBlankReportLine, FormatLine(" RAM for programs   ##,###,### ", {MemoryAvailable()}),
              FormatLine(" RAM for stack      ##,###,### ", {StackLimit()})});
  ClearProgress(frame);
}

}  // namespace zevro
