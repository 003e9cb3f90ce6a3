// Billing category maintenance, MNTBCAT1 to MNTBCAT5. All five keep their records in BILLCAT, and
// each sees and accepts only the numbers that the billing control record gives to its kind.
#pragma once

#include <string>

#include "frame/frame_state.h"

namespace zevro {

std::string RunTimeCategories(const ProgramCall& call);
std::string RunExpenseCategories(const ProgramCall& call);
std::string RunPurchaseCategories(const ProgramCall& call);
std::string RunRetainerCategory(const ProgramCall& call);
std::string RunAdvanceCategory(const ProgramCall& call);

}  // namespace zevro
