// Section description record: defaults, setters, dimension tables, taper,
// data block, series lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "quorextr/checkmodel/dwqbsect.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

TEST(DwqbSect, DefaultsAndSeriesLists)
{
    Qsect_Rec q;
    ASSERT_EQ(Qsect_Init(&q), 1);
    EXPECT_STREQ(q.name, "IPE300");
    EXPECT_EQ(q.library_code, 311);
    EXPECT_EQ(q.material, 5);
    EXPECT_EQ(q.option, 110);
    EXPECT_EQ(q.int12, 7319);
    EXPECT_EQ(q.general[0], 180.0);
    EXPECT_STREQ(Qsect_Series_Name(5, 32), "IPE300");
    EXPECT_EQ(Qsect_Init(nullptr), 0);

    // the series-4 entry that had lost its separator: the first name keeps
    // the stored position 185, the later names theirs, the second name is
    // found at the end of the list
    EXPECT_STREQ(Qsect_Series_Name(4, 185), "HP360X410X176");
    EXPECT_STREQ(Qsect_Series_Name(4, 186), "HP360X410X213");
    EXPECT_EQ(Qsect_Find_Series_Index(4, "HP360X410X176"), 185);
    EXPECT_EQ(Qsect_Find_Series_Index(4, "HP360X410X194"), 193);
    EXPECT_EQ(Qsect_Find_Series_Index(4, "HP360X410X176HP360X410X194"), -1);
    EXPECT_EQ(qsect_series_tab[3].count, 194);
    // positions and series outside the lists
    EXPECT_EQ(Qsect_Series_Name(4, 194), nullptr);
    EXPECT_EQ(Qsect_Series_Name(0, 0), nullptr);
    EXPECT_EQ(Qsect_Series_Name(14, 0), nullptr);
    EXPECT_EQ(Qsect_Series_Name(5, -1), nullptr);
}

TEST(DwqbSect, DimensionTablesAndTaper)
{
    // I section: V = (h, b, t_w, t_f, ...) → d0 = h, d1 = b, d5 = t_f, d6 = t_w
    const double V[10] = {300, 150, 7.1, 10.7, 150, 150, 14.2, 14.2, 10.7, 10.7};
    const double W[10] = {400, 180, 8.6, 13.5, 180, 180, 17.2, 17.2, 13.5, 13.5};
    Qsect_Rec q;
    ASSERT_EQ(1, Qsect_Init(&q));
    ASSERT_EQ(Qsect_Set_Type(&q, 5, 100, 0, 0, V, V), 1);
    EXPECT_EQ(q.d[0], 300);
    EXPECT_EQ(q.d[1], 150);
    EXPECT_EQ(q.d[5], 10.7);
    EXPECT_EQ(q.d[6], 7.1);
    EXPECT_EQ(std::memcmp(q.d, q.e, sizeof q.d), 0);
    double out[10], end[10];
    ASSERT_EQ(Qsect_Get_Dimensions(&q, out, end), 1);
    EXPECT_EQ(out[2], 7.1);
    EXPECT_NEAR(out[5], 0.4 * 150, 1e-12);
    EXPECT_EQ(std::memcmp(out, end, sizeof out), 0);
    // a type outside the table is refused
    EXPECT_EQ(Qsect_Set_Type(&q, 5, 100, 13, 0, V, V), 0);

    // tapered: the end takes its own vector; the middle is the mean
    ASSERT_EQ(Qsect_Set_Type(&q, 5, 100, 0, 1, V, W), 1);
    EXPECT_EQ(q.e[0], 400);
    Qsect_Rec mid;
    ASSERT_EQ(Qsect_Copy_At(&mid, &q, 0.5), 1);
    EXPECT_NEAR(mid.d[0], 350, 1e-12);
    EXPECT_NEAR(mid.e[0], 350, 1e-12);
    Qsect_Rec c = q;
    ASSERT_EQ(Qsect_Cut_Taper(&c, 0, 1), 1);
    EXPECT_EQ(std::memcmp(&c, &q, sizeof c), 0);
    ASSERT_EQ(Qsect_Cut_Taper(&c, 0.5, 0.5), 1);
    EXPECT_NEAR(c.d[0], 350, 1e-12);
    EXPECT_NEAR(c.e[0], 350, 1e-12);
    // a circular tube (type 6) never takes end dimensions
    ASSERT_EQ(Qsect_Set_Type(&q, 5, 100, 6, 1, V, W), 1);
    EXPECT_EQ(q.e[0], q.d[0]);

    // flat bar (type 10): V0 and V2, interpolated along a taper
    const double F1[10] = {100, 0, 10}, F2[10] = {200, 0, 20};
    ASSERT_EQ(Qsect_Set_Type(&q, 5, 100, 10, 1, F1, F2), 1);
    double a, b;
    ASSERT_EQ(Qsect_Flat_Bar_Dims(&q, 0.25, &a, &b), 1);
    EXPECT_NEAR(a, 125, 1e-12);
    EXPECT_NEAR(b, 12.5, 1e-12);

    // a name the library does not know: default vector, library code ≤ 0
    ASSERT_EQ(Qsect_Set_Library_Profile(&q, 5, 100, "NOSUCH123"), 1);
    EXPECT_LE(q.library_code, 0);
    EXPECT_EQ(q.d[0], 20);
    EXPECT_EQ(q.d[6], 1);
    EXPECT_EQ(Qsect_Flat_Bar_Dims(&q, 0, &a, &b), 0);
    EXPECT_EQ(a, 0);
}

