// The machine that the programs run on.
//
// Nothing outside this folder calls the operating system, so the station is the one seam for
// tests: they give it a scripted terminal, a fixed time, and a disk that fails on demand.
#pragma once

#include <string>
#include <utility>

#include "station/clock.h"
#include "station/disk.h"
#include "station/drives.h"
#include "station/keyboard.h"
#include "station/network.h"
#include "station/printer.h"
#include "station/screen.h"
#include "station/settings.h"
#include "station/terminal.h"

namespace zevro {

struct Station {
  Station(zevro::Settings settings, Terminal& terminal, Disk& disk, zevro::Clock::Source time)
      : Settings(std::move(settings)),
        Screen(terminal),
        Keyboard(terminal, Screen),
        Clock(std::move(time)),
        Drives(Settings, disk),
        Network(Drives),
        Printer(Settings.Printer, disk) {}
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  const zevro::Settings Settings;
  zevro::Screen Screen;
  zevro::Keyboard Keyboard;
  zevro::Clock Clock;
  zevro::Drives Drives;
  zevro::Network Network;
  zevro::Printer Printer;

  // The words after the program's name, when it was started from the shell.
  std::string CommandLine;
  // Whether the shell is told of a failure when the last program has ended.
  bool Failed = false;
};

}  // namespace zevro
