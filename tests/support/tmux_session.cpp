/*
 * Runs a command in a tmux server of its own, and lets a test type at it and read its screen. The
 * constructor writes the configuration and the command into a temporary folder and starts a
 * detached session. From then on every action is one run of the tmux client, which finds the
 * server by the socket in that folder. Waiting is done by looking again and again; a timeout
 * becomes a failed assertion, while a failed client raises an exception.
 */
#include "support/tmux_session.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/text.h"

namespace zevro::test {
namespace {

// Generous, because only a test that fails ever waits so long.
constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kLookInterval{10};

// Without the status line, all the rows belong to the program.
constexpr std::string_view kConfiguration =
    "set -g status off\n"
    "set -g default-shell /bin/sh\n";

// Keeps the screen after the command, but not for ever if the test dies without cleaning up. The
// trap lets this shell outlive a Ctrl-C that is meant for the command.
constexpr std::string_view kWrapper = R"(trap : INT; /bin/sh "$0"; exec sleep 600)";

// A hang-up comes with a SIGCONT, which can cancel the stop that the leak checker is waiting for at
// the process's exit, and leave it spinning for ever.
constexpr std::string_view kNoLeakCheck = "export ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"\n";

// Standard error joins the output, so that the exception can quote the complaint. The input is
// empty, which keeps the command from reading the test's own. One final newline is dropped.
std::string OutputOf(const std::string& command) {
  FILE* pipe = popen((command + " </dev/null 2>&1").c_str(), "re");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  std::string output;
  // The byte is held as an int, which keeps EOF apart from every byte value.
  for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) {
    output += CharacterOf(byte);
  }
  if (pclose(pipe) != 0) throw std::runtime_error(command + " failed: " + output);
  if (output.ends_with('\n')) output.pop_back();
  return output;
}

}  // namespace

// Nothing is special to the shell inside single quotes except the quote itself, which is closed,
// escaped and opened again: don't becomes 'don'\''t'.
std::string ShellQuoted(std::string_view word) {
  std::string quoted = "'";
  for (const char character : word) {
    quoted += character == '\'' ? R"('\'')" : std::string(1, character);
  }
  return quoted + "'";
}

TmuxSession::TmuxSession(const std::string& command, int columns, int rows) {
  // Both files must exist before the session starts, because tmux and the shell in it read them.
  WriteHostFile(folder_ / "tmux.conf", kConfiguration);
  WriteHostFile(folder_ / "command", std::string(kNoLeakCheck) + command);
  // The size is given because no terminal is attached to take it from. The word after the wrapper
  // becomes its $0, the path of the command's file.
  Tmux({"-f", folder_ / "tmux.conf", "new-session", "-d", "-x", std::to_string(columns), "-y",
        std::to_string(rows), "/bin/sh", "-c", std::string(kWrapper), folder_ / "command"});
}

// An exception must not leave a destructor, so a server that cannot be stopped is reported as a
// failure of the test.
TmuxSession::~TmuxSession() {
  try {
    if (open_) HangUp();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what();
  }
}

// Splits at blanks, so "Down Down Enter" is three keys. The "--" lets a name begin with a dash.
void TmuxSession::Keys(std::string_view names) {
  std::vector<std::string> arguments = {"send-keys", "--"};
  std::istringstream words{std::string(names)};
  for (std::string name; words >> name;) arguments.push_back(name);
  Tmux(arguments);
}

// In hexadecimal, so that tmux takes nothing for a key's name or the end of a command.
void TmuxSession::Text(std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string> arguments = {"send-keys", "-H"};
  for (const char byte : text) {
    // "A;" is sent as 41 and 3b.
    arguments.push_back((std::ostringstream() << std::hex << CodeOf(byte)).str());
  }
  Tmux(arguments);
}

// The bell shows that the keys were taken only if the program rings at the added character and not
// at one of the keys.
testing::AssertionResult TmuxSession::KeysThenBell(std::string_view names) {
  Keys(names);
  Text("€");
  return WaitUntil([&] { return Property("#{window_bell_flag}") == "1"; });
}

testing::AssertionResult TmuxSession::WaitFor(std::string_view text) const {
  return WaitUntil([&] { return Contains(Screen(), text); }) << "\nwanted: " << text;
}

testing::AssertionResult TmuxSession::WaitUntilGone(std::string_view text) const {
  return WaitUntil([&] { return !Contains(Screen(), text); }) << "\nnot wanted: " << text;
}

testing::AssertionResult TmuxSession::WaitUntil(const std::function<bool()>& condition) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is looked at before the clock, so one that already holds costs no delay, and
  // there is a last look after the final pause.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      // After HangUp there is no server left to ask for the screen.
      return testing::AssertionFailure() << "waited in vain; the screen:\n"
                                         << (open_ ? Screen() : "(closed)");
    }
    std::this_thread::sleep_for(kLookInterval);
  }
  return testing::AssertionSuccess();
}

std::string TmuxSession::Screen() const { return Tmux({"capture-pane", "-p"}); }

std::string TmuxSession::Row(int row) const { return CaptureRow(row, "-p"); }

// The added "e" keeps the escape sequences for colours in the text.
std::string TmuxSession::ColouredRow(int row) const { return CaptureRow(row, "-pe"); }

// tmux counts from 0 and Position from 1, so "4 9" becomes row 5, column 10.
Position TmuxSession::Cursor() const {
  Position from_zero;
  std::istringstream(Property("#{cursor_y} #{cursor_x}")) >> from_zero.Row >> from_zero.Column;
  return {from_zero.Row + 1, from_zero.Column + 1};
}

std::string TmuxSession::Property(const std::string& format) const {
  return Tmux({"display-message", "-p", format});
}

void TmuxSession::Resize(int columns, int rows) {
  Tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

void TmuxSession::HangUp() {
  // Cleared first, so that the destructor does not try again if the command fails.
  open_ = false;
  Tmux({"kill-server"});
}

// Every argument is quoted because the command goes through a shell, where a bare "#{cursor_y}"
// would start a comment. The variables of a surrounding tmux are removed, and the locale is fixed
// to UTF-8 whatever the test's own is.
std::string TmuxSession::Tmux(const std::vector<std::string>& arguments) const {
  std::string command = "env -u TMUX -u TMUX_PANE LC_ALL=C.UTF-8 tmux -u -S " +
                        ShellQuoted((folder_ / "socket").string());
  for (const std::string& argument : arguments) command += ' ' + ShellQuoted(argument);
  return OutputOf(command);
}

std::string TmuxSession::CaptureRow(int row, const std::string& options) const {
  const std::string line = std::to_string(row - 1);
  return Tmux({"capture-pane", options, "-S", line, "-E", line});
}

}  // namespace zevro::test
