// Throat and plate rules of a weld (EN 1993-1-8 4.5.2, 4.3.3 to 4.3.5, and
// the throat rules of the German national annex).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "platform/kiv.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/test_weld_util.h"
#include "stahl_ec3/elements/weldres.h"

namespace {

const std::string X = "╬/.╬r";

Weld_Rec fillet(double a)
{
    Weld_Rec w;
    Weld_Init(&w);
    w.a = a;
    return w;
}

class WeldRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        refresh_mode = 0;
        doc_ec3_hint_pending = 0;
    }
    void TearDown() override { doc_ec3_hint_pending = 0; }
};

TEST_F(WeldRules, GermanMinimumThroatForThickPlates)
{
    // t_max = 40 mm >= 30 mm: a_min = 5 mm; a = 4 mm gets the red mark and is
    // an input error. a_max = 0.7 * min(40, 10) = 7 mm holds, so no maximum line.
    Weld_De_Rules de(1);
    Weld_Rec w = fillet(4.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 40.0, 10.0, 0, 0, doc.f(), 1, "", 0), 1);
    EXPECT_EQ(doc.text(), "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  " +
                              std::string(Doc_Get_Mark_Red()) + "\n");
    EXPECT_EQ(doc_ec3_hint_pending, 0);
    auto boxes = Weld_Take_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "NA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = 4.0 mm < amin = 5 mm");
}

// Each throat rule is judged once into one outcome, and its report line, its
// message box and its sink entry are made from it: all three say the throat
// and the limit with the same digits. A note of welding practice (NA.1 beside
// the 5 mm rule, the maximum 0.7 t_min) has no box, and is in the sink as a
// hint. The limits by hand: a_min = 5 mm from t_max = 30 mm on; sqrt(36) -
// 0.5 = 5.50 mm; sqrt(10) - 0.5 = 2.66 mm; 3 mm; t_min = 5.0 mm for a throat
// too thick; 0.7 x 10 = 7.0 mm.
TEST_F(WeldRules, EachThroatRuleSaysItsNumbersAlikeInLineBoxAndSink)
{
    struct Case {
        int de;
        double a, t1, t2;
        const char *line_head; // how the rule's report line begins
        const char *throat;    // the throat as every text says it
        const char *limit;     // the limit as every text says it
        int kind;              // the sink entry's kind
        bool box;              // a box is shown
    };
    const Case cases[] = {
        {1, 4.0, 40.0, 10.0, "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke", "4.0 mm", "= 5 mm",
         DIAG_INPUT_ERROR, true},
        {1, 5.2, 36.0, 36.0, "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke", "5.2 mm", "= 5.50 mm",
         DIAG_HINT, false},
        {1, 2.0, 10.0, 10.0, "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke", "2.0 mm", "= 2.66 mm",
         DIAG_INPUT_ERROR, true},
        {0, 2.5, 10.0, 10.0, "Nahtdicke a = 2.5 mm < a", "2.5 mm", "= 3 mm", DIAG_INPUT_ERROR, true},
        {0, 6.0, 5.0, 10.0, "Nahtdicke a = 6.0 mm > t", "6.0 mm", "= 5.0 mm", DIAG_INPUT_ERROR, true},
        // The maximum 0.7 t_min = 7.0 mm, a note of welding practice.
        {1, 8.0, 10.0, 10.0, "Nahtdicke a = 8.0 mm > a", "8.0 mm", "= 7.0 mm", DIAG_HINT, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "a = " << c.a << ", t = " << c.t1 << "/" << c.t2);
        Weld_De_Rules de(c.de);
        Weld_Rec w = fillet(c.a);
        Weld_Doc doc;
        Diag_List sink;
        {
            // The rules judge the weld as entered; nothing is completed here.
            Diag_Scope scope(&sink);
            EXPECT_EQ(Weld_Check_Throat_Rules(&w, c.t1, c.t2, 0, 0, doc.f(), 1, "", 0),
                      c.kind == DIAG_INPUT_ERROR ? 1 : 0);
        }
        const std::string text = doc.text();
        const size_t at = text.find(c.line_head);
        ASSERT_NE(std::string::npos, at) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        const std::string throat = std::string("Nahtdicke a = ") + c.throat;
        const std::string limit = c.limit;
        EXPECT_TRUE(Weld_Contains(line, throat)) << line;
        EXPECT_TRUE(Weld_Contains(line, limit)) << line;
        const auto entry = std::find_if(sink.records.begin(), sink.records.end(), [&](const Diag_Rec &r) {
            return r.kind == c.kind && Weld_Contains(r.text, throat) && Weld_Contains(r.text, limit);
        });
        EXPECT_NE(sink.records.end(), entry) << line;
        const auto boxes = Weld_Take_Boxes();
        const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const std::string &b) {
            return Weld_Contains(b, throat) && Weld_Contains(b, limit);
        });
        EXPECT_EQ(c.box, box != boxes.end()) << line;
    }
}

