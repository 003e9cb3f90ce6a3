#include "station/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace zevro {

std::int64_t MemoryAvailable() {
  constexpr std::int64_t kKilobyte = 1024;
  std::ifstream figures("/proc/meminfo");
  std::int64_t kilobytes = 0;
  for (std::string word; figures >> word;) {
    if (word == "MemAvailable:" && figures >> kilobytes) return kilobytes * kKilobyte;
  }
  // Too low, since it leaves out the caches that the kernel would give up.
  return std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

std::int64_t StackLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return MemoryAvailable();
  }
  return static_cast<std::int64_t>(limit.rlim_cur);
}

}  // namespace zevro
