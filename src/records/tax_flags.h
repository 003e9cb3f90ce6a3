// The taxes of the system, and the 18 flags in which a client, a job or a billing category says
// which of them apply.
//
// Tax position n is the n-th record of the tax file that has a name. Its flag is "Y", "N", or blank
// when there was no such tax at the time the record was written. Positions count from 0 here.
#pragma once

#include <string>
#include <vector>

#include "frame/keyed_file.h"
#include "frame/maintenance_frame.h"

namespace zevro {

inline constexpr int kTaxPositions = 18;

// The names by position, from the open tax file; at most kTaxPositions of them.
using TaxNames = std::vector<std::string>;
TaxNames ReadTaxNames(KeyedFile& taxes);

// The letters "A." to "R." and the names, one position to a row.
void ShowTaxNames(FrameState& frame, const TaxNames& names, int first_row);

// A string of flags in the main file's record, and the one-character fields that show it.
struct TaxFlagFields {
  Field Flags;
  int FirstField = 0;
  int Step = 1;  // from the field of one position to that of the next

  constexpr int FieldOf(int position) const { return FirstField + position * Step; }
};

// Lets the operator answer for the taxes that exist, and only for those.
void EnableTaxFlagFields(MaintenanceFrame& frame, const TaxFlagFields& flags,
                         const TaxNames& names);

// From the record into the fields, and back.
void UnpackTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags);
void PackTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags);

// Before a write: no flag may say anything about a tax that does not exist yet.
void BlankUnnamedTaxFlags(MaintenanceFrame& frame, const TaxFlagFields& flags,
                          const TaxNames& names);

}  // namespace zevro
