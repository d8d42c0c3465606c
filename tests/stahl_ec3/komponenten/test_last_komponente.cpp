// The component module: dispatchers by number, reset, load table with its
// data block and echo, the module data file and the chapters of the report.
#include <gtest/gtest.h>

#include <string>

#include "komp_test_util.h"
#include "mtools/moliwrt.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Annex_Guard;
using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Fill_Butt_Splice;
using komp_test::Pos;

// Holds refresh_mode on (no message boxes) for one test.
struct Refresh_Guard {
    // The member initialiser runs before the constructor body, so saved holds the caller's value
    // before it is overwritten with 1. The destructor puts it back even when a fatal assertion
    // leaves the test early.
    int saved = refresh_mode;
    Refresh_Guard() { refresh_mode = 1; }
    ~Refresh_Guard() { refresh_mode = saved; }
};

// Everything a writer puts into a stream.
template <class F>
std::string Written(F write)
{
    // The stream is local to this call, so write must not keep the FILE pointer. The text is
    // handed back by value and can be compared after the stream is gone.
    testutil::Doc_Stream out;
    write(out.f);
    return out.text();
}

// ---------------------------------------------------------------------------
// Dispatchers

TEST(Comp_Dispatch, NumbersWithoutComponentAnswerAsUnknown)
{
    // 13, 14, 16-18 are no components.
    for (int n : {0, 13, 14, 16, 17, 18, 21, -3}) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        // A marker value: the calls below for initialising, setting defaults and refreshing must
        // leave it alone, because a number without component may not fall through to component 19.
        h.rec.comp19.gamma_M2 = 7.0;
        testutil::Doc_Capture doc;
        // The error line is expected twice in the document: once from this check and once from
        // Comp_Check_And_Calc. The call with a null stream in between reports the failure through
        // its return value alone.
        EXPECT_EQ(Comp_Check(&h.rec, n, doc.stream(), 0, 0), -1);
        EXPECT_EQ(Comp_Check(&h.rec, n, nullptr, 0, 0), -1);
        EXPECT_EQ(Comp_Check_And_Calc(&h.rec, n, doc.stream(), 1), -1);
        EXPECT_EQ(Count(doc.text(), "╬HFehler in den Eingabedaten " + std::string(Doc_Get_Mark_Red()) + "\n"),
                  2);
        // Having no component block is not an error: the stream is not needed and the result is 0.
        // The data file of such a number relies on this and simply carries no component part.
        EXPECT_EQ(Comp_Write(nullptr, &h.rec, n), 0);
        EXPECT_EQ(Comp_Read(nullptr, &h.rec, n), 0);
        // The outputs start with three different negative values, so an extent that was written
        // to, even with 0, would show up.
        double w1 = -1, w2 = -2, hh = -3;
        Comp_Get_Sketch_Extents(&h.rec, n, &w1, &w2, &hh);
        EXPECT_EQ(w1, -1.0);
        EXPECT_EQ(hh, -3.0);
        Comp_Init(&h.rec, n);
        Comp_Set_Defaults_Entry(&h.rec, n);
        Comp_Refresh(&h.rec, n);
        EXPECT_EQ(h.rec.comp19.gamma_M2, 7.0); // nothing touched component 19
        EXPECT_FALSE(Comp_Is_Available(n));
    }
    EXPECT_TRUE(Comp_Is_Available(19));
}

TEST(Comp_Dispatch, ClearResultsClearsLoadsForEveryNumber)
{
    Comp_Holder h;
    h.set_loads({{1.0, 0, 0}, {2.0, 0, 0}});
    for (int n : {13, 19}) {
        // The results are set again on each pass because the call for the previous number has
        // already cleared them. The load results must go for both numbers, while F_w_Rd belongs to
        // component 19 and survives the call for 13.
        h.rec.loads[0].status = 3;
        h.rec.loads[1].utilisation = 0.7;
        h.rec.comp19.F_w_Rd = 5.0;
        Comp_Clear_Results(&h.rec, n);
        EXPECT_EQ(h.rec.loads[0].status, 0);
        EXPECT_EQ(h.rec.loads[1].utilisation, 0.0);
        EXPECT_EQ(h.rec.comp19.F_w_Rd, n == 19 ? 0.0 : 5.0);
    }
}

