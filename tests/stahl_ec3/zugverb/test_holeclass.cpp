// A hole's class follows from its size (EN 1090-2 Table 11, the hole classes whose slip factors
// EN 1993-1-8 Table 3.6 gives): a hole larger than its kind is the larger class of its shape that
// holds it, a hole no class holds is an input error of the record check in types 0 and 1 that
// names the input file's line and field, a hole no larger than a normal one is the normal hole in
// every check.
//
// The reviewed positions ZT65_01 to ZT67_01: type 1, S235, flat bar 30 x 170 between two cover
// plates 10 x 170 x 410, 2 x 2 bolts M20 8.8 HV slip-resistant (category C, Gleitflächenklasse A,
// mu = 0.5, two friction surfaces), e1 = 60, p1 = 80, e2 = 45, p2 = 80, gamma_M3 = 1.25,
// N = 360 kN: 90 kN a bolt. F_p,C = 0.7·800·245 = 137.2 kN, F_s,Rd = k_s·2·0.5·137.2/1.25:
//   k_s = 1.0 (normal hole) 109.76 kN, U = 0.820; k_s = 0.85 (oversized, short slot across the
//   force) 93.30 kN, U = 0.965; k_s = 0.70 (long slot across the force) 76.83 kN, U = 1.171;
//   k_s = 0.63 (long slot along the force) 69.15 kN, U = 1.302.
// ZT65_01: a short slot across the force 40 mm long (field 18 beyond d0 = 22), longer than an
// M20's short slot (d + 6 = 26 mm), within its long slot (2.5·20 = 50 mm): the long slot;
// ZT66_01: an oversized hole d + 10 = 30 mm, where an M20's is at most d + 4 = 24 mm: refused;
// ZT67_01: an oversized hole with the normal clearance 2 mm: the normal hole.
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type1_fixture.h"
#include "ui/maskpal.h"
#include "zvtest.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Hole_Class : public Type1_Refresh {
protected:
    Hole_Class() : Type1_Refresh("holeclass") {}
    // The position `name` with the bolt's hole kind and its field beside it replaced in the
    // input file, read as a refresh reads it (so that the reader's notes see them).
    void Read_Edited(const char *name, int kind, double extra)
    {
        std::string text =
            zvtest::Read_File(std::string(ZV_SOURCE_DIR) + "/tests/positions/" + name + ".INP");
        text = zvtest::Edit_Field(text, 9, 4, std::to_string(kind));
        text = zvtest::Edit_Field(text, 9, 25, std::to_string(extra));
        Write_Edited(text);
    }
    // The position `name` with fields of line 9 replaced, {field, value}.
    void Read_Edited_Bolt(const char *name, std::initializer_list<std::pair<int, const char *>> fields)
    {
        std::string text =
            zvtest::Read_File(std::string(ZV_SOURCE_DIR) + "/tests/positions/" + name + ".INP");
        for (const auto &f : fields) text = zvtest::Edit_Field(text, 9, f.first, f.second);
        Write_Edited(text);
    }
    // The position `name` with fields of any line replaced, {line, field, value}.
    struct Field {
        int line, field;
        const char *value;
    };
    void Read_Edited_Fields(const char *name, std::initializer_list<Field> fields)
    {
        std::string text =
            zvtest::Read_File(std::string(ZV_SOURCE_DIR) + "/tests/positions/" + name + ".INP");
        for (const Field &f : fields) text = zvtest::Edit_Field(text, f.line, f.field, f.value);
        Write_Edited(text);
    }
    void Write_Edited(const std::string &text)
    {
        zvtest::Write_File(dir / "AB12_01.INP", text);
        const std::string key = (dir / "AB12").string();
        Util_Set_Base_Path(key.c_str());
        Axial_Build_File_Names(key.c_str(), 1, 1);
        EXPECT_EQ(0, Axial_Read_Input_File());
    }
    // Every reason the window's page 1 names for the record read.
    std::vector<std::string> Window_Reasons()
    {
        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        std::vector<std::string> all;
        for (const Diag_Rec &d : Axial_Window_Diagnostics().records) all.push_back(d.text);
        return all;
    }
};

