// The cover-plate splice of two I-beams: the load split by the plates'
// stiffnesses, the beam web taken as a plate, the governing part with its
// name, the verdicts of the beams and of the case, the single-beam rule and
// the notes of the detailed report. Hand values from EN 1993-1-1 6.2 and
// the elastic line section of the plates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/splice/laschergeb.h"
#include "stahl_ec3/anschluss/splice/laschnchw.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;

namespace {

// Forces of one beam in kN and kNm, EC 3 signs of the beam: N tension
// positive, M positive with tension at the lower edge.
struct Beam_Load {
    double N, M, V;
};

struct ProfileSplice : splice_test::Splice_Test<splice_test::Fill_I_Splice> {
    void SetUp() override
    {
        Splice_Test::SetUp();
        g.splice_contact = 0;
    }
    // The left beam's forces go to block 1, the right beam's to block 0,
    // with the signs the verification turns round.
    int Run(Beam_Load left, Beam_Load right, FILE *out = nullptr, int case_index = 0)
    {
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        r = Joint_Result_Rec{};
        const Beam_Load loads[2] = {right, left};
        for (int b : {0, 1}) {
            r.sides[b].n_d = -loads[b].N * 1e3;
            r.sides[b].m_d = -loads[b].M * 1e6;
            r.sides[b].v_d = loads[b].V * 1e3;
        }
        return Splice_Verify(&joint, case_index, &r, out, 0);
    }
    int Run(Beam_Load both, FILE *out = nullptr) { return Run(both, both, out); }
    // The part forces of the split in both beams' blocks (kN, kNm).
    void Expect_Part_Forces(double N_fo, double N_w, double M_w, double V_w, double N_fu)
    {
        for (int side : {0, 1}) {
            const Joint_Result_Side_Rec &b = r.sides[side];
            EXPECT_NEAR(N_fo, b.top_flange.normal_force * 1e-3, 0.01);
            EXPECT_NEAR(N_fu, b.bottom_flange.normal_force * 1e-3, 0.01);
            EXPECT_NEAR(N_w, b.web.normal_force * 1e-3, 0.01);
            EXPECT_NEAR(M_w, b.web.moment * 1e-6, 0.001);
            EXPECT_NEAR(V_w, b.web.shear_force * 1e-3, 0.01);
        }
    }
    // The report of detail D under a load on both beams: the texts it holds
    // and those it does not.
    struct Report_Case {
        int D;
        Beam_Load load;
        std::vector<std::string> present, absent;
    };
    void Expect_Report(const Report_Case &c)
    {
        SCOPED_TRACE(c.D * 1000 + c.load.N + c.load.M + c.load.V);
        joint.out_opts.results = c.D;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run(c.load, doc.stream()), 0);
        const std::string text = doc.text();
        for (const std::string &t : c.present) EXPECT_TRUE(Contains(text, t)) << t << "\n" << text;
        for (const std::string &t : c.absent) EXPECT_FALSE(Contains(text, t)) << t;
    }
};

// The beams of the fixture: I 300 x 200 x 15 / 10, S235; under N = 600 kN
// the profile split gives the web N_w = 600·(10·270)/8700 = 186.21 kN and
// each flange 600·3000/8700 = 206.90 kN (4 bolts in single shear, F_v,Rd =
// 0.6·800·245/1.25 = 94.08 kN: U = 206.90/4/94.08 = 0.550).
constexpr double N_WEB = 600.0 * 2700.0 / 8700.0;
constexpr double U_FLANGE_BOLTS = 600.0 * 3000.0 / 8700.0 / 4 / 94.08;

} // namespace

