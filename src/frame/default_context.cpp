#include "frame/default_context.h"

#include "base/date_time.h"
#include "base/text.h"
#include "station/key.h"

namespace zevro {
namespace {

// The context is blank but for one stretch of NULs, in which some texts are blank again.
constexpr Field kNulStretch{.Offset = 59, .Width = 226};
constexpr Field kReservedText{.Offset = 184, .Width = 15};

DiskErrorMessages StandardDiskErrorMessages() {
  return {
      .PrinterNotReady = "Printer not ready.  Press <ENTER> to continue, <Esc> for the menu.",
      .WriteProtected = "Disk Write Protected.  Press ESC for the menu.",
      .DriveNotReady = "Disk drive not ready.   Press ESC for the menu.",
      .DiskFull = "Disk Full.  Press ESC for the menu.",
      .DirectoryFull = "Full Disk Directory.  Press ESC for the menu.",
      .InputOutput = "Disk Input/Output Error.  Press ESC for the menu.",
      .MediaError = "Disk media error.  Press ESC for the menu.",
      .FileMissing =
          "Program or File missing.  Check installation instructions.  Press ESC for menu.",
      .RecordExists = "Record already on file.  Duplicates not allowed.",
      .FileIndex = "Error in file index.  Select RECREATE FILE INDEXES.  Press Esc for the menu.",
  };
}

RecordBuffer DefaultSharedContext() {
  using namespace shared_context;
  RecordBuffer context(kLength);
  context.Put(kNulStretch, Repeated('\0', kNulStretch.Width));
  context.Put(kReservedText, "");
  context.Put(kDataPath, "");
  for (int form = 0; form < kFormCount; ++form) context.Put(DefaultPrinter(form), "");
  context.PutCode(kNetworkFlag, 0);
  context.PutCode(kTerminalSlot, 0);
  context.PutCode(kDateOrder, static_cast<int>(DateOrder::kMonthFirst));
  context.PutCode(kLookupKey, ScanCode(Key::kAltS));
  context.PutCode(kHotKey, ScanCode(Key::kAltC));
  context.PutCode(kSecondHotKey, ScanCode(Key::kAltL));
  context.PutCode(kSecondLookupKey, ScanCode(Key::kCtrlEnd));
  return context;
}

}  // namespace

void SetDefaultContext(CommonBlock& common, bool monochrome) {
  const DisplaySetup& display = monochrome ? kMonochromeDisplay : kColourDisplay;
  common.DiskErrorMessages = StandardDiskErrorMessages();
  common.Cursor = display.Cursor;
  common.SharedContext = DefaultSharedContext();
  PutDisplayColours(common.SharedContext, display.Colours);
}

}  // namespace zevro
