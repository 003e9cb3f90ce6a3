// The smallest program on the real terminal, for the tests to watch through tmux.
//
// It draws a sample and lists the code of every key. "w" counts until Esc, "p" waits briefly, and
// "q" ends it. With an argument it reads a password instead. It ends with status 3 after a hang-up
// or a termination signal.
#include <unistd.h>

#include <iostream>
#include <string>

#include "base/code_page.h"
#include "station/host_terminal.h"
#include "station/keyboard.h"
#include "station/shell.h"

namespace zevro {
namespace {

void DrawSample(Screen& screen) {
  screen.PrintAt(1, 1, "pid " + std::to_string(getpid()));
  screen.SetColour({14, 1});
  screen.PrintAt(2, 1, Cp437("┌─╥─┐"));
  screen.SetColour({4 + kBlink, 11});
  screen.PrintAt(3, 1, "\x1B[2J\r\a");
  screen.SetColour({});
  screen.PrintAt(25, 75, "corner");
  screen.PrintAt(5, 1, "keys:");
  screen.ShowCursor();
}

void CountUntilEscape(Screen& screen, Keyboard& keyboard) {
  const Position cursor = screen.Cursor();
  for (long count = 0; !keyboard.TakeEscape(); ++count) {
    screen.PrintAt(10, 1, "counting " + std::to_string(count));
  }
  screen.Locate(cursor.Row, cursor.Column);
}

void ListKeys() {
  HostTerminal terminal(false);
  Screen screen(terminal);
  Keyboard keyboard(terminal, screen);
  DrawSample(screen);
  for (Key key = keyboard.Wait(); key != CharacterKey('q'); key = keyboard.Wait()) {
    if (key == CharacterKey('w')) CountUntilEscape(screen, keyboard);
    if (key == CharacterKey('p')) key = keyboard.Wait(std::chrono::milliseconds(20));
    screen.Print(ScanCode(key) != 0 ? " #" + std::to_string(ScanCode(key))
                                    : " " + std::to_string(static_cast<int>(key)));
  }
  screen.Clear();
  screen.PrintAt(25, 1, "Goodbye.");
  screen.Show();
}

void MeasurePassword() {
  const std::optional<std::string> password = ReadPassword("Password: ");
  std::cout << (password ? "length " + std::to_string(password->size()) : "none") << '\n';
}

}  // namespace
}  // namespace zevro

int main(int argc, char** /*argv*/) {
  if (argc > 1) {
    zevro::MeasurePassword();
    return 0;
  }
  if (!zevro::HostTerminal::IsAvailable()) return 2;
  try {
    zevro::ListKeys();
  } catch (const zevro::TerminalClosed&) {
    return 3;
  }
}
