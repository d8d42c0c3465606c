// Solid model of the thin-walled section for the plastic limit method: one
// polygon group and one line law per plate, the unit warping ordinate as
// each group's linear initial-strain field, and the cache by material key.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "kivlib/ptrarr.h"
#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidprep.h"
#include "quorextr/thinwalled/dwqbplast.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// f_y,d = 23.5 kN/cm², E = 21000 kN/cm², ε_u = 150 ‰, hardening 0.001
const double steel_key[5] = {23.5, 21000, 150, 0.001, 0};

TEST(DwqbPlast, PloSolidModelOfAnISection)
{
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(steel_key);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(DWQB_Cached_PLO_Solid_Model(), model);
    // the unit warping ordinate about the shear centre (the origin) is
    // ω = −z·y on the flanges (z = ±15 cm) and 0 on the web; the solid
    // model works in metres, so the field's slope across y is ∓15·0.01
    const struct {
        int line;
        double slope;
    } fields[] = {{1, -0.15}, {2, -0.15}, {3, 0.15}, {4, 0.15}, {5, 0}};
    for (const auto &f : fields) {
        Solid_Group_Rec *g = DWQB_Find_Solid_Group(model, f.line);
        ASSERT_NE(g, nullptr) << f.line;
        ASSERT_NE(Solid_Find_Material(model, f.line), nullptr) << f.line;
        EXPECT_STREQ(Solid_Find_Material(model, f.line)->name, "DWQB");
        EXPECT_EQ(g->initial.flags, 0x10000) << f.line;
        EXPECT_NEAR(g->initial.gy, f.slope, 0.005 * 0.15) << f.line;
        EXPECT_NEAR(g->initial.gz, 0, 0.01 * 0.15) << f.line;
        // closed outline polygon of the plate
        ASSERT_NE(g->items, nullptr);
        EXPECT_GE(g->items->count, 4) << f.line;
    }
    EXPECT_EQ(DWQB_Find_Solid_Group(nullptr, 1), nullptr);
}

TEST(DwqbPlast, PloSolidModelIsKeptPerKeyAndModel)
{
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(steel_key);
    ASSERT_NE(model, nullptr);
    // a key within 1e-8 hands the same model back without building it again
    // (a mark left on it stays)
    Solid_Group_Rec *g = DWQB_Find_Solid_Group(model, 2);
    ASSERT_NE(g, nullptr);
    g->option_int = 4711;
    double near_key[5] = {23.5 + 5e-9, 21000, 150, 0.001, 0};
    EXPECT_EQ(DWQB_Get_PLO_Solid_Model(near_key), model);
    EXPECT_EQ(DWQB_Find_Solid_Group(model, 2)->option_int, 4711);
    // another E builds it anew with the law of the new key (stresses in
    // N/mm², the hardening ratio times f_y over ε_u)
    double soft[5] = {23.5, 7000, 150, 0.001, 0};
    Solid_Section_Rec *other = DWQB_Get_PLO_Solid_Model(soft);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(DWQB_Find_Solid_Group(other, 2)->option_int, 4711);
    Solid_Bilinear_Law_Rec law{};
    ASSERT_EQ(Solid_Bilinear_Law(70000, 235, 150, 0.001 * 235 * 1000 / 150, &law), 1);
    EXPECT_DOUBLE_EQ(Solid_Find_Material(other, 2)->params.epsZ, law.epsZ);
    // a new computation of the section drops the model built before
    (void)DWQB_Compute_Section_Values(); // whatever it gives, the computation drops the model first
    EXPECT_EQ(DWQB_Cached_PLO_Solid_Model(), nullptr);
    // keys that cannot be compared, and a model without the topology way
    EXPECT_EQ(DWQB_Get_PLO_Solid_Model(nullptr), nullptr);
    double nan_key[5] = {NAN, 21000, 150, 0.001, 0};
    EXPECT_EQ(DWQB_Get_PLO_Solid_Model(nan_key), nullptr);
    dwqb_compact_table.options = 0;
    EXPECT_EQ(DWQB_Get_PLO_Solid_Model(steel_key), nullptr);
}

