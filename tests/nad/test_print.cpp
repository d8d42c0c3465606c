// Printouts of the annex sections into an output document.
#include "nad/ec0print.h"
#include "nad/ec2print.h"
#include "nad/ec3print.h"
#include "nad/ec5print.h"
#include "nad/registry.h"
#include "nadtest.h"
#include "platform/quorgrft.h"

using namespace nadtest;

namespace {

// The running application (167) with the given flag strings per Eurocode.
class Printout : public Annex_Test {
protected:
    // Temporary folder for the application definition. EXEC points to it only after Use_Parts has
    // run.
    std::string exec;
    // Must hold an open stream at the end of each test, because TearDown closes it. A test that
    // wants an empty document closes this one and puts a new temporary file in its place.
    FILE *doc = nullptr;

    void SetUp() override
    {
        Annex_Test::SetUp();
        exec = Make_Temp_Dir("exec");
        doc = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(doc);
        // The environment belongs to the process, so a later test would otherwise look for
        // definitions in a folder that is removed two lines below.
        unsetenv("EXEC");
        Annex_Test::TearDown();
        fs::remove_all(exec);
    }
    // Ten words for the Eurocodes 0 to 9; "-" keeps a Eurocode fully used.
    void Use_Parts(const char *words)
    {
        // Each call overwrites the same file, so a test can change the parts halfway. The file and
        // EXEC must be in place before the definitions are forgotten, as the next print then works
        // with the new words. In "- - - 1 - ..." the fourth word belongs to Eurocode 3 and leaves
        // it part 0 alone.
        Write_File(fs::path(exec) / "Orvo-Marto" / "APP0167.DEF", std::string("#NADS -1\n") + words + "\n");
        setenv("EXEC", exec.c_str(), 1);
        NAD_Forget_App_Definitions();
    }
    // Gives the text printed since the stream was opened. Prints into the same stream add up, so
    // counting rows of a second print needs a new stream.
    std::string Printed() { return Stream_Text(doc); }

    // Every table record of the document is closed by "#END_OF_TEXT".
    void Expect_Closed_Tables()
    {
        std::string text = Printed();
        // Equal counts show a balance but not the order of the marks, which is why the tables are
        // also parsed below. A document without tables passes both checks, so callers pair this
        // with searches for expected text.
        EXPECT_EQ(Count(text, "#SHOWTABLE\n"), Count(text, "#END_OF_TEXT\n"));
        FILE *f = Text_Stream(text);
        // The reader hands over one table per call and null at the end. Each table belongs to this
        // loop and is deleted after its check.
        while (OLI_Table_Rec *t = readOLITableFromFILE(f)) {
            EXPECT_EQ(t->complete, 1);
            deleteOLITable(t);
        }
        std::fclose(f);
    }
};

} // namespace

TEST_F(Printout, Ec31WithOnlyPart0)
{
    Use_Parts("- - - 1 - - - - - -");
    NAD_Print_EC3_1_Params(doc);
    // The whole text is compared, so spacing and record heads count as well. With part 0 alone
    // there is no gamma_M2 row, no accidental block and no fire table.
    EXPECT_EQ(Printed(),
              "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.5\n"
              "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
              " Kapitel      Wert                          Bedeutung\n"
              " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n"
              "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n"
              "              └╬\\M1╬r     = 1.10                Stabilitätsversagen                     \n"
              "#END_OF_TEXT\n");
}

TEST_F(Printout, Ec31AccidentalBlockByParts)
{
    // The last flag is set in each case, yet it brings no rows by itself. Flag 0 adds gamma_M0 and
    // gamma_M1, flag 1 adds gamma_M2: "11001" gives three rows, "10001" two, and "00001" none,
    // which drops the heading too.
    struct Case {
        const char *ec3;
        int accidental_rows; // rows with the accidental gamma_M
        bool head;
    } cases[] = {{"11001", 3, true}, {"10001", 2, true}, {"00001", 0, false}};
    for (const Case &c : cases) {
        Use_Parts((std::string("- - - ") + c.ec3 + " - - - - - -").c_str());
        // Starts an empty document per case, otherwise the headings of earlier cases would be
        // counted again.
        std::fclose(doc);
        doc = std::tmpfile();
        NAD_Print_EC3_1_Params(doc);
        std::string text = Printed();
        EXPECT_EQ(Count(text, "außergewöhnliche Situation"), c.head ? 1 : 0) << c.ec3;
        // German set: accidental gamma_M0 = gamma_M1 = 1.00, gamma_M2 = 1.15.
        size_t at = text.find("außergewöhnliche Situation");
        // The rows of the persistent situation use the same symbols and stand before the heading,
        // so counting starts at the heading. The test for npos is needed because substr throws
        // when the start lies behind the end of the text.
        std::string tail = at == std::string::npos ? "" : text.substr(at);
        EXPECT_EQ(Count(tail, "└╬\\M"), c.accidental_rows) << c.ec3;
        // Of the three accidental factors just gamma_M2 is 1.15, so this row shows up exactly when
        // flag 1 is set.
        EXPECT_EQ(Count(tail, "= 1.15 "), c.accidental_rows == 3 ? 1 : 0) << c.ec3;
    }
}

