// Output document of the position: order of the report, the load echo as
// lines and as a table, the silent run and the governing combination.
#include "stahl_ec3/zugverb/axialout.h"

#include "nad/normen.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/olidoc.h"
#include "zvtest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Output_Test : ::testing::Test {
    Axial_Rec rec{};
    void SetUp() override
    {
        zvtest::Set_Desktop(zvtest::Test_Dir("axialout"));
        EXPECT_EQ(NAD_Select_By_Name("Deutschland"), 0);
        Axial_Set_Defaults(&rec);
        rec.type = 2; // no bolt-distance rule
    }
    void TearDown() override { Axial_Free(&rec); }

    void Set_Loads(std::initializer_list<std::pair<const char *, double>> loads)
    {
        Axial_Alloc_Loads(&rec, static_cast<int>(loads.size()));
        int i = 0;
        for (const auto &l : loads) {
            Axial_Set_Load_Name(&rec.loads[i], l.first);
            rec.loads[i++].N_Ed = l.second;
        }
    }

    // The document Axial_Write_Output writes into a fresh stream.
    std::string Document() { return zvtest::Report(&rec); }
};

// The part of the document from the line holding `from` up to the end of the
// record `until` that follows it.
std::string Section(const std::string &doc, const std::string &from, const std::string &until)
{
    size_t start = doc.find(from);
    if (start == std::string::npos) return "";
    start = doc.rfind('\n', start) + 1;
    size_t end = doc.find(until, start);
    return doc.substr(start, end == std::string::npos ? std::string::npos : end + until.size() - start);
}

} // namespace

TEST_F(Output_Test, TheReportBeginsWithHeadingTypeStandardAndRemarks)
{
    rec.output_options.remarks = Util_Strdup(__FILE__, __LINE__, "test", "Stoß in Achse 3");
    Set_Loads({{"Wind", 100000.0}});
    std::string doc = Document();
    std::string standard = NAD_Get_Standard_Designation(13, 1, 1);
    EXPECT_NE(doc.find("#OLI_SETFLAGS 0x380\n"), std::string::npos);
    EXPECT_NE(doc.find(" ╬HNormalkraftverbindung\n geschweißter Stoß (Stumpfnaht, durchgeschweißt)  ╬S" +
                       standard + ", NA: Deutschland\n"),
              std::string::npos)
        << doc;
    size_t heading = doc.find("╬HNormalkraftverbindung");
    size_t remarks = doc.find(" ╬HVorbemerkungen\n Stoß in Achse 3\n");
    size_t loads = doc.find("╬HSchnittgrößen");
    ASSERT_NE(remarks, std::string::npos) << doc;
    ASSERT_NE(loads, std::string::npos) << doc;
    EXPECT_LT(heading, remarks);
    EXPECT_LT(remarks, loads);
}

TEST_F(Output_Test, AnUnknownTypeHasNoTypeText)
{
    rec.type = 7;
    std::string doc = Document();
    EXPECT_NE(doc.find(" ╬HNormalkraftverbindung\n   ╬S"), std::string::npos) << doc;
}

TEST_F(Output_Test, FewerThanFiveCombinationsAreLines)
{
    rec.output_options.results = OUTPUT_RESULTS_STANDARD;
    Set_Loads({{"Wind", 100000.0}, {"", -50000.0}, {"Schnee", 0.0}, {"", 0.0005}});
    std::string part = Section(Document(), "Schnittgrößen", "#OLI_YPOS 1 0.3\n");
    // N_Ed = 100000 N = 100.00 kN; forces of at most 0.001 N are not shown; with a name the
    // force stands on the line after it.
    EXPECT_NE(part.find("-1\n"
                        " Lk 1: ╬SWind\n"
                        "  ╬tN╬\\Ed╬r = 100.00 kN  \n"
                        " Lk 2: ╬tN╬\\Ed╬r = -50.00 kN  \n"
                        " Lk 3: ╬SSchnee\n"),
              std::string::npos)
        << part;
    EXPECT_NE(part.find("\n Lk 4:\n#END_OF_TEXT\n"), std::string::npos) << part;
    // Tab stops at 5, 14 and 23 in unit 2.
    EXPECT_NE(part.find("0x0 3\n2 5\n2 14\n2 23\n"), std::string::npos) << part;
    EXPECT_EQ(part.find("#SHOWTABLE"), std::string::npos);
}

