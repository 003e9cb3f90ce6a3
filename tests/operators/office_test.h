// Two stations on one share, and a look into their control file.
#pragma once

#include <string>

#include "base/record_buffer.h"
#include "suite/operator_setup.h"
#include "support/program_test.h"

namespace zevro::test {

inline constexpr char kLogOnAsAdministrator[] = "999<Enter>sesame<F9>";
inline constexpr char kLogOnAsAnne[] = "ab1<Enter>pw<F9>";

// A base class rather than a member, because bases are built in the order listed: the folder must
// exist before ProgramTest receives its path.
struct SharedFolder {
  TemporaryFolder Share;
};

class OfficeTest : protected SharedFolder, public ProgramTest {
 protected:
  OfficeTest() : ProgramTest({.Share = Share.Path(), .Terminal = 12}) {
    SetOperator(Frame(), {.Id = "AB1", .Name = "Anne Brook", .Rights = "AS"}, [] { return "pw"; });
  }

  static void LogOn(TestStation& station, const char* keys) {
    station.Type(keys);
    ASSERT_EQ(station.Run("ZEVLOGON"), "ZEVMENU");
  }

  std::string ControlBytes() const { return ReadHostFile(DataFile("ZEVROCTL.DAT")); }
  double HeaderReal(int offset) const { return RecordBuffer(ControlBytes()).GetReal({offset, 8}); }

  // Of each slot the operator and terminal, or "" when the whole record is NUL.
  std::vector<std::string> Slots() const {
    const std::string bytes = ControlBytes();
    std::vector<std::string> slots;
    // The first 256 bytes are the header, so a file without slots gives an empty list.
    for (std::size_t start = 256; start < bytes.size(); start += 256) {
      const std::string slot = bytes.substr(start, 256);
      // For a record of NULs the search returns npos, and adding 1 wraps it to 0, which gives the
      // empty string.
      slots.push_back(slot.substr(0, slot.find_last_not_of('\0') + 1));
    }
    return slots;
  }

  void AppendSlots(int count) {
    std::string bytes = ControlBytes();
    // Slot 1 becomes 001200 and 250 NULs, which is 256 bytes: operator 001 at terminal 200.
    for (int slot = 1; slot <= count; ++slot) {
      bytes += ZeroFilled(std::to_string(slot), 3) + "200" + std::string(250, '\0');
    }
    WriteHostFile(DataFile("ZEVROCTL.DAT"), bytes);
  }

  void ThenTheOtherStationCanLogOn() {
    Then([this] { LogOn(Other, kLogOnAsAnne); });
  }

  TestStation Other{{.Share = Share.Path(), .Terminal = 7}};
};

}  // namespace zevro::test
