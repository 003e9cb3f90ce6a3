/*
 * Writes the settings text of a new station and makes the host folders for its drives. The text is
 * joined from a head with the terminal number and company name, a fixed middle part and, when a
 * folder is shared, a tail for that drive. The folders are made from Settings and not from the
 * text, so they follow whatever the station is set to.
 */
#include "suite/station_settings.h"

#include "station/station_folder.h"

namespace zevro {
namespace {

// The literal begins with a line break, which leaves an empty line after the company name that
// goes before it.
constexpr std::string_view kCommonSettings = R"(
# The modules of the suite that the agency runs.
modules = production-billing profit-reporting general-ledger receivables media-billing payables time-history

# colour or monochrome: which of the two configured colour sets is used.
display = colour

# yes: the date and time are entered before the first log-on.
ask_date = no

# The file or device behind LPT1. Reports are appended to it.
printer = printer.out

# Where the record manager answers, for ZEFJOB and ZEFVEND when started from the shell.
record_manager_interrupt = 124

# Each drive is a folder. A diskette is whatever folder stands at its drive's path at that moment,
# and a backup to it ERASES the files in that folder. Without a capacity in bytes, a drive has
# whatever the host has free.
drive.A = A
drive.A.diskette = yes
# drive.A.capacity = 1457664
drive.B = B
drive.B.diskette = yes
drive.C = C
)";

}  // namespace

std::string NewSettingsText(const InitOptions& options) {
  std::string text =
      "# The settings of this ZEVRO station. A later line overrides an earlier one, and paths are\n"
      "# relative to this folder.\n\n"
      "# 0 to 255. On a network each station needs a number of its own.\n"
      "terminal = " +
      std::to_string(options.Terminal) +
      "\n\n"
      "# The name in report headings.\n"
      "company = " +
      (options.Sample ? "Larkspur & Finch Advertising" : "Your Agency") + "\n";
  text += kCommonSettings;
  if (options.Share) {
    const std::string drive = std::string("drive.") + kSharedDrive;
    // Relative paths in this file start from the station's folder, so the shared folder is written
    // as an absolute one. For /srv/data the lines are "drive.F = /srv/data" and "drive.F.volume =
    // DATA".
    text += "\n# The drive that the stations share, and its name as a network volume.\n" + drive +
            " = " + AbsoluteHostPath(*options.Share).string() + "\n" + drive + ".volume = DATA\n";
  }
  return text;
}

void MakeDriveFolders(const Settings& settings, const std::filesystem::path& station_folder) {
  for (const auto& [letter, drive] : settings.Drives) {
    // True only for a folder directly inside the station's folder, since just the parent is
    // compared; one that lies deeper does not count.
    const bool in_station = drive.Folder.parent_path() == AbsoluteHostPath(station_folder);
    // Drive A is made while it is at its own place in the station, but not when it points to a
    // mount point elsewhere, where a missing folder means that no diskette is in. A drive that is
    // no diskette is made wherever it lies.
    if (in_station || !drive.Diskette) MakeHostFolder(drive.Folder, !drive.Volume.empty());
  }
}

}  // namespace zevro
