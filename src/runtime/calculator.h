// The hot-key pop-up: a one-line calculator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/display_colours.h"
#include "station/station.h"

namespace zevro {

// Numbers with + - * / between them, products first. Nothing when it has no value.
std::optional<double> Calculate(std::string_view sum);

// Shows the result as the sum is typed, rounded to at most `decimals` places. Enter gives that
// text, and Esc nothing. The screen is then as it was.
std::optional<std::string> RtHotKeyUtility(Station& station, const DisplayColours& colours,
                                           int decimals);

}  // namespace zevro
