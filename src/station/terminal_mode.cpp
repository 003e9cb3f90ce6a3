#include "station/terminal_mode.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace zevro {
namespace {

constexpr std::array kFatalSignals = {SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,  SIGABRT, SIGBUS,
                                      SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,  SIGPIPE, SIGALRM,
                                      SIGXCPU, SIGXFSZ, SIGSYS,  SIGVTALRM};
// In raw mode these end the work instead, as the closing of its window does.
constexpr std::array kEndingSignals = {SIGHUP, SIGTERM};
constexpr std::size_t kHandlerStackSize = std::size_t{64} * 1024;

// The system's only mutable global: a signal handler can reach nothing else.
struct HandlerState {
  termios Original;
  termios Changed;
  std::string_view LastWords;
  std::array<std::optional<struct sigaction>, NSIG> Replaced;
  std::array<char, kHandlerStackSize> Stack;
  volatile std::sig_atomic_t Ended;
  volatile std::sig_atomic_t Disturbed;
} handler_state;

// Holds every signal back for as long as it lives.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before_);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

  const sigset_t& Before() const { return before_; }

 private:
  sigset_t before_;
};

// Nothing here can fail unless the terminal is gone, and then there is nothing to put back.
void PutBack() {
  tcsetattr(STDIN_FILENO, TCSANOW, &handler_state.Original);
  WriteToTerminal(handler_state.LastWords);
  for (int signal = 1; signal < NSIG; ++signal) {
    auto& replaced = handler_state.Replaced[signal];
    if (replaced) sigaction(signal, &*replaced, nullptr);
    replaced.reset();
  }
}

void OnFatalSignal(int signal) {
  PutBack();
  raise(signal);
}

void OnEnd(int /*signal*/) { handler_state.Ended = 1; }

void OnResize(int /*signal*/) { handler_state.Disturbed = 1; }

// While the process stood still, the shell has had the terminal and set its own mode. Continued in
// the background, it stops here again until it has the terminal; so this handler holds no signal
// back, neither the one that stops it nor one that is to end it meanwhile.
void OnContinue(int /*signal*/) {
  const int interrupted_errno = errno;
  tcsetattr(STDIN_FILENO, TCSANOW, &handler_state.Changed);
  handler_state.Disturbed = 1;
  errno = interrupted_errno;
}

// A fatal signal that the process ignores stays ignored.
void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  if (handler == OnFatalSignal && action.sa_handler == SIG_IGN) return;
  handler_state.Replaced.at(signal) = action;
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  sigfillset(&action.sa_mask);
  if (handler == OnContinue) sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

// Without a stack of its own, no handler would run after the stack has overflowed.
void ProvideHandlerStack() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if ((stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {.ss_sp = handler_state.Stack.data(), .ss_size = handler_state.Stack.size()};
  sigaltstack(&stack, nullptr);
}

termios ChangedMode(termios mode, TerminalMode::Kind kind) {
  mode.c_lflag &= ~(ECHO | ECHONL);
  if (kind == TerminalMode::Kind::kRaw) {
    mode.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXON);
    mode.c_lflag &= ~(ICANON | IEXTEN | ISIG);
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
  }
  return mode;
}

}  // namespace

TerminalMode::TerminalMode(Kind kind, std::string_view last_words) {
  // A job in the background stops here, until the shell has handed the terminal over.
  tcdrain(STDIN_FILENO);
  const SignalsHeld held;
  handler_state.Ended = tcgetattr(STDIN_FILENO, &handler_state.Original) != 0;
  handler_state.Disturbed = 0;
  handler_state.Changed = ChangedMode(handler_state.Original, kind);
  handler_state.LastWords = last_words;

  ProvideHandlerStack();
  for (const int signal : kFatalSignals) Handle(signal, OnFatalSignal);
  for (const int signal : kEndingSignals) {
    Handle(signal, kind == Kind::kRaw ? OnEnd : OnFatalSignal);
  }
  Handle(SIGWINCH, OnResize);
  Handle(SIGCONT, OnContinue);
  Handle(SIGTSTP, SIG_IGN);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &handler_state.Changed) != 0) handler_state.Ended = 1;
}

TerminalMode::~TerminalMode() {
  const SignalsHeld held;
  PutBack();
}

bool TerminalMode::Ended() const { return handler_state.Ended != 0; }

bool TerminalMode::TakeDisturbance() {
  if (handler_state.Disturbed == 0) return false;
  handler_state.Disturbed = 0;
  return true;
}

bool TerminalMode::AwaitInput(std::optional<std::chrono::nanoseconds> time) const {
  // No signal may slip in between the look at the flags and the sleep.
  const SignalsHeld held;
  if (Ended() || handler_state.Disturbed != 0) return false;
  timespec limit{};
  if (time && time->count() > 0) {
    limit = {.tv_sec = time->count() / std::nano::den, .tv_nsec = time->count() % std::nano::den};
  }
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  return ppoll(&input, 1, time ? &limit : nullptr, &held.Before()) > 0;
}

bool WriteToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count >= 0) {
      bytes.remove_prefix(count);
    } else if (errno == EAGAIN) {  // another program has left the terminal non-blocking
      pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT};
      poll(&output, 1, -1);
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace zevro