TEST_F(Output_Test, TabularResultsLeaveTheNamesOutOfTheLines)
{
    rec.output_options.results = OUTPUT_RESULTS_TABULAR;
    Set_Loads({{"Wind", 100000.0}, {"Schnee", 250000.0}});
    std::string doc = Document();
    EXPECT_NE(doc.find(" Lk 1: ╬tN╬\\Ed╬r = 100.00 kN  \n Lk 2: ╬tN╬\\Ed╬r = 250.00 kN  \n"),
              std::string::npos)
        << doc;
    EXPECT_EQ(doc.find("Wind"), std::string::npos);
}

TEST_F(Output_Test, FiveCombinationsAreATable)
{
    Set_Loads({{"LK 1 Wind", 100000.0},
               {"", -0.0005},
               {"Schnee", 1234567.0},
               {"", -25000.0},
               {"  Anprall  ", 400.0}});
    std::string doc = Document();
    // 1234567 N = 1234.57 kN; -0.0005 N prints "---"; 400 N = 0.40 kN is printed.
    EXPECT_NE(doc.find("#OLI_SETFLAGS 0x280\n"
                       "#SHOWTABLE\n0 0 0\n"
                       "1 1 -1 -1 3\n4.4 4.6 14.5\n"
                       " Lk       N╬\\Ed╬r  \n"
                       " --       kN   \n"
                       " 1      100.00   LK 1 Wind\n"
                       " 2        ---  \n"
                       " 3     1234.57   Schnee\n"
                       " 4      -25.00 \n"
                       " 5        0.40   Anprall\n"
                       "#END_OF_TEXT\n"
                       "#OLI_YPOS 1 -0.5\n"
                       "#OLI_SETFLAGS 0x380\n"),
              std::string::npos)
        << doc;
    EXPECT_NE(doc.find("#OLI_YPOS 1 0.3\n"), std::string::npos);
}

TEST_F(Output_Test, TheWidestRowOfTheTableIsWrittenWhole)
{
    // The largest force a file can hold and a name of the full 40
    // characters: the row as " %-4d%9.2lf   %s" prints it, the force said by
    // the bound 10^15 kN (the record check says it so beside the table).
    const std::string name(AXIAL_LOAD_NAME_SIZE - 1, 'N');
    Set_Loads({{name.c_str(), 1.5e300}, {"", 0.0}, {"B", 2000.0}, {"", 0.0}, {"C", -3000.0}});
    std::string doc = Document();
    const std::string force = "> 1000000000000000";
    EXPECT_NE(
        doc.find(std::string(" 1   ") + force + "   " + name + "\n 2        ---  \n 3        2.00   B\n"),
        std::string::npos)
        << doc;
}

TEST_F(Output_Test, ALongTableComesOutWholeAndInOrder)
{
    // 1500 rows, most of them some 400 bytes long (the largest force and a
    // name of 40 characters): the table is far longer than what the writer
    // puts together before it writes, and every row must come out once, in
    // order, as " %-4d%9.2lf   %s" prints it (forces in N, printed in kN; one
    // beyond 10^15 kN said by that bound).
    const int count = 1500;
    Axial_Alloc_Loads(&rec, count);
    std::string expected = " Lk       N╬\\Ed╬r  \n --       kN   \n";
    for (int i = 0; i < count; i++) {
        std::string name(AXIAL_LOAD_NAME_SIZE - 1, static_cast<char>('A' + i % 26));
        name += std::to_string(i); // cut to 40 characters by the record
        Axial_Set_Load_Name(&rec.loads[i], name.c_str());
        const double n_ed = i % 3 == 1 ? 0.0 : i % 3 == 2 ? 1.5e300 : -1000.0 * i - 5.0;
        rec.loads[i].N_Ed = n_ed;
        char row[512];
        if (n_ed == 0.0)
            std::snprintf(row, sizeof row, " %-4d     ---    %.40s\n", i + 1, name.c_str());
        else if (n_ed > 1e18)
            std::snprintf(row, sizeof row, " %-4d> 1000000000000000   %.40s\n", i + 1, name.c_str());
        else
            std::snprintf(row, sizeof row, " %-4d%9.2lf   %.40s\n", i + 1, n_ed * 0.001, name.c_str());
        expected += row;
    }
    expected += "#END_OF_TEXT\n";
    const std::string doc = Document();
    const size_t start = doc.find(" Lk       N");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(doc.compare(start, expected.size(), expected), 0) << doc.substr(start, 2000);
}

