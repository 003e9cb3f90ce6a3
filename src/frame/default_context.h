// The standard values of a CommonBlock, for whoever has to start without one being handed over.
#pragma once

#include "frame/common_block.h"

namespace zevro {

struct DisplaySetup {
  DisplayColours Colours;
  CursorShape Cursor;
};

// Each pair is foreground and background.
inline constexpr DisplaySetup kMonochromeDisplay{.Colours = {.Heading = {15, 0},
                                                             .Menu = {15, 0},
                                                             .Border = 0,
                                                             .Text = {7, 0},
                                                             .Entry = {0, 15},
                                                             .Error = {0, 15},
                                                             .Message = {15, 0}},
                                                 .Cursor = {11, 13}};
inline constexpr DisplaySetup kColourDisplay{.Colours = {.Heading = {14, 0},
                                                         .Menu = {14, 1},
                                                         .Border = 8,
                                                         .Text = {15, 0},
                                                         .Entry = {15, 1},
                                                         .Error = {15, 4},
                                                         .Message = {0, 4}},
                                             .Cursor = {1, 6}};

// Sets the disk error texts, the cursor and a new context string: single-user, month first, the
// standard colours and special keys, and nobody logged on.
void SetDefaultContext(CommonBlock& common, bool monochrome);

}  // namespace zevro