// From t_max = 30 mm on the German annex waives a >= sqrt(t_max) - 0.5
// (equation NA.1) depending on the welding conditions and keeps a >= 5 mm.
// The 5 mm rule is the verdict; a throat that keeps it but is below NA.1 gets
// a violet note of welding practice with both values. Below 30 mm NA.1 is
// the rule itself (an input error), so no note.
TEST_F(WeldRules, GermanThroatBelowEquationNa1FromThirtyMillimetresIsANote)
{
    Weld_De_Rules de(1);
    const std::string violet = Doc_Get_Mark_Violet();
    const std::string note_head = "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = ";
    const std::string note_tail = " (Schweisstechnik: Gl. (NA.1) entfällt je nach Schweißbedingungen)  ";
    struct Case {
        double a, t1, t2;
        std::string text; // what the report says
        int error;
    };
    const Case cases[] = {
        // sqrt(50) - 0.5 = 6.57 mm > a = 6 mm >= 5 mm: the note, no error.
        {6.0, 50.0, 20.0, note_head + "6.0 mm < t╬\\max╬r╬/1/2╬r - 0.5 = 6.57 mm" + note_tail + violet + "\n",
         0},
        // t_max = 30: sqrt(30) - 0.5 = 4.98 mm, a = 5 keeps both: nothing.
        {5.0, 30.0, 30.0, "", 0},
        // a = 7 > sqrt(50) - 0.5: nothing.
        {7.0, 50.0, 20.0, "", 0},
        // a = 4 < 5 mm: the input error alone, never the note beside it.
        {4.0, 50.0, 20.0,
         "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  " +
             std::string(Doc_Get_Mark_Red()) + "\n",
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "a = " << c.a << ", t = " << c.t1 << "/" << c.t2);
        Weld_Rec w = fillet(c.a);
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, c.t1, c.t2, 0, 0, doc.f(), 0, "", 0), c.error);
        EXPECT_EQ(doc.text(), c.text);
    }
}

TEST_F(WeldRules, GermanMinimumThroatBySquareRoot)
{
    // t_max = 16 mm: a_min = sqrt(16) - 0.5 = 3.5 mm > a = 3 mm: EC 3 condition,
    // the hint and an input error.
    Weld_De_Rules de(1);
    Weld_Rec w = fillet(3.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 16.0, 16.0, 0, 0, doc.f(), 0, "", 0), 1);
    EXPECT_EQ(doc.text(), "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 3.0 mm < a╬\\min╬r = "
                          "t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  " +
                              std::string(Doc_Get_Verdict_EC3_Condition()) + "\n");
    EXPECT_EQ(doc_ec3_hint_pending, 1);
    EXPECT_TRUE(Weld_Take_Boxes().empty());
}

TEST_F(WeldRules, MaximumThroatOnlyUnderTheGermanAnnex)
{
    // a = 8 mm between 10 mm plates: a_max = 0.7 * 10 = 7 mm.
    {
        Weld_De_Rules de(1);
        Weld_Rec w = fillet(8.0);
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 10.0, 10.0, 0, 0, doc.f(), 0, "", 0), 0);
        EXPECT_EQ(doc.text(), "Nahtdicke a = 8.0 mm > a╬\\max╬r = 0.7" + X +
                                  "t╬\\min╬r = 7.0 mm (Schweisstechnik, s. DIN 18800)  " +
                                  Doc_Get_Mark_Violet() + "\n");
    }
    {
        Weld_De_Rules de(0);
        Weld_Rec w = fillet(8.0);
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 10.0, 10.0, 0, 0, doc.f(), 0, "", 0), 0);
        EXPECT_EQ(doc.text(), "");
    }
}

