// One plate, one strength band: a plate narrower than it is thick is a bar
// whose nominal thickness is its width (EN 10025-2, the smaller side), and
// every resistance of it takes f_y and f_u of that band. Each connection type
// is refreshed with such a plate of S355 and of S460 N/NL, where the band of
// the width and the band of the thickness differ, and the detailed report is
// read: every plate strength it prints is that of the nominal band, and the
// resistances have their hand values (EN 1993-1-1 6.2.3, EN 1993-1-8 Table 3.4).
//
// Bands (EN 1993-1-1 Table 3.1; EN 10025-2 above 80 mm):
//   S355        t <= 40: 355/490   40 < t <= 80: 335/470   100 < t <= 150: 295/450
//   S460 N/NL   t <= 40: 460/540   40 < t <= 80: 430/540   above 80: no values
// gamma_M0 = 1.0, gamma_M2 = 1.25 (German annex).
#include "stahl_ec3/zugverb/axialrec.h"
#include "type2_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every value printed as "<symbol> = <value> N/mm²" in the document.
std::set<double> Printed_Strengths(const std::string &doc, const std::string &symbol)
{
    std::set<double> values;
    const std::string key = symbol + " = ";
    for (size_t at = doc.find(key); at != std::string::npos; at = doc.find(key, at + 1)) {
        const char *start = doc.c_str() + at + key.size();
        char *end = nullptr;
        const double v = std::strtod(start, &end);
        if (end != start && std::string(end).rfind(" N/mm²", 0) == 0) values.insert(v);
    }
    return values;
}

// A resistance line "<formula> = <kN> kN" with the value in N.
std::string Resistance(const char *formula, double N)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s = %.2f kN", formula, N / 1000.0);
    return text;
}

const char *const N_PL = "N╬\\pl,Rd╬r = (A╬/.╬rf╬\\y╬r) / └╬\\M0╬r";
const char *const N_U = "N╬\\u,Rd╬r = (0.9╬/.╬rA╬\\net╬r╬/.╬rf╬\\u╬r) / └╬\\M2╬r";
const char *const F_B = "F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r";

// A plate of the case: thickness and width (its length follows the type).
struct Plate_Size {
    double t, b;
};

class Bands_Test : public Type2_Refresh_Fixture {
protected:
    Bands_Test() : Type2_Refresh_Fixture("bands") {}

    // The position of the type with its full report: every step and every
    // intermediate result.
    void Set_Type(int type, int grade)
    {
        Axial_Set_Type_Defaults(&rec, type);
        rec.type = type;
        rec.material.grade = grade;
        rec.material.user_values = 0;
        Output_Options_Rec &o = rec.output_options;
        o.results = OUTPUT_RESULTS_DETAILED;
        o.extra_info = o.intermediate = o.input_echo = 1;
        o.detail_case = 1;
    }

    // Type 3: a bar 50 thick and 40 wide (nominal 40 mm) fillet-welded to a
    // 30 mm plate (a = 6 mm, the weld layout switch at 0), N_Ed = 300 kN.
    void Set_Bar_On_Plate()
    {
        rec.plate_1.t = 50.0;
        rec.plate_1.b = 40.0;
        rec.plate_2.t = 30.0;
        rec.weld_two_sided = 0;
        rec.a_w = 6.0;
        Set_Loads({300000.0});
    }

    // The report; every plate strength it prints under the symbols (f_y of
    // the checks, f_y1 and f_y2 of the echo, ...) is f_y and f_u of the band,
    // and it prints some.
    std::string Expect_One_Band(double f_y, double f_u, std::vector<std::string> y_symbols = {"f╬\\y╬r"},
                                std::vector<std::string> u_symbols = {"f╬\\u╬r"})
    {
        const std::string doc = Document();
        EXPECT_EQ(rec.calc_error, 0) << doc;
        for (const auto &[symbols, value] : {std::pair{y_symbols, f_y}, std::pair{u_symbols, f_u}}) {
            std::set<double> printed;
            for (const std::string &symbol : symbols) printed.merge(Printed_Strengths(doc, symbol));
            EXPECT_EQ(printed, std::set<double>{value}) << symbols.front();
        }
        return doc;
    }
};

