// The shipped profile files (data/ProfilData.bin and data/PROFIL, built by
// tools/profgen with the thin-walled engine) against published table values
// and closed-form section values, read through the library's public lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "prof_fixture.h"
#include "quorextr/profdb.h"
#include "quorextr/profil.h"
#include "quorextr/proflib.h"
#include "testutil.h"

namespace {

using testutil::Env_Guard;

constexpr double pi = 3.14159265358979323846;

// Lookup values r0 ... r34 (cm units): 4 A, 9 I_y, 10 I_z, 16 W_pl,y,
// 21 W_pl,z, 23 I_T, 24 I_w.
struct Expected {
    const char *name;
    double A, I_y, I_z, W_pl_y, W_pl_z, I_T, I_w; // 0: not published
    const char *source;
};

// Published values, cm units. The torsion constants of the tables include the
// root fillets; the engine's torsion constant does not (see TorsionConstants).
const Expected published[] = {
    {"IPE300", 53.81, 8356, 603.8, 628.4, 125.2, 0, 125.9e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"HEA200", 53.83, 3692, 1336, 429.5, 203.8, 0, 108.0e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"HEB300", 149.1, 25170, 8563, 1869, 870.1, 0, 1688e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"HEM200", 131.3, 10640, 3651, 1135, 543.2, 0, 346.3e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"UNP200", 32.2, 1910, 148, 228, 51.8, 0, 9.07e3,
     "EN 10365 / DIN 1026-1; ArcelorMittal sections catalogue"},
    {"UNP300", 58.8, 8030, 495, 632, 130, 0, 69.1e3,
     "EN 10365 / DIN 1026-1; ArcelorMittal sections catalogue"},
    {"L100X10", 19.2, 177, 177, 0, 0, 0, 0, "EN 10056-1; DIN 1028 table"},
    {"L150X100X10", 24.2, 552, 198, 0, 0, 0, 0, "EN 10056-1; DIN 1029 table"},
    {"T100", 20.9, 0, 0, 0, 0, 0, 0, "EN 10055"},
};

// Section values of a hollow section by the closed forms of EN 10210-2 Annex B
// (outer B × H, wall t, outer and inner corner radii r_o, r_i; all in cm).
Expected Rhs_Closed_Form(const char *name, double B, double H, double t, double r_o, double r_i)
{
    double b = B - 2 * t, h = H - 2 * t;
    // A corner spandrel of radius r: area (1 − π/4)r², centroid (10 − 3π)/(12 − 3π)·r from
    // its straight edges, own second moment (1/3 − π/16 − 1/(3(12 − 3π)))·r⁴.
    auto area = [](double r) { return (1 - pi / 4) * r * r; };
    auto centre = [](double r) { return (10 - 3 * pi) / (12 - 3 * pi) * r; };
    auto own = [](double r) { return (1.0 / 3 - pi / 16 - 1 / (3 * (12 - 3 * pi))) * std::pow(r, 4); };
    auto inertia = [&](double Bo, double Ho, double bi, double hi) {
        return Bo * std::pow(Ho, 3) / 12 - bi * std::pow(hi, 3) / 12 -
               4 * (own(r_o) + area(r_o) * std::pow(Ho / 2 - centre(r_o), 2)) +
               4 * (own(r_i) + area(r_i) * std::pow(hi / 2 - centre(r_i), 2));
    };
    auto plastic = [&](double Bo, double Ho, double bi, double hi) {
        return Bo * Ho * Ho / 4 - 4 * area(r_o) * (Ho / 2 - centre(r_o)) - bi * hi * hi / 4 +
               4 * area(r_i) * (hi / 2 - centre(r_i));
    };
    double A = 2 * t * (B + H - 2 * t) - (4 - pi) * (r_o * r_o - r_i * r_i);
    // Torsion: mid-line perimeter and enclosed area with the mean corner radius R_c.
    double R_c = (r_o + r_i) / 2;
    double p = 2 * ((B - t) + (H - t)) - 2 * R_c * (4 - pi);
    double A_h = (B - t) * (H - t) - R_c * R_c * (4 - pi);
    double I_T = t * t * t * p / 3 + 2 * (2 * A_h * t / p) * A_h;
    (void)I_T;
    return {
        name, A, inertia(B, H, b, h),          inertia(H, B, h, b), plastic(B, H, b, h), plastic(H, B, h, b),
        0,    0, "EN 10210-2 Annex B formulas"};
}

// Circular hollow section: A = π(D² − d²)/4, I = π(D⁴ − d⁴)/64,
// W_pl = (D³ − d³)/6, I_T = 2I.
Expected Chs_Closed_Form(const char *name, double D, double t)
{
    double d = D - 2 * t;
    double I = pi * (std::pow(D, 4) - std::pow(d, 4)) / 64;
    double W = (std::pow(D, 3) - std::pow(d, 3)) / 6;
    return {name, pi * (D * D - d * d) / 4, I, I, W, W, 2 * I, 0, "closed form"};
}

class Profile_Data_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        data.emplace("DATA", ZV_SOURCE_DIR "/data");
        exec.emplace("EXEC", ZV_SOURCE_DIR "/data");
    }
    void TearDown() override { Prof_Test_Reset_Library(); }
    static void Check(const Expected &e, double tolerance)
    {
        float r[35];
        char status[5];
        ASSERT_GT(Prof_Lookup_Values(e.name, r, status), 0) << e.name;
        const std::pair<const char *, std::pair<double, double>> values[] = {{"A", {e.A, r[4]}},
                                                                             {"I_y", {e.I_y, r[9]}},
                                                                             {"I_z", {e.I_z, r[10]}},
                                                                             {"W_pl,y", {e.W_pl_y, r[16]}},
                                                                             {"W_pl,z", {e.W_pl_z, r[21]}},
                                                                             {"I_T", {e.I_T, r[23]}},
                                                                             {"I_w", {e.I_w, r[24]}}};
        for (const auto &[what, pair] : values) {
            if (pair.first == 0) continue;
            EXPECT_NEAR(pair.second / pair.first, 1.0, tolerance)
                << e.name << " " << what << ": " << pair.second << " against " << pair.first << " ("
                << e.source << ")";
        }
    }
    std::optional<Env_Guard> data, exec;
};

