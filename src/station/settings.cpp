/*
 * Turns the text of a station's settings file into a Settings value. ParseSettings starts from the
 * defaults and takes the lines in order: Split cuts a line into key and value, Apply picks the
 * field, and a converter such as NumberIn or PathIn checks the value. One Line object serves for
 * all of them and carries the position that Refuse puts into its message. A later line for the
 * same key replaces the earlier value. Drives are checked for a folder only after the last line,
 * so the lines of a drive may come in any order.
 */
#include "station/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <sstream>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"
#include "station/disk_error.h"
#include "station/station_folder.h"

namespace zevro {
namespace {

namespace fs = std::filesystem;

constexpr int kHighestByte = 255;

using ModuleFlag = bool ModuleInstalledFlags::*;
// Ties each word of a "modules" line to the flag that it switches on. A new entry also needs the
// array's size raised.
constexpr std::array<std::pair<std::string_view, ModuleFlag>, 7> kModules = {{
    {"production-billing", &ModuleInstalledFlags::ProductionBilling},
    {"profit-reporting", &ModuleInstalledFlags::ProfitReporting},
    {"general-ledger", &ModuleInstalledFlags::GeneralLedger},
    {"receivables", &ModuleInstalledFlags::Receivables},
    {"media-billing", &ModuleInstalledFlags::MediaBilling},
    {"payables", &ModuleInstalledFlags::Payables},
    {"time-history", &ModuleInstalledFlags::TimeHistory},
}};

struct Line {
  fs::path Station;
  // Raised before a line is split, so the first line is 1 and comment lines count too.
  int Number = 0;
  std::string Key;
  std::string Value;
};

[[noreturn]] void Refuse(const Line& line, const std::string& reason) {
  throw SettingsError((line.Station / kSettingsFileName).string() + ", line " +
                      std::to_string(line.Number) + ": " + reason);
}

// IsAllDigits is needed because from_chars alone would accept "-5", and the 12 of "12x". An empty
// value, or one too large for 64 bits, fails through `result.ec`. With `highest` at 255, "255"
// passes and "256" is refused.
std::int64_t NumberIn(const Line& line, std::int64_t highest, const std::string& wanted) {
  const std::string& digits = line.Value;
  std::int64_t number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (!IsAllDigits(digits) || result.ec != std::errc() || number > highest) {
    Refuse(line, line.Key + " must be " + wanted);
  }
  return number;
}

int ByteIn(const Line& line) {
  return static_cast<int>(NumberIn(line, kHighestByte, "a number from 0 to 255"));
}

bool ChoiceIn(const Line& line, const std::string& on = "yes", const std::string& off = "no") {
  if (line.Value != on && line.Value != off) {
    Refuse(line, line.Key + " must be " + on + " or " + off);
  }
  return line.Value == on;
}

std::string TextIn(const Line& line) {
  const std::optional<std::string> text = FromUtf8(line.Value);
  if (!text) Refuse(line, line.Key + " has a character that the screen cannot show");
  return *text;
}

fs::path PathIn(const Line& line) {
  // An empty path would otherwise resolve to the station's own folder. Relative paths start there
  // as well: "spool/out" at station /srv/one gives /srv/one/spool/out.
  if (line.Value.empty()) Refuse(line, line.Key + " needs a path");
  return AbsoluteHostPath(line.Value, line.Station);
}

ModuleInstalledFlags ModulesIn(const Line& line) {
  ModuleInstalledFlags modules;
  // The flags are true by default, so they are cleared first and the line becomes the complete
  // list. "payables receivables" switches the other five modules off, and an empty value switches
  // off all seven. Without such a line every module stays on.
  for (const auto& [name, flag] : kModules) modules.*flag = false;
  std::istringstream words(line.Value);
  for (std::string word; words >> word;) {
    const auto* const known =
        std::ranges::find_if(kModules, [&](const auto& entry) { return entry.first == word; });
    if (known == kModules.end()) Refuse(line, "there is no module \"" + word + "\"");
    modules.*known->second = true;
  }
  return modules;
}

// The X of a key "drive.X" or "drive.X.something".
constexpr std::string_view kDrivePrefix = "drive.";
std::optional<char> DriveLetterIn(const std::string& key) {
  if (!key.starts_with(kDrivePrefix)) return std::nullopt;
  // For the key "drive." this index equals the key's length, where std::string yields a null
  // character rather than undefined behaviour.
  const char letter = Upcase(key[kDrivePrefix.size()]);
  return IsLetter(letter) ? std::optional(letter) : std::nullopt;
}

bool ApplyToDrive(const Line& line, DriveSettings& drive) {
  // Skips the seven characters of prefix and letter: "drive.F.volume" leaves ".volume", and
  // "drive.F" leaves nothing, which stands for the folder. DriveLetterIn has already found the
  // letter, so the position is never past the end of the key.
  const std::string property = line.Key.substr(kDrivePrefix.size() + 1);
  if (property.empty()) {
    drive.Folder = PathIn(line);
  } else if (property == ".diskette") {
    drive.Diskette = ChoiceIn(line);
  } else if (property == ".capacity") {
    drive.Capacity = NumberIn(line, std::numeric_limits<std::int64_t>::max(), "a number of bytes");
  } else if (property == ".volume") {
    drive.Volume = TextIn(line);
  } else {
    return false;
  }
  return true;
}

// False for an unknown key.
bool Apply(const Line& line, Settings& settings) {
  if (line.Key == "terminal") {
    settings.Terminal = ByteIn(line);
  } else if (line.Key == "company") {
    settings.Company = TextIn(line);
  } else if (line.Key == "modules") {
    settings.Modules = ModulesIn(line);
  } else if (line.Key == "display") {
    settings.Monochrome = ChoiceIn(line, "monochrome", "colour");
  } else if (line.Key == "ask_date") {
    settings.AskDate = ChoiceIn(line);
  } else if (line.Key == "printer") {
    settings.Printer = PathIn(line);
  } else if (line.Key == "record_manager_interrupt") {
    settings.RecordManagerInterrupt = ByteIn(line);
  } else {
    const std::optional<char> letter = DriveLetterIn(line.Key);
    // Indexing adds a drive that is not there yet. One that gets only a volume or a capacity keeps
    // an empty folder, which ParseSettings refuses at the end.
    return letter && ApplyToDrive(line, settings.Drives[*letter]);
  }
  return true;
}

// After a value, a comment's "#" stands between blanks, so that "Studio #1" can be a name.
std::string WithoutComment(std::string text) {
  std::ranges::replace(text, '\t', ' ');
  if (Trim(text).starts_with('#')) return "";
  // The added blank lets a "#" at the very end match too. "Studio #1 # main" is cut at the second
  // "#" and gives "Studio #1"; without a match, the whole text is kept.
  return std::string(Trim(text.substr(0, (text + " ").find(" # "))));
}

// False for a line that sets nothing.
bool Split(const std::string& text, Line& line) {
  const std::string setting = WithoutComment(text);
  if (setting.empty()) return false;
  if (std::ranges::any_of(setting, IsControl)) {
    Refuse(line, "there is a control character in it");
  }
  // Only the first "=" divides the line, so a value may contain more of them.
  const std::size_t equals = setting.find('=');
  if (equals == std::string::npos) Refuse(line, "expected \"key = value\"");
  line.Key = Trim(setting.substr(0, equals));
  line.Value = Trim(setting.substr(equals + 1));
  return true;
}

// A, B and C have folders from the start, so a line may change their other properties alone. Any
// other drive needs a line for its folder.
Settings Defaults(const fs::path& station) {
  return {.Folder = station,
          .Printer = station / "printer.out",
          .Drives = {{'A', {.Folder = station / "A", .Diskette = true}},
                     {'B', {.Folder = station / "B", .Diskette = true}},
                     {'C', {.Folder = station / "C"}}}};
}

}  // namespace

Settings ParseSettings(std::string_view text, const fs::path& station_folder) {
  Line line{.Station = AbsoluteHostPath(station_folder)};
  Settings settings = Defaults(line.Station);
  std::map<char, Line> first_mentions;
  for (const std::string& line_text : SplitLines(text)) {
    ++line.Number;
    if (!Split(line_text, line)) continue;
    if (!Apply(line, settings)) Refuse(line, "there is no key \"" + line.Key + "\"");
    // `emplace` leaves an existing entry as it is, so the message below points to the first line
    // that mentions the drive.
    if (const auto letter = DriveLetterIn(line.Key)) first_mentions.emplace(*letter, line);
  }
  for (const auto& [letter, mention] : first_mentions) {
    if (settings.Drives.at(letter).Folder.empty()) {
      Refuse(mention, std::string("no line gives the folder of drive.") + letter);
    }
  }
  return settings;
}

std::optional<Settings> LoadSettings(const fs::path& station_folder) {
  try {
    const std::optional<std::string> text = HostFileText(station_folder / kSettingsFileName);
    if (!text) return std::nullopt;
    return ParseSettings(*text, station_folder);
  } catch (const DiskError& error) {
    throw SettingsError(ToUtf8(error.what()));
  }
}

}  // namespace zevro
