// Plate record, input check, data block, resistances and dimension line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "output/diagnose.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl_doc_capture.h"
#include "stahl_ec3/elements/plate.h"
#include "testutil.h"

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

const std::string X = "╬/.╬r"; // the raised multiplication dot

Plate_Rec plate(double t, double b, double l, int grade = 0)
{
    Plate_Rec p;
    Plate_Init(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    p.material.grade = grade;
    return p;
}

class Plate : public ::testing::Test {
protected:
    void SetUp() override { Quorwin_Clear_Message_Log(); }
};

TEST_F(Plate, InitCopyCompare)
{
    Plate_Rec p;
    std::memset(&p, 0x44, sizeof p);
    Plate_Init(&p);
    EXPECT_EQ(p.t, 0.0);
    EXPECT_EQ(p.b, 0.0);
    EXPECT_EQ(p.l, 0.0);
    Matl_Rec m;
    Matl_Init(&m);
    EXPECT_EQ(std::memcmp(&p.material, &m, sizeof m), 0);

    Plate_Rec a = plate(20, 140, 475, 2), c;
    Plate_Check_And_Complete(&a, nullptr, 0, 0x71, nullptr);
    Plate_Copy(&a, &c);
    EXPECT_EQ(std::memcmp(&a, &c, sizeof a), 0);
    Plate_Copy(nullptr, &c);
    EXPECT_EQ(c.t, 0.0);
    Plate_Copy(&a, nullptr);

    Plate_Rec b = a;
    b.t += 0.009;
    EXPECT_EQ(Plate_Compare(&a, &b), 1);
    b.t = a.t + 0.011;
    EXPECT_EQ(Plate_Compare(&a, &b), 0);
    b = a;
    b.material.grade = 1;
    EXPECT_EQ(Plate_Compare(&a, &b), 0);
    EXPECT_EQ(Plate_Compare(&a, nullptr), 0);
}

TEST_F(Plate, CheckWritesDimensionErrorsThenMaterial)
{
    Matl_Doc_Capture doc;
    Plate_Rec p = plate(0, 0, 0);
    p.material.user_values = 1; // f_y_40 = 0: a material error as well
    EXPECT_EQ(Plate_Check_And_Complete(&p, doc.stream(), 1, 0x71, "Lasche: "), 1);
    const std::string v = Doc_Get_Verdict_Not_Ok();
    EXPECT_EQ(doc.text(), "Lasche: Blechdicke t = 0.0 mm < 1 mm  " + v + "\n" +
                              "Lasche: Blechlänge l = 0.0 mm < 1 mm  " + v + "\n" +
                              "Lasche: Blechbreite b = 0.0 mm < 1 mm  " + v + "\n" +
                              "Lasche: Streckgrenze f╬\\y╬r = 0.0 N/mm² < 1 N/mm²  " + v + "\n");
    const auto &log = Quorwin_Message_Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].lines.at(0), "Lasche: Blechdicke t = 0.0 mm < 1 mm");
    EXPECT_EQ(log[1].lines.at(0), "Lasche: Blechlänge l = 0.0 mm < 1 mm");
    EXPECT_EQ(log[2].lines.at(0), "Lasche: Blechbreite b = 0.0 mm < 1 mm");
    EXPECT_EQ(log[3].lines.at(0), "Lasche: Streckgrenze fy = 0.0 N/mm² < 1 N/mm²");

    // A dimension just below its limit reads as entered, never rounded up to
    // the limit itself ("0.99 mm < 1 mm", not "1.0 mm < 1 mm").
    Matl_Doc_Capture near;
    Plate_Rec r = plate(0.99, 0.5, 0.125);
    EXPECT_EQ(Plate_Check_And_Complete(&r, near.stream(), 0, 0x70, ""), 1);
    EXPECT_EQ(near.text(), "Blechdicke t = 0.99 mm < 1 mm  " + v + "\n" + "Blechlänge l = 0.125 mm < 1 mm  " +
                               v + "\n" + "Blechbreite b = 0.5 mm < 1 mm  " + v + "\n");

    // Unselected dimensions are not tested.
    Plate_Rec q = plate(10, 0, 0);
    EXPECT_EQ(Plate_Check_And_Complete(&q, nullptr, 0, 0x41, nullptr), 0);
    EXPECT_EQ(Plate_Check_And_Complete(nullptr, nullptr, 0, 0x71, nullptr), 0);
}

TEST_F(Plate, CheckLeavesThePlateAsItIs)
{
    // A refused plate and a sound one: each stays byte for byte as it was,
    // its material not completed.
    const struct {
        Plate_Rec given;
        int refused;
    } cases[] = {{plate(0.5, 100, 100, 2), 1}, {plate(45, 100, 100, 2), 0}, {plate(90, 100, 100, 0), 0}};
    for (const auto &c : cases) {
        Plate_Rec p = c.given;
        Plate_Rec before;
        std::memcpy(&before, &p, sizeof p);
        EXPECT_EQ(Plate_Check(&p, nullptr, 0, 0x71, nullptr), c.refused) << p.t;
        EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0) << p.t;
        EXPECT_DOUBLE_EQ(p.material.f_y, 0.0);
    }
}

