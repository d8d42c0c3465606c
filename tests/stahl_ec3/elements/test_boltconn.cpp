// The bolted plate connection record: input check, copy, data block in every
// version and the input listing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "output/diagnose.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltconn.h"
#include "stahl_ec3/elements/boltlist.h"
#include "test_bolt_util.h"
#include "testutil.h"

namespace {

using testutil::Text_Stream;

// Everything written to the stream; the stream is closed.
std::string Read_All(FILE *f)
{
    std::string s = testutil::Stream_Text(f);
    std::fclose(f);
    return s;
}

// The fastener and plate blocks of a connection.
std::string Parts_Block(const Bolt_Conn_Rec &c)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(0, Bolt_Write(f, &c.bolt));
    EXPECT_EQ(0, Plate_Write(f, &c.plate1));
    EXPECT_EQ(0, Plate_Write(f, &c.plate2));
    Plate_Rec filler;
    Plate_Init(&filler);
    filler.t = c.filler_t;
    EXPECT_EQ(0, Plate_Write(f, &filler));
    return Read_All(f);
}

// A connection block of an older version: category A/D, e1 = 40, e2 = 35,
// p1 = p2 = 70, shear planes n, slip class 1, tail after the 27 values.
std::string Old_Block(int version, const Bolt_Conn_Rec &c, int n, const std::string &tail)
{
    char values[512];
    std::snprintf(values, sizeof values,
                  " 1 4 1000.0 900.0 5000.0 0.0 0.0 0.0 8 40.0 35.0 70.0 70.0\n 0 0.0 %d 1 0 0.0 0.0 0 1 0.0 "
                  "0.0 0.0 0 1",
                  n);
    return testutil::Joined({" ", std::to_string(version), "\n", Parts_Block(c), values, tail});
}

struct Conn_Test : ::testing::Test {
    Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_De_Rules rules{0};
    void SetUp() override
    {
        Bolt_Test_Conn(&c, &gamma);
        Bolt_Take_Boxes();
    }
};

} // namespace

TEST(BoltConnRecord, InitGivesTheDefaults)
{
    Bolt_Conn_Rec c;
    Bolt_Conn_Init(&c);
    EXPECT_EQ(c.shear_category, 1);
    EXPECT_EQ(c.tension_category, 4);
    EXPECT_EQ(c.n_shear_planes, 1);
    EXPECT_EQ(c.check_punching + c.check_shear + c.check_bearing + c.check_slip + c.check_net_section +
                  c.check_tension,
              6);
    EXPECT_EQ(c.check_block_tearing, 0);
    EXPECT_EQ(c.gamma, nullptr);
    EXPECT_DOUBLE_EQ(c.plate1.material.E, 210000);
    EXPECT_DOUBLE_EQ(c.u_max, 0);
}

TEST_F(Conn_Test, ConsistentConnectionPasses)
{
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 0);
    std::string t = doc.text();
    // e1 = 40 >= 1.2 * 22 = 26.4 and <= 4 * 10 + 40 = 80.
    EXPECT_TRUE(Bolt_Contains(t, "Randabstand: ╬te╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  "
                                 "╬te╬\\1╬r = 40.0 mm < 4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm\n"))
        << t;
    // p1 = 70 >= 2.2 * 22 = 48.4 and <= min(14 * 10, 200) = 140.
    EXPECT_TRUE(Bolt_Contains(t, "Lochabstand: ╬tp╬\\1╬r = 70.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm,  "
                                 "╬tp╬\\1╬r = 70.0 mm < min(14╬/.╬rt╬\\min╬r, 200 mm) = 140.0 mm\n"))
        << t;
    // e2 against 4 * t_min + 40 = 80; p2 = 70 >= 2.4 * 22 = 52.8.
    EXPECT_TRUE(Bolt_Contains(t, "╬te╬\\2╬r = 35.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm,  ╬te╬\\2╬r = 35.0 mm < "
                                 "4╬/.╬rt╬\\min╬r + 40 mm = 80.0 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, "╬tp╬\\2╬r = 70.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm"));
    // The end distance of plate 2 equals e1 and t2 differs by 2 mm from t1: checked too.
    EXPECT_EQ(t.find("Fehler"), std::string::npos);
}

TEST_F(Conn_Test, DistanceErrorsAndHints)
{
    // e1 = 20 < 1.2 * 22 = 26.4: error, the note on minima and the final line.
    c.e1 = c.e1_2 = 20;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 1), 1);
        std::string t = doc.text();
        EXPECT_TRUE(Bolt_Contains(t, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"));
        EXPECT_TRUE(
            Bolt_Contains(t, "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"));
        auto boxes = Bolt_Take_Boxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0], "Randabstand: e1 = 20.0 mm < 1.2×d0 = 26.4 mm");
    }
    // e1 = 200 > 4 * 10 + 40 = 80: only a hint, the check passes.
    c.e1 = c.e1_2 = 200;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 0);
        std::string t = doc.text();
        EXPECT_TRUE(Bolt_Contains(t, "4╬/.╬rt╬\\1╬r + 40 mm = 80.0 mm  "));
        EXPECT_TRUE(Bolt_Contains(t, "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                                     "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n"));
    }
    // Skipped distance checks: no lines, and a too small e1 passes.
    c.skip_spacing_check = 1;
    c.e1 = c.e1_2 = 20;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 0);
        EXPECT_EQ(doc.text().find("Randabstand"), std::string::npos);
    }
    // All distances zero is still an error.
    c.e1 = c.e1_2 = c.e2 = c.p1 = c.p2 = 0;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Fehler bei den Schraubenabständen"));
    }
}

