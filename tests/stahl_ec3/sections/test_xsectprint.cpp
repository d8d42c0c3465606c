// Printout of member cross sections: the texts of the output document in
// code page 850 (╬ is the markup byte 0xCE, "\\" one backslash).
#include <gtest/gtest.h>

#include <string>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectprint.h"
#include "stahl_ec3/sections/xsectvals.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

// The printed text for comparison, and whether the raw output contained a paragraph with the left
// indent 0.3, which the text alone does not show.
struct Printed {
    std::string text;
    bool indented;
};

// The section is passed by value, so a test can print the same record several times whatever
// happens to the copy. The paragraph state and left indent belong to the document module and not
// to the capture, so they are reset first; otherwise output of an earlier test could influence
// this one. Text and indent are both derived from one raw capture.
Printed print(Xsect_Rec s, int long_form, int with_values, int matl_flags)
{
    testutil::Doc_Capture doc;
    Doc_End_Paragraph(nullptr);
    Doc_Set_Left_Indent(0.0);
    Xsect_Print(&s, doc.stream(), long_form, with_values, matl_flags);
    std::string raw = doc.raw();
    return {testutil::Paragraph_Text(raw), testutil::Has_Paragraph_Left_Indent(raw, 0.3)};
}

// Shortcut for the tests that compare the text only.
std::string printed(Xsect_Rec s, int long_form, int with_values, int matl_flags)
{
    return print(s, long_form, with_values, matl_flags).text;
}

// Runs any printing function on a fresh capture and returns its text. The value printers are
// called through it directly, so that a record filled by hand reaches them without passing through
// Xsect_Print.
template <class F>
std::string captured(F f)
{
    testutil::Doc_Capture doc;
    Doc_End_Paragraph(nullptr);
    f(doc.stream());
    return doc.text();
}

// Height 300, web 10 and top flange 200 x 15 are fixed. Passing 200 and 15 for the bottom flange
// makes the flanges equal, which prints them as one pair b_f, t_f; any other values print both
// flanges. The section is welded, so the throats count and not a radius.
Xsect_Rec welded_i(double b_fu, double t_fu, double a_o, double a_u)
{
    Xsect_Rec s = Param(XSECT_I, 300, 10, 200, 15, b_fu, t_fu, 0);
    s.a_o = a_o, s.a_u = a_u;
    return s;
}

} // namespace

// The value 1 for the material argument appends the steel grade to the dimension line, while 2
// leaves it out of this short form.
TEST(XsectPrint, FlatBarWithMaterialOnItsLine)
{
    Xsect_Rec f = Param(XSECT_FLAT, 100, 10);
    Printed p = print(f, 0, 0, 1);
    EXPECT_EQ("Profilparameter (Flachstahl):\nh = 100.0 mm,  t = 10.0 mm,  Stahlgüte S235\n", p.text);
    EXPECT_TRUE(p.indented);
    EXPECT_EQ("Profilparameter (Flachstahl):\nh = 100.0 mm,  t = 10.0 mm\n", printed(f, 0, 0, 2));
    EXPECT_EQ(0.0, Doc_Get_Left_Indent()); // restored
}