bool Named(const std::vector<std::string> &reasons, const std::string &what)
{
    for (const std::string &r : reasons)
        if (r.find(what) != std::string::npos) return true;
    return false;
}

// The slip resistance line of the detailed report and its check.
const char *const kSlip = "/ └╬\\M3╬r = ";
const char *const kSlipU = "F╬\\s,Rd╬r = ";

std::vector<double> Values_After(const std::string &doc, const std::string &marker)
{
    std::vector<double> out;
    for (size_t at = doc.find(marker); at != std::string::npos; at = doc.find(marker, at + 1))
        out.push_back(std::strtod(doc.c_str() + at + marker.size(), nullptr));
    return out;
}

} // namespace

TEST_F(Hole_Class, AHoleNoClassHoldsIsAnInputErrorNamingKindSizeLimitAndField)
{
    struct Case {
        const char *position;
        int kind; // -1: the file's
        double extra;
        const char *doc, *box;
    } cases[] = {
        // A short slot of a slip-resistant bolt longer than the long slot: l = 22 + 30 = 52 >
        // 2.5·20 = 50 mm, the limit of the largest class of its shape.
        {"ZT65_01", 2, 30,
         "(Lochart 2 (kurzes Langloch senkrecht zur Kraftrichtung): Lochlänge l = d╬\\0╬r + 30 mm = 52 mm > "
         "d + 1.5╬/.╬rd = 50 mm (M20, großes Langloch senkrecht zur Kraftrichtung, EN 1090-2 Tabelle 11); "
         "Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs))",
         "Lochart 2 (kurzes Langloch senkrecht zur Kraftrichtung): Lochlänge l = d0 + 30 mm = 52 mm > d + "
         "1.5×d = 50 mm (M20, großes Langloch senkrecht zur Kraftrichtung, EN 1090-2 Tabelle 11); "
         "Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs)"},
        // An oversized hole d + 10 = 30 > d + 4 = 24 mm, in type 1 and in type 0 (ZT06_01).
        {"ZT66_01", -1, 0,
         "(Lochart 1 (übergroßes Loch): Lochdurchmesser d╬\\0╬r = d + 10 mm = 30 mm > d + 4 mm = 24 mm (M20, "
         "EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (großes Lochspiel))",
         "Lochart 1 (übergroßes Loch): Lochdurchmesser d0 = d + 10 mm = 30 mm > d + 4 mm = 24 mm (M20, EN "
         "1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (großes Lochspiel)"},
        {"ZT06_01", 1, 10,
         "(Lochart 1 (übergroßes Loch): Lochdurchmesser d╬\\0╬r = d + 10 mm = 30 mm > d + 4 mm = 24 mm (M20, "
         "EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (großes Lochspiel))",
         "Lochart 1 (übergroßes Loch): Lochdurchmesser d0 = d + 10 mm = 30 mm > d + 4 mm = 24 mm (M20, EN "
         "1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (großes Lochspiel)"},
        // A bolt in bearing (type 0): its slot may be a long one, 2.5·20 = 50 mm; 22 + 30 = 52.
        {"ZT06_01", 3, 30,
         "(Lochart 3 (Langloch vertikal): Lochlänge l = d╬\\0╬r + 30 mm = 52 mm > d + 1.5╬/.╬rd = 50 mm "
         "(M20, EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs))",
         "Lochart 3 (Langloch vertikal): Lochlänge l = d0 + 30 mm = 52 mm > d + 1.5×d = 50 mm (M20, EN "
         "1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs)"},
        // A length no one types is said by its bound, never with its three hundred digits.
        {"ZT06_01", 2, 1e300,
         "(Lochart 2 (Langloch horizontal): Lochlänge l > 1000000000000000 mm > d + 1.5╬/.╬rd = 50 mm (M20, "
         "EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs))",
         "Lochart 2 (Langloch horizontal): Lochlänge l > 1000000000000000 mm > d + 1.5×d = 50 mm (M20, EN "
         "1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 25 (Überlänge des Langlochs)"},
    };
    for (const Case &c : cases) {
        const std::string what = std::string(c.position) + " kind " + std::to_string(c.kind);
        if (c.kind < 0)
            Read_Position(c.position);
        else
            Read_Edited(c.position, c.kind, c.extra);
        const std::string doc = Compute_Document();
        EXPECT_EQ(1, testutil::Count(doc, std::string("Fehler beim Datencheck ") + c.doc)) << what << "\n"
                                                                                           << doc;
        EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << what;
        EXPECT_EQ(0, testutil::Count(doc, "max U")) << what;
        EXPECT_EQ(1, axial_main_rec.calc_error) << what;
        // The window's page 1 runs the same record check and names the same rule.
        EXPECT_TRUE(Named(Window_Reasons(), c.box)) << what;
        EXPECT_EQ(1, axial_main_rec.calc_error) << what;
    }
}

