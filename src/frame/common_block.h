// What one program hands to the next. It lives for the whole of an operator's work, and a program
// changes only the parts that are its business.
#pragma once

#include <array>
#include <string>

#include "base/record_buffer.h"
#include "frame/shared_context.h"
#include "runtime/error_report.h"
#include "station/screen_image.h"
#include "station/settings.h"

namespace zevro {

// The values of CommonBlock::ExitMode. It is empty only when nothing handed the block over.
namespace exit_mode {
inline constexpr char kToShell[] = "1";
inline constexpr char kReport[] = "2";
inline constexpr char kToStarter[] = "3";
inline constexpr char kToLogon[] = "A";
inline constexpr char kAutomatic[] = "AUTO";  // the next program was not chosen from the menu
}  // namespace exit_mode

struct InterruptVector {
  int Segment = 0;
  int Offset = 0;
};

struct ReportPrinterCodes {
  std::string PageEject;
  std::string Reserved;  // for the suite's other reports
  std::string TopOfPage;
};

struct ColourInts {
  Colour Menu;
  Colour Text;
  Colour Entry;
};

inline constexpr int kFileNumberCount = 50;

struct CommonBlock {
  std::string ExitMode;
  std::string ScreenTitle;
  std::string ProgramName;  // of the running program; it also names the help file
  std::string NextProgram;  // empty: back to the shell
  std::string ProgramParameters;
  zevro::DiskErrorMessages DiskErrorMessages;
  std::string ReindexMarker;
  std::string DataPath;  // ends with a backslash, or is empty
  zevro::ModuleInstalledFlags ModuleInstalledFlags;
  bool NoDateRestore = false;
  InterruptVector RecordManagerVector;
  CursorShape Cursor;
  Colour EntryColourInts;  // of the field that is being edited
  std::string ReindexControlName;
  std::string ReportOptionsExtra;
  std::array<int, 15> ModuleTable{};  // for the suite's modules; log-on clears it
  std::string RightsCopy;
  RecordBuffer SharedContext{shared_context::kLength};
  std::string ReturnProgram;
  zevro::ReportPrinterCodes ReportPrinterCodes;
  std::string BackupLabelText;
  zevro::ColourInts ColourInts;
  std::array<bool, kFileNumberCount> FileOpenTable{};  // which file numbers are taken
};

}  // namespace zevro
