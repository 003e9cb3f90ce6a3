// The code that is offered to the next new client, which all stations share in the parameter file.
//
// Both routines raise error 252 when that file has no record, or its record cannot be rewritten.
#pragma once

#include <string>
#include <string_view>

#include "frame/keyed_file.h"

namespace zevro {

std::string ReadNextClientCode(KeyedFile& parameters);

// The counter follows the code that is being added, also backwards. Codes from "9990" up and those
// that begin with a letter stand outside the sequence, and leave it alone.
void AdvanceNextClientCode(KeyedFile& parameters, std::string_view added_code);

}  // namespace zevro