// The distance rules are listed in the diagnostics sink without a report,
// as the window calculates: e1 = 20 < 1.2 * 22 = 26.4 mm refuses the input
// with its rule, the note on minima and the closing line; e1 = 200 > 4 * 10
// + 40 = 80 mm is a hint only.
TEST_F(Conn_Test, SilentDistanceRulesAreListed)
{
    struct Case {
        double e1;
        int verdict;
        std::vector<std::pair<int, std::string>> records;
    };
    const Case cases[] = {
        {20.0,
         1,
         {{DIAG_INPUT_ERROR, "Randabstand: e1 = 20.0 mm < 1.2×d0 = 26.4 mm"},
          {DIAG_INPUT_ERROR, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"},
          {DIAG_INPUT_ERROR, "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden"}}},
        // Each plate has its own maximum, from its own thickness.
        {200.0,
         0,
         {{DIAG_HINT, "e1 = 200.0 mm > 4×t1 + 40 mm = 80.0 mm"},
          {DIAG_HINT, "e1 = 200.0 mm > 4×t2 + 40 mm = 88.0 mm"}}},
    };
    for (const Case &k : cases) {
        SetUp();
        c.e1 = c.e1_2 = k.e1;
        Diag_List list;
        {
            Diag_Scope scope(&list);
            EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), k.verdict) << k.e1;
        }
        std::vector<std::pair<int, std::string>> found;
        for (const Diag_Rec &r : list.records) found.emplace_back(r.kind, r.text);
        EXPECT_EQ(found, k.records) << k.e1;
    }
}

