// The verification kit: rounding, pass rule, maxima, check line, guard and summary.
#include <gtest/gtest.h>

#include "doc_state.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using testutil::Doc_Stream;

const double nan_ = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

const std::string ok = "╬{C 1 40 140 255}╬Hok╬{C 768}";
const std::string not_ok = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}";
const std::string not_ensured = "╬B╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet !!╬{C 768}";
const std::string done = "╬B╬{C 1 40 140 255}Nachweis erbracht╬{C 768}";

struct Kit : Doc_State_Test {};

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

TEST_F(Kit, RoundingAndPassRule)
{
    struct Case {
        double u, rounded;
        bool passes;
    };
    const Case cases[] = {
        {0.5, 0.5, true},     {1.0, 1.0, true},      {1.0005, 1.0, true}, // 1 < U < 1.001 counts as 1
        {1.00099, 1.0, true}, {1.001, 1.001, false}, {1.2, 1.2, false},
        {-0.5, -0.5, true}, // a negative utilisation is the caller's error line, not the kit's
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Nachweis_Round_U(c.u), c.rounded) << c.u;
        EXPECT_EQ(Nachweis_U_Ok(Nachweis_Round_U(c.u)), c.passes) << c.u;
    }
    // Not a finite number: never rounded to 1, never passes.
    EXPECT_TRUE(std::isnan(Nachweis_Round_U(nan_)));
    for (double u : {nan_, inf, -inf}) {
        EXPECT_FALSE(Nachweis_U_Ok(u)) << u;
        EXPECT_TRUE(Nachweis_U_Failed(u)) << u;
        EXPECT_FALSE(Nachweis_Case_Ok(u, false)) << u;
    }
    EXPECT_TRUE(Nachweis_U_Failed(-1.0));
    EXPECT_FALSE(Nachweis_U_Failed(-0.0005));
    EXPECT_TRUE(Nachweis_Case_Ok(1.0, false));
    EXPECT_TRUE(Nachweis_Case_Ok(0.0, false));
    EXPECT_FALSE(Nachweis_Case_Ok(0.5, true));
    EXPECT_FALSE(Nachweis_Case_Ok(1.001, false));
    EXPECT_FALSE(Nachweis_Case_Ok(-0.002, false));
}

// The over-limit test of tables and limit checks is the pass rule after
// rounding; the tolerance band lies above 1, below 1 + T / 100.
TEST_F(Kit, OverLimitAndTolerance)
{
    struct Case {
        double u;
        bool over;
        bool within_3_percent; // T = 3 %: 1 < U < 1.03, nothing failed
    };
    const Case cases[] = {
        {1.0, false, false},
        {1.0005, false, false}, // rounds to 1: passes outright, no tolerance needed
        {1.001, true, true},
        {1.0011, true, true},
        {1.02, true, true},
        {1.04, true, false},
        {0.5, false, false},
        {-0.0005, false, false},
        {-1.0, false, false}, // the marker of a case that
                              // cannot be verified is no
                              // utilisation over 1
        {nan_, true, false},
        {inf, true, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Nachweis_U_Over(c.u), c.over) << c.u;
        EXPECT_EQ(Nachweis_U_Over(c.u), !Nachweis_U_Ok(Nachweis_Round_U(c.u))) << c.u;
        EXPECT_EQ(Nachweis_Within_Tolerance(c.u, false, 3.0), c.within_3_percent) << c.u;
        EXPECT_FALSE(Nachweis_Within_Tolerance(c.u, true, 3.0)) << c.u; // a failed calculation never
    }
    EXPECT_FALSE(Nachweis_Within_Tolerance(1.0005, false, 0.0)); // no tolerance: no band
}

// Every entry rounds what it is given (1 < U < 1.001 is 1) and compares in
// double, so that a caller's unrounded maximum gets the verdict of its check
// line: report and window format a utilisation by the one call.
TEST_F(Kit, EveryEntryRoundsAndFormatsAlike)
{
    struct Case {
        double u;
        const char *number, *relation;
        bool ok;
    };
    const Case cases[] = {
        {0.5, "0.500", "<", true},
        {0.9999999999, "1.000", "<", true}, // below 1 in double (single precision made it equal)
        {1.0, "1.000", "¾", true},
        {1.0005, "1.000", "¾", true}, // rounded to exactly 1
        {1.001, "1.001", ">", false},
        {2.5, "2.500", ">", false},
        {std::numeric_limits<double>::quiet_NaN(), "nan", "?", false},
    };
    for (const Case &c : cases) {
        const Nachweis_U_Text t = Nachweis_Format_U(c.u);
        EXPECT_STREQ(t.number, c.number) << c.u;
        EXPECT_STREQ(t.relation, c.relation) << c.u;
        EXPECT_EQ(t.ok, c.ok) << c.u;
        EXPECT_EQ(Nachweis_Case_Ok(c.u, false), c.ok) << c.u;
        SetUp();
        Doc_Stream d;
        Nachweis_Print_U(d.f, c.u);
        EXPECT_TRUE(
            Has(d.text(), std::string(" ") + c.number + "  " + c.relation + "  1  " + (c.ok ? ok : not_ok)))
            << c.u;
        EXPECT_EQ(doc_failed_check_flag, c.ok ? 0 : 1) << c.u;
    }
    EXPECT_STREQ(Nachweis_Verdict_Words(true), "ok");
    EXPECT_STREQ(Nachweis_Verdict_Words(false), "nicht ok !!");
    // An unrounded maximum just above 1 is a passed case with its summary.
    Doc_Stream d;
    Nachweis_Print_Summary(d.f, 1, 1.0005, false);
    EXPECT_TRUE(Has(d.text(), "U╬\\max╬r = 1.000  ¾  1  " + ok + "\n")) << d.text();
    EXPECT_TRUE(Has(d.text(), done)) << d.text();
}

TEST_F(Kit, FinalVerdictWithTolerance)
{
    struct Case {
        int detail;
        double u_max;
        bool failed;
        double tolerance;
        std::string verdict; // empty: nothing printed
    };
    const std::string tolerated = done + "╬r  (3% Toleranz)";
    const Case cases[] = {
        {1, 0.8, false, 3.0, done},
        {0, 0.8, false, 3.0, ""},         // detail 0: a passed case prints nothing
        {0, 1.02, false, 3.0, tolerated}, // 1 < 1.02 < 1.03: within the tolerance, at every detail
        {2, 1.02, false, 3.0, tolerated},
        {1, 1.02, true, 3.0, not_ensured}, // a failed calculation is never tolerated
        {1, 1.04, false, 3.0, not_ensured},
        {1, 1.001, false, 0.0, not_ensured},
        {1, 1.0, false, 3.0, done},
        {1, nan_, false, 3.0, not_ensured},
        {1, -1.0, false, 3.0, not_ensured},
        {0, 0.0, true, 3.0, not_ensured},
    };
    for (const Case &c : cases) {
        SetUp();
        Doc_Stream d;
        Nachweis_Print_Final_Verdict(d.f, c.detail, c.u_max, c.failed, c.tolerance);
        const std::string t = d.text();
        if (c.verdict.empty()) {
            EXPECT_EQ(t, "") << c.u_max;
            continue;
        }
        EXPECT_TRUE(Has(t, " " + c.verdict + "\n")) << c.u_max << "\n" << t;
        EXPECT_EQ(Has(t, "Toleranz"), c.verdict == tolerated) << t;
        EXPECT_EQ(Has(t, "nicht gewährleistet"), c.verdict == not_ensured) << t;
    }
    Nachweis_Print_Final_Verdict(nullptr, 1, 1.02, false, 3.0); // a null stream prints nothing
}

// A report whose input a check refused closes with "Fehler in den
// Eingabedaten": the kit's red line of it and a module's own words of it
// file the same verdict, with or without a stream, once; a calculation error
// or a failed check is no refusal. The final verdict's words in plain text
// are those the report prints.
TEST_F(Kit, TheVerdictOfARefusedInputIsFiledAsOne)
{
    for (bool printing : {false, true}) {
        SCOPED_TRACE(printing ? "printing" : "silent");
        Doc_Stream d;
        Diag_List list;
        {
            Diag_Scope scope(&list);
            Nachweis_Red_Line(printing ? d.f : nullptr, NACHWEIS_RED_CALC, "╬HFehler bei der Berechnung");
            EXPECT_FALSE(Nachweis_Input_Refused(list));
            Nachweis_Red_Line(printing ? d.f : nullptr, NACHWEIS_RED_INPUT, "╬HFehler in den Eingabedaten");
            Nachweis_File_Input_Refused();
        }
        EXPECT_TRUE(Nachweis_Input_Refused(list));
        int verdicts = 0;
        for (const Diag_Rec &r : list.records) verdicts += Nachweis_Is_Input_Refused(r);
        EXPECT_EQ(verdicts, 1);
    }
    EXPECT_EQ(Nachweis_Case_Verdict_Text(false), "Tragfähigkeit nicht gewährleistet !!");
    EXPECT_EQ(Nachweis_Case_Verdict_Text(true), "Nachweis erbracht");
}

