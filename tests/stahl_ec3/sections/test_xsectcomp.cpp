// Completion of member cross sections: normalisation and its errors, the
// web-to-flange throats, and the closed-form section values checked against
// hand calculations (rectangles plus fillet spandrels of area (1 - π/4)·r²
// at 0.22337·r from the corner's edges; EN 1993-1-1 6.2.6(3) shear areas).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "output/olimark.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

const double PI = 3.141592653589793;
const double K = 1.0 - PI / 4.0; // spandrel area per r²

struct Completed {
    Xsect_Rec s;
    int result;
    std::string text;
    std::vector<std::string> boxes;
};

Completed complete(Xsect_Rec s, int msgbox = 0, const char *prefix = "")
{
    testutil::Take_Message_Boxes();
    testutil::Doc_Capture doc;
    Doc_End_Paragraph(nullptr);
    int r = Xsect_Complete(&s, doc.stream(), msgbox, prefix);
    return {s, r, doc.text(), testutil::Take_Message_Boxes()};
}

} // namespace

TEST(XsectComplete, FlatBar100x10)
{
    Completed c = complete(Param(XSECT_FLAT, 100, 10));
    ASSERT_EQ(0, c.result) << c.text;
    EXPECT_DOUBLE_EQ(1000.0, c.s.A);
    EXPECT_DOUBLE_EQ(220.0, c.s.U);
    EXPECT_DOUBLE_EQ(1000.0, c.s.A_vy);
    EXPECT_DOUBLE_EQ(1000.0, c.s.A_vz);
    EXPECT_NEAR(10.0 * 100 * 100 * 100 / 12, c.s.I_y, 1e-6); // t·h³/12
    EXPECT_NEAR(100.0 * 10 * 10 * 10 / 12, c.s.I_z, 1e-6);   // h·t³/12
    EXPECT_DOUBLE_EQ(100.0, c.s.d_w);
    EXPECT_DOUBLE_EQ(50.0, c.s.z_s);
    EXPECT_DOUBLE_EQ(-5.0, c.s.y_s);
    EXPECT_EQ(0.0, c.s.I_w);
    EXPECT_EQ(1, c.s.symmetric);
    EXPECT_EQ("", c.text);
}

TEST(XsectComplete, StockyFlatBarAndRoundBarTakeClosedFormTorsion)
{
    // 40 x 10: b/t = 4, α = 0.281: I_T = 0.281·40·10³.
    Completed flat = complete(Param(XSECT_FLAT, 40, 10));
    EXPECT_NEAR(0.281 * 40 * 1000, flat.s.I_T, 1e-9);
    EXPECT_NEAR(10.0 * 40 * 40 * 40 / 12, flat.s.I_y, 1e-9);
    // Round bar d = 20: A = π·10², I = π·20⁴/64, I_T = π·10⁴/2.
    Completed round = complete(Param(XSECT_ROUND, 20, 5));
    ASSERT_EQ(0, round.result);
    EXPECT_NEAR(314.159265, round.s.A, 1e-6);
    EXPECT_NEAR(PI * 160000 / 64, round.s.I_y, 1e-6);
    EXPECT_NEAR(15707.963, round.s.I_T, 1e-3);
    EXPECT_EQ(0.0, round.s.t_w);
    EXPECT_DOUBLE_EQ(round.s.A, round.s.A_vz);
    EXPECT_NEAR(PI * 20, round.s.U, 1e-12);
}

TEST(XsectComplete, Tube88_9x5)
{
    Xsect_Rec t = Param(XSECT_TUBE, 88.9, 5);
    t.hot_formed = 1;
    Completed c = complete(t);
    ASSERT_EQ(0, c.result);
    EXPECT_NEAR(PI * 5 * 83.9, c.s.A, 1e-9); // 1317.9 mm²
    EXPECT_NEAR(1317.9, c.s.A, 0.05);
    EXPECT_NEAR(2 * c.s.A / PI, c.s.A_vy, 1e-9); // 839 mm²
    EXPECT_NEAR(839.0, c.s.A_vz, 0.05);
    EXPECT_NEAR(78.9, c.s.d_w, 1e-12);
    const double R = 44.45, Ri = 39.45;
    EXPECT_NEAR(PI / 4 * (R * R * R * R - Ri * Ri * Ri * Ri), c.s.I_y, 1e-6);
    EXPECT_DOUBLE_EQ(c.s.I_y, c.s.I_z);
    EXPECT_DOUBLE_EQ(44.45, c.s.z_s);
    EXPECT_DOUBLE_EQ(-44.45, c.s.y_s);
    EXPECT_EQ(1, c.s.hot_formed); // a parametrised hollow section keeps the flag
}

