// The welded connection record: reset, copy, the input check with its
// normalisation of the weld slots, and the module's data file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/sections/xsect_test_util.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"
#include "wconn_test_util.h"

// The test library with the HE280A of the defaults, shared by every test of this program.
static ::testing::Environment *const library_env =
    ::testing::AddGlobalTestEnvironment(new xsect_test::Library_Environment);

namespace {

using wconn_test::Fill_Flat_Tee;
using wconn_test::Wconn_Holder;

struct Refresh_Guard {
    int saved = refresh_mode;
    Refresh_Guard() { refresh_mode = 1; }
    ~Refresh_Guard() { refresh_mode = saved; }
};

// A welded I section 300 x 200, web 10, flanges 15 mm, on a 20 mm plate,
// with single welds of 5 mm on all twelve edges.
void Fill_I_All_Edges(Wconn_Rec *rec, int seam, int all_round)
{
    Wconn_Reset(rec);
    Wconn_Weld_Rec &w = rec->weld;
    w.uniform_grade = 1;
    Matl_Set_From_Grade(&w.material);
    w.section = xsect_test::Param(XSECT_I, 300, 10, 200, 15, 200, 15, 0, 0);
    w.section.a_o = w.section.a_u = 5.0;
    w.plate.t = 20.0;
    w.seam_type = seam;
    w.all_round = all_round;
    w.weld_count = 12;
    for (int i = 0; i < 12; i++) {
        w.weld_number[i] = i + 1;
        w.weld_a[i] = 5.0;
        w.weld_l[i] = 50.0;
    }
}

// ---------------------------------------------------------------------------
// Input check

TEST(Wconn_Check_Input, SingleButtWeldsOnAFlatBarTakeTheReducedThickness)
{
    // Flat bar 100 x 10, throats 6 mm entered. Reduced thickness t - max(0.2 t, 3)
    // = 10 - 3 = 7 mm; halved when both faces carry a weld.
    struct Case {
        bool both_faces;
        int skip_throat_check;
        double expected;
    } cases[] = {
        {true, 0, 3.5},  // 7 / 2
        {false, 0, 6.0}, // limit 7, the 6 stays
        {true, 1, 5.0},  // throat rules off: limit t = 10, halved
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        Wconn_Holder h;
        Fill_Flat_Tee(&h.rec, 100, 10, 20, 6, 100, 0);
        Wconn_Weld_Rec &w = h.rec.weld;
        w.seam_type = WCONN_SEAM_BUTT;
        w.skip_throat_check = c.skip_throat_check;
        w.weld_a[1] = w.weld_a[2] = 6.0;
        if (!c.both_faces) w.weld_a[2] = 0.0;
        // The check judges a copy: the weld part stays byte for byte as it was.
        Wconn_Weld_Rec before;
        std::memcpy(&before, &w, sizeof w);
        EXPECT_EQ(0, Wconn_Check_Input(&w, nullptr, 0, 0));
        EXPECT_EQ(std::memcmp(&before, &w, sizeof w), 0);
        Wconn_Complete_Input(&w);
        EXPECT_DOUBLE_EQ(c.expected, w.weld_a[1]);
        if (c.both_faces) {
            EXPECT_DOUBLE_EQ(c.expected, w.weld_a[2]);
        }
    }
}

TEST(Wconn_Check_Input, FullPenetrationOnAnISectionTakesHalfThePlateThicknesses)
{
    Wconn_Holder h;
    Fill_I_All_Edges(&h.rec, WCONN_SEAM_BUTT, 1);
    Wconn_Weld_Rec &w = h.rec.weld;
    w.full_penetration = 1;
    w.weld_a[0] = 99.0; // whatever was entered
    EXPECT_EQ(0, Wconn_Check_And_Complete_Input(&w, nullptr, 0, 0));
    for (int slot : {0, 1, 5, 3, 4, 7}) EXPECT_DOUBLE_EQ(7.5, w.weld_a[slot]) << slot; // t_f / 2
    for (int slot : {2, 6}) EXPECT_DOUBLE_EQ(5.0, w.weld_a[slot]) << slot;             // t_w / 2
    for (int slot = 8; slot <= 11; slot++) EXPECT_EQ(0.0, w.weld_a[slot]) << slot;
}

TEST(Wconn_Check_Input, SingleWeldsLeaveTheFlangeTipsOfAnISection)
{
    for (int all_round : {0, 1}) {
        SCOPED_TRACE(all_round);
        Wconn_Holder h;
        Fill_I_All_Edges(&h.rec, WCONN_SEAM_FILLET, all_round);
        Wconn_Weld_Rec &w = h.rec.weld;
        w.weld_a[4] = -2.0;
        EXPECT_EQ(0, Wconn_Check_And_Complete_Input(&w, nullptr, 0, 0));
        for (int slot = 0; slot < 8; slot++) EXPECT_EQ(slot + 1, w.weld_number[slot]);
        for (int slot = 8; slot < 12; slot++) EXPECT_EQ(all_round ? slot + 1 : 0, w.weld_number[slot]);
        EXPECT_EQ(0.0, w.weld_a[4]); // a negative throat becomes 0
        EXPECT_EQ(5.0, w.weld_a[8]); // fillet throats are not limited
    }
}

TEST(Wconn_Check_Input, ATubeIsAlwaysWeldedAllRound)
{
    Wconn_Holder h;
    Wconn_Weld_Rec &w = h.rec.weld;
    w.uniform_grade = 1;
    Matl_Set_From_Grade(&w.material);
    w.section = xsect_test::Param(XSECT_TUBE, 168.3, 8.0);
    w.plate.t = 20.0;
    w.all_round = 0;
    EXPECT_EQ(0, Wconn_Check_And_Complete_Input(&w, nullptr, 0, 0));
    EXPECT_EQ(1, w.all_round);
}

TEST(Wconn_Check_Input, AFaultyPlateOrSectionIsAnInputErrorInTheDocument)
{
    Refresh_Guard refresh;
    Wconn_Holder h;
    Fill_Flat_Tee(&h.rec, 100, 10, 20, 5, 100, 1);
    testutil::Doc_Capture doc;
    h.rec.weld.plate.t = NAN;
    EXPECT_EQ(1, Wconn_Check_And_Complete_Input(&h.rec.weld, doc.stream(), 0, 0));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Blechdicke"));
    h.rec.weld.plate.t = 20.0;
    h.rec.weld.section.h = -5.0;
    EXPECT_EQ(1, Wconn_Check_And_Complete_Input(&h.rec.weld, nullptr, 0, 0));
}

// ---------------------------------------------------------------------------
// Record

TEST(Wconn_Record, ResetGivesOneEmptyCaseAndNoResults)
{
    Wconn_Holder h;
    EXPECT_EQ(1, h.rec.loads.count);
    EXPECT_STREQ(" ", h.rec.loads.cases[0].name);
    EXPECT_NE(nullptr, h.rec.results);
    EXPECT_EQ(-1, h.rec.governing_case);
    EXPECT_EQ(0, Wconn_Load_Case_Has_Forces(&h.rec, 0));
    h.rec.loads.cases[0].M_x = 0.002;
    EXPECT_EQ(1, Wconn_Load_Case_Has_Forces(&h.rec, 0));
    h.rec.loads.cases[0].M_x = NAN; // no number is no empty case
    EXPECT_EQ(1, Wconn_Load_Case_Has_Forces(&h.rec, 0));
}

TEST(Wconn_Record, ACopyCarriesTheInputButNoResults)
{
    Wconn_Holder a, b;
    Fill_Flat_Tee(&a.rec, 120, 12, 25, 4, 80, 0);
    Wconn_Load_Alloc(&a.rec, 2);
    a.rec.loads.cases[1].N = 5000.0;
    a.rec.governing_case = 2;
    a.rec.error_flag = 1;
    a.rec.max_utilisation = 0.7;
    EXPECT_EQ(0, Wconn_Copy(&a.rec, &b.rec));
    EXPECT_EQ(-1, b.rec.governing_case);
    EXPECT_EQ(0, b.rec.error_flag);
    EXPECT_EQ(0.0, b.rec.max_utilisation);
    EXPECT_EQ(2, b.rec.loads.count);
    EXPECT_EQ(5000.0, b.rec.loads.cases[1].N);
    EXPECT_EQ(4.0, b.rec.weld.weld_a[2]);
    EXPECT_EQ(80.0, b.rec.weld.weld_l[1]);
    EXPECT_EQ(120.0, b.rec.weld.section.h);
    EXPECT_EQ(-1, b.rec.weld.shear_split);
    EXPECT_EQ(0, Wconn_Copy(nullptr, &b.rec));
}

// ---------------------------------------------------------------------------
// Data file

std::string Written(Wconn_Rec *rec)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(0, Wconn_Write_Datafile(out.f, rec));
    return out.text();
}

