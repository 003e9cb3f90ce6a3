/*
 * Lists the keyed files and rebuilds their indexes one at a time, turning results and errors into
 * sentences. KeyedFileNames takes the names from the index definition file and, when that cannot
 * be read, has ReindexFile rebuild its index before a second try.
 */
#include "suite/reindex_files.h"

#include "base/error.h"
#include "base/text.h"
#include "config/config_files.h"
#include "record_manager/reindex.h"
#include "records/index_definitions.h"
#include "suite/standard_files.h"

namespace zevro {
namespace {

std::vector<std::string> DefinedNames(FrameState& frame) {
  KeyedFile definitions(frame, kIndexDefinitionFile);
  AccessFile(definitions, FileOperation::kOpen);
  std::vector<std::string> names;
  // Any status but kDone ends the list. A NumberedError passes through to KeyedFileNames, which
  // answers it with the rebuild.
  for (FileStatus status = AccessFile(definitions, FileOperation::kFirst);
       status == FileStatus::kDone; status = AccessFile(definitions, FileOperation::kNext)) {
    // The blanks that pad the field would keep the name from matching in KeyedFileNames.
    names.emplace_back(TrimRight(definitions.Record.Get(index_definition_record::kFileName)));
  }
  return names;
}

// Records is set even when there are problems, which tells a flawed file from one whose rebuild
// failed.
ReindexReport ReportOf(const ReindexResult& result) {
  ReindexReport report{.Records = result.Records};
  for (const std::string& key : result.DuplicateKeys) {
    report.Problems.push_back("Several records have the key \"" + key + "\".");
  }
  if (result.PartialRecordBytes > 0) {
    report.Problems.push_back("The last record has only " +
                              std::to_string(result.PartialRecordBytes) + " bytes.");
  }
  return report;
}

}  // namespace

std::vector<std::string> KeyedFileNames(FrameState& frame) {
  // These two are listed without a check that they exist, and are skipped in the loop below so
  // that neither appears twice.
  std::vector<std::string> names = {std::string(kIndexDefinitionFile.Name),
                                    std::string(kTerminalConfigFile.Name)};
  std::vector<std::string> defined;
  try {
    defined = DefinedNames(frame);
  } catch (const NumberedError&) {
    // Should this fail too, the second reading raises the error for good.
    ReindexFile(frame, names.front());
    defined = DefinedNames(frame);
  }
  for (const std::string& name : defined) {
    // A name with a wildcard stands for plain files, which have no index.
    if (name == names[0] || name == names[1] || Contains(name, "?")) continue;
    if (DataFileExists(frame, {.Name = name})) names.push_back(name);
  }
  return names;
}

ReindexReport ReindexFile(FrameState& frame, const std::string& name) try {
  const std::string path = PathOf(frame, DefinitionNamed(name));
  return ReportOf(Reindex(frame.Station.Drives, path, DefinedHeader(frame, name)));
} catch (const NumberedError& error) {
  // Records stays empty here, the sign that no index was built.
  return {.Problems = {error.what()}};
}

}  // namespace zevro
