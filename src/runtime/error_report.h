// The report of an error that a program did not handle.
#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "runtime/file_manager.h"
#include "station/station.h"

namespace zevro {

// What the operator is advised to do after each kind of disk or printer fault.
struct DiskErrorMessages {
  std::string PrinterNotReady;
  std::string WriteProtected;
  std::string DriveNotReady;
  std::string DiskFull;
  std::string DirectoryFull;
  std::string InputOutput;
  std::string MediaError;
  std::string FileMissing;
  std::string RecordExists;
  std::string FileIndex;
};

struct ErrorDetails {
  const NumberedError& Error;
  const FileCallBlock& LastCall;
  std::string_view ProgramName;
  std::string_view OperatorId;
};

// Says what went wrong and waits for Enter or Esc. The report stays on the screen, where it can
// still be read if the run ends here.
void RtErrorReport(Station& station, Colour colour, const DiskErrorMessages& messages,
                   const ErrorDetails& details);

}  // namespace zevro