TEST_F(Plate, MaterialIsCompletedForThePlateThickness)
{
    // EN 1993-1-1 Table 3.1, S 355 (grade 2): f_y = 355 N/mm² for t <= 40 mm,
    // 335 N/mm² for 40 < t <= 80 mm; S 235 (grade 0) 40 < t <= 80 mm: 215.
    Plate_Rec p = plate(0.5, 100, 100, 2);
    EXPECT_EQ(Plate_Check(&p, nullptr, 0, 0x40, nullptr), 1);
    Plate_Complete(&p);
    EXPECT_DOUBLE_EQ(p.material.f_y, 355.0);
    Plate_Rec thick = plate(45, 100, 100, 2);
    EXPECT_EQ(Plate_Check(&thick, nullptr, 0, 0x70, nullptr), 0);
    Plate_Complete(&thick);
    EXPECT_DOUBLE_EQ(thick.material.f_y, 335.0);
    EXPECT_DOUBLE_EQ(thick.material.f_u, 470.0);

    // t = 90 mm, flag 0x1: the 40-80 values, the hint box, no error.
    Plate_Rec t90 = plate(90, 100, 100, 0);
    EXPECT_EQ(Plate_Check(&t90, nullptr, 1, 0x1, "Kopfplatte: "), 0);
    Plate_Complete(&t90);
    EXPECT_DOUBLE_EQ(t90.material.f_y, 215.0);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0),
              "Kopfplatte: Stahldicke t = 90.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)");
}

