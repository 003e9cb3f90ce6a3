/*
 * Builds the context for a run from the shell and finds out whether the record manager counts as
 * loaded, which it does when the interrupt from the command line equals the one in the station's
 * settings. The defaults go in first, then the operator, the rights and the tag are put over them,
 * and the shared context is unpacked last, when it is complete.
 */
#include "utilities/standalone_start.h"

#include "base/number_text.h"
#include "base/text.h"
#include "frame/default_context.h"
#include "frame/screen_helpers.h"
#include "records/operator_file.h"

namespace zevro {
namespace {

constexpr int kUsualInterrupt = 124;
constexpr int kInterruptCount = 256;

// Our record manager has no address. Of its segment and its tag it only matters that they are not
// 0.
constexpr int kLoadedMark = 1;

int InterruptNamedIn(std::string_view command_line) {
  // "96 X" gives 96, while "300" is too large and "7A" is no number, so both give 124.
  const std::string_view words = Trim(command_line);
  const std::string_view word = words.substr(0, words.find(' '));
  const bool names_one = IsAllDigits(word) && NumberValue(word) < kInterruptCount;
  return names_one ? WholeNumberValue(word) : kUsualInterrupt;
}

// Whether the record manager is loaded.
bool RecordManagerCheck(FrameState& frame) {
  const Station& station = frame.Station;
  const bool loaded =
      InterruptNamedIn(station.CommandLine) == station.Settings.RecordManagerInterrupt;
  frame.RecordManagerTag = loaded ? kLoadedMark : 0;
  frame.Common.RecordManagerVector = {.Segment = frame.RecordManagerTag};
  return loaded;
}

}  // namespace

StandaloneStart StandaloneContext(FrameState& frame) {
  using namespace shared_context;
  SetDefaultContext(frame.Common, frame.Station.Settings.Monochrome);
  RecordBuffer& context = frame.Common.SharedContext;
  context.Put(kOperatorId, kSystemOperatorId);
  context.Put(kRights, Repeated(kRightGranted, kRights.Width));
  // Has to come before the tag is put into the context, because the check is what sets it in the
  // frame.
  const bool loaded = RecordManagerCheck(frame);
  context.PutInteger(kRecordManagerTag, frame.RecordManagerTag);
  UnpackSharedContext(frame);
  return {.StandaloneRun = true, .RecordManagerMissing = !loaded};
}

void RefuseWithoutRecordManager(FrameState& frame) {
  ClearAndShowMessage(frame, "CANNOT RUN..... NDXKEEPR NOT LOADED.   Press any key.");
  FlushKeyboard(frame);
  WaitKey(frame);
  frame.Station.Failed = true;
}

}  // namespace zevro
