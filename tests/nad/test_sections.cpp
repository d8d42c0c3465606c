// The sections EC0, EC2, EC5, EC6 and EC9: defaults, blocks, older versions,
// broken blocks, compare and copy.
#include "nad/ec0.h"
#include "nad/ec2.h"
#include "nad/ec5.h"
#include "nad/ec6.h"
#include "nad/ec9.h"
#include "nadtest.h"

#include <cstring>
#include <sstream>
#include <vector>

using namespace nadtest;

namespace {

// Tests the parameter sections of Eurocodes 0, 2, 5, 6 and 9 by writing a record as text, changing
// that text into an older or damaged block and reading it back. Many older blocks are cut from the
// current writer's lines, so a new line in a writer also needs changes to the line numbers used
// here. Compare results differ by section: EC0, EC2 and EC5 give 0 for equal records, EC6 and EC9
// give 1. The EC0 and EC5 readers take a further argument, 1 for a plain block and 0 for a legacy
// entry.
std::string Block_Of(void (*write)(FILE *, const NAD_EC2_Rec *), const NAD_EC2_Rec *r)
{
    return testutil::Written([&](FILE *f) { write(f, r); });
}

std::vector<std::string> Lines(const std::string &text)
{
    // The line ends are dropped and a final line end adds no empty entry, so the size equals the
    // number of lines written. Callers put "\n" back when they join lines again.
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    return lines;
}

// An EC2 block as a writer of block version v wrote it: the lines of the
// current writer that version v already had, and v as the version number.
std::string EC2_Block_Of_Version(const NAD_EC2_Rec &r, int v)
{
    // First block version of each line of the current writer (lines 1-7 are
    // in every block, line 8 is the version).
    static const int since[] = {0, 0, 0, 0, 0, 0, 0,  0,  1,  2,  3,  4,  5,  6,  7,
                                7, 7, 7, 7, 8, 9, 10, 11, 12, 15, 15, 16, 17, 17, 18};
    std::vector<std::string> lines =
        Lines(Block_Of([](FILE *f, const NAD_EC2_Rec *x) { NAD_EC2_Write(f, x); }, &r));
    // A new line in the writer needs its entry in since, otherwise the loop below reads past the
    // end of the table. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_EQ(lines.size(), sizeof since / sizeof since[0]);
    std::string out;
    for (size_t i = 0; i < lines.size(); i++) {
        // Index 7 is the version line and is replaced, not copied. Version 0 leaves 8 lines,
        // version 6 leaves 14, and versions 12 and 14 both leave 24 because no line was added in
        // 13 or 14.
        if (i == 7)
            out += " " + std::to_string(v) + "\n";
        else if (since[i] <= v)
            out += lines[i] + "\n";
    }
    return out;
}

// The record read from text; the reader's result in *status when asked for.
NAD_EC2_Rec Read_EC2(const std::string &text, int *status = nullptr)
{
    // Left uninitialised, so a value seen by a test was set by the reader, either from the text or
    // by its own reset.
    NAD_EC2_Rec r;
    const int result = Read_Text(NAD_EC2_Read, text, &r);
    if (status) *status = result;
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// EC2

TEST(Ec2, WriteAndReadBackCompareEqual)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    r.gamma_c[3] = 1.3;
    r.k_slender[4] = 0.5;
    r.sw_lambda_lim = 1;
    // Starts at a value other than 0, so the check below proves that the reader's result arrived.
    int status = -1;
    NAD_EC2_Rec back =
        Read_EC2(Block_Of([](FILE *f, const NAD_EC2_Rec *x) { NAD_EC2_Write(f, x); }, &r), &status);
    EXPECT_EQ(status, 0);
    // The version comes from the block, and 18 is what the current writer puts there.
    EXPECT_EQ(back.version, 18);
    EXPECT_EQ(NAD_EC2_Compare(&r, &back), 0);
    EXPECT_EQ(back.gamma_c[3], 1.3);
    EXPECT_EQ(back.sw_lambda_lim, 1);
    EXPECT_STREQ(back.situation_name[0], "ständig/veränderlich");
}

TEST(Ec2, Version6BlockTakesTheOldShearValues)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    r.nu_min = 0.035; // stored without the factor 1.5 by old writers
    r.nu_v = 0.7;
    r.nu_l = 0.45;
    r.gamma_c_sls = 1.3;
    NAD_EC2_Rec back = Read_EC2(EC2_Block_Of_Version(r, 6));
    EXPECT_EQ(back.version, 6);
    // The stored 0.035 becomes 0.035 · 1.5 = 0.0525 on reading.
    EXPECT_NEAR(back.nu_min, 0.035 * 1.5, 1e-12);
    // Version 6 has no value of its own for the two torsion-side fields: nu_t takes the 0.7 of
    // nu_v, and nu_l_t takes the 0.45 of nu_l.
    EXPECT_EQ(back.nu_t, 0.7);
    EXPECT_EQ(back.nu_l_t, 0.45);
    EXPECT_EQ(back.gamma_c_sls, 1.0);
    EXPECT_EQ(back.gamma_s_sls, 1.0);
}

