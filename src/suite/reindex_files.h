// Recreating the indexes of the data files, for the command line and the menu alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/frame_state.h"

namespace zevro {

struct ReindexReport {
  std::optional<std::int64_t> Records;  // nothing when no index could be built
  std::vector<std::string> Problems;    // a sentence each
};

// The names of all keyed files that exist. ZEIDX comes first, since the others need it; its index
// is recreated on the way if it cannot be read otherwise.
std::vector<std::string> KeyedFileNames(FrameState& frame);

// Raises no error: whatever goes wrong is among the problems, and the caller can go on.
ReindexReport ReindexFile(FrameState& frame, const std::string& name);

}  // namespace zevro
