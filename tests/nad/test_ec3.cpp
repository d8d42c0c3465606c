// Steel section: the partial factors, the two blocks of "#EC3" and their
// older versions and layouts.
#include "nad/ec3.h"
#include "nad/nadio.h"
#include "nadtest.h"

using namespace nadtest;

// The recommended (EN) and German value of every gamma_M, exactly.
TEST(Ec3, PartialFactorsOfBothColumns)
{
    // Neither record is initialised here, so the two Init calls must set whatever is compared
    // below.
    NAD_EC3_Rec ec, de;
    NAD_EC3_Init(&ec);
    NAD_EC3_Init_DE(&de);
    // The rows copy the values, so the table has to stand after both Init calls. The name is there
    // to identify the factor in a failure message.
    struct Row {
        const char *name;
        double ec_value, de_value, ec_expected, de_expected;
    } rows[] = {
        {"gamma_M0", ec.ec3_1.gamma_M0, de.ec3_1.gamma_M0, 1.0, 1.0},
        {"gamma_M1", ec.ec3_1.gamma_M1, de.ec3_1.gamma_M1, 1.0, 1.1},
        {"gamma_M2", ec.ec3_1.gamma_M2, de.ec3_1.gamma_M2, 1.25, 1.25},
        {"gamma_M0 acc", ec.ec3_1.gamma_M0_acc, de.ec3_1.gamma_M0_acc, 1.0, 1.0},
        {"gamma_M1 acc", ec.ec3_1.gamma_M1_acc, de.ec3_1.gamma_M1_acc, 1.0, 1.0},
        {"gamma_M2 acc", ec.ec3_1.gamma_M2_acc, de.ec3_1.gamma_M2_acc, 1.25, 1.15},
        {"gamma_M,fi", ec.ec3_1.gamma_M_fi, de.ec3_1.gamma_M_fi, 1.0, 1.0},
        {"gamma_M3", ec.ec3_8.gamma_M3, de.ec3_8.gamma_M3, 1.25, 1.25},
        {"gamma_M4", ec.ec3_8.gamma_M4, de.ec3_8.gamma_M4, 1.0, 1.0},
        {"gamma_M5", ec.ec3_8.gamma_M5, de.ec3_8.gamma_M5, 1.0, 1.0},
        {"gamma_M6,ser", ec.ec3_8.gamma_M6_ser, de.ec3_8.gamma_M6_ser, 1.0, 1.0},
        {"gamma_M7", ec.ec3_8.gamma_M7, de.ec3_8.gamma_M7, 1.1, 1.1},
        {"gamma_M3,ser", ec.ec3_8.gamma_M3_ser, de.ec3_8.gamma_M3_ser, 1.1, 1.1},
        {"gamma_Mf dt low", ec.ec3_8.gamma_Mf_dt_low, de.ec3_8.gamma_Mf_dt_low, 1.0, 1.0},
        {"gamma_Mf sl low", ec.ec3_8.gamma_Mf_sl_low, de.ec3_8.gamma_Mf_sl_low, 1.15, 1.15},
        {"gamma_Mf dt high", ec.ec3_8.gamma_Mf_dt_high, de.ec3_8.gamma_Mf_dt_high, 1.15, 1.15},
        {"gamma_Mf sl high", ec.ec3_8.gamma_Mf_sl_high, de.ec3_8.gamma_Mf_sl_high, 1.35, 1.35},
        {"gamma_M,ser", ec.ec3_8.gamma_M_ser, de.ec3_8.gamma_M_ser, 1.0, 1.0},
    };
    for (const Row &r : rows) {
        // Exact comparison works because both sides come from the same decimal constant without
        // arithmetic in between.
        EXPECT_EQ(r.ec_value, r.ec_expected) << r.name;
        EXPECT_EQ(r.de_value, r.de_expected) << r.name;
    }
    // Besides this flag the German set differs in three of the values checked: gamma_M1 is 1.1
    // instead of 1.0, gamma_M2_acc 1.15 instead of 1.25, and f_modification 1 instead of 0.
    EXPECT_EQ(ec.de_rules, 0);
    EXPECT_EQ(de.de_rules, 1);
    EXPECT_EQ(ec.ec3_1.f_modification, 0);
    EXPECT_EQ(de.ec3_1.f_modification, 1);
    EXPECT_EQ(ec.ec3_1.version, 4);
    EXPECT_EQ(ec.ec3_8.version, 4);
    EXPECT_EQ(ec.ec3_8.note, 3);
    EXPECT_EQ(ec.ec3_8.eta, 1.2);
}

