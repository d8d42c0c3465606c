// Welded plate connection: input check, copy, data block and report; the
// weld description printout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/kiv.h"
#include "stahl_ec3/elements/test_weld_util.h"

namespace {

const std::string X = "╬/.╬r";

class WeldConn : public Weld_Conn_Test {};

TEST_F(WeldConn, InitClearsInputsAndKeepsResults)
{
    Weld_Conn_Rec r;
    std::memset(&r, 0x11, sizeof r);
    r.U_max = 0.75;
    EXPECT_EQ(Weld_Conn_Init(&r), 1);
    EXPECT_EQ(r.weld.theta, 90.0);
    EXPECT_EQ(r.weld.a, 0.0);
    EXPECT_EQ(r.side, 0);
    EXPECT_EQ(r.options, 0);
    EXPECT_EQ(r.N, 0.0);
    EXPECT_EQ(r.F_w_Ed, 0.0);
    EXPECT_EQ(r.gamma, nullptr);
    EXPECT_EQ(r.l_eff, 0.0);
    EXPECT_EQ(r.plate1.t, 0.0);
    EXPECT_EQ(r.U_max, 0.75);
    EXPECT_EQ(Weld_Conn_Init(nullptr), 0);
}

TEST_F(WeldConn, PlugWeldRules)
{
    c.weld.type = WELD_PLUG;
    c.weld.d = 26.0;
    c.weld.l = 26.0;
    c.weld.a = 16.0;
    c.plate1 = Weld_Test_Plate(20.0);
    // d = 26 < t1 + 8 = 28 mm.
    Weld_Doc doc;
    EXPECT_EQ(Weld_Conn_Check(&c, doc.f(), 1, 0), 1);
    EXPECT_EQ(c.side, 1);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Lochdurchmesser d = 26.0 mm < 8 mm + t = 28.0 mm  " +
                                     std::string(Doc_Get_Verdict_Not_Ok()) + "\n"));
    EXPECT_TRUE(
        Weld_Contains(t, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "));
    auto boxes = Weld_Take_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Lochdurchmesser d = 26.0 mm < erf d = 28.0 mm");

    // d = 30 mm and a = 16 = max(20 / 2, 16) mm hold.
    c.weld.d = c.weld.l = 30.0;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.l_eff, 30.0);

    // In a 12 mm plate the plug must be 12 mm thick: a = 10 gives "!=".
    c.plate1 = Weld_Test_Plate(12.0);
    c.weld.a = 10.0;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Conn_Check(&c, doc2.f(), 0, 0), 1);
    EXPECT_TRUE(
        Weld_Contains(doc2.text(), "Dicke der Lochschweißung für t ¾ 16 mm:  a = 10.0 mm != t = 12.0 mm  "));
    // A thickness that is no number is not equal to t: it fails, never passes as "=".
    c.weld.a = std::nan("");
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 1);
    c.weld.a = 12.0;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 0);

    // t1 = 40 mm: a_req = t1 / 2 = 20 mm.
    c.plate1 = Weld_Test_Plate(40.0);
    c.weld.d = c.weld.l = 50.0;
    c.weld.a = 18.0;
    Weld_Doc doc3;
    EXPECT_EQ(Weld_Conn_Check(&c, doc3.f(), 0, 0), 1);
    EXPECT_TRUE(
        Weld_Contains(doc3.text(), "Dicke der Lochschweißung für t > 32 mm:  a = 18.0 mm < t/2 = 20.0 mm  "));
}