// One plate, one band: a plate narrower than it is thick is a bar whose
// nominal thickness is its width (EN 10025-2, the smaller side), and every
// check takes its strengths there. S355 (grade 2): 355/490 N/mm² for t <= 40,
// 335/470 for 40 < t <= 80, EN 10025-2 80-100 mm 315/470; S460 N/NL (grade 7):
// 460/540 and 430/540, nothing above 80 mm. A plate up to 80.1 mm counts as
// 40-80 mm (the table's margin). Plate_Get_Strengths gives what
// Plate_Complete puts into the plate.
TEST_F(Plate, BandFollowsTheNominalThickness)
{
    struct Case {
        double t, b;
        int grade;
        double nominal, f_y, f_u;
    } cases[] = {
        {45.0, 35.0, 2, 35.0, 355.0, 490.0},  // on edge: the width 35 picks the band
        {45.0, 100.0, 2, 45.0, 335.0, 470.0}, // an ordinary plate: its thickness
        {45.0, 0.0, 2, 45.0, 335.0, 470.0},   // no width given: the thickness
        {35.0, 45.0, 2, 35.0, 355.0, 490.0},
        {90.0, 60.0, 2, 60.0, 335.0, 470.0},  // 90 mm thick, 60 wide: not the 80-100 band
        {90.0, 200.0, 2, 90.0, 315.0, 470.0}, // 90 mm as a plate: EN 10025-2 80-100 mm
        {80.1, 200.0, 2, 80.1, 335.0, 470.0}, // within the margin: 40-80 mm
        {90.0, 60.0, 7, 60.0, 430.0, 540.0},  // S460 N/NL: 90 mm has no band, 60 mm has
        {50.0, 40.0, 7, 40.0, 460.0, 540.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " x " << c.b << ", grade " << c.grade);
        Plate_Rec p = plate(c.t, c.b, 100, c.grade);
        EXPECT_EQ(Plate_Get_Nominal_Thickness(&p), c.nominal);
        Matl_Doc_Capture doc;
        EXPECT_EQ(Plate_Check(&p, doc.stream(), 0, PLATE_CHECK_MATERIAL, "Blech 1: "), 0);
        EXPECT_EQ(doc.text(), "");
        const Matl_Rec strengths = Plate_Get_Strengths(&p);
        EXPECT_DOUBLE_EQ(strengths.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(strengths.f_u, c.f_u);
        Plate_Complete(&p);
        EXPECT_DOUBLE_EQ(p.material.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(p.material.f_u, c.f_u);
    }
}

TEST_F(Plate, GradeWithoutStrengthAbove40mmFailsTheCheck)
{
    // S355 MH/MLH (grade 23) is defined up to 40 mm only.
    Plate_Rec p = plate(50, 200, 300, 23);
    Matl_Doc_Capture doc;
    EXPECT_EQ(Plate_Check_And_Complete(&p, doc.stream(), 0, 0x71, ""), 1);
    EXPECT_NE(doc.text().find("Stahlgüte S355 MH/MLH ist nur für t ¾ 40 mm definiert: t = 50.0 mm"),
              std::string::npos);
    Plate_Rec ok = plate(40, 200, 300, 23);
    EXPECT_EQ(Plate_Check_And_Complete(&ok, nullptr, 0, 0x71, ""), 0);
    EXPECT_DOUBLE_EQ(ok.material.f_y, 355.0);
    // The tension resistance of such a plate is zero and is shown as such.
    Matl_Doc_Capture res;
    const double N = Plate_Calc_Tension_Resistance(p.material.f_y, p.material.f_u, p.t, p.b, p.b, 1.0, 1.25,
                                                   res.stream(), 1);
    EXPECT_LE(N, 0.01);
    EXPECT_EQ(res.text(), std::string("Zugtragfähigkeit N╬\\t,Rd╬r = 0.00 kN  ") + Doc_Get_Mark_Red() + "\n");
}

TEST_F(Plate, ThicknessOver80)
{
    Plate_Rec p = plate(90, 100, 100);
    EXPECT_EQ(Plate_Check_Thickness_Over_80(&p, "Blech: ", 1), 1);
    EXPECT_EQ(p.material.user_values, 1);
    EXPECT_EQ(Quorwin_Message_Log().at(0).lines.at(0),
              "Blech: Blechdicke t = 90.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
    EXPECT_EQ(Plate_Check_Thickness_Over_80(&p, nullptr, 0), 0); // user values now
    Plate_Rec q = plate(80.05, 100, 100);
    EXPECT_EQ(Plate_Check_Thickness_Over_80(&q, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(q.t, 80.0);
}

TEST_F(Plate, DataBlock)
{
    Plate_Rec p = plate(20, 140, 475, 2);
    Plate_Check_And_Complete(&p, nullptr, 0, 0x71, nullptr);
    FILE *fp = std::tmpfile();
    ASSERT_EQ(Plate_Write(fp, &p), 0);
    std::string text = Stream_Text(fp);
    EXPECT_EQ(text.substr(0, 39), " 0\n 20.000000 140.000000 475.000000\n 2\n");
    std::rewind(fp);
    Plate_Rec back;
    Plate_Init(&back);
    ASSERT_EQ(Plate_Read(fp, &back), 0);
    // The read completes the material for thickness 0; the check then for t.
    Plate_Check_And_Complete(&back, nullptr, 0, 0x71, nullptr);
    EXPECT_EQ(Plate_Compare(&p, &back), 1);
    EXPECT_STREQ(back.material.designation, p.material.designation);
    std::fclose(fp);

    const int refresh = refresh_mode;
    refresh_mode = 1;
    FILE *newer = Text_Stream(" 1\n 20 140 475\n" + text.substr(36));
    EXPECT_EQ(Plate_Read(newer, &back), 1);
    std::fclose(newer);
    refresh_mode = refresh;

    FILE *old = Text_Stream(" 0\n 12 100 200\n 0\n 0 1 240 360 0.8 210000 0.3 80769.2 1.2\n");
    Plate_Rec o;
    Plate_Init(&o);
    EXPECT_EQ(Plate_Read(old, &o), 0);
    EXPECT_DOUBLE_EQ(o.t, 12.0);
    EXPECT_DOUBLE_EQ(o.material.f_y_80, 240.0);
    EXPECT_DOUBLE_EQ(o.material.f_u_over_80, 360.0);
    std::fclose(old);

    FILE *shortf = Text_Stream(" 0\n 12 100\n");
    EXPECT_EQ(Plate_Read(shortf, &o), 1);
    std::fclose(shortf);
    EXPECT_EQ(Plate_Write(nullptr, &p), 1);
    EXPECT_EQ(Plate_Read(nullptr, &p), 1);
}

// Shear of a plate section, EN 1993-1-1 6.2.6 with the net section:
// f_y 235, f_u 360, t 10, l 200, l_net 156, gamma_M0 1.0, gamma_M2 1.25
//   V_pl,Rd = A_v f_y / (sqrt3 gamma_M0) = 2000 * 235 / 1.7320508 = 271354.63 N
//   V_u,Rd  = A_v,net f_u / (sqrt3 gamma_M2) = 1560 * 360 / 2.1650635 = 259391.93 N
TEST_F(Plate, ShearResistance)
{
    EXPECT_NEAR(Plate_Calc_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 1.25, nullptr, 2, nullptr),
                259391.93, 0.1);
    Matl_Doc_Capture doc;
    const double V = Plate_Calc_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 1.25, doc.stream(), 2, nullptr);
    EXPECT_NEAR(V, 259391.93, 0.1);
    EXPECT_EQ(doc.text(), "V╬\\pl,Rd╬r = (A╬\\v╬r" + X + "f╬\\y╬r) / (3╬/1/2╬r" + X +
                              "└╬\\M0╬r) = 271.35 kN" + "  mit A╬\\v╬r = h" + X +
                              "t = 20.00 cm²,  h = 200.0 mm\n" + "V╬\\u,Rd╬r = (A╬\\v,net╬r" + X +
                              "f╬\\u╬r) / (3╬/1/2╬r" + X + "└╬\\M2╬r) = 259.39 kN" +
                              "  mit A╬\\v,net╬r = h╬\\net╬r" + X + "t = 15.60 cm²,  h╬\\net╬r = 156.0 mm\n" +
                              "Schubtragfähigkeit V╬\\Rd╬r = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r) = 259.39 kN\n");

    // gamma_M2 = 0: V_pl,Rd alone, one line; symbol "b" in the area text.
    Matl_Doc_Capture one;
    EXPECT_NEAR(Plate_Calc_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 0.0, one.stream(), 2, "b"),
                271354.63, 0.1);
    EXPECT_EQ(one.text(), "Schubtragfähigkeit V╬\\Rd╬r = (A╬\\v╬r" + X + "f╬\\y╬r) / (3╬/1/2╬r" + X +
                              "└╬\\M0╬r) = 271.35 kN  mit A╬\\v╬r = b" + X +
                              "t = 20.00 cm²,  b = 200.0 mm\n");
    // Only the net section; "bn" is no one-character symbol.
    Matl_Doc_Capture net;
    Plate_Calc_Shear_Resistance(0, 360, 10, 0, 156, 0, 1.25, net.stream(), 2, "bn");
    EXPECT_NE(net.text().find("h╬\\net╬r" + X + "t = 15.60 cm²"), std::string::npos);
    Matl_Doc_Capture lvl0;
    Plate_Calc_Shear_Resistance(235, 360, 10, 200, 156, 1.0, 1.25, lvl0.stream(), 0, nullptr);
    EXPECT_NE(lvl0.text().find("Schubtragfähigkeit V╬\\Rd╬r = 259.39 kN\n"), std::string::npos);
}

// Tension of a plate section, EN 1993-1-1 6.2.3:
// f_y 235, f_u 360, t 10, b 100, b_net 78, gamma_M0 1.0, gamma_M2 1.25
//   N_pl,Rd = A f_y / gamma_M0 = 1000 * 235 / 1.0 = 235000 N
//   N_u,Rd  = 0.9 A_net f_u / gamma_M2 = 0.9 * 780 * 360 / 1.25 = 202176 N
TEST_F(Plate, TensionResistance)
{
    EXPECT_NEAR(Plate_Calc_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, nullptr, 2), 202176.0, 1e-6);
    Matl_Doc_Capture doc;
    EXPECT_NEAR(Plate_Calc_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, doc.stream(), 2), 202176.0,
                1e-6);
    EXPECT_EQ(doc.text(), "plastische Zugbeanspruchbarkeit N╬\\pl,Rd╬r = (A" + X +
                              "f╬\\y╬r) / └╬\\M0╬r = 235.00 kN" + "  mit A = b" + X + "t = 10.00 cm²\n" +
                              "Zugbeanspruchbarkeit des Nettoquerschnitts N╬\\u,Rd╬r = (0.9" + X +
                              "A╬\\net╬r" + X + "f╬\\u╬r) / └╬\\M2╬r = 202.18 kN  mit A╬\\net╬r = b╬\\net╬r" +
                              X + "t = 7.80 cm²\n" +
                              "Zugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r) = 202.18 kN\n");
    Matl_Doc_Capture lvl0;
    Plate_Calc_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 1.25, lvl0.stream(), 0);
    EXPECT_EQ(lvl0.text(), "Zugtragfähigkeit N╬\\t,Rd╬r = 202.18 kN\n");

    // Only the net section: the factor is shown as gamma_Mu.
    Matl_Doc_Capture net;
    EXPECT_NEAR(Plate_Calc_Tension_Resistance(235, 360, 10, 100, 78, 0.0, 1.25, net.stream(), 2), 202176.0,
                1e-6);
    EXPECT_EQ(net.text(), "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\u,Rd╬r = (0.9" + X + "A╬\\net╬r" + X +
                              "f╬\\u╬r) / └╬\\Mu╬r = 202.18 kN,  A╬\\net╬r = b╬\\net╬r" + X +
                              "t = 7.80 cm²,  b╬\\net╬r = 78.0 mm,  └╬\\Mu╬r = 1.25\n");
    // Only the gross section.
    Matl_Doc_Capture gross;
    EXPECT_NEAR(Plate_Calc_Tension_Resistance(235, 360, 10, 100, 78, 1.0, 0.0, gross.stream(), 2), 235000.0,
                1e-6);
    EXPECT_EQ(gross.text(), "Zugtragfähigkeit N╬\\t,Rd╬r = N╬\\pl,Rd╬r = (A" + X +
                                "f╬\\y╬r) / └╬\\M0╬r = 235.00 kN" + "  mit A = b" + X +
                                "t = 10.00 cm²,  b = 100.0 mm\n");
    // S355, t 20, b 200, b_net 156, gamma_M0 1.0, gamma_M2 1.25:
    //   N_pl,Rd = 4000 * 355 = 1420000 N; N_u,Rd = 0.9 * 3120 * 490 / 1.25 = 1100736 N
    EXPECT_NEAR(Plate_Calc_Tension_Resistance(355, 490, 20, 200, 156, 1.0, 1.25, nullptr, 0), 1100736.0,
                1e-6);
}

