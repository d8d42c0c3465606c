// The shipped profile files (data/ProfilData.bin and data/PROFIL, built by
// tools/profgen with the thin-walled engine) against published table values
// and closed-form section values, read through the library's public lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "prof_fixture.h"
#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"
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

// Published values, cm units. The torsion constants of the rolled I sections
// include the root fillets, as do the data's; those of channels and angles
// are left out, the data's are the engine's without fillets (see
// TorsionConstants).
const Expected published[] = {
    {"IPE300", 53.81, 8356, 603.8, 628.4, 125.2, 20.12, 125.9e3,
     "EN 10365; ArcelorMittal sections catalogue"},
    {"HEA200", 53.83, 3692, 1336, 429.5, 203.8, 20.98, 108.0e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"HEB300", 149.1, 25170, 8563, 1869, 870.1, 185.0, 1688e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"HEM200", 131.3, 10640, 3651, 1135, 543.2, 259.4, 346.3e3, "EN 10365; ArcelorMittal sections catalogue"},
    {"UNP200", 32.2, 1910, 148, 228, 51.8, 0, 9.07e3,
     "EN 10365 / DIN 1026-1; ArcelorMittal sections catalogue"},
    {"UNP300", 58.8, 8030, 495, 632, 130, 0, 69.1e3,
     "EN 10365 / DIN 1026-1; ArcelorMittal sections catalogue"},
    {"L100X100X10", 19.2, 177, 177, 0, 0, 0, 0, "EN 10056-1; DIN 1028 table"},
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
    Check(Rhs_Closed_Form("SHS100X100X10", 10, 10, 1.0, 1.5, 1.0), 0.005);
    Check(Chs_Closed_Form("CHS168.3X10", 16.83, 1.0), 0.005);
}