// The closing line of a plug or slot weld its rules refuse is filed once,
// with the text of the printed line, whether the check prints or runs
// silently: a plug d = 26 < t_1 + 8 = 28 mm in a 20 mm plate, a slot
// d = 39 < 4 t_1 = 40 mm in the 10 mm plate.
TEST_F(WeldConn, RefusedHoleWeldClosingLineIsFiledWithOrWithoutReport)
{
    struct Case {
        const char *what;
        int type;
        double d, l, a, t1;
    };
    const Case cases[] = {
        {"plug", WELD_PLUG, 26.0, 26.0, 16.0, 20.0},
        {"slot", WELD_SLOT, 39.0, 100.0, 5.0, 10.0},
    };
    const std::string record = "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden";
    for (const Case &k : cases) {
        for (const bool printing : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (printing ? ", printed" : ", silent"));
            SetUp();
            c.weld.type = k.type;
            c.weld.d = k.d;
            c.weld.l = k.l;
            c.weld.a = k.a;
            c.plate1 = Weld_Test_Plate(k.t1);
            const testutil::Filed_Run run = testutil::Run_Filed(
                [&](FILE *doc) { EXPECT_EQ(Weld_Conn_Check(&c, doc, 0, 0), 1); }, printing);
            EXPECT_EQ(testutil::Record_Count(run.records, DIAG_INPUT_ERROR, record), 1);
            if (printing) {
                EXPECT_EQ(testutil::Plain_Line_With(run.text, "Fehler in den Eingabedaten"), record);
            }
        }
    }
}

TEST_F(WeldConn, SlotWeldRules)
{
    // 10 mm plate, d = 40 mm = 4 t: the rule d >= 4 t holds exactly, its
    // line shows the greater-or-equal sign; N is ignored.
    c.weld.type = WELD_SLOT;
    c.weld.d = 40.0;
    c.weld.l = 100.0;
    c.N = 50000.0;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Conn_Check(&c, doc.f(), 0, 1), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t, "Lochdurchmesser d = 40.0 mm ‗ 4" + X + "t = 40.0 mm  " +
                                     std::string(Doc_Get_Verdict_Ok()) + "\n"));
    EXPECT_TRUE(Weld_Contains(t, "Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen,  "
                                 "N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n"));
    EXPECT_EQ(c.l_eff, 120.0); // 2 (l - d)
    // Within the tolerance below 4 t the rule holds, and the sign with it.
    c.weld.d = 39.9995;
    Weld_Doc band;
    EXPECT_EQ(Weld_Conn_Check(&c, band.f(), 0, 1), 0);
    EXPECT_TRUE(Weld_Contains(band.text(), "Lochdurchmesser d = 40.0 mm ‗ 4" + X + "t = 40.0 mm  " +
                                               std::string(Doc_Get_Verdict_Ok()) + "\n"))
        << band.text();
    c.weld.d = 39.0;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 1);
}