// The plates as lines: outer flange plates 200 x 12 on the outer flange
// faces (z = ∓150 mm from the centroid), the two web plates 12 x 200 on the
// web faces, centred on the axis.
// N = 600 kN, V = 100 kN: one stress N/ΣA = 600e3/(4·2400) = 62.5 N/mm²,
// N_fo = N_fu = 62.5·2400 = 150 kN, the two web plates N_w = 300 kN; the
// web lines alone carry V_z: V_w = 100 kN.
// M = 100 kNm: I = 2·(2400·150² + 200·12³/12) + 2·12·200³/12 = 124.0576e6 mm⁴;
// N_fu = -N_fo = M·150·2400/I = 290.19 kN and M_w = M·16e6/I = 12.897 kNm.
TEST_F(ProfileSplice, SplitByThePlatesStiffnesses)
{
    joint.split_by_plates = 1;
    const double I =
        2 * (2400.0 * 150.0 * 150.0 + 200.0 * 12 * 12 * 12 / 12) + 2 * 12.0 * 200 * 200 * 200 / 12;
    struct Case {
        Beam_Load load;
        double N_fo, N_w, M_w, V_w, N_fu; // kN, kNm
    };
    const Case cases[] = {
        {{600.0, 0.0, 100.0}, 150.0, 300.0, 0.0, 100.0, 150.0},
        {{0.0, 100.0, 0.0},
         -100e6 * 150 * 2400 / I * 1e-3,
         0.0,
         100.0 * 16e6 / I,
         0.0,
         100e6 * 150 * 2400 / I * 1e-3},
        {{0.0, -100.0, 0.0},
         100e6 * 150 * 2400 / I * 1e-3,
         0.0,
         -100.0 * 16e6 / I,
         0.0,
         -100e6 * 150 * 2400 / I * 1e-3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.load.M);
        testutil::Doc_Capture doc;
        (void)Run(c.load, doc.stream());
        Expect_Part_Forces(c.N_fo, c.N_w, c.M_w, c.V_w, c.N_fu);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Lastaufteilung auf die Laschen über die Laschensteifigkeiten")) << text;
        EXPECT_TRUE(Contains(text, "Lastaufteilung (Laschen) am Bruttoquerschnitt")) << text;
    }
    // The profile split is the default.
    joint.split_by_plates = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run({600.0, 0.0, 0.0}, doc.stream()), 0);
    EXPECT_NEAR(N_WEB, r.sides[0].web.normal_force * 1e-3, 0.01);
    EXPECT_TRUE(Contains(doc.text(), "Lastaufteilung auf die Laschen über die Profilsteifigkeiten"))
        << doc.text();
}