TEST(Wconn_Datafile, WritingAndReadingBackKeepsEveryInputField)
{
    Refresh_Guard refresh;
    Wconn_Holder a, b;
    Fill_Flat_Tee(&a.rec, 120, 12, 25, 4, 80, 0);
    a.rec.weld_method = 1;
    a.rec.gamma_m = 1.1;
    Wconn_Weld_Rec &w = a.rec.weld;
    w.contact_share = 0.25;
    w.skip_length_check = 1;
    w.a_w_fo = 6.0;
    w.a_w_fu = 3.0;
    w.neglect_short_welds = 1;
    Wconn_Load_Alloc(&a.rec, 2);
    a.rec.loads.force_units = 1;
    std::snprintf(a.rec.loads.cases[0].name, WCONN_LOAD_NAME_SIZE, "%s", "LK 1 mit Wind");
    a.rec.loads.cases[0].N = -125000.0;
    a.rec.loads.cases[1].M_x = 2.5e6;
    a.rec.loads.cases[1].V_y = 300.0;
    a.rec.options.tolerance = 3.0;
    const std::string text = Written(&a.rec);

    testutil::Input in(text);
    ASSERT_EQ(0, Wconn_Read_Datafile(in.f, &b.rec));
    EXPECT_EQ(text, Written(&b.rec));
    EXPECT_EQ(1, b.rec.weld_method);
    EXPECT_EQ(0.25, b.rec.weld.contact_share);
    EXPECT_EQ(6.0, b.rec.weld.a_w_fo);
    EXPECT_EQ(1, b.rec.weld.neglect_short_welds);
    EXPECT_STREQ("LK 1 mit Wind", b.rec.loads.cases[0].name);
    EXPECT_EQ(2.5e6, b.rec.loads.cases[1].M_x);
    EXPECT_EQ(1, b.rec.loads.force_units);
    EXPECT_EQ(3.0, b.rec.options.tolerance);
    EXPECT_EQ(Xsect_Equal(&a.rec.weld.section, &b.rec.weld.section), 1);
}