TEST(DwqbPlast, WeldLineGetsALawAndAnEmptyGroup)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, -10);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Add_Node(3, 5, 10);
    DWQB_Add_Straight_Line(1, 1, 2, 1);
    DWQB_Line_Input_Rec weld{0.5, 0.5, 0, {}};
    DWQB_Add_Line(2, 1, 2, 3, &weld);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(steel_key);
    ASSERT_NE(model, nullptr);
    EXPECT_NE(Solid_Find_Material(model, 2), nullptr);
    Solid_Group_Rec *g = DWQB_Find_Solid_Group(model, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(!g->items || g->items->count == 0);
    EXPECT_NEAR(g->initial.g0, 0, 1e-12);
    EXPECT_NEAR(g->initial.gy, 0, 1e-12);
    ASSERT_NE(DWQB_Find_Solid_Group(model, 1), nullptr);
    EXPECT_GE(DWQB_Find_Solid_Group(model, 1)->items->count, 4);
}

} // namespace

namespace {

// ∫f^k·y^a·z^b dA over the polygons of all groups of a solid model, f the
// group's initial-strain field (m² units), for (k, a, b) given.
double Field_Integral(Solid_Section_Rec *model, int k, int a, int b)
{
    double total = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        Solid_Group_Rec *g = DWQB_Find_Solid_Group(model, l->id);
        if (!g || !g->items) continue;
        // signed moments of the polygon, made positive by its area
        double area = 0, m[3][3] = {};
        for (int i = 0; i < g->items->count; ++i) {
            const Solid_Edge_Rec *e = (const Solid_Edge_Rec *)g->items->items[i];
            const double y1 = e->start->y, z1 = e->start->z, y2 = e->end->y, z2 = e->end->z;
            area += DWQB_Edge_Moment(0, 0, y1, z1, y2, z2);
            for (int p = 0; p < 3; ++p)
                for (int q = 0; p + q < 3; ++q) m[p][q] += DWQB_Edge_Moment(p, q, y1, z1, y2, z2);
        }
        const double s = area < 0 ? -1 : 1;
        const double c[3] = {g->initial.g0, g->initial.gy, g->initial.gz};
        // f·y^a·z^b or f²: the terms of (c0 + c1·y + c2·z)^k
        if (k == 1) {
            const double f = c[0] * m[a][b] + c[1] * m[a + 1][b] + c[2] * m[a][b + 1];
            total += s * f;
        } else {
            total += s * (c[0] * c[0] * m[0][0] + c[1] * c[1] * m[2][0] + c[2] * c[2] * m[0][2] +
                          2 * c[0] * c[1] * m[1][0] + 2 * c[0] * c[2] * m[0][1] + 2 * c[1] * c[2] * m[1][1]);
        }
    }
    return total;
}

TEST(DwqbPlast, WarpingFieldOfARolledSection)
{
    // IPE300 with its root fillets: the plates' fields are fitted on their
    // outlines, freed from N, M_y and M_z over the section and scaled so that
    // ∫f² dA over the outlines is the warping constant of the centre lines
    // (cm⁶ = 1e-12 m⁶); the fillets make the outlines differ from the centre
    // lines, so both corrections act (unscaled, the square would come out
    // 0.11 % low)
    dwqb_fixture::Build_Rolled_I(300, 150, 7.1, 10.7, 15);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    Solid_Section_Rec *model = DWQB_Get_PLO_Solid_Model(steel_key);
    ASSERT_NE(model, nullptr);
    const double Iw = dwqb_section_values.I_omega;
    EXPECT_NEAR(Field_Integral(model, 2, 0, 0) * 1e12 / Iw, 1, 1e-4);
    // free of N, M_y, M_z: against √(I_ω·A)-sized terms the remainders vanish
    const double A = dwqb_section_values.A * 1e-4, scale = std::sqrt(Iw * 1e-12 * A);
    EXPECT_NEAR(Field_Integral(model, 1, 0, 0) / scale, 0, 1e-3);
    EXPECT_NEAR(Field_Integral(model, 1, 1, 0) / (scale * 0.15), 0, 1e-3);
    EXPECT_NEAR(Field_Integral(model, 1, 0, 1) / (scale * 0.15), 0, 1e-3);
}

} // namespace