// Each hole rule of a slot or plug weld not kept says the same numbers in its
// report line, its box (in the box's words) and its sink entry, all made
// from one record: d >= t_1 + 8 mm and a = t_1 (t_1 <= 16 mm), a >= t_1 / 2
// (t_1 > 32 mm) for plugs, d >= 4 t_1 for slots.
TEST_F(WeldConn, HoleWeldRulesSayTheirNumbersAlikeInLineBoxAndSink)
{
    const struct Case {
        const char *what;
        int type;
        double d, a, t1;
        const char *line, *box, *sink;
        double value, limit;
    } cases[] = {
        {"plug hole: 26 < 20 + 8", WELD_PLUG, 26.0, 16.0, 20.0,
         "Lochdurchmesser d = 26.0 mm < 8 mm + t = 28.0 mm  ",
         "Lochdurchmesser d = 26.0 mm < erf d = 28.0 mm", "Lochdurchmesser d = 26.0 mm < 8 mm + t = 28.0 mm",
         26.0, 28.0},
        {"plug throat: 10 != 12", WELD_PLUG, 30.0, 10.0, 12.0,
         "Dicke der Lochschweißung für t ¾ 16 mm:  a = 10.0 mm != t = 12.0 mm  ",
         "Dicke der Lochschweißung a = 10.0 mm != erf a = 12.0 mm",
         "Dicke der Lochschweißung für t ¾ 16 mm: a = 10.0 mm != t = 12.0 mm", 10.0, 12.0},
        {"plug throat: 18 < 40 / 2", WELD_PLUG, 50.0, 18.0, 40.0,
         "Dicke der Lochschweißung für t > 32 mm:  a = 18.0 mm < t/2 = 20.0 mm  ",
         "Dicke der Lochschweißung a = 18.0 mm < erf a = 20.0 mm",
         "Dicke der Lochschweißung für t > 32 mm: a = 18.0 mm < t/2 = 20.0 mm", 18.0, 20.0},
        {"slot: 39 < 4 * 10", WELD_SLOT, 39.0, 5.0, 10.0, "Lochdurchmesser d = 39.0 mm < 4╬/.╬rt = 40.0 mm  ",
         "Lochdurchmesser d = 39.0 mm < erf d = 40.0 mm", "Lochdurchmesser d = 39.0 mm < 4×t = 40.0 mm", 39.0,
         40.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        c.weld.type = k.type;
        c.weld.d = k.d;
        c.weld.l = k.type == WELD_SLOT ? 100.0 : k.d;
        c.weld.a = k.a;
        c.plate1 = Weld_Test_Plate(k.t1);
        Weld_Doc doc;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(Weld_Conn_Check(&c, doc.f(), 1, 0), 1);
        }
        EXPECT_TRUE(Weld_Contains(doc.text(), k.line + std::string(Doc_Get_Verdict_Not_Ok()) + "\n"))
            << doc.text();
        EXPECT_EQ(Weld_Take_Boxes(), std::vector<std::string>{k.box});
        ASSERT_FALSE(sink.records.empty());
        const Diag_Rec &r = sink.records[0];
        EXPECT_EQ(r.kind, DIAG_INPUT_ERROR);
        EXPECT_EQ(r.text, k.sink);
        EXPECT_EQ(r.value, k.value);
        EXPECT_EQ(r.limit, k.limit);
        EXPECT_EQ(r.unit, "mm");
    }
}

TEST_F(WeldConn, ButtWeldThroatIsRestored)
{
    // Fully penetrated T-joint weld, side 0, t2 = 20: checked with a = 10 mm, a comes back.
    c.weld.type = WELD_BUTT;
    c.weld.full_penetration = 1;
    c.weld.a = 0.0;
    c.plate2 = Weld_Test_Plate(20.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Conn_Check(&c, doc.f(), 0, 1), 0);
    EXPECT_EQ(c.weld.a, 0.0);
    EXPECT_TRUE(Weld_Contains(doc.text(), "wirksame Nahtdicke a = t╬\\2╬r = 20.0 mm\n"));
}

TEST_F(WeldConn, RulesLeftToTheCaller)
{
    // Option 4: a 2 mm plate is not reported here.
    c.options = WELD_OPT_NO_RULES;
    c.plate1 = Weld_Test_Plate(2.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Conn_Check(&c, doc.f(), 1, 0), 0);
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(c.l_eff, 100.0);
    // Without option 4 the plate check reports a plate thinner than 1 mm.
    c.options = 0;
    c.plate1 = Weld_Test_Plate(0.5);
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 1);
}

