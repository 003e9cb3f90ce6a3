// The host's file system behind one narrow interface, which tests replace to make it fail.
#pragma once

namespace zevro {

class Disk {
 public:
  virtual ~Disk() = default;
};

}  // namespace zevro