TEST_F(Hole_Class, AHoleTakesTheSlipFactorOfTheClassItsSizeHas)
{
    // ZT65_01's slot 40 mm long is the long slot it is, whether the file names it short (kind 2)
    // or long (4), across the force: k_s = 0.70, 76.83 kN, U = 1.171; along the force (3 or 5):
    // k_s = 0.63, 0.63·109.76 = 69.15 kN, U = 1.302; a short slot of its largest size, 26 mm:
    // k_s = 0.85, 93.30 kN, U = 0.965.
    struct Case {
        int kind;
        double extra;
        int taken;
        double f_s_rd, u;
        bool verified;
        const char *note; // the completion's hint, null: none
    } cases[] = {
        {4, 18, 4, 76.83, 1.171, false, nullptr},
        {2, 18, 4, 76.83, 1.171, false,
         "Lochart 2 der Datei ersetzt durch 4 (kurzes Langloch 40 mm > d + 6 mm = 26 mm: großes Langloch, "
         "EN 1090-2 Tabelle 11)"},
        {3, 18, 5, 69.15, 1.302, false,
         "Lochart 3 der Datei ersetzt durch 5 (kurzes Langloch 40 mm > d + 6 mm = 26 mm: großes Langloch, "
         "EN 1090-2 Tabelle 11)"},
        // The slot of 32 mm: 22 + 10 > 26, a long slot.
        {2, 10, 4, 76.83, 1.171, false,
         "Lochart 2 der Datei ersetzt durch 4 (kurzes Langloch 32 mm > d + 6 mm = 26 mm: großes Langloch, "
         "EN 1090-2 Tabelle 11)"},
        {2, 4, 2, 93.30, 0.965, true, nullptr},
    };
    for (const Case &c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " extra " + std::to_string(c.extra);
        Read_Edited("ZT65_01", c.kind, c.extra);
        const std::string doc = Compute_Document();
        EXPECT_EQ(0, testutil::Count(doc, "Fehler beim Datencheck")) << what;
        EXPECT_EQ(c.taken, axial_main_rec.bolt.kind_of_hole) << what;
        EXPECT_EQ(c.note ? 1u : 0, testutil::Count(doc, c.note ? c.note : "der Datei ersetzt")) << what;
        // In violet in the report and on page 1.
        if (c.note) {
            EXPECT_NE(std::string::npos, doc.find(std::string(c.note) + " " + Doc_Get_Mark_Violet())) << what;
            EXPECT_TRUE(Named(Window_Reasons(), c.note)) << what;
        }
        const std::vector<double> f = Values_After(doc, kSlip);
        ASSERT_FALSE(f.empty()) << what;
        EXPECT_NEAR(c.f_s_rd, f[0], 0.005) << what;
        EXPECT_NE(std::string::npos, doc.find(std::string(kSlipU) + Nachweis_Format_Text("%.2f", c.f_s_rd) +
                                              " kN  ê  U = " + Nachweis_Format_Text("%.3f", c.u)))
            << what;
        EXPECT_EQ(c.verified, testutil::Count(doc, "Nachweis erbracht") > 0) << what;
    }
}

