// What a program is, and the state that every program has for one run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "frame/common_block.h"
#include "runtime/display_colours.h"
#include "runtime/file_manager.h"
#include "station/station.h"

namespace zevro {

// What a program is started with.
struct ProgramCall {
  zevro::Station& Station;
  CommonBlock& Common;
  std::function<bool(std::string_view name)> CanLoad;
};

// A program returns the name of the one to load next, or an empty name to end the work.
using Program = std::string (*)(const ProgramCall& call);

struct FrameState {
  // Not explicit, so that a program's state, which begins with its frame, is made by `{call}`.
  FrameState(const ProgramCall& call);
  FrameState(const FrameState&) = delete;
  FrameState& operator=(const FrameState&) = delete;

  zevro::Station& Station;
  zevro::Screen& Screen;  // the station's, since nearly every routine writes on it
  CommonBlock& Common;
  std::function<bool(std::string_view name)> CanLoad;

  // From the context string. The other colours are in Common.ColourInts.
  bool NetworkFlag = false;
  std::string OperatorId;
  std::string OperatorRights;
  Colour HeadingColour;
  int BorderColour = 0;
  Colour ErrorColour;
  Colour MessageColour;
  zevro::DateOrder DateOrder = zevro::DateOrder::kMonthFirst;
  int RecordManagerTag = 0;
  CursorShape Cursor;  // a working copy of Common.Cursor
  DateTime Today;      // when the program started

  FileCallBlock FileCall;
  std::string LastReadKey;

  bool OwnErrorSwitch = false;  // the program deals with the error at hand, not the error report
  int ErrorCount = 0;           // the errors that have reached the trap
};

// A routine that takes the program's state first, as a hook: `.SetUp = Hook(ClientSetUp, program)`.
template <typename Routine, typename State>
auto Hook(Routine routine, State& program) {
  return std::bind_front(routine, std::ref(program));
}

// The first thing that every program does. Raises error 245 when nothing was handed over.
void ProgramStartup(FrameState& frame);

// The rest of the start-up, for a program that has made a context of its own.
void UnpackSharedContext(FrameState& frame);

// The colours that are in use now.
DisplayColours CurrentColours(const FrameState& frame);

}  // namespace zevro