TEST(XsectComplete, RolledHE280AFromLibrary)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    ASSERT_EQ(0, Xsect_Set_Library_Profile(&s, "HE280A"));
    ASSERT_EQ(XSECT_H, s.type);
    const double h = s.h, b = s.b_fo, tw = s.t_w, tf = s.t_fo, r = s.r;
    ASSERT_NEAR(24.0, r, 1e-4);
    // A = 2·b·t_f + t_w·(h - 2·t_f) + 4·(1 - π/4)·r²
    const double A = 2 * b * tf + tw * (h - 2 * tf) + 4 * K * r * r;
    EXPECT_NEAR(A, s.A, 1e-6);
    EXPECT_NEAR(9726.4, s.A, 0.1); // the table's 97.3 cm²
    // EN 1993-1-1 6.2.6(3)(a): A_v = A - 2·b·t_f + (t_w + 2·r)·t_f, 31.74 cm² in the tables.
    EXPECT_NEAR(A - 2 * b * tf + (tw + 2 * r) * tf, s.A_vz, 1e-6);
    EXPECT_NEAR(3174.4, s.A_vz, 0.1);
    EXPECT_NEAR(2 * b * tf, s.A_vy, 1e-9);
    // I_y = 2·(b·t_f³/12 + b·t_f·(h/2 - t_f/2)²) + t_w·(h - 2·t_f)³/12
    //       + 4·(1 - π/4)·r²·(h/2 - t_f - 0.22337·r)²
    const double zr = h / 2 - tf - 0.22337 * r;
    const double I_y = 2 * (b * tf * tf * tf / 12 + b * tf * std::pow(h / 2 - tf / 2, 2)) +
                       tw * std::pow(h - 2 * tf, 3) / 12 + 4 * K * r * r * zr * zr;
    EXPECT_NEAR(I_y, s.I_y, 1e-3);
    EXPECT_NEAR(13670e4, s.I_y, 0.005 * 13670e4); // the table's value within 0.5 %
    // I_z = 2·t_f·b³/12 + (h - 2·t_f)·t_w³/12 + 4·(1 - π/4)·r²·(t_w/2 + 0.22337·r)²
    const double yr = tw / 2 + 0.22337 * r;
    EXPECT_NEAR(2 * tf * b * b * b / 12 + (h - 2 * tf) * tw * tw * tw / 12 + 4 * K * r * r * yr * yr, s.I_z,
                1e-3);
    EXPECT_NEAR(h / 2, s.z_s, 1e-9);
    EXPECT_NEAR(h - 2 * tf - 2 * r, s.d_w, 1e-9);
    EXPECT_NEAR((b - tw) / 2 - r, s.c_fo, 1e-9);
    // U = 2·(b_fo + b_fu + h - t_w) - (2 - π/2)·2·(top + bottom)
    EXPECT_NEAR(2 * (2 * b + h - tw) - (4 - PI) * 2 * r, s.U, 1e-6);
    EXPECT_EQ(0.0, s.I_w);
    EXPECT_EQ(0, s.hot_formed);
}

TEST(XsectComplete, WeldedISection)
{
    Xsect_Rec w = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
    w.a_o = w.a_u = 5;
    Completed c = complete(w);
    ASSERT_EQ(0, c.result);
    EXPECT_DOUBLE_EQ(2 * 200 * 15 + 10 * 270, c.s.A); // welds add no area
    EXPECT_DOUBLE_EQ(10.0 * 270, c.s.A_vz);           // welded: t_w·h_w
    EXPECT_DOUBLE_EQ(2 * 200 * 15, c.s.A_vy);
    EXPECT_NEAR(300 - 30 - 2 * 5 * std::sqrt(2.0), c.s.d_w, 1e-12);
    EXPECT_NEAR(95 - 5 * std::sqrt(2.0), c.s.c_fo, 1e-12);
    EXPECT_NEAR(10 * std::pow(270.0, 3) / 12 + 2 * (200 * std::pow(15.0, 3) / 12 + 3000 * 142.5 * 142.5),
                c.s.I_y, 1e-6);
    EXPECT_NEAR(2 * 15 * std::pow(200.0, 3) / 12 + 270 * 1000.0 / 12, c.s.I_z, 1e-6);
    EXPECT_EQ(1, c.s.symmetric);
}

