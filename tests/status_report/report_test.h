// A station whose status report can be read back, line by line.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/text.h"
#include "status_report/status_report.h"
#include "support/program_test.h"

namespace zevro::test {

using Lines = std::vector<std::string>;

// The host's disk, which answers each question about space with the next of the given figures.
class GaugedDisk : public Disk {
 public:
  explicit GaugedDisk(std::deque<DriveSpace> figures) : figures_(std::move(figures)) {}

  int Space(int /*folder*/, DriveSpace& space) override {
    space = figures_.at(0);
    figures_.pop_front();
    return 0;
  }

 private:
  std::deque<DriveSpace> figures_;
};

class ReportTest : public ProgramTest {
 protected:
  std::string RunReport(const std::string& options) {
    std::filesystem::remove(HostPath("printer.out"));
    Common.ProgramParameters = options;
    return Run("ZEPSTAT");
  }

  // The same on drives that have so much room, in the order in which the report lists them.
  void RunReport(const std::string& options, std::deque<DriveSpace> figures) {
    std::filesystem::remove(HostPath("printer.out"));
    Common.ProgramParameters = options;
    GaugedDisk disk(std::move(figures));
    zevro::Station gauged(Station().Settings, *this, disk, [this] { return Now; });
    Run([&](const ProgramCall& call) { return RunStatusReport({gauged, Common, call.CanLoad}); });
  }

  std::string Printed() const {
    const std::filesystem::path printer = HostPath("printer.out");
    return std::filesystem::exists(printer) ? ReadHostFile(printer) : "";
  }

  // The printed lines between the first that holds `after` and the next that holds `before`,
  // without their trailing blanks and without those that are blank.
  Lines Between(std::string_view after, std::string_view before) const {
    Lines lines;
    bool inside = false;
    for (const std::string& line : SplitLines(Printed())) {
      if (inside && Contains(line, before)) break;
      if (inside && !IsBlank(line)) lines.emplace_back(TrimRight(line));
      inside = inside || Contains(line, after);
    }
    return lines;
  }

  void WriteData(const std::string& name, std::string_view bytes) const {
    WriteHostFile(DataFile(name), bytes);
  }

  void AddReceipt(char type, const std::string& operator_id) {
    AddRecord("ARRECHDR", type + LeftJustified(std::to_string(++receipts_), 97) + operator_id);
  }

 private:
  int receipts_ = 0;
};

}  // namespace zevro::test
