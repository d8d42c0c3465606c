// Keyed records, result quantities, placement and section data.
#include <gtest/gtest.h>

#include "kivlib/kivresult.h"
#include "testutil.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

// Builds a key from its first entries and leaves the others at -1, which a pattern treats as "any
// value". The list must not be longer than KXP_KEY_SIZE, as nothing here checks the index.
KXP_Key Key(std::initializer_list<int> values)
{
    KXP_Key k;
    for (int &e : k.entry) e = -1;
    int i = 0;
    for (int v : values) k.entry[i++] = v;
    return k;
}

} // namespace

TEST(KxpKey, WrittenWithBarsAndReadBack)
{
    FILE *f = tmpfile();
    const KXP_Key k = Key({3, 1, -1, -1, -1, -1, 0});
    ASSERT_EQ(KXP_Write_Key(f, &k), 1);
    EXPECT_EQ(Stream_Text(f), "3|1|-1|-1|-1|-1|0\n");
    rewind(f);
    KXP_Key back;
    ASSERT_EQ(KXP_Read_Key(f, &back), 1);
    for (int i = 0; i < KXP_KEY_SIZE; ++i) EXPECT_EQ(back.entry[i], k.entry[i]) << i;
    fclose(f);

    // One line to read, the expected result and the key expected afterwards. The key is compared
    // for refused lines too: "5 |7" fails at the blank, where a bar or the line end must stand,
    // but has already stored the 5, and the entries not reached are -1. Entries beyond the seventh
    // are dropped without an error, and a carriage return before the line feed is accepted.
    struct Case {
        const char *line;
        int ok;
        KXP_Key key;
    } cases[] = {
        {"5|7\nnext", 1, Key({5, 7})},
        {"1|2|3|4|5|6|7|8|9\nnext", 1, Key({1, 2, 3, 4, 5, 6, 7})},
        {"1|2|3|4|5|6|7\r\nnext", 1, Key({1, 2, 3, 4, 5, 6, 7})},
        {"5 |7\n", 0, Key({5})},
        {"5|7 \n", 0, Key({5, 7})},
        {"x|7\n", 0, Key({})},
    };
    for (const Case &c : cases) {
        f = Text_Stream(c.line);
        EXPECT_EQ(KXP_Read_Key(f, &back), c.ok) << c.line;
        for (int i = 0; i < KXP_KEY_SIZE; ++i) EXPECT_EQ(back.entry[i], c.key.entry[i]) << c.line << " " << i;
        // After a successful read the whole line must be gone, surplus entries such as "|8|9"
        // included, so the next line is read whole. For refused lines the position is left open.
        if (c.ok) {
            char rest[8] = {0};
            EXPECT_NE(fgets(rest, sizeof rest, f), nullptr);
            EXPECT_STREQ(rest, "next") << c.line;
        }
        fclose(f);
    }
    EXPECT_EQ(KXP_Get_Key_Value(&k, 1), 1);
    // The entries run from 0 to 6, so 7 is out of range and gives 0. That is also a possible
    // entry, as k.entry[6] shows.
    EXPECT_EQ(KXP_Get_Key_Value(&k, 7), 0);
}

TEST(KxpKey, PatternsAndSearch)
{
    // Only the last entry of this pattern decides: a ends in 2 and matches, b ends in 3 and does
    // not.
    const KXP_Key pattern = Key({-1, -1, -1, -1, -1, -1, 2});
    const KXP_Key a = Key({1, 2, 3, 4, 5, 6, 2}), b = Key({1, 2, 3, 4, 5, 6, 3});
    EXPECT_EQ(KXP_Key_Matches(&a, &pattern), 1);
    EXPECT_EQ(KXP_Key_Matches(&b, &pattern), 0);
    // The two arguments are not alike: a null pattern accepts the key, a null key matches nothing.
    // Key first, pattern second.
    EXPECT_EQ(KXP_Key_Matches(&b, nullptr), 1);
    EXPECT_EQ(KXP_Key_Matches(nullptr, &pattern), 0);

    FILE *f = tmpfile();
    KXP_Key_Rec r;
    KXP_Key_Rec_Init(&r);
    // The record that does not match is written first, so the search has to pass over one record,
    // values and all, before it finds the 44.
    r.key = b;
    ASSERT_EQ(KXP_Key_Rec_Resize(&r, 1, 0, 0), 1);
    r.values.ints[0] = 33;
    ASSERT_EQ(KXP_Write_Key_Rec(f, &r), 1);
    r.key = a;
    r.values.ints[0] = 44;
    ASSERT_EQ(KXP_Write_Key_Rec(f, &r), 1);
    KXP_Key_Rec_Free_Values(&r);
    EXPECT_EQ(Stream_Text(f), "\n<KXP\n1|2|3|4|5|6|3\n1 0 0\n 33\n\n<KXP\n1|2|3|4|5|6|2\n1 0 0\n 44\n");
    rewind(f);
    KXP_Key_Rec found;
    KXP_Key_Rec_Init(&found);
    ASSERT_EQ(KXP_Find_Key_Rec(f, &pattern, &found), 1);
    EXPECT_EQ(KXP_Key_Rec_Get_Int(&found, 0), 44);
    EXPECT_STREQ(KXP_Key_Rec_Get_String(nullptr, 0), "");
    KXP_Key_Rec_Free_Values(&found);
    // The search goes on from where the stream stands, behind the second record. From the start it
    // would find the 44 again, so a caller who wants the whole file must rewind.
    EXPECT_EQ(KXP_Find_Key_Rec(f, &pattern, &found), 0); // no further tag
    fclose(f);
}

