// Whether a file can be opened for reading.
#pragma once

#include <string_view>

#include "station/drives.h"

namespace zevro {

// DosError::kNone when it can, and otherwise why not. Never raises an error.
DosError FileExists(Drives& drives, std::string_view name);

}  // namespace zevro
