// A new file under an invisible name, which takes another's place in one step or vanishes.
//
// Its maker holds a lock on it. One that nobody holds was left by a killed process, and is removed
// when the next replacement is made in its folder.
#pragma once

#include <string>

#include "station/folder.h"

namespace zevro {

class Replacement {
 public:
  // The folder must outlive the replacement. `file` receives the open file, and has to stay open.
  Replacement(const Folder& folder, Descriptor& file);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  // The file must have been flushed. Returns when its new name is on the medium.
  void PutInPlaceOf(const std::string& host_name);

 private:
  const Folder& folder_;
  std::string name_;  // empty once it is in place
};

}  // namespace zevro