// Within a scope each box comes up once: a repeated one, and one that says
// of no part what an earlier one said of a part, stay away; the same words
// of two parts both come up, and a box that names a part after the same
// words without one is news. Without a scope every box comes up.
TEST_F(Kit, ABoxComesUpOncePerScope)
{
    const std::string x = "Stahldicke t = 90.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)";
    Nachweis_Outcome_List list;
    for (const std::string &box : {"Lasche: " + x, x, x, "Träger: " + x, "Lasche: " + x, std::string("t > 1"),
                                   std::string("Blech: t > 1")})
        Nachweis_Add_Box(list, box);
    const auto shown = [&] {
        Quorwin_Clear_Message_Log();
        Nachweis_Show_Outcome_Boxes(list);
        std::vector<std::string> texts;
        for (const Quorwin_Message_Rec &m : Quorwin_Message_Log()) texts.push_back(m.lines.at(0));
        return texts;
    };
    {
        const Nachweis_Box_Once_Scope once;
        {
            const Nachweis_Box_Once_Scope inner; // remembers into the outer one
            EXPECT_EQ(shown(),
                      (std::vector<std::string>{"Lasche: " + x, "Träger: " + x, "t > 1", "Blech: t > 1"}));
        }
        EXPECT_TRUE(shown().empty());
    }
    EXPECT_EQ(shown().size(), list.size());
}

// The marked cell of a utilisation column: red and "!" over the limit (from
// exactly 1.001, as every check line fails it), blue and "*" at the
// governing value, the error word for a failed value, dashes without one.
TEST_F(Kit, MarkedCell)
{
    const std::string red = "╬{C 1 230 0 0}", blue = "╬{C 1 40 140 255}", reset = "╬{C 768}";
    struct Case {
        double u, governing;
        bool star;
        std::string text;
    };
    const Case cases[] = {
        {0.5, 0.8, true, "  0.500 " + reset},
        {0.8, 0.8, true, blue + "  0.800╬H*╬r" + reset},
        {0.80005, 0.8, true, blue + "  0.800╬H*╬r" + reset}, // within 0.0001 of the governing value
        {0.7998, 0.8, true, "  0.800 " + reset},
        {0.8, 0.8, false, blue + "  0.800 " + reset}, // governing, but the column shows no star
        {1.0004, 1.2, true, "  1.000 " + reset},      // 1 < U < 1.001 counts as 1
        {1.0007, 1.2, true, "  1.000 " + reset}, // the cell shows the rounded U, "1.000" as the line does
        {1.0007, 1.0, true, blue + "  1.000╬H*╬r" + reset}, // governing as the rounded maximum
        {1.001, 1.2, true, red + "  1.001╬H!╬r" + reset},
        {1.0011, 1.2, true, red + "  1.001╬H!╬r" + reset},
        {1.2, 1.2, true, red + "  1.200╬H*╬r" + reset},
        {1.2, 1.2, false, red + "  1.200╬H!╬r" + reset},
        {nan_, 0.8, true, red + "  Fehler" + reset},
        {inf, 0.8, true, red + "  Fehler" + reset},
        {-1.0, 0.8, true, red + "  Fehler" + reset},
        {-5.0, -5.0, true, red + "  Fehler" + reset},
        {-0.0005, 0.8, true, "  ---   "},
        {0.001, 0.8, true, "  ---   "},
    };
    for (const Case &c : cases) {
        testutil::Doc_Capture doc;
        Nachweis_Print_Marked_Cell(doc.stream(), c.u, c.governing, c.star, "  ---   ");
        EXPECT_EQ(doc.raw(), c.text) << c.u << " " << c.governing;
    }
    // A NaN governing value marks no cell.
    testutil::Doc_Capture doc;
    Nachweis_Print_Marked_Cell(doc.stream(), 0.8, nan_, true, "  ---   ");
    EXPECT_EQ(doc.raw(), "  0.800 " + reset);
    Nachweis_Print_Marked_Cell(nullptr, 0.8, 0.8, true, "  ---   ");
}

// A condition against a limit: the sign and the verdict are one decision,
// the value within the tolerance counts as equal, a strict relation fails
// at equality, NaN fails and prints "?".
TEST_F(Kit, ConditionSignFollowsItsVerdict)
{
    const double fine = NACHWEIS_TOLERANCE_FINE, coarse = NACHWEIS_TOLERANCE_COARSE;
    struct Case {
        double value;
        int relation;
        double limit, tolerance;
        const char *sign;
        bool ok;
    };
    const Case cases[] = {
        {5.0, NACHWEIS_AT_MOST, 6.0, fine, "<", true},
        {6.0005, NACHWEIS_AT_MOST, 6.0, fine, "¾", true}, // within the tolerance: equal
        {6.002, NACHWEIS_AT_MOST, 6.0, fine, ">", false},
        {6.05, NACHWEIS_AT_MOST, 6.0, coarse, "¾", true}, // a rule written to a tenth
        {6.0, NACHWEIS_LESS, 6.0, coarse, "=", false},    // equal fails a strict relation
        {5.85, NACHWEIS_LESS, 6.0, coarse, "<", true},
        {4.95, NACHWEIS_AT_LEAST, 5.0, coarse, "‗", true}, // a_w = 4.95 mm against erf 5.00 mm
        {4.85, NACHWEIS_AT_LEAST, 5.0, coarse, "<", false},
        {5.0, NACHWEIS_MORE, 5.0, coarse, "=", false},
        {5.2, NACHWEIS_MORE, 5.0, coarse, ">", true},
        {1.0, NACHWEIS_AT_MOST, inf, fine, "<", true}, // no limit
        {nan_, NACHWEIS_AT_MOST, 6.0, fine, "?", false},
        {nan_, NACHWEIS_AT_LEAST, 6.0, fine, "?", false},
        {5.0, NACHWEIS_AT_LEAST, nan_, fine, "?", false},
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition(c.value, c.relation, c.limit, c.tolerance);
        EXPECT_STREQ(r.relation, c.sign) << c.value << " " << c.relation << " " << c.limit;
        EXPECT_EQ(r.ok, c.ok) << c.value << " " << c.relation << " " << c.limit;
    }
    // The word after it: "ok", the violet hint, the EC 3 condition or the
    // red mark (raising the flag).
    testutil::Doc_Capture doc;
    EXPECT_EQ(std::string(Nachweis_Condition_Verdict(doc.stream(), true, NACHWEIS_FAILS_RED)),
              Doc_Get_Verdict_Ok());
    EXPECT_EQ(std::string(Nachweis_Condition_Verdict(doc.stream(), false, NACHWEIS_FAILS_HINT)),
              Doc_Get_Mark_Violet());
    EXPECT_EQ(std::string(Nachweis_Condition_Verdict(doc.stream(), false, NACHWEIS_FAILS_EC3)),
              Doc_Get_Verdict_EC3_Condition());
    EXPECT_EQ(doc_failed_check_flag, 0);
    EXPECT_EQ(std::string(Nachweis_Condition_Verdict(doc.stream(), false, NACHWEIS_FAILS_RED)),
              Doc_Get_Mark_Red());
    EXPECT_EQ(doc_failed_check_flag, 1);
}

// The tolerances of pin distances (0.01 mm) and web plate dimensions
// (0.05 mm) at their edges: within them a value reads equal and keeps an
// at-least rule, just outside it falls below.
TEST_F(Kit, ConditionDistanceAndPlateTolerances)
{
    struct Case {
        double value, limit, tolerance;
        const char *sign;
        bool ok;
        int side;
    };
    const Case cases[] = {
        {40.0, 40.0, NACHWEIS_TOLERANCE_HUNDREDTH, "‗", true, 0}, // e1 = 1.6 d0 with d0 = 25 mm
        {39.995, 40.0, NACHWEIS_TOLERANCE_HUNDREDTH, "‗", true, 0},
        {39.98, 40.0, NACHWEIS_TOLERANCE_HUNDREDTH, "<", false, -1},
        {40.02, 40.0, NACHWEIS_TOLERANCE_HUNDREDTH, ">", true, 1},
        {199.96, 200.0, NACHWEIS_TOLERANCE_PLATE, "‗", true, 0},
        {199.9, 200.0, NACHWEIS_TOLERANCE_PLATE, "<", false, -1},
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition(c.value, NACHWEIS_AT_LEAST, c.limit, c.tolerance);
        EXPECT_STREQ(r.relation, c.sign) << c.value << " " << c.limit;
        EXPECT_EQ(r.ok, c.ok) << c.value << " " << c.limit;
        EXPECT_EQ(r.side, c.side) << c.value << " " << c.limit;
    }
}

