// FNV-1a. It is stored in index files and names the locks on a share, so it can never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace zevro {

constexpr std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t sum = 0xCBF29CE484222325;
  for (const unsigned char code : bytes) sum = (sum ^ code) * 0x100000001B3;
  return sum;
}

}  // namespace zevro
