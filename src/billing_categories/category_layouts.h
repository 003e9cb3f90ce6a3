// The pages of the billing category screens, from row 3 on. A screen's layout is its first page
// followed by its tax rule page, if it has one.
#pragma once

namespace zevro::category_layout {

// The line below the opening parenthesis is row 3, which puts the category number in row 4 and the
// debit account in row 18. The blanks begin in column 41, the same column that TimeCategoryScreen
// gives to AddFirstPage. The fields do not follow this text by themselves: a line that moves here
// needs its row changed there too.
inline constexpr char kTimePage[] = R"(

    Billing Category                    ___
    Description                         _________________________
    Hourly charge: Billing rate 1       ______
                   Billing rate 2       ______
                   Billing rate 3       ______
    Default department                  ___
    Default Profit Reporting Category   ___


For Billing and End of Month Accruals
    Credit charge amount to G.L account _______

For End of Month Accruals
    Percent of the charge to accrue     ___%
    Debit the accrual to G/L account    _______
$$EOS)";

// The newline after the parenthesis ends the $$EOS line of the first page when the two texts are
// joined. Title and heading take rows 3 and 4, which leaves rows 5 to 22 for eighteen flags in
// column 42. The date shares row 21 with the flag of the seventeenth tax, and the time shares row
// 22 with the last.
inline constexpr char kTimeTaxRules[] = R"(
                 *** TAX RULES FOR THIS BILLING CATEGORY ***
    Tax description         Apply to this B/C?
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _
                                         _                            __-__-__
                                         _                               __:__
$$END)";

// The blanks begin in column 42 here, one further right than on the time page. Without the three
// rate lines the department moves up to row 6, the credit account to row 11 and the accrual
// percent to row 14.
inline constexpr char kExpensePage[] = R"(

    Billing Category                     ___
    Description                          _________________________
    Default department                   ___
    Default Profit Reporting Category    ___


For Billing and End of Month Accruals
    Credit charge amount to G/L account  _______

For End of Month Accruals
    Percent of the charge to accrue      ___
    Debit the accrual to G/L account     _______
$$EOS)";

// Two empty lines instead of one put the category number in row 5, and everything below it follows
// from there down to the account in row 11. $$EOS closes a page that has another after it, $$END
// the last page of a screen.
inline constexpr char kRetainerPage[] = R"(


    Billing Category                    ___
    Description                         _________________________
    Profit Reporting Category           ___


For Billing
    Credit retainer to G/L account      _______
$$EOS)";

// Two screens share this page, so a flag or stamp that moves here has to move in both
// ExpenseCategoryScreen and RetainerCategoryScreen. Both place the flags in column 56 and the date
// at row 20, column 69. The last flag, in row 22, stands below the stamp.
inline constexpr char kExpenseAndRetainerTaxRules[] = R"(
*** TAX RULES FOR THIS BILLING CATEGORY ***
  Tax description                             Apply to this B/C ?
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _
                                                       _            __-__-__
                                                       _               __:__
                                                       _
$$END)";

// Net amount and markup each have a percent with its debit account directly below: rows 16 and 17
// for the net, 18 and 19 for the markup. The fields are listed in the same order, because an
// accrual percent finds its account in the field that follows it.
inline constexpr char kPurchasePage[] = R"(

    Billing Category                    ___
    Description                         _________________________
    Markup percent                      ______
    Default department                  ___
    Default Prof. Rep. Cat for the net  ___
    Default Prof. Rep. Cat for markup   ___

For Billing and End of Month Accruals
    Credit net amount to G/L account    _______
    Credit markup to G/L account        _______

For End of Month Accruals
    Percent of the net to accrue        ___%
    Debit net accrual to G/L account    _______
    Percent of the markup to accrue     ___%
    Debit markup accrual to G/L account _______
$$EOS)";

// The net flags stand in column 51 and the markup flags in column 62, both from row 5 down. The
// operator moves across a row before going down, so each row is one tax.
inline constexpr char kPurchaseTaxRules[] = R"(
                  *** TAX RULES FOR THIS BILLING CATEGORY ***
    Tax description                   Apply to Net amt?    Markup?
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _
                                                  _          _      __-__-__
                                                  _          _         __:__
                                                  _          _
$$END)";

// This single page ends with $$END and carries the stamp itself. The nine empty lines after the
// account bring the date down to row 20 and the time to row 21, where AddStamp puts their fields;
// with one line fewer the drawn blanks and the fields would part.
inline constexpr char kAdvancePage[] = R"(


    Billing Category                 ___
    Description                      _________________________


For Billing
    Credit advance to G/L account    _______









                                                                   __-__-__
                                                                      __:__
$$END)";

}  // namespace zevro::category_layout
