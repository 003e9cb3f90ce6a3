// EMCONV: the pairs of an old employee code and the new one that is to take its place.
#pragma once

#include <optional>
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

// A code of blanks or with a control character would blank or garble every record that holds the
// other code. Of a record of EMCONV that has one, this names the pair and says what is wrong.
std::optional<std::string> PairProblem(const RecordBuffer& record);

// From the open EMCONV, in key order, marking each as read once all are known to be fit. More than
// 250 pairs, or one with a problem, raise error 99 and leave the file as it was.
ConversionPairs ReadConversionPairs(KeyedFile& file);

// Whether converting twice differs from converting once: some new code is itself to be replaced.
bool AreChained(const ConversionPairs& pairs);

// Deletes the employee of every old code that is no pair's new code, for the converted records may
// name those: of a swap and of a chain both codes stay, and their records are left as they are. A
// record that cannot be deleted raises an error.
void RemoveOldEmployees(KeyedFile& employees, const ConversionPairs& pairs);

}  // namespace zevro
