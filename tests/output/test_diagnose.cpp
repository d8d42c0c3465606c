// The diagnostics sink: what the checks write while a scope is open, and the
// plain text of a marked-up message.
#include <gtest/gtest.h>

#include "doc_state.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "testutil.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using testutil::Doc_Stream;

struct Sink : Doc_State_Test {};

const Nachweis_Line_Rec tension{nullptr,      "F╬\\t,Ed╬r", "%.1lf kN", 0.001,
                                "F╬\\t,Rd╬r", "%.2lf kN",   0.001,      "U"};
const Nachweis_Line_Rec shear{nullptr, "F╬\\v,Ed╬r", "%.1lf kN", 0.001, "F╬\\v,Rd╬r", "%.2lf kN", 0.001, "U"};

} // namespace

TEST_F(Sink, PlainTextOfMarkup)
{
    const struct {
        const char *markup, *plain;
    } cases[] = {
        {"╬{C 1 230 0 0}╬HFehler beim Datencheck╬{C 768} ╬{C 1 230 0 0}╬H!!╬{C 768}",
         "Fehler beim Datencheck"},
        {"  e╬\\1╬r = 10.0 mm  <  1.2╬/.╬rd╬\\0╬r = 21.6 mm\n", "e1 = 10.0 mm < 1.2×d0 = 21.6 mm"},
        {"╬Hbold╬r and ╬tgone tab", "bold and gone tab"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_EQ(Diag_Plain_Text(c.markup), c.plain) << c.markup;
    EXPECT_EQ(Diag_Plain_Text(nullptr), "");
}

// Check lines: each check by its names, of the same check over many
// combinations the failed one with the largest U; with or without a
// document; lines outside a scope leave nothing.
TEST_F(Sink, FailedChecksAndTheGoverningOne)
{
    Diag_List list;
    {
        Diag_Scope scope(&list);
        EXPECT_TRUE(Diag_Active());
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 50e3, 100e3), 0.5);     // passes
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 100.04e3, 100e3), 1.0); // 1.0004 -> 1: passes
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 120e3, 100e3), 1.2);
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, shear, 130e3, 100e3), 1.3);
        Doc_Stream d;
        // The same check in a report, then one below it that is not kept.
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(d.f, tension, 150e3, 100e3), 1.5);
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 110e3, 100e3), 1.1);
    }
    EXPECT_FALSE(Diag_Active());
    EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 300e3, 100e3), 3.0);
    ASSERT_EQ(list.records.size(), 2u);
    const Diag_Rec *governing = list.Governing_Check();
    ASSERT_NE(governing, nullptr);
    EXPECT_EQ(governing->kind, DIAG_CHECK_FAILED);
    EXPECT_EQ(governing->what, "Ft,Ed / Ft,Rd");
    EXPECT_DOUBLE_EQ(governing->value, 1.5);
    EXPECT_DOUBLE_EQ(governing->limit, 1.0);
    EXPECT_EQ(governing->text, "Ft,Ed = 150.0 kN > Ft,Rd = 100.00 kN: U = 1.500");
    EXPECT_EQ(list.records[1].text, "Fv,Ed = 130.0 kN > Fv,Rd = 100.00 kN: U = 1.300");
    EXPECT_FALSE(list.Has_Error());
    // A check whose U is no number governs every other.
    {
        Diag_Scope scope(&list);
        EXPECT_TRUE(
            std::isnan(Nachweis_Print_Check(nullptr, shear, 1.0, std::numeric_limits<double>::quiet_NaN())));
    }
    EXPECT_EQ(list.Governing_Check()->what, "Fv,Ed / Fv,Rd");
}

// The error lines of the report write their text to the sink whether a
// document is written or not; the document's lines do not change.
TEST_F(Sink, ErrorLinesAreRecords)
{
    Diag_List list;
    Doc_Stream d;
    {
        Diag_Scope scope(&list);
        Doc_Print_Data_Check_Error(nullptr, "(Blechdicke t╬\\1╬r = 0 mm)");
        Doc_Print_Calc_Error(d.f, "Nettoquerschnitt ¾ 0");
        Doc_Print_Red_Message(nullptr, "Schraube passt nicht");
        Doc_Print_Proof_Failed(nullptr, "Tabelle 3.3");
        Doc_Print_Calc_Error(nullptr, "Nettoquerschnitt ¾ 0"); // the same message again: kept once
        Doc_Print_Data_Check_Line(nullptr, "(a line of a check that writes its own record)");
    }
    ASSERT_EQ(list.records.size(), 4u);
    EXPECT_EQ(list.records[0].kind, DIAG_INPUT_ERROR);
    EXPECT_EQ(list.records[0].text, "Fehler beim Datencheck (Blechdicke t1 = 0 mm)");
    EXPECT_EQ(list.records[1].kind, DIAG_CALC_ERROR);
    EXPECT_EQ(list.records[1].text, "Fehler bei der Berechnung Nettoquerschnitt ¾ 0");
    EXPECT_EQ(list.records[2].text, "Schraube passt nicht");
    EXPECT_EQ(list.records[3].text, "Der Nachweis konnte nicht erbracht werden, s. Tabelle 3.3");
    EXPECT_TRUE(list.Has_Error());
    EXPECT_EQ(list.Governing_Check(), nullptr);
    EXPECT_NE(d.text().find(" ╬H╬{C 1 230 0 0}Fehler bei der Berechnung Nettoquerschnitt ¾ 0╬{C 768} "
                            "╬{C 1 230 0 0}╬H!!╬{C 768}\n"),
              std::string::npos);
}