TEST(Ec2, Version12BlockHoldsWordsInPlaceOfFourNumbers)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    std::vector<std::string> lines = Lines(EC2_Block_Of_Version(r, 12));
    // spare_2 is the fourth value of line 4, spare_1 the third of line 9, the
    // serviceability factors the fifth and sixth of line 15.
    auto replace_token = [](std::string &line, int index, const char *word) {
        // Splits the line at blanks and joins it with single blanks, so column widths are lost,
        // which the reader has to accept. The index counts from 0, so 3 means the fourth value,
        // and it must exist in the line.
        std::stringstream s(line);
        std::vector<std::string> tokens;
        for (std::string t; s >> t;) tokens.push_back(t);
        tokens[index] = word;
        line.clear();
        for (auto &t : tokens) line += " " + t;
    };
    replace_token(lines[3], 3, "frei");
    replace_token(lines[8], 2, "frei");
    replace_token(lines[14], 4, "x");
    replace_token(lines[14], 5, "y");
    std::string text;
    for (auto &l : lines) text += l + "\n";
    NAD_EC2_Rec back = Read_EC2(text);
    EXPECT_EQ(back.version, 12);
    // The words "x" and "y" stood in place of these two factors. The reader has to step over them
    // and use 1.0, and must still reach a valid version 12 record.
    EXPECT_EQ(back.gamma_c_sls, 1.0);
    EXPECT_EQ(back.gamma_s_sls, 1.0);
    EXPECT_EQ(back.redis_extra, r.redis_extra);
}

TEST(Ec2, Version14BlocksGetTheBridgeValuesByTheGermanFlag)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    // The flag is part of the block, and the lines for the bridge values begin with version 15.
    // The reader of a version 14 block therefore fills them by this flag.
    r.de_rules = 1;
    NAD_EC2_Rec de = Read_EC2(EC2_Block_Of_Version(r, 14));
    EXPECT_EQ(de.cot_theta_max_br, 1.75);
    EXPECT_EQ(de.as_min_column_low_br, 0.003);
    EXPECT_EQ(de.sw_nu_1_br, 1);
    EXPECT_EQ(de.stress_k[4], 0.65);
    EXPECT_EQ(de.gamma_c_br[3], 1.3);
    EXPECT_EQ(de.r_sup[1], 1.10);
    EXPECT_EQ(de.r_inf[1], 0.90);
    // After a read with the German flag the fire factors are 1.0.
    EXPECT_EQ(de.k_hsc_fire, 1.0);
    EXPECT_EQ(de.k_m_hsc_fire, 1.0);

    // The same block with the flag off gives the other set of values: 2.5 in place of 1.75 for the
    // strut angle, 1.2 in place of 1.3 for gamma_c_br[3], and 1.0 for the four prestress factors.
    r.de_rules = 0;
    NAD_EC2_Rec ec = Read_EC2(EC2_Block_Of_Version(r, 14));
    EXPECT_EQ(ec.cot_theta_max_br, 2.5);
    EXPECT_EQ(ec.gamma_c_br[3], 1.2);
    for (double x : {ec.r_sup[0], ec.r_sup[1], ec.r_inf[0], ec.r_inf[1]}) EXPECT_EQ(x, 1.0);
    EXPECT_EQ(ec.k_hsc_fire, 1.1);
}