TEST(Comp_Dispatch, ResetKeepsTheTableAndBlanksIt)
{
    Comp_Holder h;
    h.set_loads({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}}, {"a", "b", "c", "d", "e"});
    // The address is kept to show that the reset blanks the entries in place: the five cases stay
    // allocated and pointers into the table remain valid.
    Comp_Load_Rec *table = h.rec.loads;
    h.rec.state = 1;
    h.rec.loads[2].utilisation = 0.9;
    // This value and the two options below are set to the opposite of what the reset must produce:
    // extra_info goes from 1 to 0 and input_echo from 0 to 1.
    h.rec.comp19.weld.a = 12.0;
    h.rec.options.extra_info = 1;
    h.rec.options.input_echo = 0;
    Comp_Reset(&h.rec, 19);
    EXPECT_EQ(h.rec.state, 0);
    EXPECT_EQ(h.rec.load_count, 5);
    EXPECT_EQ(h.rec.loads, table);
    for (int i = 0; i < 5; i++) {
        // A blank name is one space, not an empty string.
        EXPECT_STREQ(h.rec.loads[i].name, " ");
        EXPECT_EQ(h.rec.loads[i].force[2], 0.0);
        EXPECT_EQ(h.rec.loads[i].utilisation, 0.0);
    }
    EXPECT_EQ(h.rec.comp19.weld.a, 0.0);
    EXPECT_EQ(h.rec.comp19.normed, 1);
    EXPECT_EQ(h.rec.options.input_echo, 1);
    EXPECT_EQ(h.rec.options.extra_info, 0);
    EXPECT_EQ(h.rec.options.material_factors, 0);
    EXPECT_EQ(h.rec.options.graphics, 1);
}

TEST(Comp_Dispatch, NamesAndListingOrder)
{
    // A second argument of 1 selects the short name where one exists, 0 the long one. Numbers
    // without component get the generic name with their number instead of a null pointer.
    EXPECT_STREQ(Comp_Get_Name(20, 1), "Gevouteter Träger mit Druck");
    EXPECT_STREQ(Comp_Get_Name(20, 0), "Gevouteter Träger mit Druckbeanspruchung");
    EXPECT_STREQ(Comp_Get_Name(19, 0), "Schweißnaht");
    EXPECT_STREQ(Comp_Get_Name(16, 0), "Grundkomponente 16");
    EXPECT_STREQ(Comp_Get_Name(13, 1), "Grundkomponente 13");
    // The report order is not the numeric order: 4 comes before 3, and 15 comes last, after 19 and
    // 20. The numbers 13, 14 and 16 to 18 do not appear, so a loop over this table never meets
    // them.
    const int expected[15] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
    for (int i = 0; i < 15; i++) EXPECT_EQ(COMP_REPORT_ORDER[i], expected[i]);
}

// ---------------------------------------------------------------------------
// Load table

