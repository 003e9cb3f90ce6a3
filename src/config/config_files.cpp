#include "config/config_files.h"

#include "base/number_text.h"
#include "base/text.h"

namespace zevro {
namespace {

namespace layout = terminal_config_record;

constexpr int kCursorStart = layout::kDisplayValueCount - 2;
constexpr int kCursorStop = layout::kDisplayValueCount - 1;

}  // namespace

DisplaySetup GetDisplaySetup(const RecordBuffer& config, bool monochrome) {
  const auto number = [&](int value) {
    return WholeNumberValue(config.Get(layout::DisplayValue(value, monochrome)));
  };
  ColourNumbers colours{};
  for (int value = 0; value < std::ssize(colours); ++value) colours[value] = number(value);
  return {ColoursOf(colours), {number(kCursorStart), number(kCursorStop)}};
}

void PutDisplaySetup(RecordBuffer& config, bool monochrome, const DisplaySetup& display) {
  const auto put = [&](int value, int number) {
    config.Put(layout::DisplayValue(value, monochrome), ZeroFilledNumber(number, 2));
  };
  const ColourNumbers colours = NumbersOf(display.Colours);
  for (int value = 0; value < std::ssize(colours); ++value) put(value, colours[value]);
  put(kCursorStart, display.Cursor.Start);
  put(kCursorStop, display.Cursor.Stop);
}

std::string DataPathOf(const RecordBuffer& config) {
  std::string path(config.Get(layout::kDataDrive));
  path.append(":").append(Trim(config.Get(layout::kDataPath)));
  return path.ends_with('\\') ? path : path + '\\';
}

void HandOverConfiguration(const RecordBuffer& config, bool monochrome, CommonBlock& common) {
  RecordBuffer& context = common.SharedContext;
  const DisplaySetup display = GetDisplaySetup(config, monochrome);
  PutDisplayColours(context, display.Colours);
  common.Cursor = display.Cursor;
  for (int form = 0; form < shared_context::kFormCount; ++form) {
    context.PutCode(shared_context::FormNumber(form),
                    WholeNumberValue(config.Get(layout::FormNumber(form))));
    context.Put(shared_context::DefaultPrinter(form), config.Get(layout::DefaultPrinter(form)));
    context.Put(shared_context::NetworkPrinterName(form),
                config.Get(layout::NetworkPrinterName(form)));
  }
  context.Put(shared_context::kShowUnauthorized, config.Get(layout::kShowUnauthorized));
}

}  // namespace zevro
