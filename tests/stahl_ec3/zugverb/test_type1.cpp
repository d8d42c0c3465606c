// Connection type 1, the bolted splice with cover plates on both faces,
// through the moment-joint module: a refresh of the reviewed positions
// ZT11_01 and ZT12_01 as the program runs it (input file read, report
// written), with the utilisation of every combination back in the record
// against hand calculations (EN 1993-1-1 6.2, EN 1993-1-8 3.6 to 3.8).
#include "output/basepath.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type1_fixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The dimension lines of the first sketch of a report, read back from its
// plot records in paper centimetres: each dimension's element (" 30" to
// " 31") holds its line and its two witness lines (the first three line
// records " 1"), its text centred (" 10 ... 210") and its raised digit
// (" 3", its baseline's left end). A text's box is what the renderer draws:
// DejaVu Sans at the font size H/0.72 for a cap height H (record " 13"),
// whose digits advance 0.636 of the font size; turned by the record " 14".
struct Box {
    double x0, y0, x1, y1;
};
struct Segment {
    double x0, y0, x1, y1;
};
struct Dimension {
    std::string text;
    std::vector<Box> boxes; // the text and a raised digit that is not blank
    std::vector<Segment> lines;
};

Box Text_Box(double x, double y, double angle_deg, double H, size_t chars, bool centred)
{
    const double a = angle_deg * 3.141592653589793 / 180.0;
    const double w = 0.636 * H / 0.72 * static_cast<double>(chars);
    // Reading direction and the text's up in the record's axes (y downward).
    const double dx = std::cos(a), dy = -std::sin(a), ux = dy, uy = -dx;
    const double s0 = centred ? -w / 2 : 0.0, s1 = centred ? w / 2 : w;
    const double t0 = centred ? -H / 2 : 0.0, t1 = centred ? H / 2 : H;
    Box b{1e9, 1e9, -1e9, -1e9};
    for (double s : {s0, s1})
        for (double t : {t0, t1}) {
            const double px = x + s * dx + t * ux, py = y + s * dy + t * uy;
            b = {std::min(b.x0, px), std::min(b.y0, py), std::max(b.x1, px), std::max(b.y1, py)};
        }
    return b;
}

std::vector<Dimension> Sketch_Dimensions(const std::string &doc)
{
    std::vector<Dimension> out;
    const size_t start = doc.find("#SHOWGRAFIC");
    std::istringstream in(doc.substr(start, doc.find("\n#", start + 1) - start));
    Dimension d;
    double H = 0.0, angle = 0.0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream r(line);
        int code = 0;
        r >> code;
        if (line == " 30") {
            d = Dimension{};
        } else if (line.rfind(" 13 ", 0) == 0) {
            r >> H;
        } else if (line.rfind(" 14 ", 0) == 0) {
            r >> angle;
        } else if (line.rfind(" 1 ", 0) == 0 && d.lines.size() < 3) {
            Segment g{};
            r >> g.x0 >> g.y0 >> g.x1 >> g.y1;
            d.lines.push_back(g);
        } else if (line.rfind(" 10 ", 0) == 0 && line.find(" 210 ") != std::string::npos) {
            double x = 0, y = 0;
            r >> x >> y;
            d.text = testutil::Quoted(line);
            d.boxes.push_back(Text_Box(x, y, angle, H, d.text.size(), true));
        } else if (line.rfind(" 3 ", 0) == 0 && !d.text.empty()) {
            double x = 0, y = 0;
            r >> x >> y;
            const std::string raised = testutil::Quoted(line);
            if (raised != " ") d.boxes.push_back(Text_Box(x, y, angle, H, raised.size(), false));
        } else if (line == " 31" && !d.text.empty() && d.lines.size() == 3) {
            out.push_back(d);
            d = Dimension{};
        }
    }
    return out;
}

// How far apart two boxes are (0 when they overlap or touch).
double Gap(const Box &a, const Box &b)
{
    const double gx = std::max(a.x0 - b.x1, b.x0 - a.x1), gy = std::max(a.y0 - b.y1, b.y0 - a.y1);
    return std::max({gx, gy, 0.0});
}

// Whether an upright or level line comes within c of a box.
bool Line_Near(const Segment &g, const Box &b, double c)
{
    const Box line{std::min(g.x0, g.x1), std::min(g.y0, g.y1), std::max(g.x0, g.x1), std::max(g.y0, g.y1)};
    return Gap(line, b) < c;
}