// A condition judged by its rounded utilisation: a throat a against the
// a_erf a filler plate needs (u = a_erf / a) and a value against its
// maximum (u = value / max). Within the rounding (u below 1.001) the value
// reads equal beside "ok", never "<" or ">" beside it.
TEST_F(Kit, ConditionByUtilisationSignFollowsRounding)
{
    struct Case {
        double u;
        int relation;
        const char *sign;
        bool ok;
    };
    const Case cases[] = {
        {4.0 / 5.0, NACHWEIS_AT_LEAST, ">", true},   // a = 5 mm >= a_erf = 4 mm
        {4.003 / 4.0, NACHWEIS_AT_LEAST, "‗", true}, // a = 4.000 mm, a_erf = 4.003 mm: U rounds to 1
        {4.2 / 4.0, NACHWEIS_AT_LEAST, "<", false},  // a = 4 mm short of a_erf = 4.2 mm
        {1.0, NACHWEIS_AT_LEAST, "‗", true},
        {inf, NACHWEIS_AT_LEAST, "<", false}, // no throat at all
        {0.5, NACHWEIS_AT_MOST, "<", true},
        {1.0005, NACHWEIS_AT_MOST, "¾", true},
        {1.002, NACHWEIS_AT_MOST, ">", false},
        {nan_, NACHWEIS_AT_LEAST, "?", false},
        {nan_, NACHWEIS_AT_MOST, "?", false},
        {0.5, NACHWEIS_LESS, "?", false}, // not a rule of a utilisation
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition_U(c.u, c.relation);
        EXPECT_STREQ(r.relation, c.sign) << c.u << " " << c.relation;
        EXPECT_EQ(r.ok, c.ok) << c.u << " " << c.relation;
    }
}

// The signs drawn from a condition's one decision, at the edges of the fine
// tolerance: a bolt spacing against its minimum of EN 1993-1-8 Table 3.3
// (e1 >= 1.2 d0 = 26.4 mm with d0 = 22 mm) and a row's resistance against
// the compression component it is reduced to. The rule sign marks the side
// that breaks the rule red and bold; the side sign reads equality as "=";
// the case sign names the branch of a formula.
TEST_F(Kit, SignsOfAConditionFollowItsSide)
{
    const double fine = NACHWEIS_TOLERANCE_FINE;
    const std::string red_lt = "╬{C 1 230 0 0}╬H<╬r╬{C 768}", red_gt = "╬{C 1 230 0 0}╬H>╬r╬{C 768}";
    struct Case {
        double value;
        int relation;
        double limit;
        std::string rule, side, branch;
    };
    const Case cases[] = {
        {30.0, NACHWEIS_AT_LEAST, 26.4, ">", ">", "‗"},
        {26.4005, NACHWEIS_AT_LEAST, 26.4, "=", "=", "‗"}, // within 0.001 mm: equal, kept
        {26.3995, NACHWEIS_AT_LEAST, 26.4, "=", "=", "‗"},
        {26.398, NACHWEIS_AT_LEAST, 26.4, red_lt, "<", "<"}, // 0.002 mm short: broken
        {150.0, NACHWEIS_AT_MOST, 175.0, "<", "<", "¾"},     // F before = 150 kN, F_c,Rd = 175 kN
        {175.0005, NACHWEIS_AT_MOST, 175.0, "=", "=", "¾"},
        {175.002, NACHWEIS_AT_MOST, 175.0, red_gt, ">", ">"}, // reduced to 175 kN
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition(c.value, c.relation, c.limit, fine);
        EXPECT_EQ(Nachweis_Rule_Sign(r), c.rule) << c.value;
        EXPECT_STREQ(Nachweis_Side_Sign(r), c.side.c_str()) << c.value;
        EXPECT_STREQ(Nachweis_Case_Sign(r, c.relation), c.branch.c_str()) << c.value;
    }
    // No number breaks every rule and names no side.
    const Nachweis_Condition_Rec none = Nachweis_Condition(nan_, NACHWEIS_AT_LEAST, 26.4, fine);
    EXPECT_EQ(std::string(Nachweis_Rule_Sign(none)), "╬{C 1 230 0 0}╬H?╬r╬{C 768}");
    EXPECT_STREQ(Nachweis_Side_Sign(none), "?");
    EXPECT_STREQ(Nachweis_Case_Sign(none, NACHWEIS_AT_LEAST), "?");
    // The rule sign is a text only: the mark after the line raises the flag.
    EXPECT_EQ(doc_failed_check_flag, 0);
}

// A value that must equal its limit: a plug weld's thickness a = t for
// t <= 16 mm (EN 1993-1-8 4.3.5), to 0.001 mm.
TEST_F(Kit, ConditionOfEquality)
{
    struct Case {
        double value, limit;
        const char *sign;
        bool ok;
        int side;
    };
    const Case cases[] = {
        {12.0, 12.0, "=", true, 0},     {12.0008, 12.0, "=", true, 0}, {11.998, 12.0, "!=", false, -1},
        {12.002, 12.0, "!=", false, 1}, {nan_, 12.0, "?", false, 0},   {12.0, nan_, "?", false, 0},
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition_Equal(c.value, c.limit, NACHWEIS_TOLERANCE_FINE);
        EXPECT_STREQ(r.relation, c.sign) << c.value << " " << c.limit;
        EXPECT_EQ(r.ok, c.ok) << c.value << " " << c.limit;
        EXPECT_EQ(r.side, c.side) << c.value << " " << c.limit;
    }
    // A tolerance that is no number decides nothing: every comparison with it
    // is false, which would read as inside the band.
    for (int relation : {NACHWEIS_AT_MOST, NACHWEIS_LESS, NACHWEIS_AT_LEAST, NACHWEIS_MORE}) {
        const Nachweis_Condition_Rec r = Nachweis_Condition(12.0, relation, 12.0, nan_);
        EXPECT_STREQ(r.relation, "?") << relation;
        EXPECT_FALSE(r.ok) << relation;
    }
    EXPECT_STREQ(Nachweis_Condition_Equal(12.0, 12.0, nan_).relation, "?");
}

// The T-stub model of a joint's overhang row: the next row lies at y from the
// flange, within x = 40 mm of the row's own distance x (0 <= y <= 80 mm);
// beyond it "far above" or "far below" it.
TEST_F(Kit, ConditionOfNearness)
{
    struct Case {
        double value;
        const char *sign;
        bool ok;
        int side;
    };
    const Case cases[] = {
        {40.0, "=", true, 0},   {80.0, "=", true, 0},    {0.0, "=", true, 0},
        {80.1, ">>", false, 1}, {-0.1, "<<", false, -1}, {nan_, "?", false, 0},
    };
    for (const Case &c : cases) {
        const Nachweis_Condition_Rec r = Nachweis_Condition_Near(c.value, 40.0, 40.0);
        EXPECT_STREQ(r.relation, c.sign) << c.value;
        EXPECT_EQ(r.ok, c.ok) << c.value;
        EXPECT_EQ(r.side, c.side) << c.value;
    }
    EXPECT_FALSE(Nachweis_Condition_Near(40.0, 40.0, nan_).ok);
}

// The verdict of a table row is the check line's verdict without the bold
// markup; the failed one raises the flag all the same, a null stream gives ""
// and raises nothing.
TEST_F(Kit, VerdictOfATableRow)
{
    Doc_Stream d;
    const struct {
        bool ok, bold;
        std::string text;
        int flag;
    } cases[] = {{true, true, ok, 0},
                 {false, true, not_ok, 1},
                 {true, false, "╬{C 1 40 140 255}ok╬{C 768}", 0},
                 {false, false, "╬{C 1 230 0 0}nicht ok !!╬{C 768}", 1}};
    for (const auto &c : cases) {
        SetUp();
        EXPECT_EQ(c.text, Nachweis_Verdict(d.f, c.ok, c.bold)) << c.text;
        EXPECT_EQ(c.flag, doc_failed_check_flag) << c.text;
    }
    SetUp();
    EXPECT_STREQ("", Nachweis_Verdict(nullptr, false, false));
    EXPECT_EQ(0, doc_failed_check_flag);

    // The red mark of an error line: raised where it is printed, not without a stream.
    EXPECT_STREQ("", Nachweis_Mark_Red(nullptr));
    EXPECT_EQ(0, doc_failed_check_flag);
    EXPECT_EQ("╬{C 1 230 0 0}╬H!!╬{C 768}", std::string(Nachweis_Mark_Red(d.f)));
    EXPECT_EQ(1, doc_failed_check_flag);
    // In plain-text mode the mark is empty and raises nothing.
    SetUp();
    doc_plain_text_mode = 1;
    EXPECT_STREQ("", Nachweis_Mark_Red(d.f));
    EXPECT_STREQ("", Nachweis_Verdict(d.f, false));
    EXPECT_EQ(0, doc_failed_check_flag);
}

