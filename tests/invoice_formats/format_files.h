// Invoice format files for tests.
#pragma once

#include <string>
#include <string_view>

#include "invoice_formats/iff_file.h"
#include "station/drives.h"

namespace zevro::test {

// Writes a sound format of one record under a name such as "A:\IFF\WIDE.IFF", and returns its
// bytes. The directory must exist.
inline std::string WriteFormatFile(Drives& drives, std::string_view name,
                                   std::string_view line = R"(1,2,3,4,"INVOICE")") {
  File file = drives.Open(name, OpenMode::kCreate);
  std::int64_t position = 0;
  WriteIffRecord(file, position, line);
  WriteIffChecksum(file);
  return file.ReadAll();
}

}  // namespace zevro::test
