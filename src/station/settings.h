// A station's settings, and the reading of its zevro.conf.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zevro {

inline constexpr std::string_view kSettingsFileName = "zevro.conf";

struct ModuleInstalledFlags {
  bool ProductionBilling = true;
  bool ProfitReporting = true;
  bool GeneralLedger = true;
  bool Receivables = true;
  bool MediaBilling = true;
  bool Payables = true;
  bool TimeHistory = true;
};

struct DriveSettings {
  std::filesystem::path Folder;
  bool Diskette = false;
  std::optional<std::int64_t> Capacity;  // in bytes; without it, whatever the host has free
  std::string Volume;                    // the network volume's name; empty for a local drive
};

struct Settings {
  std::filesystem::path Folder;  // the station's own, which holds its zevro.conf
  int Terminal = 0;
  std::string Company;  // in code page 437
  ModuleInstalledFlags Modules;
  bool Monochrome = false;
  bool AskDate = false;
  std::filesystem::path Printer;
  std::map<char, DriveSettings> Drives;  // by upper-case letter
  int RecordManagerInterrupt = 124;

  // Where work starts. No key sets this: it is C:\ZEVRO at every station.
  char CurrentDrive = 'C';
  std::string CurrentDirectory = "\\ZEVRO";
};

// Its text is a whole message that names the file and the line.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings that a zevro.conf with this text gives to the station in this folder. Every path
// in them is absolute. An unknown key or a bad value is a SettingsError.
Settings ParseSettings(std::string_view text, const std::filesystem::path& station_folder);

// Reads the folder's zevro.conf. Nothing when there is none, so that the folder is no station.
std::optional<Settings> LoadSettings(const std::filesystem::path& station_folder);

}  // namespace zevro