TEST_F(Kit, MaximaKeepWhatFails)
{
    EXPECT_DOUBLE_EQ(Nachweis_Max_U(0.3, 0.7), 0.7);
    EXPECT_DOUBLE_EQ(Nachweis_Max_U(0.7, 0.3), 0.7);
    // A NaN governs in either order and is not replaced by a later number.
    EXPECT_TRUE(std::isnan(Nachweis_Max_U(0.7, nan_)));
    EXPECT_TRUE(std::isnan(Nachweis_Max_U(nan_, 0.7)));
    EXPECT_TRUE(std::isnan(Nachweis_Max_U(Nachweis_Max_U(0.2, nan_), 5.0)));
    EXPECT_EQ(Nachweis_Max_U(0.7, -inf), -inf);
    // Checks: a negative value is not a marker and does not govern.
    EXPECT_DOUBLE_EQ(Nachweis_Max_U(0.4, -1.0), 0.4);

    // Cases: the marker -1 of a case that cannot be verified governs and stays.
    EXPECT_DOUBLE_EQ(Nachweis_Max_Case(0.4, -1.0), -1.0);
    EXPECT_DOUBLE_EQ(Nachweis_Max_Case(-1.0, 3.0), -1.0);
    EXPECT_TRUE(std::isnan(Nachweis_Max_Case(0.4, nan_)));
    EXPECT_TRUE(std::isnan(Nachweis_Max_Case(nan_, 0.9)));
    EXPECT_DOUBLE_EQ(Nachweis_Max_Case(0.4, 0.9), 0.9);
}

TEST_F(Kit, CheckLine)
{
    const Nachweis_Line_Rec line{nullptr,      "F╬\\v,Ed╬r", "%.1lf kN", 0.001,
                                 "F╬\\v,Rd╬r", "%.2lf kN",   0.001,      "U"};
    struct Case {
        double e, r, u;
        std::string text;
        int flag;
    };
    // U = E / R against R = 100 kN, rounded: 1 < U < 1.001 counts as 1. The
    // sign between E and R is the sign of the rounded U against 1, except
    // for an action up to 0.1 % above its resistance: there it is the
    // relation of the two printed values, and the line says that U passes by
    // the rounding.
    const std::string head = " F╬\\v,Ed╬r = ", rd = "F╬\\v,Rd╬r = ";
    const std::string rounded = "  (1 < U < 1.001 gilt als 1)";
    const Case cases[] = {
        // 50 / 100 = 0.5
        {50000.0, 100000.0, 0.5, head + "50.0 kN  <  " + rd + "100.00 kN  ê  U = 0.500  <  1  " + ok, 0},
        // 99.99 / 100 = 0.9999: below 1, though both print as 100 and U as 1.000
        {99990.0, 100000.0, 0.9999, head + "100.0 kN  <  " + rd + "100.00 kN  ê  U = 1.000  <  1  " + ok, 0},
        // 100 / 100 = 1
        {100000.0, 100000.0, 1.0, head + "100.0 kN  ¾  " + rd + "100.00 kN  ê  U = 1.000  ¾  1  " + ok, 0},
        // 100.04 / 100 = 1.0004 -> 1: both print as 100, so "¾" holds of the printed values
        {100040.0, 100000.0, 1.0,
         head + "100.0 kN  ¾  " + rd + "100.00 kN  ê  U = 1.000  ¾  1  " + ok + rounded, 0},
        // 100.099 / 100 = 1.00099 -> 1: 100.1 > 100.00 as printed
        {100099.0, 100000.0, 1.0,
         head + "100.1 kN  >  " + rd + "100.00 kN  ê  U = 1.000  ¾  1  " + ok + rounded, 0},
        // 116.67 / 116.62 = 1.00043 -> 1: 116.7 > 116.62, never "116.7 ¾ 116.62"
        {116670.0, 116620.0, 1.0,
         head + "116.7 kN  >  " + rd + "116.62 kN  ê  U = 1.000  ¾  1  " + ok + rounded, 0},
        // 100.1 / 100 = 1.001: the first utilisation that fails
        {100100.0, 100000.0, 1.001, head + "100.1 kN  >  " + rd + "100.00 kN  ê  U = 1.001  >  1  " + not_ok,
         1},
        // 150 / 100 = 1.5
        {150000.0, 100000.0, 1.5, head + "150.0 kN  >  " + rd + "100.00 kN  ê  U = 1.500  >  1  " + not_ok,
         1},
        // an action that is no number: no relation, and the check fails
        {nan_, 100000.0, nan_, head + "nan kN  ?  " + rd + "100.00 kN  ê  U = nan  ?  1  " + not_ok, 1},
    };
    for (const Case &c : cases) {
        SetUp();
        Doc_Stream d;
        const double u = Nachweis_Print_Check(d.f, line, c.e, c.r);
        if (std::isnan(c.u))
            EXPECT_TRUE(std::isnan(u)) << c.text;
        else
            EXPECT_NEAR(u, c.u, 1e-12) << c.text;
        EXPECT_TRUE(Has(d.text(), c.text + "\n")) << d.text();
        EXPECT_EQ(doc_failed_check_flag, c.flag) << c.text;
    }
    // Without a stream: the same U, nothing printed, no flag raised.
    SetUp();
    EXPECT_DOUBLE_EQ(Nachweis_Print_Check(nullptr, line, 150000.0, 100000.0), 1.5);
    EXPECT_EQ(doc_failed_check_flag, 0);
}

// Across the limit, newton by newton from 99.9 to 100.2 kN against 100 kN:
// the sign after U follows the verdict, ">" exactly where it is "nicht ok"
// (from 100.1 kN, U = 1.001), "¾" from 100 kN up to it, "<" below; the sign
// between E and R is the true one of the printed values, ">" from 100.001
// kN on, and the lines that pass by the rounding say so, in the report and
// in the diagnostics sink.
TEST_F(Kit, CheckLineSignFollowsTheVerdict)
{
    const Nachweis_Line_Rec line{"", "E", "%.3lf kN", 0.001, "R", "%.3lf kN", 0.001, "U"};
    for (int e = 99900; e <= 100200; e++) {
        SetUp();
        Doc_Stream d;
        Diag_List list;
        double u;
        {
            Diag_Scope scope(&list);
            u = Nachweis_Print_Check(d.f, line, e, 100000.0);
        }
        const std::string sign_u = e < 100000 ? "<" : e < 100100 ? "¾" : ">";
        const std::string sign_er = e < 100000 ? "<" : e == 100000 ? "¾" : ">";
        const bool passes = e<100100, by_rounding = e> 100000 && passes;
        const std::string note = by_rounding ? "  (1 < U < 1.001 gilt als 1)" : "";
        EXPECT_EQ(Nachweis_U_Ok(u), passes) << e;
        char expected[160];
        std::snprintf(expected, sizeof expected, " E = %.3f kN  %s  R = 100.000 kN  ê  U = %.3f  %s  1  ",
                      e * 0.001, sign_er.c_str(), passes && e >= 100000 ? 1.0 : e / 100000.0, sign_u.c_str());
        EXPECT_TRUE(Has(d.text(), std::string(expected) + (passes ? ok : not_ok) + note + "\n")) << d.text();
        EXPECT_EQ(doc_failed_check_flag, passes ? 0 : 1) << e;
        ASSERT_EQ(list.records.size(), 1u);
        std::snprintf(expected, sizeof expected, "E = %.3f kN %s R = 100.000 kN: U = %.3f", e * 0.001,
                      passes ? sign_er.c_str() : ">", passes && e >= 100000 ? 1.0 : e / 100000.0);
        // The sink's text is plain: one blank before the note.
        EXPECT_EQ(list.records[0].text, std::string(expected) + (by_rounding ? " " + note.substr(2) : ""))
            << e;
    }
}

// The values of a check line are printed by their formats exactly as printf
// prints them, whatever the format.
TEST_F(Kit, CheckLineValuesAsPrintfPrintsThem)
{
    // The usual shape "%.<n>lf <unit>" (and its neighbours: no unit, a unit
    // right behind the number, "%f" without "l", nine decimals) and shapes
    // that are formatted as they stand (a width, a unit with a conversion,
    // two-digit decimals, other conversions).
    const char *const formats[] = {"%.1lf kN",  "%.2f kN/cm²", "%.0lf",  "%.2lfkN",  "%.9lf m", "%6.2lf kN",
                                   "%.3lf %% ", "%.2lf kN %%", "%.12lf", "%-8.2lf|", "%g kN",   "%.2e kN"};
    for (const char *format : formats) {
        const Nachweis_Line_Rec line{"", "E", format, 0.001, "R", format, 0.001, "U"};
        Doc_Stream d;
        Nachweis_Print_Check(d.f, line, -1234.5, 2500.25);
        char e[512], r[512];
        std::snprintf(e, sizeof e, format, -1.2345);
        std::snprintf(r, sizeof r, format, 2.50025);
        EXPECT_TRUE(Has(d.text(), std::string(" E = ") + e + "  <  R = " + r + "  ê  U = -0.494  <  1  "))
            << d.text();
        // Values that are no plain decimal and a rounding tie.
        for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.0, 0.125, 1e300}) {
            Doc_Stream dv;
            Nachweis_Print_Check(dv.f, line, v * 1000.0, 2500.25);
            std::snprintf(e, sizeof e, format, v);
            EXPECT_TRUE(Has(dv.text(), std::string(" E = ") + e + "  ")) << format << " " << dv.text();
        }
    }
}