TEST(Ec2, VersionZeroComparesEqualToAnything)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    // Version 0 keeps the first seven lines and the version line, nothing after them.
    NAD_EC2_Rec back = Read_EC2(EC2_Block_Of_Version(r, 0));
    EXPECT_EQ(back.version, 0);
    NAD_EC2_Rec other;
    NAD_EC2_Init(&other);
    other.alpha_cc = 0.5;
    // alpha_cc differs, yet version 0 in the first record makes the result 0. The next line
    // compares the same values with a first record from Init and gets 1. A null second record
    // counts as different.
    EXPECT_EQ(NAD_EC2_Compare(&back, &other), 0);
    EXPECT_EQ(NAD_EC2_Compare(&r, &other), 1);
    EXPECT_EQ(NAD_EC2_Compare(&r, nullptr), 1);
}

TEST(Ec2, BrokenBlockKeepsTheResetValuesAndNoZeroFactor)
{
    // Preset to 0, so a non-zero value can come from the reader alone.
    int status = 0;
    NAD_EC2_Rec r = Read_EC2(" 2 2 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n 0.26 0.08 1 1.2 0.44 1.25 0.54", &status);
    EXPECT_NE(status, 0);
    EXPECT_EQ(r.version, 0);
    // The last number in the text, 0.54, is kept although the block breaks off right after it.
    // Values read before the break stay in the record.
    EXPECT_EQ(r.redis_k[2], 0.54);
    EXPECT_EQ(r.redis_k[3], 1.25); // not read: the reset value
    EXPECT_EQ(r.gamma_c[0], 1.5);

    // A version-18 block whose partial factors are 0 falls back to the defaults.
    NAD_EC2_Rec z;
    NAD_EC2_Init(&z);
    // The block is complete and of the current version, so the reader's check of the factors is
    // tested here and not its handling of short text. Both 0 and -1 must be replaced, each by the
    // default of its own field: 1.5 and 1.0.
    z.gamma_c[0] = 0;
    z.gamma_s[3] = -1;
    NAD_EC2_Rec back = Read_EC2(Block_Of([](FILE *f, const NAD_EC2_Rec *x) { NAD_EC2_Write(f, x); }, &z));
    EXPECT_EQ(back.gamma_c[0], 1.5);
    EXPECT_EQ(back.gamma_s[3], 1.0);
}

TEST(Ec2, CheckCountsAndRepairsSwitches)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    r.sw_k2 = 3;
    r.hsc_class = 0;
    r.rule_variant = 5;
    // A second argument of 0 counts the three bad switches and changes nothing, as the unchanged 3
    // in sw_k2 shows. With 1 the same count is returned, being the number found before the repair,
    // and the last call then finds 0.
    EXPECT_EQ(NAD_EC2_Check(&r, 0), 3);
    EXPECT_EQ(r.sw_k2, 3);
    EXPECT_EQ(NAD_EC2_Check(&r, 1), 3);
    // The repair has a target for each switch: 3 becomes 2, 0 becomes 1, and 5 becomes 1 and not
    // the nearest limit.
    EXPECT_EQ(r.sw_k2, 2);
    EXPECT_EQ(r.hsc_class, 1);
    EXPECT_EQ(r.rule_variant, 1);
    EXPECT_EQ(NAD_EC2_Check(&r, 0), 0);
}

TEST(Ec2, DefaultsPerDesignStandard)
{
    NAD_EC2_Rec a, b;
    NAD_EC2_Init(&a);
    // Fills the record with a pattern, so a compared field that the call for standard 4 fails to
    // set shows up as a difference.
    std::memset(&b, 0x55, sizeof b);
    NAD_EC2_Init_For_Standard(4, &b);
    EXPECT_EQ(NAD_EC2_Compare(&a, &b), 0);
    EXPECT_EQ(b.version, 1);

    // Works on the record left by the call for standard 4. Fields that this standard does not set
    // keep those values, so the order of the two calls matters for the last check.
    NAD_EC2_Init_For_Standard(1, &b); // DIN 1045-1
    EXPECT_EQ(b.alpha_cc, 0.85);
    EXPECT_EQ(b.gamma_c[3], 1.3);
    EXPECT_EQ(b.gamma_s_br[0], 1.15);
    EXPECT_EQ(b.joint_c[0], 2.4); // edition 1
    // The joint and bridge values are checked against other fields of the same record, not against
    // numbers, because they have to follow nu_v and cot_theta_max.
    EXPECT_EQ(b.joint_nu[2], b.nu_v);
    EXPECT_EQ(b.cot_theta_max_br, b.cot_theta_max);
    EXPECT_EQ(b.stress_k[0], a.stress_k[0]); // not set: kept
}

