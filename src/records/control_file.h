// ZEVROCTL.DAT: who is logged on at which terminal.
//
// Record 1 is the header, with the times of the latest log-on and log-off. Every further record is
// a terminal slot. On a network only one station at a time has the file open.
#pragma once

#include <string_view>

#include "base/date_time.h"
#include "records/system_file.h"
#include "runtime/network_services.h"

namespace zevro {

inline constexpr std::string_view kControlFileName = "ZEVROCTL.DAT";
inline constexpr int kControlRecordLength = 256;

// Its first three bytes are NUL, so that to a scan of the slots it looks like a free one.
namespace control_header {
inline constexpr int kPosition = 1;
inline constexpr Field kLogoffDate{.Offset = 21, .Width = 8};
inline constexpr Field kLogoffTime{.Offset = 29, .Width = 8};
inline constexpr Field kLogonDate{.Offset = 37, .Width = 8};
inline constexpr Field kLogonTime{.Offset = 45, .Width = 8};
}  // namespace control_header

namespace terminal_slot {
inline constexpr Field kOperatorId{.Offset = 0, .Width = 3};  // all NUL: the slot is free
inline constexpr Field kTerminal{.Offset = 3, .Width = 3};
}  // namespace terminal_slot

// The stamps: YYMMDD and HHMMSS, as reals.
double DateNumber(const DateTime& time);
double TimeNumber(const DateTime& time);

// Keep one in the narrowest scope, and wait for no key in it: while it is open, no other station
// can log on or off. An error that leaves the scope frees the lock before it is reported.
struct ControlFile : SystemFile {
  explicit ControlFile(FrameState& frame)
      : SystemFile(frame, kControlFileName, kControlRecordLength) {}

  NetworkLock Lock;
};

// RandomFileDispatch, with the lock taken before open or create and freed after close. A lock that
// is refused raises error 249.
FileStatus ControlFileAccess(ControlFile& file, FileOperation operation);

}  // namespace zevro
