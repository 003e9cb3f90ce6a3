/*
 * Sorts the words of the command line into options and plain words, and works out the station
 * folder. ParseCommandLine knows which options exist and which take a value, but not which command
 * they suit; RunCommand has that checked later. Options end up in a map, so the order in which
 * they were typed is lost.
 */
#include "suite/command_line.h"

#include <algorithm>

#include "station/shell.h"

namespace zevro {
namespace {

constexpr std::string_view kSwitches[] = {"--help", "--version", "--sample"};
constexpr std::string_view kOptionsWithValue[] = {"--station", "--share", "--terminal", "--rights"};

}  // namespace

const std::string_view kUsage = R"(Usage:
  zevro                     start work at this station: log-on, then the menu
  zevro init [--sample] [--share DIR --terminal N]
                            set up a station, and the data files if need be
  zevro operator ID NAME [--rights LETTERS]
                            add or replace an operator; the letters are the
                            menu choices allowed, all by default
  zevro load FILE           add the records on standard input, one fixed-width
                            line each, to a keyed file
  zevro reindex [FILE...]   recreate the indexes of these files, or of all
  zevro --help | --version

The station is the folder given by --station DIR, else $ZEVRO_STATION, else
./station. A password is asked for, or read as one line of standard input.
)";

// An option given with an empty value yields an empty string, not nullopt. Callers rely on this to
// tell an empty "--rights" from none.
std::optional<std::string> CommandLine::Option(const std::string& name) const {
  const auto option = Options.find(name);
  return option == Options.end() ? std::nullopt : std::optional(option->second);
}

std::filesystem::path CommandLine::StationFolder() const {
  // A variable that is set but empty counts as not set, and the folder becomes "station" under the
  // current one.
  const std::string from_environment = EnvironmentValue("ZEVRO_STATION").value_or("");
  return Option("--station").value_or(from_environment.empty() ? "station" : from_environment);
}

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
  CommandLine line;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    // Refers to the word itself, not to the iterator, so it still names the option after the
    // iterator has moved on to the value.
    const std::string& name = *word;
    if (std::ranges::count(kSwitches, name) > 0) {
      line.Options[name] = "";
    } else if (std::ranges::count(kOptionsWithValue, name) > 0) {
      // No rights at all is a choice; an empty folder name is an unset variable in some script.
      const bool has_value = ++word != arguments.end() && (!word->empty() || name == "--rights");
      // The iterator may stand at the end here. Throwing keeps the loop from stepping past it.
      if (!has_value) throw UsageError(name + " needs a value");
      // The next word is taken as it is, even with a leading dash. When an option is repeated, the
      // last value wins.
      line.Options[name] = *word;
    } else if (name.starts_with('-')) {
      throw UsageError("there is no option " + name);
    } else {
      line.Words.push_back(name);
    }
  }
  return line;
}

}  // namespace zevro
