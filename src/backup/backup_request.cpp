/*
 * Packs a job into one fixed record of 130 characters and unpacks it again, so that it can travel
 * between programs as plain text. Both directions use the same four fields, which must stay
 * adjacent and add up to kRequestLength: 64 + 64 + 1 + 1.
 */
#include "backup/backup_request.h"

#include "base/error.h"
#include "base/record_buffer.h"
#include "base/text.h"

namespace zevro {
namespace {

constexpr int kRequestLength = 130;
constexpr Field kSource{.Offset = 0, .Width = 64};
constexpr Field kDestination{.Offset = 64, .Width = 64};
constexpr Field kDirection{.Offset = 128, .Width = 1};
constexpr Field kFloppy{.Offset = 129, .Width = 1};

}  // namespace

void PutBackupRequest(CommonBlock& common, const BackupRequest& request) {
  RecordBuffer parameters(kRequestLength, ' ');
  parameters.Put(kSource, request.Source);
  parameters.Put(kDestination, request.Destination);
  parameters.Put(kDirection, request.Restore ? "R" : "B");
  parameters.Put(kFloppy, request.Floppy ? "Y" : "N");
  common.ProgramParameters = parameters.Bytes();
  common.BackupLabelText = request.Source;
}

BackupRequest ParseBackupRequest(std::string_view parameters) {
  // Text beyond the 130 characters is ignored.
  if (Length(parameters) < kRequestLength) {
    Raise(ErrorNumber::kCannotContinue, "The request for a backup or restore is incomplete.");
  }
  const auto get = [&](Field field) { return Trim(parameters.substr(field.Offset, field.Width)); };
  // Unclear flags fall back to the defaults of BackupRequest: a blank direction means a backup,
  // and a blank floppy flag means diskettes.
  return {.Source = std::string(get(kSource)),
          .Destination = DestinationSpecification(get(kDestination)),
          .Restore = get(kDirection) == "R",
          .Floppy = get(kFloppy) != "N"};
}

// "A:" becomes "A:\", while "A:\DATA\" stays as it is.
std::string DestinationSpecification(std::string_view destination) {
  const std::string text(Trim(destination));
  return text.ends_with('\\') ? text : text + '\\';
}

}  // namespace zevro
