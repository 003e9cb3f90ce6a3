// What stands behind a File: shared by File and by Drives, which opens it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "station/folder.h"
#include "station/replacement.h"

namespace zevro {

struct OpenDriveFile {
  OpenDriveFile(NameInFolder place, std::shared_ptr<const bool> verify)
      : Parent(std::move(place.Parent)),
        Name(std::move(place.Name)),
        HostPath(Parent.Path / (place.Found ? place.Found->HostName : Name)),
        Verify(std::move(verify)) {}

  Folder Parent;  // its handle is kept only while the file's name is not yet on the medium
  std::string Name;
  std::string HostPath;
  std::shared_ptr<const bool> Verify;
  Descriptor Handle;
  bool Writable = true;
  bool StatusUnflushed = false;
  std::optional<Replacement> Pending;
};

}  // namespace zevro
