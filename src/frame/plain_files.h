// Text and fixed-length files, which a program reads and writes without the record manager.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/frame_state.h"
#include "runtime/network_services.h"

namespace zevro {

// An entry of the FileOpenTable, which is cleared again at the end of its scope.
struct FileNumberRelease {
  void operator()(bool* taken) const noexcept { *taken = false; }
};
using FileNumber = std::unique_ptr<bool, FileNumberRelease>;

// Raises error 246 when every number is taken.
FileNumber FreeFileNumber(FrameState& frame);

struct NumberedFile : File {
  FileNumber Number;
};

// Opens the file under a free file number, and notes its name for the error report.
NumberedFile OpenNumberedFile(FrameState& frame, const std::string& name, OpenMode mode);

// Notes for the error report what is about to be done to which file.
void PrepareFileOperation(FrameState& frame, std::string_view name, FileOperation operation);

// On a network these keep one operation on a file in the data path apart from other stations'
// changes. The operation ends with the scope of the result. A refusal raises error 249.
[[nodiscard]] NetworkLock BeginReadOperation(FrameState& frame, std::string_view name);
[[nodiscard]] NetworkLock BeginChangeOperation(FrameState& frame, std::string_view name);

}  // namespace zevro