TEST(XsectComplete, WeldThroatMinimum)
{
    Xsect_Rec w = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
    w.a_o = 2.0, w.a_u = 0.01;
    Completed c = complete(w, 0, "Stütze: ");
    EXPECT_EQ(3.0, c.s.a_o);
    EXPECT_EQ(0.01, c.s.a_u);
    EXPECT_EQ("Stütze: wirksame Nahtdicke a\xCE\\o\xCEr < 3.0 mm, wird auf a\xCE\\o\xCEr = 3.0 mm gesetzt.\n",
              c.text);
    w.a_o = 3.0, w.a_u = 2.5;
    c = complete(w);
    EXPECT_EQ(3.0, c.s.a_o);
    EXPECT_EQ(3.0, c.s.a_u);
    EXPECT_EQ("wirksame Nahtdicke a\xCE\\u\xCEr < 3.0 mm, wird auf a\xCE\\u\xCEr = 3.0 mm gesetzt\n", c.text);
    // A T section takes the top throat for the bottom; an I keeps both.
    Xsect_Rec t = Param(XSECT_T, 100, 10, 100, 10, 0, 0, 0);
    t.a_o = 4, t.a_u = 6;
    EXPECT_EQ(4.0, complete(t).s.a_u);
    w.a_o = 4, w.a_u = 6;
    EXPECT_EQ(6.0, complete(w).s.a_u);
    // A through-welded flange: a = t_w/2 and no corner filling.
    w.thru_welded_o = 1;
    c = complete(w);
    EXPECT_EQ(5.0, c.s.a_o);
    EXPECT_NEAR(300 - 30 - 6 * std::sqrt(2.0), c.s.d_w, 1e-12);
}

TEST(XsectComplete, NormalisesDimensions)
{
    // t_fo 0 takes t_fu; a flange narrower than the web becomes the web's width.
    Completed c = complete(Param(XSECT_I, 300, 10, 5, 0, 200, 12));
    ASSERT_EQ(0, c.result);
    EXPECT_EQ(12.0, c.s.t_fo);
    EXPECT_EQ(10.0, c.s.b_fo);
    // A channel has no bottom flange fields; a rectangular hollow section
    // takes its bottom wall from the top.
    Xsect_Rec u = Param(XSECT_U, 200, 8, 75, 11.5, 99, 99, 1, 11.5);
    c = complete(u);
    EXPECT_EQ(0.0, c.s.b_fu);
    EXPECT_EQ(0.0, c.s.t_fu);
    Xsect_Rec rhs = Param(XSECT_RHS, 100, 5, 100, 5, 50, 3, 1, 10);
    rhs.r2 = 5;
    c = complete(rhs);
    EXPECT_EQ(100.0, c.s.b_fu);
    EXPECT_EQ(5.0, c.s.t_fu);
    // A = b·h - (b - 2t)·(h - 2t) - 4·(1 - π/4)·r² + 4·(1 - π/4)·r2²: 18.36 cm² in the tables.
    EXPECT_NEAR(10000 - 8100 - 4 * K * 100 + 4 * K * 25, c.s.A, 1e-6);
    EXPECT_NEAR(c.s.A * 100 / 200, c.s.A_vz, 1e-9); // A·h/(b + h)
}