// In-plane bending of a plate strip used as torsion resistance:
// f_y 235, t 10, h 200, gamma_M0 1.0
//   tau_Rd = 235 / sqrt3 = 135.6773 N/mm²; W_t = t h² / 6 = 66666.67 mm³
//   M_Rd = W_t tau_Rd = 9045154 Nmm = 9.05 kNm
TEST_F(Plate, TorsionResistance)
{
    Matl_Doc_Capture doc;
    const double M = Plate_Calc_Torsion_Resistance(235, 10, 200, 1.0, doc.stream(), 2, nullptr);
    EXPECT_NEAR(M, 9045154.2, 0.1);
    EXPECT_EQ(doc.text(), "Schubtragfähigkeit infolge Torsion M╬\\Rd╬r = W╬\\t╬r" + X + "(f╬\\y╬r/(3╬/1/2╬r" +
                              X + "└╬\\M0╬r)) = 9.05 kNm  mit W╬\\t╬r = t" + X +
                              "h²/6 = 66.67 cm·,  h = 200.0 mm\n");
    EXPECT_EQ(Plate_Calc_Torsion_Resistance(235, 10, 200, 0.0, nullptr, 0, nullptr), 0.0);
}

TEST_F(Plate, DimensionLine)
{
    Plate_Rec p = plate(20, 140, 475, 2);
    Plate_Check_And_Complete(&p, nullptr, 0, 0x71, nullptr);
    {
        Matl_Doc_Capture doc;
        EXPECT_EQ(Plate_Print_Dimensions(&p, doc.stream(), 0x71, 0, ""), 0);
        EXPECT_EQ(doc.text(), "Dicke t╬\\╬r = 20.0 mm,  Breite b╬\\╬r = 140.0 mm,  Länge l╬\\╬r = 475.0 mm,  "
                              "Stahlgüte S355\n");
    }
    {
        Matl_Doc_Capture doc;
        Plate_Print_Dimensions(&p, doc.stream(), 0x71, 1, "");
        EXPECT_EQ(doc.text(), "Dicke t╬\\╬r = 20.0 mm,  Breite b╬\\╬r = 140.0 mm,  Länge l╬\\╬r = 475.0 mm\n"
                              "Stahlgüte S355, Rechenparameter:\n"
                              "char. Streckgrenze f╬\\y╬r = 355.0 N/mm²\n"
                              "char. Zugfestigkeit f╬\\u╬r = 490.0 N/mm²\n");
        EXPECT_TRUE(doc.has_left_indent(0.3));
    }
    {
        Matl_Doc_Capture doc;
        Plate_Print_Dimensions(&p, doc.stream(), 0x1, 0, "");
        EXPECT_EQ(doc.text(), "Stahlgüte S355\n");
    }
    {
        Matl_Doc_Capture doc;
        Plate_Print_Dimensions(&p, doc.stream(), 0x40 | 0x10, 0, "st");
        EXPECT_EQ(doc.text(), "Dicke t╬\\st╬r = 20.0 mm,  Länge l╬\\st╬r = 475.0 mm\n");
    }
    Matl_Doc_Capture doc;
    EXPECT_EQ(Plate_Print_Dimensions(&p, doc.stream(), 0, 0, ""), 1);
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(Plate_Print_Dimensions(nullptr, doc.stream(), 0x71, 0, ""), 1);
}

} // namespace