// A written file in two parts around the line " <all_round> <count>\n".
struct File_Parts {
    std::string head, weld_rest;
};

File_Parts Split_At_Slots(const std::string &text, const std::string &slot_line)
{
    size_t at = text.find(slot_line);
    EXPECT_NE(std::string::npos, at);
    return {text.substr(0, at), text.substr(at + slot_line.size())};
}

TEST(Wconn_Datafile, AWeldSlotCountOutsideTheArraysIsAReadError)
{
    Refresh_Guard refresh;
    Wconn_Holder a;
    Fill_Flat_Tee(&a.rec, 100, 10, 20, 5, 100, 0);
    const std::string text = Written(&a.rec);
    File_Parts parts = Split_At_Slots(text, " 0 4\n");
    for (int count : {21, -1, 1000000}) {
        SCOPED_TRACE(count);
        Wconn_Holder b;
        std::string bad = parts.head + " 0 " + std::to_string(count) + "\n" + parts.weld_rest;
        testutil::Input in(bad);
        EXPECT_EQ(1, Wconn_Read_Datafile(in.f, &b.rec));
    }
}

TEST(Wconn_Datafile, OlderWeldPartsCarryAllTwentySlots)
{
    Refresh_Guard refresh;
    Wconn_Holder a;
    Fill_Flat_Tee(&a.rec, 100, 10, 20, 5, 100, 0);
    const std::string text = Written(&a.rec);
    // Version 6 as written: " 6\n" weld part version before the grade switch.
    size_t v = text.find(" 6\n");
    ASSERT_NE(std::string::npos, v);
    File_Parts parts = Split_At_Slots(text, " 0 4\n");
    const std::string four = " 0.000000 0.000000 1\n 5.000000 100.000000 2\n 5.000000 100.000000 3\n"
                             " 0.000000 0.000000 4\n";
    ASSERT_EQ(0u, parts.weld_rest.find(four));
    std::string after_slots = parts.weld_rest.substr(four.size());
    // Row 11 in full: " a_w seam full skip_len share skip_throat split", row 12 follows.
    struct Case {
        int version;
        int extra_slots;  // triples after the 20 slots
        std::string rows; // rows 11 and 12 as that version has them
        int shear_split;
        double a_w_fo;
    } cases[] = {
        {3, 0, " 5.000000 0 1 0 0.000000 0 -1 2.0 1.5\n", -1, 2.0},
        {2, 10, " 5.000000 0 1 0 0.000000 0 -1 2.0 1.5\n", -1, 2.0},
        {1, 10, " 5.000000 0 1 0 0.000000 0 -1\n", -1, 5.0}, // flange throats from a_w
        {0, 10, " 5.000000 0 1 0 0.000000\n", 1, 5.0},       // shear split by stiffnesses
    };
    // Rows 11 and 12 of version 6 are one line; the load block follows.
    const std::string row11 = " 5.000000 0 1 0 0.000000 0 -1";
    ASSERT_EQ(0u, after_slots.find(row11));
    size_t row12_end = after_slots.find("\n") + 1;
    const std::string load_block = after_slots.substr(row12_end);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        std::string slots;
        for (int i = 4; i < 20; i++)
            slots += " 1.000000 " + std::to_string(i) + ".000000 " + std::to_string(i + 1) + "\n";
        for (int i = 0; i < c.extra_slots; i++) slots += " 9.000000 9.000000 9\n";
        std::string head = parts.head;
        head.replace(v, 3, " " + std::to_string(c.version) + "\n");
        std::string file = head + " 0 4\n" + four + slots + c.rows + load_block;
        Wconn_Holder b;
        testutil::Input in(file);
        ASSERT_EQ(0, Wconn_Read_Datafile(in.f, &b.rec));
        EXPECT_EQ(4, b.rec.weld.weld_count);
        EXPECT_EQ(18.0, b.rec.weld.weld_l[18]); // slot 18 of the twenty kept
        EXPECT_EQ(20, b.rec.weld.weld_number[19]);
        EXPECT_EQ(c.shear_split, b.rec.weld.shear_split);
        EXPECT_EQ(c.a_w_fo, b.rec.weld.a_w_fo);
        EXPECT_EQ(0, b.rec.weld.full_penetration);
    }
}