TEST(XsectComplete, DescriptionErrors)
{
    struct Case {
        const char *what;
        Xsect_Rec s;
    };
    Xsect_Rec nan_flat = Param(XSECT_FLAT, NAN, 10);
    Xsect_Rec nan_i = Param(XSECT_I, 300, NAN, 200, 15, 200, 15);
    Xsect_Rec box_overhang = Param(XSECT_BOX, 300, 10, 200, 15, 200, 15, 0);
    box_overhang.b_ueo = 101;
    Xsect_Rec box_slanted = Param(XSECT_BOX, 290, 10, 200, 15, 300, 15, 0); // 290 < 3·100
    Xsect_Rec nan_radius = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 1, NAN);
    Xsect_Rec inf_throat = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
    inf_throat.a_u = INFINITY;
    const Case cases[] = {
        {"rolled I of root radius NaN", nan_radius},
        {"welded I of infinite throat", inf_throat},
        {"I without flange thicknesses", Param(XSECT_I, 300, 10, 200, 0, 200, 0)},
        {"I flanges thicker than the height", Param(XSECT_I, 20, 10, 200, 12, 200, 12)},
        {"angle leg narrower than the other's thickness", Param(XSECT_ANGLE, 100, 10, 8, 10)},
        {"channel flanges thicker than half the height", Param(XSECT_C, 20, 5, 50, 11)},
        {"tube wall thicker than the radius", Param(XSECT_TUBE, 20, 11)},
        {"flat bar without thickness", Param(XSECT_FLAT, 100, 0)},
        {"flat bar of height NaN", nan_flat},
        {"I of web thickness NaN", nan_i},
        {"box overhang beyond half the flange", box_overhang},
        {"box flanges too different for its height", box_slanted},
        {"type code above 17", Param(18, 100, 10)},
    };
    for (const Case &c : cases) {
        Completed r = complete(c.s, 1, "Träger: ");
        EXPECT_EQ(1, r.result) << c.what;
        EXPECT_EQ(std::string("Träger: Fehler bei der Querschnittsbeschreibung ") + Doc_Get_Mark_Red() + "\n",
                  r.text)
            << c.what;
        ASSERT_EQ(1u, r.boxes.size()) << c.what;
        EXPECT_EQ("Träger: Fehler bei der Querschnittsbeschreibung", r.boxes[0]) << c.what;
    }
}

TEST(XsectComplete, LeftAloneAndLibraryNameErrors)
{
    EXPECT_EQ(0, Xsect_Complete(nullptr, nullptr, 0, nullptr));
    Xsect_Rec none = Param(XSECT_DEFAULT, 100, 10);
    EXPECT_EQ(0, complete(none).result);
    EXPECT_EQ(0.0, complete(none).s.A);
    Xsect_Rec imported = Param(XSECT_FLAT, 100, 10);
    imported.source = XSECT_SOURCE_IMPORTED;
    imported.A = 123;
    EXPECT_EQ(123.0, complete(imported).s.A);

    for (const char *name : {"", "   ", "A B", "  AB  "}) {
        Xsect_Rec lib = Param(XSECT_I, 300, 10, 200, 15, 200, 15);
        lib.source = XSECT_SOURCE_LIBRARY;
        std::snprintf(lib.name, sizeof lib.name, "%s", name);
        Completed c = complete(lib, 1);
        EXPECT_EQ(1, c.result) << name;
        EXPECT_EQ(0, c.text.rfind("Fehler bei der Profilauswahl ", 0)) << c.text;
        ASSERT_EQ(1u, c.boxes.size());
        EXPECT_EQ("Fehler bei der Profilauswahl", c.boxes[0]);
    }
    // An unknown profile comes back as "???" with zero dimensions and fails
    // at the description.
    Xsect_Rec s;
    Xsect_Init(&s);
    EXPECT_EQ(1, Xsect_Set_Library_Profile(&s, "NOSUCH1"));
    EXPECT_EQ(0, s.type); // no family: completion has nothing to do
    Xsect_Rec q = Param(XSECT_H, 0, 0);
    q.source = XSECT_SOURCE_LIBRARY;
    std::snprintf(q.name, sizeof q.name, "???");
    Completed c = complete(q);
    EXPECT_EQ(1, c.result);
    EXPECT_EQ(0, c.text.rfind("Fehler bei der Querschnittsbeschreibung ", 0)) << c.text;
}