namespace {

// A distance between round holes, as Bolt_Judge_Distance gives it.
Bolt_Distance_Rec Round_Hole_Distance(double p)
{
    Bolt_Distance_Rec d;
    d.symbol = 'p';
    d.entered = d.value = d.largest = p;
    return d;
}

// A plate strip of S235 or S355 (E = 210000) with γ_M0 = 1.0.
Plate_Buckling_Strip_Rec Strip(double t, double A, double f_y, double gamma_M1)
{
    return {t, A, f_y, 210000.0, 1.0, gamma_M1};
}

} // namespace

// Local buckling of a plate in compression between its bolts (EN 1993-1-8
// Table 3.3, note 2): a strut of L_cr = 0.6·p1 with i = t/√12, buckling
// curve c (EN 1993-1-1 6.3.1.2: α = 0.49, Φ = 0.5·(1 + α(λ̄ − 0.2) + λ̄²),
// χ = 1/(Φ + √(Φ² − λ̄²)) ≤ 1), λ̄ = L_cr/(i·λ1), λ1 = π·√(E/f_y) = 93.91
// for S235 (93.9ε), 76.41 for S355. No check below p1/t = 9ε, ε = √(235/f_y);
// up to λ̄ = 0.2 buckling is ignored (6.3.1.2 (4)) and the strip keeps
// A·f_y/γ_M0. Values by hand:
//   cover plate 6 × 200, S235, across a gap of w1 = 110: p1/t = 18.33 > 9,
//     L_cr = 66, i = 1.732, λ̄ = 38.105/93.913 = 0.4057, Φ = 0.5·(1 + 0.49·0.2057
//     + 0.1646) = 0.6327, χ = 1/(0.6327 + √(0.4003 − 0.1646)) = 0.8943;
//     N_b,Rd = 0.8943·1200·235/1.1 = 229.26 kN, /1.0 = 252.19 kN;
//   the same plate between rows 60 apart: p1/t = 10, λ̄ = 0.2213, χ = 0.9891,
//     N_b,Rd = 253.58 kN;
//   15 mm S355 across 120 mm: p1/t = 8.00 > 9·0.8136 = 7.32, λ̄ = 0.6·120·√12/15/76.41
//     = 0.2176, Φ = 0.5·(1 + 0.49·0.0176 + 0.0474) = 0.5280, χ = 0.9910,
//     N_b,Rd = 0.9910·2300·355/1.1 = 735.61 kN (plate 15 × 153.33);
//   p1/t = 9 exactly (54 / 6): not smaller than 9ε, so checked: λ̄ = 32.4·√12/6/93.91
//     = 0.1992 ≤ 0.2, buckling ignored, N_b,Rd = 1200·235/1.0 = 282.00 kN (with χ = 1
//     and γ_M1 = 1.1 it read 256.36 kN, below the cross section's own resistance);
//   S355 15 mm, p1 = 112: λ̄ = 67.2·√12/15/76.41 = 0.2031 > 0.2, just reduced:
//     Φ = 0.5·(1 + 0.49·0.0031 + 0.04125) = 0.52139, χ = 1/(0.52139 + √(0.27185
//     − 0.04125)) = 0.99842, N_b,Rd = 0.99842·3000·355/1.1 = 966.65 kN;
//   20 mm bar, rows 60 apart: p1/t = 3 < 9: no check, N_b,Rd = 0;
//   a distance that is no number needs the check and has no resistance.
TEST_F(Plate, BucklingBetweenBoltsFollowsCurveCFromNineEpsilonOn)
{
    struct Case {
        double p1, t, A, f_y, gamma_M1;
        bool needed, negligible;
        double lambda_bar, chi, N_b_Rd_kN;
    };
    const Case cases[] = {
        {110, 6, 1200, 235, 1.1, true, false, 0.4057, 0.8943, 229.26},
        {110, 6, 1200, 235, 1.0, true, false, 0.4057, 0.8943, 252.19},
        {60, 6, 1200, 235, 1.1, true, false, 0.2213, 0.9891, 253.58},
        {120, 15, 2300, 355, 1.1, true, false, 0.2176, 0.9910, 735.61},
        {54, 6, 1200, 235, 1.1, true, true, 0.1992, 1.0, 282.00},
        {112, 15, 3000, 355, 1.1, true, false, 0.2031, 0.99842, 966.65},
        {60, 20, 4000, 235, 1.1, false, false, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        const Plate_Buckling_Rec b = Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(c.p1), 0,
                                                                       Strip(c.t, c.A, c.f_y, c.gamma_M1));
        const std::string what = std::to_string(c.p1) + " / " + std::to_string(c.t);
        EXPECT_NEAR(9.0 * std::sqrt(235.0 / c.f_y), b.limit, 1e-9) << what;
        EXPECT_EQ(c.needed, b.needed) << what;
        EXPECT_EQ(c.negligible, b.negligible) << what;
        EXPECT_NEAR(c.lambda_bar, b.lambda_bar, 5e-5) << what;
        EXPECT_NEAR(c.chi, b.chi, 5e-5) << what;
        EXPECT_NEAR(c.N_b_Rd_kN, b.N_b_Rd / 1000.0, 0.005) << what;
        EXPECT_EQ(1.0, b.share) << what;
    }
    const Plate_Buckling_Rec nan =
        Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(std::nan("")), 0, Strip(6, 1200, 235, 1.1));
    EXPECT_TRUE(nan.needed);
    EXPECT_FALSE(nan.negligible);
    EXPECT_FALSE(nan.N_b_Rd > 0.0);
}

