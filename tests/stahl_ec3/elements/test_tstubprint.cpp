// The four-bolt note and the input report of the T-stub.
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/elements/tstubprint.h"
#include "test_bolt_util.h"

// The first argument selects the design source named in the text (0 the AIF report, 2 the
// handbook), the second the connection line (1 IH2, 0 IH4, 2 none), and the last is the level of
// detail.
TEST(TstubNote, ConnectionLineByDetail)
{
    // Detail 1: the sentence continues the connection line after the tab.
    Bolt_Doc d1;
    Tstub_Print_Four_Bolt_Note(0, 1, d1.f(), 1);
    EXPECT_EQ(d1.text(), "IH2-Anschluss: ╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 "
                         "╬_nicht╬r behandelt.\n"
                         "Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n");
    // Detail 2: the description on its own line first.
    Bolt_Doc d2;
    Tstub_Print_Four_Bolt_Note(2, 0, d2.f(), 2);
    const std::string head =
        "IH4-Anschluss: ╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
        "Schraubenreihen mit Zugbelastung\n╬tVerbindungen";
    // Comparing a prefix pins the line break and the tab before the sentence while leaving its
    // remaining wording open; a text shorter than head fails the comparison instead of throwing.
    EXPECT_EQ(d2.text().substr(0, head.size()), head);
    EXPECT_TRUE(Bolt_Contains(d2.text(), "Bemessungshandbuch"));
    // No connection line: the sentence starts the paragraph.
    Bolt_Doc d3;
    Tstub_Print_Four_Bolt_Note(1, 2, d3.f(), 2);
    const std::string plain = "Verbindungen mit ";
    EXPECT_EQ(d3.text().substr(0, plain.size()), plain);
    // A null output has no expectation attached: the call passes by returning.
    Tstub_Print_Four_Bolt_Note(1, 2, nullptr, 2);
}

TEST(TstubReport, ColumnFlangeWithTwoRowsNextToAStiffener)
{
    Tstub_Rec r;
    // kind, t62_method and row_individual are not assigned below, so the expected column flange
    // heading, method 1 and the group line all rest on the defaults set here.
    Tstub_Init(&r);
    r.n_sr = 2;
    r.n_b = 2;
    r.row_next_to_stiffener = 1;
    r.e = 40;
    r.e1 = 50;
    r.m = 30;
    r.m2 = 25;
    r.p = 70;
    r.flange.t = 20;
    Bolt_Set_Defaults(&r.bolt);
    Bolt_Doc doc;
    Tstub_Print_Flange_Report(&r, doc.f(), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, "Nachweis des Stützenflanschs\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Anwendung von Verfahren 1\n"));
    EXPECT_TRUE(Bolt_Contains(
        t, "Abstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = 25.0 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Schraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n"));
    EXPECT_TRUE(Bolt_Contains(t, "Eine (innere) Schraubenreihe befindet sich neben einer Steife\n"));
    // The left indent is global to the document module, not part of doc, so a report that left it
    // changed would shift whatever is printed next.
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
}

TEST(TstubReport, LStubLines)
{
    Tstub_Rec r;
    Tstub_Init(&r);
    r.kind = 1;
    r.l_stub = 1;
    r.flange.t = 20;
    Bolt_Set_Defaults(&r.bolt);
    // Computed lengths of kind 1: no L-stub line, no one-bolt line.
    Bolt_Doc d1;
    Tstub_Print_Flange_Report(&r, d1.f(), 1);
    // l_stub is already 1 here, so it is kind 1 that suppresses the line.
    EXPECT_FALSE(Bolt_Contains(d1.text(), "L-Stummelflansch"));
    EXPECT_FALSE(Bolt_Contains(d1.text(), "nur eine Schraube"));
    // Kind 2 applies the L-stub; with loads and one bolt in the extension.
    r.kind = 2;
    r.one_bolt_ext = 1;
    r.with_loads = 1;
    Bolt_Doc d2;
    Tstub_Print_Flange_Report(&r, d2.f(), 1);
    // Both lines are matched as one string, which also fixes their order and that nothing stands
    // between them.
    EXPECT_TRUE(Bolt_Contains(d2.text(), "Berechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n"
                                         "Nachweis für nur eine Schraube im Überstand\n"));
    // No distance is assigned in this test, hence 0.0; the wording for kind 2 is what counts.
    EXPECT_TRUE(Bolt_Contains(
        d2.text(), "Abstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = 0.0 mm\n"));
}