TEST_F(Kit, CheckLineOfLongNamesIsWrittenWhole)
{
    // Names of any length, short and far longer than a line ever is: the
    // line is written whole, each piece once.
    for (size_t length : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{8}, size_t{9}, size_t{10},
                          size_t{33}, size_t{600}, size_t{650}, size_t{1000}, size_t{2100}, size_t{5000}}) {
        const std::string e_name(length, 'E'), r_name(length / 2, 'R');
        const Nachweis_Line_Rec line{"",         e_name.c_str(), "%.1lf kN", 0.001, r_name.c_str(),
                                     "%.2lf kN", 0.001,          "U"};
        Doc_Stream d;
        // 250 kN against 500 kN: U = 250 / 500 = 0.500.
        Nachweis_Print_Check(d.f, line, 250000.0, 500000.0);
        const std::string expected =
            " " + e_name + " = 250.0 kN  <  " + r_name + " = 500.00 kN  ê  U = 0.500  <  1  " + ok + "\n";
        EXPECT_EQ(d.text().substr(d.text().size() - expected.size()), expected) << length;
    }
}

// The longest numbers a line can show (the largest double with nine
// decimals, its utilisation against 1 with three), behind short and long
// names, printed twice in a row: written whole, as printf prints the numbers.
TEST_F(Kit, CheckLineOfTheLongestNumbersIsWrittenWhole)
{
    const double e = -std::numeric_limits<double>::max(), r = 1.0; // U = E / R = E, finite
    char e_text[400], r_text[400], u_text[400];
    std::snprintf(e_text, sizeof e_text, "%.9f", e);
    std::snprintf(r_text, sizeof r_text, "%.9f", r);
    std::snprintf(u_text, sizeof u_text, "%.3f", e / r);
    for (size_t length : {size_t{1}, size_t{150}, size_t{400}}) {
        const std::string e_name(length, 'E'), r_name(length, 'R');
        const Nachweis_Line_Rec line{"", e_name.c_str(), "%.9lf", 1.0, r_name.c_str(), "%.9lf", 1.0, "U"};
        for (int twice = 0; twice < 2; twice++) { // the same line again
            Doc_Stream d;
            EXPECT_EQ(Nachweis_Print_Check(d.f, line, e, r), e / r);
            const std::string expected = " " + e_name + " = " + e_text + "  <  " + r_name + " = " + r_text +
                                         "  ê  U = " + u_text + "  <  1  " + ok + "\n";
            EXPECT_EQ(d.text().substr(d.text().size() - expected.size()), expected) << length;
        }
    }
}

// Check lines repeat their texts from line to line with other numbers; each
// line still shows what its own call gives: a name rebuilt in place at the
// same address, a new resistance, a sign or verdict that turns, another
// format, lead or prefix, a name with a line feed, seven kinds of lines in
// turn, and the same action with other decimals.
TEST_F(Kit, CheckLinesFollowEveryChangeOfTheirTexts)
{
    std::string e_name = "F╬\\Ed╬r", r_format_copy = "%.1lf kN";
    e_name.reserve(64); // rebuilt in place below: the address stays
    const char *const e_address = e_name.c_str();
    Nachweis_Line_Rec line{"╬t", e_name.c_str(), "%.1lf kN", 0.001, "F╬\\Rd╬r", "%.1lf kN", 0.001, "U"};
    const char *const old_prefix = doc_message_prefix;
    struct Step {
        void (*change)(Nachweis_Line_Rec &, std::string &, std::string &);
        double e, r;
        std::string text;
        int flag;
    };
    const auto same = [](Nachweis_Line_Rec &, std::string &, std::string &) {};
    const Step steps[] = {
        // U = 50 / 100 = 0.5, then 25 / 100 = 0.25
        {same, 50000.0, 100000.0, " ╬tF╬\\Ed╬r = 50.0 kN  <  F╬\\Rd╬r = 100.0 kN  ê  U = 0.500  <  1  " + ok,
         0},
        {same, 25000.0, 100000.0, " ╬tF╬\\Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 100.0 kN  ê  U = 0.250  <  1  " + ok,
         0},
        // the name rebuilt at its address, of the same length and longer
        {[](Nachweis_Line_Rec &, std::string &name, std::string &) { name[0] = 'V'; }, 25000.0, 100000.0,
         " ╬tV╬\\Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 100.0 kN  ê  U = 0.250  <  1  " + ok, 0},
        {[](Nachweis_Line_Rec &, std::string &name, std::string &) { name = "V╬\\v,Ed╬r"; }, 25000.0,
         100000.0, " ╬tV╬\\v,Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 100.0 kN  ê  U = 0.250  <  1  " + ok, 0},
        // another resistance: 25 / 50 = 0.5; then the action above it: 75 / 50 = 1.5
        {same, 25000.0, 50000.0, " ╬tV╬\\v,Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 50.0 kN  ê  U = 0.500  <  1  " + ok,
         0},
        {same, 75000.0, 50000.0,
         " ╬tV╬\\v,Ed╬r = 75.0 kN  >  F╬\\Rd╬r = 50.0 kN  ê  U = 1.500  >  1  " + not_ok, 1},
        // 50 / 50 = 1: equal values and U = 1 show the sign of equality
        {same, 50000.0, 50000.0, " ╬tV╬\\v,Ed╬r = 50.0 kN  ¾  F╬\\Rd╬r = 50.0 kN  ê  U = 1.000  ¾  1  " + ok,
         0},
        // the resistance's format: the same text elsewhere, then two decimals
        {[](Nachweis_Line_Rec &l, std::string &, std::string &copy) { l.r_format = copy.c_str(); }, 25000.0,
         50000.0, " ╬tV╬\\v,Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 50.0 kN  ê  U = 0.500  <  1  " + ok, 0},
        {[](Nachweis_Line_Rec &, std::string &, std::string &copy) { copy = "%.2lf kN"; }, 25000.0, 50000.0,
         " ╬tV╬\\v,Ed╬r = 25.0 kN  <  F╬\\Rd╬r = 50.00 kN  ê  U = 0.500  <  1  " + ok, 0},
        // the same action with two decimals
        {[](Nachweis_Line_Rec &l, std::string &, std::string &) { l.e_format = "%.2lf kN"; }, 25000.0,
         50000.0, " ╬tV╬\\v,Ed╬r = 25.00 kN  <  F╬\\Rd╬r = 50.00 kN  ê  U = 0.500  <  1  " + ok, 0},
        // no lead: the message prefix, whatever it is at the time
        {[](Nachweis_Line_Rec &l, std::string &, std::string &) {
             l.lead = nullptr;
             doc_message_prefix = "1) ";
         },
         25000.0, 50000.0, " 1) V╬\\v,Ed╬r = 25.00 kN  <  F╬\\Rd╬r = 50.00 kN  ê  U = 0.500  <  1  " + ok, 0},
        {[](Nachweis_Line_Rec &, std::string &, std::string &) { doc_message_prefix = "2) "; }, 25000.0,
         50000.0, " 2) V╬\\v,Ed╬r = 25.00 kN  <  F╬\\Rd╬r = 50.00 kN  ê  U = 0.500  <  1  " + ok, 0},
        // a name with a line feed: its second line begins with the blank of a line
        {[](Nachweis_Line_Rec &l, std::string &name, std::string &) {
             name = "a\nb";
             l.u_name = "Ausnutzung U";
         },
         25000.0, 50000.0,
         " 2) a\n b = 25.00 kN  <  F╬\\Rd╬r = 50.00 kN  ê  Ausnutzung U = 0.500  <  1  " + ok, 0},
    };
    Doc_Stream d;
    Doc_Printf(d.f, "Nachweise\n"); // the paragraph is open: each line follows as it stands
    size_t done = d.text().size();
    for (const Step &s : steps) {
        s.change(line, e_name, r_format_copy);
        ASSERT_EQ(e_name.c_str(), e_address);
        line.e_name = e_name.c_str();
        doc_failed_check_flag = 0;
        Nachweis_Print_Check(d.f, line, s.e, s.r);
        const std::string all = d.text(), text = all.substr(done);
        done = all.size();
        EXPECT_EQ(text, s.text + "\n") << s.text;
        EXPECT_EQ(doc_failed_check_flag, s.flag) << s.text;
    }
    doc_message_prefix = old_prefix;

    // Seven kinds of lines in turn, each with a name and a resistance of
    // its own (kind k: E = k kN against R = 10 k kN, U = 0.1), twice round.
    const std::string names[7] = {"N1", "N2", "N3", "N4", "N5", "N6", "N7"};
    for (int round = 0; round < 2; round++)
        for (int k = 1; k <= 7; k++) {
            const Nachweis_Line_Rec kind{"",  names[k - 1].c_str(), "%.1lf kN", 0.001,
                                         "R", "%.0lf kN",           0.001,      "U"};
            Nachweis_Print_Check(d.f, kind, 1000.0 * k, 10000.0 * k);
            const std::string all = d.text(), text = all.substr(done);
            done = all.size();
            EXPECT_EQ(text, " N" + std::to_string(k) + " = " + std::to_string(k) + ".0 kN  <  R = " +
                                std::to_string(10 * k) + " kN  ê  U = 0.100  <  1  " + ok + "\n")
                << round << " " << k;
        }
}