// The check hands out whether a fillet weld is too short to carry load
// (EN 1993-1-8 4.5.1(2): l_eff >= 30 mm and >= 6 a), which is no input error,
// and the silent verdict for a record checked before says the same. Not full
// length: l_eff = l_w - 2 a. With the rules left to the caller neither says so.
TEST_F(WeldConn, TheCheckHandsOutWhetherAFilletWeldCarriesLoad)
{
    struct Case {
        double a, l_w;
        int full_length, options, not_load_bearing;
    };
    const Case cases[] = {
        {5.0, 39.0, 0, 0, 1},                 // l_eff = 39 - 10 = 29 < 30
        {5.0, 40.0, 0, 0, 0},                 // l_eff = 30 = 6 a
        {8.0, 40.0, 1, 0, 1},                 // l_eff = 40 < 6 x 8 = 48
        {8.0, 48.0, 1, 0, 0},                 // l_eff = 48 = 6 a
        {5.0, 29.0, 1, WELD_OPT_NO_RULES, 0}, // the caller's rules
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "a " << k.a << " l_w " << k.l_w);
        c.weld.a = k.a;
        c.weld.l_w = k.l_w;
        c.weld.full_length = k.full_length;
        c.options = k.options;
        c.plate1 = Weld_Test_Plate(20.0);
        c.plate2 = Weld_Test_Plate(20.0);
        int not_load_bearing = -1;
        EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0, &not_load_bearing), 0);
        EXPECT_EQ(not_load_bearing, k.not_load_bearing);
        EXPECT_EQ(Weld_Conn_Not_Load_Bearing(&c), k.not_load_bearing);
    }
}

TEST_F(WeldConn, PenetrationIsLimited)
{
    // 90°, a = 5: e_lim1 = 5 / cos 45° - sin 45° * 5 / sin 90° = 3.536 mm.
    c.weld.e = 4.0;
    c.side = 1;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 0);
    EXPECT_NEAR(c.weld.e, 5.0 * std::sqrt(2.0) - 5.0 / std::sqrt(2.0), 1e-9);
    // Both sides, t2 = 10: e_lim2 = (10 - max(2, 3)) / 2 = 3.5 mm.
    c.weld.e = 4.0;
    c.side = 0;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 0);
    EXPECT_NEAR(c.weld.e, 3.5, 1e-9);
    // With a filler plate the depth is left alone.
    c.weld.e = 4.0;
    c.filler = 1;
    EXPECT_EQ(Weld_Conn_Check(&c, nullptr, 0, 0), 0);
    EXPECT_EQ(c.weld.e, 4.0);
}

TEST_F(WeldConn, CopyLeavesGammaAndResults)
{
    c.N = 1.0;
    c.M_p = 2.0;
    c.V_s = 3.0;
    c.F_tau_p = 4.0;
    c.tau_s = 5.0;
    c.t_p = 6.0;
    c.filler = 1;
    c.side = 2;
    c.options = 8;
    c.load_mode = 2;
    c.summary = 1;
    c.checked = 1;
    c.l_eff = 90.0;
    c.U_max = 0.8;
    Weld_Conn_Rec d;
    Weld_Conn_Init(&d);
    Matl_Gamma_Rec other = Weld_Test_Gamma();
    d.gamma = &other;
    Weld_Conn_Copy(&c, &d);
    EXPECT_EQ(d.gamma, nullptr);
    EXPECT_EQ(d.N, 1.0);
    EXPECT_EQ(d.M_p, 2.0);
    EXPECT_EQ(d.V_s, 3.0);
    EXPECT_EQ(d.F_tau_p, 4.0);
    EXPECT_EQ(d.tau_s, 5.0);
    EXPECT_EQ(d.t_p, 6.0);
    EXPECT_EQ(d.filler, 1);
    EXPECT_EQ(d.side, 2);
    EXPECT_EQ(d.options, 8);
    EXPECT_EQ(d.load_mode, 2);
    EXPECT_EQ(d.summary, 0);
    EXPECT_EQ(d.checked, 0);
    EXPECT_EQ(d.with_loads, 0);
    EXPECT_EQ(d.l_eff, 0.0);
    EXPECT_EQ(Weld_Compare(&c.weld, &d.weld), 1);
    EXPECT_EQ(d.plate1.t, 10.0);
    Weld_Conn_Copy(nullptr, &d);
    EXPECT_EQ(d.N, 0.0);
    EXPECT_EQ(d.weld.theta, 90.0);
    Weld_Conn_Copy(&c, nullptr);
}