TEST_F(Output_Test, NewCombinationsAreNamedWithABlank)
{
    // A table made anew names every combination " " (an empty name reads as
    // one blank), also where an earlier table stood with longer names.
    Set_Loads({{"Wind aus West", 1.0}, {"Schnee", 2.0}});
    Axial_Alloc_Loads(&rec, 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(rec.loads[i].name, " ") << i;
        EXPECT_EQ(rec.loads[i].N_Ed, 0.0) << i;
    }
}

TEST_F(Output_Test, ATableWithoutForcesHasOnlyTheNumberColumn)
{
    Set_Loads({{"A", 0.0}, {"", 0.0}, {"C", 0.001}, {"", -0.001}, {"E", 0.0}});
    std::string doc = Document();
    EXPECT_NE(doc.find("#SHOWTABLE\n0 0 0\n"
                       "1 1 -1 -1 3\n4.4 4.6 4.5\n"
                       " Lk  \n"
                       " --  \n"
                       " 1     A\n"
                       " 2   \n"
                       " 3     C\n"
                       " 4   \n"
                       " 5     E\n"
                       "#END_OF_TEXT\n"),
              std::string::npos)
        << doc;
}

TEST_F(Output_Test, OneCombinationWithoutForceHasNoLoadSection)
{
    // The section's heading; the verification still names the combination
    // ("Lk 1: ohne Schnittgrößen, nicht berechnet").
    const char *const heading = "╬HSchnittgrößen\n";
    Set_Loads({{"leer", 0.0005}});
    EXPECT_EQ(Document().find(heading), std::string::npos);
    Set_Loads({{"", 2.0}});
    EXPECT_NE(Document().find(heading), std::string::npos);
}

// The results of the run before never survive a calculation: here forces of
// 1 to 3 N, which the cover-plate splice counts as no load, so that it
// verifies no combination. Nothing governs, the utilisation is 0 and there is
// no error where the old run left case 2 with 0.8 and an error.
TEST_F(Output_Test, TheSilentRunResetsAndSizesTheResults)
{
    Set_Loads({{"a", 1.0}, {"b", 2.0}, {"c", 3.0}});
    rec.type = AXIAL_TYPE_BOLTED_COVER;
    rec.governing_case = 2;
    rec.max_utilisation = 0.8;
    rec.calc_error = 1;
    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(rec.result_count, 3);
    EXPECT_EQ(rec.governing_case, -1); // no combination verified: none governs
    EXPECT_EQ(rec.max_utilisation, 0.0);
    EXPECT_EQ(rec.calc_error, 0);

    rec.load_count = 0; // becomes one combination before the calculation
    Axial_Write_Output(&rec, nullptr);
    EXPECT_EQ(rec.load_count, 1);
    EXPECT_EQ(rec.result_count, 1);
}

