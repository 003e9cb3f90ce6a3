// Remembers the changes that are not yet on the medium, so that they can be taken back.
//
// Each change is noted just before it is made. Files and folders are held open meanwhile, so it
// does not matter when they are renamed or moved.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "station/disk.h"

namespace zevro::test {

class PowerLoss {
 public:
  void NoteWrite(int file, std::int64_t offset, std::string_view bytes);
  void NoteResize(int file, std::int64_t size);
  // The names change together or not at all.
  void NoteNames(int folder, const std::vector<std::string>& names);
  void NoteFlush(int file_or_folder);

  // Seed 0 takes everything back. Any other keeps some sectors of each file, in no order, and
  // the earlier changes of each folder.
  void Strike(unsigned seed);

 private:
  using Identity = std::pair<std::uint64_t, std::uint64_t>;

  struct ByteChange {
    std::int64_t Offset = 0;
    std::string Written;  // empty for a change of the size, to Offset
    std::string Before;
    std::int64_t SizeBefore = 0;
  };
  // What each name led to before; not open where there was nothing.
  using NameChange = std::vector<std::pair<std::string, Descriptor>>;

  struct Unflushed {
    Identity Of;
    Descriptor Handle;
    std::vector<ByteChange> Bytes;
    std::vector<NameChange> Names;
  };

  Unflushed& ChangesOf(int file_or_folder, int flags);
  static void LoseBytes(const Unflushed& file, std::mt19937* luck);
  static void LoseNames(const Unflushed& folder, std::mt19937* luck);

  std::vector<Unflushed> unflushed_;  // in the order of their first change, so that a seed repeats
};

}  // namespace zevro::test
