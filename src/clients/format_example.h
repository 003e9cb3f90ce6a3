// The window that shows what an invoice format looks like.
//
// The examples are sections of the text file GETINVFM.HLP in the current directory. A section opens
// with "$$", the category's digit and the format's letter, and closes with "$$"; "$$$" ends the
// file. The first character of code 254 in a line stands for 55 blanks.
#pragma once

#include <string_view>

#include "frame/frame_state.h"

namespace zevro {

// The part of an invoice that a format is for.
struct FormatCategory {
  char Digit = '1';
  std::string_view Title;
};

// Until Esc is pressed. The screen is then as it was.
void ShowFormatExample(FrameState& frame, const FormatCategory& category, char letter);

}  // namespace zevro
