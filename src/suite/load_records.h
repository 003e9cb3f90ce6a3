// Adding records to a keyed file from lines of text.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/frame_state.h"

namespace zevro {

// Each line of the UTF-8 text is a record, padded with blanks; a missing file is created. All lines
// are checked first: a bad one raises an error that gives its number, and then nothing is added.
// A failure while they are written gives the line that it stopped at. Returns how many were added.
std::int64_t LoadRecords(FrameState& frame, std::string_view file_name, std::string_view text);

}  // namespace zevro