TEST(XsectPrint, StockyFlatBarValues)
{
    // 40 x 10: A = 400 mm², U = 100 mm, I_y = 10·40³/12 = 53333 mm⁴,
    // I_z = 40·10³/12 = 3333 mm⁴, W_pl,y = 10·40²/4 = 4000 mm³,
    // W_pl,z = 40·10²/4 = 1000 mm³, I_T = 0.281·40·10³ = 11240 mm⁴ (b/t = 4).
    Xsect_Rec f = Param(XSECT_FLAT, 40, 10);
    // Lengths are held in mm and printed in cm units: 53333 mm⁴ / 10⁴ = 5.33 cm⁴, 4000 mm³ / 10³ =
    // 4.00 cm³ and U = 100 mm = 10.00 cm. Both shear areas are the full A = 400 mm².
    EXPECT_EQ("Profilparameter (Flachstahl):\n"
              "Höhe h = 40.0 mm,  Dicke t = 10.0 mm\n"
              "Schwerpunktabstand von oben z╬\\s╬r = 20.0 mm\n"
              "Querschnittsfläche A = 4.00 cm²,  Umfang U = 10.00 cm\n"
              "Flächenträgheitsmomente I╬\\y╬r = 5.33 cm╬/4╬r,  I╬\\z╬r = 0.33 cm╬/4╬r\n"
              "plastische Widerstandsmomente W╬\\pl,y╬r = 4.00 cm·,  W╬\\pl,z╬r = 1.00 cm·\n"
              "wirksame Schubflächen A╬\\vy╬r = 4.00 cm²,  A╬\\vz╬r = 4.00 cm²\n"
              "Torsionsträgheitsmoment I╬\\T╬r = 1.12 cm╬/4╬r\n",
              printed(f, 1, 1, 0));
    // The short form leaves out the perimeter, the plastic moduli and the shear areas, but adds
    // y_s, which the long form omits for a flat bar: half the thickness, 10/2 = 5 mm, with a
    // negative sign.
    EXPECT_EQ("Profilparameter (Flachstahl):\n"
              "h = 40.0 mm,  t = 10.0 mm\n"
              "A = 4.00 cm²,  I╬\\y╬r = 5.33 cm╬/4╬r,  I╬\\z╬r = 0.33 cm╬/4╬r,  I╬\\T╬r = 1.12 cm╬/4╬r,  "
              "y╬\\s╬r = -5.0 mm\n"
              "z╬\\s╬r = 20.0 mm\n",
              printed(f, 0, 1, 0));
    // The long form above printed plastic moduli, yet the global switch must be 0 afterwards, or
    // later calculations in the same run would start with a different setting.
    EXPECT_EQ(0, xsect_plastic_moduli_flag);
}

// Covers the sections that do not print a plain list of parameters: library profiles appear under
// their name, imported ones have no dimensions to show, and an undefined type gives a message.
TEST(XsectPrint, LibraryImportedAndImpossibleSections)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    Matl_Set_From_Grade(&s.matl);
    ASSERT_EQ(0, Xsect_Set_Library_Profile(&s, "HE280A"));
    EXPECT_EQ("Profil  HE280A\n", printed(s, 0, 0, 0));
    EXPECT_EQ("Profil  HE280A,  Stahlgüte S235\n", printed(s, 0, 0, 1));
    // Only the beginning is compared: find() must return 0, so the text has to start with the
    // name, the dimensions and the area. The remaining values are left open.
    std::string values = printed(s, 0, 1, 0);
    EXPECT_EQ(
        0u,
        values.find("Profil  HE280A\n"
                    "h = 270.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 280.0 mm,  t╬\\f╬r = 13.0 mm,  r = 24.0 mm\n"
                    "A = 97.26 cm²,  "))
        << values;

    // An imported section prints its steel grade and nothing else, even in the long form. Asking
    // for values without the material therefore gives an empty text.
    Xsect_Rec imported = Param(XSECT_I, 300, 10, 200, 15, 200, 15);
    imported.source = XSECT_SOURCE_IMPORTED;
    EXPECT_EQ("Stahlgüte S235\n", printed(imported, 1, 0, 1));
    EXPECT_EQ("", printed(imported, 1, 1, 0));

    // Values and material are both requested, but the message replaces them. The red mark is
    // fetched from the document module, so the expected text does not fix its bytes.
    Xsect_Rec none = Param(XSECT_DEFAULT, 100, 10);
    EXPECT_EQ(std::string("Profilparameter (Default):\n╬HProfil nicht möglich ") + Doc_Get_Mark_Red() + "\n",
              printed(none, 0, 1, 1));
    // A null section and a null stream are both ignored: the first call must leave the capture
    // empty, the second must return without writing.
    testutil::Doc_Capture doc;
    Xsect_Print(nullptr, doc.stream(), 0, 0, 1);
    Xsect_Print(&none, nullptr, 0, 0, 1);
    EXPECT_EQ("", doc.text());
}