// Between the rows a plate passes its force on bolt line by bolt line, equal shares each: with
// n lines the strip between two carries at most (n − 1)/n of it (2 lines 1/2, 3 lines 2/3, 5
// lines 4/5); across a gap (rows 0) and with a single line it carries the whole force.
TEST_F(Plate, BucklingBetweenRowsTakesTheShareTheRowsBeyondHaveNotPassedOn)
{
    const struct {
        int rows;
        double share;
        const char *force;
    } cases[] = {
        {0, 1.0, "F╬\\Ed╬r"},
        {1, 1.0, "F╬\\Ed╬r"},
        {2, 0.5, "F╬\\Ed,p╬r = (n - 1)/n╬/.╬rF╬\\Ed╬r = 1/2╬/.╬r540.00 kN"},
        {3, 2.0 / 3.0, "F╬\\Ed,p╬r = (n - 1)/n╬/.╬rF╬\\Ed╬r = 2/3╬/.╬r540.00 kN"},
        {5, 0.8, "F╬\\Ed,p╬r = (n - 1)/n╬/.╬rF╬\\Ed╬r = 4/5╬/.╬r540.00 kN"},
    };
    for (const auto &c : cases) {
        const Plate_Buckling_Rec b =
            Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(60), c.rows, Strip(6, 1200, 235, 1.1));
        EXPECT_NEAR(c.share, b.share, 1e-12) << c.rows;
        // The resistance does not depend on the share: 253.58 kN as above.
        EXPECT_NEAR(253.58, b.N_b_Rd / 1000.0, 0.005) << c.rows;
        EXPECT_EQ(c.force, Plate_Buckling_Force_Text(b, "F╬\\Ed╬r", "F╬\\Ed,p╬r", "%.2lf kN", 540.0))
            << c.rows;
    }
}

// Along slots the bolts can stand the slot's extra length further apart: the rule and the
// buckling length take that largest distance, as the maxima of Table 3.3 do. M20 in long slots
// along the force (extra length 28): p1 = 80 becomes 108, 108/12 = 9.00, so a plate that needed
// no check with round holes (80/12 = 6.67 < 9) needs it; λ̄ = 0.6·108·√12/12/93.91 = 0.1992 ≤ 0.2.
// Across the gap w1 = 130 becomes 158: L_cr = 94.8, λ̄ = 94.8·√12/12/93.91 = 0.2914,
// Φ = 0.5·(1 + 0.49·0.0914 + 0.0849) = 0.5648, χ = 1/(0.5648 + √(0.3190 − 0.0849)) = 0.9535,
// each plate 150 wide 0.9535·1800·235/1.0 = 403.34 kN.
TEST_F(Plate, BucklingAlongSlotsTakesTheLargestDistanceTheBoltsCanTake)
{
    Bolt_Rec bolt;
    Bolt_Set_Defaults(&bolt);
    bolt.slip_resistant = 1;
    bolt.kind_of_hole = 5;
    bolt.extra_clearance = 28.0;
    const Bolt_Distance_Rec p1 = Bolt_Judge_Distance(&bolt, 'p', 80.0, 1, true, 12.0, 0, false);
    const Plate_Buckling_Rec rows = Plate_Calc_Buckling_Between_Bolts(p1, 2, Strip(12, 1800, 235, 1.0));
    EXPECT_DOUBLE_EQ(80.0, rows.p1);
    EXPECT_DOUBLE_EQ(28.0, rows.slot_extra);
    EXPECT_DOUBLE_EQ(108.0, rows.distance);
    EXPECT_TRUE(rows.needed);
    EXPECT_NEAR(64.8, rows.L_cr, 1e-9);
    EXPECT_TRUE(rows.negligible);
    EXPECT_EQ("max p╬\\1╬r/t = (80.0 + 28.0) mm / 12.0 mm = 9.00 = 9¥ = 9.00",
              Plate_Buckling_Rule_Text(rows, "p╬\\1╬r"));
    const Plate_Buckling_Rec gap = Plate_Calc_Buckling_Between_Bolts(
        Bolt_Judge_Distance(&bolt, 'p', 130.0, 1, true, 12.0, 0, false), 0, Strip(12, 1800, 235, 1.0));
    EXPECT_NEAR(94.8, gap.L_cr, 1e-9);
    EXPECT_NEAR(0.2914, gap.lambda_bar, 5e-5);
    EXPECT_NEAR(0.9535, gap.chi, 5e-5);
    EXPECT_NEAR(403.34, gap.N_b_Rd / 1000.0, 0.01);
    // Across the slots the bolts cannot move: the entered distance.
    const Plate_Buckling_Rec across = Plate_Calc_Buckling_Between_Bolts(
        Bolt_Judge_Distance(&bolt, 'p', 80.0, 0, false, 12.0, 0, false), 2, Strip(12, 1800, 235, 1.0));
    EXPECT_DOUBLE_EQ(80.0, across.distance);
    EXPECT_FALSE(across.needed);
}

