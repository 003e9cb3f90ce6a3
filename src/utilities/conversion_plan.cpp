/*
 * Converts employee codes in data files in two stages. The plan settles the record lengths, runs
 * the conversion over each file without writing its result, and notes which files would change.
 * The second stage rewrites just those, each into a replacement that is committed when it is
 * complete. ConversionProgress joins the stages: it holds the pairs and the checksums of the
 * files, and is saved before each commit so that a later run can recognise a converted file.
 */
#include "utilities/conversion_plan.h"

#include <utility>

#include "frame/plain_files.h"
#include "records/index_definitions.h"
#include "utilities/conversion_screen.h"

namespace zevro {
namespace {

int RecordLengthOf(KeyedFile& definitions, const ConversionRow& row) {
  // A length of the row's own goes first, and ZEIDX is asked only without one. A missing
  // definition becomes 0 and so meets the same error as a length that cannot be used.
  if (row.OwnRecordLength > 0) return row.OwnRecordLength;
  const int length = DefinedRecordLength(definitions, row.Name).value_or(0);
  if (length <= 0) {
    definitions.Frame.FileCall.FileName = row.Name;
    Raise(ErrorNumber::kCannotContinue, "ZEIDX gives no record length for " + row.Name + ".");
  }
  return length;
}

// Opening a keyed file mends a record that a crash has torn. Once its index is gone, nothing can.
void SettleKeyedFile(FrameState& frame, const std::string& path) try {
  PrepareFileOperation(frame, path, FileOperation::kOpen);
  // The opened file is not kept, since opening it is the whole purpose. The extension is cut off
  // at the last dot, so CLIENT.DAT is opened as CLIENT.
  RecordFile::Open(frame.Station.Drives, path.substr(0, path.rfind('.')));
} catch (const NumberedError& error) {
  // An index error is let through because an interrupted run may have deleted the index already,
  // and the survey reads the data without it. Other errors go on to the caller.
  if (error.Number() != ErrorNumber::kFileIndex) throw;
}

CodePlaces PlacesOf(const PlannedRow& row) { return {row.RecordLength, row.Row.Positions}; }

PlannedFile SurveyFile(FrameState& frame, const PlannedRow& row, const std::string& name,
                       const ConversionProgress& earlier, ConversionProgress& progress) {
  const std::string path = frame.Common.DataPath + name;
  // Comes before the reading, so that the counts and checksums are those of the mended data.
  if (row.Row.Indexed) SettleKeyedFile(frame, path);
  const PassResult found =
      ConvertRecords(OpenNumberedFile(frame, path, OpenMode::kRead), PlacesOf(row), progress.Pairs);

  PlannedFile file{.Name = name, .Records = found.Counts.Records};
  // This goes before the count of updates, because a converted file can still hold codes that
  // match. After a swap of A and B, a second pass would turn them back.
  if (IsConverted(frame, earlier, progress.Pairs, name, found.Checksums.Before)) {
    // The entry is carried over, or the next save of the progress would drop it and a later run
    // would take the file for unconverted.
    progress.Files[name] = earlier.Files.at(name);
  } else if (found.Counts.Updates > 0) {
    OpenNumberedFile(frame, path, OpenMode::kReadWrite);  // to learn now that it is read-only
    file.Changes = true;
  }
  return file;
}

// Returns the number of updates. The screen's count goes on from those of the row's earlier files.
std::int64_t ConvertFile(FrameState& frame, const PlannedRow& row, const PlannedFile& file,
                         std::int64_t earlier_updates, ConversionProgress& progress) {
  Drives& drives = frame.Station.Drives;
  const std::string path = frame.Common.DataPath + file.Name;
  const NumberedFile source = OpenNumberedFile(frame, path, OpenMode::kRead);
  PrepareFileOperation(frame, path, FileOperation::kUpdate);
  // The source stays as it is while the replacement is written, so a failure before the commit
  // leaves the old file in place.
  File converted = drives.OpenReplacement(path);
  const PassResult result =
      ConvertRecords(source, PlacesOf(row), progress.Pairs,
                     [&](std::int64_t offset, std::string_view bytes, PassCounts counts) {
                       converted.WriteAt(offset, bytes);
                       ShowRecordCounts(frame, counts.Records, file.Records);
                       // The counts start again with each file. With 40 updates in the row's
                       // earlier files and 3 so far in this one, the screen shows 43.
                       ShowUpdates(frame, earlier_updates + counts.Updates);
                     });

  // The checksums have to be saved before the commit. If the work stops in between, the old
  // contents do not match the converted ones and the file is done again. In the other order a
  // converted file could stand without an entry and be converted twice.
  progress.Files[file.Name] = result.Checksums;
  SaveProgress(frame, progress);
  PrepareFileOperation(frame, path, FileOperation::kClose);
  drives.Commit(std::move(converted));
  return result.Counts.Updates;
}

}  // namespace

ConversionPlan PlanConversion(KeyedFile& definitions, const std::vector<ConversionRow>& rows,
                              const ConversionPairs& pairs) {
  FrameState& frame = definitions.Frame;
  ConversionPlan plan{.Progress = {.Pairs = pairs}};
  // The record lengths of the whole table are settled first, so a missing one stops the work
  // before a data file is opened.
  for (const ConversionRow& row : rows) {
    plan.Rows.push_back({.Row = row, .RecordLength = RecordLengthOf(definitions, row)});
  }
  const ConversionProgress earlier = LoadProgress(frame).value_or(ConversionProgress{});
  for (PlannedRow& row : plan.Rows) {
    for (const std::string& name : DataFilesOf(frame, row.Row)) {
      ShowConversionStatus(frame, "Checking " + name + "...");
      row.Files.push_back(SurveyFile(frame, row, name, earlier, plan.Progress));
    }
  }
  ClearConversionStatus(frame);
  return plan;
}

void ConvertTableFiles(FrameState& frame, ConversionPlan& plan) {
  for (const PlannedRow& row : plan.Rows) {
    std::int64_t updates = 0;
    ShowRowName(frame, row.Row.Name);
    ShowRecordCounts(frame, 0, 0);
    ShowUpdates(frame, updates);
    // The index goes before the files are rewritten, so that no index of old codes stands beside
    // converted data if the work stops midway. Changes is not asked, so a row with nothing left to
    // convert loses its index too.
    if (row.Row.Indexed) DeleteIndexFile(frame, row.Row);
    for (const PlannedFile& file : row.Files) {
      if (file.Changes) updates += ConvertFile(frame, row, file, updates, plan.Progress);
      // Brings the count to the full number for a file that was skipped, too.
      ShowRecordCounts(frame, file.Records, file.Records);
    }
  }
}

}  // namespace zevro