TEST_F(Profile_Data_Test, TorsionConstants)
{
    // Rolled I and H sections carry the catalogues' torsion constant with
    // the root fillets:
    //   I_T = 2/3·(b − 0.63·t_f)·t_f³ + 1/3·(h − 2·t_f)·t_w³
    //         + 2·(t_w/t_f)·(0.145 + 0.1·r/t_f)·D⁴,
    //   D = ((r + t_w/2)² + (r + t_f)² − r²)/(2r + t_f).
    // Every other profile carries the engine's: the plates along their axes,
    // Σ L·t³/3, plus the Bredt part of closed cells on the sharp mid-line,
    // 4·A_m²·t/p; the fillets add nothing (published values in brackets).
    Prof_Open_Library(nullptr);
    struct Case {
        const char *name;
        double I_T;
    } cases[] = {
        // IPE300 (20.12): h 30, b 15, t_w 0.71, t_f 1.07, r 1.5;
        // D = (1.855² + 2.57² − 1.5²)/4.07 = 1.915461;
        // 11.69990 + 3.32380 + 2·0.663551·0.285187·1.915461⁴ (5.09480)
        {"IPE300", 20.11850},
        // HEB300 (185.0): h 30, b 30, t_w 1.1, t_f 1.9, r 2.7;
        // D = (3.25² + 4.6² − 2.7²)/7.3 = 3.346918;
        // 131.70652 + 11.62407 + 2·0.578947·0.287105·3.346918⁴ (41.71482)
        {"HEB300", 185.0454},
        // HEA200 (20.98): h 19, b 20, t_w 0.65, t_f 1.0, r 1.8;
        // D = (2.125² + 2.8² − 1.8²)/4.6 = 1.981658;
        // 12.91333 + 1.55621 + 2·0.65·0.325·1.981658⁴ (6.51540)
        {"HEA200", 20.98494},
        // HEM200 (259.4): h 22, b 20.6, t_w 1.5, t_f 2.5, r 1.8;
        // D = (2.55² + 4.3² − 1.8²)/6.1 = 3.565984;
        // 198.17708 + 19.12500 + 2·0.6·0.2170·3.565984⁴ (42.10739)
        {"HEM200", 259.4095},
        // L100X100X10 (6.97): two legs of axis length 10 − 0.5: 2·9.5·1³/3
        {"L100X100X10", 6.33333},
        // RHS200X100X10 (EN 10210-2 formula with corner radii: 2156):
        // A_m = 9·19 = 171, p = 56: 4·171²·1/56 + 56·1³/3 = 2088.64 + 18.67
        {"RHS200X100X10", 2107.31},
        // CHS168.3X10 (2·I = 3128): on the mid-line circle r_m = 7.915,
        // 4·A_m²·t/p + p·t³/3 = 2π·r_m³·t + 2π·r_m·t³/3 = 3115.54 + 16.58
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
    const char *names[][2] = {
        {"HEB300", "HEB300"},          {"L150X100X10", "L150X100X10"},    {"L100X100X10", "L100X10"},
        {"SHS100X100X10", "QR100X10"}, {"RHS200X100X10", "RR200X100X10"}, {"CHS168.3X10", "R168.3X10.0"},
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
    for (const char *name : {"HEB300", "HE300B", "heb300", "UPN200", "L100X10", "l100x100x10",
                             "L 150 X 100 X 10", "QR100X10", "R168.3X10.0", "T100"})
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
    EXPECT_EQ(Prof_Type_Code("SHS100X100X10"), PROF_TYPE_RHS);
}

// Rows of one of the generator's dimension tables (first line: column names).
std::vector<std::map<std::string, std::string>> Table_Rows(const char *file)
{
    std::ifstream in(std::string(ZV_SOURCE_DIR "/tools/profgen/tables/") + file);
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> head;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) cells.push_back(cell);
        if (head.empty()) {
            head = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < head.size() && i < cells.size(); i++) row[head[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

TEST_F(Profile_Data_Test, EveryProfileIsFoundByItsStandardDesignation)
{
    // The designation as an engineer types it, made from each table row's
    // dimensions (mm, as the table spells them), finds the profile of that
    // row: its kind, h, b, thickness and first radius.
    struct Family {
        const char *file;
        char kind;
        // the designation: the prefix, then these columns joined by X
        const char *prefix;
        std::vector<const char *> columns;
        // the columns of h, b, thickness and first radius
        const char *h, *b, *t, *r;
    };
    const Family families[] = {
        {"i_sections.csv", 'D', "", {"name"}, "h", "b", "tw", "r"},         // EN 10365: IPE300, HEA200
        {"channels.csv", 'U', "UPN", {"h"}, "h", "b", "tw", "r1"},          // EN 10365: UPN200
        {"angles.csv", 'L', "L", {"h", "b", "t"}, "h", "b", "t", "r1"},     // EN 10056-1: L100X100X10
        {"rhs.csv", 'R', "RHS", {"h", "b", "t"}, "h", "b", "t", "ro"},      // EN 10210-2: RHS200X100X8
        {"shs.csv", 'R', "SHS", {"h", "b", "t"}, "h", "b", "t", "ro"},      // EN 10210-2: SHS100X100X5
        {"rhs_cf.csv", 'R', "RHSCF", {"h", "b", "t"}, "h", "b", "t", "ro"}, // EN 10219-2, cold-formed
        {"shs_cf.csv", 'R', "SHSCF", {"h", "b", "t"}, "h", "b", "t", "ro"},
        {"chs.csv", 'K', "CHS", {"d", "t"}, "d", "d", "t", nullptr},   // CHS168.3X8
        {"strips.csv", 'F', "FL", {"b", "t"}, "t", "b", "t", nullptr}, // EN 10058: FL160X8 (h = t)
        {"tsections.csv", 'T', "", {"name"}, "h", "b", "t", "r1"},     // EN 10055: T100
    };
    int found = 0;
    for (const Family &family : families) {
        auto rows = Table_Rows(family.file);
        ASSERT_FALSE(rows.empty()) << family.file;
        for (auto &row : rows) {
            std::string name = family.prefix;
            for (size_t c = 0; c < family.columns.size(); c++)
                name += (c ? "X" : "") + row[family.columns[c]];
            Prof_Db_Rec *rec = Prof_Find_In_Database(name.c_str());
            ASSERT_NE(rec, nullptr) << name << " (" << family.file << ")";
            EXPECT_EQ(rec->type, family.kind) << name;
            auto expect_cm = [&](const char *column, int slot) {
                if (!column) return;
                double cm = std::stod(row[column]) / 10;
                EXPECT_NEAR(rec->values[slot], cm, 1e-6 * cm) << name << " " << column;
            };
            expect_cm(family.h, 0);
            expect_cm(family.b, 1);
            expect_cm(family.t, 2);
            expect_cm(family.r, 26);
            Prof_Db_Free_Record(rec);
            found++;
        }
    }
    EXPECT_GT(found, 1000);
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
