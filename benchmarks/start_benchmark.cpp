// The real executable on a pseudo-terminal: how soon it is ready, how much memory it takes, and how
// much it sends for a key.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string>

#include "base/number_text.h"
#include "ratio.h"
#include "support/test_station.h"

namespace zevro::bench {
namespace {

// Starts the executable as a child process on a pseudo-terminal and plays the user: it reads what
// the program sends, writes keys to it and looks up its memory in /proc. Each benchmark waits for
// the log-on text before it goes on, since that shows the program is ready for input. The child is
// killed when its object goes, so each round has a new process.
constexpr char kLogonReady[] = "characters.";  // the end of the log-on screen's last row

class RunningZevro {
 public:
  explicit RunningZevro(const std::string& station) {
    winsize size{.ws_row = kScreenRows, .ws_col = kScreenColumns};
    // The size is set at the fork, so the program finds a terminal of the expected rows and
    // columns from its first moment.
    process_ = forkpty(&terminal_, nullptr, nullptr, &size);
    if (process_ < 0) throw std::runtime_error("no pseudo-terminal");
    // Only the child gets here. `_exit` is reached only if execl fails, and ends the child without
    // running the cleanup inherited from the benchmark.
    if (process_ == 0)
      _exit(execl(ZEVRO_EXECUTABLE, "zevro", "--station", station.c_str(), nullptr));
  }
  RunningZevro(const RunningZevro&) = delete;
  RunningZevro& operator=(const RunningZevro&) = delete;
  ~RunningZevro() {
    kill(process_, SIGKILL);
    // Collects the killed child, so that no zombie is left behind and it is gone before the next
    // round.
    waitpid(process_, nullptr, 0);
    close(terminal_);
  }

  void Type(std::string_view bytes) const {
    if (write(terminal_, bytes.data(), bytes.size()) < 0) throw std::runtime_error("cannot type");
  }

  // Blanks that are on the screen already are not sent again, so the text should be one word.
  void ReadUntil(std::string_view word) const {
    // The output is gathered up because a word may be split between two reads. Whatever came after
    // the word in the last read is dropped.
    for (std::string sent; !Contains(sent, word);) sent += Read();
  }

  std::string ReadUntilQuiet() const {
    std::string sent;
    // Ends once nothing has arrived for 100 milliseconds.
    for (pollfd wanted{terminal_, POLLIN}; poll(&wanted, 1, 100) > 0;) sent += Read();
    return sent;
  }

  double ResidentMegabytes() const {
    const std::string status = test::ReadHostFile("/proc/" + std::to_string(process_) + "/status");
    const std::size_t line = status.find("VmHWM:\t");
    // VmHWM is the peak of resident memory, not the present amount, and is given in kB: 6144 there
    // yields 6.
    return NumberValue(status.substr(status.find('\t', line) + 1)) / 1024;
  }

 private:
  std::string Read() const {
    std::array<char, 4096> buffer{};
    const ssize_t count = read(terminal_, buffer.data(), buffer.size());
    if (count <= 0) throw std::runtime_error("zevro has ended");
    return {buffer.data(), static_cast<std::size_t>(count)};
  }

  pid_t process_ = 0;
  int terminal_ = -1;
};

void MillisecondsToTheLogon(benchmark::State& state) {
  const test::TestStation station({.Sample = true, .RealDisk = true});
  std::vector<double> times;
  for ([[maybe_unused]] auto round : state) {
    // Declared outside the timed call, so that killing the process and waiting for it do not
    // count.
    std::optional<RunningZevro> zevro;
    times.push_back(SecondsOf([&] { zevro.emplace(station.HostPath("")).ReadUntil(kLogonReady); }));
    state.SetIterationTime(times.back());
  }
  ReportAgainstLimit(state, "ms", 1000 * Median(times), 15);
}
BENCHMARK(MillisecondsToTheLogon)->Apply(Rounds<51>);

void MegabytesAtTheMenu(benchmark::State& state) {
  const test::TestStation station({.Sample = true, .RealDisk = true});
  for ([[maybe_unused]] auto round : state) {
    const RunningZevro zevro(station.HostPath(""));
    zevro.ReadUntil(kLogonReady);
    // The last sequence is what an xterm sends for F9.
    zevro.Type(std::string("999\r") + test::kPassword + "\x1B[20~");
    zevro.ReadUntil("Clients");
    ReportAgainstLimit(state, "MB", zevro.ResidentMegabytes(), 8);
  }
}
BENCHMARK(MegabytesAtTheMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BytesForATypedCharacter(benchmark::State& state) {
  const test::TestStation station({.Sample = true, .RealDisk = true});
  for ([[maybe_unused]] auto round : state) {
    const RunningZevro zevro(station.HostPath(""));
    zevro.ReadUntil(kLogonReady);
    // Takes in the rest of the log-on screen, which would otherwise count as the answer to the
    // key.
    zevro.ReadUntilQuiet();
    zevro.Type("9");
    ReportAgainstLimit(state, "bytes", Length(zevro.ReadUntilQuiet()), 19);
  }
}
BENCHMARK(BytesForATypedCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zevro::bench
