// Standard designations, literature entries and the version reader.
#include "nad/normen.h"
#include "nad/registry.h"
#include "nadtest.h"

#include <cstring>

using namespace nadtest;

// Checks three text sources: the designations of the standards, the literature lines of a standard
// and the version line of an application folder. Designations depend on an edition setting shared
// by the whole process, literature lines on the active annex, and the version on the EXEC
// variable. Each test therefore sets its state before it asks, and puts the edition or EXEC back
// at the end.
TEST(Normen, Designations)
{
    struct Case {
        int n, with_edition, short_form;
        const char *text;
    } cases[] = {
        {13, 1, 0, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
        {13, 0, 1, "EC 3-1-8"},
        {13, 1, 1, "EC 3-1-8 (12.10)"},
        {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
        {24, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {3, 0, 1, "ÖN B 4700"},
        {20, 1, 1, ""},
        {14, 0, 0, ""},
        {33, 0, 0, ""},
        {-1, 0, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(NAD_Get_Standard_Designation(c.n, c.with_edition, c.short_form), c.text);

    // Number 1 now carries (8.08) in place of the (7.01) with Ber.2 expected in the table above.
    NAD_Set_Standard_Edition(0);
    EXPECT_STREQ(NAD_Get_Standard_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(NAD_Get_Standard_Designation(1, 1, 1), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(NAD_Get_Standard_Designation(5, 1, 1), "DIN-Fb 101 (3.09)");
    EXPECT_STREQ(NAD_Get_Standard_Designation(5, 0, 1), "DIN-Fb 101");
    // The edition outlives the test, so leaving 0 here would break the table above on a repeated
    // run.
    NAD_Set_Standard_Edition(1);
    EXPECT_EQ(NAD_Get_Standard_Edition(), 1);
}

class Literature : public Annex_Test {};

TEST_F(Literature, NationalAnnexLinesOnlyForDeutschland)
{
    const char *lines[10];
    // The assertion stops the test before lines[4] is read, since the array starts uninitialised.
    ASSERT_EQ(NAD_Get_Literature_Entry(12, lines), 5);
    EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018");
    EXPECT_EQ(NAD_Get_Literature_Entry(19, lines), 6);
    EXPECT_STREQ(lines[5], "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012");

    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    // Without Deutschland number 12 drops from five lines to four and number 19 from six to three.
    EXPECT_EQ(NAD_Get_Literature_Entry(12, lines), 4);
    EXPECT_EQ(NAD_Get_Literature_Entry(19, lines), 3);
    EXPECT_EQ(NAD_Get_Literature_Entry(13, lines), 3);
    EXPECT_EQ(NAD_Get_Literature_Entry(6, lines), 0);
    ASSERT_EQ(NAD_Get_Literature_Entry(40, lines), 1);
    EXPECT_STREQ(lines[0], "");
    // No line of any entry is cut by the 110-character line buffer.
    for (int n = 0; n <= 32; n++) {
        int count = NAD_Get_Literature_Entry(n, lines);
        // A text of 109 characters plus its terminator fills the buffer exactly and may have been
        // cut, so 108 is the longest accepted.
        for (int i = 0; i < count; i++) EXPECT_LT(std::strlen(lines[i]), 109u) << n;
    }
}

TEST_F(Literature, VersionOfAnApplicationFolder)
{
    std::string exec = Make_Temp_Dir("exec");
    setenv("EXEC", exec.c_str(), 1);
    Write_File(fs::path(exec) / "Orvo-Marto" / "VERSION", "Orvo-Marto Version 4.2.00\n<07 Stand\nText <12\n");
    const char *v = NAD_Read_App_Version("Orvo-Marto");
    ASSERT_NE(v, nullptr);
    // The 12 after the later "<" replaces the final 00 of the first line.
    EXPECT_STREQ(v, "Orvo-Marto Version 4.2.12");
    // A first line without a line end keeps all its characters.
    Write_File(fs::path(exec) / "orvo-lundo" / "version", "Orvo-Lundo 1.05");
    EXPECT_STREQ(NAD_Read_App_Version("Orvo-Lundo"), "Orvo-Lundo 1.05");
    EXPECT_EQ(NAD_Read_App_Version("fehlt"), nullptr);
    unsetenv("EXEC");
    // The folder still exists here, so the null comes from the missing EXEC.
    EXPECT_EQ(NAD_Read_App_Version("Orvo-Marto"), nullptr);
    fs::remove_all(exec);
}