TEST(DwqbSect, DataBlockRoundTrip)
{
    const double V[10] = {300, 150, 7.1, 10.7, 150, 150, 14.2, 14.2, 10.7, 10.7};
    Qsect_Rec q, r;
    ASSERT_EQ(1, Qsect_Init(&q));
    ASSERT_EQ(1, Qsect_Set_Type(&q, 7, 100, 0, 0, V, V));
    std::strcpy(q.name, std::string(35, 'N').c_str());
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Qsect_Write(f, &q), 1);
    std::rewind(f);
    ASSERT_EQ(1, Qsect_Init(&r));
    ASSERT_EQ(Qsect_Read(f, &r), 1);
    EXPECT_EQ(r.type, 0);
    EXPECT_EQ(r.material, 7);
    EXPECT_EQ(r.parametrised, 1);
    EXPECT_NEAR(r.d[5], 10.7, 1e-6);
    EXPECT_STREQ(r.name, q.name);
    std::fclose(f);

    // damaged blocks: a value that is no finite number, an unknown type
    for (const char *text : {"0 5 110\n 1 5 32 0 0 311 0 0 0 7319\n nan 1 0 0 0 0 0 0 0 0\n",
                             "50 5 110\n 1 5 32 0 0 311 0 0 0 7319\n"}) {
        std::string block = text;
        if (block[0] == '5')
            for (int i = 0; i < 3; ++i) block += " 0 0 0 0 0 0 0 0 0 0\n";
        block += "\xAEIPE300\xAF\n0\n";
        FILE *g = std::tmpfile();
        std::fputs(block.c_str(), g);
        std::rewind(g);
        ASSERT_EQ(1, Qsect_Init(&r));
        EXPECT_EQ(Qsect_Read(g, &r), 0) << text;
        std::fclose(g);
    }
}

} // namespace