TEST_F(Hole_Class, AHoleNoLargerThanANormalOneIsTheNormalHoleInEveryCheck)
{
    // ZT67_01: kind 1 with the clearance 2 mm of an M20's normal hole: k_s = 1.0,
    // F_s,Rd = 109.76 kN, U = 90/109.76 = 0.820 (before: 0.85 of an oversized hole, 93.30 kN,
    // U = 0.965); no 0.8 on the bearing; the report notes the kind it did not take.
    Read_Position("ZT67_01");
    std::string doc = Compute_Document();
    EXPECT_EQ(0, axial_main_rec.bolt.kind_of_hole);
    EXPECT_EQ(1, testutil::Count(doc,
                                 "Lochart 1 der Datei ersetzt durch 0 (übergroßes Loch mit Lochspiel 2 mm <= "
                                 "Nennlochspiel 2 mm: normales Loch)"))
        << doc;
    EXPECT_NE(std::string::npos, doc.find("F╬\\s,Rd╬r = 109.76 kN  ê  U = 0.820")) << doc;
    EXPECT_EQ(0, testutil::Count(doc, "k╬\\s╬r = 0.85"));
    EXPECT_EQ(0, testutil::Count(doc, "Übergroße Löcher"));
    EXPECT_EQ(0, testutil::Count(doc, "Lochleibungstragfähigkeit wird mit 0.8 abgemindert"));
    EXPECT_NE(std::string::npos, doc.find("Nachweis erbracht"));

    // A slot with no extra length is a round hole d0 = 22: ZT65_01 with kind 2 and 0 gives the
    // numbers of the normal hole and says why.
    Read_Edited("ZT65_01", 2, 0.0);
    doc = Compute_Document();
    EXPECT_EQ(0, axial_main_rec.bolt.kind_of_hole);
    EXPECT_EQ(1, testutil::Count(
                     doc, "Lochart 2 der Datei ersetzt durch 0 (kurzes Langloch senkrecht zur Kraftrichtung "
                          "ohne Überlänge: normales Loch)"))
        << doc;
    EXPECT_NE(std::string::npos, doc.find("F╬\\s,Rd╬r = 109.76 kN  ê  U = 0.820")) << doc;
    EXPECT_EQ(0, testutil::Count(doc, "Langlöcher in"));

    // Completed as the window completes it before a save, the record holds the normal hole.
    Read_Position("ZT67_01");
    Axial_Complete(&axial_main_rec);
    EXPECT_EQ(0, axial_main_rec.bolt.kind_of_hole);
}

