// Aluminium alloys: built-in entries, fallback and the user list.
#include <gtest/gtest.h>

#include <string>

#include "quorextr/grades/alguete.h"

namespace {

// Checks a grade table that is addressed by id: 0 to 96 select built-in rows, 0x8000 plus a number
// selects an entry of the user list, and the other ids tried give one shared fallback record. The
// user list outlives a single test, so the fixture empties it after each one. The fallback test
// relies on this, as it expects a user id to find nothing.
class GradeAlu : public ::testing::Test {
protected:
    void TearDown() override { Grade_Alu_Clear_User(); }
};

TEST_F(GradeAlu, BuiltInEntries)
{
    const Grade_Alu_Rec *a = Grade_Alu_Lookup(42);
    EXPECT_EQ(a->id, 42);
    EXPECT_STREQ(a->name, "6082 T6/T651 ¾ 6");
    // Index 13 follows "6082 T6/T651" and a space. The cast matters where char is signed, since
    // the byte would otherwise compare as a negative number.
    EXPECT_EQ((unsigned char)a->name[13], 0xF3); // the output font's less-or-equal
    EXPECT_STREQ(a->alloy, "6082");
    EXPECT_STREQ(a->temper, "T6/T651, t ¾ 6 mm");
    EXPECT_DOUBLE_EQ(a->f_o, 260.0);
    EXPECT_DOUBLE_EQ(a->f_u, 310.0);
    EXPECT_STREQ(a->buckling_class, "A");
    EXPECT_DOUBLE_EQ(a->n_p, 25.0);
    EXPECT_DOUBLE_EQ(a->E, 70000.0);
    EXPECT_DOUBLE_EQ(a->alpha_T, 2.3e-5);
    // Bits above bit 15 are ignored.
    EXPECT_EQ(Grade_Alu_Lookup(0x10000 + 42), a);

    EXPECT_STREQ(Grade_Alu_Get_Name(0), "3004 H14");
    EXPECT_STREQ(Grade_Alu_Get_Name(96), "6082 T6 (T)");
    EXPECT_STREQ(Grade_Alu_Get_Temper(92), "H112, längs");
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_T_Min(31), 50.001);
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_T_Min(43), 6.001);
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_T_Max(86), 150.0);
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fu(51), 270.0);
    EXPECT_EQ(Grade_Alu_Is_Class_B(12), 1);
    EXPECT_EQ(Grade_Alu_Is_Class_B(34), 0);
    double G = 0.0;
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_E_G(5, &G), 70000.0);
    EXPECT_DOUBLE_EQ(G, 27000.0);
    // Rows 75 and 78 share a name; the id decides.
    EXPECT_STREQ(Grade_Alu_Get_Name(75), Grade_Alu_Get_Name(78));
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fo(75), 225.0);
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fo(78), 215.0);
    // The fallback carries id 97, so a built-in id that failed to resolve would show up here.
    for (int id = 0; id < 97; id++) EXPECT_EQ(Grade_Alu_Lookup(id)->id, id);
}

TEST_F(GradeAlu, UnknownIdsGiveTheFallback)
{
    // 97 is the first id past the built-in rows; 0x8000 | 5 must not drop to built-in row 5 while
    // the user list is empty.
    for (int id : {97, 200, 0x8000 | 5}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Grade_Alu_Lookup(id), Grade_Alu_Get_Fallback());
        EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fo(id), 180.0);
        EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fu(id), 220.0);
        EXPECT_DOUBLE_EQ(Grade_Alu_Get_T_Max(id), 10.0);
        EXPECT_STREQ(Grade_Alu_Get_Name(id), "?????");
        EXPECT_STREQ(Grade_Alu_Get_Alloy(id), "?????");
        EXPECT_STREQ(Grade_Alu_Get_Temper(id), "?????");
        EXPECT_EQ(Grade_Alu_Is_Class_B(id), 0);
    }
    EXPECT_EQ(Grade_Alu_Get_Fallback()->id, 97);
}

// Starts from built-in row 40 so that the fields not set here hold usable values. The record only
// borrows name and cls, so both must live until it has been put.
Grade_Alu_Rec user_alloy(int id, const char *name, const char *cls, double f_o)
{
    Grade_Alu_Rec a = *Grade_Alu_Lookup(40);
    a.id = id;
    a.name = name;
    a.alloy = "9999";
    a.temper = nullptr;
    a.buckling_class = cls;
    a.f_o = f_o;
    return a;
}

TEST_F(GradeAlu, UserAlloys)
{
    // Only the low bits of the id count: 0x10003 gives number 3, stored as 0x8003.
    Grade_Alu_Rec a = user_alloy(0x10003, "eigene", "b", 150.0);
    EXPECT_EQ(Grade_Alu_Put_User(&a), 0x8003);
    EXPECT_STREQ(Grade_Alu_Get_Name(0x8003), "eigene");
    EXPECT_STREQ(Grade_Alu_Get_Alloy(0x8003), "9999");
    EXPECT_STREQ(Grade_Alu_Get_Temper(0x8003), "?????"); // null text stored as "?????"
    EXPECT_STREQ(Grade_Alu_Lookup(0x8003)->buckling_class, "B");
    EXPECT_EQ(Grade_Alu_Is_Class_B(0x8003), 1);

    // Any class tried here other than b, null included, is stored as "A".
    for (const char *cls : {"C", static_cast<const char *>(nullptr)}) {
        Grade_Alu_Rec b = user_alloy(4, "zweite", cls, 160.0);
        EXPECT_EQ(Grade_Alu_Put_User(&b), 0x8004);
        EXPECT_STREQ(Grade_Alu_Lookup(0x8004)->buckling_class, "A");
    }
    // The second put of number 4 replaced the first.
    EXPECT_EQ(Grade_Alu_Count_User(), 2);
    EXPECT_EQ(Grade_Alu_Get_User(1)->id, 0x8004);
    EXPECT_EQ(Grade_Alu_Get_User(2), Grade_Alu_Get_Fallback());

    // Removal takes the plain number without 0x8000; the entry behind then moves up to index 0.
    EXPECT_EQ(Grade_Alu_Remove_User(3), 1);
    EXPECT_EQ(Grade_Alu_Remove_User(3), 0);
    EXPECT_EQ(Grade_Alu_Get_User(0)->id, 0x8004);
    EXPECT_DOUBLE_EQ(Grade_Alu_Get_Fo(0x8004), 160.0);
    EXPECT_EQ(Grade_Alu_Put_User(nullptr), 0);

    // Adds 25 entries to the one left, hence 26. Each name string dies with its iteration, so
    // reading "A34" afterwards needs a copy held by the list.
    for (int i = 10; i < 35; i++) {
        // Appended, not "A" + a temporary: that trips g++ 12's false -Wrestrict.
        std::string name = "A";
        name += std::to_string(i);
        Grade_Alu_Rec c = user_alloy(i, name.c_str(), "A", i);
        ASSERT_EQ(Grade_Alu_Put_User(&c), 0x8000 | i);
    }
    EXPECT_EQ(Grade_Alu_Count_User(), 26);
    EXPECT_STREQ(Grade_Alu_Get_Name(0x8000 | 34), "A34");
    Grade_Alu_Clear_User();
    EXPECT_EQ(Grade_Alu_Count_User(), 0);
}

} // namespace