TEST_F(Kit, CheckLineNotANumberFails)
{
    const Nachweis_Line_Rec line{"╬t", "F╬\\Ed╬r", "%.1lf kN", 0.001, "F╬\\Rd╬r", "%.1lf kN", 0.001, "U"};
    for (double e : {nan_, inf}) {
        Doc_Stream d;
        const double u = Nachweis_Print_Check(d.f, line, e, 100000.0);
        EXPECT_FALSE(Nachweis_U_Ok(u));
        EXPECT_TRUE(Has(d.text(), "  1  " + not_ok + "\n")) << d.text();
    }
}

TEST_F(Kit, ResistanceGuard)
{
    struct Case {
        double r;
        int result;
        std::string text;
    };
    const std::string red_mark = "╬{C 1 230 0 0}╬H!!╬{C 768}", violet_mark = "╬{C 1 165 75 165}╬H!!╬{C 768}";
    const Case cases[] = {
        {-5.0, NACHWEIS_RESISTANCE_NEGATIVE, " ╬HFehler╬r: F╬\\T,Rd╬r < 0 " + red_mark + "\n"},
        {0.0, NACHWEIS_RESISTANCE_ZERO,
         " F╬\\T,Rd╬r = 0  ê  Nachweis wird nicht geführt " + violet_mark + "\n"},
        {0.0009, NACHWEIS_RESISTANCE_ZERO, "Nachweis wird nicht geführt"},
        {0.002, NACHWEIS_RESISTANCE_OK, ""},
    };
    for (const Case &c : cases) {
        Doc_Stream d;
        EXPECT_EQ(Nachweis_Guard_Resistance(d.f, "F╬\\T,Rd╬r", c.r), c.result) << c.r;
        EXPECT_TRUE(Has(d.text(), c.text)) << d.text();
        EXPECT_EQ(Nachweis_Guard_Resistance(nullptr, "F╬\\T,Rd╬r", c.r), c.result) << c.r;
    }
}