// A round normal hole larger than a normal one that an oversized hole holds is the oversized hole:
// ZT65_01 with user dimensions d = 20, Δd = 4 (d0 = 24 > 22, <= 24), kind 0: k_s = 0.85,
// F_s,Rd = 93.30 kN, U = 0.965; the echo says both replaced values in violet.
TEST_F(Hole_Class, ARoundHoleLargerThanANormalOneIsTheOversizedHole)
{
    Read_Edited_Bolt("ZT65_01", {{4, "0"}, {10, "1"}, {14, "4.000000"}, {25, "0.000000"}});
    const std::string doc = Compute_Document();
    EXPECT_EQ(0, testutil::Count(doc, "Fehler beim Datencheck")) << doc;
    EXPECT_EQ(1, axial_main_rec.bolt.kind_of_hole);
    EXPECT_DOUBLE_EQ(4.0, axial_main_rec.bolt.extra_clearance);
    EXPECT_DOUBLE_EQ(2.0, axial_main_rec.bolt.delta_d);
    EXPECT_EQ(1, testutil::Count(
                     doc, "Lochart 0 der Datei ersetzt durch 1 (normales Loch 24 mm > d + 2 mm = 22 mm: "
                          "übergroßes Loch, EN 1090-2 Tabelle 11)"))
        << doc;
    EXPECT_EQ(
        1, testutil::Count(doc, "Lochspiel = 4 mm der Datei ersetzt durch das Lochspiel der Datei als großes "
                                "Lochspiel, Nennlochspiel nach EN 1090-2 Tabelle 11 = 2 mm"))
        << doc;
    EXPECT_NE(std::string::npos, doc.find("F╬\\s,Rd╬r = 93.30 kN  ê  U = 0.965")) << doc;
    // Δd = 5 (d0 = 25 > d + 4 = 24) has no class: refused in field 14.
    Read_Edited_Bolt("ZT65_01", {{4, "0"}, {10, "1"}, {14, "5.000000"}, {25, "0.000000"}});
    const std::string refused = Compute_Document();
    EXPECT_EQ(1, testutil::Count(refused,
                                 "Fehler beim Datencheck (Lochart 0 (normales Lochspiel): Lochdurchmesser "
                                 "d╬\\0╬r = d + 5 mm = 25 mm > d + 4 mm = 24 mm (d = 20 mm, übergroßes Loch, "
                                 "EN 1090-2 Tabelle 11); Eingabedatei Zeile 9, Feld 14 (Lochspiel))"))
        << refused;
}

// EN 1993-1-8 3.6.1(5): an M12 in a normal hole of 2 mm clearance (d0 = 14) is computed with the
// M12 rule. ZT90_01: type 0, ZV01_01 with M12 8.8 of user dimensions (A_s = 84.3 mm²), thread
// in the shear plane: F_v,Rd = 0.85·0.6·800·84.3/1.25 = 27.52 kN (before the factor 32.37 kN).
// An M14 in an oversized hole of 18 mm (> d + 3 = 17 mm) has no class.
TEST_F(Hole_Class, AnM12InA14mmHoleTakesTheM12Rule)
{
    Read_Position("ZT90_01");
    const std::string doc = Compute_Document();
    EXPECT_EQ(0, testutil::Count(doc, "Fehler beim Datencheck")) << doc;
    EXPECT_NE(std::string::npos, doc.find("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "
                                          "Abminderungsfaktor 0.85  ê  F╬\\v,Rd╬r = 27.52 kN"))
        << doc;
    Read_Edited_Bolt("ZT90_01",
                     {{4, "1"}, {13, "14.000000"}, {16, "153.938040"}, {17, "115.000000"}, {25, "4.000000"}});
    const std::string m14 = Compute_Document();
    EXPECT_EQ(1, testutil::Count(
                     m14, "Lochart 1 (übergroßes Loch): Lochdurchmesser d╬\\0╬r = d + 4 mm = 18 mm > d + 3 "
                          "mm = 17 mm (d = 14 mm, EN 1090-2 Tabelle 11)"))
        << m14;
    EXPECT_EQ(0, testutil::Count(m14, "Nachweis erbracht"));
}

// The lines of a report that judge (a check, a rule, a resistance), for comparing two reports
// whose input echo differs.
std::vector<std::string> Judging_Lines(const std::string &doc)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < doc.size()) {
        const size_t end = std::min(doc.find('\n', at), doc.size());
        const std::string line = doc.substr(at, end - at);
        for (const char *what : {"Nachweis", "k╬\\s╬r", "Rd", "M12-Schraube", "U = ", "Tragfähigkeit"})
            if (line.find(what) != std::string::npos && line.find("Lochart") == std::string::npos) {
                lines.push_back(line);
                break;
            }
        at = end + 1;
    }
    return lines;
}