// The block of c with its version and the tail cut as an older version has it.
std::string block_as_version(const Weld_Conn_Rec &c, int version, int drop_tail)
{
    FILE *fp = std::tmpfile();
    EXPECT_EQ(Weld_Conn_Write(fp, &c), 0);
    std::string s = testutil::Stream_Text(fp);
    std::fclose(fp);
    EXPECT_EQ(s.substr(0, 3), " 6\n");
    s = testutil::Joined({" ", std::to_string(version), "\n", s.substr(3)});
    for (int i = 0; i < drop_tail; i++) {
        size_t end = s.find_last_not_of(" \n");
        size_t start = s.find_last_of(" ", end);
        s = s.substr(0, start) + "\n";
    }
    return s;
}

TEST_F(WeldConn, DataBlockRoundTrip)
{
    c.weld.e = 1.5;
    c.weld.theta = 75.0;
    c.side = 2;
    c.filler = 1;
    c.t_p = 4.0;
    c.options = 8 | 0x20;
    c.load_mode = 2;
    c.N = 11.0;
    c.M_p = 12.0;
    c.M_s = 13.0;
    c.V_p = 14.0;
    c.V_s = 15.0;
    c.F_sigma = 16.0;
    c.F_tau_s = 17.0;
    c.F_tau_p = 18.0;
    c.sigma_s = 19.0;
    c.tau_s = 20.0;
    c.tau_p = 21.0;
    c.F_w_Ed = 22.0;
    c.sigma_w_Ed = 23.0;
    FILE *fp = std::tmpfile();
    ASSERT_EQ(Weld_Conn_Write(fp, &c), 0);
    const std::string s = testutil::Stream_Text(fp);
    // Version, the weld block, three plate blocks; the filler flag is the last value but one.
    EXPECT_EQ(s.substr(0, 6), " 6\n 2\n");
    EXPECT_TRUE(Weld_Contains(s, " 40 2 11.000000 14.000000 13.000000 15.000000 16.000000 17.000000 "
                                 "18.000000 19.000000 20.000000 21.000000 22.000000 23.000000 2 1 "
                                 "12.000000\n"));
    std::rewind(fp);
    Weld_Conn_Rec r;
    Weld_Conn_Init(&r);
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(Weld_Compare(&c.weld, &r.weld), 1);
    EXPECT_EQ(r.plate1.t, 10.0);
    EXPECT_EQ(r.plate2.t, 10.0);
    EXPECT_EQ(r.t_p, 4.0);
    EXPECT_EQ(r.side, 2);
    EXPECT_EQ(r.filler, 1);
    EXPECT_EQ(r.options, 0x28);
    EXPECT_EQ(r.load_mode, 2);
    const double got[] = {r.N,       r.M_p,     r.M_s,   r.V_p,   r.V_s,    r.F_sigma,   r.F_tau_s,
                          r.F_tau_p, r.sigma_s, r.tau_s, r.tau_p, r.F_w_Ed, r.sigma_w_Ed};
    for (int i = 0; i < 13; i++) EXPECT_EQ(got[i], 11.0 + i) << i;
    EXPECT_TRUE(Weld_Take_Boxes().empty());
    EXPECT_EQ(Weld_Conn_Write(nullptr, &c), 1);
    EXPECT_EQ(Weld_Conn_Read(nullptr, &r), 1);
}

