// Searching the main file, and the view of the record found with its command bar.
#pragma once

#include "frame/maintenance_frame.h"

namespace zevro {

// Takes search values and shows the first record that matches, until the operator leaves the view
// or no record is left to show.
void SearchAndView(MaintenanceFrame& frame);

}  // namespace zevro