// Each distance rule not kept says its value and limit with the same digits
// in its report line, its box and its sink entry, all made from one record:
// d0 = 22 mm, e1 = 20 < 1.2 d0 = 26.4 mm and p1 = 40 < 2.2 d0 = 48.4 mm. A
// plate of 3 mm puts p1's maximum min(14 t, 200) = 42 mm below its minimum:
// p1 = 45 mm breaks the one and exceeds the other, its line is red and both
// rules are filed, the minimum first (p2 left out).
TEST_F(Conn_Test, DistanceRulesSayTheirNumbersAlikeInLineBoxAndSink)
{
    const std::string red = std::string("  ") + Doc_Get_Mark_Red() + "\n";
    const struct Case {
        const char *what;
        double e1, p1, t;
        const char *line, *box;
        std::vector<std::pair<int, std::string>> records; // the rules' records
        double value, limit;
    } cases[] = {
        {"e1",
         20.0,
         70.0,
         10.0,
         "Randabstand: ╬te╬\\1╬r = 20.0 mm ",
         "Randabstand: e1 = 20.0 mm < 1.2×d0 = 26.4 mm",
         {{DIAG_INPUT_ERROR, "Randabstand: e1 = 20.0 mm < 1.2×d0 = 26.4 mm"}},
         20.0,
         1.2 * 22.0},
        {"p1",
         40.0,
         40.0,
         10.0,
         "Lochabstand: ╬tp╬\\1╬r = 40.0 mm ",
         "Lochabstand: p1 = 40.0 mm < 2.2×d0 = 48.4 mm",
         {{DIAG_INPUT_ERROR, "Lochabstand: p1 = 40.0 mm < 2.2×d0 = 48.4 mm"}},
         40.0,
         2.2 * 22.0},
        {"p1 below its minimum and above its maximum",
         40.0,
         45.0,
         3.0,
         "Lochabstand: ╬tp╬\\1╬r = 45.0 mm ",
         "Lochabstand: p1 = 45.0 mm < 2.2×d0 = 48.4 mm",
         {{DIAG_INPUT_ERROR, "Lochabstand: p1 = 45.0 mm < 2.2×d0 = 48.4 mm"},
          {DIAG_HINT, "p1 = 45.0 mm > min(14×tmin, 200 mm) = 42.0 mm"}},
         45.0,
         2.2 * 22.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        c.e1 = c.e1_2 = k.e1;
        c.p1 = k.p1;
        c.plate1.t = c.plate2.t = k.t;
        if (k.t < 10.0) c.p2 = 0.0;
        Bolt_Doc doc;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 1), 1);
        }
        // The rule's line, which ends with the red mark.
        const std::string t = doc.text();
        const size_t at = t.find(k.line);
        ASSERT_NE(at, std::string::npos) << t;
        const std::string line = t.substr(at, t.find('\n', at) + 1 - at);
        EXPECT_EQ(line.substr(line.size() - red.size()), red) << line;
        EXPECT_EQ(Bolt_Take_Boxes(), std::vector<std::string>{k.box});
        std::vector<std::pair<int, std::string>> rules;
        for (const Diag_Rec &r : sink.records)
            if (r.has_value) rules.emplace_back(r.kind, r.text);
        EXPECT_EQ(rules, k.records);
        ASSERT_FALSE(sink.records.empty());
        EXPECT_EQ(sink.records[0].value, k.value);
        EXPECT_DOUBLE_EQ(sink.records[0].limit, k.limit);
        EXPECT_EQ(sink.records[0].unit, "mm");
        // Named by the distance alone, as the spacing check names it and the window's page marks it.
        EXPECT_EQ(sink.records[0].what, std::string(k.what).substr(0, 2));
    }
}