TEST(Ec3, WriteGivesTheTwoBlocksByteExact)
{
    NAD_EC3_Rec ec;
    NAD_EC3_Init(&ec);
    FILE *f = std::tmpfile();
    NAD_EC3_Write(f, &ec);
    // The version 4 heads the first row of both blocks, followed by the six factors. In the EC3-8
    // block the row with 3 and 1.2 holds note and eta, the next one the four gamma_Mf values and
    // the last gamma_M_ser. The de_rules flag does not appear.
    EXPECT_EQ(Stream_Text(f), " EC3-1 Parameter\n"
                              " 4 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
                              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
                              " EC3-8 Parameter\n"
                              " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
                              " 3 1.200000\n"
                              " 1.000000 1.150000 1.150000 1.350000\n"
                              " 1.000000\n");
    std::fclose(f);
}

TEST(Ec3, GermanSetReadsBackWhole)
{
    NAD_EC3_Rec de, back;
    NAD_EC3_Init_DE(&de);
    // Set by hand after Init, so that their return below has to come from the file and not from
    // defaults the reader fills in.
    de.ec3_8.note = 2;
    de.ec3_1.kc = 0.9;
    FILE *f = std::tmpfile();
    NAD_EC3_Write(f, &de);
    // The stream stands at its end after writing, and C requires a repositioning call between
    // writing and reading the same stream.
    std::rewind(f);
    EXPECT_EQ(NAD_EC3_Read(f, &back, 1), 0);
    std::fclose(f);
    EXPECT_EQ(back.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(back.ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(back.ec3_1.f_modification, 1);
    EXPECT_EQ(back.ec3_1.kc, 0.9);
    EXPECT_EQ(back.ec3_8.note, 2);
    EXPECT_EQ(back.ec3_1.version, 4);
    EXPECT_EQ(back.ec3_8.version, 4);
    // The flag lives in the file header, not in the section.
    EXPECT_EQ(back.de_rules, 0);
    // NAD_EC3_Compare also looks at de_rules, so without this line the two records would differ
    // although the section came back whole.
    back.de_rules = 1;
    EXPECT_EQ(NAD_EC3_Compare(&de, &back), 0);
}

TEST(Ec3, OlderEc31BlocksGetTheRecommendedValuesForNewerFields)
{
    // The same record serves all three reads, so values left over from an earlier block would show
    // up in the later checks.
    NAD_EC3_1_Rec r;
    // Version 1: six factors only.
    EXPECT_EQ(Read_Text(NAD_EC3_1_Read, " 1 1.05 1.15 1.3 1.01 1.02 1.2\n", &r), 0);
    // The record keeps the version found in the file and is not raised to 4, although the newer
    // fields are filled in. The compare functions depend on this number.
    EXPECT_EQ(r.version, 1);
    EXPECT_EQ(r.gamma_M1, 1.15);
    EXPECT_EQ(r.gamma_M2_acc, 1.2);
    EXPECT_EQ(r.f_modification, 0);
    EXPECT_EQ(r.gamma_M_fi, 1.0);
    EXPECT_EQ(r.lambda_LT0, 0.4);
    EXPECT_EQ(r.beta, 0.75);
    EXPECT_EQ(r.kc_from_table, 1);

    // Version 0: three factors; what follows is not read.
    EXPECT_EQ(Read_Text(NAD_EC3_1_Read, " 0 1.05 1.15 1.3 9 9 9\n", &r), 0);
    EXPECT_EQ(r.gamma_M2, 1.3);
    // The record held 1.01 from the version 1 read and the text offers a 9 here; 1.0 shows that
    // the reader resets the field and ignores the surplus.
    EXPECT_EQ(r.gamma_M0_acc, 1.0);

    // Version 4 with a short last line is accepted.
    EXPECT_EQ(Read_Text(NAD_EC3_1_Read, " 4 1 1 1.25 1 1 1.25 1 1.0\n 0.2 0.9\n", &r), 0);
    EXPECT_EQ(r.lambda_LT0, 0.2);
    EXPECT_EQ(r.beta, 0.9);
    // Missing from the short line, so it keeps its recommended value, while the two numbers that
    // are present replace theirs.
    EXPECT_EQ(r.f, 1.0);
}

TEST(Ec3, OlderEc38BlocksGetTheRecommendedValuesForNewerFields)
{
    NAD_EC3_8_Rec r;
    EXPECT_EQ(Read_Text(NAD_EC3_8_Read, " 2 1.3 1.05 1.05 1.05 1.15 1.15\n 2 1.0\n", &r), 0);
    // Version 2 carries the six factors, note and eta; the gamma_Mf values and gamma_M_ser checked
    // below are filled in.
    EXPECT_EQ(r.version, 2);
    EXPECT_EQ(r.gamma_M3, 1.3);
    EXPECT_EQ(r.note, 2);
    EXPECT_EQ(r.eta, 1.0);
    EXPECT_EQ(r.gamma_Mf_dt_low, 1.0);
    EXPECT_EQ(r.gamma_Mf_sl_low, 1.15);
    EXPECT_EQ(r.gamma_Mf_dt_high, 1.15);
    EXPECT_EQ(r.gamma_Mf_sl_high, 1.35);
    EXPECT_EQ(r.gamma_M_ser, 1.0);
}

// A truncated or garbled block never leaves a zero or negative factor.
TEST(Ec3, BrokenBlocksKeepUsableFactors)
{
    NAD_EC3_1_Rec r1;
    EXPECT_EQ(Read_Text(NAD_EC3_1_Read, " 4 1.1 0.0", &r1), 1);
    EXPECT_EQ(r1.gamma_M0, 1.1); // read before the fault
    EXPECT_EQ(r1.gamma_M1, 1.0); // zero read: the recommended value
    // The text ends before this factor, so the recommended value stands.
    EXPECT_EQ(r1.gamma_M2, 1.25);

    NAD_EC3_8_Rec r8;
    EXPECT_EQ(Read_Text(NAD_EC3_8_Read, " 4 -1.25 abc", &r8), 1);
    // A failed block is left at version 0, although its factors hold usable recommended values.
    EXPECT_EQ(r8.version, 0);
    EXPECT_EQ(r8.gamma_M3, 1.25);
    EXPECT_EQ(r8.gamma_M7, 1.1);

    (void)Read_Text(NAD_EC3_8_Read, " 4 1.25 1 1 1 1.1 1.1\n 7 nan\n", &r8);
    // Neither the 7 nor the nan is kept: note and eta both fall back to their recommended values.
    EXPECT_EQ(r8.note, 3);
    EXPECT_EQ(r8.eta, 1.2);
}

TEST(Ec3, BlockNewerThanTheProgramIsRefusedWithTheWarning)
{
    // The message log is shared, and the count of exactly one message below needs it empty at the
    // start.
    Quorwin_Clear_Message_Log();
    refresh_mode = 0;
    NAD_EC3_1_Rec r;
    // Version 5 is one above the 4 that Init sets. The factors of 2.0 differ from the defaults, so
    // a value taken over by mistake would be seen.
    EXPECT_EQ(Read_Text(NAD_EC3_1_Read, " 5 2.0 2.0 2.0 2.0 2.0 2.0 1 2.0\n", &r), 1);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.gamma_M0, 1.0);
    EXPECT_EQ(NAD_Newer_Blocks_Pending(), 1);
    NAD_Report_Newer_Blocks();
    NAD_Report_Newer_Blocks(); // shown once
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_TRUE(Has_Message("Die Eingabedatei ist aktueller als die Programmversion"));
}

TEST(Ec3, OldLayoutsOfDataFiles)
{
    NAD_EC3_Rec r;
    // " EC3 Parameter" with the flag, then both blocks.
    EXPECT_EQ(Read_Text(NAD_EC3_Read,
                        "x\n EC3 Parameter\n 1\n EC3-1 Parameter\n 2 1 1.1 1.25 1 1 1.15 1\n"
                        " EC3-8 Parameter\n 1 1.25 1 1 1 1.1 1.1\n",
                        &r, 0),
              0);
    // In this old layout the 1 below the title line sets the flag, unlike in the section
    // NAD_EC3_Write produces. The foreign line x before the title is passed over.
    EXPECT_EQ(r.de_rules, 1);
    EXPECT_EQ(r.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(r.ec3_1.f_modification, 1);
    EXPECT_EQ(r.ec3_8.version, 1);

    // " EC3-8 Parameter", the flag, an EC3-1 block and six joint factors.
    (void)Read_Text(NAD_EC3_Read,
                    " EC3-8 Parameter\n 0\n 1 1 1.1 1.25 1 1 1.25\n 1.3 1.05 1.06 1.07 1.2 1.15\n", &r, 0);
    EXPECT_EQ(r.ec3_1.version, 1);
    EXPECT_EQ(r.ec3_8.gamma_M3, 1.3);
    EXPECT_EQ(r.ec3_8.gamma_M4, 1.05);
    EXPECT_EQ(r.ec3_8.gamma_M5, 1.06);
    EXPECT_EQ(r.ec3_8.gamma_M6_ser, 1.07);
    EXPECT_EQ(r.ec3_8.gamma_M7, 1.2);
    EXPECT_EQ(r.ec3_8.gamma_M3_ser, 1.15);
    // The six joint factors stand in this layout without a version number, so the version ends at
    // 0 even though the values were read. All six differ from one another, which would expose a
    // swapped order.
    EXPECT_EQ(r.ec3_8.version, 0);

    // The next entry's "#NAD" line ends the search: its block is not taken.
    EXPECT_EQ(Read_Text(NAD_EC3_Read, " nothing here\n#NAD\n EC3-1 Parameter\n 4 2 2 2 2 2 2 0 2\n", &r, 0),
              2);
    EXPECT_EQ(r.ec3_1.gamma_M0, 1.0);
    // The previous read left version 1 here, so 0 proves that a search without a find resets the
    // record too.
    EXPECT_EQ(r.ec3_1.version, 0);
}

TEST(Ec3, CompareFollowsTheVersions)
{
    NAD_EC3_1_Rec a, b;
    NAD_EC3_1_Init(&a);
    NAD_EC3_1_Init(&b);
    b.gamma_M1 = 1.1;
    // The difference of 0.1 lies far above the tolerance, whereas the 0.00005 tried next lies
    // below it.
    EXPECT_EQ(NAD_EC3_1_Compare(&a, &b), 1);
    b.gamma_M1 = 1.00005; // within the tolerance 0.0001
    EXPECT_EQ(NAD_EC3_1_Compare(&a, &b), 0);
    a.version = b.version = 1;
    b.gamma_M1 = 3.0; // below version 2 everything compares equal
    EXPECT_EQ(NAD_EC3_1_Compare(&a, &b), 0);

    NAD_EC3_8_Rec c, d;
    NAD_EC3_8_Init(&c);
    NAD_EC3_8_Init(&d);
    c.version = d.version = 1;
    d.gamma_M7 = 1.2;
    // The limit is lower than for EC3-1: at version 1 a changed gamma_M7 still counts. With one of
    // the two records at version 0 the same difference is ignored.
    EXPECT_EQ(NAD_EC3_8_Compare(&c, &d), 1);
    d.version = 0;
    EXPECT_EQ(NAD_EC3_8_Compare(&c, &d), 0);
    // A null second record counts as different.
    EXPECT_EQ(NAD_EC3_8_Compare(&c, nullptr), 1);

    NAD_EC3_Rec x, y;
    NAD_EC3_Init(&x);
    NAD_EC3_Init(&y);
    // The records are otherwise equal after Init, so the flag alone makes them differ.
    y.de_rules = 1;
    EXPECT_EQ(NAD_EC3_Compare(&x, &y), 1);
}
