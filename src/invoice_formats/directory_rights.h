// What this station may do in a directory of a network volume: the host's access rights to the
// folder, as the network's rights byte.
#pragma once

#include <string_view>

#include "station/drives.h"

namespace zevro {

namespace directory_rights {
inline constexpr int kRead = 0x01;
inline constexpr int kWrite = 0x02;
inline constexpr int kOpen = 0x04;
inline constexpr int kCreate = 0x08;
inline constexpr int kDelete = 0x10;
inline constexpr int kSearch = 0x40;
inline constexpr int kModify = 0x80;
inline constexpr int kAll = kRead | kWrite | kOpen | kCreate | kDelete | kSearch | kModify;

// In place of a rights byte.
inline constexpr int kNotAFullPath = -1;
inline constexpr int kNotANetworkDrive = -2;
inline constexpr int kNoAnswer = -3;
}  // namespace directory_rights

// The path is a drive letter, ":\" and a directory; its first 67 characters count. The result is
// negative when the rights cannot be told. Never raises an error.
int EffectiveRights(Drives& drives, std::string_view path);

}  // namespace zevro
