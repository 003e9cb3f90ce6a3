// The panel beside the colour fields that shows what is being chosen, and the check that keeps
// text from vanishing into its background.
//
// A pair of colours is four fields: foreground and background, each for both kinds of display.
// It is shown and checked when the last of the four is left, which every walk to the end of the
// screen has to pass.
#pragma once

#include "frame/maintenance_frame.h"
#include "runtime/display_colours.h"

namespace zevro {

// The record under the fields is the frame's MainFile.
struct Preview {
  MaintenanceFrame& Frame;
  bool Monochrome = false;

  // What the panel is drawn in: the colours in use at first, then those of the fields as the walk
  // checks them. At its end they are the ones that the record hands over.
  DisplayColours HandOverColours;
};

// Draws the whole panel.
void ColourPreview(const Preview& preview);

// These two work on the field just accepted, and do nothing unless it ends a pair. The check
// refuses equal colours in either column, and sends the walk back to the pair's first field.
void UpdateColourPreview(Preview& preview);
void CheckForegroundBackground(Preview& preview);

// From here on, also in the following programs, the cursor is the one in the fields.
void ApplyCursorShape(const Preview& preview);

}  // namespace zevro