// The connection check measures a slot as EN 1993-1-8 Table 3.3 and Figure 3.1 do, as types 0
// and 1 do: M20 (d0 = 22) in slots 34 mm long along the force (e1, p1; "Langloch horizontal",
// extra length 12). e1 = 35 stands 35 - 12/2 = 29.0 mm from the edge at the slot's end radius,
// < 1.5·d0 = 33.0 mm: refused (measured to the slot's centre, 35 > 33, it passed). Across the
// force the slot's width counts: e2 = 35 >= 33. A spacing along the slots is judged on
// p1 - 12 against 2.2·d0 = 48.4 and on p1 + 12 against min(14·10, 200) = 140 mm: p1 = 130 gives
// 118 and 142, a hint. Both plates 10 thick, so e1 is judged once.
TEST_F(Conn_Test, ASlotIsMeasuredFromTheCentreOfItsEndRadius)
{
    const struct Case {
        const char *what;
        double e1, e2, p1;
        int verdict;
        std::vector<std::string> lines; // distance lines, plain, without their marks
        std::vector<std::pair<int, std::string>> records;
        std::vector<std::string> boxes;
    } cases[] = {
        {"e1 = 35 refused",
         35.0,
         35.0,
         70.0,
         1,
         {"Randabstand: e1 = 29.0 mm < 1.5×d0 = 33.0 mm, max e1 = 35.0 + 6.0 = 41.0 mm < 4×t1 + 40 mm = 80.0 "
          "mm",
          "Lochabstand: p1 = 58.0 mm > 2.2×d0 = 48.4 mm, max p1 = 70.0 + 12.0 = 82.0 mm < min(14×tmin, 200 "
          "mm) = 140.0 mm",
          "Randabstand: e2 = 35.0 mm > 1.5×d0 = 33.0 mm, e2 = 35.0 mm < 4×tmin + 40 mm = 80.0 mm"},
         {{DIAG_INPUT_ERROR, "Randabstand: e1 = 29.0 mm < 1.5×d0 = 33.0 mm"}},
         {"Randabstand: e1 = 29.0 mm < 1.5×d0 = 33.0 mm"}},
        {"e1 = 40 kept, p1 = 130 a hint",
         40.0,
         35.0,
         130.0,
         0,
         {"Randabstand: e1 = 34.0 mm > 1.5×d0 = 33.0 mm, max e1 = 40.0 + 6.0 = 46.0 mm < 4×t1 + 40 mm = 80.0 "
          "mm",
          "Lochabstand: p1 = 118.0 mm > 2.2×d0 = 48.4 mm, max p1 = 130.0 + 12.0 = 142.0 mm > min(14×tmin, "
          "200 mm) = 140.0 mm",
          "Randabstand: e2 = 35.0 mm > 1.5×d0 = 33.0 mm, e2 = 35.0 mm < 4×tmin + 40 mm = 80.0 mm"},
         {{DIAG_HINT, "max p1 = 130.0 + 12.0 = 142.0 mm > min(14×tmin, 200 mm) = 140.0 mm"}},
         {}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        c.bolt.kind_of_hole = 2;
        c.bolt.slip_resistant = 0;
        c.bolt.extra_clearance = 12.0;
        c.plate2.t = 10.0;
        c.e1 = c.e1_2 = k.e1;
        c.e2 = k.e2;
        c.p1 = k.p1;
        c.p2 = 0.0;
        Bolt_Doc doc;
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 1), k.verdict);
        }
        std::vector<std::string> lines;
        const std::string t = doc.text();
        for (size_t at = 0; at < t.size();) {
            const size_t end = t.find('\n', at);
            const std::string line = t.substr(at, end - at);
            if (line.rfind("Randabstand: ", 0) == 0 || line.rfind("Lochabstand: ", 0) == 0)
                lines.push_back(Diag_Plain_Text(line.c_str()));
            at = end == std::string::npos ? t.size() : end + 1;
        }
        EXPECT_EQ(lines, k.lines);
        std::vector<std::pair<int, std::string>> rules;
        for (const Diag_Rec &r : sink.records)
            if (r.has_value) rules.emplace_back(r.kind, r.text);
        EXPECT_EQ(rules, k.records);
        EXPECT_EQ(Bolt_Take_Boxes(), k.boxes);
    }
}

// A refusal of the connection's rules is one record: its red line, its box
// and its sink entry say the same words; a refusal whose line is not marked
// shows its box and files nothing of its own.
TEST_F(Conn_Test, RefusalsSayTheirWordsAlikeInLineBoxAndSink)
{
    c.gamma = nullptr;
    Bolt_Doc doc;
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 1), 1);
    }
    EXPECT_TRUE(
        Bolt_Contains(doc.text(), "Teilsicherheitsbeiwerte fehlen " + std::string(Doc_Get_Mark_Red()) + "\n"))
        << doc.text();
    EXPECT_EQ(Bolt_Take_Boxes(), std::vector<std::string>{"Teilsicherheitsbeiwerte fehlen !!"});
    EXPECT_EQ(testutil::Record_Count(sink, DIAG_INPUT_ERROR, "Teilsicherheitsbeiwerte fehlen"), 1);

    SetUp();
    c.plate2.t = 0.5;
    Bolt_Doc plain;
    Diag_List silent;
    {
        Diag_Scope scope(&silent);
        EXPECT_EQ(Bolt_Conn_Check(&c, plain.f(), 1), 1);
    }
    EXPECT_TRUE(Bolt_Contains(plain.text(), "Fehler in den Blechdicken\n")) << plain.text();
    EXPECT_TRUE(testutil::Message_Shown("Fehler in den Blechdicken"));
    for (const Diag_Rec &r : silent.records)
        EXPECT_EQ(r.text.find("Fehler in den Blechdicken"), std::string::npos);
}

