// The main flow of the employee code conversion.
//
// Its order is what makes a restart safe. The files are converted, with their progress noted; the
// old employees go, which can be repeated; the progress is marked as finished; the first batch for
// re-indexing is written; the pairs go, and then the progress. From there on, the indexes that are
// missing show what is left to do, and the batch stays until none is.
#include <algorithm>
#include <utility>

#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "records/index_definitions.h"
#include "records/terminal_slots.h"
#include "utilities/conversion_plan.h"
#include "utilities/conversion_screen.h"
#include "utilities/reindex_hand_off.h"
#include "utilities/utility_files.h"
#include "utilities/utility_programs.h"

namespace zevro {
namespace {

struct ConversionProgram {
  FrameState Frame;
  std::span<const TableEntry> Table;
  std::vector<ConversionRow> Rows;
  KeyedFile PairFile{Frame, kConversionPairFile};
  KeyedFile Definitions{Frame, kIndexDefinitionFile};
  KeyedFile Employees{Frame, kEmployeeFile};
  NetworkLock ControlLock;  // while this station has it, nobody can log on
};

// True when the operator is alone, and will stay so.
bool OtherUsersCheck(ConversionProgram& program) {
  FrameState& frame = program.Frame;
  if (!frame.NetworkFlag) return true;
  ControlFile control(frame);
  ControlFileAccess(control, FileOperation::kOpen);
  const bool alone = std::ranges::all_of(ReadTerminalSlots(control), [&](const TerminalSlot& slot) {
    return slot.IsFree() || slot.OperatorId == frame.OperatorId;
  });
  if (alone) program.ControlLock = std::move(control.Lock);
  ControlFileAccess(control, FileOperation::kClose);
  return alone;
}

// From here on the lock outlives this run, also one that fails: the files are not fit for use until
// the last of them has its index again.
void KeepOthersOut(ConversionProgram& program) { static_cast<void>(program.ControlLock.release()); }

void EmployeeConversionOpenFiles(ConversionProgram& program) {
  if (!MatchingFiles(program.Frame, "EMCONV.DAT").empty()) {
    AccessFile(program.PairFile, FileOperation::kOpen);
  }
  AccessFile(program.Definitions, FileOperation::kOpen);
  EmployeeAccess(program.Employees, FileOperation::kOpen);
}

void EmployeeConversionCloseFiles(ConversionProgram& program) {
  AccessFile(program.PairFile, FileOperation::kClose);
  AccessFile(program.Definitions, FileOperation::kClose);
  EmployeeAccess(program.Employees, FileOperation::kClose);
}

std::string Leave(ConversionProgram& program) {
  CommonBlock& common = program.Frame.Common;
  common.ReindexMarker.clear();
  common.NextProgram = common.ReturnProgram;
  EmployeeConversionCloseFiles(program);
  return common.ReturnProgram;
}

// The others may log on again once the last file has its index.
std::string AfterHandOff(ConversionProgram& program, bool reindexing) {
  FrameState& frame = program.Frame;
  if (reindexing) return program_name::kReindex;
  RtUnlockFileSet(frame.Station, frame.Common.DataPath + std::string(kControlFileName));
  return frame.Common.ReturnProgram;
}

std::string ContinueHandOff(ConversionProgram& program) {
  return AfterHandOff(program, ReindexHandOff(program.Frame, program.Rows));
}

std::string StartHandOff(ConversionProgram& program) {
  BeginHandOff(program.Frame.Common, program.Rows);
  return ContinueHandOff(program);
}

std::string Convert(ConversionProgram& program, const ConversionPairs& pairs) {
  FrameState& frame = program.Frame;
  DrawProgressScreen(frame, pairs.size());
  ConversionPlan plan = PlanConversion(program.Definitions, program.Rows, pairs);
  // This also puts on the disk a file that an interrupted run had only just put in place.
  SaveProgress(frame, plan.Progress);
  KeepOthersOut(program);
  ConvertTableFiles(frame, plan);

  ShowConversionStatus(frame, "Updating employee file...");
  RemoveOldEmployees(program.Employees, pairs);
  ClearConversionStatus(frame);
  EmployeeConversionCloseFiles(program);
  plan.Progress.Finished = true;
  SaveProgress(frame, plan.Progress);
  // The first batch is there before the progress goes, so that a station where this stops leaves
  // a trace that log-on finds.
  BeginHandOff(frame.Common, program.Rows);
  const bool reindexing = ReindexHandOff(frame, program.Rows);
  RemoveConversionFiles(frame);
  ConversionCompleted(frame);
  return AfterHandOff(program, reindexing);
}

// There may still be work: the last conversion can have been interrupted after deleting its pairs.
std::string GoOnWithoutPairs(ConversionProgram& program) {
  FrameState& frame = program.Frame;
  EmployeeConversionCloseFiles(program);
  const std::optional<ConversionProgress> progress = LoadProgress(frame);
  const bool unfinished = progress && !progress->Finished;
  if (progress && progress->Finished) RemoveConversionFiles(frame);
  if (!unfinished && LacksAnIndex(frame, program.Rows)) {
    KeepOthersOut(program);
    AnnounceMissingIndexes(frame);
    return StartHandOff(program);
  }
  program.ControlLock.reset();
  if (!unfinished) EndHandOff(frame, program.Rows);  // left by a run stopped at its very end
  ExplainMissingPairs(frame, unfinished);
  return Leave(program);
}

std::string ConversionMain(ConversionProgram& program) {
  FrameState& frame = program.Frame;
  frame.Common.ProgramName = program_name::kEmployeeConversion;
  frame.Common.NextProgram = frame.Common.ReturnProgram;
  if (IsHandingOff(frame.Common)) {
    program.Rows = ReadConversionTable(program.Table);
    return ContinueHandOff(program);
  }

  ResetScreen(frame);
  if (!OtherUsersCheck(program)) {
    RefuseWhileOthersAreOn(frame);
    return Leave(program);
  }
  ShowConversionStatus(frame, "Reading list of files to convert...");
  program.Rows = ReadConversionTable(program.Table);
  EmployeeConversionOpenFiles(program);
  ShowConversionStatus(frame, "Reading old/new employee codes...");
  const ConversionPairs pairs =
      program.PairFile.Opened ? ReadConversionPairs(program.PairFile) : ConversionPairs();
  ClearConversionStatus(frame);

  if (pairs.empty()) return GoOnWithoutPairs(program);
  return ConfirmConversion(frame) ? Convert(program, pairs) : Leave(program);
}

std::string ConversionRecovery(ConversionProgram& program) {
  return RecoveryLadder(program.Frame, Hook(Leave, program));
}

}  // namespace

std::string ConvertEmployeeCodes(const ProgramCall& call, std::span<const TableEntry> table) {
  ConversionProgram program{call, table};
  return RunProgram(program.Frame, {.Main = Hook(ConversionMain, program),
                                    .ErrorExit = Hook(ConversionRecovery, program)});
}

std::string EmployeeCodeConversion(const ProgramCall& call) {
  return ConvertEmployeeCodes(call, ConversionTable());
}

}  // namespace zevro
