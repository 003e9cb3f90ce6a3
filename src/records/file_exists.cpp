/*
 * Tries the open itself and turns a DiskError into its code.
 */
#include "records/file_exists.h"

namespace zevro {

DosError FileExists(Drives& drives, std::string_view name) try {
  drives.Open(name, OpenMode::kRead);
  return DosError::kNone;
} catch (const DiskError& error) {
  return error.Code();
}

}  // namespace zevro