// EN 1993-1-8 3.6.1(5): M12 bolts in 2 mm holes need the group's bearing resistance at least its
// shear resistance, judged in type 0 for each plate the bolts bear on. ZT90_01 (plates 20 mm):
// shear N_Rd,1 = 4·0.85·0.6·800·84.3/1.25 = 110.06 kN, bearing of each plate N_Rd = 4·2.5·
// (40/42)·490·12·20/1.25 = 896.0 kN: allowed, verified. ZT93_01 (plates 5 mm, e1 = 18): bearing
// of the fin plate 4·2.5·(18/42)·490·12·5/1.25 = 100.8 kN < 110.1 kN: not allowed, not verified,
// and the window's page 1 names the rule; the wider plate (end distance 148 − 18 − 70 = 60 mm)
// 4·2.5·1.0·490·12·5/1.25 = 235.2 kN keeps it.
TEST_F(Hole_Class, Type0JudgesTheGroupOfM12BoltsIn2mmHoles)
{
    Read_Position("ZT90_01");
    const std::string doc = Compute_Document();
    for (const char *plate : {"Anschlussblech) N╬\\Rd,2╬r = 896.0", "Nebenträger) N╬\\Rd,6╬r = 896.0"})
        EXPECT_EQ(
            1, testutil::Count(doc, std::string("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  "
                                                "Lochleibung der Schraubengruppe (") +
                                        plate +
                                        " kN > Abscheren der Schraubengruppe N╬\\Rd,1╬r = 110.1 kN  ê  2 mm "
                                        "Lochspiel zulässig (EN 1993-1-8 3.6.1(5))\n"))
            << doc;
    EXPECT_EQ(1, testutil::Count(doc, "Nachweis erbracht")) << doc;

    Read_Position("ZT93_01");
    const std::string thin = Compute_Document();
    EXPECT_EQ(1, testutil::Count(
                     thin, "Lochleibung der Schraubengruppe (Anschlussblech) N╬\\Rd,2╬r = 100.8 kN < "
                           "Abscheren der Schraubengruppe N╬\\Rd,1╬r = 110.1 kN  ê  2 mm Lochspiel nicht "
                           "zulässig (EN 1993-1-8 3.6.1(5))"))
        << thin;
    EXPECT_EQ(1, testutil::Count(thin, "(Nebenträger) N╬\\Rd,5╬r = 235.2 kN > ")) << thin;
    EXPECT_EQ(0, testutil::Count(thin, "Nachweis erbracht")) << thin;
    EXPECT_EQ(1, testutil::Count(thin, "Tragfähigkeit nicht gewährleistet")) << thin;
    EXPECT_EQ(1, testutil::Count(
                     thin, "Lk 2: 2 mm Lochspiel nicht zulässig: Lochleibung der Schraubengruppe < Abscheren "
                           "der Schraubengruppe (EN 1993-1-8 3.6.1(5))"))
        << thin;
    bool named = false;
    for (const std::string &r : Window_Reasons())
        named =
            named || r.find("Lochleibung der Schraubengruppe (Anschlussblech) NRd,2 = 100.8 kN < Abscheren "
                            "der Schraubengruppe NRd,1 = 110.1 kN") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_EQ(1, axial_main_rec.calc_error);
}

