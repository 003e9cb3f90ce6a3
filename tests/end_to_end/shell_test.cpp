/*
 * Builds shell commands that run inside the test's folder and turns a failed wait or command into
 * an exception, which ends the test from any depth of helper calls.
 */
#include "shell_test.h"

#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

namespace zevro::test {

void Desk::See(std::string_view text) const {
  const testing::AssertionResult seen = WaitFor(text);
  if (!seen) throw std::runtime_error(seen.message());
}

void Desk::Press(std::string_view keys, std::string_view then_see) {
  Keys(keys);
  See(then_see);
}

void Desk::LogOn(std::string_view id, std::string_view password) {
  See("Your operator ID, of up to three");
  Press(std::string(id) + " Enter " + std::string(password) + " F9", kMenu);
}

std::string ShellTest::InFolder(const std::string& command) const {
  // A ZEVRO_STATION set in the developer's own environment would otherwise lead the commands to
  // another station.
  return "cd " + ShellQuoted(Folder.Path().string()) +
         "; unset ZEVRO_STATION; PATH=" + ShellQuoted(ZEVRO_BIN) + ":$PATH; " + command;
}

ShellTest::Outcome ShellTest::Shell(const std::string& command) const {
  // The parentheses make the redirection cover a whole chain of commands. Empty input makes a
  // password prompt fail instead of hanging.
  const int status = std::system(InFolder("(" + command + ") </dev/null >output 2>&1").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadHostFile(Folder / "output")};
}

Desk ShellTest::Start(const std::string& command) const {
  return Desk(InFolder(command + "; echo status $?"));
}

void ShellTest::Do(const std::string& command) const {
  const Outcome outcome = Shell(command);
  if (outcome.Status != 0) throw std::runtime_error(command + " failed:\n" + outcome.Output);
}

}  // namespace zevro::test