// A passed check is a record too, with its action, resistance and unit as
// the line prints them; a failure of the same check in a later combination
// replaces it and a later pass does not hide the failure. A check that is U
// alone, and one whose resistance is missing (the failure marker), go
// through the same entry.
TEST_F(Sink, PassedChecksAreRecordsAndAFailureOfTheSameCheckGoverns)
{
    Diag_List list;
    {
        Diag_Scope scope(&list);
        // 80 kN / 160 kN = 0.5.
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 80e3, 160e3), 0.5);
    }
    ASSERT_EQ(list.records.size(), 1u);
    const Diag_Rec &passed = list.records[0];
    EXPECT_EQ(passed.kind, DIAG_CHECK_PASSED);
    EXPECT_EQ(passed.what, "Ft,Ed / Ft,Rd");
    EXPECT_DOUBLE_EQ(passed.value, 0.5);
    EXPECT_TRUE(passed.has_forces);
    EXPECT_DOUBLE_EQ(passed.action, 80.0);
    EXPECT_DOUBLE_EQ(passed.resistance, 160.0);
    EXPECT_EQ(passed.unit, "kN");
    EXPECT_EQ(passed.text, "Ft,Ed = 80.0 kN < Ft,Rd = 160.00 kN: U = 0.500");
    EXPECT_EQ(list.Governing_Check(), nullptr); // nothing failed
    EXPECT_FALSE(list.Has_Error());
    {
        Diag_Scope scope(&list);
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 200e3, 160e3), 1.25);
        EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, tension, 40e3, 160e3), 0.25);
        // U alone: 0.6 + 0.7 / 1.4 = 1.1; the failure marker of a missing
        // resistance fails its check.
        const Nachweis_Line_Rec sum{nullptr, "U╬\\v╬r + U╬\\t╬r/1.4", nullptr, 1.0, nullptr, nullptr, 1.0,
                                    "U"};
        EXPECT_DOUBLE_EQ(Nachweis_Print_U_Check(nullptr, sum, 0.0, 0.0, 0.6 + 0.7 / 1.4), 1.1);
        EXPECT_DOUBLE_EQ(Nachweis_Print_U_Check(nullptr, shear, 10e3, 0.0, -1.0), -1.0);
    }
    ASSERT_EQ(list.records.size(), 3u);
    EXPECT_EQ(list.records[0].kind, DIAG_CHECK_FAILED);
    EXPECT_EQ(list.records[0].text, "Ft,Ed = 200.0 kN > Ft,Rd = 160.00 kN: U = 1.250");
    EXPECT_EQ(list.records[1].what, "Uv + Ut/1.4");
    EXPECT_EQ(list.records[1].text, "Uv + Ut/1.4 = 1.100 > 1");
    EXPECT_FALSE(list.records[1].has_forces);
    EXPECT_EQ(list.records[2].kind, DIAG_CHECK_FAILED);
    EXPECT_EQ(list.records[2].what, "Fv,Ed / Fv,Rd");
    EXPECT_DOUBLE_EQ(list.Governing_Check()->value, 1.25);
    EXPECT_FALSE(list.Has_Error());
}

// A list holds at most DIAG_MAX_RECORDS records and counts the rest; passed
// checks are not counted, so that they never push out an error.
TEST_F(Sink, ListIsBounded)
{
    Diag_List list;
    Diag_Scope scope(&list);
    for (int i = 0; i < DIAG_MAX_RECORDS + 7; ++i) {
        const std::string name = "F╬\\" + std::to_string(i) + "╬r";
        (void)Nachweis_Print_Check(nullptr, {nullptr, "E", "%.1lf", 1.0, name.c_str(), "%.1lf", 1.0, "U"}, 1,
                                   2);
    }
    for (int i = 0; i < DIAG_MAX_RECORDS + 7; ++i) Diag_Add_Text(DIAG_INPUT_ERROR, std::to_string(i).c_str());
    EXPECT_EQ(list.records.size(), static_cast<size_t>(2 * DIAG_MAX_RECORDS + 7));
    EXPECT_EQ(list.records.back().text, std::to_string(DIAG_MAX_RECORDS - 1));
    EXPECT_EQ(list.dropped, 7);
}