TEST_F(WeldConn, OlderBlocks)
{
    Weld_Conn_Rec r;
    // Version 5: the stored side value has the opposite sense (0 reads as 1, 1 as 0).
    c.side = 0;
    FILE *fp = testutil::Text_Stream(block_as_version(c, 5, 0));
    Weld_Conn_Init(&r);
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.side, 1);
    c.side = 1;
    fp = testutil::Text_Stream(block_as_version(c, 5, 0));
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.side, 0);

    // Version 4, both welds (stored 1 means side 0), load mode 1: forces per length doubled,
    // with the conversion message once.
    c.side = 1;
    c.load_mode = 1;
    c.F_sigma = 100.0;
    c.F_tau_s = 200.0;
    c.F_tau_p = 300.0;
    c.F_w_Ed = 400.0;
    fp = testutil::Text_Stream(block_as_version(c, 4, 0));
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.side, 0);
    EXPECT_EQ(r.F_sigma, 200.0);
    EXPECT_EQ(r.F_tau_s, 400.0);
    EXPECT_EQ(r.F_tau_p, 600.0);
    EXPECT_EQ(r.F_w_Ed, 800.0);
    auto boxes = Weld_Take_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                        "Nahtlänge bezogen. ***");
    // In refresh mode no message.
    refresh_mode = 1;
    fp = testutil::Text_Stream(block_as_version(c, 4, 0));
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    refresh_mode = 0;
    EXPECT_TRUE(Weld_Take_Boxes().empty());

    // Version 2: no filler flag and no M_p; the flag follows the filler thickness.
    c.load_mode = 0;
    c.t_p = 5.0;
    c.filler = 0;
    c.M_p = 9.0;
    fp = testutil::Text_Stream(block_as_version(c, 2, 2));
    Weld_Conn_Init(&r);
    r.M_p = 3.0;
    ASSERT_EQ(Weld_Conn_Read(fp, &r), 0);
    std::fclose(fp);
    EXPECT_EQ(r.filler, 1);
    EXPECT_EQ(r.M_p, 3.0); // kept
    EXPECT_EQ(r.t_p, 5.0);

    // A newer block is refused.
    fp = testutil::Text_Stream(block_as_version(c, 7, 0));
    EXPECT_EQ(Weld_Conn_Read(fp, &r), 1);
    std::fclose(fp);
    EXPECT_EQ(Weld_Take_Boxes().size(), 1u);
}

TEST_F(WeldConn, Report)
{
    // Fillet weld l_w = 100, a = 5, not full length: l_eff = 90 mm; load mode 1 with
    // F_w,Ed = 100000 N/m: total force 100000 * 90 * 1e-6 = 9.00 kN.
    c.weld.full_length = 0;
    c.load_mode = 1;
    c.F_w_Ed = 100000.0;
    c.material_once = 1;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Conn_Print(&c, doc.f(), 1), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Weld_Contains(t,
                              "╬HVerbindungsmittel\nKehlnaht, beidseitig, Nahtdicke a = 5.0 mm, "
                              "Nahtlänge l╬\\w╬r = 100.0 mm\n╬HAnschlussbleche\n"
                              "Blech 1 mit Dicke t╬\\1╬r = 10.0 mm\nBlech 2 mit Dicke t╬\\2╬r = 10.0 mm\n"));
    EXPECT_TRUE(Weld_Contains(t, "╬HNachweise\nvereinfachtes Verfahren\n"
                                 "Bemessungskraft in der Schweißnaht (gesamt)  F╬\\w,Ed╬r = 9.00 kN\n"));
    EXPECT_EQ(Doc_Get_Left_Indent(), 0.0);

    // Internal forces of a one-sided weld with the eccentricity moment.
    c.load_mode = 0;
    c.side = 1;
    c.options = 8 | 0x20;
    c.N = 100000.0;
    c.V_p = 25000.0;
    Weld_Doc doc2;
    Weld_Conn_Print(&c, doc2.f(), 1);
    const std::string t2 = doc2.text();
    EXPECT_TRUE(Weld_Contains(t2,
                              "richtungsbezogenes Verfahren\nBemessungsschnittgrößen im Anschlussblech 2\n"
                              "Normalkraft  N╬\\Ed╬r = 100.00 kN\n"
                              "Querkraft parallel zur Nahtachse  V╬\\p,Ed╬r = 25.00 kN\n"
                              "einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer "
                              "Belastung berücksichtigen\n"));
    EXPECT_EQ(Weld_Conn_Print(&c, nullptr, 1), 0);
}

