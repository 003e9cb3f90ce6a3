// The zevro.conf and the host folders of a new station.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "station/settings.h"

namespace zevro {

inline constexpr char kSharedDrive = 'F';

struct InitOptions {
  bool Sample = false;
  std::optional<std::filesystem::path> Share;  // the folder that is drive F: at every station
  int Terminal = 0;
};

// With a comment on every key.
std::string NewSettingsText(const InitOptions& options);

// The folders of the drives, where they are missing. A diskette drive that has been pointed
// elsewhere is left without its diskette.
void MakeDriveFolders(const Settings& settings, const std::filesystem::path& station_folder);

}  // namespace zevro
