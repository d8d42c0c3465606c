// Data-file block of a member cross section: the text written, the round
// trip, every older version the reader accepts, and the reads that must fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "platform/kiv.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

// Returns the text Xsect_Write produces for the record. A failed write is reported with EXPECT,
// because the fatal ASSERT macros can only be used in a function returning void.
std::string written(const Xsect_Rec &s)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(0, Xsect_Write(out.f, &s));
    return out.text();
}

// The material's part of a block, taken from Matl_Write itself, so that the expected texts spell
// out only the section's own fields and follow the material format whatever it is.
std::string material_block(const Matl_Rec &m)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(0, Matl_Write(out.f, &m));
    return out.text();
}

// Passes the reader's code on unchecked, 0 for success and 1 for a refusal, because the failing
// cases use it as well.
int read(const std::string &text, Xsect_Rec *s)
{
    testutil::Input in(text);
    return Xsect_Read(in.f, s);
}

// A block of an older version with the fields that version holds.
std::string old_block(int version, int source, int type, const char *name, const Matl_Rec &m, double h = 300)
{
    char buf[512];
    std::string t = testutil::Joined({" ", std::to_string(version), "\n"});
    // The order is source, type, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, a_o, a_u, as in the
    // version 10 text expected below. For printf %lf is the same as %f, so each double gets six
    // decimals.
    std::snprintf(buf, sizeof buf, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", source, type, h, 10.0,
                  200.0, 15.0, 200.0, 15.0, 0, 0.0, 4.0, 5.0);
    t += buf;
    if (version >= 1) t += std::string(" ") + name + "\n";
    t += material_block(m);
    // r2 and the flag of version 4 share one line, so the line end waits for both: version 3 gives
    // " 2.500000", version 4 " 2.500000 1". The overhangs and the through-weld flags below share a
    // line in the same way.
    if (version >= 3) t += " 2.500000";
    if (version >= 4) t += " 1";
    if (version >= 3) t += "\n";
    if (version >= 5) t += " 3.000000 4.000000";
    if (version >= 6) t += " 1 1";
    if (version >= 5) t += "\n";
    if (version >= 10) t += " 1\n";
    return t;
}

} // namespace

TEST(XsectFile, WritesVersion10)
{
    Xsect_Rec s = Param(XSECT_I, 300, 10, 200, 15, 180, 12, 0);
    // Top and bottom get different values (throats 4 and 5, overhangs 3 and 4, through-weld flags
    // 1 and 0), so that a swapped pair shows in the text.
    s.a_o = 4, s.a_u = 5, s.r2 = 2.5, s.b_ueo = 3, s.b_ueu = 4, s.thru_welded_o = 1, s.hot_formed = 1;
    std::snprintf(s.name, sizeof s.name, "Stütze A");
    std::string text = written(s);
    // The name is filled up with ~ to 39 characters, the 8 of "Stütze~A" plus 31, and the blank
    // inside it is written as ~ too. The line therefore holds no blank after the leading one.
    std::string expected =
        " 10\n"
        " 0 4 300.000000 10.000000 200.000000 15.000000 180.000000 12.000000 0 0.000000 4.000000 "
        "5.000000\n"
        " Stütze~A" +
        std::string(31, '~') + "\n" + material_block(s.matl) +
        " 2.500000 0\n"
        " 3.000000 4.000000 1 0\n"
        " 1\n";
    EXPECT_EQ(expected, text);
    EXPECT_STREQ("Stütze A", s.name); // the record is not changed

    // An empty name still gives a full line of 39 ~, so the number of lines in a block does not
    // depend on the name.
    Xsect_Rec blank;
    Xsect_Init(&blank);
    EXPECT_NE(std::string::npos, written(blank).find(" " + std::string(39, '~') + "\n"));
    EXPECT_EQ(1, Xsect_Write(nullptr, &s));
    testutil::Doc_Stream out;
    EXPECT_EQ(1, Xsect_Write(out.f, nullptr));
}

