/*
 * Wraps the host's file calls so that they report failure in their result: a negative number is
 * the host's error code. Request does this and repeats an interrupted call. Methods that take a
 * folder work relative to its open descriptor; to flush or list the folder itself they first open
 * it anew through OpenForReading. Descriptor closes what it holds at the end of its scope, and
 * Release hands the number over where something else closes it.
 */
#include "station/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <limits>
#include <memory>

namespace zevro {
namespace {

// Makes the call again when a signal cut it short, as a change of the window's size does.
template <typename Call>
auto Request(Call call) -> decltype(call()) {
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) return -errno;
  }
}

template <typename Time>
std::int64_t Nanoseconds(const Time& time) {
  // Unsigned, because a foreign medium may carry any time at all.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.tv_sec) * 1'000'000'000 +
                                   time.tv_nsec);
}

// A device with major number 0 has no block device behind it, as with a network file system, so it
// does not count as local.
HostStatus StatusFrom(const struct stat& host) {
  return {.Version = {.Device = host.st_dev,
                      .Inode = host.st_ino,
                      .Size = host.st_size,
                      .ModifiedNanoseconds = Nanoseconds(host.st_mtim),
                      .ChangedNanoseconds = Nanoseconds(host.st_ctim),
                      .Removed = host.st_nlink == 0,
                      .OnLocalDisk = major(host.st_dev) != 0},
          .IsFile = S_ISREG(host.st_mode),
          .IsFolder = S_ISDIR(host.st_mode),
          .Mode = host.st_mode & ALLPERMS,
          .Group = host.st_gid};
}

// The kernel wants l_pid to be 0 for these locks, and the initializer leaves it so. A length of 0
// reaches to the end of the file, however far it grows.
int SetLock(int file, int command, short type, ByteRange range) {
  const struct flock lock = {
      .l_type = type, .l_whence = SEEK_SET, .l_start = range.Start, .l_len = range.Length};
  return Request([&] { return fcntl(file, command, &lock); });
}

// Folders are held in a way that needs no right to read them, and allows no reading.
int OpenForReading(int folder) {
  return Request([&] { return openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
}

std::int64_t WriteWithoutSignal(int device, std::string_view bytes) {
  sigset_t broken_pipe;
  sigset_t before;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &broken_pipe, &before);
  const std::int64_t result = Request([&] { return write(device, bytes.data(), bytes.size()); });
  const timespec at_once{};
  // Writing to a broken pipe raises SIGPIPE, which by default ends the program. It is blocked
  // during the write, and a pending one is taken here, before the old mask returns and would let
  // it through. The zero time means no waiting.
  sigtimedwait(&broken_pipe, nullptr, &at_once);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return result;
}

}  // namespace

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  const Descriptor earlier(std::exchange(number_, other.Release()));
  return *this;
}

Descriptor::~Descriptor() {
  if (IsOpen()) close(number_);
}

int Disk::Open(int folder, const std::string& name, int flags, unsigned mode) {
  return Request([&] { return openat(folder, name.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode); });
}

int Disk::Close(Descriptor file) {
  // Linux frees the number even when a signal interrupts close, so a second try could close a file
  // that another thread has opened meanwhile.
  return close(file.Release()) == 0 || errno == EINTR ? 0 : -errno;
}

std::int64_t Disk::Read(int file, std::int64_t offset, std::span<char> buffer) {
  return Request([&] { return pread(file, buffer.data(), buffer.size(), offset); });
}

std::int64_t Disk::Write(int file, std::int64_t offset, std::string_view bytes) {
  return Request([&] { return pwrite(file, bytes.data(), bytes.size(), offset); });
}

std::int64_t Disk::Send(int device, std::string_view bytes, std::chrono::milliseconds patience) {
  using Time = std::chrono::steady_clock;
  const Time::time_point deadline = Time::now() + patience;
  for (;;) {
    // A device opened without O_NONBLOCK waits inside this call, where the deadline has no say.
    // The result may be less than the whole text; the rest is the caller's to send.
    const std::int64_t result = WriteWithoutSignal(device, bytes);
    if (result != 0 && result != -EAGAIN) return result;
    // Rounded up, so that half a millisecond left still gives one more try.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Time::now());
    if (left.count() <= 0) return -ETIMEDOUT;
    // Some drivers always claim to be ready, and would make this spin without the pause.
    constexpr int kPauseMilliseconds = 1;
    pollfd room = {.fd = device, .events = POLLOUT};
    poll(nullptr, 0, kPauseMilliseconds);
    poll(&room, 1, static_cast<int>(left.count()));
  }
}

int Disk::Resize(int file, std::int64_t size) {
  return Request([&] { return ftruncate(file, size); });
}

int Disk::Flush(int file, bool with_status) {
  // fdatasync leaves out what is not needed to read the data back, such as the times.
  return Request([&] { return with_status ? fsync(file) : fdatasync(file); });
}

