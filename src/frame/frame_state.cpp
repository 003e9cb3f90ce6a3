/*
 * Sets up the state of one run from the call and the shared context string. The constructor only
 * binds references and copies CanLoad; the context values arrive with UnpackSharedContext, which
 * ProgramStartup calls once it knows that something was handed over. CurrentColours gathers the
 * colours again from the two places where unpacking puts them.
 */
#include "frame/frame_state.h"

#include "base/error.h"

namespace zevro {

FrameState::FrameState(const ProgramCall& call)
    : Station(call.Station),
      Screen(call.Station.Screen),
      Common(call.Common),
      CanLoad(call.CanLoad) {}

void ProgramStartup(FrameState& frame) {
  frame.Screen.HideCursor();
  // An empty ExitMode means that no program handed over, so this is tested before the context is
  // read.
  if (frame.Common.ExitMode.empty()) {
    Raise(ErrorNumber::kNoHandOver,
          "This program cannot be started by itself.  Start zevro and choose it from the menu.");
  }
  UnpackSharedContext(frame);
}

void UnpackSharedContext(FrameState& frame) {
  CommonBlock& common = frame.Common;
  const RecordBuffer& context = common.SharedContext;
  frame.NetworkFlag = context.GetCode(shared_context::kNetworkFlag) != 0;
  frame.OperatorId = context.Get(shared_context::kOperatorId);
  frame.OperatorRights = context.Get(shared_context::kRights);
  // Code 0 is day first; any other code gives month first.
  const bool day_first = context.GetCode(shared_context::kDateOrder) == 0;
  frame.DateOrder = day_first ? DateOrder::kDayFirst : DateOrder::kMonthFirst;
  frame.RecordManagerTag = context.GetInteger(shared_context::kRecordManagerTag);

  const DisplayColours colours = GetDisplayColours(context);
  frame.HeadingColour = colours.Heading;
  frame.BorderColour = colours.Border;
  frame.ErrorColour = colours.Error;
  frame.MessageColour = colours.Message;
  // These three go into the common block and the other colours into the frame, so a later change
  // to either shows in CurrentColours.
  common.ColourInts = {.Menu = colours.Menu, .Text = colours.Text, .Entry = colours.Entry};
  common.EntryColourInts = colours.Entry;

  frame.Cursor = common.Cursor;
  frame.Today = frame.Station.Clock.Now();
}

DisplayColours CurrentColours(const FrameState& frame) {
  const ColourInts& shared = frame.Common.ColourInts;
  return {.Heading = frame.HeadingColour,
          .Menu = shared.Menu,
          .Border = frame.BorderColour,
          .Text = shared.Text,
          .Entry = shared.Entry,
          .Error = frame.ErrorColour,
          .Message = frame.MessageColour};
}

}  // namespace zevro