TEST_F(Profile_Data_Test, RolledProfilesMatchPublishedValues)
{
    Prof_Open_Library(nullptr);
    ASSERT_EQ(prof_database_used, 1) << "the profile manager stand-in must stand in data/";
    for (const Expected &e : published) Check(e, 0.005);
}

TEST_F(Profile_Data_Test, HollowSectionsMatchClosedForms)
{
    Prof_Open_Library(nullptr);
    // RHS 200×100×10 and SHS 100×10 hot-finished (r_o = 1.5 t, r_i = t), CHS 168.3×10.
    Check(Rhs_Closed_Form("RHS200X100X10", 10, 20, 1.0, 1.5, 1.0), 0.005);
    Check(Rhs_Closed_Form("SHS100X10", 10, 10, 1.0, 1.5, 1.0), 0.005);
    Check(Chs_Closed_Form("CHS168.3X10", 16.83, 1.0), 0.005);
}

TEST_F(Profile_Data_Test, TorsionConstants)
{
    // The engine's torsion constant is that of the plates along their axes,
    // Σ L·t³/3, plus the Bredt part of closed cells on the sharp mid-line,
    // 4·A_m²·t/p; the fillets add nothing (published values with fillets in
    // brackets).
    Prof_Open_Library(nullptr);
    struct Case {
        const char *name;
        double I_T;
    } cases[] = {
        // IPE300 (20.12): 2·15·1.07³/3 + (30 − 1.07)·0.71³/3 = 12.2504 + 3.4530
        {"IPE300", 15.7034},
        // HEB300 (185.0): 2·30·1.9³/3 + (30 − 1.9)·1.1³/3 = 137.180 + 12.467
        {"HEB300", 149.647},
        // L100X10: two legs of axis length 10 − 0.5: 2·9.5·1³/3
        {"L100X10", 6.33333},
        // RHS200X100X10 (EN 10210-2 formula with corner radii: 2156):
        // A_m = 9·19 = 171, p = 56: 4·171²·1/56 + 56·1³/3 = 2088.64 + 18.67
        {"RHS200X100X10", 2107.31},
        // CHS168.3X10 (2·I = 3157): on the mid-line circle r_m = 7.915,
        // 4·A_m²·t/p + p·t³/3 = 2π·r_m³·t + 2π·r_m·t³/3 = 3113.53 + 16.58
        {"CHS168.3X10", 3132.112},
    };
    for (const Case &c : cases) {
        float r[35];
        char status[5];
        ASSERT_GT(Prof_Lookup_Values(c.name, r, status), 0) << c.name;
        EXPECT_NEAR(r[23] / c.I_T, 1.0, 1e-4) << c.name << ": " << r[23];
    }
}

