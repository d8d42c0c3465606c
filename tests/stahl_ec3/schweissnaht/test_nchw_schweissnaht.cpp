// Calculation of the welded connection module: the utilisation of every case
// from the weld group, the governing case and the final result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olimark.h"
#include "platform/kiv.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"
#include "testutil.h"
#include "wconn_test_util.h"

namespace {

using testutil::Contains;
using wconn_test::Fill_Flat_Tee;
using wconn_test::Wconn_Holder;

struct Refresh_Guard {
    int saved = refresh_mode;
    Refresh_Guard() { refresh_mode = 1; }
    ~Refresh_Guard() { refresh_mode = saved; }
};

TEST(Wconn_Calc, PlateParallelFilletWeldsDirectionalMethod)
{
    Refresh_Guard refresh;
    Wconn_Holder h;
    // Flat bar 120 x 15 on a 25 mm plate, welds a = 5, l = 120 on both faces.
    Fill_Flat_Tee(&h.rec, 120, 15, 25, 5, 120, 0);
    h.rec.weld_method = 1;
    Wconn_Load_Alloc(&h.rec, 3);
    h.rec.loads.cases[0].N = 180000.0;
    h.rec.loads.cases[1].N = 0.0; // left out
    h.rec.loads.cases[2].N = -300000.0;
    Wconn_Calc_Report(&h.rec, nullptr);
    // sigma_perp = tau_perp = N / (2 a l sqrt 2); sigma_w = sqrt(s^2 + 3 t^2) = 2 s
    // against f_u / (beta_w gamma_M2) (EN 1993-1-8 4.5.3.2).
    const Matl_Rec &m = h.rec.weld.section.matl;
    const double f_w = m.f_u / (m.beta_w * h.rec.gamma.gamma_M2);
    auto u = [&](double N) { return 2.0 * std::fabs(N) / (2 * 5.0 * 120.0 * std::sqrt(2.0)) / f_w; };
    ASSERT_EQ(2, h.rec.loads.count);
    EXPECT_NEAR(u(180000.0), h.rec.results[0].U_w, 0.0006);
    EXPECT_NEAR(u(300000.0), h.rec.results[1].U_w, 0.0006);
    EXPECT_EQ(2, h.rec.governing_case);
    EXPECT_NEAR(u(300000.0), h.rec.max_utilisation, 0.0006);
    EXPECT_EQ(u(300000.0) > 1.0 ? 1 : 0, h.rec.error_flag);
}

TEST(Wconn_Calc, AllRoundWeldSimplifiedMethodAndTheFinalResult)
{
    Refresh_Guard refresh;
    Wconn_Holder h;
    // All round the 120 x 15 bar with a = 4: sum of a l = 4 (2 120 + 2 15) = 1080 mm².
    // Simplified method: F_w,Rd = a f_u / (sqrt 3 beta_w gamma_M2) (4.5.3.3).
    Fill_Flat_Tee(&h.rec, 120, 15, 25, 4, 120, 1);
    h.rec.weld_method = 0;
    const Matl_Rec &m = h.rec.weld.section.matl;
    const double f_vw = m.f_u / (std::sqrt(3.0) * m.beta_w * h.rec.gamma.gamma_M2);
    // The force that gives U = 1.02.
    const double N = 1.02 * f_vw * 1080.0;
    Wconn_Load_Alloc(&h.rec, 1);
    h.rec.loads.cases[0].N = N;
    h.rec.options.results = 1;
    for (double tolerance : {3.0, 0.0}) {
        SCOPED_TRACE(tolerance);
        h.rec.options.tolerance = tolerance;
        testutil::Doc_Capture doc;
        Wconn_Calc_Report(&h.rec, doc.stream());
        EXPECT_NEAR(1.02, h.rec.results[0].U_w, 0.0006);
        const std::string text = doc.text();
        if (tolerance > 0)
            EXPECT_TRUE(Contains(text, std::string(Doc_Get_Text_Proof_Done()) + "╬r  (3% Toleranz)"));
        else
            EXPECT_TRUE(Contains(text, "Tragfähigkeit nicht gewährleistet !!"));
    }
}

// Both fillet welds shorter than 6a (EN 1993-1-8 4.5.1: l = 30 < 6·6 = 36 mm)
// carry nothing, so no weld is left and the weld check cannot be made. The
// bar alone would pass: σ = 90 000/(120·15) = 50.0 N/mm², U_σ = 50/235 = 0.213.
// The case fails without a weld utilisation: the final result shows no
// maximum "ok" beside it, but its reason once, and the verdict fails.
TEST(Wconn_Calc, AWeldCheckThatCannotBeMadeLeavesNoMaximumOk)
{
    Refresh_Guard refresh;
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Wconn_Holder h;
        Fill_Flat_Tee(&h.rec, 120, 15, 25, 6, 30, 0);
        h.rec.section_check = 1;
        h.rec.weld_method = 1;
        Wconn_Load_Alloc(&h.rec, 1);
        h.rec.loads.cases[0].N = 90000.0;
        h.rec.options.results = level;
        testutil::Doc_Capture doc;
        Wconn_Calc_Report(&h.rec, doc.stream());
        EXPECT_NEAR(90000.0 / 1800.0 / 235.0, h.rec.results[0].U_sigma, 0.0006);
        EXPECT_LT(h.rec.results[0].U_w, -0.001); // the weld check marks its case failed
        EXPECT_LT(h.rec.max_utilisation, -0.001);
        EXPECT_EQ(1, h.rec.error_flag);
        const std::string text = doc.text();
        const std::string final_part = text.substr(text.rfind("Endergebnis"));
        EXPECT_FALSE(Contains(final_part, "max U =")) << final_part;
        const std::string reason = "Fehler bei der Berechnung der maximalen Ausnutzung";
        ASSERT_TRUE(Contains(final_part, reason)) << final_part;
        EXPECT_EQ(final_part.find(reason), final_part.rfind(reason)) << final_part;
        EXPECT_TRUE(Contains(final_part, "Tragfähigkeit nicht gewährleistet !!"));
        EXPECT_FALSE(Contains(text, "Nachweis erbracht"));
    }
}