TEST(XsectComplete, ShearAreasOfWeldedSingleWebSections)
{
    // A welded channel has one web between its flanges: A_vz = t_w·(h - 2·t_f),
    // not 2·t_w·(h - t_f) as for the two-webbed box.
    Completed c = complete(Param(XSECT_U, 200, 8, 75, 11.5, 0, 0, 0));
    ASSERT_EQ(0, c.result);
    EXPECT_DOUBLE_EQ(8 * (200 - 23.0), c.s.A_vz);
    EXPECT_DOUBLE_EQ(8 * 177.0 + 2 * 75 * 11.5, c.s.A);
    EXPECT_DOUBLE_EQ(c.s.A - c.s.A_vz, c.s.A_vy);
    // Its centroid: x_s = (t_w·h_w·t_w/2 + 2·b·t_f·b/2) / A from the web's back.
    EXPECT_NEAR(-(1416 * 4 + 1725 * 37.5) / 3141.0, c.s.y_s, 1e-9);
    EXPECT_NEAR(100.0, c.s.z_s, 1e-9);
    // The Z section likewise has its one web between two flanges.
    c = complete(Param(XSECT_Z, 200, 8, 150, 10, 0, 0, 0));
    ASSERT_EQ(0, c.result);
    EXPECT_DOUBLE_EQ(8 * (200 - 20.0), c.s.A_vz);
    // Rolled channel, EN 1993-1-1 6.2.6(3)(c): A - 2·b·t_f + (t_w + r)·t_f.
    c = complete(Param(XSECT_U, 200, 8, 75, 11.5, 0, 0, 1, 11.5));
    EXPECT_NEAR(c.s.A - 2 * 75 * 11.5 + (8 + 11.5) * 11.5, c.s.A_vz, 1e-9);
    // Welded T, EN 1993-1-1 6.2.6(3)(f): t_w·(h - t_f/2).
    c = complete(Param(XSECT_T, 100, 10, 100, 10, 0, 0, 0));
    EXPECT_DOUBLE_EQ(10 * (100 - 5.0), c.s.A_vz);
}

TEST(XsectComplete, UnequalAngleProductMoment)
{
    // Welded (sharp-cornered) angle 150 x 100 x 10: legs 10 x 140 and 100 x 10.
    Completed c = complete(Param(XSECT_ANGLE, 150, 10, 100, 10, 0, 0, 0));
    ASSERT_EQ(0, c.result);
    const double A1 = 1400, x1 = 5, z1 = 70, A2 = 1000, x2 = 50, z2 = 145, A = A1 + A2;
    const double xs = (A1 * x1 + A2 * x2) / A, zs = (A1 * z1 + A2 * z2) / A;
    EXPECT_DOUBLE_EQ(A, c.s.A);
    EXPECT_NEAR(-xs, c.s.y_s, 1e-9);
    EXPECT_NEAR(zs, c.s.z_s, 1e-9);
    EXPECT_NEAR(10 * std::pow(140.0, 3) / 12 + A1 * std::pow(z1 - zs, 2) + 100 * 1000.0 / 12 +
                    A2 * std::pow(z2 - zs, 2),
                c.s.I_y, 1e-6);
    EXPECT_NEAR(140 * 1000.0 / 12 + A1 * std::pow(x1 - xs, 2) + 10 * 1e6 / 12 + A2 * std::pow(x2 - xs, 2),
                c.s.I_z, 1e-6);
    // I_yz = ∫(y - y_s)(z - z_s) dA with y = -x: -(Σ A_i·(x_i - x_s)·(z_i - z_s)).
    EXPECT_NEAR(-(A1 * (x1 - xs) * (z1 - zs) + A2 * (x2 - xs) * (z2 - zs)), c.s.I_yz, 1e-6);
    EXPECT_LT(c.s.I_yz, 0.0);
    EXPECT_EQ(0, c.s.symmetric);
}