// A rule not kept is filed in the diagnostics sink by the kit's one entry,
// with or without a stream and before anything is printed: a condition that
// fails, a red error line's mark, the guard of a resistance. A rule kept
// files nothing; a hint is filed as a hint, which is no error.
TEST_F(Kit, RulesNotKeptAreFiledWhetherOrNotAStreamPrints)
{
    const Nachweis_Rule_Rec throat{"Nahtdicke a", "%.1lf mm",       "a╬\\min╬r",
                                   "%.0lf mm",    "EC 3-Bedingung", NACHWEIS_FAILS_EC3};
    const Nachweis_Rule_Rec length{"wirksame Nahtlänge l╬\\eff╬r", "%.1lf mm",         nullptr, "%.0lf mm",
                                   "statisch nicht wirksam",       NACHWEIS_FAILS_HINT};
    struct Case {
        const char *what;
        const Nachweis_Rule_Rec &rule;
        double value, limit;
        int kind;         // -1: nothing filed
        const char *text; // the record's text
    };
    const Case cases[] = {
        {"a throat below 3 mm", throat, 2.0, 3.0, DIAG_INPUT_ERROR,
         "Nahtdicke a = 2.0 mm < amin = 3 mm EC 3-Bedingung"},
        {"a throat within the tolerance", throat, 2.9995, 3.0, -1, ""},
        {"no number fails", throat, nan_, 3.0, DIAG_INPUT_ERROR,
         "Nahtdicke a = nan mm ? amin = 3 mm EC 3-Bedingung"},
        {"a weld too short, a hint", length, 5.0, 30.0, DIAG_HINT,
         "wirksame Nahtlänge leff = 5.0 mm < 30 mm statisch nicht wirksam"},
    };
    for (const Case &c : cases) {
        Diag_List list;
        {
            Diag_Scope scope(&list);
            EXPECT_EQ(
                Nachweis_Rule_Condition(c.rule, c.value, NACHWEIS_AT_LEAST, c.limit, NACHWEIS_TOLERANCE_FINE)
                    .ok,
                c.kind < 0)
                << c.what;
        }
        if (c.kind < 0) {
            EXPECT_TRUE(list.records.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(list.records.size(), 1u) << c.what;
        const Diag_Rec &r = list.records[0];
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
        EXPECT_EQ(r.unit, "mm") << c.what;
        EXPECT_EQ(r.limit, c.limit) << c.what;
        EXPECT_EQ(list.Has_Error(), c.kind != DIAG_HINT) << c.what;
    }

    // One rule record gives the line's condition, the box and the sink entry
    // with the same digits: a = 12.04 mm against t_min = 10 mm.
    const Nachweis_Rule_Rec thick{
        "Nahtdicke a", "%.1lf mm", "t╬\\min╬r", "%.1lf mm", "Kehlnaht nicht ausführbar", NACHWEIS_FAILS_RED};
    const std::string condition = Nachweis_Rule_Text(thick, 12.04, ">", 10.0);
    EXPECT_EQ(condition, "Nahtdicke a = 12.0 mm > t╬\\min╬r = 10.0 mm");
    EXPECT_EQ(Nachweis_Box_Text(condition), "Nahtdicke a = 12.0 mm > tmin = 10.0 mm");
    {
        Diag_List rules;
        {
            Diag_Scope scope(&rules);
            Nachweis_Record_Rule(thick, 12.04, ">", 10.0);
            // A line that says what follows first files its own order.
            Nachweis_Record_Rule(thick, 12.04, ">", 10.0,
                                 ("Kehlnaht nicht ausführbar (" + condition + ")").c_str());
            // A method that cannot be applied is a calculation error.
            const Nachweis_Rule_Rec method{"b╬\\eff╬r", "%.2lf mm", "b╬\\p╬r",
                                           "%.1lf mm",  nullptr,    NACHWEIS_FAILS_CALC};
            Nachweis_Record_Rule(method, 149.233, "<", 163.194);
        }
        ASSERT_EQ(rules.records.size(), 3u);
        EXPECT_EQ(rules.records[0].kind, DIAG_INPUT_ERROR);
        EXPECT_EQ(rules.records[0].text, "Nahtdicke a = 12.0 mm > tmin = 10.0 mm Kehlnaht nicht ausführbar");
        EXPECT_EQ(rules.records[0].value, 12.04);
        EXPECT_EQ(rules.records[0].limit, 10.0);
        EXPECT_EQ(rules.records[1].text,
                  "Kehlnaht nicht ausführbar (Nahtdicke a = 12.0 mm > tmin = 10.0 mm)");
        EXPECT_EQ(rules.records[1].value, 12.04);
        EXPECT_EQ(rules.records[2].kind, DIAG_CALC_ERROR);
        EXPECT_EQ(rules.records[2].text, "beff = 149.23 mm < bp = 163.2 mm");
        EXPECT_EQ(rules.records[2].unit, "mm");
    }

    // The guard: a negative resistance is a calculation error, one of about 0
    // a check not made (a hint).
    Diag_List list;
    {
        Diag_Scope scope(&list);
        EXPECT_EQ(Nachweis_Guard_Resistance(nullptr, "F╬\\T,Rd╬r", -5.0), NACHWEIS_RESISTANCE_NEGATIVE);
        EXPECT_EQ(Nachweis_Guard_Resistance(nullptr, "F╬\\v,Rd╬r", 0.0), NACHWEIS_RESISTANCE_ZERO);
        EXPECT_EQ(Nachweis_Guard_Resistance(nullptr, "F╬\\b,Rd╬r", 0.002), NACHWEIS_RESISTANCE_OK);
    }
    ASSERT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.records[0].kind, DIAG_CALC_ERROR);
    EXPECT_EQ(list.records[0].text, "Fehler: FT,Rd < 0");
    EXPECT_EQ(list.records[1].kind, DIAG_HINT);
    EXPECT_EQ(list.records[1].text, "Fv,Rd = 0: Nachweis wird nicht geführt");
}

// A check made inside a part scope says its part first; checks of one name
// over several parts keep the one that governs, with its part.
TEST_F(Kit, ACheckSaysThePartItIsAbout)
{
    const Nachweis_Line_Rec line{nullptr, "F", "%.1lf kN", 1.0, "R", "%.1lf kN", 1.0, "U"};
    Diag_List list;
    {
        Diag_Scope scope(&list);
        {
            const Diag_Part_Scope part("Naht 1");
            (void)Nachweis_Print_Check(nullptr, line, 50.0, 100.0); // U = 0.5
        }
        {
            const Diag_Part_Scope part("Naht 2");
            (void)Nachweis_Print_Check(nullptr, line, 120.0, 100.0); // U = 1.2, governs
        }
        (void)Nachweis_Print_Check(nullptr, line, 80.0, 100.0); // no part: U = 0.8
    }
    ASSERT_EQ(list.records.size(), 1u);
    EXPECT_EQ(list.records[0].what, "F / R");
    EXPECT_EQ(list.records[0].text, "Naht 2: F = 120.0 kN > R = 100.0 kN: U = 1.200");
    EXPECT_EQ(Diag_Part(), nullptr);
}

TEST_F(Kit, Summary)
{
    struct Case {
        int detail;
        double u_max;
        bool failed;
        std::string max_line, verdict;
    };
    const std::string u_line = " maximale Ausnutzung U╬\\max╬r = ";
    const Case cases[] = {
        {1, 0.8, false, u_line + "0.800  <  1  " + ok, done},
        {2, 0.8, false, " ╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.800  <  1  " + ok, done},
        {1, 1.2, false, u_line + "1.200  >  1  " + not_ok, not_ensured},
        {1, 0.8, true, u_line + "0.800  <  1  " + ok, not_ensured},
        {0, 0.8, false, "", ""},             // detail 0: a passed case prints nothing
        {0, 1.2, false, "", not_ensured},    // ... a failed one its verdict
        {1, -1.0, false, "", not_ensured},   // the marker of a case that cannot be verified
        {1, 1000.0, false, "", not_ensured}, // no resistance: no number to show
        {1, nan_, false, "", not_ensured},   // not a number: never "Nachweis erbracht"
        {1, inf, false, "", not_ensured},
    };
    for (const Case &c : cases) {
        SetUp();
        Doc_Stream d;
        Nachweis_Print_Summary(d.f, c.detail, c.u_max, c.failed);
        const std::string t = d.text();
        if (c.max_line.empty())
            EXPECT_FALSE(Has(t, "Ausnutzung")) << t;
        else
            EXPECT_TRUE(Has(t, c.max_line + "\n")) << t;
        if (c.verdict.empty()) {
            EXPECT_EQ(t, "");
        } else {
            EXPECT_TRUE(Has(t, c.verdict + "\n")) << t;
            EXPECT_EQ(Has(t, done), c.verdict == done) << t;
        }
    }
}

// A red line printed by the kit is the line its callers wrote with the bare
// mark, byte for byte (behind a line of the same paragraph as well), and it
// files its text once, of the kind the caller gives, with or without a
// stream; without a stream it prints nothing and raises no flag.
TEST_F(Kit, ARedLineIsPrintedAsBeforeAndFiledWithOrWithoutAStream)
{
    struct Case {
        const char *what;
        int kind, diag_kind;
        bool plain_text_mode;
        std::string record;
    };
    const Case cases[] = {
        {"an input refused", NACHWEIS_RED_INPUT, DIAG_INPUT_ERROR, false,
         "Äquivalenter T-Stummel (Zug): Anzahl Schraubenreihen nb = 0 unzulässig"},
        {"a calculation that cannot go on", NACHWEIS_RED_CALC, DIAG_CALC_ERROR, false,
         "Äquivalenter T-Stummel (Zug): Anzahl Schraubenreihen nb = 0 unzulässig"},
        {"plain-text mode: no mark, no flag", NACHWEIS_RED_INPUT, DIAG_INPUT_ERROR, true,
         "Äquivalenter T-Stummel (Zug): Anzahl Schraubenreihen nb = 0 unzulässig"},
    };
    const char *lead = "Äquivalenter T-Stummel (Zug): ";
    // Writes the line before and the red line into a fresh document from a
    // fresh writer; the text and the flag it raised.
    auto write = [&](bool plain, auto red_line) {
        SetUp();
        doc_plain_text_mode = plain ? 1 : 0;
        Doc_Stream d;
        Doc_Printf(d.f, "%sAbstand m = %.1lf mm\n", doc_message_prefix, 12.5);
        red_line(d.f);
        Doc_Printf(d.f, "%snächste Zeile\n", doc_message_prefix);
        return std::make_pair(d.text(), doc_failed_check_flag);
    };
    // The one record of the line, whatever the stream.
    auto expect_record = [](const Diag_List &list, const Case &c) {
        ASSERT_EQ(list.records.size(), 1u) << c.what;
        EXPECT_EQ(list.records[0].kind, c.diag_kind) << c.what;
        EXPECT_EQ(list.records[0].text, c.record) << c.what;
    };
    for (const Case &c : cases) {
        const auto before = write(c.plain_text_mode, [&](FILE *f) {
            Doc_Printf(f, "%s%sAnzahl Schraubenreihen n╬\\b╬r = %d unzulässig %s\n", doc_message_prefix, lead,
                       0, Nachweis_Mark_Red(f));
        });
        for (bool stream : {true, false}) {
            Diag_List list;
            const auto now = write(c.plain_text_mode, [&](FILE *f) {
                Diag_Scope scope(&list);
                Nachweis_Red_Line(stream ? f : nullptr, c.kind,
                                  "%sAnzahl Schraubenreihen n╬\\b╬r = %d unzulässig", lead, 0);
            });
            expect_record(list, c);
            if (!stream) {
                // Without a stream: the record, nothing of the line, no flag.
                EXPECT_EQ(now.second, 0) << c.what;
                EXPECT_EQ(now.first.find("Schraubenreihen"), std::string::npos) << c.what;
                continue;
            }
            EXPECT_EQ(now.first, before.first) << c.what;
            EXPECT_EQ(now.second, before.second) << c.what;
            EXPECT_EQ(now.second, c.plain_text_mode ? 0 : 1) << c.what;
        }
    }

    // The same line met in every load combination is kept once; without an
    // open scope nothing is kept and the line is printed all the same.
    SetUp();
    Diag_List list;
    {
        Diag_Scope scope(&list);
        for (int i = 0; i < 1000; i++)
            Nachweis_Red_Line(nullptr, NACHWEIS_RED_CALC,
                              "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar");
    }
    ASSERT_EQ(list.records.size(), 1u);
    EXPECT_EQ(list.records[0].text, "wirksame Nahtdicke = 0 ê Kraft nicht ermittelbar");
    Doc_Stream d;
    Nachweis_Red_Line(d.f, NACHWEIS_RED_CALC, "Querschnittswerte nicht ermittelbar");
    EXPECT_TRUE(Has(d.text(), "Querschnittswerte nicht ermittelbar ╬{C 1 230 0 0}╬H!!╬{C 768}\n"))
        << d.text();
    EXPECT_EQ(doc_failed_check_flag, 1);
}

// The mark of a line printed in pieces files the whole line's text and is
// the bare mark, flag included; without a stream it files all the same.
TEST_F(Kit, TheMarkOfALineInPiecesFilesTheWholeLine)
{
    for (bool stream : {true, false}) {
        SetUp();
        Doc_Stream d;
        FILE *out = stream ? d.f : nullptr;
        Diag_List list;
        std::string mark;
        {
            Diag_Scope scope(&list);
            mark = Nachweis_Mark_Red_Line(out, NACHWEIS_RED_CALC,
                                          "f╬\\y╬r* = (1-╦)╬/.f╬\\y╬r = %.1lf N/mm² ¾ 0", -12.0);
        }
        EXPECT_EQ(mark, stream ? std::string(Nachweis_Mark_Red(d.f)) : std::string());
        EXPECT_EQ(doc_failed_check_flag, stream ? 1 : 0);
        ASSERT_EQ(list.records.size(), 1u);
        EXPECT_EQ(list.records[0].kind, DIAG_CALC_ERROR);
        EXPECT_EQ(list.records[0].text, "fy* = (1-╦)×fy = -12.0 N/mm² ¾ 0");
    }
}

// A rule judged in newtons is filed in the unit of its formats; an equality
// rule files its "!=" where it does not hold.
TEST_F(Kit, ARuleJudgedInItsOwnUnitIsFiledInThePrintedOne)
{
    const Nachweis_Rule_Rec shear{"F╬\\v,Rd╬r", "%.2lf kN", "F╬\\b,Rd╬r",
                                  "%.2lf kN",   nullptr,    NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec plug{"a", "%.1lf mm", "t", "%.1lf mm", nullptr, NACHWEIS_FAILS_RED};
    Diag_List list;
    {
        Diag_Scope scope(&list);
        // 45 kN against 40 kN: F_v,Rd <= F_b,Rd does not hold.
        EXPECT_FALSE(
            Nachweis_Rule_Condition(shear, 45000.0, NACHWEIS_AT_MOST, 40000.0, NACHWEIS_TOLERANCE_NONE, 1e-3)
                .ok);
        // Equal resistances keep the rule and file nothing.
        EXPECT_TRUE(
            Nachweis_Rule_Condition(shear, 40000.0, NACHWEIS_AT_MOST, 40000.0, NACHWEIS_TOLERANCE_NONE, 1e-3)
                .ok);
        EXPECT_FALSE(Nachweis_Rule_Condition_Equal(plug, 8.0, 10.0, NACHWEIS_TOLERANCE_FINE).ok);
        EXPECT_TRUE(Nachweis_Rule_Condition_Equal(plug, 10.0005, 10.0, NACHWEIS_TOLERANCE_FINE).ok);
    }
    ASSERT_EQ(list.records.size(), 2u);
    EXPECT_EQ(list.records[0].text, "Fv,Rd = 45.00 kN > Fb,Rd = 40.00 kN");
    EXPECT_DOUBLE_EQ(list.records[0].value, 45.0);
    EXPECT_DOUBLE_EQ(list.records[0].limit, 40.0);
    EXPECT_EQ(list.records[0].unit, "kN");
    EXPECT_EQ(list.records[1].text, "a = 8.0 mm != t = 10.0 mm");
}

// A check's outcomes printed at a mode: each line from its mode on, with
// its mark made where it is printed. A red mark raises the failed-check
// flag and the EC 3 verdict leaves the hint pending only where their lines
// go into a document; a null stream prints nothing and raises nothing.
TEST_F(Kit, OutcomesPrintAtTheirModesAndRaiseTheirFlagsWherePrinted)
{
    Nachweis_Outcome_List list;
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, "Blechdicke t = 0.0 mm < 1 mm  ",
                         NACHWEIS_MARK_FAILED);
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 1, "p = 30.0 mm < 48.4 mm,  p < 200.0 mm  ",
                         NACHWEIS_MARK_RED);
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_OK, 2, "e = 40.0 mm > 26.4 mm  ", NACHWEIS_MARK_OK);
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, "a = 2.5 mm < a╬\\min╬r = 3 mm  ",
                         NACHWEIS_MARK_EC3);
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, "Lochabstand ", NACHWEIS_MARK_VIOLET,
                         "╬r überprüfen\n");
    const std::string red = Doc_Get_Mark_Red(), ec3 = Doc_Get_Verdict_EC3_Condition(),
                      violet = Doc_Get_Mark_Violet();
    const std::string lines[] = {
        " Blechdicke t = 0.0 mm < 1 mm  " + not_ok + "\n",
        " p = 30.0 mm < 48.4 mm,  p < 200.0 mm  " + red + "\n",
        " e = 40.0 mm > 26.4 mm  " + ok + "\n",
        " a = 2.5 mm < a╬\\min╬r = 3 mm  " + ec3 + "\n",
        " Lochabstand " + violet + "╬r überprüfen\n",
    };
    struct Case {
        int mode;
        bool printed[5];
    };
    const Case cases[] = {
        {0, {true, false, false, true, true}},
        {1, {true, true, false, true, true}},
        {2, {true, true, true, true, true}},
    };
    for (const Case &c : cases) {
        SetUp();
        Doc_Stream d;
        Nachweis_Print_Outcomes(d.f, list, c.mode);
        std::string expected;
        for (int i = 0; i < 5; i++)
            if (c.printed[i]) expected += lines[i];
        // After the paragraph's opening record, the lines of the mode and nothing else.
        const std::string text = d.text();
        ASSERT_GE(text.size(), expected.size()) << c.mode;
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << c.mode;
        EXPECT_EQ(1, doc_failed_check_flag) << c.mode;
        EXPECT_EQ(1, doc_ec3_hint_pending) << c.mode;
    }
    SetUp();
    Nachweis_Print_Outcomes(nullptr, list, 2);
    EXPECT_EQ(0, doc_failed_check_flag);
    EXPECT_EQ(0, doc_ec3_hint_pending);
    // A red line the mode does not print raises nothing.
    Nachweis_Outcome_List verbose_line(list.begin() + 1, list.begin() + 2);
    Doc_Stream d;
    Nachweis_Print_Outcomes(d.f, verbose_line, 0);
    EXPECT_EQ("", d.text());
    EXPECT_EQ(0, doc_failed_check_flag);
}

