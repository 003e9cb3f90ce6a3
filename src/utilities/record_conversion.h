// One pass over a file of fixed-length records that replaces the employee codes in them.
//
// It never writes to the file that it reads, and needs the same memory for a file of any size.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "station/file.h"
#include "utilities/conversion_pairs.h"

namespace zevro {

struct CodePlaces {
  int RecordLength = 0;
  std::span<const int> Positions;  // counted from 1; one too near the record's end never matches
};

// Of a whole file as it was read, and as it is when converted.
struct FileChecksums {
  std::string Before;
  std::string After;
};

struct PassCounts {
  std::int64_t Records = 0;  // whole ones; what follows the last of them is left as it is
  std::int64_t Updates = 0;  // the records that changed
};

struct PassResult {
  PassCounts Counts;
  FileChecksums Checksums;
};

// Takes the converted file piece by piece, with the counts so far.
using ConvertedBlock =
    std::function<void(std::int64_t offset, std::string_view bytes, PassCounts counts)>;

// Each position takes the first pair that has its code, and no further one. Without `deliver` this
// only finds out what a conversion would do.
PassResult ConvertRecords(const File& source, CodePlaces places, const ConversionPairs& pairs,
                          const ConvertedBlock& deliver = nullptr);

}  // namespace zevro
