// How much memory the host has for this process, in bytes.
#pragma once

#include <cstdint>

namespace zevro {

// What could be had without swapping.
std::int64_t MemoryAvailable();

// A stack without a limit may take all that is available.
std::int64_t StackLimit();

}  // namespace zevro
