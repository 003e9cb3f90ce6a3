/*
 * Keeps a log of changes that are not flushed yet, and plays it backwards to imitate a power cut.
 * The Note functions read the old state before the caller changes it, and file it under the device
 * and inode numbers of the file or folder. A flush drops that entry. Strike rolls back the bytes
 * of every entry, then the names, and empties the log; with a seed, part of what was undone is
 * made again.
 */
#include "support/power_loss.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace zevro::test {
namespace {

constexpr std::int64_t kSector = 512;

// Passes a good result through, so that a host call can be wrapped where its value is used, and
// turns a negative one into an exception with errno.
std::int64_t Must(std::int64_t result) {
  if (result < 0) throw std::system_error(errno, std::system_category(), "simulated power loss");
  return result;
}

struct stat StatusOf(int file) {
  struct stat status {};
  Must(fstat(file, &status));
  return status;
}

// A negative length counts as 0, and a read that meets the end of the file gives a shorter string.
std::string Read(int file, std::int64_t offset, std::int64_t length) {
  std::string bytes(std::max<std::int64_t>(length, 0), '\0');
  bytes.resize(Must(pread(file, bytes.data(), bytes.size(), offset)));
  return bytes;
}

void Write(int file, std::int64_t offset, std::string_view bytes) {
  Must(pwrite(file, bytes.data(), bytes.size(), offset));
}

bool Survives(std::mt19937& luck) { return luck() % 2 == 0; }

void WriteSomeSectors(int file, std::int64_t offset, std::string_view bytes, std::mt19937& luck) {
  while (!bytes.empty()) {
    // The first piece ends at a sector boundary: at offset 700 it has 512 - 188 = 324 bytes, and
    // the next one starts at 1024.
    const std::string_view piece = bytes.substr(0, kSector - offset % kSector);
    if (Survives(luck)) Write(file, offset, piece);
    offset += std::ssize(piece);
    bytes.remove_prefix(piece.size());
  }
}

void PutBack(int folder, const std::string& name, const Descriptor& earlier) {
  // The result is ignored because the name may be gone already, when the change was a removal.
  unlinkat(folder, name.c_str(), 0);
  if (!earlier.IsOpen()) return;
  const struct stat status = StatusOf(earlier.Number());
  const Descriptor copy(
      Must(openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, status.st_mode & ALLPERMS)));
  Write(copy.Number(), 0, Read(earlier.Number(), 0, status.st_size));
}

}  // namespace

// The reference points into a vector, so it holds only until the next entry is added. The flags
// count at the first change alone; later changes share the handle opened then.
PowerLoss::Unflushed& PowerLoss::ChangesOf(int file_or_folder, int flags) {
  const struct stat status = StatusOf(file_or_folder);
  const Identity identity(status.st_dev, status.st_ino);
  const auto known = std::ranges::find(unflushed_, identity, &Unflushed::Of);
  if (known != unflushed_.end()) return *known;
  // Opened anew: a duplicate would keep the file's locks alive.
  const std::string again = "/proc/self/fd/" + std::to_string(file_or_folder);
  unflushed_.push_back({identity, Descriptor(Must(open(again.c_str(), flags | O_CLOEXEC)))});
  return unflushed_.back();
}

void PowerLoss::NoteWrite(int file, std::int64_t offset, std::string_view bytes) {
  if (bytes.empty() || offset < 0) return;
  Unflushed& changes = ChangesOf(file, O_RDWR);
  // A write beyond the end finds fewer old bytes than it brings: 10 bytes at offset 95 of a
  // 100-byte file save 5, and the old size of 100 takes care of the rest.
  changes.Bytes.push_back({offset, std::string(bytes),
                           Read(changes.Handle.Number(), offset, std::ssize(bytes)),
                           StatusOf(file).st_size});
}

void PowerLoss::NoteResize(int file, std::int64_t size) {
  if (size < 0) return;
  Unflushed& changes = ChangesOf(file, O_RDWR);
  const std::int64_t before = StatusOf(file).st_size;
  // Cutting 1000 bytes to 600 saves the last 400. When the file grows, the length is negative and
  // nothing is saved.
  changes.Bytes.push_back({size, "", Read(changes.Handle.Number(), size, before - size), before});
}

void PowerLoss::NoteNames(int folder, const std::vector<std::string>& names) {
  NameChange change;
  for (const std::string& name : names) {
    // The open descriptor keeps the old contents readable after the name is removed or replaced.
    // O_NONBLOCK prevents a wait at a named pipe.
    change.emplace_back(name, openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  }
  ChangesOf(folder, O_PATH).Names.push_back(std::move(change));
}

void PowerLoss::NoteFlush(int file_or_folder) {
  const struct stat status = StatusOf(file_or_folder);
  const Identity identity(status.st_dev, status.st_ino);
  std::erase_if(unflushed_, [&](const Unflushed& changes) { return changes.Of == identity; });
}

void PowerLoss::LoseBytes(const Unflushed& file, std::mt19937* luck) {
  const int handle = file.Handle.Number();
  // Newest first, so that overlapping writes end with the oldest bytes. The size is restored
  // before the bytes, which cuts off what was appended and makes room for what was cut.
  for (auto change = file.Bytes.rbegin(); change != file.Bytes.rend(); ++change) {
    Must(ftruncate(handle, change->SizeBefore));
    Write(handle, change->Offset, change->Before);
  }
  if (luck == nullptr) return;
  // Starts again from the restored file, in the original order. A change of size has no bytes to
  // write, so it is decided as a whole by the line after.
  for (const ByteChange& change : file.Bytes) {
    WriteSomeSectors(handle, change.Offset, change.Written, *luck);
    if (change.Written.empty() && Survives(*luck)) Must(ftruncate(handle, change.Offset));
  }
}

void PowerLoss::LoseNames(const Unflushed& folder, std::mt19937* luck) {
  // From 0 to all of the changes stay. With three changes and a remainder of 1, the third and then
  // the second are undone.
  const std::size_t kept = luck == nullptr ? 0 : (*luck)() % (folder.Names.size() + 1);
  for (std::size_t count = folder.Names.size(); count > kept; --count) {
    for (const auto& [name, earlier] : folder.Names[count - 1]) {
      PutBack(folder.Handle.Number(), name, earlier);
    }
  }
}

void PowerLoss::Strike(unsigned seed) {
  std::mt19937 random(seed);
  std::mt19937* const luck = seed == 0 ? nullptr : &random;
  // The bytes first, because a name is put back with a copy of them.
  for (const Unflushed& file : unflushed_) LoseBytes(file, luck);
  for (const Unflushed& folder : unflushed_) LoseNames(folder, luck);
  unflushed_.clear();
}

}  // namespace zevro::test
