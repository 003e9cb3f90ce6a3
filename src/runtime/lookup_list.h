// The look-up list: a window of values to choose from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "record_manager/record_file.h"
#include "runtime/display_colours.h"
#include "station/station.h"

namespace zevro {

struct LookupEntry {
  std::string Value;
  std::string Description;
};

// The key and description of every record, in key order. The file's current record stays.
std::vector<LookupEntry> ReadLookupEntries(RecordFile& file, Field description);

// Opens at the field's present value, clear of the field's column, and jumps to what is typed.
// Gives the value chosen with Enter, and nothing after Esc. The screen is then as it was.
std::optional<std::string> RtLookupList(Station& station, const DisplayColours& colours,
                                        const std::vector<LookupEntry>& entries,
                                        std::string_view present_value, int field_column);

}  // namespace zevro