TEST_F(Type1_Refresh, FlatBarSpliceTakesTheGoverningCombinationInTensionAndCompression)
{
    const std::string doc = Refresh("ZT11_01");
    const Axial_Rec &r = axial_main_rec;
    ASSERT_EQ(5, r.result_count);
    // Bar 150 x 20 S235 with two holes d0 = 22 in the section: its elastic
    // stress at the net section, sigma = N / A_net with A_net = (150 - 44)·20
    // = 2120 mm², against f_y / gamma_M0 = 235 N/mm² governs every case.
    const double A_net = (150.0 - 2 * 22.0) * 20.0;
    const double N[5] = {250e3, 420e3, -350e3, 470e3, 150e3};
    for (int i = 0; i < 5; i++)
        EXPECT_NEAR(std::fabs(N[i]) / A_net / 235.0, r.results[i].utilisation, 0.0006) << i;
    EXPECT_EQ(4, r.governing_case);
    EXPECT_NEAR(470e3 / A_net / 235.0, r.max_utilisation, 0.0006); // 0.943
    EXPECT_EQ(0, r.calc_error);
    // The resistances the report states for the governing case.
    for (const char *line :
         {// 0.9·A_net·f_u/gamma_M2 = 0.9·2120·360/1.25 of the bar
          "F╬\\Ed╬r = 470.00 kN  <  F╬\\t,Rd╬r = 549.50 kN",
          // two cover plates 0.9·(150 - 44)·12·360/1.25 each, half
          // of the force each (f_a = 50 %)
          "F╬\\Ed╬r = 470.00 kN  <  F╬\\t,Rd╬r/f╬\\a╬r = 659.40 kN",
          // double shear, shank: 2·0.6·800·314.16/1.25 per bolt, N/4
          // each, bolt 1 named
          "F╬\\Ed╬r = T╬\\1╬r = 117.50 kN  <  F╬\\v,Rd╬r = 241.27 kN",
          // bearing of the bar: 2.5·(70/66 - 1/4)·360·20·20/1.25,
          // bolt 1 along the bar
          "F╬\\Ed╬r = |T╬\\y,1╬r| = 117.50 kN  <  F╬\\b,Rd╬r = 233.45 kN", "Nachweis erbracht"})
        EXPECT_NE(doc.find(line), std::string::npos) << line;
}

TEST_F(Type1_Refresh, LongJointWithTheThreadInTheShearPlaneIsReducedByBetaLf)
{
    const std::string doc = Refresh("ZT12_01");
    const Axial_Rec &r = axial_main_rec;
    ASSERT_EQ(3, r.result_count);
    // M16 8.8, thread: F_v,Rd = 0.6·800·157/1.25 per shear plane; L_j = 300 mm
    // > 15 d = 240 mm: beta_Lf = 1 - (300 - 240)/(200·16) = 0.98125; two
    // shear planes, 12 bolts share N.
    const double F_v = 2 * 0.98125 * 0.6 * 800.0 * 157.0 / 1.25;
    EXPECT_NEAR(1200e3 / 12 / F_v, r.results[0].utilisation, 0.0006); // 0.845
    EXPECT_NEAR(900e3 / 12 / F_v, r.results[1].utilisation, 0.0006);  // 0.634
    // 1425 kN: U = 1.0037, above 1 by more than the rounding: not verified.
    EXPECT_NEAR(1425e3 / 12 / F_v, r.results[2].utilisation, 0.0006);
    EXPECT_GT(r.results[2].utilisation, 1.001);
    EXPECT_EQ(3, r.governing_case);
    EXPECT_EQ(std::string::npos, doc.find("Nachweis erbracht"));
    EXPECT_NE(doc.find("U = 1.004  >  1  ╬{C 1 230 0 0}╬Hnicht ok !!"), std::string::npos);
    EXPECT_NE(doc.find("╗╬\\Lf╬r = 1 - (L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.98"), std::string::npos);
}

TEST_F(Type1_Refresh, MissingCoverPlateIsAnInputErrorNeverAProof)
{
    (void)Refresh("ZT11_01");
    // No cover plate thickness: the module refuses the input, the position
    // is not verified.
    axial_main_rec.plate_1.t = 0.0;
    EXPECT_EQ(0, Axial_Compute_And_Write_Output());
    const std::string doc = zvtest::Read_File(dir / "AB12_01.OLI");
    EXPECT_EQ(std::string::npos, doc.find("Nachweis erbracht"));
    EXPECT_EQ(1, axial_main_rec.calc_error);
    EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos);
}