// The lines of the resistance name the rule, the buckling length, λ̄, curve c,
// χ, N_b,Rd and the γ_M1 taken with its source; up to λ̄ = 0.2 that buckling is
// ignored and A·f_y/γ_M0; between rows the rows that pass the force on; a
// plate that needs no check prints nothing.
TEST_F(Plate, BucklingBetweenBoltsPrintsItsValuesWithTheSourceOfGammaM1)
{
    const Plate_Buckling_Rec b =
        Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(110), 0, Strip(6, 1200, 235, 1.1));
    const std::string text = testutil::Written(
        [&](FILE *out) { Plate_Print_Buckling_Between_Bolts(out, b, "w╬\\1╬r", "NA: Deutschland", 1); });
    for (const char *part :
         {"w╬\\1╬r/t = 110.0 mm / 6.0 mm = 18.33 > 9¥ = 9.00", "L╬\\cr╬r = 0.6", "= 66.0 mm", "┼ = 0.406",
          "Knicklinie c", "╝ = 0.894", "= 229.26 kN", "└╬\\M1╬r = 1.10 (NA: Deutschland)"})
        EXPECT_NE(std::string::npos, text.find(part)) << part << "\n" << text;
    EXPECT_EQ(std::string::npos, text.find("Schraubenreihen")) << text;
    const Plate_Buckling_Rec none =
        Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(60), 0, Strip(20, 4000, 235, 1.1));
    EXPECT_EQ(
        "", testutil::Written([&](FILE *out) { Plate_Print_Buckling_Between_Bolts(out, none, "p", "", 2); }));
    EXPECT_EQ("p╬\\1╬r/t = 60.0 mm / 20.0 mm = 3.00 < 9¥ = 9.00", Plate_Buckling_Rule_Text(none, "p╬\\1╬r"));

    const Plate_Buckling_Rec stocky =
        Plate_Calc_Buckling_Between_Bolts(Round_Hole_Distance(54), 3, Strip(6, 1200, 235, 1.1));
    const std::string lines = testutil::Written(
        [&](FILE *out) { Plate_Print_Buckling_Between_Bolts(out, stocky, "p╬\\1╬r", "NA: Deutschland", 1); });
    for (const char *part :
         {"┼ = 0.199,", "┼ ¾ 0.2: Knicken darf vernachlässigt werden (EN 1993-1-1 6.3.1.2(4))",
          "N╬\\b,Rd╬r = A╬/.╬rf╬\\y╬r / └╬\\M0╬r = 282.00 kN (Querschnitt)",
          "└╬\\M0╬r = 1.00 (NA: Deutschland)", "n = 3 Schraubenreihen quer zur Kraft",
          "höchstens (n - 1)/n der Kraft"})
        EXPECT_NE(std::string::npos, lines.find(part)) << part << "\n" << lines;
    EXPECT_EQ(std::string::npos, lines.find("Knicklinie")) << lines;
}

namespace {

// A completed M20 10.9 (d = 20, Δd = 2, d0 = 22) with the hole kind and its field 25 (the
// oversized hole's clearance over d, a slot's extra length), slip resistant or not.
Bolt_Rec M20(int kind, double extra, bool slip = false)
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    b.slip_resistant = slip ? 1 : 0;
    b.kind_of_hole = kind;
    b.extra_clearance = extra;
    Bolt_Complete(&b);
    return b;
}

} // namespace

