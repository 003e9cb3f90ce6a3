/*
 * Lists the data directory in the status report, one line to an entry. CollectDirectory fetches
 * the entries in one go, DirectoryListingSection walks them, and ListingLine makes the text,
 * opening each plain file for its size and time. Disk errors turn into empty or zero values on the
 * way, so that neither a locked file nor an unreadable directory ends the report. DirectoryPages
 * has to be set before the first PageBreak, which then heads the page with the column titles.
 */
#include "base/text.h"
#include "frame/screen_helpers.h"
#include "status_report/line_format.h"
#include "status_report/page_frame.h"
#include "status_report/sections.h"

namespace zevro {
namespace {

constexpr std::size_t kMostEntries = 500;
constexpr int kEveryEntry = attribute::kReadOnly | attribute::kHidden | attribute::kSystem |
                            attribute::kVolumeLabel | attribute::kDirectory | attribute::kArchive;

// Where the screen shows the entry that is being listed.
constexpr int kNameRow = 15;
constexpr int kNameColumn = 35;
constexpr int kNameWidth = 12;

struct FileFacts {
  std::int64_t Size = 0;
  FileStamp Stamp;
};

// A file that cannot be opened shows itself by zeros, and does not end the listing.
FileFacts FactsOf(FrameState& frame, const std::string& name) try {
  const File file = frame.Station.Drives.Open(name, OpenMode::kRead);
  return {file.Size(), file.Stamp()};
} catch (const DiskError&) {
  return {};
}

std::string AttributeLetters(int attributes) {
  std::string letters = "RHSVDA?M";  // from the lowest bit on
  for (int bit = 0; bit < Length(letters); ++bit) {
    // A clear bit blanks its letter, so each letter keeps its column: 33, with bits 0 and 5 set,
    // gives "R    A  ".
    if ((attributes >> bit & 1) == 0) letters[bit] = ' ';
  }
  return letters;
}

// " 3-07-93"
std::string ListedDate(const DateTime& time) {
  return FormatLine("##-", {time.Month}) + TwoDigits(time.Day) + "-" + TwoDigits(time.Year);
}

// " 2:05pm"
std::string ListedTime(const DateTime& time) {
  constexpr int kNoon = 12;
  // Hours 0 and 12 both show as 12, and only the suffix tells them apart: 0:05 is "12:05am", 14:05
  // is " 2:05pm".
  const int hour = time.Hour % kNoon == 0 ? kNoon : time.Hour % kNoon;
  return FormatLine("##:", {hour}) + TwoDigits(time.Minute) + (time.Hour < kNoon ? "am" : "pm");
}

std::string ListingLine(FrameState& frame, const DirectoryEntry& entry) {
  const std::string_view name = entry.Name;
  const std::size_t dot = name.find('.');
  // Without a dot the extension is empty, and substr(0, npos) below takes the whole name.
  const std::string_view extension = dot == name.npos ? "" : name.substr(dot + 1);
  const bool is_directory = (entry.Attributes & attribute::kDirectory) != 0;
  const std::string line =
      FormatLine(R"( \      \ \ \ \   \         )",
                 {name.substr(0, dot), extension, is_directory ? "<DIR>" : ""}) +
      AttributeLetters(entry.Attributes);

  constexpr int kInPlaceOfSize = 14;
  // Directories and volume labels have no contents to open, so blanks stand in for the size.
  if (is_directory || (entry.Attributes & attribute::kVolumeLabel) != 0) {
    return line + Blanks(kInPlaceOfSize);
  }
  const FileFacts facts = FactsOf(frame, frame.Common.DataPath + entry.Name);
  const DateTime changed = UnpackStamp(facts.Stamp);
  return line + FormatLine(R"( ###,###,### \        \  \      \ )",
                           {facts.Size, ListedDate(changed), ListedTime(changed)});
}

}  // namespace

std::vector<DirectoryEntry> CollectDirectory(FrameState& frame, const std::string& pattern) try {
  std::vector<DirectoryEntry> entries = frame.Station.Drives.Find(pattern, kEveryEntry);
  // Entries after the first 500 are dropped, in the order in which Find gave them.
  if (entries.size() > kMostEntries) entries.resize(kMostEntries);
  return entries;
} catch (const DiskError&) {
  return {};
}

void DirectoryListingSection(ReportState& report) {
  FrameState& frame = report.Frame;
  ShowProgress(frame, "Reading directory of " + frame.Common.DataPath + "...");
  report.DirectoryPages = true;
  report.LinesOnPage = kPageLength + 1;  // so that the first entry begins a page

  // The path is joined as it stands, here and in ListingLine, so it must bring its own closing
  // separator.
  const std::string pattern = frame.Common.DataPath + "*.*";
  const std::vector<DirectoryEntry> entries = CollectDirectory(frame, pattern);
  for (const DirectoryEntry& entry : entries) {
    UseTextColours(frame);
    // Padding to the full width wipes what is left of a longer name before it.
    frame.Screen.PrintAt(kNameRow, kNameColumn, LeftJustified(entry.Name, kNameWidth));
    if (entry.Name != "." && entry.Name != "..") {
      PageBreak(report, 1);
      PrintLine(report, ListingLine(frame, entry));
    }
    PrintKeyCheck(report);
    if (report.Stopped) break;
  }
  // Also reached when the search itself failed, since CollectDirectory answers that with an empty
  // list.
  if (entries.empty()) PrintLine(report, " No matching files (" + pattern + ").");
  ClearProgress(frame);
}

}  // namespace zevro