TEST(Comp_Loads, BlockIsWrittenAsTheModuleWritesIt)
{
    Comp_Holder h;
    h.set_loads({{1000.0, 0.0, -2.5}, {0, 0, 0}},
                {"Wind links", "Eine Lastkombination mit sehr langem Namen 45"});
    // The name must really be longer than 40 characters, otherwise the cut would not be exercised.
    // Its 45 characters still fit the field in memory.
    ASSERT_EQ(strlen(h.rec.loads[1].name), 45u);
    // The block holds its version 0, the count, then a name line and a force line for each case.
    // Blanks become ~ and short names are filled up with it, so that a name is read back as a
    // single token.
    std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_Loads(f, &h.rec), 0); });
    EXPECT_EQ(block, " 0\n 2\n"
                     " Wind~links~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                     " 1000.000000 0.000000 -2.500000\n"
                     " Eine~Lastkombination~mit~sehr~langem~Nam\n"
                     " 0.000000 0.000000 0.000000\n");
    // Writing leaves the names trimmed and cut to 40 characters.
    EXPECT_STREQ(h.rec.loads[0].name, "Wind links");
    EXPECT_STREQ(h.rec.loads[1].name, "Eine Lastkombination mit sehr langem Nam");

    Comp_Holder back;
    testutil::Input in(block);
    ASSERT_EQ(Comp_Read_Loads(in.f, &back.rec), 0);
    ASSERT_EQ(back.rec.load_count, 2);
    EXPECT_STREQ(back.rec.loads[0].name, "Wind links");
    EXPECT_EQ(back.rec.loads[0].force[2], -2.5);
    // Writing what was read must give the same text again. This also covers the cut second name,
    // which no longer changes once it is down to 40 characters.
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(0, Comp_Write_Loads(f, &back.rec)); }), block);
}

TEST(Comp_Loads, ReaderRejectsDamagedBlocks)
{
    Refresh_Guard quiet;
    struct Case {
        // The block to read, the expected return value and the expected load_count afterwards. A
        // count of -1 means that the table is not examined.
        const char *text;
        int result;
        int count;
    } cases[] = {
        {" 0\n 0\n", 0, 0},           // empty table: no allocation
        {" 0\n -1\n", 1, 0},          // a negative count
        {" 0\n 10001\n", 1, 0},       // more than any file holds
        {" 0\n 2\n a 1 2 3\n", 1, 2}, // the second entry is missing
        {" 0\n 1\n 1 2 3\n", 1, 1},   // forces incomplete
        // A name token longer than the 48-byte field is refused, never stored.
        {" 0\n 1\n aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaX 1 2 3\n", 1, 1},
        {" 0\n 1\n aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa 1 2 3\n", 0, 1}, // 47 characters fit
        {"", 1, -1},                                                                // no version
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Comp_Holder h;
        // Each case starts with one load in the table, so a count of 0 can only come from the
        // reader dropping the old table.
        h.set_loads({{1, 2, 3}});
        testutil::Input in(c.text);
        EXPECT_EQ(Comp_Read_Loads(in.f, &h.rec), c.result);
        if (c.count >= 0) {
            // The count comes from the block's header even if the entries then fail: with 2
            // announced and one present, the result is 1 and load_count is 2. Callers must go by
            // the return value, not by the count. A count of 0 always goes with a null table
            // pointer.
            EXPECT_EQ(h.rec.load_count, c.count);
            EXPECT_EQ(h.rec.loads == nullptr, c.count == 0);
        }
    }
    // A newer block is refused before the old table is touched.
    Comp_Holder h;
    h.set_loads({{1, 2, 3}});
    testutil::Input in(" 1\n 0\n");
    EXPECT_EQ(Comp_Read_Loads(in.f, &h.rec), 1);
    EXPECT_EQ(h.rec.load_count, 1);
    ASSERT_NE(h.rec.loads, nullptr);
    EXPECT_EQ(h.rec.loads[0].force[0], 1.0);
}

