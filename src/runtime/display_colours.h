// The colours that a terminal is configured with, one pair for each kind of text.
#pragma once

#include "station/screen_image.h"

namespace zevro {

struct DisplayColours {
  Colour Heading;
  Colour Menu;
  int Border = 0;
  Colour Text;
  Colour Entry;
  Colour Error;
  Colour Message;

  bool operator==(const DisplayColours&) const = default;
};

// How a highlighted item stands out from those around it.
constexpr Colour Inverse(Colour colour) { return {colour.Background, colour.Foreground % kBlink}; }

}  // namespace zevro
