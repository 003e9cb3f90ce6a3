#include "station/shell.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "base/error.h"
#include "station/terminal_mode.h"

namespace zevro {
namespace {

// Unbuffered, because the input after the password belongs to whoever reads next.
std::optional<char> ReadByte() {
  char byte = 0;
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, &byte, 1);
    if (count >= 0) return count > 0 ? std::optional(byte) : std::nullopt;
    if (errno != EINTR) Raise(ErrorNumber::kInputOutput, "The standard input cannot be read.");
  }
}

std::optional<std::string> ReadLine() {
  std::optional<char> byte = ReadByte();
  if (!byte) return std::nullopt;
  std::string line;
  for (; byte && *byte != '\n'; byte = ReadByte()) line += *byte;
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace

bool InputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

std::optional<std::string> ReadPassword(std::string_view prompt) {
  if (!InputIsTerminal()) return ReadLine();
  const TerminalMode hidden(TerminalMode::Kind::kLinesWithoutEcho);
  std::cerr << prompt;
  std::optional<std::string> password = ReadLine();
  std::cerr << '\n';
  return password;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return value;
}

}  // namespace zevro