// A fillet throat above the thinner part's thickness cannot be made: an input
// error under every annex, with its reason (and a box when boxes are allowed).
// The 0.7 t_min hint of the German annex stays for throats up to t_min; a part
// without a thickness (0) leaves the other part's; hollow walls are exempt.
TEST_F(WeldRules, ThroatAboveTheThinnerPartIsAnInputError)
{
    struct Case {
        int de_rules;
        double a, t1, t2;
        int hollow, error;
    } cases[] = {
        {1, 6.0, 20.0, 5.0, 0, 1},                            // 6 > min(20, 5) = 5
        {0, 6.0, 20.0, 5.0, 0, 1}, {1, 5.0, 20.0, 5.0, 0, 0}, // a = t_min: the 0.7 t_min = 3.5 hint only
        {0, 6.0, 0.0, 5.0, 0, 1},                             // plate 1 without thickness: t_min = 5
        {0, 6.0, 5.0, 0.0, 1, 0},                             // hollow wall
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << ", t " << c.t1 << "/" << c.t2 << ", annex "
                                        << c.de_rules << ", hollow " << c.hollow);
        Weld_De_Rules de(c.de_rules);
        Weld_Rec w = fillet(c.a);
        Weld_Doc doc;
        EXPECT_EQ(
            Weld_Check_And_Complete_Throat_Rules(&w, c.t1, c.t2, 0, c.hollow, doc.f(), 1, "Naht 2: ", 0),
            c.error);
        const std::string line =
            "Naht 2: Nahtdicke a = 6.0 mm > t╬\\min╬r = 5.0 mm: Kehlnaht nicht ausführbar  " +
            std::string(Nachweis_Verdict(doc.f(), false)) + "\n";
        EXPECT_EQ(c.error == 1, doc.text().find(line) != std::string::npos) << doc.text();
        EXPECT_EQ(c.error == 0 && c.de_rules, doc.text().find("0.7") != std::string::npos) << doc.text();
        const auto boxes = Weld_Take_Boxes();
        EXPECT_EQ(c.error == 1, std::find(boxes.begin(), boxes.end(),
                                          "Naht 2: Nahtdicke a = 6.0 mm > tmin = 5.0 mm: Kehlnaht nicht "
                                          "ausführbar") != boxes.end());
    }
}

TEST_F(WeldRules, MinimumThroatAlwaysAndVerboseLines)
{
    Weld_De_Rules de(0);
    Weld_Rec w = fillet(2.5);
    Weld_Doc doc;
    // a = 2.5 < 3 mm (EN 1993-1-8 4.5.2(2)): an input error.
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 10.0, 12.0, 0, 0, doc.f(), 1, "Naht 1: ", 0), 1);
    EXPECT_EQ(doc.text(), "Naht 1: Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm  " +
                              std::string(Doc_Get_Verdict_EC3_Condition()) + "\n");
    EXPECT_EQ(doc_ec3_hint_pending, 1);
    ASSERT_EQ(Weld_Take_Boxes().size(), 1u);

    // verbose prints the rules that hold: both plate thicknesses and the minimum.
    Weld_Rec ok = fillet(5.0);
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&ok, 10.0, 12.0, 0, 0, doc2.f(), 0, "", 1), 0);
    const std::string v = Doc_Get_Verdict_Ok();
    EXPECT_EQ(doc2.text(), "Blechdicke t╬\\1╬r = 10.0 mm > 4 mm  " + v + "\n" +
                               "Blechdicke t╬\\2╬r = 12.0 mm > 4 mm  " + v + "\n" +
                               "Nahtdicke a = 5.0 mm > a╬\\min╬r = 3 mm  " + v + "\n");
}

