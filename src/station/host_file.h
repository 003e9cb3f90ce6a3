// Whole reads and writes on an open file of a Folder. Every failure is a DiskError.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "station/folder.h"

namespace zevro {

// File::Lock covers every byte that a file can have. The bytes beyond serve locks of our own.
inline constexpr ByteRange kWholeFile{.Start = 0, .Length = std::int64_t{1} << 62};
inline constexpr ByteRange kUpdating{.Start = kWholeFile.Length + 1};
inline constexpr ByteRange kBeingWritten{.Start = kWholeFile.Length + 2};

// Fewer bytes than the buffer holds only at the end of the file.
std::size_t ReadBytes(const Folder& folder, const Descriptor& file, std::int64_t offset,
                      std::span<char> buffer);
std::string ReadStart(const Folder& folder, const Descriptor& file, std::int64_t most_bytes);
void WriteBytes(const Folder& folder, const Descriptor& file, std::int64_t offset,
                std::string_view bytes);
void FlushBytes(const Folder& folder, const Descriptor& file, bool with_status);

// Waits for as long as it takes.
void LockRange(const Folder& folder, const Descriptor& file, ByteRange range, LockKind kind);
// False when another holds it.
bool TryLockRange(const Folder& folder, const Descriptor& file, ByteRange range, LockKind kind);

}  // namespace zevro