TEST_F(Conn_Test, AMissingEndOrEdgeDistanceIsAnInputError)
{
    // Only the spacings given: bearing would take the factors of an inner bolt.
    struct Case {
        double e1, e1_2, e2;
        const char *text;
    } cases[] = {
        {0, 40, 35, "Randabstand e╬\\1╬r in Kraftrichtung fehlt"},
        {40, 0, 35, "Randabstand e╬\\1╬r von Blech 2 in Kraftrichtung fehlt"},
        {40, 40, 0, "Randabstand e╬\\2╬r quer zur Kraftrichtung fehlt"},
    };
    for (const auto &k : cases) {
        c.e1 = k.e1;
        c.e1_2 = k.e1_2;
        c.e2 = k.e2;
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1) << k.text;
        EXPECT_TRUE(Bolt_Contains(doc.text(), k.text)) << doc.text();
    }
    // Only bearing needs them: with that check off a missing distance is no
    // error, whether the spacing check runs or is skipped.
    c.check_bearing = 0;
    for (int skip : {0, 1}) {
        c.skip_spacing_check = skip;
        for (const auto &k : cases) {
            c.e1 = k.e1;
            c.e1_2 = k.e1_2;
            c.e2 = k.e2;
            Bolt_Doc doc;
            EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 0) << k.text << " skip " << skip;
            EXPECT_FALSE(Bolt_Contains(doc.text(), "fehlt")) << doc.text();
        }
    }
    // All distances zero stays an error without the bearing check as well.
    c.skip_spacing_check = 1;
    c.e1 = c.e1_2 = c.e2 = c.p1 = c.p2 = 0;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 1);
    c.p1 = 70;
    c.p2 = 70;
    c.skip_spacing_check = 0;
    c.check_bearing = 1;
    // Plate 2 not verified: its end distance is not needed.
    c.e1 = 40;
    c.e1_2 = 0;
    c.e2 = 35;
    c.options |= BOLT_CONN_NO_PLATE2;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 0);
    // Pins have no such distances.
    Bolt_Conn_Rec p;
    Bolt_Test_Conn(&p, &gamma);
    p.bolt.type = BOLT_TYPE_PIN;
    p.bolt.fastener_material = 1;
    p.bolt.pin_diameter = 30;
    p.e1 = p.e1_2 = p.e2 = p.p1 = p.p2 = 0;
    EXPECT_EQ(Bolt_Conn_Check(&p, nullptr, 0), 0);
    EXPECT_EQ(p.n_shear_planes, 2);
}

TEST_F(Conn_Test, FastenerAndCategoryRules)
{
    // Rivets: categories B/C become A and E becomes D; one rivet in single shear is an error.
    c.bolt.type = BOLT_TYPE_RIVET;
    c.bolt.fastener_material = 1;
    c.bolt.bore_diameter = 21;
    c.shear_category = BOLT_CAT_C;
    c.tension_category = BOLT_CAT_E;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 0);
    EXPECT_EQ(c.shear_category, BOLT_CAT_A);
    EXPECT_EQ(c.tension_category, BOLT_CAT_D);
    c.p1 = c.p2 = 0;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1);
        EXPECT_TRUE(
            Bolt_Contains(doc.text(), "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden"));
    }
    // Category B with class 4.6: class and preload errors.
    Bolt_Test_Conn(&c, &gamma);
    c.bolt.class_index = 0;
    c.shear_category = BOLT_CAT_B;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1);
        std::string t = doc.text();
        EXPECT_TRUE(Bolt_Contains(t, "Kategorie B/C: Fehler Festigkeitsklasse"));
        EXPECT_TRUE(Bolt_Contains(t, "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt"));
    }
    // A fitted bolt with the thread in the shear plane.
    Bolt_Test_Conn(&c, &gamma);
    c.bolt.fitted = 1;
    c.options = BOLT_CONN_THREAD_IN_SHEAR_PLANE;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 1);
    // Injection bolts: the shank lies in the shear plane.
    Bolt_Test_Conn(&c, &gamma);
    c.bolt.type = BOLT_TYPE_INJECTION;
    c.options = BOLT_CONN_THREAD_IN_SHEAR_PLANE;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 0);
    EXPECT_EQ(c.options & BOLT_CONN_THREAD_IN_SHEAR_PLANE, 0);
    // Plate thickness below 1 mm.
    Bolt_Test_Conn(&c, &gamma);
    c.plate1.t = 0.5;
    {
        Bolt_Doc doc;
        EXPECT_EQ(Bolt_Conn_Check(&c, doc.f(), 0), 1);
        EXPECT_TRUE(Bolt_Contains(doc.text(), "Fehler in den Blechdicken\n"));
    }
    // No partial factors.
    Bolt_Test_Conn(&c, nullptr);
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 1);
    // Category C clamps the friction class.
    Bolt_Test_Conn(&c, &gamma);
    c.bolt.slip_resistant = 1;
    c.shear_category = BOLT_CAT_C;
    c.tension_category = BOLT_CAT_E;
    c.slip_class = 7;
    EXPECT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 0);
    EXPECT_EQ(c.slip_class, 3);
}

