// Between the host's times and the stamps of DOS.
#pragma once

#include <cstdint>

#include "station/file.h"

namespace zevro {

FileStamp StampOf(const FileVersion& version);
std::int64_t HostSeconds(FileStamp stamp);

}  // namespace zevro
