// Stress-strain lines: the predefined table, the bilinear steel law and its
// law segments, evaluated against the closed forms of the laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidlaw.h"
#include "solid_fixture.h"

namespace {

// One expected line of the table. Strains are in mm/m with compression negative, and beta is a
// positive strength in kN/m². An epsZ of exactly 0 marks a concrete row, and both the closed form
// and the test branch on it. The sign of epsu differs too: negative for concrete, positive for
// steel.
struct Line_Row {
    const char *name;
    int id;
    double beta, epsD, epsZ, epsu, n;
};

// The 25 predefined lines as tabulated.
const Line_Row rows[25] = {
    {"B15", -15, 10500, -2.0, 0, -3.5, 2.0},
    {"B25", -25, 17500, -2.0, 0, -3.5, 2.0},
    {"B35", -35, 23000, -2.0, 0, -3.5, 2.0},
    {"B45", -45, 27000, -2.0, 0, -3.5, 2.0},
    {"B55", -55, 30000, -2.0, 0, -3.5, 2.0},
    {"BSt 220/340", -220, 220000, -1.048, 1.048, 5.0, 1.0},
    {"BSt 420 S", -420, 420000, -2.0, 2.0, 5.0, 1.0},
    {"BSt 500 S", -500, 500000, -2.381, 2.381, 5.0, 1.0},
    {"C12/15", -1215, 10500, -2.0, 0, -3.5, 2.0},
    {"C16/20", -1620, 10500, -2.0, 0, -3.5, 2.0},
    {"C20/25", -2025, 17500, -2.0, 0, -3.5, 2.0},
    {"C25/30", -2530, 17500, -2.0, 0, -3.5, 2.0},
    {"C30/37", -3037, 17500, -2.0, 0, -3.5, 2.0},
    {"C35/45", -3545, 23000, -2.0, 0, -3.5, 2.0},
    {"C40/50", -4050, 23000, -2.0, 0, -3.5, 2.0},
    {"C45/55", -4555, 23000, -2.0, 0, -3.5, 2.0},
    {"C50/60", -5060, 27000, -2.0, 0, -3.5, 2.0},
    {"C55/67", -5567, 27000, -2.03, 0, -3.1, 2.0},
    {"C60/75", -6075, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 500000, -2.5, 2.5, 25.0, 1.0},
    {"BSt 500 SB", -5002, 500000, -2.5, 2.5, 25.0, 1.0},
};

// Concrete (EN 1992-1-1 3.1.7 parabola-rectangle): sigma = -beta (1 - (1 - eps/eps_c2)^n)
// for eps_c2 <= eps <= 0, -beta below, 0 in tension. Steel: beta eps/eps_y up to eps_y, beta beyond.
double Expected_Stress(const Line_Row &r, double eps)
{
    // The exact comparison holds because epsZ comes straight from a literal in the table and is
    // never computed.
    if (r.epsZ == 0.0) {
        if (eps > 0.0) return 0.0;
        if (eps <= r.epsD) return -r.beta;
        // The two returns above keep the base 1 - eps / epsD between 0 and 1, so pow stays real
        // for exponents such as 1.55. For B35 at eps = -1 the base is 0.5 and the stress is -23000
        // (1 - 0.25) = -17250.
        return -r.beta * (1.0 - std::pow(1.0 - eps / r.epsD, r.n));
    }
    if (std::fabs(eps) <= r.epsZ) return r.beta * eps / r.epsZ;
    return eps > 0 ? r.beta : -r.beta;
}

// Runs every row through lookup, strain limits and stress evaluation, comparing each stress with
// Expected_Stress.
TEST(SolidLaw, PredefinedLinesEvaluateAsTabulated)
{
    for (const Line_Row &r : rows) {
        SCOPED_TRACE(r.name);
        const Solid_Material_Rec *m = Solid_Find_Predefined_Material(r.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->header.id, r.id);
        EXPECT_EQ(m->header.ref_count, 1);
        // The low digit, 1 for concrete and 2 for steel, agrees with the class the strain limits
        // return below.
        EXPECT_EQ(m->kind, r.epsZ == 0.0 ? 0x8001 : 0x8002);
        double lo = 0, hi = 0;
        const int cls = Solid_Material_Strain_Limits(m, &lo, &hi);
        EXPECT_EQ(cls, r.epsZ == 0.0 ? 1 : 2);
        EXPECT_DOUBLE_EQ(lo, -std::fabs(r.epsu));
        EXPECT_DOUBLE_EQ(hi, r.epsZ == 0.0 ? solid_no_limit : r.epsu);
        // Multiples of |epsD|, so -1.0 lands on the end of the parabola or on the steel yield
        // strain. At -1.5 some rows are already past their ultimate strain: C100/115 gets -3.3
        // against a limit of -2.2, and the plateau stress is still expected.
        const double fractions[] = {-1.5, -1.0, -0.75, -0.5, -0.25, -0.01, 0.0, 0.3, 1.0, 1.8};
        for (double t : fractions) {
            const double eps = t * std::fabs(r.epsD);
            // The start value lies far from any expected stress, so an output left unwritten fails
            // the comparison.
            double s = 1e30;
            ASSERT_EQ(Solid_Material_Stress(m, eps, &s), 1);
            EXPECT_NEAR(s, Expected_Stress(r, eps), 1e-9 * r.beta) << "eps " << eps;
        }
    }
    EXPECT_EQ(Solid_Find_Predefined_Material("B36"), nullptr);
    EXPECT_EQ(Solid_Find_Predefined_Material(nullptr), nullptr);
}

// Prepares the same material three times with different options; each preparation has to replace
// the segments of the one before.
TEST(SolidLaw, BilinearLawOfS235AndItsSegments)
{
    Solid_Bilinear_Law_Rec p{};
    ASSERT_EQ(Solid_Bilinear_Law(210000.0, 235.0, 0.0, 0.0, &p), 1);
    // eps_u 0 stands for 150 per mille; eps_y = 235000 / 210000 = 1.1190476 mm/m.
    EXPECT_DOUBLE_EQ(p.epsu, 150.0);
    EXPECT_NEAR(p.epsZ, 235000.0 / 210000.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.epsD, -p.epsZ);
    EXPECT_NEAR(p.betaD, 235000.0, 1e-9);
    Solid_Material_Rec *m = Solid_New_Material(1, 2, "S235", &p);
    ASSERT_EQ(Solid_Prepare_Material_Law(m, nullptr), 1);
    // The segments run in order of strain: compression plateau, elastic branch, tension plateau.
    ASSERT_EQ(m->n_segments, 3);
    EXPECT_EQ(m->segments[0].kind, 0);
    EXPECT_NEAR(m->segments[0].upper_strain, -1.119048, 1e-6);
    EXPECT_DOUBLE_EQ(m->segments[0].start_stress, -235000.0);
    EXPECT_EQ(m->segments[1].kind, 1);
    // The scale is one over the yield strain, not over the whole width of the branch, so increment
    // times scale is the elastic slope: 235000 / 1.119048 = 210000.
    EXPECT_NEAR(m->segments[1].scale, 1.0 / 1.119048, 1e-6);
    EXPECT_NEAR(m->segments[1].increment, 235000.0, 1e-9);
    EXPECT_EQ(m->segments[2].kind, 0);
    EXPECT_EQ(m->segments[2].upper_strain, solid_no_limit);

    // Continuation with option value 0.5: slope 0.5 (2 * 235000) / (2 * 1.119048) beyond the limits.
    Solid_Options_Rec opt = {0x1, 0, 0.5};
    ASSERT_EQ(Solid_Prepare_Material_Law(m, &opt), 1);
    ASSERT_EQ(m->n_segments, 5);
    // This is half the elastic slope, 0.5 * 210000 = 105000 kN/m² per mm/m.
    const double k = 0.5 * 235000.0 / p.epsZ;
    EXPECT_NEAR(m->segments[0].increment, k, 1e-6);
    EXPECT_NEAR(m->segments[4].increment, k, 1e-6);
    double s = 0;
    // A strain of 160 lies 10 beyond the ultimate strain of 150, so the expected stress is 235000
    // + 105000 * 10 = 1285000.
    Solid_Segment_Eval(Solid_Find_Segment(m, 160.0), 160.0, &s, nullptr);
    EXPECT_NEAR(s, 235000.0 + k * 10.0, 1e-6);
    // Class 2 excluded by option bit 0x4: no continuation.
    opt.option = 0x5;
    // 0x5 still contains the continuation bit 0x1, so the exclusion has to win over the request.
    ASSERT_EQ(Solid_Prepare_Material_Law(m, &opt), 1);
    EXPECT_EQ(m->n_segments, 3);
    Solid_Free_Material(m);
}

// The strength passed in is the stress at the ultimate strain, so with hardening the yield stress
// comes out lower.
TEST(SolidLaw, HardeningIsClampedAndReachesFAtTheUltimateStrain)
{
    Solid_Bilinear_Law_Rec p{}, q{};
    ASSERT_EQ(Solid_Bilinear_Law(210000.0, 235.0, 20.0, -5.0, &p), 1);
    ASSERT_EQ(Solid_Bilinear_Law(210000.0, 235.0, 20.0, 0.0, &q), 1);
    EXPECT_DOUBLE_EQ(p.steigung, 0.0);
    EXPECT_DOUBLE_EQ(p.epsZ, q.epsZ);
    // A slope equal to the modulus would run parallel to the elastic branch and never meet it in a
    // yield point, hence the cap just below it.
    ASSERT_EQ(Solid_Bilinear_Law(210000.0, 360.0, 20.0, 1e9, &p), 1);
    EXPECT_DOUBLE_EQ(p.steigung, 0.9999 * 210000.0);
    // With E_h = 2100: fy + E_h (eps_u - eps_y) = f at eps_u = 20 per mille.
    ASSERT_EQ(Solid_Bilinear_Law(210000.0, 360.0, 20.0, 2100.0, &p), 1);
    // With the yield strain as fy / E, fy = (360000 - 2100 * 20) / (1 - 0.01) = 321212 and eps_y =
    // 1.5296; the remaining 18.4704 mm/m of hardening add 38788.
    EXPECT_NEAR(p.betaZ + p.steigung * (20.0 - p.epsZ), 360000.0, 1e-6);
    Solid_Material_Rec *m = Solid_New_Material(1, 2, nullptr, &p);
    double s = 0;
    ASSERT_EQ(Solid_Material_Stress(m, 20.0, &s), 1);
    EXPECT_NEAR(s, 360000.0, 1e-6);
    Solid_Free_Material(m);
}

TEST(SolidLaw, ClassesPreStrainAndLawKinds)
{
    Solid_Bilinear_Law_Rec p{};
    p.epsu = -3.5;
    p.epsV = 0.4;
    Solid_Material_Rec *m = Solid_New_Material(1, 3, nullptr, &p);
    double lo, hi;
    EXPECT_EQ(Solid_Material_Strain_Limits(m, &lo, &hi), 1); // type 3 with negative epsu
    EXPECT_EQ(hi, solid_no_limit);
    Solid_Options_Rec opt = {0x1000, 0, 0.0};
    // Option 0x1000 suppresses the pre-strain; preparing again without options has to bring back
    // the 0.4 from the law.
    ASSERT_EQ(Solid_Prepare_Material_Law(m, &opt), 1);
    EXPECT_EQ(m->pre_plane.strain, 0.0);
    ASSERT_EQ(Solid_Prepare_Material_Law(m, nullptr), 1);
    EXPECT_EQ(m->pre_plane.strain, 0.4);
    Solid_Free_Material(m);

    // Kind 3 beyond K = 1 gives start + increment and tangent 0; kind 2 keeps the parabola.
    Solid_Law_Segment_Rec seg{};
    // With scale 1 the strain passed in is K itself. At K = 1.5 the term 1 - K is negative, and
    // raising it to a power of 1.5 would give NaN, so the curve must be held at its end value.
    seg.kind = 3, seg.scale = 1.0, seg.param = 1.5, seg.start_stress = 2.0, seg.increment = 3.0;
    double s, t;
    Solid_Segment_Eval(&seg, 1.5, &s, &t);
    EXPECT_DOUBLE_EQ(s, 5.0);
    EXPECT_DOUBLE_EQ(t, 0.0);
    seg.kind = 2;
    Solid_Segment_Eval(&seg, 1.5, &s, &t); // K (2 - K) = 0.75, tangent 3 * 2 (1 - 1.5) = -3
    EXPECT_DOUBLE_EQ(s, 2.0 + 3.0 * 0.75);
    EXPECT_DOUBLE_EQ(t, -3.0);
    // The start stress of 2 and the increment of 3 are still set, so the zero comes from the kind
    // alone.
    seg.kind = -1;
    Solid_Segment_Eval(&seg, 0.5, &s, &t);
    EXPECT_EQ(s, 0.0);
}

} // namespace
