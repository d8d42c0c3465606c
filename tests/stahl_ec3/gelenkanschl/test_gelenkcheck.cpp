// Input completion and input rules of the hinged geometry, on a fin plate
// with hand-set values.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "hinge_test_util.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "platform/kiv.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

namespace {

using hinge_test::Fill_Fin_Plate;
using hinge_test::Hinge_Holder;

TEST(Hinge_Check_Input, FinPlateDerivedValues)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    Hinge_Geom_Rec &g = h.rec.geom;
    // The completing step derives what follows; judging the completed
    // geometry leaves it byte for byte as it was.
    Hinge_Complete_Input(0, &g, 0);
    const auto before = std::make_unique<Hinge_Geom_Rec>();
    std::memcpy(before.get(), &g, sizeof g);
    ASSERT_EQ(Hinge_Validate_Input(0, &g, nullptr, 0, 0), 0);
    EXPECT_EQ(std::memcmp(before.get(), &g, sizeof g), 0);
    const Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    // Support: the main beam's height and half its web.
    EXPECT_DOUBLE_EQ(g.support_height, 400.0);
    EXPECT_DOUBLE_EQ(g.support_half_thickness, 4.3);
    // The fin plate in the end-plate form: t, l = b, b = l; b_a = b.
    EXPECT_DOUBLE_EQ(s.end_plate.t, 10.0);
    EXPECT_DOUBLE_EQ(s.end_plate.l, 150.0);
    EXPECT_DOUBLE_EQ(s.end_plate.b, 100.0);
    EXPECT_DOUBLE_EQ(s.angle_length, 150.0);
    // ü_u = h - ü_o - L = 300 - 60 - 150; h_u = 400 - 0 - 300.
    EXPECT_DOUBLE_EQ(s.overhang_bottom, 90.0);
    EXPECT_DOUBLE_EQ(s.support_bottom, 100.0);
    // Hinge at the bolt centroid: x_c = 50 from the free end, z_c = (40 + 110) / 2 = 75.
    // e_beam x = 4.3 - 50 + 100 = 54.3; e_beam z = ü_o + z_c - z_s = 60 + 75 - 150 = -15;
    // the support pair takes the beam pair.
    EXPECT_NEAR(s.lever_nt, 54.3, 1e-9);
    EXPECT_NEAR(s.nt_force_z, -15.0, 1e-9);
    EXPECT_NEAR(s.lever_ht, 54.3, 1e-9);
    EXPECT_NEAR(s.ht_force_z, -15.0, 1e-9);
}

TEST(Hinge_Check_Input, FinPlateHingeAtSupportTakesTheSupportPair)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    h.rec.geom.plate_check_at_bolts = 1;
    ASSERT_EQ(Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0), 0);
    const Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
    // e_support x = 4.3; e_support z = ü_o + b/2 - z_s = 60 + 75 - 150.
    EXPECT_NEAR(s.lever_ht, 4.3, 1e-9);
    EXPECT_NEAR(s.ht_force_z, -15.0, 1e-9);
    EXPECT_NEAR(s.lever_nt, 4.3, 1e-9);
    EXPECT_NEAR(s.nt_force_z, -15.0, 1e-9);
}

TEST(Hinge_Check_Input, CentredElementPosition)
{
    struct Case {
        const char *what;
        int notches;
        double expected;
    };
    // No notch (the main beam's flange is then no matter for the position):
    // ((t_fo + r_o) + (h - t_fu - r_u) - L) / 2 = (25.7 + 274.3 - 150) / 2 = 75.
    // Both notches (e_o 40, e_u 30, drilled r 8.5): (e_o + h - e_u - L) / 2 = (40 + 300 - 30 - 150) / 2 = 80.
    const Case cases[] = {{"no notch", 0, 75.0}, {"both notches", 1, 80.0}};
    for (const Case &c : cases) {
        Hinge_Holder h;
        Fill_Fin_Plate(&h.rec);
        Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
        s.centre_element = 1;
        s.notch_top = 0;
        if (c.notches) {
            s.notch_top = s.notch_bottom = 1;
            s.notch_with_hole = 1;
            s.notch_radius = 8.5;
            s.notch_top_e = 40;
            s.notch_top_a = 90;
            s.notch_bottom_e = 30;
            s.notch_bottom_a = 90;
        }
        Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0);
        EXPECT_NEAR(s.overhang_top, c.expected, 1e-9) << c.what;
        EXPECT_NEAR(s.overhang_bottom, 300 - c.expected - 150, 1e-9) << c.what;
    }
}

TEST(Hinge_Check_Input, NotchesCountOnlyOnAMainBeamWeb)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
    s.notch_bottom = 1; // requested, but without sizes
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0));
    EXPECT_EQ(s.nt_web_flag_a, 1);
    EXPECT_EQ(s.nt_web_flag_b, 0);
    h.rec.geom.support = HINGE_SUPPORT_FLANGE;
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0));
    EXPECT_EQ(s.notch_top, 0);
    EXPECT_EQ(s.nt_web_flag_a, 0);
}

