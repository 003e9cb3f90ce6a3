/*
 * Runs one list of twelve items in its different modes and checks what comes back: the choice, the
 * command, the top of the page and the selected items. Pick makes a single call with whatever List
 * holds at that moment, so a test changes List first and can feed the result of one call into the
 * next. The screen stays as the call left it and can be read afterwards, or between two keys
 * through Then.
 */
#include "clients/pick_list.h"

#include "support/program_test.h"

namespace zevro::test {
namespace {

constexpr Colour kHighlight{14, 1};
constexpr Colour kNormal{7, 0};

// Twelve items, five to a page, on rows 2 to 6.
class PickListTest : public ProgramTest {
 protected:
  PickListResult Pick(const std::string& keys) {
    PickListResult result;
    Type(keys);
    Run([&](const ProgramCall& call) {
      result = PickList(call.Station, List);
      return "";
    });
    return result;
  }

  std::vector<std::string> Page() const { return {Row(2), Row(3), Row(4), Row(5), Row(6)}; }

  PickListRequest List{.Highlight = kHighlight,
                       .Normal = kNormal,
                       .Window = {.Top = 1, .Left = 1, .Width = 60, .Height = 8},
                       .FirstItemRow = 2,
                       .VisibleRows = 5,
                       .Items = {"Ash", "Birch", "Cedar", "beech", "Elderberry", "Fir", "Gum",
                                 "Hazel", "Ivy", "Juniper", "Kapok", "Larch"},
                       .ItemLength = 7};
};

TEST_F(PickListTest, EachModeAnswersToItsKeys) {
  using enum PickListMode;
  struct Case {
    PickListMode Mode;
    // Digits act as the keypad's arrows in a single choice: 32285 is page down to 6, down to 7 and
    // 8, up to 7, and a 5 that does nothing. Arrows and letters stay on the page, so Up from 1
    // gives 5, and h finds no Hazel on the first page.
    std::string Keys;
    // Escape gives 0 and AltX in a numbered list -1. Numbers have two digits here, so a third
    // starts afresh and 123 gives 3. As there is no item 13, Enter then takes the highlighted one,
    // 2.
    int Choice;
    // In the last case Enter, +, Ins and 0 each select an item and step down, which makes 1 to 4.
    // Del and - then take out 1 and 2, and + on the next page adds 6.
    std::set<int> Selected;
  };
  const Case cases[] = {
      {kSingle, "<Down><Esc>", 0},
      {kSingle, "<Up><Enter>", 5},
      {kSingle, "<PgDn*2><Down*2><Enter>", 11},
      {kSingle, "<PgDn><End><Up><Enter>", 9},
      {kSingle, "32285<Enter>", 7},
      {kSingle, "3917<Enter>", 1},
      {kSingle, "bB<Enter>", 4},
      {kSingle, "<End>bh+<AltX><F9><Enter>", 2},
      {kSingleWithoutEscape, "<Down><Esc><Enter>", 2},
      {kNumbered, "12<Enter>", 12},
      {kNumbered, "123<Enter>", 3},
      {kNumbered, "<Backspace>71<Backspace><Enter>", 7},
      {kNumbered, "<Down>13<Enter>", 2},
      {kNumbered, "4<Esc>", 0},
      {kNumbered, "4<AltX>", -1},
      {kMultiple, "<Enter>+<Ins>0<Home><Del>-<PgDn>+<Esc>", 0, {3, 4, 6}},
  };
  for (const auto& [mode, keys, choice, selected] : cases) {
    List.Mode = mode;
    const PickListResult result = Pick(keys);
    EXPECT_EQ(result.Choice, choice) << keys;
    EXPECT_EQ(result.Selected, selected) << keys;
  }
}

TEST_F(PickListTest, CommandKeysEndTheListWhenTheyHaveSomethingToWorkOn) {
  using enum PickListMode;
  // With nothing selected, c and F3 have no effect in a multiple choice, while Ins still asks for
  // F1. Once Enter has selected item 1 and moved on to 2, D is accepted and gives F3.
  const std::tuple<PickListMode, std::string, Key, int> cases[] = {
      {kSingle, "a", Key::kF1, 1},
      {kSingle, "<Down><Enter>", Key::kF2, 2},
      {kSingle, "<Del>", Key::kF3, 1},
      {kSingle, "b<F9>", Key::kNone, 2},
      {kMultipleWithoutEscape, "c<F3><Esc><Ins>", Key::kF1, 1},
      {kMultipleWithoutEscape, "<Enter>D", Key::kF3, 2},
  };
  List.CommandKeys = true;
  for (const auto& [mode, keys, command, choice] : cases) {
    List.Mode = mode;
    const PickListResult result = Pick(keys);
    EXPECT_EQ(result.Command, command) << keys;
    EXPECT_EQ(result.Choice, choice) << keys;
  }
}

TEST_F(PickListTest, PagesShowArrowsAndOneHighlightAndBeepAtTheEnds) {
  Type("<PgUp><Down>");
  Then([&] {
    EXPECT_THAT(Page(), ElementsAre("      Ash", "  ──► Birch", "      Cedar", "      beech",
                                    " ↓    Elderbe"));
    EXPECT_EQ(ColourAt(2, 7), kNormal);
    EXPECT_EQ(ColourAt(3, 7), kHighlight);
    EXPECT_EQ(Row(8), "  Use <↑> <↓> <PgUp> <PgDn> to choose...press <Enter>...");
  });
  // The pages begin at 1, 6 and 11, so the third PgDn beeps, as the PgUp on the first page did.
  EXPECT_EQ(Pick("<PgDn*3><Esc>").TopItem, 11);
  EXPECT_THAT(Page(), ElementsAre(" ↑──► Kapok", "      Larch", "", "", ""));
  EXPECT_EQ(Beeps(), 2);
}

TEST_F(PickListTest, TheFirstPageBeginsAtTheHintOnlyWhenItThenShowsTheChoice) {
  List.FirstChoice = 7;
  // From 3 a page reaches 7 and shows the choice; from 2 it ends at 6, and 8 lies past it, so both
  // fall back to a page that begins at the choice.
  for (const auto& [hint, top] : {std::pair{3, 3}, {2, 7}, {8, 7}, {0, 7}}) {
    List.PageTopHint = hint;
    EXPECT_EQ(Pick("<Enter>").TopItem, top) << hint;
  }
  EXPECT_EQ(Pick("<PgUp*2><Enter>").Choice, 1);
}

TEST_F(PickListTest, OnlyAFreshMultipleChoiceBeginsWithEverythingSelected) {
  List.Mode = PickListMode::kMultiple;
  List.SelectAll = true;
  List.Selected = Pick("-<Esc>").Selected;
  EXPECT_EQ(List.Selected.size(), 11U);
  EXPECT_EQ(Row(2), "      Ash");
  EXPECT_EQ(Row(3), "  ──►+Birch");
  EXPECT_EQ(ColourAt(4, 7), kHighlight);
  EXPECT_EQ(Row(7), " <+> selects    <-> unselects          (+ =selected)");

  List.FirstChoice = 2;
  // SelectAll is still set, but the eleven items handed in are kept as they are.
  EXPECT_EQ(Pick("<Esc>").Selected, List.Selected);
}

TEST_F(PickListTest, NumbersAreShownInFull) {
  List.Mode = PickListMode::kNumbered;
  List.Items.assign(101, "Willow");
  List.FirstChoice = 99;
  Pick("<Down>4<Esc>");
  EXPECT_THAT(Page(),
              ElementsAre(" ↑    99. Willow", "  ──► 100. Willow", "      101. Wi", "", ""));
  EXPECT_EQ(Row(7), Blanks(56) + "4");
}

TEST_F(PickListTest, TheHooksSeeEachKeyAndEachWaitOnce) {
  std::vector<std::pair<int, int>> waits;
  std::vector<int> items;
  List.FirstKey = Key::kDown;
  List.IdleHook = [&](int item, int ticks) { waits.emplace_back(item, ticks); };
  List.PickListKeyHook = [&](int item, Key key) {
    items.push_back(item);
    return key == Key::kF1;
  };
  EXPECT_EQ(Pick("<PgDn><Down><F1>").Choice, 0);
  // The hook gets the item as it is before the key takes effect. FirstKey has moved to 2 without a
  // call or a wait, PgDn then leads to 6 and Down to 7, where F1 ends the list with no choice.
  EXPECT_THAT(items, ElementsAre(2, 6, 7));
  EXPECT_THAT(waits, ElementsAre(std::pair(2, -1), std::pair(6, 0), std::pair(7, 0)));
}

TEST_F(PickListTest, AnEmptyListDrawsNothing) {
  List.Items.clear();
  const std::string before = ScreenText();
  EXPECT_EQ(Pick("").Choice, 0);
  EXPECT_EQ(ScreenText(), before);
}

}  // namespace
}  // namespace zevro::test