TEST_F(WeldRules, PlateThickness)
{
    struct Case {
        double t1;
        int hollow;
        int error;
        const char *line;
    } cases[] = {
        {2.0, 0, 0, ""}, // up to 2.499 mm the thickness counts as not given
        {3.0, 0, 1, "Blechdicke t╬\\1╬r = 3.0 mm < 4 mm  "},
        {4.0, 0, 0, ""},
        // Hollow sections: walls below 2.5 mm are an input error.
        {2.0, 1, 1, "Hohlprofil: Blechdicke t╬\\1╬r = 2.0 mm < 2.5 mm  "},
        {3.0, 1, 0, ""}, // 2.5 mm and more hold for hollow sections
        {0.0, 1, 0, ""}, // no thickness given
    };
    Weld_De_Rules de(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t1);
        SCOPED_TRACE(c.hollow);
        // a = 3 mm stays within every plate here: only the plate rule speaks.
        Weld_Rec w = fillet(3.0);
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, c.t1, 0.0, 0, c.hollow, doc.f(), 1, "", 0),
                  c.error);
        const std::string expected =
            c.line[0] ? std::string(c.line) + Doc_Get_Verdict_Not_Ok() + "\n" : std::string();
        EXPECT_EQ(doc.text(), expected);
        auto boxes = Weld_Take_Boxes();
        if (c.error) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], c.hollow ? "Hohlprofil: Blechdicke t1 = 2.0 mm < 2.5 mm"
                                         : "Blechdicke t1 = 3.0 mm < 4 mm");
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    // The hollow-section lines that hold appear with verbose.
    Weld_Rec w = fillet(4.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, 3.0, 0.0, 0, 1, doc.f(), 0, "", 1), 0);
    EXPECT_TRUE(Weld_Contains(doc.text(), "Hohlprofil: Blechdicke t╬\\1╬r = 3.0 mm > 2.5 mm  " +
                                              std::string(Doc_Get_Verdict_Ok()) + "\n"));
    // At the limit, and within its tolerance below it, the rule t >= 4 mm
    // holds and its line says so: the greater-or-equal sign beside "ok".
    for (double t : {4.0, 3.9995}) {
        SCOPED_TRACE(t);
        Weld_Doc at;
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&w, t, 0.0, 0, 0, at.f(), 0, "", 1), 0);
        EXPECT_TRUE(Weld_Contains(at.text(), "Blechdicke t╬\\1╬r = 4.0 mm ‗ 4 mm  " +
                                                 std::string(Doc_Get_Verdict_Ok()) + "\n"))
            << at.text();
    }
}

TEST_F(WeldRules, SlotPlugAndAngleCorrections)
{
    Weld_Rec plug;
    Weld_Reset(&plug);
    plug.type = WELD_PLUG;
    plug.a = 10.0;
    plug.d = 20.0;
    plug.l = 10.0;
    plug.theta = 45.0;
    Weld_Doc doc;
    // The check judges a copy: the weld stays byte for byte as it was, the
    // line names the correction the completing step makes.
    Weld_Rec before;
    std::memcpy(&before, &plug, sizeof plug);
    EXPECT_EQ(Weld_Check_Throat_Rules(&plug, 10.0, 10.0, 0, 0, doc.f(), 0, "", 0), 0);
    EXPECT_EQ(std::memcmp(&before, &plug, sizeof plug), 0);
    // Completed: the hole length raised to the diameter, a plug weld at 90°.
    Weld_Complete_Throat_Rules(&plug);
    EXPECT_EQ(plug.l, 20.0);
    EXPECT_EQ(plug.theta, 90.0);
    EXPECT_EQ(doc.text(), "Lochlänge l = 10.0 mm < Lochdurchmesser d  ê  l = d\n");

    Weld_Rec slot = plug;
    slot.type = WELD_SLOT;
    slot.l = slot.d;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&slot, 10.0, 10.0, 0, 0, nullptr, 0, "", 0), 1);

    Weld_Rec f = fillet(4.0);
    f.theta = 0.0;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&f, 10.0, 10.0, 0, 0, nullptr, 0, "", 0), 0);
    EXPECT_EQ(f.theta, 90.0);

    // A fully penetrated butt weld: no rule, no correction, no line.
    Weld_Rec b;
    Weld_Reset(&b);
    b.type = WELD_BUTT;
    b.full_penetration = 1;
    b.theta = 0.0;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 3.0, 3.0, 0, 0, doc2.f(), 1, "", 1), 0);
    EXPECT_EQ(b.theta, 0.0);
    EXPECT_EQ(doc2.text(), "");
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(nullptr, 3.0, 3.0, 0, 0, nullptr, 0, "", 0), 0);
}