// The records of the section checks: type codes, the dimension vector of the
// checks (cm) at a member position, the name text of library profiles.
TEST(DwqbSect, CheckRecords)
{
    Sclass_Section_Rec sec{};
    Sclass_Check_Work_Rec work{};
    char name[QSECT_CHECK_NAME];

    // Tapered I section (type 0): h 30 → 50 cm, b 20, t_w 1, t_f 1.5; at the
    // middle h = 40: f0 h, f1 b, f2 t_w, f3 t_f.
    Qsect_Rec q;
    ASSERT_EQ(1, Qsect_Init(&q));
    const double a[QSECT_DIMS] = {30, 20, 1, 1.5}, b[QSECT_DIMS] = {50, 20, 1, 1.5};
    ASSERT_EQ(1, Qsect_Set_Type(&q, 0x10005, 100, 0, 1, a, b));
    ASSERT_EQ(1, Qsect_To_Check_Records(&q, 0.5, &sec, &work, name));
    EXPECT_EQ(1, sec.type);
    EXPECT_EQ(0x10005, sec.grade);
    EXPECT_EQ(0, sec.n);
    const float expect[4] = {40, 20, 1, 1.5};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(expect[k], work.values[k]) << k;
    EXPECT_EQ(30.0, q.d[0]); // the record itself keeps its ends

    // Round tube (type 6, code 7): f0 D, f2 t.
    const double tube[QSECT_DIMS] = {20, 20, 0.8, 0.8};
    ASSERT_EQ(1, Qsect_Set_Type(&q, 5, 100, 6, 0, tube, tube));
    ASSERT_EQ(1, Qsect_Fill_Check_Records(&q, &sec, &work, 0.5, name));
    EXPECT_EQ(7, sec.type);
    EXPECT_FLOAT_EQ(20, work.values[0]);
    EXPECT_FLOAT_EQ(0.8f, work.values[2]);

    // A library profile: type code 0, its library code, the name after four
    // characters ('-' first when mirrored), padded with blanks to 35.
    ASSERT_EQ(1, Qsect_Init(&q));
    q.mirrored = 1;
    ASSERT_EQ(1, Qsect_Fill_Check_Records(&q, &sec, &work, 0.5, name));
    EXPECT_EQ(0, sec.type);
    EXPECT_EQ(311, sec.n);
    EXPECT_EQ(std::string("-   IPE300") + std::string(29, ' '), std::string(name));

    // Failures: an imported section without a number in the store, a type
    // beyond the table, a missing record.
    ASSERT_EQ(1, Qsect_Set_Imported(&q, 5, 100, nullptr));
    EXPECT_EQ(0, Qsect_Fill_Check_Records(&q, &sec, &work, 0.5, name));
    EXPECT_EQ(0, Qsect_Build_Model_At(&q, 0.5, nullptr, 2));
    q.type = 13;
    q.parametrised = 1;
    EXPECT_EQ(0, Qsect_Fill_Check_Records(&q, &sec, &work, 0.5, name));
    EXPECT_EQ(0, Qsect_To_Check_Records(nullptr, 0.5, &sec, &work, name));
    EXPECT_EQ(0, Qsect_To_Check_Records(&q, 0.5, &sec, nullptr, name));
}

// The model of a section description, built through the section builder. I
// section h 30, b 20, t_w 1, t_f 1.5 cm: on its centre lines (profile library
// not open) A = 2·20·1.5 + 28.5·1 = 88.5 cm²; by its plate outlines (library
// open) A = 2·20·1.5 + 27·1 = 87 cm². The kept model follows the library's
// state: the same description asks for a rebuild once the library is open.
TEST(DwqbSect, ModelFollowsTheLibraryState)
{
    const int ready = prof_library_ready;
    Qsect_Rec q;
    ASSERT_EQ(1, Qsect_Init(&q));
    const double a[QSECT_DIMS] = {30, 20, 1, 1.5};
    ASSERT_EQ(1, Qsect_Set_Type(&q, 5, 100, 0, 0, a, a));
    prof_library_ready = 0;
    ASSERT_EQ(1, Qsect_Build_Model_At(&q, 0.5, nullptr, 2));
    EXPECT_NEAR(88.5, dwqb_section_values.A, 1e-6);
    prof_library_ready = 1;
    ASSERT_EQ(1, Qsect_Build_Model_At(&q, 0.5, nullptr, 2));
    EXPECT_NEAR(87.0, dwqb_section_values.A, 1e-6);
    prof_library_ready = ready;
}