TEST_F(Conn_Test, CopyTakesTheInputsOnly)
{
    c.f_v_ed = 1234;
    c.l_j = 500;
    c.with_loads = 1;
    c.u_max = 0.7;
    c.m_ed = 12;
    Bolt_Conn_Rec d;
    Bolt_Conn_Copy(&c, &d);
    EXPECT_DOUBLE_EQ(d.f_v_ed, 1234);
    EXPECT_DOUBLE_EQ(d.l_j, 500);
    EXPECT_DOUBLE_EQ(d.e1_2, 40);
    EXPECT_EQ(Bolt_Compare(&c.bolt, &d.bolt), 1);
    EXPECT_EQ(Plate_Compare(&c.plate2, &d.plate2), 1);
    EXPECT_EQ(d.with_loads, 0);
    EXPECT_EQ(d.gamma, nullptr);
    EXPECT_DOUBLE_EQ(d.u_max, 0);
    EXPECT_DOUBLE_EQ(d.m_ed, 0);
}

TEST_F(Conn_Test, WriteAndReadBack)
{
    c.filler = 1;
    c.filler_t = 6;
    c.shear_category = BOLT_CAT_C;
    c.tension_category = BOLT_CAT_E;
    c.options = 0x40 | 0x800;
    c.e1_2 = 45;
    c.skip_spacing_check = 1;
    c.a_net = 1500;
    c.n_shear_planes = 2;
    c.slip_class = 2;
    c.pin_gap = 1.5;
    c.pin_geometry_option = 2;
    c.check_punching = 0;
    c.check_slip = 0;
    c.check_block_tearing = 1;
    c.a_nt = 900;
    c.a_nv = 1800;
    c.check_angle = 1;
    c.angle_bolts = 3;
    c.a_net_angle = 700;
    c.l_j = 420;
    c.f_v_ed = 50000;
    c.f_v_ed_ser = 40000;
    c.sum_f_v_ed = 200000;
    c.f_t_ed = 30000;
    c.f_t_ed_ser = 20000;
    c.v_eff_ed = 10000;
    c.n_ed_angle = 80000;
    Matl_Set_From_Grade(&c.bolt.material); // a read completes the material
    FILE *f = std::tmpfile();
    ASSERT_EQ(Bolt_Conn_Write(f, &c), 0);
    std::rewind(f);
    Bolt_Conn_Rec r;
    Bolt_Conn_Init(&r);
    ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
    std::fclose(f);
    // Everything the copy takes must have come back.
    Bolt_Conn_Rec expected;
    Bolt_Conn_Copy(&c, &expected);
    EXPECT_EQ(Bolt_Compare(&r.bolt, &expected.bolt), 1);
    EXPECT_EQ(Plate_Compare(&r.plate1, &expected.plate1), 1);
    EXPECT_EQ(Plate_Compare(&r.plate2, &expected.plate2), 1);
    EXPECT_EQ(r.filler, 1);
    EXPECT_DOUBLE_EQ(r.filler_t, 6);
    EXPECT_EQ(r.shear_category, 3);
    EXPECT_EQ(r.tension_category, 5);
    EXPECT_EQ(r.options, 0x840);
    EXPECT_DOUBLE_EQ(r.e1, 40);
    EXPECT_DOUBLE_EQ(r.e1_2, 45);
    EXPECT_DOUBLE_EQ(r.e2, 35);
    EXPECT_DOUBLE_EQ(r.p1, 70);
    EXPECT_DOUBLE_EQ(r.p2, 70);
    EXPECT_EQ(r.skip_spacing_check, 1);
    EXPECT_DOUBLE_EQ(r.a_net, 1500);
    EXPECT_EQ(r.n_shear_planes, 2);
    EXPECT_EQ(r.slip_class, 2);
    EXPECT_DOUBLE_EQ(r.pin_gap, 1.5);
    EXPECT_EQ(r.pin_geometry_option, 2);
    EXPECT_EQ(r.check_punching, 0);
    EXPECT_EQ(r.check_shear, 1);
    EXPECT_EQ(r.check_slip, 0);
    EXPECT_EQ(r.check_block_tearing, 1);
    EXPECT_DOUBLE_EQ(r.a_nt, 900);
    EXPECT_DOUBLE_EQ(r.a_nv, 1800);
    EXPECT_EQ(r.check_angle, 1);
    EXPECT_EQ(r.angle_bolts, 3);
    EXPECT_DOUBLE_EQ(r.a_net_angle, 700);
    EXPECT_DOUBLE_EQ(r.l_j, 420);
    EXPECT_DOUBLE_EQ(r.f_v_ed, 50000);
    EXPECT_DOUBLE_EQ(r.f_v_ed_ser, 40000);
    EXPECT_DOUBLE_EQ(r.sum_f_v_ed, 200000);
    EXPECT_DOUBLE_EQ(r.f_t_ed, 30000);
    EXPECT_DOUBLE_EQ(r.f_t_ed_ser, 20000);
    EXPECT_DOUBLE_EQ(r.v_eff_ed, 10000);
    EXPECT_DOUBLE_EQ(r.n_ed_angle, 80000);
}