TEST(XsectComplete, BoxAndTrapezoid)
{
    // Box 300 x 200, webs 10, flanges 15, no overhang.
    Completed c = complete(Param(XSECT_BOX, 300, 10, 200, 15, 200, 15, 1, 5));
    ASSERT_EQ(0, c.result);
    EXPECT_EQ(0, c.s.rolled);
    EXPECT_EQ(0.0, c.s.r);
    EXPECT_DOUBLE_EQ(2 * 200 * 15 + 2 * 10 * 270, c.s.A);
    EXPECT_DOUBLE_EQ(2 * 10 * 270, c.s.A_vz);
    EXPECT_NEAR(2 * 15 * 8e6 / 12 + 2 * (270 * 1000 / 12.0 + 2700 * 95 * 95), c.s.I_z, 1e-6);
    EXPECT_DOUBLE_EQ(-100.0, c.s.y_s);
    EXPECT_DOUBLE_EQ(180.0, c.s.c_fo); // b_fo - 2·t_w

    // Trapezoid: the webs lean at most 1 : 2, so b_fu becomes h + b_fo.
    Xsect_Rec t = Param(XSECT_TRAPEZ, 100, 5, 50, 8, 300, 0, 0);
    c = complete(t);
    ASSERT_EQ(0, c.result);
    EXPECT_DOUBLE_EQ(150.0, c.s.b_fu);
    const double th = std::atan2(50.0, 100.0), web = 5 / std::cos(th);
    const double ci = 50 + 16 * std::tan(th) - 2 * web, bi = 150 - 2 * web;
    // Outer trapezoid less the inner one.
    EXPECT_NEAR((50 + 150) / 2.0 * 100 - (ci + bi) / 2 * 92, c.s.A, 1e-9);
    EXPECT_NEAR(2 * 5 * 92.0, c.s.A_vz, 1e-12);
    EXPECT_NEAR(92 / std::cos(th), c.s.d_w, 1e-12);
    EXPECT_DOUBLE_EQ(-75.0, c.s.y_s);
    // I_z of a symmetric trapezoid: d·(b1 + b2)·(b1² + b2²)/48.
    EXPECT_NEAR(100 * 200 * (2500 + 22500) / 48.0 - 92 * (ci + bi) * (ci * ci + bi * bi) / 48, c.s.I_z, 1e-6);

    // A top plate too narrow for the webs is widened until they fit.
    c = complete(Param(XSECT_TRAPEZ, 100, 20, 10, 5, 100, 0, 0));
    ASSERT_EQ(0, c.result);
    double theta = Xsect_Get_Web_Inclination(&c.s);
    EXPECT_GE(c.s.b_fo, 2 * (20 / std::cos(theta) - 5 * std::tan(theta)) - 0.001);
    EXPECT_GT(c.s.b_fo, 10.0);
    // Narrower at the foot than at the top: no area.
    c = complete(Param(XSECT_TRAPEZ, 100, 5, 200, 8, 100, 0, 0));
    EXPECT_EQ(0.0, c.s.A);
}

TEST(XsectComplete, HollowSectionsFromLibraryAreHotOrColdFormed)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    ASSERT_EQ(0, Xsect_Set_Library_Profile(&s, "RR100X100X5k"));
    EXPECT_EQ(XSECT_RHS, s.type);
    EXPECT_EQ(0, s.hot_formed);
    ASSERT_EQ(0, Xsect_Set_Library_Profile(&s, "RR100X100X5"));
    EXPECT_EQ(1, s.hot_formed);
    Xsect_Rec p = Param(XSECT_RHS, 100, 5, 100, 5);
    EXPECT_EQ(0, complete(p).s.hot_formed);
    Xsect_Rec i = Param(XSECT_I, 300, 10, 200, 15, 200, 15);
    i.hot_formed = 1;
    EXPECT_EQ(0, complete(i).s.hot_formed);
}

TEST(XsectComplete, FillingOperations)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    s.matl.grade = 3;
    // The channel from the older profile file has its radii ordered r >= r2;
    // the record's material is kept.
    ASSERT_EQ(0, Xsect_Set_Library_Profile(&s, "C150X51X12.2"));
    EXPECT_EQ(XSECT_C, s.type);
    EXPECT_NEAR(9.0, s.r, 1e-5);
    EXPECT_NEAR(4.0, s.r2, 1e-5);
    EXPECT_EQ(3, s.matl.grade);
    EXPECT_EQ(1, Xsect_Set_Library_Profile(nullptr, "HE280A"));

    Xsect_Set_Default_Flat(&s);
    EXPECT_EQ(XSECT_SOURCE_PARAM, s.source);
    EXPECT_EQ(XSECT_FLAT, s.type);
    EXPECT_DOUBLE_EQ(1000.0, s.A);
    EXPECT_DOUBLE_EQ(235.0, s.matl.f_y);

    Plate_Rec plate;
    Plate_Init(&plate);
    plate.material.grade = 2; // completed by the section's material check
    plate.t = 12, plate.b = 120;
    EXPECT_EQ(0, Xsect_Set_Flat_From_Plate(&plate, &s));
    EXPECT_DOUBLE_EQ(120.0, s.h);
    EXPECT_DOUBLE_EQ(12.0, s.t_w);
    EXPECT_DOUBLE_EQ(1440.0, s.A);
    EXPECT_EQ(2, s.matl.grade);
    plate.t = 0;
    EXPECT_EQ(1, Xsect_Set_Flat_From_Plate(&plate, &s));
}

