// The T-stub record: init, reset, copy, host link and its data block with the
// older block versions and the bounded row count.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "stahl_ec3/elements/tstub.h"
#include "testutil.h"

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

// A T-stub with every stored field set to a value of its own.
Tstub_Rec Filled()
{
    Tstub_Rec r;
    Tstub_Init(&r);
    r.n_sr = 4;
    r.n_b = 3;
    r.row_individual = 1;
    r.row_inner = 1;
    r.row_next_to_stiffener = 1;
    r.stored_option = 7;
    r.e = 31;
    r.p = 72;
    r.m = 41;
    r.m2 = 36;
    r.e1 = 51;
    r.m_x = 33;
    r.w_x = 110;
    r.b_p = 250;
    r.w = 61;
    r.b_st = 180;
    r.a_st = 5;
    r.method_4 = 1;
    r.leff_given = 1;
    r.edge_check = 2;
    r.sum_leff_1 = 210;
    r.sum_leff_2 = 230;
    r.flange.t = 20;
    r.flange.l = 300;
    r.stiffener.t = 15;
    r.stiffener.l = 180;
    r.backing_plates = 1;
    r.t_bp = 8;
    Bolt_Set_Defaults(&r.bolt);
    r.kind = 1;
    r.t62_method = 1;
    r.t2 = 12;
    r.t_w = 9;
    r.ih2 = 1;
    r.no_weld_check = 0;
    r.l_stub = 1;
    r.one_bolt_ext = 1;
    r.F_t_Ed[0] = 1000;
    r.F_t_Ed[1] = 2000;
    r.F_t_Ed[2] = 3000;
    return r;
}

std::string Written(const Tstub_Rec &r)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Tstub_Write(f, &r), 0); });
}

// Reads a block from the text into a record initialised first.
int Read_Text(const std::string &text, Tstub_Rec *r)
{
    Tstub_Init(r);
    FILE *f = Text_Stream(text);
    const int result = Tstub_Read(f, r);
    std::fclose(f);
    return result;
}

std::string Plate_Block(double t, double b, double l)
{
    Plate_Rec p;
    Plate_Init(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    FILE *f = std::tmpfile();
    EXPECT_EQ(Plate_Write(f, &p), 0);
    std::string s = Stream_Text(f);
    std::fclose(f);
    return s;
}

std::string Bolt_Block()
{
    Bolt_Rec b;
    Bolt_Set_Defaults(&b);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Bolt_Write(f, &b), 0);
    std::string s = Stream_Text(f);
    std::fclose(f);
    return s;
}

} // namespace

TEST(TstubRecord, InitAndResetGeometry)
{
    Tstub_Rec r;
    std::memset(&r, 0x55, sizeof r);
    EXPECT_EQ(Tstub_Init(&r), 0);
    EXPECT_EQ(r.n_sr, 0);
    EXPECT_EQ(Tstub_Bolts_Per_Row(r.n_sr), 2);
    EXPECT_EQ(r.n_b, 1);
    EXPECT_EQ(r.method_4, 2);
    EXPECT_EQ(r.edge_check, 1);
    EXPECT_EQ(r.weld_simplified, 1);
    EXPECT_EQ(r.gamma, nullptr);
    EXPECT_EQ(r.flange.t, 0.0);
    EXPECT_EQ(r.stiffener.l, 0.0);
    EXPECT_EQ(r.bolt.d, 0.0);
    for (double f : r.F_t_Ed) EXPECT_EQ(f, 0.0);
    EXPECT_EQ(Tstub_Init(nullptr), 0);

    // The reset touches only the geometry and options.
    Tstub_Rec s = Filled();
    EXPECT_EQ(Tstub_Reset_Geometry(&s), &s);
    EXPECT_EQ(s.n_sr, 0);
    EXPECT_EQ(s.n_b, 1);
    EXPECT_EQ(s.e, 0.0);
    EXPECT_EQ(s.sum_leff_2, 0.0);
    EXPECT_EQ(s.method_4, 2);
    EXPECT_EQ(s.edge_check, 1);
    EXPECT_EQ(s.flange.t, 20.0);
    EXPECT_EQ(s.bolt.d, 20.0);
    EXPECT_EQ(s.t_w, 9.0);
    EXPECT_EQ(s.F_t_Ed[2], 3000.0);
}

