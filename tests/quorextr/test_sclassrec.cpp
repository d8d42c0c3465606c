// Check module records and settings, and the verification data block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "quorextr/checkmodel/sclassrec.h"
#include "quorextr/checks/nchwdata.h"
#include "quorextr/plastic/tsg.h"

namespace {

TEST(Sclass_Records, MethodSlotFamiliesShareOneSlot)
{
    Sclass_Check_Work_Rec w{};
    EXPECT_EQ(Sclass_Get_TSV_Param_Block(nullptr, &w), Sclass_Get_PLO_Param_Block(nullptr, &w));
    EXPECT_EQ(Sclass_Get_TSV_Param_Block(nullptr, &w), Sclass_Get_TSV_Ex_Param_Pointer(nullptr, &w));
    int (*const set[3])(const Sclass_Section_Rec *, Sclass_Check_Work_Rec *, int) = {
        Sclass_Set_TSV_Option_Word, Sclass_Set_PLO_Option_Word, Sclass_Set_TSV_Ex_Option_Word};
    int (*const get[3])(const Sclass_Section_Rec *, const Sclass_Check_Work_Rec *) = {
        Sclass_Get_TSV_Option_Word, Sclass_Get_PLO_Option_Word, Sclass_Get_TSV_Ex_Option_Word};
    for (int s = 0; s < 3; ++s) {
        set[s](nullptr, &w, 0x1000000 + s);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(get[g](nullptr, &w), 0x1000000 + s);
    }
}

TEST(Sclass_Records, SettingsAndGradeFunctions)
{
    const double old = Sclass_Set_Alu_C(0);
    EXPECT_EQ(Sclass_Get_Alu_C(), 1.2);
    Sclass_Set_Alu_C(-3);
    EXPECT_EQ(Sclass_Get_Alu_C(), 1.2);
    EXPECT_EQ(Sclass_Set_Alu_C(1.5), 1.2);
    Sclass_Set_Alu_C(old);

    EXPECT_EQ(Sclass_Effective_Model_Mode(1, 0), 4);
    EXPECT_EQ(Sclass_Effective_Model_Mode(12, 1), 7);
    EXPECT_EQ(Sclass_Effective_Model_Mode(1, 1), 1);
    EXPECT_EQ(Sclass_Set_Model_Mode(2), 4096);
    EXPECT_EQ(Sclass_Effective_Model_Mode(1, 1), 2);
    Sclass_Set_Model_Mode(4096);

    EXPECT_EQ(Sclass_Get_Kept_PLO_Result(), nullptr);
    Sclass_Set_Keep_Results(5);
    EXPECT_EQ(Sclass_Get_Keep_Results(), 1);
    EXPECT_EQ(Sclass_Get_Kept_PLO_Result(), (void *)&sclass_kept_plo_result);
    Sclass_Set_Keep_Results(0);

    double G = 0;
    EXPECT_EQ(Sclass_Get_Yield_Strength(nullptr, 0, 10), 235);
    EXPECT_EQ(Sclass_Get_Elastic_Modulus(nullptr, 0, &G), 210000);
    EXPECT_EQ(G, 81000);
    EXPECT_STREQ(Sclass_Get_Grade_Name(nullptr, 0), "?????");
    const int en[2] = {1, 0}, alu[2] = {2, 0};
    EXPECT_EQ(Sclass_Grade_Key(en, 3), 0x10003);
    EXPECT_EQ(Sclass_Grade_Key(nullptr, 3), 0x10003);
    EXPECT_EQ(Sclass_Grade_Key(alu, 3), 3);
    EXPECT_EQ(Sclass_Grade_Key_Of_Code(1, 5), 0x10005);
    EXPECT_EQ(Sclass_Grade_Key_Of_Code(2, 5), 5);
    EXPECT_EQ(Sclass_Fallback_Mask(1), 0x10);
    EXPECT_EQ(Sclass_Fallback_Mask(0), 0x3fc);
}

const Nchw_Template_Rec *Three_Slots(int kind)
{
    static const Nchw_Template_Rec t{0, 3};
    return kind == 211 || kind == 214 ? &t : nullptr;
}

// The pointer slots hold pointers of the machine's width and start on a
// pointer boundary also behind an odd number of integers.
TEST(Nchw_Data, SlotsArePointerWideAndAligned)
{
    for (int ni : {0, 1, 3}) {
        Nchw_Data_Rec *b = Nchw_Data_New(211, 2, ni, Three_Slots);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ((uintptr_t)b->slots % alignof(void *), 0u);
        EXPECT_GE((char *)b->slots, (char *)(b->ints + ni));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(b->slots[i], nullptr);
            b->slots[i] = b; // written to the end of the last slot without overflow
        }
        for (int i = 0; i < ni; ++i) EXPECT_EQ(b->ints[i], 0);
        EXPECT_EQ(b->data[0], 0.0);
        Nchw_Data_Free(b);
    }
    Nchw_Data_Rec *e = Nchw_Data_New(5, 0, 0, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->templ, nullptr);
    Nchw_Data_Free(e);
    Nchw_Data_Free(nullptr);
}