TEST(KxpResult, QuantitiesByCode)
{
    KXP_Result_Rec *r = KXP_Result_Rec_New();
    ASSERT_NE(r, nullptr);
    // The last key entry selects the table that turns a quantity code into a row of the numbers.
    // The test changes it below to 2 and to 7, with the same values.
    r->key.entry[6] = 1; // global quantities
    ASSERT_EQ(KXP_Result_Rec_Resize(r, 1, 13, 0), 1);
    // Each value names its row, 100 + row, so a wrong row shows at once in a failed comparison.
    for (int i = 0; i < 13; ++i) r->values.doubles[i] = 100.0 + i;
    const int codes[] = {12, 24, 6};
    // Preset to -1 so that a 0 found later must have been written by the call.
    double out[3] = {-1, -1, -1};
    ASSERT_EQ(KXP_Result_Get_Quantities(r, codes, 3, out), 1);
    EXPECT_EQ(out[0], 100.0); // "ur" at row 0
    EXPECT_EQ(out[1], 112.0); // "kmod" at row 12
    EXPECT_EQ(out[2], 0.0);   // code 6 is local only
    // The factor is refused for this key although code 24 has just read 112 from the same record;
    // with the entry 2 it is given.
    EXPECT_EQ(KXP_Result_Get_Kmod(r), 0.0);
    r->key.entry[6] = 2; // local with kmod
    EXPECT_EQ(KXP_Result_Get_Kmod(r), 112.0);
    ASSERT_EQ(KXP_Result_Get_Quantities(r, codes, 3, out), 1);
    // Code 12 has no row in this table. The call succeeds all the same and writes 0, so its result
    // 1 does not mean that every code was found.
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[2], 106.0); // "N" at row 6
    r->key.entry[6] = 7;      // no table
    // Without a table the call fails, but it still sets the results to 0, so no old values remain
    // in them.
    EXPECT_EQ(KXP_Result_Get_Quantities(r, codes, 3, out), 0);
    EXPECT_EQ(out[1], 0.0);
    // Without codes the rows are copied in order, entry 1 from row 1. No table is needed for that,
    // so it works even with the key entry 7.
    ASSERT_EQ(KXP_Result_Get_Quantities(r, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 101.0);
    KXP_Result_Rec_Free(r);

    const KXP_Quantity_Entry_Rec *e = KXP_Quantity_Entry(KXP_Quantity_Table(0), 7);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "V\xC1");
    EXPECT_STREQ(e->unit, "kN");
    EXPECT_STREQ(KXP_Quantity_Entry(KXP_Quantity_Table(3), 15)->unit, "\x89");
    // A code that the table lacks gives -1, which must not be used as an index. It is the case
    // behind the 0 for code 6 above.
    EXPECT_EQ(KXP_Quantity_Row(KXP_Quantity_Table(1), 6), -1);
    EXPECT_EQ(KXP_Quantity_Table(4), nullptr);
}

