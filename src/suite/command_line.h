// The words that zevro is started with.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zevro {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::vector<std::string> Words;              // the command and its arguments, without the options
  std::map<std::string, std::string> Options;  // "--sample" has an empty value

  std::optional<std::string> Option(const std::string& name) const;
  std::filesystem::path StationFolder() const;
};

// Options may stand anywhere. An unknown one, or one without its value, is a UsageError.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

extern const std::string_view kUsage;

}  // namespace zevro
