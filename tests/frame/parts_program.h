// A small program on the frame, for its tests: parts with a price, on two pages.
#pragma once

#include <functional>
#include <string>

#include "frame/frame_main.h"
#include "support/program_test.h"

namespace zevro::test {

enum PartField { kCode = 1, kName, kPrice, kMaker, kSecret, kStamp, kInStock, kNote };

class PartsTest : public ProgramTest {
 protected:
  PartsTest();

  // Runs the program; `adjust` may change its switches, hooks and screen first.
  using Adjustment = std::function<void(MaintenanceFrame&, ProgramHooks&, ScreenDescription&)>;
  std::string RunParts(const Adjustment& adjust = nullptr);

  // A record: code 4, name 10, price 6, maker 3, minute 2, in stock 1, note 5.
  void AddPart(const std::string& code, const std::string& name, char in_stock = 'Y');
  std::vector<std::string> Parts() { return Records("PARTS"); }

  // Another station rewrites a part, or deletes it when no change is given.
  void ElsewhereChange(const std::string& code, const std::function<void(RecordBuffer&)>& change);

  void ThenPartIsShown(const std::string& code);
};

inline constexpr Field kNameBytes{.Offset = 4, .Width = 10};
inline constexpr Field kInStockByte{.Offset = 25, .Width = 1};

}  // namespace zevro::test