TEST_F(Conn_Test, OlderBlockVersions)
{
    // Version 0: two shear planes of a bolt connection, t2 = 20 meant both outer plates.
    c.plate2.t = 20;
    {
        FILE *f = Text_Stream(Old_Block(0, c, 2, ""));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 1), 0);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.plate2.t, 10);
        EXPECT_EQ(r.skip_spacing_check, 0);
        EXPECT_EQ(r.check_shear + r.check_bearing + r.check_slip + r.check_net_section + r.check_tension, 5);
        EXPECT_EQ(r.filler, 0);
        EXPECT_DOUBLE_EQ(r.e1_2, 40);
        auto boxes = Bolt_Take_Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(Bolt_Contains(boxes[0], "zweischnittigem Anschluss"));
    }
    // The same in refresh mode: halved without a box.
    {
        refresh_mode = 1;
        FILE *f = Text_Stream(Old_Block(0, c, 2, ""));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 1), 0);
        std::fclose(f);
        refresh_mode = 0;
        EXPECT_DOUBLE_EQ(r.plate2.t, 10);
        EXPECT_TRUE(Bolt_Take_Boxes().empty());
    }
    // Version 0 of a pin: halved whatever the shear planes.
    {
        Bolt_Conn_Rec p = c;
        p.bolt.type = BOLT_TYPE_PIN;
        FILE *f = Text_Stream(Old_Block(0, p, 1, ""));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.plate2.t, 10);
    }
    // Version 1: the distance switch is read, the check switches are all on.
    {
        FILE *f = Text_Stream(Old_Block(1, c, 1, " 1\n"));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.plate2.t, 20);
        EXPECT_EQ(r.skip_spacing_check, 1);
        EXPECT_EQ(r.check_slip, 1);
    }
    // Version 2: the filler switch follows from its thickness.
    for (double t : {0.05, 5.0}) {
        Bolt_Conn_Rec q = c;
        q.filler_t = t;
        FILE *f = Text_Stream(Old_Block(2, q, 1, " 0\n 1 0 1 1 1"));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
        std::fclose(f);
        EXPECT_EQ(r.filler, t > 0.1 ? 1 : 0);
        EXPECT_EQ(r.check_bearing, 0);
    }
    // Version 3: the end distance of plate 2 is that of plate 1.
    {
        FILE *f = Text_Stream(Old_Block(3, c, 1, " 0\n 1 1 1 1 1 1"));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
        std::fclose(f);
        EXPECT_EQ(r.filler, 1);
        EXPECT_DOUBLE_EQ(r.e1_2, 40);
    }
    // Version 4: e1_2 is read, the joint length stays 0.
    {
        FILE *f = Text_Stream(Old_Block(4, c, 1, " 0\n 1 1 1 1 1 0 55.0"));
        Bolt_Conn_Rec r;
        ASSERT_EQ(Bolt_Conn_Read(f, &r, 0), 0);
        std::fclose(f);
        EXPECT_DOUBLE_EQ(r.e1_2, 55);
        EXPECT_DOUBLE_EQ(r.l_j, 0);
    }
    // Version 6 is refused; a block that breaks off fails and leaves the record.
    Bolt_Conn_Rec before = c;
    {
        FILE *f = Text_Stream(Old_Block(6, c, 1, " 0\n 1 1 1 1 1 0 55.0 0.0"));
        EXPECT_EQ(Bolt_Conn_Read(f, &c, 0), 1);
        std::fclose(f);
    }
    {
        FILE *f = Text_Stream(Old_Block(5, c, 1, " 0\n 1 1 1"));
        EXPECT_EQ(Bolt_Conn_Read(f, &c, 0), 1);
        std::fclose(f);
    }
    EXPECT_DOUBLE_EQ(c.plate2.t, before.plate2.t);
    EXPECT_EQ(c.gamma, before.gamma);
    Bolt_Take_Boxes();
}

