// Every program by its name, and the loop that loads one after another.
#pragma once

#include <string>
#include <string_view>

#include "frame/frame_state.h"

namespace zevro {

// Null when there is no such program.
Program FindProgram(std::string_view name);

// What each program of the table is started with.
ProgramCall CallAt(Station& station, CommonBlock& common);

// Runs the program, then the one that it names, and so on until one names none.
void RunPrograms(Station& station, CommonBlock& common, std::string first);

}  // namespace zevro