int Disk::FlushFolder(int folder) {
  const Descriptor readable(OpenForReading(folder));
  if (!readable.IsOpen()) return readable.Number();
  const int result = Request([&] { return fsync(readable.Number()); });
  // Some network file systems have no such request: their server has done it already.
  return result == -EINVAL ? 0 : result;
}

int Disk::Status(int file, HostStatus& status) {
  struct stat host {};
  const int result = Request([&] { return fstat(file, &host); });
  // After a failure this is built from zeros and so shows Removed; the result must be looked at
  // first.
  status = StatusFrom(host);
  return result;
}

int Disk::StatusOfName(int folder, const std::string& name, HostStatus& status) {
  struct stat host {};
  // A symbolic link is described itself, so it counts as neither file nor folder.
  const int result =
      Request([&] { return fstatat(folder, name.c_str(), &host, AT_SYMLINK_NOFOLLOW); });
  status = StatusFrom(host);
  return result;
}

int Disk::SetModified(int file, std::int64_t seconds) {
  const std::array<timespec, 2> times = {{{.tv_nsec = UTIME_OMIT}, {.tv_sec = seconds}}};
  return Request([&] { return futimens(file, times.data()); });
}

int Disk::SetMode(int file, unsigned mode) {
  return Request([&] { return fchmod(file, mode); });
}

int Disk::SetGroup(int file, unsigned group) {
  return Request([&] { return fchown(file, static_cast<uid_t>(-1), group); });
}

int Disk::Lock(int file, ByteRange range, LockKind kind, bool wait) {
  // These locks belong to the open file and not to the process, so two openings in one program can
  // block each other.
  const int result = SetLock(file, wait ? F_OFD_SETLKW : F_OFD_SETLK,
                             kind == LockKind::kShared ? F_RDLCK : F_WRLCK, range);
  // The host may report a lock held elsewhere by either code; a caller that does not wait sees
  // only -EAGAIN.
  return result == -EACCES && !wait ? -EAGAIN : result;
}

void Disk::Unlock(int file, ByteRange range) noexcept {
  SetLock(file, F_OFD_SETLK, F_UNLCK, range);
}

int Disk::List(int folder, std::vector<std::string>& names) {
  Descriptor readable(OpenForReading(folder));
  if (!readable.IsOpen()) return readable.Number();
  const auto close_listing = [](DIR* open) { closedir(open); };
  const std::unique_ptr<DIR, decltype(close_listing)> listing(fdopendir(readable.Number()));
  if (!listing) return -errno;
  // From here the listing closes the descriptor; released sooner, it would stay open if fdopendir
  // failed.
  readable.Release();
  for (;;) {
    // readdir gives null at the end and on failure alike. Only an errno set to 0 beforehand tells
    // them apart, and it makes the result 0 at the end.
    errno = 0;
    const dirent* entry = readdir(listing.get());
    if (entry == nullptr) return -errno;
    names.emplace_back(entry->d_name);
  }
}

int Disk::MakeFolder(int folder, const std::string& name, unsigned mode) {
  return Request([&] { return mkdirat(folder, name.c_str(), mode); });
}

int Disk::Rename(int folder, const std::string& from, const std::string& to) {
  return Request([&] { return renameat(folder, from.c_str(), folder, to.c_str()); });
}

int Disk::Remove(int folder, const std::string& name) {
  return Request([&] { return unlinkat(folder, name.c_str(), 0); });
}

int Disk::Access(int folder, int rights) {
  return Request([&] { return faccessat(folder, ".", rights, AT_EACCESS); });
}

int Disk::Space(int folder, DriveSpace& space) {
  struct statvfs host {};
  const int result = Request([&] { return fstatvfs(folder, &host); });
  // A file system that reports no entries at all has no limit to them.
  constexpr std::int64_t kPlenty = std::numeric_limits<std::int32_t>::max();
  space = {.FreeBytes = static_cast<std::int64_t>(host.f_bavail * host.f_frsize),
           .Capacity = static_cast<std::int64_t>(host.f_blocks * host.f_frsize),
           .FreeEntries = host.f_files == 0 || host.f_favail > kPlenty
                              ? kPlenty
                              : static_cast<std::int64_t>(host.f_favail)};
  return result;
}

int Disk::Origin(int folder, std::uint64_t& origin) {
  struct statvfs medium {};
  if (const int result = Request([&] { return fstatvfs(folder, &medium); }); result < 0) {
    return result;
  }
  origin = medium.f_fsid;
  // Not every file system knows when a folder was made.
  struct statx host {};
  // Without a time of creation the number of the file system alone is the origin, and the call
  // still succeeds.
  if (statx(folder, "", AT_EMPTY_PATH, STATX_BTIME, &host) == 0 &&
      (host.stx_mask & STATX_BTIME) != 0) {
    origin += Nanoseconds(host.stx_btime);
  }
  return 0;
}

}  // namespace zevro