TEST(XsectComplete, CentroidOfSymmetricSections)
{
    // Half the overall width from the edge, the wider flange deciding.
    EXPECT_DOUBLE_EQ(-100.0, complete(Param(XSECT_I, 300, 10, 200, 15, 150, 15)).s.y_s);
    EXPECT_DOUBLE_EQ(-110.0, complete(Param(XSECT_I, 300, 10, 200, 15, 220, 15)).s.y_s);
    EXPECT_DOUBLE_EQ(-50.0, complete(Param(XSECT_T, 100, 10, 100, 10)).s.y_s);
    EXPECT_DOUBLE_EQ(-60.0, complete(Param(XSECT_RHS, 100, 5, 120, 5)).s.y_s);
    // A T section's centroid below the top: (b·t_f·t_f/2 + t_w·(h - t_f)·(t_f + (h - t_f)/2)) / A.
    Completed t = complete(Param(XSECT_T, 100, 10, 100, 10, 0, 0, 0));
    EXPECT_NEAR((1000 * 5 + 900 * 55) / 1900.0, t.s.z_s, 1e-9);
}

TEST(XsectComplete, MaterialCheckedForTheGoverningThickness)
{
    // Grade 22 (S275 MH/MLH) has strengths only up to 40 mm: a flange of
    // 50 mm is an error, reported after the values were computed.
    Xsect_Rec s = Param(XSECT_I, 300, 10, 200, 50, 200, 15);
    s.matl.grade = 22;
    Completed c = complete(s, 0, "Träger: ");
    EXPECT_EQ(1, c.result);
    EXPECT_DOUBLE_EQ(200 * 50 + 200 * 15 + 10 * 235.0, c.s.A);
    EXPECT_TRUE(testutil::Contains(
        c.text, "Träger: Stahlgüte S275 MH/MLH ist nur für t ¾ 40 mm definiert: t = 50.0 mm"))
        << c.text;
    s.t_fo = 15;
    c = complete(s);
    EXPECT_EQ(0, c.result);
    EXPECT_DOUBLE_EQ(275.0, c.s.matl.f_y);
}

TEST(XsectComplete, BoxWithUnequalFlangesHasInclinedWebs)
{
    // Box 400 high, webs 10, flanges 200 and 260 x 15: each web runs from the
    // top flange's outer face (100 from the axis) to the bottom flange's
    // (130), a parallelogram of horizontal width 10, height 370 and shift 30:
    // own I_z = A_w·(10² + 30²)/12 about its centre, 240 - 130 = 110 from the axis.
    Completed c = complete(Param(XSECT_BOX, 400, 10, 200, 15, 260, 15, 0));
    ASSERT_EQ(0, c.result);
    const double A_w = 10 * 370.0;
    EXPECT_DOUBLE_EQ(200 * 15 + 260 * 15 + 2 * A_w, c.s.A);
    EXPECT_NEAR(15 * std::pow(200.0, 3) / 12 + 15 * std::pow(260.0, 3) / 12 +
                    2 * (A_w * (100 + 900) / 12 + A_w * 110 * 110),
                c.s.I_z, 1e-6);
    EXPECT_DOUBLE_EQ(-130.0, c.s.y_s);
    // I_y is that of upright webs: the shift does not change it.
    const double z_s = (3000 * 7.5 + 3900 * 392.5 + 2 * A_w * 200) / c.s.A;
    EXPECT_NEAR(z_s, c.s.z_s, 1e-9);
    EXPECT_NEAR(200 * 3375 / 12.0 + 3000 * std::pow(7.5 - z_s, 2) + 260 * 3375 / 12.0 +
                    3900 * std::pow(392.5 - z_s, 2) +
                    2 * (10 * std::pow(370.0, 3) / 12 + A_w * std::pow(200 - z_s, 2)),
                c.s.I_y, 1e-6);
}