TEST(Ec2, CopyKeepsVersionAndSpares)
{
    NAD_EC2_Rec src, dst;
    NAD_EC2_Init(&src);
    NAD_EC2_Init(&dst);
    src.alpha_cc = 0.85;
    src.spare_1 = 7;
    src.version = 9;
    dst.version = 3;
    // The source comes first. Design values such as alpha_cc are taken over, while the target
    // keeps its version 3 and its spare value 0.
    NAD_EC2_Copy(&src, &dst);
    EXPECT_EQ(dst.alpha_cc, 0.85);
    EXPECT_EQ(dst.version, 3);
    EXPECT_EQ(dst.spare_1, 0);
}

// ---------------------------------------------------------------------------
// EC6

TEST(Ec6, WriteAndReadBack)
{
    NAD_EC6_Rec de, back;
    NAD_EC6_Init_DE(&de);
    FILE *f = std::tmpfile();
    (void)NAD_EC6_Write(f, &de);
    // Fixes the layout: version, flag, then the factors for the persistent, accidental and seismic
    // situations and for serviceability, with six decimals.
    EXPECT_EQ(Stream_Text(f), " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    // The reader starts at the current position, so the stream has to go back to the beginning
    // first.
    std::rewind(f);
    (void)NAD_EC6_Read(f, &back);
    std::fclose(f);
    EXPECT_EQ(NAD_EC6_Compare(&de, &back), 1);
}

// A block cut short keeps the recommended factors, never 0, and is not read
// whole; factors out of range are replaced and count as read.
TEST(Ec6, TruncatedBlocksKeepTheDefaults)
{
    // The text " 1 1\n 1.4" supplies the first factor, leaves the others at their defaults and is
    // reported as cut short. In " 1 0\n 0 -2 1.2 1.1" the 0 and the -2 both become 1.5, yet the
    // block counts as whole. Version 0 is whole after its flag.
    struct Case {
        const char *text;
        int read_whole;
        int flag;
        double persistent, accidental, seismic, sls;
    } cases[] = {
        {" 0 1\n", 1, 1, 1.5, 1.5, 1.5, 1.0}, // version 0 holds no factors
        {" 1 1\n 1.4", 0, 1, 1.4, 1.5, 1.5, 1.0}, {" 1", 0, 0, 1.5, 1.5, 1.5, 1.0},
        {"", 0, 0, 1.5, 1.5, 1.5, 1.0},           {" 1 0\n 0 -2 1.2 1.1\n", 1, 0, 1.5, 1.5, 1.2, 1.1},
    };
    for (const Case &c : cases) {
        NAD_EC6_Rec r;
        // Both sides are truth values, so the check fails for a cut block reported as whole as
        // well as for a whole block reported as cut.
        EXPECT_EQ(Read_Text(NAD_EC6_Read, c.text, &r) == 0, c.read_whole == 1) << c.text;
        EXPECT_EQ(r.rules_flag, c.flag) << c.text;
        EXPECT_EQ(r.gm_persistent, c.persistent) << c.text;
        EXPECT_EQ(r.gm_accidental, c.accidental) << c.text;
        EXPECT_EQ(r.gm_seismic, c.seismic) << c.text;
        EXPECT_EQ(r.gm_sls, c.sls) << c.text;
    }
}

TEST(Ec6, CompareIsOneForEqual)
{
    NAD_EC6_Rec a, b;
    NAD_EC6_Init(&a);
    NAD_EC6_Init(&b);
    // A difference of 0.00005 lies within the tolerance, the later total of 0.00105 lies outside
    // it.
    b.gm_seismic += 0.00005;
    EXPECT_EQ(NAD_EC6_Compare(&a, &b), 1);
    b.gm_seismic += 0.001;
    EXPECT_EQ(NAD_EC6_Compare(&a, &b), 0);
    // A null record counts as different, which is 0 here because equality is 1.
    EXPECT_EQ(NAD_EC6_Compare(&a, nullptr), 0);
}

// ---------------------------------------------------------------------------
// EC9

TEST(Ec9, VersionsOfTheBlock)
{
    NAD_EC9_Rec r;
    (void)Read_Text(NAD_EC9_Read, " 1\n 0\n 1.15 1.3 1.2\n", &r);
    EXPECT_EQ(r.version, 1);
    EXPECT_EQ(r.gm0_section, 1.15);
    // Version 1 has three factors. The first, 1.15, serves both cross-section and instability,
    // then come 1.3 for fracture and 1.2 for pins.
    EXPECT_EQ(r.gm1_instability, 1.15);
    EXPECT_EQ(r.gm2_tension_fracture, 1.3);
    EXPECT_EQ(r.gm_pins, 1.2);
    // Not part of a version 1 block, so the weld factor and the constant below keep the reader's
    // defaults.
    EXPECT_EQ(r.gm_welds, 1.25);
    EXPECT_EQ(r.c_eq_6_15, 1.2);

    (void)Read_Text(NAD_EC9_Read, " 3\n 1\n 1.2 1.3 1.2 1.25 1.1 1.25 3 1 1.1\n", &r);
    EXPECT_EQ(r.gm1_instability, 1.2);
    // A version 3 block brings its own constant, 1.1, where version 1 above gave the default 1.2.
    EXPECT_EQ(r.c_eq_6_15, 1.1);
    EXPECT_EQ(r.rules_flag, 1);

    (void)Read_Text(NAD_EC9_Read, " 0\n 1\n 2 2 2\n", &r);
    EXPECT_EQ(r.rules_flag, 1);
    // After version 0 and its flag the reader takes no factors. The 2s are ignored, and the value
    // is the default, not one left in r by the reads before.
    EXPECT_EQ(r.gm0_section, 1.10);

    NAD_EC9_Rec de, back;
    NAD_EC9_Init_DE(&de);
    FILE *f = std::tmpfile();
    (void)NAD_EC9_Write(f, &de);
    std::rewind(f);
    (void)NAD_EC9_Read(f, &back);
    std::fclose(f);
    EXPECT_EQ(back.version, 4);
    EXPECT_EQ(NAD_EC9_Compare(&de, &back), 1);
}

// ---------------------------------------------------------------------------
// EC0

TEST(Ec0, WriteAndReadBack)
{
    NAD_EC0_Rec r, back;
    NAD_EC0_Init(&r);
    r.bridge_gamma[2][7][0] = 1.4;
    r.bldg_psi[6][3] = 0.25;
    // The EC0 reader leaves fields alone that a block does not hold. Zeros make such a field
    // visible in the compare, where a record from Init would hide it.
    std::memset(&back, 0, sizeof back);
    FILE *f = std::tmpfile();
    NAD_EC0_Write(f, &r);
    std::rewind(f);
    (void)NAD_EC0_Read(f, &back, 1);
    std::fclose(f);
    EXPECT_EQ(back.version, 5);
    EXPECT_EQ(NAD_EC0_Compare(&r, &back), 0);
    // A negative value must survive the round trip, so a reader may not treat it as invalid here.
    EXPECT_EQ(back.rail_psi[8][1], -0.2);
}

TEST(Ec0, OlderBlocks)
{
    NAD_EC0_Rec r;
    NAD_EC0_Init(&r);
    FILE *f = std::tmpfile();
    NAD_EC0_Write(f, &r);
    std::string text = Stream_Text(f);
    std::fclose(f);
    std::vector<std::string> lines = Lines(text);
    // The sum names the parts in order: 4 situations of 7 building lines, 12 psi lines, the
    // version, 4 situations of 15 bridge lines, then 52, 1 and 1. That puts the version at index
    // 40 and the bridge lines at 41 to 100, which the loops below rely on.
    ASSERT_EQ(lines.size(), 28u + 12 + 1 + 60 + 52 + 1 + 1);

    // Version 3: no pedestrian pair in the bridge situations, no psi2,E.
    std::string v3;
    for (int i = 0; i < 40; i++) v3 += lines[i] + "\n";
    v3 += " 3\n";
    for (int s = 0; s < 4; s++) {
        for (int k = 0; k < 15; k++) {
            if (k == 7) continue;
            v3 += k == 6 ? " 1.40 0.00\n" : lines[41 + s * 15 + k] + "\n";
        }
    }
    // Stops before index 154, the last line, since version 3 does not have the psi2,E values.
    for (int i = 101; i < 154; i++) v3 += lines[i] + "\n";
    NAD_EC0_Rec back;
    NAD_EC0_Init(&back);
    back.bldg_psi[0][3] = 0.9; // kept: version 3 has no psi2,E
    (void)Read_Text(NAD_EC0_Read, v3, &back, 1);
    EXPECT_EQ(back.version, 3);
    for (int s = 0; s < 4; s++) EXPECT_EQ(back.bridge_gamma[s][7][0], 1.4);
    EXPECT_EQ(back.bldg_psi[0][3], 0.9);

    // A block that ends after the building psi lines: version 2, bridges kept.
    std::string v2;
    for (int i = 0; i < 40; i++) v2 += lines[i] + "\n";
    NAD_EC0_Init(&back);
    back.bridge_gamma[0][0][0] = 9;
    (void)Read_Text(NAD_EC0_Read, v2, &back, 1);
    // No version line follows the psi lines, and the reader takes such a block as version 2. The
    // marker 9 shows that the bridge values were not reset.
    EXPECT_EQ(back.version, 2);
    EXPECT_EQ(back.bridge_gamma[0][0][0], 9);
}

TEST(Ec0, LegacyEntryWithOnlyThePersistentSituation)
{
    NAD_EC0_Rec r;
    NAD_EC0_Init(&r);
    r.bldg_gamma[1][0][0] = 7; // the other situations keep their values
    std::string text = " Lastfaktoren 0\n";
    // Seven pairs fill bldg_gamma[0], one situation only, which goes with the 0 after the keyword.
    // The psi lines have three values each, so index 3 is not supplied.
    for (int k = 0; k < 7; k++) text += " 1.40 1.00\n";
    for (int i = 0; i < 12; i++) text += " 0.50 0.40 0.30\n";
    (void)Read_Text(NAD_EC0_Read, text, &r, 0);
    EXPECT_EQ(r.bldg_gamma[0][3][0], 1.4);
    EXPECT_EQ(r.bldg_gamma[1][0][0], 7);
    EXPECT_EQ(r.bldg_psi[11][2], 0.3);

    // Without the keyword line the section stays as it was.
    NAD_EC0_Rec before = r;
    (void)Read_Text(NAD_EC0_Read, "#NAD\n Lastfaktoren 1\n 2 2\n", &r, 0);
    // The record must equal the copy taken just before, although the text names the keyword in its
    // second line.
    EXPECT_EQ(NAD_EC0_Compare(&before, &r), 0);
}

TEST(Ec0, TwoDecimalsAndTolerance)
{
    NAD_EC0_Rec r, back;
    NAD_EC0_Init(&r);
    // The writer rounds to two decimals, so 1.346 comes back as 1.35. A finer value does not
    // survive saving.
    r.bldg_gamma[0][0][0] = 1.346;
    FILE *f = std::tmpfile();
    NAD_EC0_Write(f, &r);
    std::rewind(f);
    NAD_EC0_Init(&back);
    (void)NAD_EC0_Read(f, &back, 1);
    std::fclose(f);
    EXPECT_EQ(back.bldg_gamma[0][0][0], 1.35);

    NAD_EC0_Init(&r);
    NAD_EC0_Init(&back);
    // A difference of 0.00005 still counts as equal. The next step raises it to 0.00025, which
    // does not.
    back.rail_a[2] += 0.00005;
    EXPECT_EQ(NAD_EC0_Compare(&r, &back), 0);
    back.rail_a[2] += 0.0002;
    EXPECT_EQ(NAD_EC0_Compare(&r, &back), 1);
}

// ---------------------------------------------------------------------------
// EC5

namespace {

std::string EC5_Text(const NAD_EC5_Rec &r)
{
    FILE *f = std::tmpfile();
    (void)NAD_EC5_Write(f, &r);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

NAD_EC5_Rec Read_EC5(const std::string &text)
{
    // The final 1 in the call below selects the plain block form. The record is uninitialised, so
    // the reader has to set each field a test looks at.
    NAD_EC5_Rec r;
    (void)Read_Text(NAD_EC5_Read, text, &r, 1);
    return r;
}

// A block of version v in the old layout: version, flag, then the values.
std::string EC5_Old_Block(int v, int flag, const std::string &rest)
{
    return " " + std::to_string(v) + "\n " + std::to_string(flag) + "\n" + rest;
}

// The values of a version-10 block after version and flag.
const char *ec5_v10_values =
    " 1\n 1 0.67 0.67 1.0\n 1\n 1.5 1.5 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n"
    " 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n"
    " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
    " 0.60 0.80 2.00\n 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n";

} // namespace

TEST(Ec5, WriteAndReadBack)
{
    NAD_EC5_Rec r;
    NAD_EC5_Init(&r);
    r.kcr_mode = 2;
    r.na_bore_hole = 1;
    std::string text = EC5_Text(r);
    std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines[3], " 0 0.670000 0.670000 1.000000"); // kcr_mode 2 gives 0 in line 4
    EXPECT_NE(lines[17].find(" 2 0.67 1.00 1 1 1.00"), std::string::npos);
    NAD_EC5_Rec back = Read_EC5(text);
    EXPECT_EQ(back.version, 17);
    EXPECT_EQ(back.kcr_mode, 2);
    EXPECT_EQ(NAD_EC5_Compare(&r, &back), 0);
}

TEST(Ec5, OldBlocksAndTheRulesFlag)
{
    // Version 3: gamma_M of solid timber in line 6 is dropped.
    NAD_EC5_Rec v3 = Read_EC5(EC5_Old_Block(3, 0,
                                            " 1\n 1 0.67 0.67 1.0\n 1\n 1.5 1.5 1.2 1.3 1.3 1.3\n"
                                            " 1.3 1.3 1.3 1.25 1.0\n 1.3 1.3\n 1\n"));
    EXPECT_EQ(v3.version, 3);
    // The block says 1.5 for solid timber, and the default 1.3 must win.
    EXPECT_EQ(v3.gm_solid, 1.3);
    EXPECT_EQ(v3.na4_kmod_table, 1);

    // Both reads use the same values and differ in the flag alone. Flag 1 switches on the German
    // rules and gives the shape factor 0.05 with a limit of 1.3, flag 0 gives 0.15 with a limit of
    // 2.0.
    NAD_EC5_Rec de = Read_EC5(EC5_Old_Block(10, 1, ec5_v10_values));
    EXPECT_EQ(de.na20_wall_reduction, 1);
    EXPECT_EQ(de.na21_sill_increase, 1);
    EXPECT_EQ(de.na_tension_joints, 1);
    EXPECT_EQ(de.na_bore_hole, 1);
    EXPECT_EQ(de.kshape_coeff, 0.05);
    EXPECT_EQ(de.kshape_max, 1.3);

    NAD_EC5_Rec ec = Read_EC5(EC5_Old_Block(10, 0, ec5_v10_values));
    EXPECT_EQ(ec.na20_wall_reduction, 0);
    EXPECT_EQ(ec.kshape_coeff, 0.15);
    EXPECT_EQ(ec.kshape_max, 2.0);

    // A version-17 block broken inside the kmod lines: the derived switches
    // are not applied.
    NAD_EC5_Rec full;
    NAD_EC5_Init(&full);
    full.rules_flag = 1;
    std::string text = EC5_Text(full);
    // Ten characters are exactly " 0.60 0.70", so the text ends after the second number of the
    // first kmod line. The flag stands well before the cut and is read, but the switches that
    // follow from it have to stay 0.
    NAD_EC5_Rec broken = Read_EC5(text.substr(0, text.find(" 0.60 0.70 0.80") + 10));
    EXPECT_EQ(broken.na20_wall_reduction, 0);
    EXPECT_EQ(broken.na_bore_hole, 0);
    EXPECT_EQ(broken.rules_flag, 1);
}

TEST(Ec5, CompareFromVersion10IgnoresFireFactor)
{
    NAD_EC5_Rec a, b;
    NAD_EC5_Init(&a);
    NAD_EC5_Init(&b);
    // From block version 10 on, neither the fire factor nor extra_switch takes part in the
    // comparison.
    b.gm_fire = 1.2;
    b.extra_switch = 0;
    EXPECT_EQ(NAD_EC5_Compare(&a, &b), 0);
    b.gm_clt = 1.25;
    EXPECT_EQ(NAD_EC5_Compare(&a, &b), 1);
    // The records still differ in gm_clt, but under version 9 that field is not compared, so the
    // result goes back to 0.
    a.version = b.version = 9;
    EXPECT_EQ(NAD_EC5_Compare(&a, &b), 0);
}

TEST(Ec5, LegacyEntryWithoutItsLineGivesTheDefaults)
{
    NAD_EC5_Rec r;
    (void)Read_Text(NAD_EC5_Read, "#NAD\n EC5 Parameter\n 17\n 1\n", &r, 0);
    // The text contains a 1 where a flag could stand, yet the entry lacks its line, so nothing is
    // taken from it. The record was uninitialised, so these values come from the reader's
    // defaults.
    EXPECT_EQ(r.rules_flag, 0);
    EXPECT_EQ(r.gm_solid, 1.3);
}

// ---------------------------------------------------------------------------
// All section readers

// Every reader gives 0 for a block it read whole and non-zero for one that
// ends after its first line: the file reader marks the set by this result.
TEST(Sections, ReadersGiveZeroOnlyForAWholeBlock)
{
    struct Case {
        const char *name;
        std::string whole;
        // A plain function pointer hides the different record types and argument lists. The
        // lambdas convert to it because they capture nothing.
        int (*read)(const std::string &text);
    } cases[] = {
        {"EC0", testutil::Written([](FILE *f) {
             NAD_EC0_Rec r;
             NAD_EC0_Init(&r);
             NAD_EC0_Write(f, &r);
         }),
         [](const std::string &text) {
             NAD_EC0_Rec r;
             // Needed before this reader, which leaves fields alone that a block does not hold.
             // The lambdas for the other sections hand over an uninitialised record.
             NAD_EC0_Init(&r);
             return Read_Text(NAD_EC0_Read, text, &r, 1);
         }},
        {"EC2", testutil::Written([](FILE *f) {
             NAD_EC2_Rec r;
             NAD_EC2_Init(&r);
             NAD_EC2_Write(f, &r);
         }),
         [](const std::string &text) {
             NAD_EC2_Rec r;
             return Read_Text(NAD_EC2_Read, text, &r);
         }},
        {"EC5", testutil::Written([](FILE *f) {
             NAD_EC5_Rec r;
             NAD_EC5_Init(&r);
             (void)NAD_EC5_Write(f, &r);
         }),
         [](const std::string &text) {
             NAD_EC5_Rec r;
             return Read_Text(NAD_EC5_Read, text, &r, 1);
         }},
        {"EC6", testutil::Written([](FILE *f) {
             NAD_EC6_Rec r;
             NAD_EC6_Init_DE(&r);
             (void)NAD_EC6_Write(f, &r);
         }),
         [](const std::string &text) {
             NAD_EC6_Rec r;
             return Read_Text(NAD_EC6_Read, text, &r);
         }},
        {"EC9", testutil::Written([](FILE *f) {
             NAD_EC9_Rec r;
             NAD_EC9_Init_DE(&r);
             (void)NAD_EC9_Write(f, &r);
         }),
         [](const std::string &text) {
             NAD_EC9_Rec r;
             return Read_Text(NAD_EC9_Read, text, &r);
         }},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.read(c.whole), 0) << c.name;
        // Keeps the first line with its line end, so the reader fails at a line boundary and not
        // inside a number.
        EXPECT_NE(c.read(c.whole.substr(0, c.whole.find('\n') + 1)), 0) << c.name;
        // Empty text has to count as a failure too, otherwise a missing block would pass for a set
        // that was read.
        EXPECT_NE(c.read(""), 0) << c.name;
    }
}