TEST_F(WeldRules, PartialPenetrationButtWeld)
{
    Weld_Rec b;
    Weld_Reset(&b);
    b.type = WELD_BUTT;
    b.a = 5.0;
    // Both sides, T-joint at 90°, t1 = 20, t2 = 10: t2' = 10, dt = max(0.2 * 10, 3) = 3,
    // limit = 10 - 3 = 7, a_lim = 7 / 2 = 3.5 mm < a = 5 mm: input error.
    Weld_Doc doc;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 20.0, 10.0, 0, 0, doc.f(), 1, "", 0), 1);
    EXPECT_EQ(doc.text(), "nicht durchgeschweißt: Nahtdicke a = 5.0 mm > (t-út)/2 = 3.5 mm, t = 10.0 mm, "
                          "út = 3.0 mm  " +
                              std::string(Doc_Get_Verdict_Not_Ok()) + "\n");
    auto boxes = Weld_Take_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    // The box and the sink entry say what the line says, from the one record.
    const std::string said = "nicht durchgeschweißt: Nahtdicke a = 5.0 mm > (t-út)/2 = 3.5 mm, t = 10.0 mm, "
                             "út = 3.0 mm";
    EXPECT_EQ(boxes[0], said);
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 20.0, 10.0, 0, 0, nullptr, 0, "", 0), 1);
    }
    ASSERT_EQ(sink.records.size(), 1u);
    EXPECT_EQ(sink.records[0].kind, DIAG_INPUT_ERROR);
    EXPECT_EQ(sink.records[0].text, said);
    EXPECT_EQ(sink.records[0].value, 5.0);
    EXPECT_EQ(sink.records[0].limit, 3.5);
    EXPECT_EQ(sink.records[0].unit, "mm");

    // One side: dt = 0.2 * 10 = 2, a_lim = 8 mm >= 5 mm.
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 20.0, 10.0, 1, 0, nullptr, 0, "", 0), 0);
    // One side measured with cos(60°) (side 2): t2' = 10 / 0.5 = 20, dt = 4, a_lim = 16 mm.
    b.theta = 60.0;
    b.a = 16.5;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 20.0, 10.0, 2, 0, nullptr, 0, "", 0), 1);
    b.a = 16.0;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 20.0, 10.0, 2, 0, nullptr, 0, "", 0), 0);
    // In line (theta = 0), both sides: t1 = 12, dt1 = max(2.4, 3) = 3, a_lim = (12 - 3) / 2 = 4.5.
    b.theta = 0.0;
    b.a = 4.5;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 12.0, 12.0, 0, 0, nullptr, 0, "", 0), 0);
    b.a = 4.6;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 12.0, 12.0, 0, 0, nullptr, 0, "", 0), 1);
    // A throat of 0 is not checked.
    b.a = 0.0;
    Weld_Doc doc2;
    EXPECT_EQ(Weld_Check_And_Complete_Throat_Rules(&b, 12.0, 12.0, 0, 0, doc2.f(), 0, "", 0), 0);
    EXPECT_EQ(doc2.text(), "Nahtdicke a = 0  ê  kein Check\n");
}

