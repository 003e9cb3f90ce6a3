/*
 * Passes operations on to AccessFile, and names the code for nobody when its look-up fails. The
 * failing status is still returned.
 */
#include "records/client_files.h"

namespace zevro {

FileStatus EmployeeAccess(KeyedFile& employees, FileOperation operation) {
  const FileStatus status = AccessFile(employees, operation);
  if (operation == FileOperation::kGetEqual && status != FileStatus::kDone &&
      employees.Record.Get(employee_record::kCode) == employee_record::kNotAssigned) {
    employees.Record.Put(employee_record::kName, "* Not Assigned  *");
  }
  return status;
}

}  // namespace zevro
