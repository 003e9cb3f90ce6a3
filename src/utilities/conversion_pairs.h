// EMCONV: the pairs of an old employee code and the new one that is to take its place.
#pragma once

#include <string>
#include <vector>

#include "frame/keyed_file.h"

namespace zevro {

struct ConversionPair {
  std::string OldCode;
  std::string NewCode;

  bool operator==(const ConversionPair&) const = default;
};
using ConversionPairs = std::vector<ConversionPair>;

// From the open EMCONV, in key order, marking each as read. More than 250 raise error 99.
ConversionPairs ReadConversionPairs(KeyedFile& file);

// Whether converting twice differs from converting once: some new code is itself to be replaced.
bool AreChained(const ConversionPairs& pairs);

// Deletes the employee of every old code that is no pair's new code, for the converted records may
// name those: of a swap and of a chain both codes stay, and their records are left as they are. A
// record that cannot be deleted raises an error.
void RemoveOldEmployees(KeyedFile& employees, const ConversionPairs& pairs);

}  // namespace zevro
