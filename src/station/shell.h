// What the set-up commands need from the shell that started them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zevro {

bool InputIsTerminal();

// One line of standard input without its end, or nothing at the end of input. What follows the
// line is left unread. On a terminal the prompt goes to standard error, and the line is not shown.
std::optional<std::string> ReadPassword(std::string_view prompt);

// Everything that is left of standard input.
std::string ReadAllInput();

// Nothing when the variable is not set.
std::optional<std::string> EnvironmentValue(const char* name);

}  // namespace zevro
