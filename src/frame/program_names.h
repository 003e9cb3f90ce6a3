// The names by which the programs load one another.
#pragma once

namespace zevro::program_name {

// These are arrays, not string objects: == between two of them compares addresses, so turn one
// into a std::string or std::string_view first.
inline constexpr char kNone[] = "";  // back to the shell

// The trailing $ belongs to the name. The next name is its prefix, so a comparison must cover the
// full length to tell the two apart.
inline constexpr char kStarter[] = "ZEVMENU$";
inline constexpr char kMenu[] = "ZEVMENU";
inline constexpr char kFatalNotice[] = "VNQFATAL";
inline constexpr char kReportDisplay[] = "VNQDISPL";
inline constexpr char kReportOptions[] = "VNQROPTS";
inline constexpr char kReindex[] = "VNQREIDX";

inline constexpr char kLogon[] = "ZEVLOGON";
inline constexpr char kForcedLogoff[] = "ZEVSYSOF";
inline constexpr char kLogoff[] = "ZEVLOGOF";
inline constexpr char kEndOfJob[] = "ZEVEOJ";
inline constexpr char kOperatorList[] = "ZEFOPER";
inline constexpr char kDateEntry[] = "ZEGETATE";

inline constexpr char kTerminalConfig[] = "ZEVCCF";
inline constexpr char kPrinterSetup[] = "ZEVPNTER";
inline constexpr char kClients[] = "MNTCLNT";
// This name and the next four differ only in their last digit, so a wrong digit still compiles and
// names another program.
inline constexpr char kTimeCategories[] = "MNTBCAT1";
inline constexpr char kExpenseCategories[] = "MNTBCAT2";
inline constexpr char kPurchaseCategories[] = "MNTBCAT3";
inline constexpr char kRetainerCategory[] = "MNTBCAT4";
inline constexpr char kAdvanceCategory[] = "MNTBCAT5";
inline constexpr char kStatusReport[] = "ZEPSTAT";
// Only the third letter tells this name from the next one.
inline constexpr char kBackupEngine[] = "ZEFBACK";
inline constexpr char kSelectiveBackup[] = "ZEUBACK";
inline constexpr char kFormatLoader[] = "ZEULIFF";
inline constexpr char kEmployeeConversion[] = "ZEFEMCNV";
inline constexpr char kJobHistoryRebuild[] = "ZEFJOB";
inline constexpr char kVendorRebuild[] = "ZEFVEND";

}  // namespace zevro::program_name
