// The fixture for tests of the real executable: commands in a shell, and work in a real terminal.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/temporary_folder.h"
#include "support/tmux_session.h"

namespace zevro::test {

using testing::HasSubstr;

// A terminal in which zevro, or one of its links, is running. Each step waits for the screen, and
// the first that waits in vain ends the test.
class Desk : public TmuxSession {
 public:
  using TmuxSession::TmuxSession;

  void See(std::string_view text) const;
  // Presses the keys, then waits for the text. A word that names no key is typed as it stands.
  void Press(std::string_view keys, std::string_view then_see);
  void LogOn(std::string_view id = "999", std::string_view password = "sesame");
};

// The last row of the menu's screen, and so the sign that all of it is there.
inline constexpr char kMenu[] = "Press the letter of your choice";

class ShellTest : public testing::Test {
 protected:
  struct Outcome {
    int Status = 0;
    std::string Output;  // standard output and standard error
  };

  // Both run in the test's folder, with zevro and its links on the path.
  Outcome Shell(const std::string& command) const;
  // When the command has ended, the terminal shows "status " and its exit status.
  Desk Start(const std::string& command) const;

  // A command that has to succeed.
  void Do(const std::string& command) const;

  TemporaryFolder Folder;

 private:
  std::string InFolder(const std::string& command) const;
};

}  // namespace zevro::test