TEST(Nchw_Data, StandardWordsOfABlock)
{
    const struct {
        int kind;
        int ints[3];
        int ni;
        int w0, w1;
    } cases[] = {
        {211, {0, 0, 0}, 3, 1, 0},           {211, {1, 0, 1}, 3, 1 | 0x10000 | 0x40000, 0},
        {261, {1, 1, 0}, 2, 2 | 0x30000, 0}, {212, {0, 0, 0}, 0, 1 | 0x10000, 0},
        {213, {0, 0, 0}, 0, 1 | 0x10000, 0}, {214, {0, 1, 0}, 3, 1 | 0x30000, 0x10000},
        {264, {0, 0, 0}, 1, 2 | 0x10000, 0}, {263, {1, 1, 1}, 3, 0, 0},
    };
    for (const auto &c : cases) {
        Nchw_Data_Rec *b = Nchw_Data_New(c.kind, 0, c.ni, Three_Slots);
        ASSERT_NE(b, nullptr);
        for (int i = 0; i < c.ni; ++i) b->ints[i] = c.ints[i];
        Nchw_Owner_Rec owner{b};
        int w[2] = {-1, -1};
        Sclass_Norm_Words_Of_Owner(&owner, w);
        EXPECT_EQ(w[0], c.w0) << c.kind;
        EXPECT_EQ(w[1], c.w1) << c.kind;
        EXPECT_EQ(Sclass_Norm_Word_Of_Owner(&owner), c.w0);
        EXPECT_EQ(Nchw_Get_Kind(&owner), c.kind);
        Nchw_Data_Free(b);
    }
    EXPECT_EQ(Sclass_Norm_Word_Of_Data(nullptr), 0);
    EXPECT_EQ(Nchw_Get_Kind(nullptr), 0);
}

} // namespace

// Shear of one plate line. A web 20 × 1 cm carries all of V_z = 100 kN
// (c4 = 1) with the peak of the parabola 1.5·V/A (c11 = 1.5/20): τ_V = 7.5
// kN/cm²; it carries the whole St. Venant torsion T_t = 50 kNcm (c7 = 1) with
// τ_T = T·t/I_T, I_T = h·t³/3 = 6.667 cm⁴, so c12 = t/I_T = 0.15 and
// h = 0.5·0.15·50 = 3.75: τ = h + √(τ_V² + h²) = 3.75 + √(56.25 + 14.0625)
// = 12.1353 kN/cm²; with f_y = 23.5 the utilisation is √3·τ/f_y = 0.89442.
TEST(Sclass_Records, LineStressesOfAWeb)
{
    DWQB_Line_Table_Entry_Rec e{};
    e.id = 7;
    e.y_c = 1.5, e.z_c = -2.5, e.angle = 0.25;
    e.f_zz = 1;
    e.it_share = 1;
    e.inv_A2 = 1.5 / 20;
    e.k_T = 0.15;
    const Sclass_Forces_Rec f{-300, 0, 100, 50, 2000, 0, 0, 0};
    TSG_Line_Item_Rec it{};
    ASSERT_EQ(Sclass_Calc_Line_Stresses(&f, &e, 23.5, &it), 1);
    EXPECT_EQ(it.id, 7);
    EXPECT_EQ(it.y, 1.5);
    EXPECT_EQ(it.z, -2.5);
    EXPECT_EQ(it.angle, 0.25);
    EXPECT_DOUBLE_EQ(it.F_z, 100);
    EXPECT_DOUBLE_EQ(it.F_y, 0);
    EXPECT_DOUBLE_EQ(it.T_i, 50);
    const double tau = 3.75 + std::sqrt(7.5 * 7.5 + 3.75 * 3.75);
    EXPECT_NEAR(it.tau, tau, 1e-12);
    EXPECT_NEAR(it.utilisation, std::sqrt(3.0) * tau / 23.5, 1e-12);

    // Each force reaches its own share: F_y = V_y·c1 + V_z·c2 + T_w·c5 + T_t·c8,
    // F_z = V_y·c3 + V_z·c4 + T_w·c6 + T_t·c9 (distinct values, so a swapped
    // coefficient shows).
    e = {};
    e.f_yy = 1, e.f_zy = 2, e.f_yz = 3, e.f_zz = 4, e.f_wy = 5, e.f_wz = 6, e.qT_y = 8, e.qT_z = 9;
    e.inv_A = 0.1, e.inv_A2 = 0.01;
    const Sclass_Forces_Rec g{0, 10, 100, 1000, 0, 0, 10000, 0};
    ASSERT_EQ(Sclass_Calc_Line_Stresses(&g, &e, 0, &it), 1);
    EXPECT_DOUBLE_EQ(it.F_y, 10 * 1 + 100 * 2 + 10000 * 5 + 1000 * 8);
    EXPECT_DOUBLE_EQ(it.F_z, 10 * 3 + 100 * 4 + 10000 * 6 + 1000 * 9);
    EXPECT_EQ(it.T_i, 0);
    EXPECT_NEAR(it.tau, std::hypot(0.1 * it.F_y, 0.01 * it.F_z), 1e-9);
    EXPECT_EQ(it.utilisation, 0); // x = 0: no utilisation

    // the line-table shear of the plastic method gives the same item
    TSG_Line_Item_Rec same{};
    ASSERT_EQ(TSG_Calc_Line_Stresses(&g, &e, 0, &same), 1);
    EXPECT_EQ(same.tau, it.tau);

    // a missing pointer writes nothing
    it.tau = 99;
    EXPECT_EQ(Sclass_Calc_Line_Stresses(nullptr, &e, 23.5, &it), 0);
    EXPECT_EQ(Sclass_Calc_Line_Stresses(&f, nullptr, 23.5, &it), 0);
    EXPECT_EQ(Sclass_Calc_Line_Stresses(&f, &e, 23.5, nullptr), 0);
    EXPECT_EQ(it.tau, 99);
}
