// ZEULIFF: copies the custom invoice formats in \IFF of a diskette to IFF under the current
// directory. An installed format is replaced in one step, and only by a copy whose checksum is
// right.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

std::string RunFormatLoader(const ProgramCall& call);

}  // namespace zevro