TEST(XsectFile, RoundTripKeepsTheInputFields)
{
    // 420.5 and 10.25 pass through the six printed decimals unchanged. A dimension with more
    // decimals would come back rounded and fail the comparison below.
    Xsect_Rec s = Param(XSECT_BOX, 420.5, 10.25, 200, 15, 260, 12, 0);
    s.b_ueo = 20, s.b_ueu = 30, s.a_o = 4, s.a_u = 5, s.r = 1.5, s.r2 = 2.5, s.thru_welded_o = 1;
    s.thru_welded_u = 1, s.hot_formed = 1, s.A = 12345;
    s.matl.grade = 2;
    std::snprintf(s.name, sizeof s.name, "Kasten 1");
    // The reader hands the name back filled up with blanks, so the original is padded alike before
    // memcmp compares the whole array.
    Util_Pad_Blanks(s.name, 40);
    Xsect_Rec r;
    ASSERT_EQ(0, read(written(s), &r));
    EXPECT_EQ(s.source, r.source);
    EXPECT_EQ(s.type, r.type);
    for (auto f : {&Xsect_Rec::h, &Xsect_Rec::t_w, &Xsect_Rec::b_fo, &Xsect_Rec::t_fo, &Xsect_Rec::b_fu,
                   &Xsect_Rec::t_fu, &Xsect_Rec::b_ueo, &Xsect_Rec::b_ueu, &Xsect_Rec::r, &Xsect_Rec::r2,
                   &Xsect_Rec::a_o, &Xsect_Rec::a_u})
        EXPECT_DOUBLE_EQ(s.*f, r.*f);
    EXPECT_EQ(s.rolled, r.rolled);
    EXPECT_EQ(1, r.thru_welded_o);
    EXPECT_EQ(1, r.thru_welded_u);
    EXPECT_EQ(1, r.hot_formed);
    EXPECT_EQ(0, std::memcmp(s.name, r.name, sizeof s.name));
    EXPECT_EQ(2, r.matl.grade);
    EXPECT_EQ(0.0, r.A); // derived values are the caller's to complete
    // A blank name comes back as 39 blanks.
    Xsect_Rec blank;
    Xsect_Init(&blank);
    ASSERT_EQ(0, read(written(blank), &r));
    EXPECT_EQ(std::string(39, ' '), std::string(r.name));
}

TEST(XsectFile, OlderVersions)
{
    Matl_Rec m;
    Matl_Set_From_Grade(&m);
    struct Case {
        int version, source, type, type_read;
        double r2, b_ueo;
        int thru, hot;
    };
    // Versions 0 and 1 number the types without the round bar: old codes 2
    // and above are one lower. r2 from version 3, the overhangs from 5, the
    // through-weld flags from 6, hot_formed from 10.
    const Case cases[] = {
        {0, 0, 2, 3, 0, 0, 0, 0},   {0, 0, 1, 1, 0, 0, 0, 0},    {0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 3, 4, 0, 0, 0, 0},   {2, 0, 2, 2, 0, 0, 0, 0},    {3, 0, 4, 4, 2.5, 0, 0, 0},
        {4, 0, 4, 4, 2.5, 0, 0, 0}, {5, 0, 4, 4, 2.5, 3, 0, 0},  {6, 0, 4, 4, 2.5, 3, 1, 0},
        {9, 0, 4, 4, 2.5, 3, 1, 0}, {10, 0, 4, 4, 2.5, 3, 1, 1},
    };
    // Code 2 shows the renumbering: read as 3 from version 0, it stays 2 from version 2, while
    // codes 0 and 1 are unchanged even in version 0.
    for (const Case &c : cases) {
        std::string text = old_block(c.version, c.source, c.type, "Stütze~~~", m);
        Xsect_Rec r;
        // The stream is opened here instead of in read(), because its remainder is examined after
        // the call. Anything left over would be taken for the start of whatever follows the block
        // in a data file.
        testutil::Input in(text);
        ASSERT_EQ(0, Xsect_Read(in.f, &r)) << c.version;
        EXPECT_EQ(std::string::npos, in.rest().find_first_not_of(" \n")) << c.version; // read whole
        EXPECT_EQ(c.type_read, r.type) << c.version;
        EXPECT_DOUBLE_EQ(300.0, r.h) << c.version;
        EXPECT_DOUBLE_EQ(c.r2, r.r2) << c.version;
        EXPECT_DOUBLE_EQ(c.b_ueo, r.b_ueo) << c.version;
        EXPECT_EQ(c.thru, r.thru_welded_o) << c.version;
        EXPECT_EQ(c.hot, r.hot_formed) << c.version;
        EXPECT_EQ(0, r.prof_manager) << c.version; // the present state of the library
        EXPECT_EQ(c.version >= 1 ? "Stütze" : "", xsect_test::Name(r)) << c.version;
    }
}