// Type 0: the fin plate (plate 1, the narrower) 3 bolts along and 1 across,
// e1 = e_x,2 = e, p1 = p, e2 = b1/2, lapped on the wider plate 2 (its bolts
// at mid-width, e2 = b2/2), eccentricity neglected.
// F_b,Rd = k1 alpha_b f_u d t / gamma_M2 with k1 = min(2.8 e2/d0 - 1.7, 2.5),
// alpha_b = e1/(3 d0) for the end bolts and p1/(3 d0) - 1/4 for the middle one.
// N_pl,Rd = b t f_y, N_u,Rd = 0.9 (b - d0) t f_u / 1.25.
TEST_F(Bands_Test, Type0EveryResistanceOfTheFinPlateTakesTheBandOfItsWidth)
{
    struct Case {
        const char *what;
        int grade, size_index;
        Plate_Size fin, beam;
        double e, p;
        double f_y, f_u;
        double F_b_end, F_b_inner, N_pl, N_u;
    };
    const Case cases[] = {
        // S355, M12 10.9 (d = 12, d0 = 13): fin 50 x 40, nominal 40 mm, 355/490
        // (the band of 50 mm gives 335/470); plate 2 30 x 100 (355/490 by its
        // thickness). k1 = min(2.8 * 20/13 - 1.7 = 2.61, 2.5) = 2.5;
        // F_b,end = 2.5 * (30/39) * 490 * 12 * 50 / 1.25 = 452.31 kN,
        // F_b,inner = 2.5 * (45/39 - 0.25) * 490 * 12 * 50 / 1.25 = 531.46 kN;
        // N_pl = 40 * 50 * 355 = 710.00 kN, N_u = 0.9 * 27 * 50 * 490 / 1.25 = 476.28 kN.
        {"S355 fin plate 50 x 40",
         2,
         4,
         {50.0, 40.0},
         {30.0, 100.0},
         30.0,
         45.0,
         355.0,
         490.0,
         2.5 * (30.0 / 39.0) * 490.0 * 12.0 * 50.0 / 1.25,
         2.5 * (45.0 / 39.0 - 0.25) * 490.0 * 12.0 * 50.0 / 1.25,
         40.0 * 50.0 * 355.0,
         0.9 * 27.0 * 50.0 * 490.0 / 1.25},
        // S460 N/NL, M20 10.9 (d0 = 22): fin 90 x 60, nominal 60 mm, 430/540
        // (90 mm has no values: before, every combination failed there);
        // plate 2 50 x 100, 430/540. k1 = 2.8 * 30/22 - 1.7 = 2.118;
        // F_b,end = 2.118 * (50/66) * 540 * 20 * 90 / 1.25 = 1247.80 kN,
        // F_b,inner = 2.118 * (70/66 - 0.25) * 540 * 20 * 90 / 1.25 = 1335.15 kN;
        // N_pl = 60 * 90 * 430 = 2322.00 kN, N_u = 0.9 * 38 * 90 * 540 / 1.25 = 1329.70 kN.
        {"S460 N/NL fin plate 90 x 60",
         7,
         6,
         {90.0, 60.0},
         {50.0, 100.0},
         50.0,
         70.0,
         430.0,
         540.0,
         (2.8 * 30.0 / 22.0 - 1.7) * (50.0 / 66.0) * 540.0 * 20.0 * 90.0 / 1.25,
         (2.8 * 30.0 / 22.0 - 1.7) * (70.0 / 66.0 - 0.25) * 540.0 * 20.0 * 90.0 / 1.25,
         60.0 * 90.0 * 430.0,
         0.9 * 38.0 * 90.0 * 540.0 / 1.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Type(AXIAL_TYPE_BOLTED_DIRECT, c.grade);
        rec.bolt.size_index = c.size_index;
        rec.neglect_eccentricity = 1;
        rec.plate_1.t = c.fin.t;
        rec.plate_1.b = c.fin.b;
        rec.plate_2.t = c.beam.t;
        rec.plate_2.b = c.beam.b;
        rec.bolts_along = 3;
        rec.bolts_across = 1;
        rec.e_x1 = c.e;
        rec.p_x = c.p;
        rec.overlap = 2.0 * c.e + 2.0 * c.p;
        rec.plate_1.l = rec.overlap + 235.0;
        Set_Loads({100000.0});
        const std::string doc = Expect_One_Band(c.f_y, c.f_u);
        for (const std::string &line : {Resistance(F_B, c.F_b_end), Resistance(F_B, c.F_b_inner),
                                        Resistance(N_PL, c.N_pl), Resistance(N_U, c.N_u)})
            EXPECT_NE(doc.find(line), std::string::npos) << line << "\n" << doc;
    }
}

// Type 1: the bar (plate 2) between two cover plates (plate 1), 5 bolts M20
// 10.9 along and 1 across (d0 = 22), e1 = 50 at the plates' ends, p1 = 70,
// e11 = 50 at the joint (gap 10, plates 770 long), e2 = 30. The bar's
// bearing at the joint end: k1 = 2.8 * 30/22 - 1.7 = 2.118, alpha_b = 50/66.
TEST_F(Bands_Test, Type1EveryResistanceOfTheBarTakesTheBandOfItsWidth)
{
    struct Case {
        const char *what;
        int grade;
        Plate_Size bar, cover;
        double f_y, f_u;
        double bar_N_pl, bar_N_u, cover_N_pl, cover_N_u, bar_F_b;
    };
    const double k1_alpha = (2.8 * 30.0 / 22.0 - 1.7) * (50.0 / 66.0);
    const Case cases[] = {
        // S355: bar 110 x 60 and cover plates 60 x 60, nominal 60 mm, 335/470
        // (the band of 110 mm gives 295/450). Bar N_pl = 6600 * 335 = 2211.00 kN
        // (not 6600 * 295 = 1947.00), N_u = 0.9 * 4180 * 470 / 1.25 = 1414.51 kN
        // (not 1354.32 with 450); each plate N_pl = 3600 * 335 = 1206.00, N_u = 0.9
        // * 38 * 60 * 470 / 1.25 = 771.55 kN; bar F_b = 2.118 * 0.758 * 470 * 20 *
        // 110 / 1.25 = 1327.39 kN.
        {"S355 bar 110 x 60",
         2,
         {110.0, 60.0},
         {60.0, 60.0},
         335.0,
         470.0,
         6600.0 * 335.0,
         0.9 * 4180.0 * 470.0 / 1.25,
         3600.0 * 335.0,
         0.9 * 38.0 * 60.0 * 470.0 / 1.25,
         k1_alpha * 470.0 * 20.0 * 110.0 / 1.25},
        // S460 N/NL: bar 90 x 60 (no values for 90 mm) and cover plates 50 x 60,
        // nominal 60 and 50 mm, 430/540. Bar N_pl = 5400 * 430 = 2322.00 kN,
        // N_u = 0.9 * 38 * 90 * 540 / 1.25 = 1329.70 kN; each plate N_pl = 3000 * 430
        // = 1290.00, N_u = 0.9 * 38 * 50 * 540 / 1.25 = 738.72 kN; bar F_b = 2.118 *
        // 0.758 * 540 * 20 * 90 / 1.25 = 1247.80 kN.
        {"S460 N/NL bar 90 x 60",
         7,
         {90.0, 60.0},
         {50.0, 60.0},
         430.0,
         540.0,
         5400.0 * 430.0,
         0.9 * 38.0 * 90.0 * 540.0 / 1.25,
         3000.0 * 430.0,
         0.9 * 38.0 * 50.0 * 540.0 / 1.25,
         k1_alpha * 540.0 * 20.0 * 90.0 / 1.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Type(AXIAL_TYPE_BOLTED_COVER, c.grade);
        rec.plate_1.t = c.cover.t;
        rec.plate_1.b = c.cover.b;
        rec.plate_1.l = 770.0;
        rec.plate_2.t = c.bar.t;
        rec.plate_2.b = c.bar.b;
        rec.bolts_along = 5;
        rec.bolts_across = 1;
        rec.e_x1 = 50.0;
        rec.p_x = 70.0;
        rec.gap = 10.0;
        rec.overlap = 390.0;
        Set_Loads({1380000.0});
        const std::string doc = Expect_One_Band(c.f_y, c.f_u);
        for (const std::string &line :
             {Resistance(N_PL, c.bar_N_pl), Resistance(N_U, c.bar_N_u), Resistance(N_PL, c.cover_N_pl),
              Resistance(N_U, c.cover_N_u), Resistance(F_B, c.bar_F_b)})
            EXPECT_NE(doc.find(line), std::string::npos) << line << "\n" << doc;
        // The bar's stress limit is its f_y / gamma_M0 of the same band.
        char sigma[80];
        std::snprintf(sigma, sizeof sigma, "╠╬\\Rd╬r = %.2f N/mm²", c.f_y);
        EXPECT_NE(doc.find(sigma), std::string::npos) << sigma;
    }
}

// Type 2: both plates of the butt weld alike, welded across their width,
// both sides. sigma = N / (l_w t) against f1w,d = f_u / (beta_w gamma_M2),
// f2w,d = 0.9 f_u / gamma_M2 and f_y,d = f_y / gamma_M0 (German annex: beta_w
// 0.9 for S355, 0.85 for S460 N/NL). The echo's f_y1, f_u1, f_y2, f_u2, the
// weld's f_u and the plate's f_y of condition 3 are all of the band.
TEST_F(Bands_Test, Type2BothPlatesAndTheWeldTakeTheBandOfTheWidth)
{
    struct Case {
        const char *what;
        int grade;
        Plate_Size plate;
        double N, f_y, f_u, U;
    };
    const Case cases[] = {
        // S355 45 x 35, nominal 35: 355/490 (band of 45: 335/470). sigma = 400000 /
        // 1575 = 253.97 N/mm²; f2w,d = 352.80 governs: U = 0.720 (f_y,d 355: 0.715).
        {"S355 plates 45 x 35", 2, {45.0, 35.0}, 400000.0, 355.0, 490.0, 400000.0 / 1575.0 / 352.8},
        // S460 N/NL 50 x 40, nominal 40: 460/540 (band of 50: 430/540). sigma =
        // 700000 / 2000 = 350.00 N/mm²; f2w,d = 0.9 * 540 / 1.25 = 388.80 governs:
        // U = 0.900 (f_y,d 460: 0.761; with 430 it was 0.814).
        {"S460 N/NL plates 50 x 40", 7, {50.0, 40.0}, 700000.0, 460.0, 540.0, 350.0 / 388.8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Type(AXIAL_TYPE_BUTT_WELD, c.grade);
        rec.plate_1.t = rec.plate_2.t = c.plate.t;
        rec.plate_1.b = rec.plate_2.b = c.plate.b;
        rec.l_w = c.plate.b;
        Set_Loads({c.N});
        const std::string doc = Expect_One_Band(c.f_y, c.f_u, {"f╬\\y╬r", "f╬\\y1╬r", "f╬\\y2╬r"},
                                                {"f╬\\u╬r", "f╬\\u1╬r", "f╬\\u2╬r"});
        char f_y_d[120];
        std::snprintf(f_y_d, sizeof f_y_d, "f╬\\y,d╬r = f╬\\y╬r / └╬\\M0╬r = %.2f N/mm²", c.f_y);
        EXPECT_NE(doc.find(f_y_d), std::string::npos) << f_y_d;
        EXPECT_NEAR(rec.max_utilisation, c.U, 0.0006);
    }
}

// Type 3: the flat bar (plate 1) 50 thick and 40 wide, welded all round
// (a = 6) to a base plate 30 mm thick. The bar at its weld, sigma = N / (b t)
// against f_y / gamma_M0 of the band of 40 mm; the weld's f_u is that of the
// weaker part, here the same band (the base plate's 30 mm).
TEST_F(Bands_Test, Type3TheBarAndItsWeldTakeTheBandOfTheWidth)
{
    struct Case {
        const char *what;
        int grade;
        double f_y, f_u;
    };
    const Case cases[] = {
        // S355: 355/490 (band of 50 mm: 335/470); sigma = 300000 / 2000 = 150 N/mm²,
        // U_sigma = 150 / 355 = 0.423.
        {"S355 bar 50 x 40", 2, 355.0, 490.0},
        // S460 N/NL: 460/540 (band of 50 mm: 430/540); U_sigma = 150 / 460 = 0.326.
        {"S460 N/NL bar 50 x 40", 7, 460.0, 540.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Set_Type(AXIAL_TYPE_FILLET_TEE, c.grade);
        Set_Bar_On_Plate();
        const std::string doc = Expect_One_Band(c.f_y, c.f_u, {"╠╬\\v,Rd╬r"}, {"f╬\\u╬r"});
        char sigma_Rd[80];
        std::snprintf(sigma_Rd, sizeof sigma_Rd, "╠╬\\v,Rd╬r = %.2f N/mm²", c.f_y);
        EXPECT_NE(doc.find(sigma_Rd), std::string::npos) << sigma_Rd;
    }
}

// A band that no plate takes is not judged by the record check, so the user
// may leave any number in it: the report verifies with the band the plates
// take and echoes the others by the bound of every printed value, never with
// their 301 digits. Type 3, bar 50 x 40 (nominal 40 mm) on a 30 mm plate:
// both in t <= 40, user strengths 355/490 there.
TEST_F(Bands_Test, AnUnusedBandHoldingAHugeValueIsEchoedByTheBound)
{
    Set_Type(AXIAL_TYPE_FILLET_TEE, 2);
    Matl_Rec &m = rec.material;
    m.user_values = 1;
    m.f_y_40 = 355.0;
    m.f_u_40 = 490.0;
    m.f_y_80 = m.f_u_80 = 1e300;
    m.f_y_over_80 = -1e300;
    Set_Bar_On_Plate();
    const std::string doc = Expect_One_Band(355.0, 490.0, {"╠╬\\v,Rd╬r"}, {"f╬\\u╬r"});
    EXPECT_NE(
        doc.find("f╬\\y,t¾80mm╬r > 1000000000000000 N/mm²,  f╬\\y,t>80mm╬r < -1000000000000000 N/mm²\n"),
        std::string::npos)
        << doc;
    EXPECT_NE(doc.find("f╬\\u,t¾80mm╬r > 1000000000000000 N/mm²"), std::string::npos) << doc;
    size_t digits = 0, longest = 0;
    for (const char c : doc) {
        digits = c >= '0' && c <= '9' ? digits + 1 : 0;
        longest = std::max(longest, digits);
    }
    EXPECT_LE(longest, 19u);
}

} // namespace