TEST(Hinge_Check_Input, EndPlateSetsGapAndLength)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    h.rec.geom.conn_type = HINGE_TYPE_END_PLATE;
    Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
    s.end_plate = {h.rec.geom.material, 12, 160, 200};
    s.ht_rows = 2;
    s.ht_edge_z = 50;
    s.ht_pitch_z[0] = 100;
    s.ht_edge_x = 30;
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0));
    EXPECT_DOUBLE_EQ(s.gap_s, 12.0);
    EXPECT_DOUBLE_EQ(s.angle_length, 200.0);
}

TEST(Hinge_Check_Input, RestrictionsByStandardAndMethod)
{
    {
        // DIN 18800 turns a hollow secondary beam into an I section.
        Hinge_Holder h;
        Fill_Fin_Plate(&h.rec);
        h.rec.geom.side[HINGE_RIGHT].nt_section.type = XSECT_RHS;
        EXPECT_EQ(0, Hinge_Check_And_Complete_Input(1, &h.rec.geom, nullptr, 0, 0));
        EXPECT_EQ(h.rec.geom.side[HINGE_RIGHT].nt_section.type, XSECT_I);
        EXPECT_EQ(h.rec.geom.plate_check_at_bolts, 1);
    }
    {
        // EN with the ECCS method and a hollow beam: conventional, no contact pressure, hinge at support.
        Hinge_Holder h;
        Fill_Fin_Plate(&h.rec);
        h.rec.geom.method = 1;
        Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
        s.nt_section = xsect_test::Param(XSECT_RHS, 200, 8, 100, 8, 100, 8);
        s.notch_top = 1;
        Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0);
        EXPECT_EQ(h.rec.geom.method, 0);
        EXPECT_EQ(h.rec.geom.no_contact_pressure, 1);
        EXPECT_EQ(h.rec.geom.plate_check_at_bolts, 1);
        EXPECT_EQ(s.notch_top, 0);
    }
    {
        // Slotted beam holes withdraw the ECCS method of a fin plate.
        Hinge_Holder h;
        Fill_Fin_Plate(&h.rec);
        h.rec.geom.method = 1;
        h.rec.geom.bolt.kind_of_hole = 2;
        EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0));
        EXPECT_EQ(h.rec.geom.method, 0);
    }
}

TEST(Hinge_Check_Input, NoSideIsAnErrorAlsoWithoutStream)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    h.rec.geom.side[HINGE_RIGHT].present = 0;
    EXPECT_EQ(Hinge_Check_And_Complete_Input(0, &h.rec.geom, nullptr, 0, 0), 1);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_And_Complete_Input(0, &h.rec.geom, doc.stream(), 1, 0), 1);
    EXPECT_TRUE(
        testutil::Contains(doc.text(), "keine Nebenträger vorhanden  ê  Berechnung wird nicht durchgeführt"));
}