TEST(KxpPlacement, OriginAxesAngleAndTranspose)
{
    KXP_Object *o = KXP_New_Object(3, 0, 0, "Stab", 1, nullptr);
    ASSERT_NE(o, nullptr);
    // Of the 14 numbers, 1 to 3 hold the origin, 4 to 12 the three axes and 13 the angle in
    // radians. The placement leaves out number 0, so p[i] comes from v[i + 1].
    ASSERT_EQ(Param_Resize_Values(&o->values, 0, 14, 0), 1);
    double *v = o->values.doubles;
    v[1] = 10, v[2] = 20, v[3] = 30;
    // Axes (1, 0, 0), (0, 1, 0), (0, 0, 1) stored in 4..12.
    v[4] = 1, v[8] = 1, v[12] = 1;
    double p[KXP_PLACEMENT_SIZE];
    ASSERT_EQ(KXP_Get_Placement(o, p, 1, 0), 1); // angle 0: unchanged
    const double stored[] = {10, 20, 30, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p[i], stored[i]) << i;
    // 90 degrees about the first axis: second axis (0, cos, sin) = (0, 0, 1), third (0, -1, 0).
    v[13] = M_PI / 2;
    // The cosine of M_PI / 2 is about 6e-17 in doubles and not 0, so the turned axes are compared
    // with a tolerance; the unturned ones above must agree exactly.
    ASSERT_EQ(KXP_Get_Placement(o, p, 1, 0), 1);
    const double turned[] = {10, 20, 30, 1, 0, 0, 0, 0, 1, 0, -1, 0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(p[i], turned[i], 1e-15) << i;
    // Mode 2 takes the axes from the angle alone: 30 degrees.
    v[4] = 5; // ignored in mode 2
    v[13] = M_PI / 6;
    // The last argument 1 transposes only the nine axis values: p[8] changes from 0.5 to -0.5 and
    // p[10] from -0.5 to 0.5, while the origin in p[0] to p[2] stays.
    ASSERT_EQ(KXP_Get_Placement(o, p, 2, 1), 1);
    // Before transposing: (1,0,0), (0, 0.8660254, 0.5), (0, -0.5, 0.8660254).
    const double transposed[] = {
        10, 20, 30, 1, 0, 0, 0, std::sqrt(3.0) / 2, -0.5, 0, 0.5, std::sqrt(3.0) / 2};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(p[i], transposed[i], 1e-15) << i;
    KXP_Free_Object(o);

    // Without an object the call gives 0 but still fills p: the origin value 10 from the last call
    // becomes 0, and the first axis starts with 1.
    EXPECT_EQ(KXP_Get_Placement(nullptr, p, 0, 0), 0);
    EXPECT_EQ(p[3], 1.0);
    EXPECT_EQ(p[0], 0.0);
}

TEST(KxpSectionData, SetGetAndClear)
{
    KXP_Object *o = KXP_New_Object(3, 0, 0, "Stab", 1, nullptr);
    // The last integer and the last number are not zero, so the checks below also cover the ends
    // of both arrays.
    KXP_Section_Data_Rec in = {{1, 2, 3, 4, 5}, {1.5, 2.5, 0, 0, 0, 0, 0, 8.5}, "HEA 200"};
    ASSERT_EQ(KXP_Set_Section_Data(o, &in), 1);
    KXP_Section_Data_Rec out;
    ASSERT_EQ(KXP_Get_Section_Data(o, &out), 1);
    EXPECT_EQ(out.ints[4], 5);
    EXPECT_EQ(out.numbers[7], 8.5);
    EXPECT_STREQ(out.text, "HEA 200");
    EXPECT_NE(out.text, in.text); // stored as a copy
    // Null clears the section data: the lowest flag bit goes and the contents become zero, but the
    // sizes 5 and 8 stay.
    ASSERT_EQ(KXP_Set_Section_Data(o, nullptr), 1);
    auto *data = static_cast<KXP_Data_Rec *>(o->data);
    EXPECT_EQ(data->flags & 1, 0);
    EXPECT_EQ(data->values.int_count, 5);
    EXPECT_EQ(data->values.double_count, 8);
    EXPECT_EQ(Param_Has_Values(&data->values), 0); // zeros and no text
    // Reading succeeds even after clearing and gives zeros and a null text. The result 1 alone
    // does not tell whether section data were set.
    ASSERT_EQ(KXP_Get_Section_Data(o, &out), 1);
    EXPECT_EQ(out.ints[0], 0);
    EXPECT_EQ(out.text, nullptr);
    KXP_Free_Object(o);

    KXP_Object *other = KXP_New_Object(4, 0, 0, "x", 1, nullptr);
    // Section data are taken by the object of type 3 above, but refused for this one of type 4.
    EXPECT_EQ(KXP_Set_Section_Data(other, &in), 0);
    ASSERT_EQ(Param_Resize_Values(&other->values, 3, 1, 1), 1);
    other->values.ints[2] = 77;
    other->values.doubles[0] = 2.5;
    EXPECT_EQ(KXP_Object_Get_Int_2(other), 77);
    EXPECT_EQ(KXP_Object_Get_Double(other, 4, 0), 2.5);
    // The second argument is the type the caller expects. The object has type 4, so asking for 3
    // gives 0 although a 2.5 is stored.
    EXPECT_EQ(KXP_Object_Get_Double(other, 3, 0), 0.0);
    EXPECT_STREQ(KXP_Object_Get_String(other, 3, 0), "");
    KXP_Free_Object(other);
}
