/*
 * Turns lines of UTF-8 text into records of one keyed file, in two passes. CheckedRecords builds
 * and checks the records without inserting any; once the whole text has passed, LoadRecords
 * creates a missing file and hands the records to InsertLine one by one. Both passes share one
 * KeyedFile: its Opened member tells whether there is a file to search for duplicates, and its
 * Record is overwritten by each lookup and insert.
 */
#include "suite/load_records.h"

#include <set>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "base/text.h"
#include "records/operator_file.h"
#include "suite/standard_files.h"
#include "utilities/conversion_pairs.h"
#include "utilities/utility_files.h"

namespace zevro {
namespace {

// An open file answers for itself; one that is still to be created gets its shape from the header
// defined for its name.
FileShape ShapeOf(const KeyedFile& file) {
  if (file.Opened) return file.Opened->Shape();
  const std::string name(file.Definition.Name);
  const std::optional<FileShape> shape = DecodeHeader(DefinedHeader(file.Frame, name));
  if (!shape) {
    Raise(ErrorNumber::kIndexDefinition, "The keys of " + name + " lie outside its record.");
  }
  return *shape;
}

// What the rules of the file itself refuse, beyond its keys.
std::optional<std::string> RecordProblem(const KeyedFile& file, const RecordBuffer& record) {
  if (file.Definition.Name == kConversionPairFile.Name) return PairProblem(record);
  return std::nullopt;
}

// Overwrites file.Record, so nothing may be kept there during the check. Without an open file
// there is no stored key to clash with.
bool IsOnFile(KeyedFile& file, const RecordBuffer& record) {
  if (!file.Opened) return false;
  file.Record = record;
  return AccessFile(file, FileOperation::kGetEqual) == FileStatus::kDone;
}

std::vector<RecordBuffer> CheckedRecords(KeyedFile& file, std::string_view text) {
  const FileShape shape = ShapeOf(file);
  std::vector<RecordBuffer> records;
  std::set<std::string> keys;
  for (const std::string& utf8 : SplitLines(text)) {
    const auto refuse = [&](const std::string& problem) {
      Raise(ErrorNumber::kIllegalValue,
            "line " + std::to_string(records.size() + 1) + " " + problem + "; nothing was added.");
    };
    const std::optional<std::string> line = FromUtf8(utf8);
    if (!line) refuse("has a character that is not in code page 437");
    if (line->empty()) refuse("is empty");
    if (Length(*line) > shape.RecordLength) {
      refuse("is longer than a record of " + std::to_string(shape.RecordLength) + " characters");
    }
    // The length was checked above, so this only pads.
    const RecordBuffer record(LeftJustified(*line, shape.RecordLength));
    if (IsAllNul(record.Bytes())) refuse("is all NUL, which marks a deleted record");
    if (const std::optional<std::string> problem = RecordProblem(file, record)) {
      refuse("holds " + *problem);
    }
    // The set catches a key repeated within the text, which the file cannot show because nothing
    // has been inserted yet.
    const std::string key = KeyOf(shape.Keys.front(), record.Bytes());
    if (!keys.insert(key).second || IsOnFile(file, record)) {
      refuse("has the duplicate key \"" + key + "\"");
    }
    records.push_back(record);
  }
  return records;
}

// Whoever loads the rest must know where to go on.
void InsertLine(KeyedFile& file, const RecordBuffer& record, std::int64_t line) try {
  file.Record = record;
  // Raised inside the function's own try block, so the handler below adds the line number to this
  // error too.
  if (AccessFile(file, FileOperation::kInsert) != FileStatus::kDone) {
    Raise(ErrorNumber::kRecordExists, "Another station has just added the same key.");
  }
} catch (const NumberedError& error) {
  Raise(error.Number(), error.what() + ("  Loading stopped at line " + std::to_string(line)) +
                            "; the lines before it were added.");
}

}  // namespace

std::int64_t LoadRecords(FrameState& frame, std::string_view file_name, std::string_view text) {
  if (file_name == kOperatorFile.Name) {
    Raise(ErrorNumber::kRefused, "Operators are added with \"zevro operator\", not loaded.");
  }
  KeyedFile file(frame, DefinitionNamed(file_name));
  // Opened before the check so that IsOnFile can search it. A missing file is created only after
  // the check, so a bad line leaves no new file behind.
  if (DataFileExists(frame, file.Definition)) AccessFile(file, FileOperation::kOpen);
  const std::vector<RecordBuffer> records = CheckedRecords(file, text);

  if (!file.Opened) OpenOrCreate(file);
  std::int64_t added = 0;
  // The count goes up before the call, so it is also the number of the line being written, from 1.
  for (const RecordBuffer& record : records) InsertLine(file, record, ++added);
  AccessFile(file, FileOperation::kClose);
  return added;
}

}  // namespace zevro