// Each rule of the check is judged once into an outcome, and its report
// line, its message box and its sink entry are made from it: the three say
// the same values with the same digits. The line as the report prints it
// (markup), the box as it is shown (under the side's title, the document's
// signs spelled for a box), the sink entry as the line's plain text with the
// side.
TEST(Hinge_Check_Input, EachRuleSaysItsNumbersAlikeInLineBoxAndSink)
{
    struct Case {
        const char *what;
        void (*change)(Hinge_Rec &);
        const char *line; // empty: no error
        const char *box;
        bool under_title = true; // a line of the side's box; else a box of its own
    };
    const Case cases[] = {
        {"sound", [](Hinge_Rec &) {}, "", ""},
        {"zero spacing rows 1-2", [](Hinge_Rec &r) { r.geom.side[0].nt_pitch_z[0] = 0; },
         "Träger rechts: Fehler Schraubenabstand am Nebenträger: p╬\\z,1-2╬r ¾ 0",
         "Fehler Schraubenabstand am Nebenträger: pz,1-2 <= 0"},
        // L - e_z,0 - p_z = 150 - 40 - 120 = -10.
        {"rows past the plate", [](Hinge_Rec &r) { r.geom.side[0].nt_pitch_z[0] = 120; },
         "Fehler Schraubenrandabstand am Nebenträger: e╬\\z,1╬r = -10.0 mm ¾ 0",
         "Fehler Schraubenrandabstand am Nebenträger: ez,1 = -10.0 mm <= 0"},
        // E - e_x,0 - s = 100 - 95 - 10 = -5.
        {"column past the gap", [](Hinge_Rec &r) { r.geom.side[0].nt_edge_x = 95; },
         "Fehler Schraubenrandabstand am Nebenträger: e╬\\x,1╬r = -5.0 mm ¾ 0",
         "Fehler Schraubenrandabstand am Nebenträger: ex,1 = -5.0 mm <= 0"},
        {"single bolt", [](Hinge_Rec &r) { r.geom.side[0].nt_rows = 1; },
         "Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet sein",
         "Fehler bei der Schraubenanzahl am Nebenträger: Es müssen mindestens 2 Schrauben angeordnet sein"},
        {"single bolt, embedded",
         [](Hinge_Rec &r) {
             r.geom.side[0].nt_rows = 1;
             r.geom.embedded_b = 1;
         },
         "", ""},
        // Without the notch the beam's top corner lies in the main beam's root fillet:
        // dy = R_o - s = 21 - 10 = 11, dz = h_o - (R_o + t_fo) = -34.5, sqrt(dy² + dz²) = 36.2 > R_o.
        {"no top notch", [](Hinge_Rec &r) { r.geom.side[0].notch_top = 0; },
         "Fehler NT an HT: úl╬\\o╬r = 36.2 mm ‗ r╬\\o╬r = 21.0 mm",
         "Fehler NT an HT: úlo = 36.2 mm >= ro = 21.0 mm"},
        // 22 rows do not fit the 20 spacings of the record.
        {"22 rows", [](Hinge_Rec &r) { r.geom.side[0].nt_rows = 22; },
         "Fehler bei der Schraubenanzahl: höchstens 21 Reihen und 100 Schrauben je Schraubenbild",
         "Fehler bei der Schraubenanzahl: höchstens 21 Reihen und 100 Schrauben je Schraubenbild"},
        // s = 3 below a_w = 4.
        {"gap below the throat", [](Hinge_Rec &r) { r.geom.side[0].gap_s = 3; },
         "Fehler in den Abmessungen: s = 3.0 mm < a╬\\w╬r = 4.0 mm",
         "Fehler in den Abmessungen: s = 3.0 mm < aw = 4.0 mm"},
        // ü_u = h - ü_o - L = 300 - 130 - 150 = 20 below t_fu + r_u = 10.7 + 15 = 25.7; the
        // plate may be L + ü_u - 25.7 = 144.3 long: the line goes on after its red mark.
        {"plate into the bottom flange", [](Hinge_Rec &r) { r.geom.side[0].overhang_top = 130; },
         "Fehler Anschlussblech: ü╬\\u╬r = 20.0 mm < t╬\\fu╬r+r╬\\u╬r = 25.7 mm",
         "Fehler Anschlussblech: üu = 20.0 mm < tfu+ru = 25.7 mm -> bF <= 144.3 mm"},
        // The plate's own check, in a box of its own: t = 0 below 1 mm.
        {"fin plate without thickness", [](Hinge_Rec &r) { r.geom.side[0].fin_plate.t = 0; },
         "Träger rechts: Blechdicke t = 0.0 mm < 1 mm  ╬{C 1 230 0 0}╬Hnicht ok !!",
         "Blechdicke t = 0.0 mm < 1 mm", false},
    };
    testutil::Take_Message_Boxes();
    for (const Case &c : cases) {
        Hinge_Holder h;
        Fill_Fin_Plate(&h.rec);
        c.change(h.rec);
        testutil::Doc_Capture doc;
        Diag_List filed;
        int result = 0;
        {
            Diag_Scope scope(&filed);
            result = Hinge_Check_And_Complete_Input(0, &h.rec.geom, doc.stream(), 1, 1);
        }
        const std::string text = doc.text();
        const auto boxes = testutil::Take_Message_Boxes();
        if (!c.line[0]) {
            EXPECT_EQ(result, 0) << c.what << "\n" << text;
            EXPECT_TRUE(testutil::Contains(text, "ok")) << c.what;
            EXPECT_TRUE(boxes.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_TRUE(testutil::Contains(text, c.line)) << c.what << "\n" << text;
        ASSERT_FALSE(boxes.empty()) << c.what;
        // One box under the side's title, a line for each rule of the side;
        // the rules of the shared checks each in a box of their own.
        bool shown = false;
        for (const std::string &b : boxes)
            shown |= c.under_title ? b.find("Träger rechts: \n") == 0 &&
                                         testutil::Contains(b + "\n", "\n" + std::string(c.box) + "\n")
                                   : b == std::string("Träger rechts: ") + c.box;
        EXPECT_TRUE(shown) << c.what << "\n" << boxes[0];
        bool in_sink = false;
        for (const Diag_Rec &r : filed.records)
            if (r.kind == DIAG_INPUT_ERROR &&
                Nachweis_Box_Text(r.text) == std::string("Träger rechts: ") + c.box)
                in_sink = true;
        EXPECT_TRUE(in_sink) << c.what;
    }
}

// One judgement of the data check serves every mode: the printer puts the
// heading, the verdict of the sound input and each place's heading around
// the spacings only from mode 1 on, where every distance stands in full;
// mode 0 prints the short line of a violated minimum alone. The sink and the
// boxes say the same whatever the mode: the distances' entries with the
// line's digits, and one box for all spacings instead of a box each.
TEST(Hinge_Check_Input, OneJudgementPrintsTheSpacingsAtEveryMode)
{
    Hinge_Holder h;
    Fill_Fin_Plate(&h.rec);
    Hinge_Geom_Rec &g = h.rec.geom;
    g.check_spacings = 1;
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.nt_edge_z = 20;
    s.nt_pitch_z[0] = 100;
    Hinge_Complete_Input(0, &g, 0);
    // The beam's bolts (d0 = 22 mm, t = min(t_F, t_w) = min(10, 7.1) = 7.1 mm), vertically:
    // e1 = 20 < 1.2 * 22 = 26.4; p1 = 100 > min(14 * 7.1, 200) = 99.4; the last edge
    // 150 - 20 - 100 = 30 lies between 26.4 and 4 * 7.1 + 40 = 68.4.
    Hinge_Judgement_Rec judged;
    ASSERT_EQ(1, Hinge_Judge_Input(0, &g, judged));
    const std::string short_e1 = "vertikal: e1 = 20.0 mm < 1.2×d0 = 26.4 mm";
    const std::string full_p1 =
        "vertikal: p1 = 100.0 mm > 2.2×d0 = 48.4 mm, p1 = 100.0 mm > min(14×t, 200 mm) = 99.4 mm";
    const auto printed = [&](int mode) {
        testutil::Doc_Capture doc;
        Hinge_Print_Judgement(doc.stream(), judged, mode);
        std::vector<std::string> lines;
        const std::string text = doc.text();
        for (size_t at = 0, end; at < text.size(); at = end + 1) {
            end = text.find('\n', at);
            lines.push_back(Diag_Plain_Text(text.substr(at, end - at).c_str()));
        }
        return lines;
    };
    const auto index_of = [](const std::vector<std::string> &lines, const std::string &line) {
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i] == line) return static_cast<int>(i);
        return -1;
    };

    // The verdict stands before the spacings it does not cover: above their refusal it names
    // what it passed.
    const std::string passed = "Querschnitte, Geometrie und Schrauben: ok";
    const std::vector<std::string> standard = printed(1);
    const int heading = index_of(standard, "Datencheck"), verdict = index_of(standard, passed),
              place = index_of(standard, "Schraubenabstände am Nebenträger (rechts)"),
              e1 = index_of(standard, short_e1 + ", e1 = 20.0 mm < 4×t + 40 mm = 68.4 mm"),
              p1 = index_of(standard, full_p1);
    EXPECT_EQ(0, heading);
    EXPECT_LT(heading, verdict);
    EXPECT_LT(verdict, place);
    EXPECT_LT(place, e1);
    EXPECT_EQ(e1 + 1, p1);

    const std::vector<std::string> plain = printed(0);
    EXPECT_EQ(-1, index_of(plain, "Datencheck"));
    EXPECT_EQ(-1, index_of(plain, "ok"));
    EXPECT_EQ(-1, index_of(plain, passed));
    EXPECT_EQ(-1, index_of(plain, "Schraubenabstände am Nebenträger (rechts)"));
    EXPECT_EQ(-1, index_of(plain, full_p1));
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(short_e1, plain[0]);
    EXPECT_EQ("Schraubenabstände überprüfen", plain.back());

    Diag_List filed;
    {
        Diag_Scope scope(&filed);
        Hinge_File_Judgement(judged);
    }
    std::vector<const Diag_Rec *> distances;
    for (const Diag_Rec &r : filed.records)
        if (r.what == "e1" || r.what == "p1") distances.push_back(&r);
    ASSERT_EQ(2u, distances.size());
    EXPECT_EQ(DIAG_INPUT_ERROR, distances[0]->kind);
    EXPECT_EQ(short_e1, distances[0]->text);
    EXPECT_DOUBLE_EQ(20.0, distances[0]->value);
    EXPECT_NEAR(26.4, distances[0]->limit, 1e-9);
    EXPECT_EQ(DIAG_HINT, distances[1]->kind);
    EXPECT_EQ("p1 = 100.0 mm > min(14×t, 200 mm) = 99.4 mm", distances[1]->text);
    EXPECT_DOUBLE_EQ(100.0, distances[1]->value);
    EXPECT_NEAR(99.4, distances[1]->limit, 1e-9);

    testutil::Take_Message_Boxes();
    Hinge_Show_Judgement_Boxes(judged);
    EXPECT_EQ(std::vector<std::string>{"Fehler bei den Schraubenabständen !!"},
              testutil::Take_Message_Boxes());
}

} // namespace
