// One numbering, the input table's: a combination without force in the middle
// of the load table keeps every later combination at its number, in every
// line of every type's report that names one (the case headings, the result
// table, "Maximale Ausnutzung [Lk n]", the detailed case of
// "Lastkombination detailliert: Nr. n") and in the utilisations the window
// shows beside the rows; the types whose modules leave such a combination
// out of their table say that it was not computed, and the butt weld, which
// lists every combination's check lines, says it in that combination's place.
//
// The new positions of each type (Axial_Set_Type_Defaults) with the
// combinations 120, 0, -160, 45 and -15 kN; -160 kN governs every type.
// Hand values (tests/positions/README.md, ZV01_01 .. ZV01_04):
//   type 0: the eccentric lap, e = (20 + 20)/2 = 20 mm, A = 3200 mm²,
//           W = 160·20²/6 mm³: N_Rd = 355 / (1/A + e/W) = 162.29 kN
//   type 1: the bar's net section in tension 0.9·(140 - 2·22)·20·490/1.25
//           = 677.38 kN (tension only: compression is checked otherwise)
//   type 2: the weaker plate, 20·140·235/1.0 = 658.0 kN
//   type 3: welds a = 6, l = 120 on both faces, directional method:
//           sigma_w = 2·N/(2·6·120·sqrt 2) against 490/(0.9·1.25) N/mm²
#include "output/olimark.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "type2_fixture.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<double> FORCES = {120e3, 0.0, -160e3, 45e3, -15e3}; // N
constexpr int GOVERNING = 3;                                          // -160 kN

struct Type_Case {
    int type;
    double (*hand)(double N); // U of a tension combination
    // Whether the module leaves the combination without force out of its
    // table (and says so), or keeps it in place (type 1, type 2).
    bool leaves_out;
};

double U_Type0(double N) { return N / (355.0 / (1.0 / 3200.0 + 20.0 / (160.0 * 20.0 * 20.0 / 6.0))); }
double U_Type1(double N) { return N / (0.9 * (140.0 - 2 * 22.0) * 20.0 * 490.0 / 1.25); }
double U_Type2(double N) { return N / (20.0 * 140.0 * 235.0); }
double U_Type3(double N) { return 2.0 * N / (2 * 6.0 * 120.0 * std::sqrt(2.0)) / (490.0 / (0.9 * 1.25)); }

const Type_Case TYPES[] = {
    {AXIAL_TYPE_BOLTED_DIRECT, U_Type0, true},
    {AXIAL_TYPE_BOLTED_COVER, U_Type1, false},
    {AXIAL_TYPE_BUTT_WELD, U_Type2, false},
    {AXIAL_TYPE_FILLET_TEE, U_Type3, true},
};

const char *const NOT_COMPUTED = "Lk 2: ohne Schnittgrößen, nicht berechnet";

class Numbering_Test : public Type2_Refresh_Fixture {
protected:
    Numbering_Test() : Type2_Refresh_Fixture("numbering") {}

    // The report of the type's new position with FORCES, named "LK 1" ...
    // "LK 5", at the result level and detail selector given.
    std::string Report(int type, int results, int detail_case)
    {
        Axial_Set_Type_Defaults(&rec, type);
        Set_Loads(FORCES);
        for (int i = 0; i < rec.load_count; i++)
            std::snprintf(rec.loads[i].name, sizeof rec.loads[i].name, "LK %d", i + 1);
        rec.output_options.results = results;
        rec.output_options.detail_case = detail_case;
        return Document();
    }
};

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The heading of combination k's section, with its name in grey.
std::string Case_Heading(int k)
{
    const std::string name = "LK " + std::to_string(k);
    return "Lk " + std::to_string(k) + ": " + Doc_Format_Grey_Message(name.c_str());
}

// The line that names the governing combination.
std::string Governing_Line(int type, int k)
{
    return type == AXIAL_TYPE_BUTT_WELD ? "Lk " + std::to_string(k) + ": ╬r╬t"
                                        : "Maximale Ausnutzung [Lk " + std::to_string(k) + "]";
}

// What stands after the line of the final result (its first "Maximale
// Ausnutzung"): the detailed combination.
std::string After_Final_Result(const std::string &document)
{
    const size_t at = document.find('\n', document.find("Maximale Ausnutzung"));
    return at == std::string::npos ? std::string() : document.substr(at);
}

} // namespace

