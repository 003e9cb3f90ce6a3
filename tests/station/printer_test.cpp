#include "station/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include "drives_fixture.h"

namespace zevro::test {
namespace {

class PrinterTest : public testing::Test {
 protected:
  TemporaryFolder host;
  const fs::path device = host / "printer.out";
  FaultyDisk disk;
  Printer printer{device, disk};
};

TEST_F(PrinterTest, ARetryAppendsExactlyWhatWasLeft) {
  WriteHostFile(device, "earlier ");
  std::string_view bytes = "abcdef";
  disk.FailOperation(2, ENOSPC);
  EXPECT_ERROR(27, printer.Print(bytes));
  EXPECT_EQ(bytes, "def");
  printer.Print(bytes);
  printer.Close();
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadHostFile(device), "earlier abcdef");
}

TEST_F(PrinterTest, OneThatCannotBeOpenedIsAFault) {
  std::string_view bytes = "x";
  EXPECT_ERROR(25, Printer(host / "none/lp", disk).Print(bytes));
  EXPECT_EQ(bytes, "x");
}

TEST_F(PrinterTest, APipeThatIsUnreadFullOrBrokenTimesOut) {
  ASSERT_EQ(mkfifo(device.c_str(), 0600), 0);
  printer.SetPatience(std::chrono::milliseconds(20));
  std::string report(1 << 21, 'x');
  std::string_view bytes = report;
  EXPECT_ERROR(24, printer.Print(bytes));

  Descriptor reader(open(device.c_str(), O_RDONLY | O_NONBLOCK));
  EXPECT_ERROR(24, printer.Print(bytes));
  const std::int64_t printed = std::ssize(report) - std::ssize(bytes);
  EXPECT_EQ(read(reader.Number(), report.data(), report.size()), printed);

  reader = {};
  EXPECT_ERROR(24, printer.Print(bytes));
}

}  // namespace
}  // namespace zevro::test
