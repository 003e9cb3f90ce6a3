#include "station/host_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace zevro {
namespace {

constexpr std::chrono::microseconds kShowInterval{1'000'000 / 30};
constexpr std::chrono::milliseconds kPollInterval{5};
constexpr int kReadSize = 4096;

// In short lines, for a narrow window.
constexpr std::string_view kEnlargeRequest =
    "Please enlarge this window\r\nto 80 columns by 25 rows,\r\nor go back with Esc.";

// A serial line reports no size, and is taken on trust.
bool WindowIsTooSmall() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return false;
  return size.ws_row < kScreenRows || size.ws_col < kScreenColumns;
}

}  // namespace

bool HostTerminal::IsAvailable() { return isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0; }

HostTerminal::~HostTerminal() {
  if (!mode_) return;
  mode_.reset();
  Send(PlainText(image_));
}

void HostTerminal::Show(const ScreenImage& image) {
  image_ = image;
  AttendToWindow();
  Repaint();
  last_shown_ = Time::now();
}

void HostTerminal::ShowWhenDue(const ScreenImage& image) {
  if (Time::now() - last_shown_ >= kShowInterval) Show(image);
}

void HostTerminal::Bell() { Send("\a"); }

Key HostTerminal::WaitKey(Patience patience) {
  const Key key = NextKey(patience ? Deadline(Time::now() + *patience) : std::nullopt);
  last_shown_ = Time::now();
  return key;
}

Key HostTerminal::PollKey() {
  const Time::time_point now = Time::now();
  if (now - last_empty_poll_ < kPollInterval) return TakeKey();
  const Key key = NextKey(now);
  if (key == Key::kNone) last_empty_poll_ = now;
  return key;
}

// Takes the terminal over the first time, and draws afresh after whatever may have spoilt it.
TerminalMode& HostTerminal::AttendToWindow() {
  if (mode_ && !mode_->TakeDisturbance()) return *mode_;
  if (!mode_) {
    mode_.emplace(TerminalMode::Kind::kRaw, kCloseDisplay);
    Send(kOpenDisplay);
  }
  too_small_ = WindowIsTooSmall();
  if (too_small_) Send(painter_.PaintNotice(kEnlargeRequest));
  painter_.Forget();
  Repaint();
  return *mode_;
}

void HostTerminal::Repaint() {
  if (!too_small_) Send(painter_.Paint(image_));
}

void HostTerminal::Send(std::string_view bytes) {
  if (!WriteToTerminal(bytes)) closed_ = true;
}

Key HostTerminal::NextKey(Deadline deadline) {
  Key key = TakeKey();
  while (key == Key::kNone) {
    if (closed_) throw TerminalClosed{};
    Receive(deadline);
    key = TakeKey();
    if (deadline && Time::now() >= *deadline && !closed_) break;
  }
  return key;
}

Key HostTerminal::TakeKey() { return too_small_ ? decoder_.TakeOnlyEscape() : decoder_.Take(); }

// A key that has begun to arrive is seen to its end, even past the deadline: otherwise a program
// that discards the waiting keys would miss an Esc among them.
void HostTerminal::Receive(Deadline deadline) {
  ReadBytes(deadline);
  while (const auto grace = decoder_.Grace()) {
    const Time::time_point end = Time::now() + *grace;
    bool more = false;
    while (!more && !closed_ && Time::now() < end) more = ReadBytes(end);
    if (!more) decoder_.GiveUpWaiting();
  }
  if (decoder_.TakeRefusal()) Bell();
}

// False when nothing came: by the deadline, or before the window needed attention.
bool HostTerminal::ReadBytes(Deadline deadline) {
  const TerminalMode& mode = AttendToWindow();
  if (!mode.AwaitInput(deadline ? std::optional(*deadline - Time::now()) : std::nullopt)) {
    if (mode.Ended()) closed_ = true;
    return false;
  }
  std::array<char, kReadSize> bytes;
  const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
  if (count > 0) {
    decoder_.Feed({bytes.data(), static_cast<std::size_t>(count)});
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    closed_ = true;
  }
  return count > 0;
}

}  // namespace zevro
