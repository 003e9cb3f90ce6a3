#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "base/text.h"
#include "support/tmux_session.h"

namespace zevro::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string Probe() { return ShellQuoted(TERMINAL_PROBE); }

// Reports how the command ended, and whether it left the terminal's mode as it found it.
std::string Watched(const std::string& command) {
  return "trap : INT; ulimit -c 0; echo earlier output; before=$(stty -g); " + command +
         R"sh(; status=$?; [ "$(stty -g)" = "$before" ] && echo "mode kept, status $status")sh";
}

int ProcessOf(const TmuxSession& session) { return std::stoi(session.Row(1).substr(4)); }

void ExpectTheShellsScreen(const TmuxSession& session) {
  EXPECT_EQ(session.Row(1), "earlier output");
  EXPECT_EQ(session.Property("#{alternate_on} #{cursor_flag} #{wrap_flag}"), "0 1 1");
  EXPECT_THAT(session.ColouredRow(2), Not(HasSubstr("\x1B")));
}

TEST(HostTerminalTest, ShowsColoursBoxesAndControlCodesAndNeverScrolls) {
  TmuxSession session(Probe());
  ASSERT_TRUE(session.WaitFor("corner"));
  EXPECT_THAT(session.ColouredRow(2), HasSubstr("\x1B[93m\x1B[44m┌─╥─┐"));
  EXPECT_THAT(session.ColouredRow(3),
              AllOf(HasSubstr("\x1B[5m"), HasSubstr("\x1B[31m\x1B[106m←[2J♪•")));
  EXPECT_EQ(session.Row(25), Blanks(74) + "corner");
  EXPECT_TRUE(session.WaitUntil([&] { return session.Cursor() == Position{5, 6}; }));
}

TEST(HostTerminalTest, ReadsKeysAndRefusesForeignCharactersWithTheBell) {
  TmuxSession session(Probe());
  ASSERT_TRUE(session.WaitFor("keys:"));
  session.Keys("F1 F10 Up End C-End BTab M-s M-3 Enter BSpace C-c C-z C-s Escape Escape");
  ASSERT_TRUE(session.WaitFor("keys: #59 #68 #72 #79 #117 #15 #31 #61 13 8 27 26 19 27 27"));
  EXPECT_EQ(session.Property("#{window_bell_flag}"), "0");
  session.Text("€é;p");  // the wait after "p" runs out
  EXPECT_TRUE(session.WaitFor("27 27 130 59 0"));
  EXPECT_TRUE(session.WaitUntil([&] { return session.Property("#{window_bell_flag}") == "1"; }));
}

TEST(HostTerminalTest, KeepsKeysTypedBeforeItStarted) {
  const TemporaryFolder folder;
  TmuxSession session("until [ -e " + ShellQuoted((folder / "go").string()) +
                      " ]; do sleep 0.01; done; " + Probe());
  session.Text("a\rb");
  ASSERT_TRUE(session.WaitFor("a\nb"));
  WriteHostFile(folder / "go", "");
  EXPECT_TRUE(session.WaitFor("keys: 97 13 98"));
}

TEST(HostTerminalTest, LongWorkIsShownAndNoticesEscape) {
  TmuxSession session(Probe());
  session.Text("w");
  ASSERT_TRUE(session.WaitFor("counting"));
  const std::string first = session.Row(10);
  EXPECT_TRUE(session.WaitUntil([&] { return session.Row(10) != first; }));
  session.Keys("Escape");
  EXPECT_TRUE(session.WaitFor("keys: 119"));
}

TEST(HostTerminalTest, SmallWindowDiscardsTheKeysUntilItIsEnlarged) {
  TmuxSession session(Probe(), 80, 24);
  ASSERT_TRUE(session.WaitFor("Please enlarge"));
  ASSERT_TRUE(session.KeysThenBell("a F1"));
  session.Resize(100, 30);
  ASSERT_TRUE(session.WaitFor("corner"));
  session.Text("b");
  ASSERT_TRUE(session.WaitFor("keys: 98"));
  session.Resize(79, 25);
  ASSERT_TRUE(session.WaitFor("Please enlarge"));
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitFor("corner"));
  EXPECT_EQ(session.Row(5), "keys: 98");
  EXPECT_TRUE(session.WaitUntilGone("Please enlarge"));
}