TEST(WeldPrint, Descriptions)
{
    struct Case {
        Weld_Rec w;
        int side, filler, mode;
        const char *text;
    } cases[] = {
        {{WELD_FILLET, 5, 0, 120, 90, 0, 0, 0, 1},
         0,
         0,
         0,
         "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm (voll ausgeführt)\n"},
        {{WELD_FILLET, 5, 0, 120, 60, 0, 0, 0, 1},
         0,
         0,
         0,
         "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm (voll ausgeführt),\n"
         "Öffnungswinkel ┌ = 60° / 120°\n"},
        // a' = 6 - 2 cos 45° = 4.6 mm
        {{WELD_FILLET, 6, 2, 0, 90, 0, 0, 0, 0},
         0,
         0,
         0,
         "Kehlnaht, beidseitig, wirks. Nahtdicke a = 6.0 mm\n"
         "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 4.6 mm\n"},
        // 60°, both sides: a' = 6 - 2 cos 30° = 4.3, a'' = 6 - 2 cos 60° = 5.0
        {{WELD_FILLET, 6, 2, 0, 60, 0, 0, 0, 0},
         0,
         0,
         0,
         "Kehlnaht, beidseitig, wirks. Nahtdicke a = 6.0 mm, Öffnungswinkel ┌ = 60° / 120°\n"
         "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt a' = 4.3 mm (links),  a'' = 5.0 mm "
         "(rechts)\n"},
        {{WELD_FILLET, 6, 2, 0, 90, 0, 0, 0, 0},
         1,
         1,
         0,
         "Kehlnaht, einseitig, wirks. Nahtdicke a = 6.0 mm\n"},
        {{WELD_PLUG, 12, 0, 0, 90, 20, 0, 0, 0},
         1,
         0,
         0,
         "Lochschweißung, Lochdurchmesser d = 20.0 mm, Dicke der Lochschweißung a = 12.0 mm\n"},
        {{WELD_SLOT, 5, 0, 0, 90, 40, 100, 0, 0},
         1,
         0,
         0,
         "Schlitznaht, Schlitzdurchmesser d = 40.0 mm, Schlitzlänge l = 100.0 mm, Nahtdicke a = 5.0 mm\n"},
        {{WELD_BUTT, 0, 0, 0, 0, 0, 0, 1, 0}, 0, 0, 0, "Stumpfnaht (durchgeschweißt), Stoß\n"},
        {{WELD_BUTT, 4, 0, 200, 70, 0, 0, 0, 0},
         1,
         0,
         0,
         "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 200.0 "
         "mm,\n"
         "Öffnungswinkel ┌ = 70°\n"},
        {{WELD_FILLET, 5, 0, 120, 90, 0, 0, 0, 1},
         0,
         0,
         1,
         "Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm (voll ausgeführt)\n"},
        {{WELD_FILLET, 5, 0, 0, 90, 0, 0, 0, 1}, 0, 0, 3, "Kehlnaht, Nahtdicke a = 5.0 mm\n"},
        {{WELD_FILLET, 5, 0, 0, 90, 0, 0, 0, 1}, -1, 0, 0, "Kehlnaht, Nahtdicke a = 5.0 mm\n"},
        {{WELD_SLOT, 5, 0, 0, 90, 40, 100, 0, 0}, 1, 0, 2, ""},
        {{WELD_BUTT, 5, 0, 0, 90, 0, 0, 0, 0}, 1, 0, 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Weld_Doc doc;
        Weld_Print(&c.w, c.side, c.filler, doc.f(), c.mode);
        EXPECT_EQ(doc.text(), c.text);
    }
    Weld_Print(&cases[0].w, 0, 0, nullptr, 0);
    Weld_Print(nullptr, 0, 0, stdout, 0);
}

} // namespace
