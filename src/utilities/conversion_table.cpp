/*
 * Turns the table of files that hold employee codes into rows, finds the data files of a row,
 * deletes its indexes and replaces the contents of a file. ReadConversionTable takes the entries
 * apart first; DataFilesOf and DeleteIndexFile then make their file names from a row through
 * PatternOf. Names travel without a path, and the data path is put in front where the disk is
 * used.
 */
#include "utilities/conversion_table.h"

#include <utility>

#include "base/number_text.h"
#include "base/text.h"
#include "frame/plain_files.h"
#include "records/file_exists.h"
#include "station/directory_search.h"

namespace zevro {
namespace {

constexpr std::size_t kMostRows = 100;

ConversionRow RowOf(const TableEntry& entry) {
  if (entry.Positions.empty()) {
    Raise(ErrorNumber::kRowWithoutPosition, "No code position is given for " + entry.Name + ".");
  }
  // ".PBLOG?" gives PBLOG? without an index; "JOB*64" would give JOB with a record length of 64.
  // Without a star the length stays 0.
  ConversionRow row{.Indexed = !entry.Name.starts_with('.'), .Positions = entry.Positions};
  row.Name = entry.Name.substr(row.Indexed ? 0 : 1);
  if (const std::size_t star = row.Name.find('*'); star != std::string::npos) {
    row.OwnRecordLength = WholeNumberValue(row.Name.substr(star + 1));
    row.Name.resize(star);
  }
  return row;
}

std::string PatternOf(const ConversionRow& row, std::string_view extension) {
  std::string pattern = row.Name;
  // PBLOG? becomes PBLOG*.DAT, since to a directory search a ? stands for one character at most.
  if (const std::size_t mark = pattern.find('?'); mark != std::string::npos) pattern[mark] = '*';
  return pattern.append(extension);
}

}  // namespace

std::vector<TableEntry> ConversionTable() {
  return {{"ZEDEPT", {29}},       {"CLIENT", {156}},  {"JOB", {9}},       {"PBMASTER", {37, 131}},
          {".PBLOG?", {38, 132}}, {"PBRATES", {10}},  {"PBTIMADJ", {38}}, {"PBTRINT", {12}},
          {"MBTYPE", {61}},       {"MBAPPRVD", {17}}, {"THMASTER", {12}}, {"THDAUDT", {12}},
          {"JTMASTER", {21}},     {"JTICK", {40}},    {"JEMASTER", {55}}, {"JEAUDIT2", {13}},
          {"JEBILEST", {12}}};
}

std::vector<ConversionRow> ReadConversionTable(std::span<const TableEntry> table) {
  std::vector<ConversionRow> rows;
  for (const TableEntry& entry : table) {
    // The hundredth row is still taken; an entry after it raises the error.
    if (rows.size() == kMostRows) {
      Raise(ErrorNumber::kTooManyRows, "The list of files to convert is too long.");
    }
    rows.push_back(RowOf(entry));
  }
  return rows;
}

std::vector<std::string> MatchingFiles(FrameState& frame, const std::string& pattern) {
  return FindFiles(frame.Station.Drives, frame.Common.DataPath + pattern);
}

std::vector<std::string> DataFilesOf(FrameState& frame, const ConversionRow& row) {
  const std::string name = PatternOf(row, ".DAT");
  if (Contains(name, "*")) return MatchingFiles(frame, name);
  const DosError status = FileExists(frame.Station.Drives, frame.Common.DataPath + name);
  // Only a file reported as not found is left out. With any other status the name stays in the
  // list, so that a file in trouble is not passed over in silence.
  if (status == DosError::kFileNotFound) return {};
  return {name};
}

void DeleteIndexFile(FrameState& frame, const ConversionRow& row) try {
  const std::string pattern = PatternOf(row, ".IDX");
  const std::vector<std::string> names =
      Contains(pattern, "*") ? MatchingFiles(frame, pattern) : std::vector{pattern};
  for (const std::string& name : names) frame.Station.Drives.Delete(frame.Common.DataPath + name);
} catch (const DiskError&) {
  // Most often there is none, because the file is not in use or an earlier run has deleted it.
}

void ReplaceDataFile(FrameState& frame, const std::string& name, std::string_view bytes) {
  const std::string path = frame.Common.DataPath + name;
  PrepareFileOperation(frame, path, FileOperation::kCreate);
  File file = frame.Station.Drives.OpenReplacement(path);
  file.WriteAt(0, bytes);
  // The new bytes take the name only at this step, which a failed write does not reach.
  frame.Station.Drives.Commit(std::move(file));
}

}  // namespace zevro
