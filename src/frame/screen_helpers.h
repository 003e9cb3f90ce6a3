// The small routines that every program uses to choose colours, show messages and wait for keys.
//
// Rows 1 and 2 are the heading, 3 to 23 the page, 24 the command line and 25 the help line.
#pragma once

#include <string_view>

#include "frame/frame_state.h"
#include "runtime/windows.h"
#include "station/key.h"

namespace zevro {

// The last column that is blanked with a row.
inline constexpr int kLastTextColumn = 79;

// Where a program says that it is opening its files, or loading the next program.
inline constexpr int kBannerRow = 10;

void UseHeadingColours(FrameState& frame);
void UseMenuColours(FrameState& frame);
void UseTextColours(FrameState& frame);
void UseErrorColours(FrameState& frame);
void UseMessageColours(FrameState& frame);
void UseEntryColours(FrameState& frame);

// Both leave the text colours selected. ResetScreen also draws the heading with the ScreenTitle,
// and puts the cursor on row 3.
void ClearScreen(FrameState& frame);
void ResetScreen(FrameState& frame);

// Blanks a row, or these columns of it, in the current colour.
void BlankRow(FrameState& frame, int row, int first_column = 1, int last_column = kLastTextColumn);

// Blanks rows 24 and 25. Leaves the cursor on row 25 and the error colours selected.
void ClearStatusLines(FrameState& frame);

// Blanks everything from the cursor up to column 79 of row 24. The cursor stays.
void ClearRestOfLine(FrameState& frame);

// Centres the text on the row, in the current colour.
void ShowMessage(FrameState& frame, int row, std::string_view text);

// On row 25, in the error colours.
void ClearAndShowMessage(FrameState& frame, std::string_view text);

// The same until Enter or Esc is pressed; returns which.
Key ShowMessageAndWait(FrameState& frame, std::string_view text);

// Blanks the status lines and shows the text on row 24, in the message colours.
void ShowCommandLine(FrameState& frame, std::string_view text);

// "Loading next program.", on the banner row.
void ShowLoadingMessage(FrameState& frame);

Key WaitKey(FrameState& frame);
Key WaitEnterOrEsc(FrameState& frame);  // every other key beeps
void FlushKeyboard(FrameState& frame);

}  // namespace zevro