TEST(Comp_Loads, EchoOfComponent19)
{
    Comp_Holder h;
    h.rec.state = 1;
    // A weld length above zero makes the echo print total forces in kN; with 0 they are printed
    // per cm. The values in the table are in N, so 500000 appears as 500.0.
    h.rec.comp19.weld.l_w = 140.0;
    h.rec.comp19.directional = 1;
    // The first case has no force: skipped, the next keeps its number 2.
    h.set_loads({{0.0005, -0.0005, 0.0}, {500000.0, 500000.0, 0.0}, {1000.0, 0.0, 2000.0}},
                {"leer", "Grundlast", "   "});
    testutil::Doc_Capture doc;
    Comp_Report_Loads(&h.rec, 19, doc.stream());
    // In case 3 the second force is zero and its term is left out, while the third value, 2000,
    // appears as V = 2.0 kN. Its name consists of blanks, so no bracket follows.
    EXPECT_EQ(doc.text(), "Beanspruchung:\n"
                          "Lk 2 :  F╬\\1,w,Ed╬r = 500.0 kN  F╬\\2,w,Ed╬r = 500.0 kN╬r╬t[Grundlast]\n"
                          "Lk 3 :  F╬\\1,w,Ed╬r = 1.0 kN  V╬\\ ,Ed╬r = 2.0 kN\n");

    // Simplified method without weld length: forces per cm, only F0.
    h.rec.comp19.directional = 0;
    h.rec.comp19.weld.l_w = 0.0;
    testutil::Doc_Capture simple;
    Comp_Report_Loads(&h.rec, 19, simple.stream());
    // The second and third force columns are dropped here: the 2000 of case 3 is no longer
    // printed, although it is still in the table.
    EXPECT_EQ(simple.text(), "Beanspruchung:\n"
                             "Lk 2 :  F╬\\w,Ed╬r = 500.0 kN/cm╬r╬t[Grundlast]\n"
                             "Lk 3 :  F╬\\w,Ed╬r = 1.0 kN/cm\n");

    // With an empty table the heading still appears, followed by a note in place of the cases.
    h.set_loads({});
    testutil::Doc_Capture empty;
    Comp_Report_Loads(&h.rec, 19, empty.stream());
    EXPECT_EQ(empty.text(), "Beanspruchung:\nkeine Bemessungskräfte vorhanden !\n");
}

// ---------------------------------------------------------------------------
// Module data file

class Comp_File : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so both guards are in force before
    // h exists and until after it is gone.
    Annex_Guard annex;
    Refresh_Guard quiet;
    Comp_Holder h;
    void SetUp() override
    {
        Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1);
        h.set_loads({{500000.0, 500000.0, 0.0}, {-250000.0, -250000.0, 0.0}}, {"Lk eins", "Druck"});
        h.rec.options.results = 1;
        // Tolerance and remarks get values unlike those of a fresh record, so a round trip that
        // lost the options block would be noticed.
        h.rec.options.tolerance = 2.5;
        h.rec.options.remarks = Util_Strdup(__FILE__, __LINE__, "remarks", "Hallo Welt");
    }
    std::string file()
    {
        // The return value is checked inside the callback, so each test that calls file() also
        // asserts that writing succeeded.
        return Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &h.rec, 19), 0); });
    }
};

TEST_F(Comp_File, WritesAndReadsBackExactly)
{
    std::string text = file();
    std::string comp = Written([&](FILE *f) { EXPECT_EQ(0, Comp19_Write(f, &h.rec.comp19)); });
    std::string options =
        Written([&](FILE *f) { EXPECT_EQ(0, Axial_Write_Output_Options(f, &h.rec.options)); });
    std::string loads = Written([&](FILE *f) { EXPECT_EQ(0, Comp_Write_Loads(f, &h.rec)); });
    // The file is its version 1, the state 1 and then the three blocks in this fixed order, with
    // nothing between them. Each block has a version of its own: the component's is 3 while the
    // file's is 1.
    EXPECT_EQ(text, " 1\n 1\n" + comp + options + loads);
    EXPECT_EQ(comp.substr(0, 3), " 3\n");

    Comp_Holder back;
    // The target already owns a table of one other case, which the reader must replace and not
    // extend.
    back.set_loads({{9, 9, 9}});
    testutil::Input in(text);
    ASSERT_EQ(Comp_Read_File(in.f, &back.rec, 19), 0);
    EXPECT_EQ(back.rec.state, 1);
    EXPECT_EQ(back.rec.load_count, 2);
    EXPECT_STREQ(back.rec.loads[1].name, "Druck");
    EXPECT_EQ(back.rec.comp19.weld.type, WELD_BUTT);
    EXPECT_EQ(back.rec.comp19.directional, 1);
    EXPECT_STREQ(back.rec.options.remarks, "Hallo Welt");
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(0, Comp_Write_File(f, &back.rec, 19)); }), text);
}