TEST_F(Conn_Test, InputListing)
{
    c.bolt.type = BOLT_TYPE_RIVET;
    c.bolt.fastener_material = 1;
    c.bolt.bore_diameter = 21;
    c.shear_category = BOLT_CAT_A;
    c.with_loads = 1;
    c.f_v_ed = 40000;
    Doc_Set_Left_Indent(0.6);
    {
        Bolt_Doc doc;
        Doc_Set_Left_Indent(0.6);
        Bolt_Conn_Print_Input(&c, doc.f(), 0);
        EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.6);
        std::string t = doc.text();
        EXPECT_TRUE(Bolt_Contains(t, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n"))
            << t;
        EXPECT_TRUE(
            Bolt_Contains(t, "Bemessungswert der einwirkenden Scherkraft je Niet F╬\\v,Ed╬r = 40.0 kN\n"));
        EXPECT_TRUE(Bolt_Contains(
            t, "Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 70.0 mm\n"));
        EXPECT_TRUE(Bolt_Contains(t, "Randabstand e╬\\2╬r = 35.0 mm,  Lochabstand p╬\\2╬r = 70.0 mm\n"));
        EXPECT_EQ(t.find("Gleiten"), std::string::npos);
        EXPECT_TRUE(Bolt_Contains(t, "Zugverbindung Kategorie D (Zug, Durchstanzen):\n"));
        EXPECT_EQ(t.find("Blockversagen"), std::string::npos);
    }
    // Category C with all switches and no loads: the four items, no force lines.
    Bolt_Test_Conn(&c, &gamma);
    c.shear_category = BOLT_CAT_C;
    c.slip_class = 1;
    c.a_net = 1500;
    c.check_block_tearing = 1;
    c.check_angle = 1;
    c.angle_bolts = 2;
    {
        Bolt_Doc doc;
        Bolt_Conn_Print_Input(&c, doc.f(), 0);
        std::string t = doc.text();
        EXPECT_TRUE(Bolt_Contains(t, "Scherverbindung Kategorie C (Abscheren, Lochleibungsversagen, Gleiten, "
                                     "Querschnittsversagen):\n"));
        EXPECT_TRUE(Bolt_Contains(t, "Gleiten:  Gleitflächenklasse B (Reibungszahl ã = 0.40)\n"));
        EXPECT_TRUE(Bolt_Contains(t, "A╬\\net╬r = 15.000 cm²\n"));
        EXPECT_TRUE(Bolt_Contains(t, "Abscheren:  Schaft der Schraube liegt in der Scherfuge\n"));
        EXPECT_TRUE(Bolt_Contains(t, "Anzahl Schrauben je Schraubenreihe n = 2\n"));
        EXPECT_EQ(t.find("Bemessungswert der einwirkenden"), std::string::npos);
        EXPECT_TRUE(Bolt_Contains(t, "Zugverbindung Kategorie D\n"));
    }
    // An injection bolt ends after the shear block, with the indent restored.
    c.bolt.type = BOLT_TYPE_INJECTION;
    {
        Bolt_Doc doc;
        Doc_Set_Left_Indent(0.3);
        Bolt_Conn_Print_Input(&c, doc.f(), 1);
        EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.3);
        EXPECT_EQ(doc.text().find("Zugverbindung"), std::string::npos);
    }
    Doc_Set_Left_Indent(0.0);
}
