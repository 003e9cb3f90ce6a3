// A real terminal of 80 by 25 for one test: a tmux server of its own, which runs a shell command.
//
// It needs no terminal, locale or configuration from outside, and a test may have several. The
// screen stays as it is after the command has ended. Texts are UTF-8; rows and columns count from
// 1. A tmux command that fails throws.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "station/screen_image.h"
#include "support/temporary_folder.h"

namespace zevro::test {

// One word for the shell, whatever it contains.
std::string ShellQuoted(std::string_view word);

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& command, int columns = kScreenColumns,
                       int rows = kScreenRows);
  ~TmuxSession();

  // Keys by their tmux names, between blanks: "F1 Enter Escape BTab C-End M-s". As on any terminal,
  // Escape and a character right behind it are that character with Alt: wait for the screen in
  // between, or press C-c.
  void Keys(std::string_view names);
  // Types the bytes as they are.
  void Text(std::string_view text);
  // Presses the keys, then a character that is refused with the bell, and waits for the bell: the
  // sign that the keys before it have been read. Once only in a session, since the bell stays.
  [[nodiscard]] testing::AssertionResult KeysThenBell(std::string_view names);

  // Each returns as soon as it is so, and fails with a picture of the screen if it never is. Rows
  // are drawn from the top, so wait for the lowest text that is about to change.
  [[nodiscard]] testing::AssertionResult WaitFor(std::string_view text) const;
  [[nodiscard]] testing::AssertionResult WaitUntilGone(std::string_view text) const;
  [[nodiscard]] testing::AssertionResult WaitUntil(const std::function<bool()>& condition) const;

  // Rows come without their trailing blanks.
  std::string Screen() const;
  std::string Row(int row) const;
  // With a sequence such as "\x1B[44m" wherever a colour changes, starting from the plain ones.
  std::string ColouredRow(int row) const;

  Position Cursor() const;
  // Expands a tmux format, such as "#{cursor_flag}".
  std::string Property(const std::string& format) const;

  void Resize(int columns, int rows);
  // Closes the window under the command. Only WaitUntil may be used afterwards.
  void HangUp();

 private:
  std::string Tmux(const std::vector<std::string>& arguments) const;
  std::string CaptureRow(int row, const std::string& options) const;

  TemporaryFolder folder_;
  bool open_ = true;
};

}  // namespace zevro::test
