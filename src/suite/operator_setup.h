// Adding operators, in place of the suite's program that owns their file.
#pragma once

#include <string>
#include <string_view>

#include "frame/frame_state.h"
#include "suite/menu.h"

namespace zevro {

// The texts are as the shell gave them, in UTF-8.
struct OperatorDetails {
  std::string Id;
  std::string Name;
  std::string Rights{kRightLetters};  // the letters of the menu choices allowed
};

// Gives the password, when it is needed.
using PasswordSource = std::function<std::string()>;

// Adds the operator, or replaces the one with this identifier. Identifier and password are taken in
// upper case, as log-on takes them. What log-on could not take raises an error.
void SetOperator(FrameState& frame, const OperatorDetails& details, const PasswordSource& password);

}  // namespace zevro
