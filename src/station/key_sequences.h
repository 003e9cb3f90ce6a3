// Which escape sequence stands for which key, on every terminal that we know.
#pragma once

#include <string_view>

#include "station/key.h"

namespace zevro {

// The body is what follows the ESC. Key::kNone for a sequence that is no key of ours.
Key KeyOfSequence(std::string_view body);

}  // namespace zevro