// Completing and judging are two steps: the silent completion gives the
// record Xsect_Complete gives and shows nothing; judging changes nothing and
// gives Xsect_Complete's verdict on every record but one whose material the
// completion mends (a grade outside the shared list becomes its first grade),
// which is why Xsect_Complete judges the material before completing it.
TEST(XsectComplete, CompletionAndJudgingApart)
{
    Xsect_Rec thin_throat = Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0);
    thin_throat.a_o = 2.0; // raised to 3 mm
    Xsect_Rec thick_flange = Param(XSECT_I, 300, 10, 200, 50, 200, 15);
    thick_flange.matl.grade = 22; // S275 MH/MLH: strengths only up to 40 mm
    Xsect_Rec no_name = Param(XSECT_I, 300, 10, 200, 15, 200, 15);
    no_name.source = XSECT_SOURCE_LIBRARY;
    std::snprintf(no_name.name, sizeof no_name.name, " H ");
    Xsect_Rec outside_list = Param(XSECT_FLAT, 100, 10);
    outside_list.matl.kind = 1;
    outside_list.matl.grade = -1;
    struct Case {
        const char *what;
        Xsect_Rec s;
        int verdict;           // of Xsect_Complete
        int verdict_completed; // of judging the completed record
    };
    const Case cases[] = {
        {"flat bar 100 x 10", Param(XSECT_FLAT, 100, 10), 0, 0},
        {"welded I with a thin throat", thin_throat, 0, 0},
        {"flange beyond its grade's thickness", thick_flange, 1, 1},
        {"I flanges thicker than the height", Param(XSECT_I, 20, 10, 200, 12, 200, 12), 1, 1},
        {"library profile without a name", no_name, 1, 1},
        {"grade outside the shared list", outside_list, 1, 0},
    };
    for (const Case &c : cases) {
        Xsect_Rec silent, judged;
        std::memcpy(&silent, &c.s, sizeof silent);
        std::memcpy(&judged, &c.s, sizeof judged);
        testutil::Take_Message_Boxes();
        Xsect_Complete_Values(&silent);
        EXPECT_TRUE(testutil::Take_Message_Boxes().empty()) << c.what;
        EXPECT_EQ(c.verdict, Xsect_Complete(&judged, nullptr, 0, "")) << c.what;
        EXPECT_EQ(0, std::memcmp(&silent, &judged, sizeof silent)) << c.what;
        Xsect_Rec before;
        std::memcpy(&before, &judged, sizeof before);
        EXPECT_EQ(c.verdict_completed, Xsect_Validate(&judged, nullptr, 0, "")) << c.what;
        EXPECT_EQ(0, std::memcmp(&before, &judged, sizeof before)) << c.what;
    }
    // The completed values: the throat at its minimum; a flat bar of
    // A = 100·10 = 1000 mm² and I_y = 10·100³/12 = 833 333.3 mm⁴.
    Xsect_Rec w = thin_throat, flat = Param(XSECT_FLAT, 100, 10);
    Xsect_Complete_Values(&w);
    Xsect_Complete_Values(&flat);
    EXPECT_EQ(3.0, w.a_o);
    EXPECT_DOUBLE_EQ(1000.0, flat.A);
    EXPECT_NEAR(10.0 * 100 * 100 * 100 / 12.0, flat.I_y, 1e-6);
    // The judging writes the errors of Xsect_Complete into the document.
    Xsect_Rec bad = Param(XSECT_I, 20, 10, 200, 12, 200, 12);
    Xsect_Complete_Values(&bad);
    testutil::Doc_Capture doc;
    Doc_End_Paragraph(nullptr);
    EXPECT_EQ(1, Xsect_Validate(&bad, doc.stream(), 0, "Träger: "));
    EXPECT_EQ(std::string("Träger: Fehler bei der Querschnittsbeschreibung ") + Doc_Get_Mark_Red() + "\n",
              doc.text());
}