TEST_F(Printout, Ec31AllPartsOfTheRecommendedSet)
{
    // The annex is chosen before the set is changed, because NAD_Get_EC3_Set gives the set of the
    // annex that is active at the time of the call.
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    NAD_Get_EC3_Set()->ec3_1.kc_from_table = 0; // kc 1.0, both switches off
    NAD_Print_EC3_1_Params(doc);
    std::string text = Printed();
    EXPECT_NE(text.find(", NA EC-Standardparameter\n"), std::string::npos);
    // The recommended set leaves the situation column blank, where the German set prints
    // "ständige/vorüberg. Situation".
    EXPECT_NE(text.find(" 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n"
            "                                            bzw. Beanspruchbarkeit von Schrauben,\n"),
        std::string::npos);
    EXPECT_NE(text.find("              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            " 6.3.2.3(2)   Beiwert k╬\\c╬r = 1.000            Berechnung des Abminderungsfaktor ╝╬\\LT╬r\n"),
        std::string::npos);
    // The fire table follows with its own title.
    EXPECT_NE(text.find(" EN 1993-1-2 (EC 3, Brandfall), NA EC-Standardparameter\n"), std::string::npos);
    EXPECT_NE(text.find("              └╬\\M,fi╬r   = 1.00                mechanisches Versagen"),
              std::string::npos);

    std::fclose(doc);
    doc = std::tmpfile();
    NAD_Get_EC3_Set()->ec3_1.f_given = 1;
    NAD_Print_EC3_1_Params(doc);
    EXPECT_NE(Printed().find(" 6.3.2.3(2)   Faktor f = 1.00               Berechnung"), std::string::npos);
    // Covers the second document, as the first stream is already closed.
    Expect_Closed_Tables();
}

TEST_F(Printout, Ec3OtherTables)
{
    NAD_EC3_Print(doc);
    std::string text = Printed();
    // Searching backwards from position 0 can match at the very start only, so this demands that
    // the document begins with these lines.
    EXPECT_EQ(text.rfind("#OLI_SETFLAGS 0x380\n#OLI_MARGINS 1 0 0\n#OLI_RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                         " Ausgewählte Bemessungsparameter des nationalen Anhangs\n Deutschland\n",
                         0),
              0u);
    EXPECT_NE(text.find("              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)"),
              std::string::npos);
    EXPECT_NE(
        text.find(" 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"),
        std::string::npos);
    EXPECT_NE(text.find("              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n"),
              std::string::npos);
    Expect_Closed_Tables();

    // The joint table needs parts 0 and 3.
    Use_Parts("- - - 0001 - - - - - -");
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_Print_EC3_8_Params(doc);
    NAD_Print_EC3_1_5_Params(doc);
    // The flags "0001" hold part 3 but not part 0. Neither table may then leave anything behind,
    // not even a title.
    EXPECT_EQ(Printed(), "");
}

TEST_F(Printout, Ec2WithEveryGroup)
{
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    NAD_EC2_Print(doc);
    std::string text = Printed();
    EXPECT_NE(text.find(" EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n"), std::string::npos);
    EXPECT_NE(text.find(" 3.1.6(1)P    Ó╬\\cc╬r = 1.00 "), std::string::npos);
    EXPECT_NE(text.find(" 3.1.6(2)P    Ó╬\\ct╬r = 1.00 "), std::string::npos);
    EXPECT_NE(text.find(" 5.10.9(1)P "), std::string::npos);
    EXPECT_NE(text.find("              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige"), std::string::npos);
    EXPECT_NE(text.find("              └╬\\c╬r = 1.20   └╬\\s╬r = 1.00         außergewöhnliche"),
              std::string::npos);
    // The count catches a lost or doubled K row, which the search for a single row below would not
    // notice.
    EXPECT_EQ(Count(text, "K╬\\"), 5);
    EXPECT_NE(text.find("K╬\\Einfeld    ╬r = 1.00 "), std::string::npos);
    // As,min of columns: 0.1 NEd/fyd with the lower bound 0.002 Ac.
    EXPECT_NE(
        text.find(
            " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 A╬\\c╬r     "),
        std::string::npos);
    // The number is the product 20 · 0.7 · 1.1 · 0.7 = 10.78 of the recommended limit, and the
    // division by the root of n stays in the text as a formula.
    EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r = 10.78 / n╬/1/2╬r"), std::string::npos);
    EXPECT_NE(text.find(" EN 1992-1-2 (EC 2, Brandfall)\n"), std::string::npos);
    EXPECT_NE(text.find(" EN 1992-2 (EC 2, Betonbrücken)\n"), std::string::npos);
    Expect_Closed_Tables();
}

TEST_F(Printout, Ec2GermanRowsAndSingleGroup)
{
    // A lower bound of 0 suppresses the second line of row 9.5.2(2), which the recommended set
    // prints with 0.002.
    NAD_Get_EC2_Set()->as_min_column_low = 0;
    NAD_EC2_Print_EN1992_1_1(doc);
    std::string text = Printed();
    EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert"), std::string::npos);
    // The positions agree if neither text occurs, both being npos, or if the first bound printed
    // is 0.0013. A bound of 0.002 printed first would make them differ.
    EXPECT_EQ(text.find("‗ 0.0"), text.find("‗ 0.0013")); // no lower bound line of 9.5.2(2)
    EXPECT_NE(text.find(" 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung"),
              std::string::npos);

    // Switch value 1 turns the reference to the German annex into the number 16.00 in the same
    // row.
    NAD_Get_EC2_Set()->sw_lambda_lim = 1;
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_EC2_Print_EN1992_1_1(doc);
    EXPECT_NE(Printed().find(" 5.8.3.1(1)   ┼╬\\lim╬r = 16.00                  Grenzwert"),
              std::string::npos);

    // Flag string 2 of the application is "1": group 0 and the buildings.
    Use_Parts("- - 1 - - - - - - -");
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_EC2_Print_EN1992_1_1(doc);
    text = Printed();
    // The persistent and the accidental row of gamma_c remain, while the material rows of 3.1.6
    // and the fatigue rows are left out.
    EXPECT_EQ(Count(text, "└╬\\c╬r = "), 2);
    EXPECT_NE(text.find(" 2.4.2.4(2) "), std::string::npos);
    EXPECT_EQ(text.find(" 3.1.6"), std::string::npos);
    EXPECT_EQ(text.find("Ermüdung"), std::string::npos);
}

TEST_F(Printout, Ec0Tables)
{
    NAD_EC0_Print(doc);
    std::string text = Printed();
    // Cuts one table out of the document, from its title to the end of its record. A missing title
    // gives an empty string, so later searches in it fail instead of hitting another table.
    auto table = [&](const char *title) {
        size_t at = text.find(title);
        size_t end = text.find("#END_OF_TEXT", at);
        return at == std::string::npos ? std::string() : text.substr(at, end - at);
    };
    std::string accidental = table("der außergewöhnlichen Bemessungssituation");
    std::string seismic = table("der Erdbebenbemessungssituation");
    // Counts the lines that start with a blank after the column heading, so title lines do not add
    // to the six rows. The heading must be present, since substr throws on npos.
    auto rows = [](const std::string &t) { return Count(t.substr(t.find("Einwirkungsart")), "\n "); };
    EXPECT_EQ(rows(accidental), 6);
    EXPECT_EQ(rows(seismic), 6);
    EXPECT_NE(accidental.find(" außergewöhnliche Einwirkungen      1.00  1.00\n"), std::string::npos);
    // Both tables have six rows but differ in one: accidental actions stand in the accidental
    // table, and the earthquake takes that place in the seismic one.
    EXPECT_EQ(seismic.find("außergewöhnliche Einwirkungen"), std::string::npos);
    EXPECT_NE(seismic.find(" Erdbeben "), std::string::npos);
    EXPECT_NE(text.find(" Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30\n"),
              std::string::npos);
    EXPECT_NE(text.find(" LM 71                               0.80   a    0.00\n"), std::string::npos);
    EXPECT_NE(text.find(" ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"), std::string::npos);
    EXPECT_EQ(text.find("\n Bauausführung "), std::string::npos);
    EXPECT_EQ(text.find("außergwöhnliche"), std::string::npos);
    Expect_Closed_Tables();

    // An application that uses only bridges.
    Use_Parts("01 - - - - - - - - -");
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_EC0_Print(doc);
    text = Printed();
    // The flags "01" switch off position 0, so the word for buildings may not appear anywhere,
    // while the general title and the bridge tables stay.
    EXPECT_EQ(text.find("Hochbau"), std::string::npos);
    EXPECT_NE(text.find(" Nationale Anhänge zu den Eurocodes\n"), std::string::npos);
    EXPECT_NE(text.find("Lastfaktoren (Brückenbau)"), std::string::npos);
}

TEST_F(Printout, Ec5GermanSet)
{
    NAD_EC5_Rec *r = NAD_Get_EC5_Set();
    // With this switch at 0, row 8.2.4 (1) names the method of EC 5 itself.
    r->na_simplified_fasteners = 0;
    NAD_EC5_Print(doc);
    std::string text = Printed();
    EXPECT_NE(text.find(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"), std::string::npos);
    EXPECT_EQ(Count(text, " Rissfaktor\n"), 1); // no second crack block after the rules table
    EXPECT_NE(text.find(" 6.3.3 (7)    Biegedrillknicken nach NAD    Biegedrillknicknachweis\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"),
              std::string::npos);
    EXPECT_NE(text.find(" ständig und vorübergehend   Vollholz           1.30\n"), std::string::npos);

    // Only the rules table (position 7), then the German crack block after it.
    Use_Parts("- - - - - 00000001 - - - -");
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_EC5_Print(doc);
    text = Printed();
    EXPECT_NE(text.find("Ausgewählte Nachweisparameter"), std::string::npos);
    EXPECT_EQ(text.find(" Modifikationsbeiwerte\n2 0"), std::string::npos);
    // A missing "(NA.7)" gives npos, the largest position, and fails here. The crack block has to
    // follow the rules table because position 7 alone does not print it earlier.
    EXPECT_LT(text.find("(NA.7)"), text.find(" Rissfaktor\n"));

    // The recommended set: the crack factors without the German formulas, each line a text line.
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    Use_Parts("- - - - - 000001 - - - -");
    std::fclose(doc);
    doc = std::tmpfile();
    NAD_EC5_Print(doc);
    EXPECT_NE(Printed().find(" k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"), std::string::npos);
}

TEST_F(Printout, Ec6AndEc9ByParts)
{
    // The seventh word is for Eurocode 6 and the tenth for Eurocode 9.
    Use_Parts("- - - - - - 10 - - 101");
    NAD_EC6_Print(doc);
    NAD_EC9_Print(doc);
    std::string text = Printed();
    EXPECT_NE(text.find("              └╬\\M╬r = 1.50                     - ständige und vorübergehende "
                        "Bemessungssituation\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Erdbeben-Bemessungssituation"), std::string::npos);
    EXPECT_NE(text.find(" 2.4.4        └╬\\M╬r = 1.00 "), std::string::npos);
    EXPECT_NE(text.find(" EN 1999-1-1 (EC 9)\n"), std::string::npos);
    EXPECT_NE(text.find("              └╬\\M1╬r     = 1.10                Stabilitätsversagen"),
              std::string::npos);
    // The flags "101" leave out position 1 of Eurocode 9. The gamma_M2 row goes with it, while
    // gamma_M1, gamma_Ms,ser and C remain.
    EXPECT_EQ(text.find("└╬\\M2╬r"), std::string::npos);
    EXPECT_NE(
        text.find("              └╬\\Ms,ser╬r = 1.10                Gleitwiderstand im GZ d. Gebrauchst."),
        std::string::npos);
    EXPECT_NE(text.find("              C       = 1.20                Konstante, ANMERKUNG 2"),
              std::string::npos);
    Expect_Closed_Tables();
}

TEST_F(Printout, AllSectionsAndNullStreams)
{
    EXPECT_EQ(NAD_Print_All_Sections(doc), 0);
    std::string text = Printed();
    EXPECT_NE(text.find("EN 1992-1-1"), std::string::npos);
    EXPECT_NE(text.find("EN 1993-1-8"), std::string::npos);
    EXPECT_NE(text.find("DIN EN 1995-1-1"), std::string::npos);
    // NAD_EC6_Print does print when called directly, as the test above shows. The full printout
    // leaves it out because the number of groups in use is 0.
    EXPECT_EQ(text.find("EN 1996-1-1"), std::string::npos); // no EC6 group is counted
    EXPECT_NE(text.find("EN 1999-1-1"), std::string::npos);
    EXPECT_EQ(NAD_Count_EC2_Groups(), 16);
    EXPECT_EQ(NAD_Count_EC6_Groups(), 0);
    // The list compiles only while these functions share one signature. Each has to return 0 for a
    // null stream without writing to it.
    for (auto print : {NAD_Print_All_Sections, NAD_EC3_Print, NAD_Print_EC3_1_Params, NAD_EC2_Print,
                       NAD_EC0_Print, NAD_EC5_Print, NAD_EC6_Print, NAD_EC9_Print, NAD_Print_EC0_If_Used})
        EXPECT_EQ(print(nullptr), 0);
}