TEST_F(Output_Test, InconsistentBoltDistancesStopAfterTheLoadEcho)
{
    rec.type = 0;
    // rest_x = 205 - 40 - 2 * 80 = 5 mm, below d0/2 = 11 mm: the hole runs out
    // at the plate's end. The module takes it with the spacing switch off.
    rec.overlap = 205.0;
    rec.check_bolt_spacing = 0;
    Set_Loads({{"Wind", 100000.0}});
    for (int auto_calc : {1, 0}) {
        rec.auto_calc = auto_calc;
        Quorwin_Clear_Message_Log();
        std::string doc = Document();
        size_t loads = doc.find("Schnittgrößen");
        size_t error = doc.find("(Schraubenabstand zum Blechrand e╬\\x,2╬r = 5 mm ¾ d╬\\0╬r/2 = 11 mm)");
        ASSERT_NE(error, std::string::npos) << doc;
        EXPECT_LT(loads, error);
        EXPECT_EQ(rec.governing_case, -1);
        EXPECT_EQ(rec.calc_error, 1); // nothing verified
        EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
        // The box only while automatic calculation is off.
        EXPECT_EQ(zvtest::Messages().find("Schraubenabstand") != std::string::npos, auto_calc == 0);
    }
    // The silent run prints nothing and shows no box while auto_calc is on.
    rec.auto_calc = 1;
    Quorwin_Clear_Message_Log();
    Axial_Write_Output(&rec, nullptr);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

// A refused position's report judges the record once: the sink sees each
// refusal arrive once and the report prints the lines of that one judgement.
// A list already full keeps nothing more and counts every arrival as dropped,
// so a second judgement would count its refusals twice.
TEST_F(Output_Test, ARefusedReportJudgesTheRecordOnce)
{
    // rest_x = 205 - 40 - 2 * 80 = 5 mm < d0/2 = 11 mm, the module takes it
    // with the spacing switch off (as above).
    rec.type = 0;
    rec.overlap = 205.0;
    rec.check_bolt_spacing = 0;
    rec.auto_calc = 0;
    Set_Loads({{"Wind", 100000.0}});
    const std::string refusal = "Schraubenabstand zum Blechrand ex,2 = 5 mm <= d0/2 = 11 mm";

    Diag_List list;
    std::string doc;
    Quorwin_Clear_Message_Log();
    {
        Diag_Scope scope(&list);
        doc = Document();
    }
    EXPECT_EQ(rec.calc_error, 1);
    const std::string line = "(Schraubenabstand zum Blechrand e╬\\x,2╬r = 5 mm ¾ d╬\\0╬r/2 = 11 mm)";
    const size_t first = doc.find(line);
    ASSERT_NE(first, std::string::npos) << doc;
    EXPECT_EQ(doc.find(line, first + 1), std::string::npos); // printed once
    EXPECT_NE(zvtest::Messages().find("Schraubenabstand"), std::string::npos);
    ASSERT_FALSE(list.records.empty());
    EXPECT_EQ(list.records.front().kind, DIAG_INPUT_ERROR); // the record's refusals come first
    EXPECT_EQ(list.records.front().text, refusal);

    Diag_List full;
    for (int i = 0; i < DIAG_MAX_RECORDS; i++) {
        Diag_Rec filler;
        filler.text = "Platzhalter " + std::to_string(i);
        full.records.push_back(filler);
    }
    {
        Diag_Scope scope(&full);
        (void)Document();
    }
    // Passed checks are not counted against the limit: they are kept.
    const auto counted = std::count_if(list.records.begin(), list.records.end(),
                                       [](const Diag_Rec &r) { return r.kind != DIAG_CHECK_PASSED; });
    EXPECT_EQ(full.dropped, static_cast<int>(counted));
}

TEST_F(Output_Test, TheGoverningCombination)
{
    struct Case {
        std::vector<double> u;
        int governing;
        double max;
        int error;
    } cases[] = {
        // A combination that cannot be verified becomes governing and stays so.
        {{0.4, -1.0, 0.7}, 2, -1.0, 1}, {{0.4, 0.7, 0.2}, 2, 0.7, 0}, {{-0.5, 0.9}, 1, -0.5, 1},
        {{0.0, 0.0}, -1, 0.0, 0},       {{-0.0005, 0.3}, 2, 0.3, 0}, // within -0.001: not "cannot be
                                                                     // verified"
    };
    for (const Case &c : cases) {
        Axial_Alloc_Results(&rec, static_cast<int>(c.u.size()));
        Axial_Find_Governing_Case(&rec, c.u.data(), static_cast<int>(c.u.size()));
        EXPECT_EQ(rec.governing_case, c.governing);
        EXPECT_DOUBLE_EQ(rec.max_utilisation, c.max);
        EXPECT_EQ(rec.calc_error, c.error);
        for (size_t j = 0; j < c.u.size(); j++) EXPECT_EQ(rec.results[j].utilisation, c.u[j]);
    }
    // A utilisation that is no number fails its combination: it governs, a larger later one
    // does not replace it, and the record says the calculation failed.
    const double u[3] = {0.4, std::nan(""), 0.7};
    Axial_Alloc_Results(&rec, 3);
    Axial_Find_Governing_Case(&rec, u, 3);
    EXPECT_EQ(rec.governing_case, 2);
    EXPECT_TRUE(std::isnan(rec.max_utilisation));
    EXPECT_EQ(rec.calc_error, 1);
}
