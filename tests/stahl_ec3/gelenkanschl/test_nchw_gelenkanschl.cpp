// The calculation and report driver of the hinged module on its own (not
// embedded): the report chapters in their order, the stops for input errors
// and missing loads, the write-back and the governing case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "hinge_test_util.h"
#include "mtools/moliwrt.h"
#include "nad/registry.h"
#include "output/diagnose.h"
#include "output/olidoc.h"
#include "platform/kiv.h"
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

namespace {

using hinge_test::Fill_Fin_Plate;
using hinge_test::Hinge_Holder;
using hinge_test::Refresh_Guard;
using testutil::Contains;

// The fin plate of the fixture with the given vertical shears (N) on the
// right side; the resistance of the connection is checked, welds and the
// notched section are not.
void Fill_Loaded(Hinge_Rec *rec, const std::vector<double> &v_z)
{
    Fill_Fin_Plate(rec);
    rec->weld_check = 0;
    rec->notch_check = 0;
    Hinge_Load_Alloc(&rec->loads, static_cast<int>(v_z.size()), 0);
    for (size_t i = 0; i < v_z.size(); i++) rec->loads.entries_0[i].v_1z = v_z[i];
    std::strcpy(rec->loads.entries_0[0].name, "Eigengewicht");
    rec->output_options.results = OUTPUT_RESULTS_STANDARD;
    rec->output_options.input_echo = 1;
    rec->output_options.rules = 1;
}

std::string Report(Hinge_Rec *rec)
{
    testutil::Doc_Capture doc;
    Hinge_Calc_Report(rec, doc.stream());
    return doc.text();
}

TEST(Hinge_Calc_Report, ChaptersStandInTheirOrder)
{
    Refresh_Guard refresh;
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
    Hinge_Holder h;
    Fill_Loaded(&h.rec, {60.0e3, 0.0, 80.0e3});
    const std::string text = Report(&h.rec);
    const char *order[] = {
        "Gelenkiger Trägeranschluss",
        "Eingabeprotokoll",
        "Trägeranschluss mit Fahnenblech, Anschluss an den Steg des Hauptträgers",
        "Gelenk im Schwerpunkt des Schraubenbildes in der Achse des Nebenträgers",
        "╬HGeometrie",
        "╬_Hauptträger",
        "╬_Nebenträger",
        "╬_Anschlusskonfiguration",
        "Fahnenblech: ",
        "Schnittgrößen im Gelenk",
        "╬HDatencheck",
        "╬_Hinweise",
        "Die Tragfähigkeit des Hauptträgers wird nicht nachgewiesen.",
        "Lk 1: ",
        "Lk 3",
        "Endergebnis",
        "Vorschriften",
        "ECCS Document No. 126",
    };
    size_t at = 0;
    for (const char *part : order) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found + 1;
    }
    // The empty second case is dropped: the third is computed in the
    // module's second place and keeps its number 3 of the input table.
    EXPECT_EQ(h.rec.loads.count, 2);
    EXPECT_EQ(Hinge_Load_Case_Number(&h.rec.loads, 1), 3);
    EXPECT_FALSE(Contains(text, "Lk 2"));
}

TEST(Hinge_Calc_Report, NotesHeadingCountsItsLines)
{
    Refresh_Guard refresh;
    struct Case {
        int embedded;
        const char *heading;
        const char *note;
    };
    // Embedded only the notes 1, 3 and 5 can be due: here the unchecked spacings alone.
    const Case cases[] = {
        {1, "╬_Hinweis\n", "Die Schraubenabstände werden ╬_nicht╬r überprüft."},
        {0, "╬_Hinweise\n", "Die Tragfähigkeit des Hauptträgers wird nicht nachgewiesen."},
    };
    for (const Case &c : cases) {
        Hinge_Holder h;
        Fill_Loaded(&h.rec, {60.0e3});
        h.rec.geom.embedded_b = c.embedded;
        h.rec.geom.check_spacings = 0;
        // A host hands its record completed.
        if (c.embedded) Hinge_Complete_Input(h.rec.standard, &h.rec.geom, 0);
        const std::string text = Report(&h.rec);
        EXPECT_TRUE(Contains(text, c.heading)) << c.embedded;
        EXPECT_TRUE(Contains(text, c.note)) << c.embedded;
        if (c.embedded) {
            EXPECT_FALSE(Contains(text, "Tragfähigkeit des Hauptträgers"));
        }
    }
}

TEST(Hinge_Calc_Report, NoLoadMeansNoChecksAndNoFinalResult)
{
    Refresh_Guard refresh;
    Hinge_Holder h;
    Fill_Loaded(&h.rec, {0.0, 0.0005});
    const std::string text = Report(&h.rec);
    EXPECT_TRUE(Contains(text, "keine Belastung vorhanden  ê  Nachweise werden nicht geführt"));
    EXPECT_FALSE(Contains(text, "Endergebnis"));
    EXPECT_EQ(h.rec.loads.count, 1);
    EXPECT_EQ(h.rec.governing_case, -1);
}

