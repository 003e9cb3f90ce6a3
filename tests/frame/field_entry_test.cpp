/*
 * Types into the parts screen and checks where the cursor goes, which values are refused and what
 * is stored. The keys and checks are queued first and played by RunParts, whose lambda may change
 * the screen description or the hooks before the work begins. Positions are given as row and
 * column: the code is at 3, 10, the name at 4, 10 and the price at 5, 10.
 */
#include "parts_program.h"

namespace zevro::test {
namespace {

using FieldEntryTest = PartsTest;

TEST_F(FieldEntryTest, NoKeyCarriesTheWalkPastARefusedField) {
  Type("<F1>1<Enter>Bolt<Enter>");
  for (const std::string key : {"<Enter>", "<Tab>", "<Down>", "<PgDn>", "<F9>"}) {
    // The price may be 500 at most, so 501 is refused and the cursor stays, whichever key tries to
    // leave.
    Type("501" + key);
    ThenCursorIsAt(5, 10);
  }
  Type("<Esc><F1>1<F9>");  // F9 stops at the first field that is refused
  ThenCursorIsAt(4, 10);
  Type("<Esc><Esc>");
  RunParts();
  // Five refused prices and the F9 that stopped at the empty name make six.
  EXPECT_EQ(Beeps(), 6);
  EXPECT_THAT(Parts(), IsEmpty());
}

TEST_F(FieldEntryTest, MovesByFieldRowAndPageAndGoesBackOverFieldsWithoutInput) {
  Type("<F1><Up>");
  ThenCursorIsAt(3, 10);
  Type("1<Enter>Bolt<Down><Down>");
  ThenCursorIsAt(6, 10);
  Type("<ShiftTab>");
  ThenCursorIsAt(5, 20);
  Type("<PgDn>");
  ThenSee("In stock Y");
  Type("<Up>");
  ThenCursorIsAt(6, 10);
  Type("<Enter><PgDn>");  // the last field is always entered
  ThenCursorIsAt(4, 10);
  Type("<PgUp>");
  ThenCursorIsAt(3, 10);
  ThenSee("Name     Bolt");
  Type("<Esc><Esc>");
  RunParts();
}

TEST_F(FieldEntryTest, LeavingARefusedFieldBackwardsPutsItsOldValueBack) {
  Type("<F1>1<Enter>Bolt<Enter>7<Enter><Up>999<Enter>888<Up>");
  // 888 is above the limit too, but Up may leave the field. The price then shows 7.00 again, the
  // last value that was accepted.
  ThenSee("Price      7.00");
  Type("Skip<F9><Esc><Esc>");
  RunParts([](MaintenanceFrame& frame, ProgramHooks& hooks, ScreenDescription&) {
    hooks.AfterFieldAdd = [&] {
      // Setting FieldIndex in the hook moves the walk on to the price, as if that field had just
      // been dealt with, so the restored 7.00 is stored.
      if (FieldValue(frame, frame.FieldIndex).starts_with("Skip")) frame.FieldIndex = kPrice;
    };
  });
  EXPECT_THAT(Parts(), ElementsAre(HasSubstr("Skip        7.00")));
}

TEST_F(FieldEntryTest, AFieldThatTakesNoInputIsNeverRefused) {
  Type("<F1>1<Enter>Bolt<F9><Esc><Esc>");
  RunParts([](MaintenanceFrame&, ProgramHooks&, ScreenDescription& screen) {
    screen.Fields[kMaker - 1].Type = FieldType::kDisplayOnly;
    // The default has to reach the record unchecked, since nobody could correct a field that takes
    // no input.
    screen.Fields[kMaker - 1].Default = "BAD";
  });
  EXPECT_THAT(Parts(), ElementsAre(HasSubstr("BAD")));
}

TEST_F(FieldEntryTest, F10RepeatsThePreviousEntryButNeverAHiddenValue) {
  std::vector<std::string> secrets;
  Type("<F1>1<Enter>Bolt<Enter*3>p?ss");
  // The row shows its label alone, so the secret is not echoed. Its question mark counts as a
  // character there and does not call up help.
  Then([&] { EXPECT_EQ(Row(6), "Secret"); });
  Type("<F9>2<Enter><F10><Enter*2><F10><F9><Esc><Esc>");
  RunParts([&](MaintenanceFrame& frame, ProgramHooks& hooks, ScreenDescription&) {
    hooks.BuildNewRecord = [&] { secrets.emplace_back(FieldValue(frame, kSecret)); };
  });
  // F10 brings back the name Bolt for the second record, but the secret stays blank.
  EXPECT_THAT(secrets, ElementsAre("p?ss", "    "));
  EXPECT_THAT(Parts().at(1), HasSubstr("0002Bolt"));
}

TEST_F(FieldEntryTest, FreeDecimalsAreKeptAsTyped) {
  Type("<F1>1<Enter>A<Enter>1.125<F9>2<Enter>B<Enter>5<F9><Esc><Esc>");
  // With Decimals at minus 2, the three places of 1.125 are kept, while 5 is filled up to 5.00.
  RunParts(
      [](auto&, auto&, ScreenDescription& screen) { screen.Fields[kPrice - 1].Decimals = -2; });
  EXPECT_THAT(Parts(), ElementsAre(HasSubstr(" 1.125"), HasSubstr("  5.00")));
}

TEST_F(FieldEntryTest, TheLookupListJumpsToWhatIsTypedAndItsChoiceIsChecked) {
  for (int code = 10; code < 40; ++code) {
    AddRecord("EMPLOYEE", "0" + std::to_string(code) + "Maker");
  }
  AddRecord("EMPLOYEE", "ZEDWren Works");
  Type("<F1>1<Enter>Bolt<Enter><Enter>");
  ThenSee("<Alt-S>=List");
  // Typing 03 jumps to 030, the first code that begins so, and Down moves on to 031. Further on,
  // wr finds Wren Works by name instead of by code.
  Type("<AltS><Esc><CtrlEnd>03<Down><Enter>");
  ThenSee("031   Maker");
  Type("<Up><AltS>wr");
  ThenSee("ZED  Wren Works");
  Type("<Enter><Enter><AltS><Down><Enter><F9><Esc><Esc>");  // then the allowed values
  RunParts();
  // The last list changed the default Y to N, as the final letter shows.
  EXPECT_THAT(Parts(), ElementsAre(HasSubstr("ZED20N")));
}

TEST_F(FieldEntryTest, TheCalculatorsResultIsCheckedLikeATypedValue) {
  // The product is a million, far above 500, so it is refused and the field is left empty. Below,
  // 100/3 is cut to the two decimals of the price.
  Type("<F1>1<Enter>Bolt<Enter><AltC>1000*1000<Enter>");
  ThenCursorIsAt(5, 10);
  Then([&] { EXPECT_EQ(Row(5), "Price"); });
  Type("<AltL>100/3<Enter><F9><Esc><Esc>");
  RunParts();
  EXPECT_THAT(Parts(), ElementsAre(HasSubstr(" 33.33")));
}

TEST_F(FieldEntryTest, HelpShowsTheRulesOfAFieldWithOrWithoutAHelpFile) {
  Type("<F1>1<Enter>Bolt<Enter>?");
  ThenSee("Highest value:  500");
  Type("<Esc><Esc><Esc>");
  RunParts();

  // The first run had to come before this file exists. The first line of a field's section appears
  // on row 25, and the rest follows when ? is pressed.
  WriteHostFile(HostPath("C/ZEVRO/PARTS.HLP"),
                "[program]\nAll parts.\n[field 1-2]\nShort.\nLong.\n");
  Type("?");
  ThenSee("All parts.");
  Type("<Esc><F1>1<Enter>");
  Then([&] { EXPECT_EQ(Row(25), " Short."); });
  Type("?");
  ThenSee("Long.");
  Type("1");
  ThenSee("All parts.");
  Type("<Enter>");
  ThenSee("Code     0001");
  Type("<Esc><Esc>");
  RunParts();
}

TEST_F(FieldEntryTest, EventsLetAProgramSupplyValuesUseKeysAndHoldThePage) {
  // The first F1 starts a new record. The second is a hook key by then and supplies the code.
  Type("<F1><F1><F2><PgDn>");  // F2 means nothing here
  ThenCursorIsAt(4, 10);
  Type("Bolt<Enter*5><Esc><Esc>");
  RunParts([](MaintenanceFrame& frame, ProgramHooks& hooks, ScreenDescription& screen) {
    frame.EventsOn = true;
    frame.HookKeys = {Key::kF1};
    screen.Fields[kNote - 1].Default = kProgramInputMarker;
    hooks.OnEvent = [&](HookEvent event) {
      // Other events pass through here as well and must not overwrite the input text.
      if (event != HookEvent::kHookKey && event != HookEvent::kProgramInput) return;
      frame.InputText = event == HookEvent::kHookKey ? "KEY" : "given";
      // The value KEY is held in its field for once instead of ending the entry, so the PgDn that
      // follows is what moves on to the name.
      frame.KeepValueOnce = event == HookEvent::kHookKey;
      frame.ExitCode = InputExit::kNormal;
    };
  });
  EXPECT_THAT(Parts(), ElementsAre("KEY Bolt               20Ygiven"));
}

}  // namespace
}  // namespace zevro::test