TEST(XsectPrint, CompactDimensionLines)
{
    const char *head = "Profilparameter (I-Profil):\nh = 300.0 mm,  t╬\\w╬r = 10.0 mm,  ";
    struct Case {
        const char *what;
        Xsect_Rec s;
        std::string text;
    };
    // The throat a_u = 5 stays in the record on purpose: the through-weld flag takes precedence,
    // so the bottom reads "durchgeschweißt" and the 5.0 mm never appears.
    Xsect_Rec thru_u = welded_i(200, 15, 4, 5);
    thru_u.thru_welded_u = 1;
    // For a tube h holds the diameter, printed as d, and t_w the wall thickness, printed as t.
    Xsect_Rec tube = Param(XSECT_TUBE, 88.9, 5);
    tube.hot_formed = 1;
    // The flange widths are equal and printed once, but the overhangs (10 and 20) and thicknesses
    // (15 and 20) differ and are listed for top and bottom.
    Xsect_Rec box = Param(XSECT_BOX, 400, 10, 200, 15, 200, 20, 0);
    box.b_ueo = 10, box.b_ueu = 20;
    // In an angle h and t_w become leg 1, b_fo and t_fo leg 2. The second radius is printed
    // because it is not 0.
    Xsect_Rec angle = Param(XSECT_ANGLE, 150, 10, 100, 12, 0, 0, 1, 12);
    angle.r2 = 6;
    // The Z section's b = 150 is the overall width; the width of one flange in brackets follows
    // from the web being shared by both: (150 + 10)/2 = 80 mm. The trapezoid prints b_fu = 150 as
    // its b.
    const Case cases[] = {
        {"welded I, equal flanges and welds: the weld on a new line", welded_i(200, 15, 5, 5),
         std::string(head) + "b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm\nKehlnaht a = 5.0 mm\n"},
        {"welded I, unequal flanges: the weld on the same line", welded_i(180, 12, 5, 5),
         std::string(head) + "b╬\\fo╬r = 200.0 mm,  t╬\\fo╬r = 15.0 mm,  b╬\\fu╬r = 180.0 mm,  t╬\\fu╬r = "
                             "12.0 mm,  Kehlnaht a = 5.0 mm\n"},
        {"welded I, top and bottom welds differ", thru_u,
         std::string(head) + "b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm\noben Kehlnaht a╬\\o╬r = 4.0 mm,  unten "
                             "durchgeschweißt\n"},
        {"welded I without welds", welded_i(200, 15, 0, 0),
         std::string(head) + "b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm\n"},
        {"rolled I", Param(XSECT_I, 300, 10, 200, 15, 200, 15, 1, 18),
         std::string(head) + "b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm,  r = 18.0 mm\n"},
        {"tube", tube, "Profilparameter (Rohr):\nd = 88.9 mm,  t = 5.0 mm,  warmgefertigt\n"},
        {"angle with both radii", angle,
         "Profilparameter (L-Profil):\nl╬\\1╬r = 150.0 mm,  t╬\\1╬r = 10.0 mm,  l╬\\2╬r = 100.0 mm,  t╬\\2╬r "
         "= 12.0 "
         "mm,  r = 12.0 mm,  r╬\\2╬r = 6.0 mm\n"},
        {"box with unequal overhangs", box,
         "Profilparameter (Hohlkasten):\nh = 400.0 mm,  t╬\\w╬r = 10.0 mm (2x),  b╬\\f╬r = 200.0 mm\n"
         "b╬\\üo╬r = 10.0 mm,  t╬\\fo╬r = 15.0 mm,  b╬\\üu╬r = 20.0 mm,  t╬\\fu╬r = 20.0 mm\n"},
        {"Z with one thickness", Param(XSECT_Z, 200, 10, 150, 10, 0, 0, 1, 0),
         "Profilparameter (Z-Profil):\nh = 200.0 mm,  b = 150.0 mm (b╬\\f╬r = 80.0 mm),  t = 10.0 mm\n"},
        {"trapezoid", Param(XSECT_TRAPEZ, 100, 5, 80, 8, 150, 0, 0),
         "Profilparameter (Trapez):\nh = 100.0 mm,  t╬\\w╬r = 5.0 mm,  b╬\\f╬r = 80.0 mm,  t╬\\f╬r = 8.0 mm, "
         " b = "
         "150.0 mm\n"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.text, printed(c.s, 0, 0, 0)) << c.what;
}

TEST(XsectPrint, LongFormDetails)
{
    // With two radii the wording is plural and lists both; once r2 is 0 below, it changes to the
    // singular with r alone.
    Xsect_Rec u = Param(XSECT_U, 200, 8, 75, 11.5, 0, 0, 1, 10);
    u.r2 = 5;
    EXPECT_EQ("Profilparameter (U-Profil):\n"
              "Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Schenkellängen l = 75.0 mm,  Schenkeldicken t╬\\f╬r = 11.5 mm\n"
              "gewalztes Profil, Ausrundungsradien r = 10.0 mm, r╬\\2╬r = 5.0 mm\n",
              printed(u, 1, 0, 0));
    u.r2 = 0;
    EXPECT_EQ("Profilparameter (U-Profil):\n"
              "Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
              "Schenkellängen l = 75.0 mm,  Schenkeldicken t╬\\f╬r = 11.5 mm\n"
              "gewalztes Profil, Ausrundungsradius r = 10.0 mm\n",
              printed(u, 1, 0, 0));
    // Unequal flanges take a line each. As in the compact form, the through-weld flag hides a_u =
    // 5, here with the weld type added in brackets.
    Xsect_Rec i = welded_i(180, 12, 4, 5);
    i.thru_welded_u = 1;
    EXPECT_EQ("Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm\n"
              "Flanschbreite oben b╬\\fo╬r = 200.0 mm,  Flanschdicke oben t╬\\fo╬r = 15.0 mm\n"
              "Flanschbreite unten b╬\\fu╬r = 180.0 mm,  Flanschdicke unten t╬\\fu╬r = 12.0 mm\n"
              "geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 4.0 mm, unten durchgeschweißt (DHV-Naht)\n",
              printed(i, 1, 0, 0));
    EXPECT_EQ("Profilparameter (I-Profil):\n"
              "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm\n"
              "Flanschbreite b╬\\f╬r = 200.0 mm,  Flanschdicke t╬\\f╬r = 15.0 mm\n"
              "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n",
              printed(welded_i(200, 15, 5, 5), 1, 0, 0));
    // Each pair is condensed on its own: the flange widths 200 and 220 are both printed, while the
    // equal overhangs and the equal thicknesses appear once.
    Xsect_Rec box = Param(XSECT_BOX, 400, 10, 200, 15, 220, 15, 0);
    box.b_ueo = box.b_ueu = 10;
    EXPECT_EQ("Profilparameter (Hohlkasten):\n"
              "Gesamthöhe h = 400.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm,  Flanschbreiten b╬\\fo╬r = 200.0 mm,  "
              "b╬\\fu╬r = "
              "220.0 mm\n"
              "Überstand b╬\\ü╬r = 10.0 mm,  Flanschdicke t╬\\f╬r = 15.0 mm\n",
              printed(box, 1, 0, 0));
}

TEST(XsectPrint, CompactValuesFiveToALine)
{
    // The values are set by hand and the section is never completed, so they need not fit the
    // dimensions. They are chosen to give round numbers in cm: 1000 mm² = 10.00 cm², 10⁶ mm⁴ =
    // 100.00 cm⁴.
    Xsect_Rec s = Param(XSECT_ANGLE, 150, 10, 100, 10);
    s.A = 1000, s.I_y = 1e6, s.I_z = 2e5, s.I_yz = 5e4, s.alpha = 12.5, s.I_T = 3e4;
    s.y_s = -20, s.z_s = 30, s.y_M = 1, s.z_M = 2;
    // Captures s by reference, so that the second call prints the record with the changed angle.
    auto values = [&] { return captured([&](FILE *doc) { Xsect_Print_Values_Compact(doc, &s); }); };
    // A, I_y, I_z, I_yz and the angle fill the first line; I_T starts the second.
    EXPECT_EQ(
        "A = 10.00 cm²,  I╬\\y╬r = 100.00 cm╬/4╬r,  I╬\\z╬r = 20.00 cm╬/4╬r,  I╬\\yz╬r = 5.00 cm╬/4╬r,  "
        "║ = 12.50°\n"
        "I╬\\T╬r = 3.00 cm╬/4╬r,  y╬\\s╬r = -20.0 mm,  z╬\\s╬r = 30.0 mm,  y╬\\M╬r = 1.0 mm,  z╬\\M╬r = 2.0 "
        "mm\n",
        values());
    // A zero angle is left out and the rest move up: the break comes after five printed values,
    // not after a fixed one. I_T now ends the first line, and the second holds four instead of
    // five.
    s.alpha = 0;
    EXPECT_EQ(
        "A = 10.00 cm²,  I╬\\y╬r = 100.00 cm╬/4╬r,  I╬\\z╬r = 20.00 cm╬/4╬r,  I╬\\yz╬r = 5.00 cm╬/4╬r,  "
        "I╬\\T╬r = 3.00 cm╬/4╬r\n"
        "y╬\\s╬r = -20.0 mm,  z╬\\s╬r = 30.0 mm,  y╬\\M╬r = 1.0 mm,  z╬\\M╬r = 2.0 mm\n",
        values());
}

TEST(XsectPrint, LongValuesWithPrincipalMoments)
{
    Xsect_Rec s = Param(XSECT_ANGLE, 150, 10, 100, 10);
    // Equal values for c_fo and c_fu are printed as a single c_f. I_T is not set here, and the
    // expected text has no torsion line.
    s.d_w = 140, s.c_fo = s.c_fu = 90, s.y_s = -20, s.z_s = 30;
    // The angle is printed as it stands in the record. The moments given here would lead to
    // another one, since φ = atan(-10⁵/8·10⁵) = -7.1°, so 12.50° shows that it is not recomputed.
    // The principal moments, however, are computed while printing: 600000 + 403113 = 1003113 mm⁴ =
    // 100.31 cm⁴ and 600000 - 403113 = 196887 mm⁴ = 19.69 cm⁴.
    s.A = 1000, s.U = 500, s.I_y = 1e6, s.I_z = 2e5, s.I_yz = 5e4, s.alpha = 12.5;
    s.A_vy = 400, s.A_vz = 600, s.W_pl_y = 12000, s.W_pl_z = 5000;
    // Principal moments (I_y + I_z)/2 ± ((I_y - I_z)/2·cos φ - I_yz·sin φ),
    // φ = atan(-2·I_yz/(I_y - I_z)): 6e5 ± √(4e5² + 5e4²) = 6e5 ± 403113 mm⁴.
    EXPECT_EQ("Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 140.0 mm\n"
              "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 90.0 mm\n"
              "Schwerpunktabstand von links oben y╬\\s╬r = -20.0 mm,  z╬\\s╬r = 30.0 mm\n"
              "Querschnittsfläche A = 10.00 cm²,  Umfang U = 50.00 cm\n"
              "Flächenträgheitsmomente I╬\\y╬r = 100.00 cm╬/4╬r,  I╬\\z╬r = 20.00 cm╬/4╬r,  I╬\\yz╬r = 5.00 "
              "cm╬/4╬r\n"
              "Hauptträgheitsmomente I╬\\┴╬r = 100.31 cm╬/4╬r,  I╬\\Ë╬r = 19.69 cm╬/4╬r,  "
              "Hauptachsendrehwinkel ║ = "
              "12.50°\n"
              "plastische Widerstandsmomente W╬\\pl,y╬r = 12.00 cm·,  W╬\\pl,z╬r = 5.00 cm·\n"
              "wirksame Schubflächen A╬\\vy╬r = 4.00 cm²,  A╬\\vz╬r = 6.00 cm²\n",
              captured([&](FILE *doc) { Xsect_Print_Values_Long(doc, &s); }));
}
