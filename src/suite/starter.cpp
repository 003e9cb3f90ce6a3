/*
 * Begins and ends the work at a station. The start fills the CommonBlock in layers: the settings
 * first, then the terminal configuration, which brings the data path, and last a check that this
 * path holds an operator file. The settings have to come first because they replace the whole
 * block, and the later steps add to it. The other entry point shows a final message, marks the
 * station as failed and names no program to follow.
 */
#include "suite/starter.h"

#include "base/number_text.h"
#include "config/config_files.h"
#include "frame/default_context.h"
#include "frame/error_trap.h"
#include "frame/program_names.h"
#include "frame/screen_helpers.h"
#include "records/operator_file.h"
#include "suite/standard_files.h"

namespace zevro {
namespace {

// The condition stands right before the advice, so that it can open the same sentence: "If it is,
// "zevro init" puts this right."
[[noreturn]] void AdviseInit(const std::string& problem, const std::string& condition = "") {
  Raise(ErrorNumber::kRefused, problem + "  " + condition + "\"zevro init\" puts this right.");
}

void TakeSettings(const Settings& settings, CommonBlock& common) {
  // Assigning a whole new block resets the members that are not named here, so nothing of an
  // earlier log-on stays behind. Anything put into the block before this is lost.
  common = {.ExitMode = exit_mode::kToLogon,
            .ProgramName = program_name::kStarter,
            .ModuleInstalledFlags = settings.Modules,
            .ReturnProgram = program_name::kMenu,
            .ReportPrinterCodes = {.PageEject = "\f"}};
  SetDefaultContext(common, settings.Monochrome);
  common.SharedContext.PutCode(shared_context::kTerminalNumber, settings.Terminal);
  common.SharedContext.Put(shared_context::kCompanyName, settings.Company);
}

RecordBuffer ReadTerminalConfig(FrameState& frame) {
  KeyedFile file(frame, kTerminalConfigFile);
  // A missing file is left unopened, so that it ends in the same advice as a file without records
  // and not in an error about opening.
  if (DataFileExists(frame, kTerminalConfigFile)) AccessFile(file, FileOperation::kOpen);
  if (!file.Opened || AccessFile(file, FileOperation::kFirst) != FileStatus::kDone) {
    AdviseInit("This station has no terminal configuration.");
  }
  return file.Record;
}

void TakeTerminalConfig(const RecordBuffer& config, bool monochrome, CommonBlock& common) {
  namespace layout = terminal_config_record;
  const auto number = [&](Field field) { return WholeNumberValue(config.Get(field)); };
  HandOverConfiguration(config, monochrome, common);
  common.DataPath = DataPathOf(config);
  RecordBuffer& context = common.SharedContext;
  context.Put(shared_context::kDataPath, config.Get(layout::kDataPath));
  // The numbers are narrowed to flags: any network type but 0 counts as a network, and any date
  // format but 1 becomes 0. The country is passed on as it is.
  context.PutCode(shared_context::kNetworkFlag, number(layout::kNetworkType) == 0 ? 0 : 1);
  context.PutCode(shared_context::kDateOrder, number(layout::kDateFormat) == 1 ? 1 : 0);
  context.PutCode(shared_context::kCountry, number(layout::kCountry));
}

}  // namespace

void FillCommonBlock(FrameState& frame) {
  const Settings& settings = frame.Station.Settings;
  TakeSettings(settings, frame.Common);
  TakeTerminalConfig(ReadTerminalConfig(frame), settings.Monochrome, frame.Common);
  // Comes after the two steps that fill SharedContext, and before NetworkFlag is asked for below.
  UnpackSharedContext(frame);
  if (!DataFileExists(frame, kOperatorFile)) {
    // Where a share is only not mounted, init would begin a second set of data in its place.
    AdviseInit("The data path " + frame.Common.DataPath + " holds no operator file.",
               frame.NetworkFlag ? "Is the shared folder mounted?  If it is, " : "");
  }
}

std::string RunStarter(const ProgramCall& call) {
  // Has to be read before TakeSettings, which writes a ProgramName into the same block. The name
  // is empty only when no program has run yet, so a later return to the starter goes straight to
  // the log-on.
  const bool asks_for_date = call.Station.Settings.AskDate && call.Common.ProgramName.empty();
  // Nothing is handed to the starter, so it makes a context before the start-up asks for one.
  TakeSettings(call.Station.Settings, call.Common);
  FrameState frame(call);
  const ProgramStep main = [&] {
    // Runs inside the step and not ahead of it, so that an error about an unfit station is raised
    // under RunProgram.
    FillCommonBlock(frame);
    return asks_for_date ? program_name::kDateEntry : program_name::kLogon;
  };
  return RunProgram(frame, {.Main = main});
}

std::string RunFatalNotice(const ProgramCall& call) {
  FrameState frame(call);
  const ProgramStep main = [&] {
    ClearScreen(frame);
    UseErrorColours(frame);
    ShowMessage(frame, 12, " Work cannot go on.  Zevro ends here. ");
    UseTextColours(frame);
    const std::string& remedy = frame.Common.ProgramParameters;
    if (!remedy.empty()) ShowMessage(frame, 14, remedy + "  Then start again.");
    // The mark goes on the station, because the frame ends with this function.
    frame.Station.Failed = true;
    return program_name::kNone;
  };
  return RunProgram(frame, {.Main = main});
}

}  // namespace zevro