TEST(TstubRecord, CopyCarriesGivenLengthsButNotLinksOrResults)
{
    Tstub_Rec a = Filled();
    Matl_Gamma_Rec g{};
    a.gamma = &g;
    a.with_loads = 1;
    a.F_T_Rd = 5;
    Tstub_Rec b;
    std::memset(&b, 0x33, sizeof b);
    Tstub_Copy(&a, &b);
    EXPECT_EQ(b.leff_given, 1);
    EXPECT_EQ(b.sum_leff_1, 210.0);
    EXPECT_EQ(b.sum_leff_2, 230.0);
    EXPECT_EQ(b.stiffener.l, 180.0);
    EXPECT_EQ(b.bolt.d, 20.0);
    EXPECT_EQ(b.F_t_Ed[1], 2000.0);
    EXPECT_EQ(b.gamma, nullptr);
    EXPECT_EQ(b.with_loads, 0);
    // A null source leaves the target initialised; a null target is ignored.
    Tstub_Copy(nullptr, &b);
    EXPECT_EQ(b.n_b, 1);
    EXPECT_EQ(b.leff_given, 0);
    Tstub_Copy(&a, nullptr);
}

TEST(TstubRecord, HostLinkAndLStub)
{
    Tstub_Host_Rec host{};
    host.host_value = 4;
    host.with_loads = 1;
    Tstub_Init(&host.tstub);
    host.tstub.ultimate = 1;
    host.tstub.weld_simplified = 0;
    Tstub_Attach_Host(&host);
    EXPECT_EQ(host.tstub.gamma, &host.gamma);
    EXPECT_EQ(host.tstub.host_value, 4);
    EXPECT_EQ(host.tstub.with_loads, 1);
    EXPECT_EQ(host.tstub.print_summary, 1);
    EXPECT_EQ(host.tstub.ultimate, 0);
    EXPECT_EQ(host.tstub.weld_simplified, 1);
    Tstub_Attach_Host(nullptr);

    Tstub_Rec r;
    Tstub_Init(&r);
    r.l_stub = 1;
    EXPECT_EQ(Tstub_Is_L_Stub(&r), 0); // computed lengths, kind 0
    r.kind = 2;
    EXPECT_EQ(Tstub_Is_L_Stub(&r), 1);
    r.kind = 1;
    r.leff_given = 1;
    EXPECT_EQ(Tstub_Is_L_Stub(&r), 1);
    r.l_stub = 0;
    EXPECT_EQ(Tstub_Is_L_Stub(&r), 0);
}

TEST(TstubBlock, LayoutOfThreeRows)
{
    const Tstub_Rec r = Filled();
    const std::string s = Written(r);
    const std::string head = " 8\n 5\n 1 1 1\n 210.000000 230.000000"
                             " 31.000000 51.000000 3 72.000000 41.000000 250.000000 36.000000 33.000000\n"
                             " 1 4 61.000000 180.000000 5.000000 1 110.000000 7\n";
    ASSERT_EQ(s.substr(0, head.size()), head);
    // Kind, method and the load of row 1, then one value for each further row.
    EXPECT_NE(s.find(" 1 1 1000.000000 2000.000000 3000.000000\n 1 12.000000\n"), std::string::npos);
    const std::string tail = " 9.000000 1 0 1 1\n";
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
}

TEST(TstubBlock, WriteAndReadBack)
{
    const Tstub_Rec a = Filled();
    Tstub_Rec b;
    ASSERT_EQ(Read_Text(Written(a), &b), 0);
    EXPECT_EQ(b.n_sr, 4);
    EXPECT_EQ(b.n_b, 3);
    EXPECT_EQ(b.stored_option, 7);
    EXPECT_EQ(b.w_x, 110.0);
    EXPECT_EQ(b.flange.l, 300.0);
    EXPECT_EQ(b.t_bp, 8.0);
    EXPECT_EQ(b.backing_plates, 1);
    EXPECT_EQ(b.bolt.d, 20.0);
    EXPECT_EQ(b.F_t_Ed[2], 3000.0);
    EXPECT_EQ(b.t2, 12.0);
    EXPECT_EQ(b.stiffener.t, 15.0);
    EXPECT_EQ(b.t_w, 9.0);
    EXPECT_EQ(b.ih2, 1);
    EXPECT_EQ(b.l_stub, 1);
    EXPECT_EQ(b.one_bolt_ext, 1);
    // The stored weld-check switch survives the reading, whichever it is.
    EXPECT_EQ(b.no_weld_check, 0);
    Tstub_Rec c = a;
    c.no_weld_check = 1;
    ASSERT_EQ(Read_Text(Written(c), &b), 0);
    EXPECT_EQ(b.no_weld_check, 1);
}

