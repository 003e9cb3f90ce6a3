// The room on a drive that has a capacity of its own.
//
// Only the bytes of files that programs can see count against it. A label, or what a killed
// process left behind, never makes a diskette smaller.
#pragma once

#include <cstdint>

#include "station/folder.h"

namespace zevro {

// With those of the folders inside it.
std::int64_t BytesIn(const Folder& folder);

}  // namespace zevro