// EN 1993-1-1 6.2.4(3): in compression holes filled by their bolts are not deducted, oversized
// and slotted ones are, by their size across the (horizontal) force. Cover plate 150 wide with
// two holes across:
//   normal hole d0 = 22: gross section (0);
//   oversized d0 = 20 + 4 = 24: 150 - 2·24 = 102 mm;
//   an "oversized" hole with the normal clearance 2 mm is a normal hole: gross (0);
//   slot across the force (a bolt in bearing: "Langloch vertikal", kind 3; a slip-resistant
//   bolt: kind 2, across the force), 22 × 26: its length, 150 - 2·26 = 98 mm;
//   slot along the force ("Langloch horizontal", kind 2), 22 × 30: its width, 150 - 44 = 106;
//   holes that leave nothing (7 × 24 > 150) and a width that is no number: -1, refused.
TEST_F(Plate, CompressionNetWidthDeductsOnlyTheHolesTheBoltsDoNotFill)
{
    struct Case {
        const char *what;
        Bolt_Rec bolt;
        double b;
        int holes;
        double net;
    };
    const Case cases[] = {
        {"normal", M20(0, 0.0), 150, 2, 0.0},
        {"oversized", M20(1, 4.0), 150, 2, 102.0},
        {"oversized of normal size", M20(1, 2.0), 150, 2, 0.0},
        {"slot across, bearing", M20(3, 4.0), 150, 2, 98.0},
        {"slot across, slip-resistant", M20(2, 4.0, true), 150, 2, 98.0},
        {"slot along, bearing", M20(2, 8.0), 150, 2, 106.0},
        {"slot along, slip-resistant", M20(3, 4.0, true), 150, 2, 106.0},
        {"nothing left", M20(1, 4.0), 150, 7, -1.0},
        {"no number", M20(1, 4.0), std::nan(""), 2, -1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(c.net, Plate_Compression_Net_Width(&c.bolt, c.b, c.holes)) << c.what;
    EXPECT_EQ(0.0, Plate_Compression_Net_Width(nullptr, 150, 2));
}

// EN 1993-1-8 Table 3.3 note 2 with the outstand limit of EN 1993-1-1 Table 5.2 (class 3):
// c/t <= 14ε, ε = (235/f_y)^0.5, U = (c/t)/(14ε), c the larger edge distance plus a slot's
// play across the force:
//   6 mm plate, e2 = 100 (both edges), S235: 16.67 > 14.00, U = 1.190, exceeded;
//   10 mm, e2 = 40: 4.00, U = 0.286, kept;
//   20 mm S355, edges 35 and 45: the larger, 45/20 = 2.25 against 14·0.8136 = 11.39, U = 0.198;
//   e2 = 14·t exactly (84 on 6 mm): U = 1.000, kept;
//   a slot across the force 22 × 30 (play 8/2 = 4), e2 = 90 on 6 mm: (90 + 4)/6 = 15.67,
//   U = 1.119; a slot along the force keeps e2: 90/6 = 15.00, U = 1.071;
//   an edge that is no number fails.
TEST_F(Plate, FreeEdgeAgainstFourteenEpsilon)
{
    struct Case {
        const char *what;
        Bolt_Rec bolt;
        double e_first, e_second, t, f_y;
        double c, limit, U;
        bool kept;
    };
    const Case cases[] = {
        {"6 mm, e2 100", M20(0, 0.0), 100, 100, 6, 235, 100, 14.0, 1.1905, false},
        {"10 mm, e2 40", M20(0, 0.0), 40, 40, 10, 235, 40, 14.0, 0.2857, true},
        {"S355, the larger edge", M20(0, 0.0), 35, 45, 20, 355, 45, 11.3906, 0.1975, true},
        {"at the limit", M20(0, 0.0), 84, 84, 6, 235, 84, 14.0, 1.0, true},
        {"slot across", M20(3, 8.0), 90, 90, 6, 235, 94, 14.0, 1.1190, false},
        {"slot along", M20(2, 8.0), 90, 90, 6, 235, 90, 14.0, 1.0714, false},
    };
    for (const Case &k : cases) {
        const Plate_Edge_Rec e = Plate_Calc_Free_Edge(&k.bolt, k.e_first, k.e_second, k.t, k.f_y, 14.0);
        EXPECT_NEAR(k.c, e.c, 1e-9) << k.what;
        EXPECT_NEAR(k.limit, e.limit, 5e-5) << k.what;
        EXPECT_NEAR(k.U, e.U, 5e-5) << k.what;
        EXPECT_EQ(k.kept, e.kept) << k.what;
    }
    const Bolt_Rec normal = M20(0, 0.0);
    EXPECT_FALSE(Plate_Calc_Free_Edge(&normal, std::nan(""), 40, 10, 235, 14.0).kept);
    EXPECT_FALSE(Plate_Calc_Free_Edge(&normal, 40, 40, 10, std::nan(""), 14.0).kept);
}

// The rule names the edge, the slot's play where it has one, and the limit; the check line
// goes through the kit into the sink under its part; the note names each plate once.
TEST_F(Plate, FreeEdgeLinesAndNote)
{
    const Bolt_Rec normal = M20(0, 0.0), slot = M20(3, 8.0);
    const Plate_Edge_Rec wide = Plate_Calc_Free_Edge(&normal, 100, 100, 6, 235, 14.0);
    EXPECT_EQ("e╬\\2╬r/t = 100.0 mm / 6.0 mm = 16.67 > 14¥ = 14.00", Plate_Edge_Rule_Text(wide));
    EXPECT_EQ("max e╬\\2╬r/t = (90.0 + 4.0) mm / 6.0 mm = 15.67 > 14¥ = 14.00",
              Plate_Edge_Rule_Text(Plate_Calc_Free_Edge(&slot, 90, 90, 6, 235, 14.0)));
    const Plate_Edge_Rec narrow = Plate_Calc_Free_Edge(&normal, 40, 40, 10, 235, 14.0);
    EXPECT_EQ("e╬\\2╬r/t = 40.0 mm / 10.0 mm = 4.00 < 14¥ = 14.00", Plate_Edge_Rule_Text(narrow));

    Diag_List sink;
    double u = 0.0;
    std::string text;
    {
        Diag_Scope scope(&sink);
        const Diag_Part_Scope part("Laschen: freier Rand");
        text =
            testutil::Written([&](FILE *out) { u = Plate_Print_Free_Edge_Check(out, wide, "Nachweis: "); });
    }
    EXPECT_NEAR(16.6667 / 14.0, u, 5e-5);
    EXPECT_TRUE(testutil::Contains(text, "e╬\\2╬r/t = 100.0 mm / 6.0 mm = 16.67 > 14¥ = 14.00  (einseitig"))
        << text;
    EXPECT_TRUE(testutil::Contains(text, "Nachweis: ╬te╬\\2╬r/t = 16.67  >  14¥ = 14.00  ê  U = 1.190"))
        << text;
    ASSERT_EQ(1u, sink.records.size());
    EXPECT_EQ("Laschen: freier Rand", sink.records[0].part);
    EXPECT_NEAR(16.6667 / 14.0, sink.records[0].value, 5e-5);

    const std::string note = testutil::Written([&](FILE *out) {
        Plate_Print_Free_Edge_Note(
            out, {"Laschen " + Plate_Edge_Rule_Text(narrow), "Laschen " + Plate_Edge_Rule_Text(narrow)});
    });
    EXPECT_TRUE(
        testutil::Contains(note, "Freier Rand gedrückter Bleche (EN 1993-1-8 Tabelle 3.3, Fußnote 2; "))
        << note;
    EXPECT_TRUE(testutil::Contains(note,
                                   "): Laschen e╬\\2╬r/t = 40.0 mm / 10.0 mm = 4.00 < 14¥ = 14.00  ê  kein "
                                   "Nachweis erforderlich\n"))
        << note;
    EXPECT_EQ("", testutil::Written([&](FILE *out) { Plate_Print_Free_Edge_Note(out, {}); }));
}