TEST_F(Numbering_Test, EveryLevelNamesTheGoverningCombinationAndEachSectionByItsInputNumber)
{
    for (const Type_Case &t : TYPES)
        for (int results : {OUTPUT_RESULTS_MINIMAL, OUTPUT_RESULTS_STANDARD, OUTPUT_RESULTS_DETAILED,
                            OUTPUT_RESULTS_TABULAR, OUTPUT_RESULTS_GOVERNING}) {
            SCOPED_TRACE(testing::Message() << "type " << t.type << ", results " << results);
            const std::string document = Report(t.type, results, 1);
            // The utilisation of each row beside the window's table: the
            // combination without force has none and never governs.
            ASSERT_EQ(rec.result_count, 5);
            EXPECT_EQ(rec.governing_case, GOVERNING);
            EXPECT_EQ(rec.results[1].utilisation, 0.0);
            EXPECT_NEAR(rec.results[0].utilisation, t.hand(120e3), 0.0006);
            EXPECT_NEAR(rec.results[3].utilisation, t.hand(45e3), 0.0006);
            EXPECT_GT(rec.results[2].utilisation, rec.results[0].utilisation);
            EXPECT_EQ(rec.calc_error, 0);

            EXPECT_NE(document.find(Governing_Line(t.type, GOVERNING)), std::string::npos);
            EXPECT_EQ(document.find(Governing_Line(t.type, 2)), std::string::npos);
            // The sections of the cases, where the level prints them (the
            // component prints a line a case, its head "Lk k╬r:").
            const bool sections = results <= OUTPUT_RESULTS_DETAILED;
            const bool component_lines = t.type == AXIAL_TYPE_BUTT_WELD && results != OUTPUT_RESULTS_MINIMAL;
            for (int k : {1, 3, 4, 5}) {
                if (sections && t.type != AXIAL_TYPE_BUTT_WELD) {
                    EXPECT_NE(document.find(Case_Heading(k)), std::string::npos) << k;
                }
                if (component_lines) {
                    EXPECT_NE(document.find("Lk " + std::to_string(k) + "╬r:"), std::string::npos) << k;
                }
            }
            EXPECT_EQ(document.find(Case_Heading(2)), std::string::npos);
            EXPECT_EQ(document.find("Lk 2╬r:"), std::string::npos);
            // The table of the results names the left-out combination; the
            // component's list names it between combinations 1 and 3.
            const size_t legend = results == OUTPUT_RESULTS_TABULAR && t.leaves_out ? 1 : 0;
            EXPECT_EQ(Count(document, NOT_COMPUTED), legend + (component_lines ? 1 : 0));
            if (component_lines) {
                const size_t said = document.find(NOT_COMPUTED);
                EXPECT_LT(document.find("Lk 1╬r:"), said);
                EXPECT_GT(document.find("Lk 3╬r:"), said);
            }
        }
}

TEST_F(Numbering_Test, TheDetailedCombinationIsTheInputsCombinationN)
{
    // "Lastkombination detailliert: Nr. n" (-n) and the governing one (1):
    // the heading and the force of the section after the final result. The
    // component has no tabular form and details no combination.
    struct Choice {
        int detail_case;
        const char *heading, *force, *other_force;
    } choices[] = {
        {-4, "Lk 4", "= 45.0", "= 15.0"},
        {-5, "Lk 5", "15.0", "= 45.0"}, // type 3 prints the sign: -15.00
        {1, "Lk 3 (maßgebend)", "160.0", "= 45.0"},
    };
    for (const Type_Case &t : TYPES) {
        if (t.type == AXIAL_TYPE_BUTT_WELD) continue;
        for (const Choice &c : choices) {
            SCOPED_TRACE(testing::Message() << "type " << t.type << ", detail " << c.detail_case);
            const std::string detailed =
                After_Final_Result(Report(t.type, OUTPUT_RESULTS_TABULAR, c.detail_case));
            EXPECT_NE(detailed.find(c.heading), std::string::npos);
            EXPECT_NE(detailed.find(c.force), std::string::npos);
            EXPECT_EQ(detailed.find(c.other_force), std::string::npos);
        }
    }
    // Nr. 2, the combination without force: the modules that left it out say
    // so in its place; a number beyond the table details nothing.
    for (const Type_Case &t : TYPES) {
        if (!t.leaves_out) continue;
        SCOPED_TRACE(testing::Message() << "type " << t.type);
        EXPECT_NE(After_Final_Result(Report(t.type, OUTPUT_RESULTS_TABULAR, -2)).find(NOT_COMPUTED),
                  std::string::npos);
        const std::string beyond = After_Final_Result(Report(t.type, OUTPUT_RESULTS_TABULAR, -7));
        EXPECT_EQ(beyond.find("Lk "), std::string::npos);
    }
}
