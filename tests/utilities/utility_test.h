// Preparing data for the utilities, and looking at what they leave.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "records/index_definitions.h"
#include "support/program_test.h"

namespace zevro::test {

// Blank but for the texts, each at its position counted from 1.
inline std::string RecordWith(int length, const std::map<int, std::string>& texts) {
  std::string record = Blanks(length);
  // Positions count from 1 and string offsets from 0, so a text at 5 starts at offset 4. Texts go
  // in by ascending position, so where two overlap the later one wins. A text running past the end
  // lengthens the record, and position 0 throws.
  for (const auto& [position, text] : texts) record.replace(position - 1, text.size(), text);
  return record;
}

class UtilityTest : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;

  std::string Bytes(const std::string& name) const { return ReadHostFile(DataFile(name)); }
  void Write(const std::string& name, std::string_view bytes) const {
    WriteHostFile(DataFile(name), bytes);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(DataFile(name)); }

  void SetReadOnly(const std::string& name) {
    // The attribute is set through the station's drives, so this takes the program's own path, not
    // the host path from DataFile.
    Station().Drives.SetAttributes(Common.DataPath + name, attribute::kReadOnly);
  }

  // The host's files in the data path whose names have this part, with their bytes.
  std::map<std::string, std::string> Files(std::string_view part) const {
    std::map<std::string, std::string> files;
    // An empty name gives the data directory itself. Subdirectories are not descended into, and
    // the map puts the files in name order.
    for (const auto& entry : std::filesystem::directory_iterator(DataFile(""))) {
      const std::string name = entry.path().filename();
      if (Contains(name, part)) files[name] = Bytes(name);
    }
    return files;
  }

  void Redefine(std::string_view file, Field field, std::string_view text) {
    KeyedFile definitions(Frame(), kIndexDefinitionFile);
    AccessFile(definitions, FileOperation::kOpen);
    // The lookup also has to leave the file's definition in Record, since the Put and update below
    // act on it. A failure ends only this helper, not the calling test.
    ASSERT_TRUE(DefinedRecordLength(definitions, file));
    definitions.Record.Put(field, text);
    AccessFile(definitions, FileOperation::kUpdate);
  }

  void AddRecords(std::string_view file, const std::vector<std::string>& records) {
    for (const std::string& record : records) AddRecord(file, record);
  }

  std::vector<std::string> EmployeeCodes() {
    std::vector<std::string> codes = Records("EMPLOYEE");
    // The code is the first three characters of the record.
    for (std::string& code : codes) code.resize(3);
    return codes;
  }

  void ThenDismissError(int number, const std::string& text) {
    // The trailing space keeps error 5 from matching error 53.
    ThenSee(" Error " + std::to_string(number) + " ");
    ThenSee(text);
    Type("<Esc>");
  }
};

}  // namespace zevro::test
