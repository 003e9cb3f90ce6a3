// The two files that are drawn from another, and the one flow that makes either of them anew.
#include <cstdint>
#include <span>

#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "records/index_definitions.h"
#include "utilities/standalone_start.h"
#include "utilities/utility_files.h"
#include "utilities/utility_programs.h"

namespace zevro {
namespace {

struct Rebuild {
  std::string_view ProgramName;
  std::string_view Title;
  FileDefinition Source;
  FileDefinition Target;
  std::span<const Field> Copied;  // of the source; one after another they are the target's record
};

// The fields without a name have a meaning only to the module that owns the source.
constexpr Field kJobFields[] = {job_record::kClientCode,     job_record::kJobNumber,
                                job_record::kTitle,          {.Offset = 231, .Width = 2},
                                {.Offset = 227, .Width = 2}, {.Offset = 229, .Width = 2}};
constexpr Field kVendorFields[] = {ap_vendor_record::kCode,     ap_vendor_record::kName,
                                   ap_vendor_record::kAddress,  {.Offset = 177, .Width = 5},
                                   {.Offset = 182, .Width = 3}, {.Offset = 185, .Width = 3},
                                   {.Offset = 267, .Width = 5}};

constexpr Rebuild kJobHistoryRebuild{.ProgramName = program_name::kJobHistoryRebuild,
                                     .Title = "Recreate Production Billing Job Title History File",
                                     .Source = kJobFile,
                                     .Target = kJobTitleHistoryFile,
                                     .Copied = kJobFields};
constexpr Rebuild kVendorRebuild{.ProgramName = program_name::kVendorRebuild,
                                 .Title = "Recreate the Zevendor File",
                                 .Source = kApVendorFile,
                                 .Target = kVendorFile,
                                 .Copied = kVendorFields};

struct RebuildProgram {
  FrameState Frame;
  const Rebuild& Kind;
  KeyedFile Source{Frame, Kind.Source};
  KeyedFile Target{Frame, Kind.Target};
  StandaloneStart Start;
};

// The target is emptied last, when it is certain that there is something to fill it from. A target
// that cannot be created is reported with the record manager's own error, which says why.
void RebuildOpenFiles(RebuildProgram& program) {
  KeyedFile definitions(program.Frame, kIndexDefinitionFile);
  AccessFile(program.Source, FileOperation::kOpen);
  AccessFile(definitions, FileOperation::kOpen);
  program.Frame.FileCall.Header = BuildIndexHeader(definitions, program.Kind.Target.Name);
  AccessFile(program.Target, FileOperation::kCreate);
}

void CopyFields(RebuildProgram& program) {
  RecordBuffer& target = program.Target.Record;
  target.Fill(' ');
  int offset = 0;
  for (const Field& field : program.Kind.Copied) {
    target.Put({offset, field.Width}, program.Source.Record.Get(field));
    offset += field.Width;
  }
}

// A record whose key the target has already is counted, and left out.
void CopyRecords(RebuildProgram& program) {
  Screen& screen = program.Frame.Screen;
  screen.PrintAt(12, 36, "Record #");
  const Position place = screen.Cursor();
  std::int64_t count = 0;
  for (FileStatus status = AccessFile(program.Source, FileOperation::kFirst);
       status == FileStatus::kDone; status = AccessFile(program.Source, FileOperation::kNext)) {
    screen.PrintAt(place.Row, place.Column, " " + std::to_string(++count));
    CopyFields(program);
    AccessFile(program.Target, FileOperation::kInsert);
  }
}

// Also the way out after an error.
std::string RebuildExit(RebuildProgram& program) {
  AccessFile(program.Source, FileOperation::kClose);
  AccessFile(program.Target, FileOperation::kClose);
  return program.Start.StandaloneRun ? program_name::kNone : program.Frame.Common.ReturnProgram;
}

std::string RebuildMain(RebuildProgram& program) {
  FrameState& frame = program.Frame;
  frame.Common.ProgramName = program.Kind.ProgramName;
  frame.Common.ScreenTitle = program.Kind.Title;
  ResetScreen(frame);
  if (program.Start.RecordManagerMissing) {
    RefuseWithoutRecordManager(frame);
    return program_name::kNone;
  }
  RebuildOpenFiles(program);
  CopyRecords(program);
  return RebuildExit(program);
}

// Only the start-up raises this error, so the context is built once at most.
void RebuildOnError(RebuildProgram& program, const NumberedError& error) {
  program.Frame.OwnErrorSwitch = error.Number() == ErrorNumber::kNoHandOver;
}

std::string StartStandalone(RebuildProgram& program) {
  program.Start = StandaloneContext(program.Frame);
  return RebuildMain(program);
}

std::string RunRebuild(const ProgramCall& call, const Rebuild& rebuild) {
  RebuildProgram program{call, rebuild};
  return RunProgram(program.Frame, {.Main = Hook(RebuildMain, program),
                                    .OnError = Hook(RebuildOnError, program),
                                    .OwnErrorHandler = Hook(StartStandalone, program),
                                    .ErrorExit = Hook(RebuildExit, program)});
}

}  // namespace

std::string JobTitleHistoryRebuild(const ProgramCall& call) {
  return RunRebuild(call, kJobHistoryRebuild);
}

std::string VendorFileRebuild(const ProgramCall& call) { return RunRebuild(call, kVendorRebuild); }

}  // namespace zevro
