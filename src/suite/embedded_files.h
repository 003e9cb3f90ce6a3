// The files under data/, which are compiled into the executable. Their texts are UTF-8.
#pragma once

#include <string_view>
#include <vector>

namespace zevro {

struct EmbeddedFile {
  std::string_view Name;
  std::string_view Text;
};

// The help file of each program.
std::vector<EmbeddedFile> HelpFiles();

// The sample agency: under the name of a keyed file its records, one to a line, and under a name
// with an extension a text file for the station's current directory.
std::vector<EmbeddedFile> SampleFiles();

}  // namespace zevro