// The boxes of a list in its order: a box without a title alone, the boxes
// of one title that follow each other (lines without a box between them
// included) in one box under the title. Lines without a box show nothing.
TEST_F(Kit, OutcomeBoxesComeInTheirOrderUnderTheirTitles)
{
    Nachweis_Outcome_List list;
    Nachweis_Add_Box(list, "Stahldicke t = 140.0 mm > 80 mm");
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, "Träger rechts: p = 0 ", NACHWEIS_MARK_RED)
        .box_title = "Träger rechts: ";
    list.back().box = "p = 0";
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, "Hinweis ", NACHWEIS_MARK_VIOLET);
    Nachweis_Add_Box(list, "e = 0", "Träger rechts: ");
    Nachweis_Add_Box(list, "e = -5.0 mm", "Träger links: ");
    Nachweis_Add_Box(list, "Fehler bei den Schraubenabständen !!");
    testutil::Take_Message_Boxes();
    Nachweis_Show_Outcome_Boxes(list);
    const std::vector<std::string> expected = {"Stahldicke t = 140.0 mm > 80 mm",
                                               "Träger rechts: \np = 0\ne = 0", "Träger links: \ne = -5.0 mm",
                                               "Fehler bei den Schraubenabständen !!"};
    EXPECT_EQ(expected, testutil::Take_Message_Boxes());
    Doc_Stream d;
    Nachweis_Print_Outcomes(d.f, list, 0);
    // After the paragraph's opening record the two lines, and no box.
    const std::string lines = " Träger rechts: p = 0 " + std::string(Doc_Get_Mark_Red()) + "\n Hinweis " +
                              Doc_Get_Mark_Violet() + "\n";
    const std::string text = d.text();
    ASSERT_GE(text.size(), lines.size());
    EXPECT_EQ(lines, text.substr(text.size() - lines.size()));
}

// One outcome's texts made from its line: the sink entry says the line (and
// what follows its mark) in plain words, the box the same without the lead
// of its title and with the document's signs spelled for a box; the entries
// are filed in the list's order, only those of outcomes filed, and only into
// an open scope.
TEST_F(Kit, AnOutcomesBoxAndSinkEntrySayItsLine)
{
    Nachweis_Outcome_List list;
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0,
                                                   "Träger rechts: Fehler: ü╬\\u╬r = 20.0 mm ¾ 25.7 mm ",
                                                   NACHWEIS_MARK_RED, "╬r  ê  b╬\\a╬r ‗ 144.3 mm\n");
    Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, "Träger rechts: ");
    EXPECT_EQ("Fehler: üu = 20.0 mm <= 25.7 mm -> ba >= 144.3 mm", o.box);
    EXPECT_EQ("Träger rechts: Fehler: üu = 20.0 mm ¾ 25.7 mm ê ba ‗ 144.3 mm", o.entry.text);
    EXPECT_TRUE(o.filed);
    const std::string entry = o.entry.text; // the list grows: o moves
    Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_OK, 1, "ok ", NACHWEIS_MARK_OK);
    Nachweis_Outcome_Texts(
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, "l = 25.0 mm < 30 mm ", NACHWEIS_MARK_VIOLET),
        DIAG_HINT, nullptr);
    EXPECT_TRUE(list.back().box.empty());
    Nachweis_File_Outcomes(list); // no scope: nothing kept
    Diag_List filed;
    {
        Diag_Scope scope(&filed);
        Nachweis_File_Outcomes(list);
    }
    ASSERT_EQ(2u, filed.records.size());
    EXPECT_EQ(DIAG_INPUT_ERROR, filed.records[0].kind);
    EXPECT_EQ(entry, filed.records[0].text);
    EXPECT_EQ(DIAG_HINT, filed.records[1].kind);
    EXPECT_EQ("l = 25.0 mm < 30 mm", filed.records[1].text);

    // A rule of the kit's record: its entry in the rule's formats, with its
    // value, limit, unit and relation, filed as its kind of failure says.
    Nachweis_Outcome_Rec rule;
    Nachweis_Set_Outcome_Rule(
        rule, {"Nahtdicke a", "%.1lf mm", "a╬\\min╬r", "%.0lf mm", "EC 3-Bedingung", NACHWEIS_FAILS_EC3}, 2.5,
        "<", 3.0);
    EXPECT_TRUE(rule.filed);
    EXPECT_EQ("<", rule.relation);
    EXPECT_EQ(DIAG_INPUT_ERROR, rule.entry.kind);
    EXPECT_EQ("Nahtdicke a", rule.entry.what);
    EXPECT_EQ("Nahtdicke a = 2.5 mm < amin = 3 mm EC 3-Bedingung", rule.entry.text);
    EXPECT_EQ(2.5, rule.entry.value);
    EXPECT_EQ(3.0, rule.entry.limit);
    EXPECT_EQ("mm", rule.entry.unit);
}