// A check whose lines nothing prints, shows or files judges without making
// them: it gives the same verdict as the check with a document, and leaves
// the EC 3 hint pending where that check's report marks a rule of
// EN 1993-1-8 as not kept. Verdicts by hand: 4 mm on 10 mm plates keeps
// 3 mm; 2.5 mm < 3 mm (EN 1993-1-8 4.5.2(2)); NA-DE 2.0 mm < sqrt(10) - 0.5
// = 2.66 mm; NA-DE 4 mm < 5 mm from t_max = 30 mm; 5.2 mm under sqrt(36) -
// 0.5 = 5.50 mm only a note; 6 mm > t_min = 5 mm; NA-DE 8 mm > 0.7 x 10 mm
// a note; a 3 mm plate < 4 mm; a partial butt weld 5 mm > (10 - 3)/2 =
// 3.5 mm; a slot no longer than wide; a plug's hole shorter than wide is
// corrected, not refused.
TEST_F(WeldRules, ASilentCheckGivesTheVerdictAndHintOfTheCheckWithADocument)
{
    struct Case {
        const char *name;
        int de, type;
        double a, t1, t2, l, d;
        int error, hint;
    };
    const Case cases[] = {
        {"kept", 0, WELD_FILLET, 4.0, 10.0, 10.0, 0.0, 0.0, 0, 0},
        {"below 3 mm", 0, WELD_FILLET, 2.5, 10.0, 10.0, 0.0, 0.0, 1, 1},
        {"NA-DE root rule", 1, WELD_FILLET, 2.0, 10.0, 10.0, 0.0, 0.0, 1, 1},
        {"NA-DE 5 mm", 1, WELD_FILLET, 4.0, 40.0, 10.0, 0.0, 0.0, 1, 0},
        {"NA-DE note NA.1", 1, WELD_FILLET, 5.2, 36.0, 36.0, 0.0, 0.0, 0, 0},
        {"too thick", 0, WELD_FILLET, 6.0, 5.0, 10.0, 0.0, 0.0, 1, 0},
        {"NA-DE maximum", 1, WELD_FILLET, 8.0, 10.0, 10.0, 0.0, 0.0, 0, 0},
        {"thin plate", 0, WELD_FILLET, 3.0, 3.0, 10.0, 0.0, 0.0, 1, 0},
        {"partial butt", 0, WELD_BUTT, 5.0, 20.0, 10.0, 0.0, 0.0, 1, 0},
        {"slot", 0, WELD_SLOT, 10.0, 10.0, 10.0, 20.0, 20.0, 1, 0},
        {"plug", 0, WELD_PLUG, 10.0, 10.0, 10.0, 10.0, 20.0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Weld_De_Rules de(c.de);
        Weld_Rec w;
        Weld_Reset(&w);
        w.type = c.type;
        w.a = c.a;
        w.l = c.l;
        w.d = c.d;
        w.theta = 90.0;
        doc_ec3_hint_pending = 0;
        const int silent = Weld_Check_Throat_Rules(&w, c.t1, c.t2, 0, 0, nullptr, 0, "", 0);
        const int silent_hint = doc_ec3_hint_pending;
        EXPECT_TRUE(Weld_Take_Boxes().empty());
        doc_ec3_hint_pending = 0;
        Weld_Doc doc;
        const int printed = Weld_Check_Throat_Rules(&w, c.t1, c.t2, 0, 0, doc.f(), 0, "", 1);
        EXPECT_EQ(c.error, silent);
        EXPECT_EQ(c.error, printed) << doc.text();
        EXPECT_EQ(c.hint, silent_hint);
        EXPECT_EQ(c.hint, doc_ec3_hint_pending) << doc.text();
    }
    doc_ec3_hint_pending = 0;
}

// The effective length's silent check gives the verdict its lines state:
// l_eff >= 30 mm and >= 6 a (EN 1993-1-8 4.5.1(2)), for fillet welds and
// partially penetrated butt welds only.
TEST_F(WeldRules, ASilentLengthCheckGivesTheVerdictOfItsLines)
{
    struct Case {
        const char *name;
        int type, full;
        double a, l_eff;
        int short_weld;
    };
    const Case cases[] = {
        {"long", WELD_FILLET, 0, 5.0, 40.0, 0},       {"below 30 mm", WELD_FILLET, 0, 4.0, 29.0, 1},
        {"below 6 a", WELD_FILLET, 0, 6.0, 35.0, 1},  {"exactly 6 a", WELD_FILLET, 0, 6.0, 36.0, 0},
        {"partial butt", WELD_BUTT, 0, 5.0, 25.0, 1}, {"full butt", WELD_BUTT, 1, 5.0, 25.0, 0},
        {"no length", WELD_FILLET, 0, 5.0, 0.0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Weld_Doc doc;
        EXPECT_EQ(c.short_weld, Weld_Check_Effective_Length(c.type, c.full, c.a, c.l_eff, nullptr, "", 0));
        EXPECT_EQ(c.short_weld, Weld_Check_Effective_Length(c.type, c.full, c.a, c.l_eff, doc.f(), "", 1))
            << doc.text();
    }
}

} // namespace