TEST_F(Profile_Data_Test, OlderFileHoldsTheSameValues)
{
    // Database in use, then the older file (no manager program): same values.
    const char *names[][2] = {{"HEB300", "HEB300"},
                              {"L150X100X10", "L150X100X10"},
                              {"RHS200X100X10", "RR200X100X10"},
                              {"CHS168.3X10", "R168.3X10.0"},
                              {"UNP200", "UNP200"}};
    for (const auto &pair : names) {
        Prof_Test_Reset_Library();
        Prof_Open_Library(nullptr);
        float db[35], old[35];
        char status[5];
        ASSERT_EQ(Prof_Lookup_Values(pair[0], db, status), PROF_LOOKUP_DATABASE) << pair[0];
        Prof_Test_Reset_Library();
        Env_Guard no_manager("EXEC", nullptr);
        Prof_Open_Library(nullptr);
        ASSERT_EQ(prof_database_used, 0);
        ASSERT_GT(Prof_Lookup_Values(pair[1], old, status), 0) << pair[1];
        for (int i = 0; i < 35; i++) EXPECT_EQ(db[i], old[i]) << pair[0] << " r" << i;
    }
}

TEST_F(Profile_Data_Test, NamesAreFoundExactly)
{
    Prof_Open_Library(nullptr);
    float r[35];
    char status[5];
    // Both names of a record find it; a prefix or a neighbour finds nothing.
    for (const char *name :
         {"HEB300", "HE300B", "heb300", "UPN200", "L 100 X 100 X 10", "R168.3X10.0", "T100"})
        EXPECT_GT(Prof_Lookup_Values(name, r, status), 0) << name;
    for (const char *name : {"HEB30", "HEB3000", "HEB", "IPE", "L100X1", "HEB301"}) {
        EXPECT_EQ(Prof_Lookup_Values(name, r, status), 0) << name;
        EXPECT_STREQ(status, "ERR");
    }
    Prof_Ref_Rec ref;
    Prof_Open_Library(&ref);
    Prof_Find(&ref, "HEB300");
    ASSERT_NE(ref.record, nullptr);
    EXPECT_STREQ(ref.record->name, "HE300B");
    EXPECT_EQ(ref.record->type, 'D');
    EXPECT_EQ(Prof_Type_Code("L150X100X10"), PROF_TYPE_ANGLE);
    EXPECT_EQ(Prof_Type_Code("SHS100X10"), PROF_TYPE_RHS);
}

TEST_F(Profile_Data_Test, EveryShippedNameIsReachedByTheSearches)
{
    // The binary searches rely on the files' sort order: every record of both
    // files is found by its own name.
    FILE *db = std::fopen(ZV_SOURCE_DIR "/data/ProfilData.bin", "rb");
    ASSERT_TRUE(db);
    int records = 0;
    for (Prof_Db_Rec rec{}; Prof_Read_Database_Record(db, &rec); records++) {
        ASSERT_NE(rec.name1, nullptr);
        ASSERT_NE(rec.name2, nullptr);
        Prof_Db_Rec *found = Prof_Find_In_Database(rec.name1);
        ASSERT_NE(found, nullptr) << rec.name1;
        EXPECT_STREQ(found->name2, rec.name2);
        Prof_Db_Free_Record(found);
        std::free(rec.name1);
        std::free(rec.name2);
    }
    std::fclose(db);
    EXPECT_GT(records, 1000);

    FILE *old = std::fopen(ZV_SOURCE_DIR "/data/PROFIL", "rb");
    ASSERT_TRUE(old);
    long count = Prof_Profil_Record_Count(old);
    EXPECT_EQ(count, records);
    Profil_Record_Rec rec;
    float values[35];
    char status[5];
    for (long i = 0; i < count; i++) {
        ASSERT_EQ(Prof_Profil_Read_Record(old, i, &rec), 1);
        std::string name = rec.name;
        EXPECT_EQ(Prof_Profil_Search(name.c_str(), old, static_cast<int>(count), values, status), i + 1)
            << name;
    }
    std::fclose(old);
}

} // namespace
