// The keyed files of the suite, as a new data path gets them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/keyed_file.h"
#include "record_manager/file_header.h"

namespace zevro {

struct StandardFile {
  std::string_view Name;
  std::string_view Description;
  FileShape Shape;
  bool OpenedHere = false;  // by a program of this system; the rest are only defined in ZEIDX
};

std::vector<StandardFile> StandardFiles();

// From ZEIDX. Its own header and that of ZEVROTRM, which leads to it, are built in.
IndexFileHeader DefinedHeader(FrameState& frame, std::string_view file_name);

// A missing file is made, empty, from its definition.
void OpenOrCreate(KeyedFile& file);

// The definition of a file that is known only by its name, to which it refers. Raises an error when
// that is no plain file name.
FileDefinition DefinitionNamed(std::string_view name);

// The name with its directory, and without an extension.
std::string PathOf(const FrameState& frame, const FileDefinition& definition);

bool DataFileExists(FrameState& frame, const FileDefinition& definition);

}  // namespace zevro