// The profile split through the line section: the flanges 200 x 15 as lines
// in their mid-planes (z = 7.5 and 292.5 mm, own I = 200·15³/12 = 56 250
// mm⁴), the web 10 x 270 (the clear web h - 2·t_f) centred at z = 150 mm
// (own I = 10·270³/12 = 16.4025e6 mm⁴); N acts at the section's centroid
// z_s = 150 mm.
//   All parts: A = 8700 mm², centroid 150 mm, I = 2·(3000·142.5² + 56 250)
//   + 16.4025e6 = 138.3525e6 mm⁴.
//     N = 600 kN: N_fo = N_fu = 600·3000/8700 = 206.90 kN, N_w = 186.21 kN;
//     V = 100 kN is taken by the web line: V_w = 100 kN.
//     M = 100 kNm: N_fu = -N_fo = 100e6·142.5·3000/I = 308.99 kN, N_w = 0,
//     M_w = M·16.4025e6/I = 11.856 kNm; under -100 kNm all signs turn.
//   Top flange without plates and not in compression (it takes no part), N =
//   600 kN: the web and the bottom flange, A = 5700 mm², their centroid
//   (2700·150 + 3000·292.5)/5700 = 225 mm, so N lies 75 mm above it:
//   M = 600e3·(150 - 225) = -45 kNm. I = 16.4025e6 + 2700·75² + 56 250 +
//   3000·67.5² = 45.315e6 mm⁴. Web: sigma = 600e3/5700 + 45e6·75/I =
//   179.742 N/mm², N_w = 485.30 kN, M_w = -45·16.4025e6/I = -16.288 kNm;
//   bottom flange: sigma = 105.263 - 45e6·67.5/I = 38.232 N/mm², N_fu =
//   114.70 kN (N_w + N_fu = 600 kN). Split by the areas alone the web would
//   get only 600·2700/5700 = 284.21 kN.
TEST_F(ProfileSplice, SplitByTheProfilesStiffnesses)
{
    const double I = 2 * (3000.0 * 142.5 * 142.5 + 56250.0) + 16.4025e6;
    const double I_wb = 16.4025e6 + 2700.0 * 75 * 75 + 56250.0 + 3000.0 * 67.5 * 67.5;
    struct Case {
        const char *what;
        bool top_plates;
        Beam_Load load;
        double N_fo, N_w, M_w, V_w, N_fu; // kN, kNm
    };
    const Case cases[] = {
        {"N and V", true, {600.0, 0.0, 100.0}, 600.0 * 3000 / 8700, N_WEB, 0.0, 100.0, 600.0 * 3000 / 8700},
        {"M",
         true,
         {0.0, 100.0, 0.0},
         -100e6 * 142.5 * 3000 / I * 1e-3,
         0.0,
         100.0 * 16.4025e6 / I,
         0.0,
         100e6 * 142.5 * 3000 / I * 1e-3},
        {"-M",
         true,
         {0.0, -100.0, 0.0},
         100e6 * 142.5 * 3000 / I * 1e-3,
         0.0,
         -100.0 * 16.4025e6 / I,
         0.0,
         -100e6 * 142.5 * 3000 / I * 1e-3},
        {"N off the parts' centroid",
         false,
         {600.0, 0.0, 0.0},
         0.0,
         2700.0 * (600e3 / 5700 + 45e6 * 75 / I_wb) * 1e-3,
         -45.0 * 16.4025e6 / I_wb,
         0.0,
         3000.0 * (600e3 / 5700 - 45e6 * 67.5 / I_wb) * 1e-3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g.plate_group[0].has_outer_plates = c.top_plates ? 1 : 0;
        testutil::Doc_Capture doc;
        (void)Run(c.load, doc.stream());
        Expect_Part_Forces(c.N_fo, c.N_w, c.M_w, c.V_w, c.N_fu);
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Lastaufteilung (Profil) am Bruttoquerschnitt")) << text;
    }
}

// The line section's own sketch, with its lines (the flanges, the clear web)
// listed beside it, stands under the split's heading from the standard
// report on; the detailed report adds the stresses at the lines' end points. At detail 0 nothing of
// it is printed.
TEST_F(ProfileSplice, ProfileSplitShowsTheLineSection)
{
    joint.out_opts.explanatory = 1;
    // The web's line: t_w = 10 mm over the clear web 300 - 2·15 = 270 mm.
    const std::string sketch = "Linie 2: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 270.0 mm";
    const std::string stresses = "Spannungen in den Endpunkten der Linien";
    const Report_Case cases[] = {
        {2,
         {0.0, 100.0, 0.0},
         {"Lastaufteilung (Profil) am Bruttoquerschnitt", sketch, stresses, "╬HSchnittgrößenverteilung:\n"},
         {}},
        {1, {0.0, 100.0, 0.0}, {"Lastaufteilung (Profil) am Bruttoquerschnitt", sketch}, {stresses}},
        {0, {0.0, 100.0, 0.0}, {}, {"Lastaufteilung (Profil)", "Berechnungsquerschnitt"}},
    };
    for (const Report_Case &c : cases) Expect_Report(c);
}

// The beam web as a plate of the web plates' width b_p = 200 mm (t_w = 10):
// in tension on its gross section, N_t,Rd = 200·10·235 = 470 kN; in
// compression c/t = 200/10 = 20 <= 33 ε: class 1, N_c,Rd = 470 kN. Both
// govern the web plates (2·min(200·12·235 = 564, 0.9·(200 - 44)·12·360/1.25
// = 485.22) kN in tension). The calculation pass forms no plate utilisation.
TEST_F(ProfileSplice, BeamWebAsAPlateOfTheWebPlatesWidth)
{
    for (double N : {600.0, -600.0}) {
        SCOPED_TRACE(N);
        EXPECT_EQ(Run({N, 0.0, 0.0}), 0);
        EXPECT_NEAR(N_WEB / 470.0, r.sides[0].web.u_beam_web, 1e-4);
        // The web plates apart: in tension 2·485.22 = 970.44 kN.
        if (N > 0) {
            EXPECT_NEAR(N_WEB / 970.44, r.sides[0].web.u_outer_plates, 1e-4);
        }
    }
    joint.report_pass = 0;
    EXPECT_EQ(Run({600.0, 0.0, 0.0}), 0);
    EXPECT_EQ(0.0, r.sides[0].web.u_beam_web);
}

// The scan of the parts: top flange, bottom flange, web, each field in the
// table's order; the first of equal values keeps its name, a failed value
// governs and stays; the web of a flat bar has no "Steg - " prefix.
TEST(SpliceGoverningPart, NamedByTheScanOfTheParts)
{
    using Part = Splice_Part_Result_Rec;
    struct Case {
        const char *what;
        double Part::*field_a;
        int part_a; // 0 top, 1 bottom, 2 web
        double u_a;
        double Part::*field_b;
        int part_b;
        double u_b;
        int flat_bar, failed;
        double u;
        const char *name;
    };
    const Case cases[] = {
        {"equal flanges", &Part::u_bolt_shear, 0, 0.55, &Part::u_bolt_shear, 1, 0.55, 0, 0, 0.55,
         "Obergurt - Schrauben (Abscheren)"},
        {"web larger", &Part::u_stresses, 0, 0.6, &Part::u_bolt_bearing, 2, 0.7, 0, 0, 0.7,
         "Steg - Schrauben (Lochleibung)"},
        {"failed governs", &Part::u_inner_plates, 1, -1.0, &Part::u_outer_plates, 2, 0.9, 0, 0, -1.0,
         "Untergurt - Innenlaschen"},
        {"inner plates", &Part::u_inner_plates, 0, 0.4, &Part::u_outer_plates, 0, 0.3, 0, 0, 0.4,
         "Obergurt - Innenlaschen"},
        {"flat bar", &Part::u_bolt_shear, 2, 0.3, &Part::u_stresses, 2, 0.2, 1, 0, 0.3,
         "Schrauben (Abscheren)"},
        {"flat bar plates", &Part::u_outer_plates, 2, 0.3, &Part::u_stresses, 2, 0.2, 1, 0, 0.3, "Laschen"},
        // The bar as a plate (net section, its block) is the bar, not the
        // cover plates: ZV01_02, 580/677.38 = 0.856 over the plates' 0.571.
        {"flat bar itself", &Part::u_outer_plates, 2, 0.571, &Part::u_beam_web, 2, 0.856, 1, 0, 0.856,
         "Träger"},
        {"profile web itself", &Part::u_outer_plates, 2, 0.5, &Part::u_beam_web, 2, 0.6, 0, 0, 0.6,
         "Steg - Träger"},
        {"failed beam", &Part::u_bolt_shear, 2, 0.3, &Part::u_stresses, 0, 0.2, 0, 1, -1.0, nullptr},
        {"nothing checked", &Part::u_bolt_shear, 2, 0.0, &Part::u_stresses, 0, 0.0, 0, 0, 0.0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Joint_Result_Side_Rec res{};
        Part *parts[3] = {&res.top_flange, &res.bottom_flange, &res.web};
        parts[c.part_a]->*c.field_a = c.u_a;
        parts[c.part_b]->*c.field_b = c.u_b;
        const Splice_Governing_Rec gov = Splice_Fold_Beam(&res, c.failed, c.flat_bar);
        EXPECT_EQ(c.u, gov.u);
        EXPECT_EQ(c.u, res.u_splice_l);
        EXPECT_STREQ(c.name, gov.name);
    }
    // The verdict raises the beam's value by the section checks at the cut.
    Joint_Result_Side_Rec res{};
    res.u_splice_sigma = 0.5;
    res.u_splice_ct = 0.8;
    const Splice_Governing_Rec shown = Splice_Beam_Verdict_Value(&res, {0.6, "Steg - Laschen"});
    EXPECT_EQ(0.8, shown.u);
    EXPECT_STREQ("Querschnitt - c/t-Wert", shown.name);
    res.u_splice_sigma = -1.0;
    EXPECT_STREQ("Querschnitt - Spannungen", Splice_Beam_Verdict_Value(&res, {0.6, "Steg - Laschen"}).name);
}

// Two beams (Δz_s = 5 mm): the left one under N = 600 kN, the right one
// under 300 kN. The flange bolts govern each beam: right 300·3000/8700/4 =
// 25.86 kN against 94.08 kN, U = 0.275; left U = 0.550; the case the larger.
// Each beam has its numbered heading and its "Nachweisergebnis" with the
// governing part; the case its "Nachweisergebnis gesamt", not in the
// tabular report (case index -1) nor at detail 0.
TEST_F(ProfileSplice, VerdictsOfBothBeamsAndOfTheCase)
{
    g.splice_no_axis_offset = 0;
    g.splice_axis_offset = 5.0;
    const std::string ok = "  <  1  ╬{C 1 40 140 255}╬Hok╬{C 768}";
    const std::string name =
        std::string("╬S") + Doc_Format_Violet_Message("Obergurt - Schrauben (Abscheren)");
    struct Case {
        int D, case_index;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {1,
         0,
         {"Die Laschen werden für die Teilschnittgrößen im Flansch/Steg der Träger links und rechts bemessen",
          "╬tTräger rechts", "╬tTräger links",
          "Maximale Ausnutzung╬r:  max U╬\\rechts╬r = 0.275" + ok + "\n" + name,
          "Maximale Ausnutzung╬r:  max U╬\\links╬r = 0.550" + ok + "\n" + name, "╬tNachweisergebnis gesamt",
          "Maximale Ausnutzung:  max U╬\\Lf1╬r = 0.550" + ok},
         {"Es wird nur eine Trägerseite betrachtet."}},
        {1, -1, {"max U╬\\rechts╬r = 0.275", "max U╬\\links╬r = 0.550"}, {"Nachweisergebnis gesamt"}},
        {0,
         0,
         {"╬_╬HMaximale Ausnutzung╬r:  max U╬\\rechts╬r = 0.275" + ok + "\n",
          "╬_╬HMaximale Ausnutzung╬r:  max U╬\\links╬r = 0.550" + ok + "\n"},
         {"Nachweisergebnis", name, "Versatzmoment"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.D * 10 + c.case_index);
        joint.out_opts.results = c.D;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run({600.0, 0.0, 0.0}, {300.0, 0.0, 0.0}, doc.stream(), c.case_index), 0);
        const std::string text = doc.text();
        for (const std::string &t : c.present) EXPECT_TRUE(Contains(text, t)) << t << "\n" << text;
        for (const std::string &t : c.absent) EXPECT_FALSE(Contains(text, t)) << t;
        EXPECT_LT(text.find("max U╬\\rechts"), text.find("max U╬\\links"));
    }
    EXPECT_NEAR(U_FLANGE_BOLTS, r.u_case, 1e-4);
    EXPECT_NEAR(U_FLANGE_BOLTS / 2, r.sides[1].u_splice_l, 1e-4);
}

// Two equal beams without offset: only one side is looked at. With
// M·V > 0 (the blocks' m_d·v_d) the left beam alone is verified, with
// M·V < 0 the right one alone, with V = 0 both; never a "Nachweisergebnis
// gesamt".
TEST_F(ProfileSplice, SingleBeamRuleForTwoEqualBeams)
{
    struct Case {
        Beam_Load load;
        int right, left;
    };
    for (const Case &c :
         {Case{{0.0, -50.0, 100.0}, 0, 1}, Case{{0.0, 50.0, 100.0}, 1, 0}, Case{{0.0, 50.0, 0.0}, 1, 1}}) {
        SCOPED_TRACE(c.load.M * c.load.V);
        testutil::Doc_Capture doc;
        EXPECT_EQ(Run(c.load, doc.stream()), 0);
        const std::string text = doc.text();
        // The note says what follows: one side, or both when neither is left out.
        EXPECT_TRUE(Contains(text, c.right && c.left
                                       ? "Beide Trägerseiten sind gleich ausgebildet; beide werden gezeigt."
                                       : "Es wird nur eine Trägerseite betrachtet."))
            << text;
        EXPECT_EQ(c.right, Count(text, "╬_Träger rechts"));
        EXPECT_EQ(c.left, Count(text, "╬_Träger links"));
        EXPECT_EQ(c.right + c.left, Count(text, "Maximale Ausnutzung╬r:  max U╬\\╬r = "));
        EXPECT_FALSE(Contains(text, "Nachweisergebnis gesamt"));
    }
}

// The notes of the report at the cut section and in the web, with the
// intermediate results on. Under M = +50 kNm alone the top flange is in
// compression (its holes do not count), under -50 kNm the bottom one, under
// N = -600 kN both; in tension every hole counts. The beam web as a plate
// is a model of the plates' width 200 mm (its clear web is 255.9 mm). The
// web bolts name the plies of their bearing and the resistances of the
// plastic shear check; in double shear F_v,Rd = 2·0.6·800·245/1.25 = 188.16 kN.
TEST_F(ProfileSplice, NotesOfTheDetailedReport)
{
    joint.out_opts.intermediate = 1;
    const std::string top = "Im Druckflansch oben brauchen Schraubenlöcher nicht berücksichtigt zu werden";
    const std::string bottom =
        "Im Druckflansch unten brauchen Schraubenlöcher nicht berücksichtigt zu werden";
    const std::string holes = "Lochabzug wird berücksichtigt.";
    const Report_Case cases[] = {
        {2,
         {0.0, 50.0, 0.0},
         {top, "╬_Biegung\n" + holes, "kritische Risslinie bei a╬\\r╬r = 55.0 mm",
          "╬HSpannungen in den Querschnittspunkten"},
         {bottom}},
        {2, {0.0, -50.0, 0.0}, {bottom}, {top}},
        {2,
         {600.0, 0.0, 0.0},
         {"Im Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt", "╬_Zug (Netto)\n" + holes,
          "╬HTräger╬r (Modellannahme: b = 200.0 mm)\n", "╬_Zug (Brutto)\n",
          "╬tElastische Spannungen am Nettoquerschnitt", "N╬\\Ed╬r = 600.00 kN\n", "\nSteg\nhorizontal: ╬t",
          "\nje Lasche\nhorizontal: ╬t", "\nvertikal: ╬t",
          "╬Splastischer Nachweis bezogen auf die Laschenbreite h = 200.0 mm\n", "\nje Lasche: ╬t"},
         {top, bottom}},
        {2, {-600.0, 0.0, 0.0}, {top, bottom, "╬_Druck\n"}, {holes, "Zug (Netto)", "Zug (Brutto)"}},
        {1,
         {600.0, 0.0, 0.0},
         {"Spannungen in den Querschnittspunkten:\n", "Elastische Spannungen",
          "Abschertragfähigkeit F╬\\v,Rd╬r = 188.16 kN",
          "horizontal: ╬tLochleibungstragfähigkeit F╬\\b,Rd╬r = "},
         {holes, "Modellannahme"}},
    };
    for (const Report_Case &c : cases) Expect_Report(c);
    // Without the intermediate results the stresses have no heading of their own.
    joint.out_opts.intermediate = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Run({600.0, 0.0, 0.0}, doc.stream()), 0);
    EXPECT_FALSE(Contains(doc.text(), "Elastische Spannungen am Nettoquerschnitt"));
}

// The web plates 2 x 200 x 12 (S235) of the profile, each taking the share
// f_a = 50 % of the web forces, in their check lines; holes d0 = 22 mm, 2
// bolts per row, gamma_M0 = 1.0, gamma_M2 = 1.25. The web takes N_w = N·2700/8700
// of the profile split.
//   tension:     F_t,Rd = min(2400·235, 0.9·(200 - 2·22)·12·360/1.25) = 485.22 kN
//   compression: F_c,Rd = 2400·235 = 564.00 kN (class 1)
//   shear:       V_Rd = min(2400·235/√3, 2400·360/(√3·1.25)) = 325.63 kN
// each against F_t,Rd/f_a = 2·F_t,Rd and so on; under N and V both lines
// stand under one "Nachweis:". The detailed report gives the plates' net
// width and lists every web bolt's bearing as the flange bolts do
// ("Schraube 4:  "); the standard report puts the governing bolt's plies on
// a line of their own. Only the detailed report says that the bearing is
// checked apart by direction. Under N and V a bolt's two directions stand
// under one "Nachweis:", the second line at the tab stop alone, each force
// named as the bolt's component |T_y,i| or |T_z,i| with the intermediate
// results on (the governing bolt of the standard report is bolt 1 under N,
// the four bolts each taking N_w/4 = 186.21/4 = 46.55 kN, bolt 2 under N
// and V).
TEST_F(ProfileSplice, WebPlatesNameTheirShareAndNetWidth)
{
    const double N_w = N_WEB * 1e3;
    const double F_t = std::min(2400.0 * 235.0, 0.9 * (200.0 - 2 * 22.0) * 12 * 360 / 1.25);
    const double F_c = 2400.0 * 235.0;
    const double V_pl = std::min(2400.0 * 235.0 / std::sqrt(3.0), 2400.0 * 360.0 / (std::sqrt(3.0) * 1.25));
    const auto line = [](const char *e_name, double e, const char *r_name, double r) {
        return std::string(
            Util_Format_Static("Nachweis: ╬t%s = %.2lf kN  <  %s = %.2lf kN  ê  U = %.3lf  <  1", e_name,
                               e * 1e-3, r_name, r * 1e-3, e / r));
    };
    const std::string net =
        std::string("Nettoquerschnitt b╬\\net╬r = b - úb = 156.0 mm,  t╬\\net╬r = 12.0 mm  "
                    "mit  úb = n╬\\2╬r") +
        doc_multiply_sign + "d╬\\0╬r = 44.0 mm,  d╬\\0╬r = d+úd\n";
    const std::string tension = line("F╬\\Ed╬r", N_w, "F╬\\t,Rd╬r/f╬\\a╬r", 2 * F_t);
    const std::string compression = line("F╬\\Ed╬r", N_w, "F╬\\c,Rd╬r/f╬\\a╬r", 2 * F_c);
    const std::string shear = line("V╬\\Ed╬r", 100e3, "V╬\\Rd╬r/f╬\\a╬r", 2 * V_pl);
    // Under N and V the shear line continues the block of the tension line;
    // the holes of the tension case take part in the shear resistance too:
    //   V_Rd = min(2400·235/√3, 156·12·360/(√3·1.25)) = 311.27 kN
    const double V_net =
        std::min(2400.0 * 235.0 / std::sqrt(3.0), 156.0 * 12 * 360 / (std::sqrt(3.0) * 1.25));
    const std::string shear_net = line("V╬\\Ed╬r", 100e3, "V╬\\Rd╬r/f╬\\a╬r", 2 * V_net);
    const std::string shear_below =
        std::string("\n") + doc_message_prefix + "          " + shear_net.substr(10);
    const std::string P = doc_message_prefix;
    const std::string own_line = "\n\n" + P + "Steg\n" + P + "horizontal: ╬t";
    const std::string apart = "╬_Lochleibung╬r (getrennt nach den Richtungen)\n";
    const std::string bearing_head = "\n" + P + "╬_Lochleibung╬r\n";
    const auto bearing = [&](const char *head, char dir, int bolt) {
        return "\n" + P + head + "╬tF╬\\Ed╬r = |T╬\\" + dir + "," + std::to_string(bolt) + "╬r| = ";
    };
    const Report_Case cases[] = {
        {1,
         {600.0, 0.0, 0.0},
         {tension, own_line, bearing_head, bearing("Nachweis: ", 'y', 1)},
         {net, "Schraube 1:", "maßgebende Schraube ", apart, "|T╬\\z,"}},
        {1,
         {600.0, 0.0, 100.0},
         {tension, shear_below, bearing("Nachweis: ", 'y', 2), bearing("", 'z', 2)},
         {shear_net, apart, bearing("Nachweis: ", 'z', 2)}},
        {2,
         {600.0, 0.0, 0.0},
         {tension, net, "Schraube 1:  \nSteg\nhorizontal: ╬t", "Schraube 4:  \nSteg\nhorizontal: ╬t", apart},
         {"Schraube 1:\n", "maßgebende Schraube ", bearing_head}},
        {2, {600.0, 0.0, 100.0}, {apart, bearing("Nachweis: ", 'y', 4), bearing("", 'z', 4)}, {}},
        {2, {-600.0, 0.0, 0.0}, {compression}, {net, tension}},
        {1, {0.0, 0.0, 100.0}, {shear}, {tension, compression}},
    };
    for (const Report_Case &c : cases) Expect_Report(c);
    // Without the intermediate results the bearing lines name F_Ed alone.
    joint.out_opts.intermediate = 0;
    Expect_Report(
        {1, {600.0, 0.0, 0.0}, {"\n" + P + "Nachweis: ╬tF╬\\Ed╬r = 46.55 kN  <  F╬\\b,Rd╬r"}, {"|T╬\\"}});
    Expect_Report({1, {600.0, 0.0, 100.0}, {"\n" + P + "╬tF╬\\Ed╬r = "}, {"|T╬\\"}});
}

// A flat bar whose web plates 160 mm wide lie 10 mm below its axis: the
// web part takes M_y,w = M + N·web_plate_z = 300 kN · 10 mm = 3.00 kNm,
// listed from the standard report on; plates on the axis list nothing.
namespace {

// The fixture's flat bars with web plates 160 mm wide placed freely
// (e2 = 30, p2 = 100, e22 = 30), in the report pass.
void Fill_Narrow_Plates(Joint_Rec &joint)
{
    splice_test::Fill_Splice(joint);
    joint.report_pass = 1;
    joint.geom.plate_group[1].outer_plate.b = 160.0;
    splice_test::Set_Pattern(joint.geom.plate_group[1], 2, 2, 40.0, 70.0, 30.0, 100.0);
    joint.geom.splice_plate_centring = 0;
}

} // namespace

TEST(FlatBarSplice, PlatesOffTheAxisListTheWebForces)
{
    Joint_Rec joint{};
    Fill_Narrow_Plates(joint);
    Joint_Geom_Rec &g = joint.geom;
    struct Case {
        int D;
        double z;
        std::string lines;
    };
    for (const Case &c :
         {Case{1, 10.0, "\nTräger: N╬\\w╬r = 300.00 kN, M╬\\y,w╬r = 3.00 kNm\n"},
          Case{2, 10.0, "╬HSchnittgrößenverteilung\nTräger: N╬\\w╬r = 300.00 kN, M╬\\y,w╬r = 3.00 kNm\n"},
          Case{0, 10.0, ""}, Case{1, 0.0, ""}}) {
        SCOPED_TRACE(c.D * 100 + c.z);
        joint.out_opts.results = c.D;
        g.splice_plate_offset = c.z;
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        Joint_Result_Rec r{};
        r.sides[0].n_d = r.sides[1].n_d = -300e3;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Splice_Verify(&joint, 0, &r, doc.stream(), 0), 0) << doc.text();
        EXPECT_NEAR(300e3 * c.z, r.sides[0].web.moment, 1e-6);
        const std::string text = doc.text();
        if (c.lines.empty())
            EXPECT_FALSE(Contains(text, "Träger: N╬\\w╬r")) << text; // the shear lines name "Träger: " too
        else
            EXPECT_TRUE(Contains(text, c.lines)) << text;
    }
    Joint_Free(&joint);
}