// In the window (no refresh) the automatic recalculation after every edit
// raises no message box for incomplete input; the errors show in the
// report. With automatic calculation off, writing the report is the user's
// own request, and the refusals are shown once as boxes.
TEST_F(Type1_Refresh, IncompleteInputRaisesNoBoxOnAutomaticRecalculations)
{
    (void)Refresh("ZT11_01");
    refresh_mode = 0;
    Quorwin_Clear_Message_Log();
    axial_main_rec.plate_1.l = 0.0; // no cover-plate length
    axial_main_rec.auto_calc = 1;
    for (int i = 0; i < 3; ++i) Axial_Recalculate();
    EXPECT_EQ(zvtest::Messages(), "");
    EXPECT_EQ(1, axial_main_rec.calc_error);
    EXPECT_EQ(0, Axial_Compute_And_Write_Output()); // the report, automatic calculation on
    EXPECT_EQ(zvtest::Messages(), "");
    EXPECT_NE(zvtest::Read_File(dir / "AB12_01.OLI").find("Fehler in den Eingabedaten"), std::string::npos);

    axial_main_rec.auto_calc = 0;
    EXPECT_EQ(0, Axial_Compute_And_Write_Output());
    EXPECT_NE(zvtest::Messages(), "");
}

} // namespace

// The dimension chains of the joint sketch of every reviewed type-1 position
// (the bolt row under the elevation with the gap, e11, the pitches and e1;
// the section's thicknesses, its bolt chain e2, p2, e22; the heights): no
// two texts overlap or touch, each keeping h/2 = 0.05 cm of paper from every
// other, and no witness line runs through or touches a text (0.01 cm). The
// gap of ZV01_02, 5 mm = 0.07 cm at 1:75.69, is too narrow for its "5", which
// stands beside its arrow outside the chain, clear of the "35" of e11.
TEST_F(Type1_Refresh, SketchDimensionTextsStandClearOfEachOtherAndOfTheLines)
{
    const std::vector<std::pair<const char *, const char *>> positions = {{"ZV01_02", "data/beispiel"},
                                                                          {"ZT11_01", "tests/positions"},
                                                                          {"ZT12_01", "tests/positions"},
                                                                          {"ZT13_01", "tests/positions"},
                                                                          {"ZT14_01", "tests/positions"}};
    for (const auto &[name, folder] : positions) {
        SCOPED_TRACE(name);
        const std::vector<Dimension> dims = Sketch_Dimensions(Refresh(name, folder));
        ASSERT_GE(dims.size(), 8u);
        for (size_t i = 0; i < dims.size(); i++) {
            for (size_t j = i + 1; j < dims.size(); j++)
                for (const Box &a : dims[i].boxes)
                    for (const Box &b : dims[j].boxes)
                        EXPECT_GE(Gap(a, b), 0.05) << dims[i].text << " and " << dims[j].text;
            for (const Dimension &other : dims)
                for (size_t k = 1; k < 3; k++)
                    for (const Box &a : dims[i].boxes)
                        EXPECT_FALSE(Line_Near(other.lines[k], a, 0.01))
                            << dims[i].text << " at a witness line of " << other.text;
        }
    }
    // ZV01_02's chain under the elevation, from the joint line: the gap 5,
    // e11 = 35, p1 = 80, 80, e1 = 40. The "5" stands right of the gap: its
    // layout box (2h = 0.2 cm wide) begins h/2 beyond the end of the
    // dimension line (which runs on by h = 0.1 cm past the point); the digit
    // drawn is 0.636·0.21/0.72 = 0.1855 cm wide within it.
    const std::vector<Dimension> dims = Sketch_Dimensions(Refresh("ZV01_02", "data/beispiel"));
    ASSERT_GE(dims.size(), 2u);
    EXPECT_EQ(dims[0].text, "5");
    EXPECT_EQ(dims[1].text, "35");
    const double right_end = std::max(dims[0].lines[0].x0, dims[0].lines[0].x1); // the line's run-on end
    EXPECT_NEAR(dims[0].boxes[0].x0, right_end + 0.05 + (0.1 - 0.636 * 0.21 / 0.72 / 2.0), 2e-5);
}
