/*
 * Holds the steps that carry one file through the shared buffer. Copied is the position in the
 * source and runs on through the whole file; Written is the position in the present destination
 * file and starts again on each diskette. ReadBlocks and WriteBlocks take turns until a read comes
 * back empty. OpenSourceFile and MeasureFile let disk errors through, so callers wrap them in
 * Attempt.
 */
#include "backup/file_copy.h"

#include <algorithm>
#include <span>
#include <utility>

#include "backup/run_screen.h"

namespace zevro {
namespace {

// The host would take a whole file into its cache, and then leave the operator waiting for the
// medium with a full bar and no answer to Esc.
constexpr std::int64_t kMostUnflushed = 16 << 20;

// Other keys are dropped, so that none of them answers the next prompt.
bool EscapeWasPressed(Keyboard& keyboard) {
  for (Key key = keyboard.Poll(); key != Key::kNone; key = keyboard.Poll()) {
    if (key == Key::kEscape) return true;
  }
  return false;
}

}  // namespace

void OpenSourceFile(Transfer& transfer, FileInHand& copy) {
  transfer.Path = transfer.Source.Path(copy.Name);
  copy.Source = transfer.Drives.Open(transfer.Path, OpenMode::kRead);
  copy.Copied = 0;
}

// Call this under the lock: the version is compared after a change of diskettes, and its size
// tells a complete read from a short one.
void MeasureFile(FileInHand& copy) {
  copy.SourceVersion = copy.Source.Version();
  copy.Stamp = copy.Source.Stamp();
}

// Copied is left alone, so that a split file goes on where it stopped.
bool CreateDestinationFile(Transfer& transfer, FileInHand& copy) {
  transfer.Path = transfer.Destination.Path(copy.Name);
  copy.Written = copy.Flushed = 0;
  return Attempt(transfer, ReturnCode::kCannotCreate,
                 [&] { copy.Destination = transfer.Drives.OpenReplacement(transfer.Path); });
}

void ShowCopying(Transfer& transfer, const FileInHand& copy) {
  ShowProgressBar(transfer.Frame, copy.Copied, copy.SourceVersion.Size);
  ShowCopyingLine(transfer, copy.Name);
}

bool ReadBlocks(Transfer& transfer, FileInHand& copy, std::int64_t room) {
  const std::int64_t block = transfer.CopyBufferSize;
  // Rounds the room down to whole blocks, but asks for at least one. With blocks of 512, room for
  // 1300 bytes gives 1024, and room for 300 gives 512. The caller then sees more bytes than fit
  // and splits the file. The buffer must hold at least one block.
  const std::int64_t wanted =
      std::clamp<std::int64_t>(room - room % block, block, std::ssize(transfer.Buffer));
  const std::span<char> buffer = std::span(transfer.Buffer).first(wanted);
  return Attempt(transfer, ReturnCode::kReadFailed, [&] {
    copy.Blocks = {buffer.data(), copy.Source.ReadAt(copy.Copied, buffer)};
    // An empty read ends the copy, so one that comes before the measured size must count as a
    // failure.
    if (copy.Blocks.empty() && copy.Copied < copy.SourceVersion.Size) {
      throw DiskError(CriticalError::kReadFault, copy.Name);
    }
  });
}

bool WriteBlocks(Transfer& transfer, FileInHand& copy) {
  const bool written = Attempt(transfer, ReturnCode::kWriteFailed, [&] {
    if (copy.Blocks.empty()) return;
    copy.Destination.WriteAt(copy.Written, copy.Blocks);
    copy.Written += std::ssize(copy.Blocks);
    copy.Copied += std::ssize(copy.Blocks);
    if (copy.Written - copy.Flushed < kMostUnflushed) return;
    copy.Destination.Flush();
    copy.Flushed = copy.Written;
  });
  if (!written) return false;
  ShowProgressBar(transfer.Frame, copy.Copied, copy.SourceVersion.Size);
  return !EscapeWasPressed(transfer.Frame.Station.Keyboard) || Fail(transfer, ReturnCode::kStopped);
}

// The stamp is set first, since Commit takes the file over. Each part of a split file gets the
// stamp of the source.
bool CloseDestinationFile(Transfer& transfer, FileInHand& copy) {
  return Attempt(transfer, ReturnCode::kCloseFailed, [&] {
    copy.Destination.SetStamp(copy.Stamp);
    transfer.Drives.Commit(std::move(copy.Destination));
  });
}

}  // namespace zevro