TEST(Hinge_Calc_Report, InputErrorStopsTheCasesAndSetsTheErrorFlag)
{
    Refresh_Guard refresh;
    Hinge_Holder h;
    Fill_Loaded(&h.rec, {60.0e3});
    h.rec.geom.side[HINGE_RIGHT].nt_pitch_z[0] = 0.0; // two rows in one place
    const std::string text = Report(&h.rec);
    EXPECT_TRUE(Contains(text, "Fehler Schraubenabstand am Nebenträger: p╬\\z,1-2╬r ¾ 0"));
    EXPECT_TRUE(Contains(text, "Fehler in den Eingabedaten !!"));
    EXPECT_FALSE(Contains(text, "Nachweisergebnis"));
    EXPECT_FALSE(Contains(text, "Endergebnis"));
    EXPECT_EQ(h.rec.error_flag, 1);
    EXPECT_EQ(h.rec.governing_case, -1);
    EXPECT_EQ(h.rec.max_utilisation, 0.0);
}

TEST(Hinge_Calc_Report, SilentRunFillsTheCallersResults)
{
    Refresh_Guard refresh;
    Hinge_Holder a, b;
    Fill_Loaded(&a.rec, {40.0e3, 80.0e3});
    Hinge_Calc_Report(&a.rec, nullptr);
    ASSERT_EQ(a.rec.loads.count, 2);
    EXPECT_EQ(a.rec.error_flag, 0);
    // Twice the shear, at least as much utilisation; the larger case governs.
    EXPECT_GT(a.rec.results[0].u_conn[0], 0.001);
    EXPECT_GT(a.rec.results[1].u_conn[0], a.rec.results[0].u_conn[0]);
    EXPECT_EQ(a.rec.governing_case, 2);
    EXPECT_DOUBLE_EQ(a.rec.max_utilisation,
                     std::max(a.rec.results[1].u_conn[0], a.rec.results[1].u_sigma[0]));
    EXPECT_DOUBLE_EQ(a.rec.geom.side[HINGE_RIGHT].u_max, a.rec.max_utilisation);
    // The report computes the same.
    Fill_Loaded(&b.rec, {40.0e3, 80.0e3});
    Report(&b.rec);
    EXPECT_DOUBLE_EQ(b.rec.max_utilisation, a.rec.max_utilisation);
}

// What goes back into the caller's entries of the cases is their
// utilisations and flags and nothing else (not the case's forces nor the
// bolts' own utilisations), with a report or without; and a calculation
// handed its loads in the active array alone (as the program hands them)
// reports byte for byte as one handed both arrays.
TEST(Hinge_Calc_Report, TheCallersEntriesHoldWhatGoesBackAndNothingElse)
{
    Refresh_Guard refresh;
    Hinge_Holder silent, printed, active;
    Fill_Loaded(&silent.rec, {40.0e3, 80.0e3});
    Fill_Loaded(&printed.rec, {40.0e3, 80.0e3});
    Hinge_Calc_Report(&silent.rec, nullptr);
    // Each report numbers its headings from 1, as a refresh starts it.
    Reset_Headings(0, 0, 1);
    const std::string report = Report(&printed.rec);
    for (Hinge_Holder *h : {&silent, &printed}) {
        ASSERT_EQ(h->rec.loads.count, 2);
        for (int c = 0; c < 2; c++) {
            SCOPED_TRACE(c);
            const Hinge_Result_Tab &e = h->rec.results[c];
            EXPECT_GT(e.u_conn[0], 0.001);
            EXPECT_EQ(e.u_conn[0], silent.rec.results[c].u_conn[0]);
            EXPECT_EQ(e.u_sigma[0], silent.rec.results[c].u_sigma[0]);
            EXPECT_EQ(e.vz_ed[0], 0.0);
            EXPECT_EQ(e.u_bolt_shear[0], 0.0);
            EXPECT_EQ(e.case_min_n_rd[0], 0.0);
        }
    }
    Fill_Loaded(&active.rec, {40.0e3, 80.0e3});
    const Hinge_Load_Rec first = active.rec.loads.entries_0[0], second = active.rec.loads.entries_0[1];
    Hinge_Load_Alloc_Active(&active.rec.loads, 2, 0);
    active.rec.loads.entries_0[0] = first;
    active.rec.loads.entries_0[1] = second;
    Reset_Headings(0, 0, 1);
    EXPECT_EQ(Report(&active.rec), report);
}