TEST(XsectFile, OldLibraryProfilesComeFromTheLibrary)
{
    Matl_Rec m;
    Matl_Set_From_Grade(&m);
    // Set by hand so that the check of the grade below shows that the material comes from the
    // file, although the dimensions come from the library.
    m.grade = 2;
    Xsect_Rec r;
    // The file says h = 999; the library's HE280A is 270 high.
    ASSERT_EQ(0, read(old_block(1, 1, 4, "HE280A", m, 999), &r));
    EXPECT_EQ(XSECT_SOURCE_LIBRARY, r.source);
    EXPECT_EQ(XSECT_H, r.type);
    EXPECT_NEAR(270.0, r.h, 1e-4);
    EXPECT_GT(r.A, 9000.0); // completed
    EXPECT_EQ(2, r.matl.grade);
    // A name the library does not know: "???", zero dimensions, no type.
    ASSERT_EQ(0, read(old_block(1, 1, 4, "NOSUCH1", m), &r));
    // The read succeeds even though the profile is unknown, and neither h = 300 nor type 4 of the
    // file serves as a fallback. A caller can tell such a section only by its name, type and
    // dimensions.
    EXPECT_EQ("???", xsect_test::Name(r));
    EXPECT_EQ(0.0, r.h);
    EXPECT_EQ(0, r.type);
}

TEST(XsectFile, ProfileManagerMissingMakesLibraryProfilesParametrised)
{
    Matl_Rec m;
    Matl_Set_From_Grade(&m);
    // These globals outlive a single test, so both are set here: with the shown flag left at 1 by
    // an earlier read the message would not appear. Boxes already collected are taken away so that
    // the count below covers this test only.
    refresh_mode = 0;
    xsect_prof_manager_missing_shown = 0;
    testutil::Take_Message_Boxes();
    // Written with the profile manager's database (flag 1), read where only
    // the older profile file exists.
    for (int round = 0; round < 2; ++round) {
        // Both rounds must convert the profile, but only the first may show the message. Unlike in
        // version 1, the file's own height of 301 is kept, since the section is now described by
        // its parameters.
        Xsect_Rec r;
        ASSERT_EQ(0, read(old_block(4, 1, 5, "HE280A", m, 301), &r));
        EXPECT_EQ(XSECT_SOURCE_PARAM, r.source);
        EXPECT_DOUBLE_EQ(301.0, r.h);
        EXPECT_EQ(0, r.prof_manager);
    }
    auto boxes = testutil::Take_Message_Boxes();
    ASSERT_EQ(1u, boxes.size()); // once per run
    EXPECT_EQ("!! ACHTUNG !!\nDer neue Zudereredurez ist nicht verfügbar.\n"
              "Die betroffenen Profile werden parametrisiert angezeigt.",
              boxes[0]);
}

TEST(XsectFile, FailedReads)
{
    Matl_Rec m;
    Matl_Set_From_Grade(&m);
    Xsect_Rec good = Param(XSECT_I, 300, 10, 200, 15, 200, 15);
    const std::string block = written(good);
    // Changes the first match only. The expectation names a pattern that is absent before
    // replace() throws std::out_of_range for npos.
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string t = block;
        size_t at = t.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        return t.replace(at, from.size(), to);
    };
    // Each replaced text spoils one thing in a block that otherwise reads. Since 0.000000 occurs
    // several times, the patterns include their surroundings: the line end and the first ~ of the
    // name pin the last throat, and " 0\n" after a single number pins the r2 line.
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"short second line", " 10\n 0 4 300.0 10.0\n"},
        {"height not a number", replaced("300.000000", "nan")},
        {"height infinite", replaced("300.000000", "inf")},
        {"height beyond the range of a double", replaced("300.000000", "1e400")},
        {"height written with a comma", replaced("300.000000", "300,5")},
        {"throat not a number", replaced(" 0.000000 0.000000\n ~", " 0.000000 nan\n ~")},
        {"r2 infinite", replaced(" 0.000000 0\n", " -inf 0\n")},
        {"overhang not a number", replaced(" 0.000000 0.000000 0 0\n", " NAN 0.000000 0 0\n")},
        {"name of 40 characters", replaced(std::string(39, '~'), std::string(40, '~'))},
        {"missing hot_formed", block.substr(0, block.rfind(" 0\n"))},
        {"newer version", replaced(" 10\n", " 11\n")},
    };
    refresh_mode = 1; // the version warning is a box only outside refresh mode
    for (const auto &c : cases) {
        Xsect_Rec r;
        EXPECT_EQ(1, read(c.text, &r)) << c.what;
    }
    // The newer version is refused in both modes; outside refresh mode the user must also be told
    // why, in exactly one box.
    refresh_mode = 0;
    testutil::Take_Message_Boxes();
    Xsect_Rec r;
    EXPECT_EQ(1, read(replaced(" 10\n", " 11\n"), &r));
    auto boxes = testutil::Take_Message_Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(
        "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das "
        "Programm.",
        boxes[0]);
    EXPECT_EQ(1, Xsect_Read(nullptr, &r));
    testutil::Input in(block);
    EXPECT_EQ(1, Xsect_Read(in.f, nullptr));
}
