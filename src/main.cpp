// The zevro executable. Under the name of one of its programs, it starts just that program.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/error.h"
#include "suite/commands.h"
#include "suite/program_table.h"

namespace zevro {
namespace {

// A wrong command line has its own code, so that a calling script can tell it from a program that
// failed.
enum ExitStatus { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

// The two options are looked at first, so they work under a program's own name as well.
ExitStatus Run(const std::string& own_name, const CommandLine& line) {
  if (line.Option("--help")) {
    std::cout << kUsage;
  } else if (line.Option("--version")) {
    std::cout << "zevro " ZEVRO_VERSION "\n";
  } else if (FindProgram(own_name) != nullptr) {
    return RunFromShell(own_name, line) ? kSuccess : kFailure;
  } else {
    return RunCommand(line) ? kSuccess : kFailure;
  }
  return kSuccess;
}

// The general handler stands last, because handlers are tried in order and it would take the more
// specific errors derived from std::exception.
ExitStatus Main(const std::vector<std::string>& words) try {
  // at() throws when there are no words at all, which the last handler reports; past this line,
  // subspan(1) is within bounds.
  const std::string own_name = std::filesystem::path(words.at(0)).filename();
  return Run(own_name, ParseCommandLine(std::span(words).subspan(1)));
} catch (const UsageError& error) {
  std::cerr << "zevro: " << error.what() << " (see \"zevro --help\")\n";
  return kWrongUsage;
} catch (const NumberedError& error) {
  const std::string remedy = error.Remedy().empty() ? "" : "  " + error.Remedy();
  std::cerr << "zevro: " << ToUtf8(error.what() + remedy) << '\n';
  return kFailure;
} catch (const std::exception& error) {
  std::cerr << "zevro: " << error.what() << '\n';
  return kFailure;
}

}  // namespace
}  // namespace zevro

int main(int argc, char** argv) { return zevro::Main({argv, argv + argc}); }