TEST(Hinge_Calc_Report, ToleranceOfTheFinalResult)
{
    Refresh_Guard refresh;
    // The governing resistance from a first run; every check of the fin plate
    // is linear in V, so 1.02 times it gives U = 1.02.
    Hinge_Holder probe;
    Fill_Loaded(&probe.rec, {60.0e3});
    Hinge_Calc_Report(&probe.rec, nullptr);
    ASSERT_GT(probe.rec.max_utilisation, 0.1);
    const double V_Rd = 60.0e3 / probe.rec.max_utilisation;
    struct Case {
        double tolerance;
        const char *verdict;
    };
    const Case cases[] = {{3.0, "Nachweis erbracht╬{C 768}╬r  (3% Toleranz)"},
                          {1.0, "Tragfähigkeit nicht gewährleistet !!"}};
    for (const Case &c : cases) {
        Hinge_Holder h;
        Fill_Loaded(&h.rec, {1.02 * V_Rd});
        h.rec.output_options.tolerance = c.tolerance;
        const std::string text = Report(&h.rec);
        EXPECT_NEAR(h.rec.max_utilisation, 1.02, 1e-6);
        EXPECT_TRUE(Contains(text, "max U = 1.020  >  1")) << text;
        EXPECT_TRUE(Contains(text, c.verdict)) << c.tolerance << "\n"
                                               << text.substr(text.find("Endergebnis"));
    }
}

TEST(Hinge_Calc_Report, WeldCheckOfTheFinPlateEntersTheCase)
{
    Refresh_Guard refresh;
    Hinge_Holder h;
    Fill_Loaded(&h.rec, {60.0e3});
    h.rec.weld_check = 1;
    const std::string text = Report(&h.rec);
    EXPECT_TRUE(Contains(text, "Nachweis der Schweißnähte mit dem richtungsbezogenen Verfahren"));
    EXPECT_EQ(h.rec.error_flag, 0) << text.substr(text.find("Lk 1"));
    EXPECT_GT(h.rec.results[0].u_weld[0], 0.001);
    // The case's utilisation is at least that of its welds.
    EXPECT_GE(h.rec.results[0].u_conn[0], h.rec.results[0].u_weld[0] - 1e-9);
}

} // namespace

// What the calculation changes in the input before any rule (the method
// that cannot be applied, the restrictions of DIN 18800, a web reinforcement
// without its end weld) is said in the report and the diagnostics sink, not
// only in a box that a refresh never shows.
TEST(Hinge_Calc_Report, WhatTheInputStepsChangeIsSaid)
{
    Refresh_Guard refresh;
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
    const char *const eccs =
        "Der geschraubte/geschweißte Winkelanschluss kann nicht nach ECCS berechnet werden. Es "
        "wird das konventionelle Verfahren verwendet.";
    const char *const reinforcement =
        "Träger rechts: Stirnnaht aw,s nicht vorhanden: Stegverstärkung wird nicht berücksichtigt";
    const char *const one_side = "DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen.";
    const struct {
        const char *what;
        int standard, type, method, reinforced, left;
        std::vector<const char *> said;
    } cases[] = {
        {"fin plate", 0, HINGE_TYPE_FIN_PLATE, 0, 0, 0, {}},
        {"welded angles by ECCS", 0, HINGE_TYPE_ANGLES_WELDED, 1, 0, 0, {eccs}},
        {"reinforcement without end weld", 0, HINGE_TYPE_ANGLES_WELDED, 0, 1, 0, {reinforcement}},
        {"DIN 18800 with two sides", 1, HINGE_TYPE_FIN_PLATE, 0, 0, 1, {one_side}},
    };
    for (const auto &c : cases) {
        Hinge_Holder h;
        Fill_Loaded(&h.rec, {60.0e3});
        Hinge_Geom_Rec &g = h.rec.geom;
        h.rec.standard = c.standard;
        g.conn_type = c.type;
        g.method = c.method;
        Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
        (void)Xsect_Set_Default_L100x10(&s.angle_section);
        s.web_reinforcement = c.reinforced;
        s.weld_a_s = 0.0;
        if (c.left) Hinge_Side_Copy(&s, &g.side[HINGE_LEFT]);
        Diag_List list;
        std::string text;
        {
            Diag_Scope scope(&list);
            text = Report(&h.rec);
        }
        for (const char *line : {eccs, reinforcement, one_side}) {
            const bool expected = std::find(c.said.begin(), c.said.end(), line) != c.said.end();
            EXPECT_EQ(Contains(text, std::string("\n") + line + " "), expected) << c.what << ": " << line;
            bool filed = false;
            for (const Diag_Rec &d : list.records) filed = filed || (d.kind == DIAG_HINT && d.text == line);
            EXPECT_EQ(filed, expected) << c.what << ": " << line;
        }
    }
}