TEST(TstubBlock, RowCountOutsideTheTwentySlotsIsAReadError)
{
    const std::string good = Written(Filled());
    // The row count is the third number of the line after the two sums.
    const std::string marker = " 51.000000 3 ";
    const size_t at = good.find(marker);
    ASSERT_NE(at, std::string::npos);
    for (const char *count : {"0", "-1", "21", "1000000"}) {
        std::string bad = good;
        bad.replace(at, marker.size(), std::string(" 51.000000 ") + count + " ");
        Tstub_Rec r;
        EXPECT_EQ(Read_Text(bad, &r), 1) << count;
        EXPECT_EQ(r.n_b, 1) << count; // not taken over
        EXPECT_EQ(r.e, 0.0) << count;
    }
    std::string twenty = good;
    twenty.replace(at, marker.size(), " 51.000000 20 ");
    Tstub_Rec r;
    EXPECT_EQ(Read_Text(twenty, &r), 1); // the block holds only three loads
    EXPECT_EQ(r.n_b, 20);

    // The writer refuses a record its reader would refuse.
    Tstub_Rec w = Filled();
    w.n_b = 21;
    FILE *f = std::tmpfile();
    EXPECT_EQ(Tstub_Write(f, &w), 1);
    w.n_b = 0;
    EXPECT_EQ(Tstub_Write(f, &w), 1);
    std::fclose(f);
    EXPECT_EQ(Tstub_Write(nullptr, &w), 1);
    EXPECT_EQ(Tstub_Read(nullptr, &r), 1);
}

TEST(TstubBlock, VersionOneBlock)
{
    // Block version 1, geometry version 1: the flange length in the plate's
    // width, no backing-plate switch, no t2, no stiffener block.
    const std::string text = " 1\n 1\n 0 1 0\n 0 0 40 50 2 80 35 200 0 0\n 1\n" + Plate_Block(18, 320, 0) +
                             Plate_Block(6, 0, 0) + Bolt_Block() + " 0 0 1500 2500\n";
    Tstub_Rec r;
    Tstub_Init(&r);
    r.n_sr = 4;
    r.w = 55;
    r.b_st = 190;
    r.a_st = 6;
    r.method_4 = 1;
    r.w_x = 9;
    r.stored_option = 3;
    r.t2 = 7;
    r.no_weld_check = 0;
    FILE *f = Text_Stream(text);
    ASSERT_EQ(Tstub_Read(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(r.n_b, 2);
    EXPECT_EQ(r.row_individual, 1);
    // Geometry version 1 keeps what the record had for the newer fields.
    EXPECT_EQ(r.n_sr, 4);
    EXPECT_EQ(r.w, 55.0);
    EXPECT_EQ(r.method_4, 1);
    EXPECT_EQ(r.w_x, 9.0);
    EXPECT_EQ(r.stored_option, 3);
    EXPECT_EQ(r.flange.l, 320.0);
    EXPECT_EQ(r.flange.b, 0.0);
    EXPECT_EQ(r.t_bp, 6.0);
    EXPECT_EQ(r.backing_plates, 1);
    EXPECT_EQ(r.t2, 0.0);
    EXPECT_EQ(r.stiffener.t, 0.0);
    EXPECT_EQ(r.stiffener.l, 190.0);
    EXPECT_EQ(r.F_t_Ed[1], 2500.0);
    // A block older than the weld-check switch holds no welds to verify.
    EXPECT_EQ(r.no_weld_check, 1);

    // Version 0 reads the load of row 1 only; a missing value fails.
    Tstub_Rec z;
    const std::string v0 = " 0\n 0\n 0 0 0\n 0 0 40 50 2 80 35 200 0 0\n" + Plate_Block(18, 320, 0) +
                           Plate_Block(0, 0, 0) + Bolt_Block() + " 0 0 1500\n";
    ASSERT_EQ(Read_Text(v0, &z), 0);
    EXPECT_EQ(z.F_t_Ed[0], 1500.0);
    EXPECT_EQ(z.F_t_Ed[1], 0.0);
    EXPECT_EQ(z.backing_plates, 0);
    EXPECT_EQ(Read_Text(text.substr(0, text.size() - 6), &z), 1);
}

TEST(TstubBlock, NewerVersionsAreRefused)
{
    std::string s = Written(Filled());
    Tstub_Rec r;
    EXPECT_EQ(Read_Text(" 9" + s.substr(2), &r), 1);
    EXPECT_EQ(Read_Text(" 8\n 6" + s.substr(5), &r), 1);
}
