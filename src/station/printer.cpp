/*
 * Appends bytes to the printer's file or device, which the first Print opens and which stays open
 * across calls until Close. Results below zero from the disk are negated errno values, and
 * RaisePrinterError sorts them into three printer errors.
 */
#include "station/printer.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

#include "base/error.h"
#include "station/folder.h"

namespace zevro {
namespace {

[[noreturn]] void RaisePrinterError(std::int64_t result) {
  switch (-result) {
    case ETIMEDOUT:
    case ENXIO:  // a pipe that nobody reads
    case EPIPE:
    case EBUSY:
    case EAGAIN: Raise(ErrorNumber::kPrinterTimeout, "The printer does not answer.");
    case ENOSPC:
    case EDQUOT:
      Raise(ErrorNumber::kOutOfPaper, "The printer is out of paper, or its disk is full.");
    default: Raise(ErrorNumber::kPrinterFault, "The printer cannot be reached, or has a fault.");
  }
}

}  // namespace

Printer::Printer(std::filesystem::path device, Disk& disk)
    : device_(std::move(device)), disk_(disk) {}

void Printer::Print(std::string_view& bytes) {
  if (!open_.IsOpen()) {
    const int result =
        disk_.Open(AT_FDCWD, device_, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, kFileMode);
    if (result < 0) RaisePrinterError(result);
    open_ = Descriptor(result);
  }
  while (!bytes.empty()) {
    const std::int64_t count = disk_.Send(open_.Number(), bytes, patience_);
    if (count < 0) {
      // A slow printer keeps its job. After any other fault the next attempt starts afresh.
      if (count != -ETIMEDOUT) open_ = {};
      RaisePrinterError(count);
    }
    // Send may take only a part. If it takes 60 of 100 bytes, 40 stay in the caller's view for the
    // next round or, after an error, the next attempt.
    bytes.remove_prefix(count);
  }
}

void Printer::Close() {
  if (!open_.IsOpen()) return;
  const int result = disk_.Close(std::move(open_));
  if (result < 0) RaisePrinterError(result);
}

}  // namespace zevro