// The same condition in type 1, for the bar and for both cover plates together: n·min F_b,h,Rd
// against n·F_v,Rd (double shear, with 0.85). ZT94_01 with bolts in bearing (not slip
// resistant), shank in the shear plane: F_v,Rd = 2·0.85·0.6·800·113.10/1.25 = 73.83 kN, the
// group 4·73.83 = 295.32 kN. Bar 30 mm: F_b,h = 2.5·1.0·360·12·30/1.25 = 259.20 kN (alpha_b =
// min(60/42, 80/42 − 1/4, 800/360, 1) = 1), 4·259.20 = 1036.80 kN; cover plates 10 mm:
// 2·86.40 = 172.80 kN, 4·172.80 = 691.20 kN: allowed. Bar 5 mm and cover plates 4 mm: 4·43.20 =
// 172.80 kN and 4·2·34.56 = 276.48 kN, both below 295.32 kN: not allowed, not verified.
TEST_F(Hole_Class, Type1JudgesTheGroupOfM12BoltsIn2mmHoles)
{
    struct Case {
        const char *bar_t, *plate_t, *bar, *plates, *relation;
        bool kept;
    } cases[] = {
        {"30.000000", "10.000000", "1036.80", "691.20", ">", true},
        {"5.000000", "4.000000", "172.80", "276.48", "<", false},
    };
    for (const Case &c : cases) {
        Read_Edited_Fields("ZT94_01", {{9, 3, "0"}, {15, 1, c.plate_t}, {20, 1, c.bar_t}});
        const std::string doc = Compute_Document();
        const std::string shear =
            std::string(" ") + c.relation +
            " Abscheren der Schraubengruppe 4╬/.╬rF╬\\v,Rd╬r = 295.32 kN  ê  2 mm Lochspiel " +
            (c.kept ? "zulässig" : "nicht zulässig") + " (EN 1993-1-8 3.6.1(5))";
        for (const auto &[part, value] : {std::pair{"Träger", c.bar}, std::pair{"Laschen", c.plates}})
            // Both beams are shown, each with its line.
            EXPECT_EQ(2, testutil::Count(doc, std::string("Lochleibung der Schraubengruppe (") + part +
                                                  ") 4╬/.╬rmin F╬\\b,h,Rd╬r = " + value + " kN" + shear))
                << doc;
        EXPECT_EQ(c.kept ? 1u : 0, testutil::Count(doc, "Nachweis erbracht")) << doc;
        EXPECT_EQ(c.kept ? 0u : 1, testutil::Count(doc, "Tragfähigkeit nicht gewährleistet")) << doc;
    }
}

// A 14 mm hole of an M12 named a normal hole (kind 0, Δd = 2) or an oversized one (kind 1,
// Δd_groß = 2) computes alike in every check and prints the same words: the slip factor k_s =
// 0.85 (EN 1090-2 Table 11: the normal hole of M12 is 13 mm), the M12 rule on shear, bearing,
// net sections and spacings with d0 = 14. ZT94_01 (type 1, slip-resistant M12 8.8 HV, F_p,C =
// 0.7·800·84.3 = 47.21 kN, two friction surfaces, mu = 0.5): F_s,Rd = 0.85·2·0.5·47.21/1.25 =
// 32.10 kN, 35 kN a bolt, U = 1.090 (with k_s = 1.0 it was 37.77 kN, U = 0.927). ZT90_01 (type 0)
// the same with its compression case.
TEST_F(Hole_Class, KindsZeroAndOneOfThe14mmHoleOfAnM12ComputeAlike)
{
    for (const char *name : {"ZT94_01", "ZT90_01"}) {
        Read_Position(name);
        const std::string normal = Compute_Document();
        Read_Edited_Bolt(name, {{4, "1"}, {14, "1.000000"}, {25, "2.000000"}});
        const std::string oversized = Compute_Document();
        EXPECT_EQ(0, testutil::Count(oversized, "Fehler beim Datencheck")) << oversized;
        const std::vector<std::string> a = Judging_Lines(normal), b = Judging_Lines(oversized);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b) << name;
    }
    Read_Position("ZT94_01");
    const std::string doc = Compute_Document();
    EXPECT_EQ(2,
              testutil::Count(
                  doc, "F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬rF╬\\p,C╬r) / └╬\\M3╬r = 32.10 kN,  k╬\\s╬r = "
                       "0.85,  n = 2"))
        << doc;
    EXPECT_EQ(0, testutil::Count(doc, "Nachweis erbracht")) << doc;
}
