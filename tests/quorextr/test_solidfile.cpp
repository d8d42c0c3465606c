// Solid section text file: a round trip of every record kind, the reading
// rules (type from the sagitta, hexadecimal kind words, fresh numbers) and
// the rejection of malformed, overlong or non-finite fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "quorextr/solid/solidfile.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

// Reads from the string's own memory; the const_cast is harmless because mode "r" never writes to
// it. The caller owns the returned section, which is null when the read fails.
Solid_Section_Rec *Read_Text(const std::string &text)
{
    FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
    Solid_Section_Rec *s = Solid_Read_Section(f);
    std::fclose(f);
    return s;
}

std::string Write_Text(const Solid_Section_Rec *s)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(Solid_Write_Section(f, s), 1);
    // open_memstream sets buf and len reliably only after a flush or close, so the stream is
    // closed before the string is built. The buffer then belongs to this function and must be
    // freed.
    std::fclose(f);
    std::string out(buf, len);
    free(buf);
    return out;
}

// Writes a section, reads it back and writes it again; equal texts cover all written fields
// without comparing them one by one. The few direct checks afterwards look at links and derived
// values.
TEST(SolidFile, RoundTripOfEveryRecordKind)
{
    Solid_Material_Rec *c = Predefined("C30/37");
    Solid_Material_Rec *st = Steel(355.0, 20.0);
    Solid_Section_Rec *s = Section_With(c);
    ASSERT_EQ(Solid_Add_Material(s, st), 1);
    Solid_Material_Rec *combined = Steel();
    ASSERT_EQ(Solid_Set_Secondary_Material(combined, st, -1.0), 1);
    // Added after st, so the materials stand at index 0 (c), 1 (st) and 2 (combined), which the
    // check of the secondary link relies on.
    ASSERT_EQ(Solid_Add_Material(s, combined), 1);
    Add_Rectangle(s, c, 0.3, 0.5);
    Add_Bar(s, st, 0.1, -0.2, 0.0005);
    Solid_Node_Rec *o = Solid_New_Node(9, 0.0, 0.1);
    ASSERT_EQ(Solid_Add_Node(s, o), 1);
    ASSERT_EQ(Solid_Add_Group(s, Solid_New_Circle_Group(4, combined, o, 0.05)), 1);
    Solid_Edge_Rec *e = Solid_New_Edge(7, Solid_Node_At(s, 0), o, 0.25);
    ASSERT_EQ(Solid_Add_Edge(s, e), 1);
    Solid_Group_Rec *lines = Solid_New_Line_Group(5, st);
    Solid_Group_Add_Line(lines, e, 0.012);
    ASSERT_EQ(Solid_Add_Group(s, lines), 1);
    const std::string text = Write_Text(s);
    EXPECT_NE(text.find("«C30/37»"), std::string::npos);
    Solid_Section_Rec *r = Read_Text(text);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Write_Text(r), text);
    EXPECT_EQ(Solid_Material_At(r, 0)->params.betaD, 17500.0); // from the predefined line
    EXPECT_EQ(Solid_Material_At(r, 2)->secondary, Solid_Material_At(r, 1));
    // The rectangle supplies edges 0 to 3, so the curved edge is number 4 in the list, and its
    // sagitta of 0.25 makes it type 1.
    EXPECT_EQ(Solid_Edge_At(r, 4)->type, 1);
    EXPECT_EQ(Solid_Group_At(r, 3)->kind, solid_group_lines);
    Solid_Free_Section(r);
    Solid_Free_Section(s);
}

// A section of one node, one edge, one line and one point group; pieces replaced per case.
std::string Text(const std::string &edge = "E 1 0\n0 1 1 0.5\n", const std::string &kind = "2",
                 const std::string &name = "St", const std::string &group_line = "3",
                 const std::string &node = "N 1 1\n0 0\n")
{
    // Records refer to each other by number, the second value after the tag: the group's 3 is the
    // material from "M 1 3", and the 1 in its last row is the node. Changing one piece can
    // therefore break a reference elsewhere.
    return "Q 1 0\n1\n" + node + "1\n" + edge + "1\nM 1 3\n" + kind + " «" + name +
           "»\n 235000 235000 -1.119 1.119 150 0 1 0 0 0\n1\nG 1 0\n0 " + group_line + "\n1\n1 0.001\n";
}

TEST(SolidFile, ReadingRules)
{
    Solid_Section_Rec *s = Read_Text(Text());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Solid_Edge_At(s, 0)->type, 1);          // stated 0, sagitta 0.5
    // The material's number 3 comes later in the text, so only the node's 1 has been seen and the
    // edge gets 2.
    EXPECT_EQ(Solid_Edge_At(s, 0)->header.number, 2); // number 0: after the highest so far
    EXPECT_EQ(Solid_Material_At(s, 0)->kind, 2);
    Solid_Free_Section(s);
    s = Read_Text(Text("E 1 0\n0 1 1 0.5\n", "0x2"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Solid_Material_At(s, 0)->kind, 2);
    Solid_Free_Section(s);
}

// Each case spoils one piece of a text that otherwise reads well, or cuts it short, and the whole
// read must then return null rather than a partial section.
TEST(SolidFile, MalformedFieldsFailTheRead)
{
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"group names no line", Text("E 1 0\n0 1 1 0.5\n", "2", "St", "9")},
        {"overlong name", Text("E 1 0\n0 1 1 0.5\n", "2", std::string(300, 'x'))},
        {"overlong tag", Text("EDGEEDGEEDGE 1 0\n0 1 1 0.5\n")},
        {"wrong tag", Text("N 1 0\n0 1 1 0.5\n")},
        {"edge names no node", Text("E 1 0\n0 1 5 0.5\n")},
        {"non-finite coordinate", Text("E 1 0\n0 1 1 0.5\n", "2", "St", "3", "N 1 1\nnan 0\n")},
        {"unknown predefined line", Text("E 1 0\n0 1 1 0.5\n", "0x8001", "C31/37")},
        {"truncated", "Q 1 0\n1\nN 1 1\n0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read_Text(c.text), nullptr);
    }
    // A name of 255 characters is kept.
    Solid_Section_Rec *s = Read_Text(Text("E 1 0\n0 1 1 0.5\n", "2", std::string(255, 'y')));
    // With the 300-character case above, this guards the length check from both sides: 255
    // characters must come back in full, not cut.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::string(Solid_Material_At(s, 0)->name), std::string(255, 'y'));
    Solid_Free_Section(s);
}

TEST(SolidFile, DumpOfANode)
{
    Solid_Node_Rec *n = Solid_New_Node(3, 1.5, -2.0);
    n->header.number = 4;
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    Solid_Dump_Node(f, n);
    std::fclose(f);
    // In the brackets stand the element number 4 and the reference count, 0 because nothing uses
    // the node yet. It was never added to a section, so the test frees it itself.
    EXPECT_EQ(std::string(buf, len), " Querschnittsknoten 3 (4, R0)\n     y = 1.5, z = -2\n");
    free(buf);
    Solid_Free_Node(n);
}

} // namespace