TEST_F(Comp_File, OlderNewerAndDefaultFiles)
{
    std::string text = file();
    // Version 0: a partial-factor block between the state and the component block.
    std::string gamma = Written([&](FILE *f) {
        Matl_Gamma_Rec g;
        Matl_Gamma_Init(&g);
        g.gamma_M2 = 1.5;
        EXPECT_EQ(0, Matl_Gamma_Write(f, &g));
    });
    // The first six characters of the current file are \" 1\\n 1\\n\", its version and state. They
    // are replaced by version 0, the same state and the extra block; everything after them is
    // unchanged.
    std::string v0 = " 0\n 1\n" + gamma + text.substr(6);
    Comp_Holder back;
    testutil::Input in0(v0);
    ASSERT_EQ(Comp_Read_File(in0.f, &back.rec, 19), 0);
    EXPECT_EQ(back.rec.comp19.gamma_M2, 1.25); // the component's own factor, not the block's 1.5
    // An old file is written back in the current layout, without the partial-factor block, and
    // equals the file saved directly.
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(0, Comp_Write_File(f, &back.rec, 19)); }), text);

    // Version 2 is refused.
    testutil::Input in2(" 2" + text.substr(2));
    EXPECT_EQ(Comp_Read_File(in2.f, &back.rec, 19), 1);

    // -1 asks for the example input, state 0, default options.
    testutil::Input in_def(" -1\n");
    ASSERT_EQ(Comp_Read_File(in_def.f, &back.rec, 19), 0);
    EXPECT_EQ(back.rec.state, 0);
    EXPECT_EQ(back.rec.comp19.weld.a, 4.0);
    EXPECT_EQ(back.rec.comp19.plate_1.t, 13.0);
    EXPECT_EQ(back.rec.options.extra_info, 0);
    EXPECT_EQ(back.rec.options.tolerance, 0.0);

    // A file cut inside the load block fails.
    testutil::Input cut(text.substr(0, text.size() - 10));
    EXPECT_EQ(Comp_Read_File(cut.f, &back.rec, 19), 1);
    testutil::Input none("");
    EXPECT_EQ(Comp_Read_File(none.f, &back.rec, 19), 1);
}

TEST_F(Comp_File, NumberWithoutComponentHasNoComponentBlock)
{
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &h.rec, 13), 0); });
    std::string options =
        Written([&](FILE *f) { EXPECT_EQ(0, Axial_Write_Output_Options(f, &h.rec.options)); });
    std::string loads = Written([&](FILE *f) { EXPECT_EQ(0, Comp_Write_Loads(f, &h.rec)); });
    EXPECT_EQ(text, " 1\n 1\n" + options + loads);
    // With a component number a null stream is an error, unlike Comp_Write for a number without
    // component, which returns 0.
    EXPECT_EQ(Comp_Write_File(nullptr, &h.rec, 19), 1);
}

// ---------------------------------------------------------------------------
// Report

class Comp_Report_Test : public ::testing::Test {
protected:
    Annex_Guard annex;
    Comp_Holder h;
    void SetUp() override { Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1); }
    // The options of the second pass of the axial-force program: the sketch,
    // the additional information, the material factors, the input echo and
    // the loads off.
    void second_pass_options()
    {
        // The detail level in results and the rules switch are left as they are, so a test can set
        // them before or after this call. A test that wants the sketch must switch graphics on
        // again afterwards.
        Output_Options_Rec &o = h.rec.options;
        o.graphics = o.extra_info = o.material_factors = o.input_echo = o.design_forces = 0;
    }
};

