/*
 * Reads passwords and bulk text from standard input, and looks up environment variables. Both
 * kinds of reading go through ReadInput, which repeats a read that a signal interrupted. No bytes
 * are kept between calls, so ReadAllInput can follow ReadPassword and get the rest.
 */
#include "station/shell.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <span>

#include "base/error.h"
#include "station/terminal_mode.h"

namespace zevro {
namespace {

// 0 at the end of input.
std::size_t ReadInput(std::span<char> buffer) {
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count >= 0) return count;
    if (errno != EINTR) Raise(ErrorNumber::kInputOutput, "The standard input cannot be read.");
  }
}

// Unbuffered, because the input after the password belongs to whoever reads next.
std::optional<char> ReadByte() {
  char byte = 0;
  return ReadInput({&byte, 1}) > 0 ? std::optional(byte) : std::nullopt;
}

std::optional<std::string> ReadLine() {
  std::optional<char> byte = ReadByte();
  // Only an end of input before the first byte gives nothing. An empty line gives an empty string,
  // and a last line without a newline still counts.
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
  // The user's Enter is not echoed either, so the line on the screen is ended here.
  std::cerr << '\n';
  return password;
}

std::string ReadAllInput() {
  std::string text;
  std::array<char, 65536> buffer{};
  while (const std::size_t count = ReadInput(buffer)) text.append(buffer.data(), count);
  return text;
}

std::optional<std::string> EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty gives an empty string instead.
  if (value == nullptr) return std::nullopt;
  return value;
}

}  // namespace zevro
