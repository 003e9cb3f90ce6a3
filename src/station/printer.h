// LPT1: the file or device that the settings name. What is printed is appended to it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "station/disk.h"

namespace zevro {

class Printer {
 public:
  Printer(std::filesystem::path device, Disk& disk);

  // Opens the printer if need be, and takes off `bytes` whatever it printed. After a failure,
  // which raises a printer error (24, 25 or 27), they hold exactly what is still to be printed.
  void Print(std::string_view& bytes);

  // Lets go of the device at the end of a report. Does nothing when it is not open.
  void Close();

  // How long a printer may take nothing before that is a time-out: ten seconds at first.
  void SetPatience(std::chrono::milliseconds patience) { patience_ = patience; }

 private:
  std::filesystem::path device_;
  Disk& disk_;
  std::chrono::milliseconds patience_ = std::chrono::seconds(10);
  Descriptor open_;
};

}  // namespace zevro
