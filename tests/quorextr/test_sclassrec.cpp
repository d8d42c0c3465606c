// Check module records and settings, and the verification data block.
#include <gtest/gtest.h>

#include <cstdint>

#include "quorextr/nchwdata.h"
#include "quorextr/sclassrec.h"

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