TEST(HostTerminalTest, OnlyEscapeActsInASmallWindow) {
  TmuxSession session(Probe(), 80, 24);
  ASSERT_TRUE(session.WaitFor("Please enlarge"));
  ASSERT_TRUE(session.KeysThenBell("q C-c a"));
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitFor("corner"));
  session.Text("b");
  EXPECT_TRUE(session.WaitFor("keys: 27 98"));
}

TEST(HostTerminalTest, NormalEndLeavesTheLastMessageAboveThePrompt) {
  TmuxSession session(Watched(Probe()));
  ASSERT_TRUE(session.WaitFor("corner"));
  session.Text("q");
  ASSERT_TRUE(session.WaitFor("Goodbye.\nmode kept, status 0"));
  ExpectTheShellsScreen(session);
}

TEST(HostTerminalTest, SignalsPutTheTerminalBack) {
  // A hang-up or a termination ends the work, which the probe reports with status 3.
  const std::pair<int, int> cases[] = {{SIGTERM, 3}, {SIGINT, 130}, {SIGABRT, 134}, {SIGHUP, 3}};
  for (const auto& [signal, status] : cases) {
    TmuxSession session(Watched(Probe()));
    ASSERT_TRUE(session.WaitFor("corner"));
    ASSERT_EQ(kill(ProcessOf(session), signal), 0);
    ASSERT_TRUE(session.WaitFor("mode kept, status " + std::to_string(status)));
    ExpectTheShellsScreen(session);
  }
}

TEST(HostTerminalTest, ContinuedInTheBackgroundItWaitsForTheTerminal) {
  const std::string jobs = Probe() + "; bg; wait %1; echo stopped by $?; read; fg";
  TmuxSession session("bash --norc -i -c " + ShellQuoted(jobs));
  ASSERT_TRUE(session.WaitFor("corner"));
  ASSERT_EQ(kill(ProcessOf(session), SIGSTOP), 0);
  ASSERT_TRUE(session.WaitFor("stopped by " + std::to_string(128 + SIGTTOU)));
  session.Text("\na");
  EXPECT_TRUE(session.WaitFor("keys: 97"));
  EXPECT_TRUE(session.WaitUntilGone("stopped by"));
}

// The shell that ignores the signal passes none on, so the probe has only its input to go by.
TEST(HostTerminalTest, HangUpEndsAWaitAndLongWork) {
  for (const auto& [keys, sign] : {std::pair("a", "keys: 97"), std::pair("w", "counting")}) {
    const TemporaryFolder folder;
    WriteHostFile(folder / "status", "");
    TmuxSession session("trap '' HUP; " + Probe() + "; echo $? >" +
                        ShellQuoted((folder / "status").string()));
    session.Text(keys);
    ASSERT_TRUE(session.WaitFor(sign));
    session.HangUp();
    EXPECT_TRUE(session.WaitUntil([&] { return ReadHostFile(folder / "status") == "3\n"; }));
  }
}

TEST(HostTerminalTest, IsNotAvailableWhenEitherSideIsRedirected) {
  const TmuxSession input(Watched(Probe() + " </dev/null"));
  const TmuxSession output(Watched(Probe() + " >/dev/null"));
  EXPECT_TRUE(input.WaitFor("mode kept, status 2"));
  EXPECT_TRUE(output.WaitFor("mode kept, status 2"));
}

TEST(ReadPasswordTest, ShowsNothingAndRestoresTheEchoAlsoAfterASignal) {
  for (const auto& [end, outcome] : {std::pair("Enter", "length 6\nmode kept, status 0"),
                                     std::pair("C-c", "mode kept, status 130")}) {
    TmuxSession session(Watched(Probe() + " password"));
    ASSERT_TRUE(session.WaitFor("Password:"));
    session.Text("secret");
    session.Keys(end);
    EXPECT_TRUE(session.WaitFor(outcome));
    EXPECT_THAT(session.Screen(), Not(HasSubstr("secret")));
  }
}

TEST(ReadPasswordTest, TakesExactlyOneLineOfAPipe) {
  const TmuxSession session(R"(printf 'one\r\n\nthree' | for n in 1 2 3 4; do )" + Probe() +
                            " password; done");
  EXPECT_TRUE(session.WaitFor("length 3\nlength 0\nlength 5\nnone"));
}

}  // namespace
}  // namespace zevro::test