// Web plates 160 x 12 whose centre lies 20 mm below the bar's axis:
// |M_w/N_w| = 20 mm > 0.1·b_p = 16 mm, so the plates are checked in bending
// at the crack line through the row next to the joint. N = 300 kN, V =
// 50 kN. M' = M_w + N_w·f_u = 300·20 + 300·(-20) = 0, a_r = ±w1/2 = ±55 mm
// (w1 = 2·e11 + gap = 2·50 + 10), M_r = 55·50 = 2.75 kNm; one plate takes
// N/2 = 150 kN and M_r/2 = 1.375 kNm on its net section with the holes
// 22 mm at 30 and 130 mm: A_net = (160 - 44)·12 = 1392 mm², I_net =
// 12·160³/12 - 2·(22·12·50² + 12·22³/12) = 2754704 mm⁴; at its edge
// σ = 150000/1392 + 1.375e6·80/2754704 = 107.76 + 39.93 = 147.69 N/mm²,
// τ = 25000/(160·12) = 13.02 N/mm², σ_v = √(3·13.02² + 147.69²) = 149.40
// N/mm² against σ_Rd = 235 and τ_Rd = 235/√3 = 135.68 N/mm²: U = 0.636.
TEST(FlatBarSplice, PlatesInBendingShowEachStress)
{
    Joint_Rec joint{};
    Fill_Narrow_Plates(joint);
    Joint_Geom_Rec &g = joint.geom;
    g.splice_plate_offset = 20.0;
    struct Case {
        int D;
        std::vector<std::string> lines;
    };
    const std::string checks =
        "Nachweis: ╬t╠╬\\x╬r = 147.69 N/mm²  <  ╠╬\\Rd╬r = 235.00 N/mm²  ê  U╬\\╠x╬r = 0.628  <  1  ";
    for (const Case &c :
         {Case{0, {"╬tGesamt: max U = 0.636"}},
          Case{1,
               {"╬_Biegung und Schub\n",
                "maximale Normal-, Schubspannung:  ╠╬\\x╬r = 147.69 N/mm²,  Í = |V|/A = 13.02 N/mm²\n",
                checks, "╬tÍ = 13.02 N/mm²  <  Í╬\\Rd╬r = 135.68 N/mm²  ê  U╬\\Í╬r = 0.096",
                "╬t╠╬\\v╬r = 149.40 N/mm²  <  ╠╬\\Rd╬r = 235.00 N/mm²  ê  U = 0.636"}},
          Case{2,
               {"zulässige Normal-, Vergleichs-, Schubspannung: ╠╬\\Rd╬r = 235.00 N/mm², Í╬\\Rd╬r = 135.68 "
                "N/mm²\n",
                "U╬\\╠v╬r = 0.636", "╬tGesamt: max U = 0.636"}}}) {
        SCOPED_TRACE(c.D);
        joint.out_opts.results = c.D;
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        Joint_Result_Rec r{};
        r.sides[0].n_d = r.sides[1].n_d = -300e3;
        r.sides[0].v_d = r.sides[1].v_d = 50e3;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Splice_Verify(&joint, 0, &r, doc.stream(), 0), 0) << doc.text();
        const std::string text = doc.text();
        for (const std::string &l : c.lines) EXPECT_TRUE(Contains(text, l)) << l << "\n" << text;
        for (int side : {0, 1}) EXPECT_NEAR(149.40 / 235.0, r.sides[side].web.u_outer_plates, 2e-4) << side;
    }
    Joint_Free(&joint);
}
