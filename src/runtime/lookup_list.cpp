/*
 * Lets the operator pick one entry from a window, and gathers such entries from a record file.
 * RtLookupList runs the loop: it draws, waits for a key, and either returns or passes the key to
 * HandleKey. That moves the highlight directly, or through TypeCharacter and JumpTo. They share
 * one LookupList, whose Top catches up with a moved highlight only when DrawList runs again.
 */
#include "runtime/lookup_list.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/text.h"
#include "runtime/windows.h"

namespace zevro {
namespace {

constexpr int kMostRows = 15;
constexpr int kLeastWidth = 20;
constexpr int kMostWidth = 76;

// Entries refers to the caller's vector, which must outlive the list.
struct LookupList {
  const std::vector<LookupEntry>& Entries;
  Box Window;
  int Highlighted = 0;
  int Top = 0;
  std::string Typed;

  int Count() const { return static_cast<int>(Entries.size()); }
  int Rows() const { return Window.Height - 2; }
};

std::string LineOf(const LookupEntry& entry) { return entry.Value + "  " + entry.Description; }

Box WindowFor(const std::vector<LookupEntry>& entries, int field_column) {
  // The first entry alone sets the width: with 30 characters it gives 34, with 10 the least width
  // of 20.
  const int width = std::clamp(Length(LineOf(entries.front())) + 4, kLeastWidth, kMostWidth);
  const int rows = static_cast<int>(std::min<std::size_t>(entries.size(), kMostRows));
  const int left = field_column > kScreenColumns / 2 ? 2 : kScreenColumns - width;
  const int height = rows + 2;
  // Three entries give height 5 and top row 19, so the frame ends on row 23, just above the
  // command row.
  return {.Top = kCommandRow - height, .Left = left, .Width = width, .Height = height};
}

// To the first value that begins with the text, or else to the first description that does.
bool JumpTo(LookupList& list, std::string_view text) {
  const std::string sought = Upcase(text);
  // All values are tried before any description, so a value far down wins over a description at
  // the top.
  for (const auto column : {&LookupEntry::Value, &LookupEntry::Description}) {
    const auto found = std::ranges::find_if(list.Entries, [&](const LookupEntry& entry) {
      // Every text begins with an empty one, so an empty search finds the first entry.
      return Upcase(Trim(entry.*column)).starts_with(sought);
    });
    if (found != list.Entries.end()) {
      list.Highlighted = static_cast<int>(found - list.Entries.begin());
      return true;
    }
  }
  return false;
}

// A character that leads nowhere after what was typed before starts a new word.
bool TypeCharacter(LookupList& list, char character) {
  // After "AB", an "X" tries "ABX" and then "X" alone. When both fail, Typed and the highlight
  // stay.
  for (const std::string& typed : {list.Typed + character, std::string(1, character)}) {
    if (JumpTo(list, typed)) {
      list.Typed = typed;
      return true;
    }
  }
  return false;
}

bool HandleKey(LookupList& list, Key key) {
  if (IsPrintable(key)) return TypeCharacter(list, KeyCharacter(key));
  if (key == Key::kBackspace && !list.Typed.empty()) {
    list.Typed.pop_back();
    return JumpTo(list, list.Typed);
  }
  int wanted = list.Highlighted;
  switch (key) {
    case Key::kUp: --wanted; break;
    case Key::kDown: ++wanted; break;
    case Key::kPageUp: wanted -= list.Rows(); break;
    case Key::kPageDown: wanted += list.Rows(); break;
    case Key::kHome: wanted = 0; break;
    case Key::kEnd: wanted = list.Count() - 1; break;
    default: return false;
  }
  // Moving past an end stops there and still counts as handled, so it does not beep.
  list.Highlighted = std::clamp(wanted, 0, list.Count() - 1);
  list.Typed.clear();
  return true;
}

void DrawList(Screen& screen, Colour colour, LookupList& list) {
  const Box& box = list.Window;
  // Scrolls just far enough to show the highlight: with 15 rows and entry 20 highlighted, a Top of
  // 0 becomes 6.
  list.Top = std::clamp(list.Top, list.Highlighted - list.Rows() + 1, list.Highlighted);
  DrawWindow(screen, colour, box, list.Typed.empty() ? "Look-up" : Upcase(list.Typed));
  if (list.Top > 0) screen.PrintAt(box.Top + 1, box.Right(), {&glyph::kUpArrow, 1});
  if (list.Top + list.Rows() < list.Count()) {
    screen.PrintAt(box.Bottom() - 1, box.Right(), {&glyph::kDownArrow, 1});
  }
  for (int row = 0; row < list.Rows(); ++row) {
    const int entry = list.Top + row;
    screen.SetColour(entry == list.Highlighted ? Inverse(colour) : colour);
    screen.PrintAt(box.Top + 1 + row, box.Left + 2,
                   LeftJustified(LineOf(list.Entries[entry]), TextWidth(box)));
  }
}

}  // namespace

std::vector<LookupEntry> ReadLookupEntries(RecordFile& file, Field description) {
  // Reading through the file moves its current record, so it is noted here and put back after the
  // loop.
  const std::optional<CurrentRecord> current = file.Current();
  std::vector<LookupEntry> entries;
  RecordBuffer record(file.Shape().RecordLength);
  for (FileStatus status = file.GetFirst(0, record); status == FileStatus::kDone;
       status = file.GetNext(0, record)) {
    entries.push_back(
        {KeyOf(file.Shape().Keys.front(), record.Bytes()), std::string(record.Get(description))});
  }
  file.SetCurrent(current);
  return entries;
}

std::optional<std::string> RtLookupList(Station& station, const DisplayColours& colours,
                                        const std::vector<LookupEntry>& entries,
                                        std::string_view present_value, int field_column) {
  Screen& screen = station.Screen;
  const SavedScreen saved(screen);
  // WindowFor and the clamp in HandleKey need at least one entry, so an empty list ends here.
  if (entries.empty()) {
    ShowHelpRow(screen, colours.Error, " There is nothing to list here.  Press any key.");
    RtReadAnswer(station);
    return std::nullopt;
  }

  ShowHelpRow(screen, colours.Entry,
              " Use the arrow keys, or type what you seek.   <Enter>=Choose   <Esc>=Close");
  LookupList list{entries, WindowFor(entries, field_column)};
  JumpTo(list, Trim(present_value));
  while (true) {
    DrawList(screen, colours.Menu, list);
    const Key key = station.Keyboard.Wait();
    if (key == Key::kEscape) return std::nullopt;
    if (key == Key::kEnter) return entries[list.Highlighted].Value;
    if (!HandleKey(list, key)) screen.Beep();
  }
}

}  // namespace zevro