namespace {

// The plastic-values law: ultimate stress f at ε_u = 150 ‰ with hardening
// f/150, yield just below f; σ_u is the law's stress at ε_u.
struct Plastic_Law {
    Solid_Bilinear_Law_Rec law{};
    double sigma_u = 0;
    Plastic_Law()
    {
        const double f = 23.5 / 1.1;
        EXPECT_EQ(Solid_Bilinear_Law(21000, f, 150, f * 0.006666666666666667, &law), 1);
        sigma_u = law.betaZ + law.steigung * (law.epsu - law.epsZ);
    }
};

struct Axis_Case {
    const char *what;
    double angle;
    double W;    // hand value, cm³
    double y, z; // point of the plastic neutral axis
};

// Both blocks of one axis through the centroid; the solver stops at the
// limit strains with a stress between 0.999·σ_u and σ_u, so its modulus lies
// within 0.1 % below the rigid-plastic W_pl.
void Expect_Block_Pairs(Solid_Section_Rec *model, double sigma_u, double y_s, double z_s,
                        std::initializer_list<Axis_Case> cases)
{
    for (const Axis_Case &c : cases) {
        DWQB_Plastic_Block_Rec b0, b1;
        EXPECT_EQ(DWQB_Plastic_Block_Pair(model, &b0, &b1, sigma_u, y_s, z_s, c.angle), 0);
        for (const DWQB_Plastic_Block_Rec *b : {&b0, &b1}) {
            const char *mode = b == &b0 ? "mode 0" : "mode 1";
            EXPECT_EQ(b->v[2], c.angle) << c.what;
            EXPECT_LE(b->v[3], c.W * 1.0005) << c.what << " " << mode;
            EXPECT_GE(b->v[3], c.W * 0.999) << c.what << " " << mode;
            EXPECT_NEAR(b->v[4], c.y, 0.01) << c.what << " " << mode;
            EXPECT_NEAR(b->v[5], c.z, 0.01) << c.what << " " << mode;
            // the found plane carries no axial force
            EXPECT_NEAR(b->v[7], 0, 1e-3 * c.W) << c.what << " " << mode;
        }
    }
}

TEST(DwqbPlast, PlasticModuliOfAnIpe300PlateModelThroughTheSolver)
{
    // IPE300 without root fillets: h = 30, b = 15, t_w = 0.71, t_f = 1.07 cm
    //   W_pl,y = b·t_f·(h − t_f) + t_w·(h − 2·t_f)²/4
    //          = 15·1.07·28.93 + 0.71·27.86²/4 = 464.327 + 137.772 = 602.099
    //   W_pl,z = 2·t_f·b²/4 + (h − 2·t_f)·t_w²/4
    //          = 2·1.07·225/4 + 27.86·0.5041/4 = 120.375 + 3.511 = 123.886
    dwqb_fixture::Build_Rolled_I(300, 150, 7.1, 10.7, 0);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const Plastic_Law L;
    Solid_Section_Rec *model = DWQB_Build_Solid_Model(&L.law, 0, 0);
    ASSERT_NE(model, nullptr);
    const double axes[3] = {0.5, -0.25, 0.125};
    ASSERT_EQ(Solid_Set_Axes(model, axes[0], axes[1], axes[2], 0), 1);
    Expect_Block_Pairs(model, L.sigma_u, 0, 0,
                       {{"about y", 0, 602.099, 0, 0}, {"about z", M_PI / 2, 123.886, 0, 0}});
    // the section's own calculation axes are left as they were
    for (int k = 0; k < 3; ++k) EXPECT_EQ(model->axes[k], axes[k]);
    Solid_Free_Section(model);
}

TEST(DwqbPlast, PlasticNeutralAxisOfATeeHalvesTheArea)
{
    // flange 10 × 1 on z = 0 (z −0.5 … 0.5), web t = 1 from the flange face
    // z = 0.5 up to z = 10: A = 10 + 9.5 = 19.5. The plastic neutral axis
    // halves it; the web alone (9.5) is less than 9.75, so it lies in the
    // flange: 9.5 + 10·(0.5 − z_pl) = 9.75 → z_pl = 0.475.
    //   W_pl,y = 9.5·(5.25 − 0.475) + 10·0.025·0.0125 + 10·0.975·0.4875
    //          = 45.3625 + 0.003125 + 4.753125 = 50.11875
    // about z (symmetry axis): W_pl,z = 1·10²/4 + 9.5·1²/4 = 25 + 2.375
    dwqb_fixture::Build({{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, 10}},
                        {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    ASSERT_NEAR(v.A, 19.5, 1e-9);
    const Plastic_Law L;
    Solid_Section_Rec *model = DWQB_Build_Solid_Model(&L.law, 0, 0);
    ASSERT_NE(model, nullptr);
    Expect_Block_Pairs(model, L.sigma_u, v.y_s, v.z_s,
                       {{"about y", 0, 50.11875, 0, 0.475}, {"about z", M_PI / 2, 27.375, 0, v.z_s}});
    Solid_Free_Section(model);
}

} // namespace
