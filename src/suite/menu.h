// ZEVMENU, the main menu. It is here that an operator's rights are enforced.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

// The letters of the choices that need a right, in the order of the rights.
inline constexpr std::string_view kRightLetters = "ABCDEFGHIJKLMNOPQRST";

std::string RunMenu(const ProgramCall& call);

}  // namespace zevro