TEST_F(Comp_Report_Test, TwoPassesInputFirstResultsSecond)
{
    testutil::Doc_Capture doc;
    // The numbering starts afresh once and is then carried from one Comp_Report call to the next:
    // the input pass takes chapter 1, so the results pass must print 2 and 3. A reset between the
    // passes would break this.
    Reset_Headings(6, 1, 0);
    // Input pass: the load table is still empty, the state 0.
    h.rec.state = 0;
    h.rec.options.results = 1;
    Comp_Report(&h.rec, 19, doc.stream());
    EXPECT_EQ(report_heading_level, 1);
    std::string first = doc.raw();
    EXPECT_NE(Pos(first, "Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(Pos(first, "#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(Pos(first, "Schweißnaht:"), std::string::npos);
    EXPECT_EQ(Pos(first, "Beanspruchung"), std::string::npos);
    EXPECT_EQ(Pos(first, "Berechnung"), std::string::npos);
    EXPECT_EQ(Pos(first, "Vorschriften"), std::string::npos);

    // Results pass.
    h.set_axial_loads({500000.0});
    h.rec.state = 1;
    second_pass_options();
    Comp_Report(&h.rec, 19, doc.stream());
    std::string all = doc.raw();
    // Both passes write into the same document, so the text of the second is what follows the
    // length of the first.
    std::string second = all.substr(first.size());
    EXPECT_EQ(Pos(second, "Eingabeprotokoll"), std::string::npos);
    EXPECT_EQ(Pos(second, "#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Pos(second, "Schweißnaht:"), std::string::npos);
    // The 0.689 is a utilisation printed in the verification. It is smaller than the 0.760 that
    // governs the case and is stored in the load table.
    size_t calc = Pos(second, "2.╬tBerechnung"), capacity = Pos(second, "╬tTragfähigkeit╬r"),
           proof = Pos(second, "╬tNachweis╬r"), verdict = Pos(second, "U = 0.689"),
           rules = Pos(second, "3.╬tVorschriften");
    ASSERT_NE(calc, std::string::npos) << second;
    EXPECT_LT(calc, capacity);
    EXPECT_LT(capacity, proof);
    EXPECT_LT(proof, verdict);
    EXPECT_LT(verdict, rules);
    // npos is the largest size_t value, so a chapter that is absent further up fails its own
    // comparison, but absent rules would pass the one above. Hence this separate check.
    EXPECT_NE(rules, std::string::npos);
    // f = 500000 / 2800 = 178.571 N/mm²; the weaker plate governs: U3 = 178.571 / 235 = 0.760.
    EXPECT_NEAR(h.u(0), 500000.0 / 2800.0 / 235.0, 1e-9);
    EXPECT_EQ(report_heading_level, 2);
}

TEST_F(Comp_Report_Test, AllChaptersInOrder)
{
    testutil::Doc_Capture doc;
    Reset_Headings(6, 1, 0);
    h.set_axial_loads({500000.0});
    h.rec.options.results = 2;
    h.rec.options.annex_params = 1;
    std::string text;
    Comp_Report(&h.rec, 19, doc.stream());
    text = doc.raw();
    const char *chapters[] = {"Eingabeprotokoll", "#SHOWGRAFIC",
                              "Schweißnaht:",     "Beanspruchung:",
                              "Berechnung",       "Tragfähigkeit",
                              "(Bed.1)",          "Nachweis",
                              "U = 0.689",        "Ausgewählte Bemessungsparameter",
                              "Vorschriften",     "EN 1993-1-8"};
    size_t last = 0;
    for (const char *c : chapters) {
        // The search starts at the previous match, which enforces the order. If an entry is not
        // found, last stays where it was and the remaining chapters are still checked.
        size_t at = text.find(c, last);
        EXPECT_NE(at, std::string::npos) << c;
        if (at != std::string::npos) last = at;
    }
}

TEST_F(Comp_Report_Test, HeadingLevelWithSketchOnly)
{
    testutil::Doc_Capture doc;
    h.set_axial_loads({500000.0});
    second_pass_options();
    // This must follow second_pass_options, which has just switched the sketch off.
    h.rec.options.graphics = 1;
    h.rec.options.rules = 0;
    // An arbitrary level unlike the expected 1, so the result shows that the report sets the level
    // itself and does not merely inherit it.
    report_heading_level = 5;
    Comp_Report(&h.rec, 19, doc.stream());
    std::string text = doc.raw();
    EXPECT_EQ(Pos(text, "Eingabeprotokoll"), std::string::npos);
    EXPECT_NE(Pos(text, "#SHOWGRAFIC"), std::string::npos);
    // No input heading: the sketch lowers the level only after the calculation chapter.
    EXPECT_EQ(report_heading_level, 1);
}

TEST_F(Comp_Report_Test, MinimalDetailAndInputError)
{
    {
        testutil::Doc_Capture doc;
        h.set_axial_loads({500000.0});
        second_pass_options();
        // Level 0 reduces the verification to a single line with the maximum utilisation.
        h.rec.options.results = 0;
        Comp_Report(&h.rec, 19, doc.stream());
        std::string text = doc.raw();
        // The sub-headings are left out, the weld's own lines stay.
        EXPECT_EQ(Pos(text, "╬tTragfähigkeit╬r"), std::string::npos);
        EXPECT_EQ(Pos(text, "╬tNachweis╬r"), std::string::npos);
        EXPECT_NE(Pos(text, "Tragfähigkeiten einer Schweißnaht:"), std::string::npos);
        // U3 = 500000 / 2800 / 235 = 0.760 (the weaker plate) is the maximum.
        EXPECT_NE(Pos(text, "Lk 1: ╬r╬tmaximale Ausnutzung U╬\\max╬r = 0.760"), std::string::npos) << text;
    }
    // A plate that is too thin for the weld: the error in the calculation
    // chapter, no sketch, no verification, the rules still follow.
    Comp_Holder bad;
    komp_test::Fill_Fillet(bad.rec, 3.0, 20.0, 4.0, 100.0, 0, 0);
    // The case carries a real force, so the utilisation of 0 at the end comes from the refused
    // input and not from an empty load. A stored 0 therefore does not mean that the weld passed.
    bad.set_loads({{100000.0, 0.0, 0.0}});
    bad.rec.options.results = 1;
    testutil::Doc_Capture doc;
    Comp_Report(&bad.rec, 19, doc.stream());
    std::string text = doc.raw();
    EXPECT_EQ(Pos(text, "#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(Pos(text, "Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(Pos(text, "╬tNachweis╬r"), std::string::npos);
    EXPECT_NE(Pos(text, "Vorschriften"), std::string::npos);
    EXPECT_EQ(bad.u(0), 0.0);
}

TEST_F(Comp_Report_Test, StateZeroWithoutDocumentComputesNothing)
{
    h.set_axial_loads({500000.0});
    h.rec.state = 0;
    // Cleared beforehand, so that any calculation would leave a trace in it. Without a document
    // and with state 0 the report has nothing to do.
    h.rec.comp19.f1w_d = 0.0;
    Comp_Report(&h.rec, 19, nullptr);
    EXPECT_EQ(h.rec.comp19.f1w_d, 0.0);
    EXPECT_EQ(h.u(0), 0.0);
    // A number without component: nothing computed, nothing printed but the error.
    testutil::Doc_Capture doc;
    // State 1 and a load are present, so the unknown number alone is what prevents the
    // calculation.
    h.rec.state = 1;
    second_pass_options();
    Comp_Report(&h.rec, 14, doc.stream());
    std::string text = doc.raw();
    EXPECT_NE(Pos(text, "Fehler in den Eingabedaten"), std::string::npos);
    EXPECT_EQ(Pos(text, "maximale Ausnutzung"), std::string::npos);
}

} // namespace