TEST(Wconn_Calc, NoLoadAndInputErrorsComputeNothing)
{
    Refresh_Guard refresh;
    Wconn_Holder h;
    Fill_Flat_Tee(&h.rec, 120, 15, 25, 4, 120, 1);
    {
        testutil::Doc_Capture doc;
        Wconn_Calc_Report(&h.rec, doc.stream());
        const std::string text = doc.text();
        // Inside the axial-force program the input pass ends before this note.
        if (CurOb_Application_Number() != KIV_APPLICATION_NUMBER) {
            EXPECT_TRUE(Contains(text, "keine Belastung vorhanden"));
        }
        EXPECT_EQ(-1, h.rec.governing_case);
        EXPECT_EQ(0, h.rec.error_flag);
    }
    h.rec.loads.cases[0].N = 1000.0;
    h.rec.weld.plate.t = 0.2; // below 1 mm
    Wconn_Calc_Report(&h.rec, nullptr);
    EXPECT_EQ(1, h.rec.error_flag);
    EXPECT_EQ(-1, h.rec.governing_case);
}

} // namespace

// The optional cross-section check of the member before its welds. A welded I
// section 300 × 150, t_w 7.1, t_f 10.7 (S235, γ_M0 = 1.0 of the German annex)
// welded all round, N = 200 kN and M_y = 50 kNm: on its plates
//   A = 2·150·10.7 + 278.6·7.1 = 5188.06 mm², W_y = (150·300³ − 142.9·278.6³)/(12·150) = 533 231 mm³
//   σ = 200 000/5188.06 + 50e6/533 231 = 38.55 + 93.77 = 132.32 N/mm², U_σ = 132.32/235 = 0.563.
// A flat bar 120 × 15 under N = ±300 kN in closed form: σ = 300 000/1800 = 166.67, U_σ = 0.709;
// in compression too, A·f_y/γ_M0, with no c/t classification of the solid bar.
TEST(Wconn_Calc, SectionCheckOfTheMemberBeforeItsWelds)
{
    Refresh_Guard refresh;
    struct Case {
        const char *name;
        bool i_section;
        double N, M_y, U_sigma;
    } cases[] = {
        {"I", true, 200000.0, 50e6, 132.32 / 235.0},
        {"flat", false, 300000.0, 0, 300000.0 / 1800.0 / 235.0},
        {"flat in compression", false, -300000.0, 0, 300000.0 / 1800.0 / 235.0},
    };
    for (const Case &c : cases) {
        Wconn_Holder h;
        Fill_Flat_Tee(&h.rec, 120, 15, 25, 5, 120, 1);
        if (c.i_section) {
            Xsect_Rec &s = h.rec.weld.section;
            const Matl_Rec m = s.matl;
            Xsect_Init(&s);
            s.matl = m;
            s.source = XSECT_SOURCE_PARAM;
            s.type = XSECT_I;
            s.h = 300, s.t_w = 7.1, s.b_fo = s.b_fu = 150, s.t_fo = s.t_fu = 10.7;
            ASSERT_EQ(0, Wconn_Check_And_Complete_Input(&h.rec.weld, nullptr, 0, 0)) << c.name;
        }
        h.rec.section_check = 1;
        h.rec.weld_method = 1;
        Wconn_Load_Alloc(&h.rec, 1);
        h.rec.loads.cases[0].N = c.N;
        h.rec.loads.cases[0].M_y = c.M_y;
        h.rec.options.results = 2;
        testutil::Doc_Capture doc;
        Wconn_Calc_Report(&h.rec, doc.stream());
        EXPECT_NEAR(c.U_sigma, h.rec.results[0].U_sigma, 0.0006) << c.name;
        EXPECT_GT(h.rec.results[0].U_w, 0.0) << c.name; // the welds are checked after the section
        const std::string text = doc.text();
        EXPECT_TRUE(Contains(text, "Querschnittsnachweis")) << c.name;
        EXPECT_FALSE(Contains(text, "Der Nachweis kann nicht geführt werden")) << c.name << text;
        if (!c.i_section) {
            EXPECT_EQ(0.0, h.rec.results[0].U_ct) << c.name;
            EXPECT_FALSE(Contains(text, "Q-Klasse")) << c.name;
        }
    }
}