TEST(Wconn_Datafile, AFileAskingForTheDefaultsGetsTheHE280AExample)
{
    Refresh_Guard refresh;
    Wconn_Holder h, expected;
    testutil::Input in(" -1\n");
    EXPECT_EQ(2, Wconn_Read_Datafile(in.f, &h.rec));
    Wconn_Set_Defaults(&expected.rec);
    EXPECT_EQ(Written(&expected.rec), Written(&h.rec));
    const Wconn_Weld_Rec &w = h.rec.weld;
    EXPECT_EQ(XSECT_H, w.section.type);
    EXPECT_EQ(35.0, w.plate.t);
    EXPECT_EQ(0.75, w.contact_share);
    EXPECT_EQ(5.0, h.rec.options.scale);
    EXPECT_EQ(12, w.weld_count); // every edge of the I-like section
    // Single fillet welds leave the four flange tips; every other edge is welded with 5 mm.
    for (int slot = 0; slot < 12; slot++) {
        EXPECT_EQ(5.0, w.weld_a[slot]) << slot;
        EXPECT_EQ(slot >= 8 ? 0 : 1, w.weld_number[slot] > 0 ? 1 : 0) << slot;
    }
}

TEST(Wconn_Datafile, ANewerWeldPartIsRefusedNamingTheKindOfFile)
{
    // The weld part of version 7 is newer than the program's 6: refused, and
    // outside refresh mode the warning names the import file while an
    // exchange file is read, else the input file.
    Wconn_Holder a;
    Fill_Flat_Tee(&a.rec, 100, 10, 20, 5, 100, 0);
    std::string text = Written(&a.rec);
    const size_t v = text.find(" 6\n");
    ASSERT_NE(std::string::npos, v);
    text.replace(v, 3, " 7\n");
    struct Mode_Guard {
        int refresh = refresh_mode, import = import_mode;
        ~Mode_Guard()
        {
            refresh_mode = refresh;
            import_mode = import;
            Quorwin_Clear_Message_Log();
        }
    } guard;
    refresh_mode = 0;
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        import_mode = mode;
        Quorwin_Clear_Message_Log();
        Wconn_Holder b;
        testutil::Input in(text);
        EXPECT_EQ(1, Wconn_Read_Datafile(in.f, &b.rec));
        ASSERT_EQ(1u, Quorwin_Message_Log().size());
        std::string said;
        for (const std::string &line : Quorwin_Message_Log()[0].lines) said += line + "\n";
        EXPECT_NE(said.find(mode ? "Die Importdatei ist aktueller als die Programmversion"
                                 : "Die Eingabedatei ist aktueller als die Programmversion"),
                  std::string::npos)
            << said;
    }
}

TEST(Wconn_Datafile, DamagedFilesFail)
{
    Refresh_Guard refresh;
    Wconn_Holder a;
    Fill_Flat_Tee(&a.rec, 100, 10, 20, 5, 100, 0);
    const std::string text = Written(&a.rec);
    struct Case {
        const char *what;
        std::string file;
    } cases[] = {
        {"newer record", " 1\n" + text.substr(3)},
        {"cut short", text.substr(0, text.size() / 2)},
        {"throat not a number",
         [&] {
             std::string t = text;
             t.replace(t.find(" 5.000000 100.000000 2"), 9, " nan");
             return t;
         }()},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Wconn_Holder b;
        testutil::Input in(c.file);
        EXPECT_EQ(1, Wconn_Read_Datafile(in.f, &b.rec));
    }
}

} // namespace
