// Profile library: the database records and their search, the older profile
// file, the lookup by name with its memory, the registered profiles, the
// profile reference with its millimetre values, shear areas, the point test
// and the round tube sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "prof_fixture.h"
#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"
#include "testutil.h"

namespace {

using testutil::Env_Guard;
using testutil::Write_File;

// One database profile written byte by byte in the record layout.
struct Db_Profile {
    char kind; // type letter
    std::string name1, name2;
    std::vector<float> f; // f0 ... as stored (missing ones 0)
    int series = 0;
    int flags = 0;
};

std::string Db_Record(const Db_Profile &p, int parameter = 0)
{
    std::string rec(200, '\0');
    int kind = static_cast<int>(std::strchr(prof_db_kind_letters, p.kind) - prof_db_kind_letters);
    rec[0] = static_cast<char>(kind << 4 | parameter);
    rec[1] = static_cast<char>(p.name1.size());
    rec[2] = static_cast<char>(p.name2.size());
    rec[3] = static_cast<char>(p.series);
    rec[4] = static_cast<char>(p.flags);
    std::string names = p.name1 + p.name2;
    Prof_Scramble_Names(reinterpret_cast<unsigned char *>(names.data()), static_cast<int>(names.size()),
                        parameter);
    rec.replace(5, names.size(), names);
    for (size_t i = 0; i < p.f.size(); i++) std::memcpy(&rec[44 + 4 * i], &p.f[i], 4);
    return rec;
}

// One record of the older file.
std::string Profil_Record(const std::string &name, const std::vector<float> &c, char type)
{
    std::string rec(160, '\0');
    rec.replace(0, 16, std::string(16, ' '));
    rec.replace(0, name.size(), name);
    for (size_t i = 0; i < c.size(); i++) std::memcpy(&rec[16 + 4 * i], &c[i], 4);
    rec.replace(156, 4, std::string("   ") + type);
    return rec;
}

// Every test starts with the library closed, no record read and nothing remembered.
class Profile_Test : public testutil::Temp_Dir_Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        Prof_Test_Reset_Library();
        data.emplace("DATA", dir.c_str());
        exec.emplace("EXEC", dir.c_str());
    }
    void TearDown() override
    {
        Prof_Test_Reset_Library();
        Temp_Dir_Test::TearDown();
    }
    void Write_Database(const std::vector<Db_Profile> &profiles)
    {
        std::string bytes;
        for (size_t i = 0; i < profiles.size(); i++)
            bytes += Db_Record(profiles[i], static_cast<int>(i % 16));
        Write_File(dir / "ProfilData.bin", bytes);
    }
    // The database in use: manager program present and enabled.
    void Use_Database()
    {
        Write_File(dir / "Dizizez.exe", "");
        Prof_Enable_Database();
    }
    std::optional<Env_Guard> data, exec;
};

// Sorted names of a database of n profiles: P000, P001, ...
std::vector<Db_Profile> Numbered_Profiles(int n)
{
    std::vector<Db_Profile> v;
    for (int i = 0; i < n; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "P%03d", i);
        v.push_back({'D', name, std::string("Q") + name, {static_cast<float>(i)}});
    }
    return v;
}

TEST_F(Profile_Test, DatabaseRecordLayout)
{
    // Kind 'Z' (6), parameter 9, series 45, flag byte 1010 1101: bit 7 = 1,
    // bit 6 = 0, bits 3-5 = 101 = 5, bits 0-2 = 101 = 5.
    Db_Profile p{'Z', "Z160", "Zed 160", {}, 45, 0xAD};
    p.f.assign(39, 0);
    for (int i = 0; i < 39; i++) p.f[i] = static_cast<float>(i + 1);
    Write_File(dir / "rec.bin", Db_Record(p, 9));
    FILE *f = std::fopen((dir / "rec.bin").c_str(), "rb");
    ASSERT_TRUE(f);
    Prof_Db_Rec rec{};
    ASSERT_EQ(Prof_Read_Database_Record(f, &rec), 1);
    Prof_Db_Rec end{};
    EXPECT_EQ(Prof_Read_Database_Record(f, &end), 0); // end of the file
    std::fclose(f);
    EXPECT_EQ(rec.type, 'Z');
    EXPECT_EQ(rec.series, 45);
    EXPECT_EQ(rec.flag7, 1);
    EXPECT_EQ(rec.flag6, 0);
    EXPECT_EQ(rec.code35, 5);
    EXPECT_EQ(rec.code02, 5);
    EXPECT_STREQ(rec.name1, "Z160");
    EXPECT_STREQ(rec.name2, "Zed 160");
    // Adjustments: f12, f13 × 0.1; a zed's width f1 = 2·f1 − f2 = 2·2 − 3 = 1.
    EXPECT_FLOAT_EQ(rec.values[0], 1);
    EXPECT_FLOAT_EQ(rec.values[1], 1);
    EXPECT_FLOAT_EQ(rec.values[12], 1.3f);
    EXPECT_FLOAT_EQ(rec.values[13], 1.4f);
    EXPECT_FLOAT_EQ(rec.values[38], 39);
    free(rec.name1);
    free(rec.name2);

    // A tube's f36 is its surface per length, f0·π/100.
    Db_Profile k{'K', "CHS", "", {10.0f}};
    Write_File(dir / "k.bin", Db_Record(k));
    f = std::fopen((dir / "k.bin").c_str(), "rb");
    ASSERT_EQ(Prof_Read_Database_Record(f, &rec), 1);
    std::fclose(f);
    EXPECT_NEAR(rec.values[36], 0.3141592654, 1e-6);
    EXPECT_EQ(rec.name2, nullptr);
    free(rec.name1);
}

TEST_F(Profile_Test, DatabaseRecordsThatCannotBeReadFail)
{
    std::string good = Db_Record({'D', "HEB300", "HE300B", {30.0f}});
    std::string nan = good;
    float q = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&nan[44 + 4 * 10], &q, 4);
    std::string long_names = good;
    long_names[1] = 30, long_names[2] = 10; // 40 name bytes do not fit the 39
    const std::string cases[] = {nan, long_names, good.substr(0, 43), good.substr(0, 199)};
    for (const std::string &bytes : cases) {
        Write_File(dir / "bad.bin", bytes);
        FILE *f = std::fopen((dir / "bad.bin").c_str(), "rb");
        Prof_Db_Rec rec{};
        EXPECT_EQ(Prof_Read_Database_Record(f, &rec), 0);
        std::fclose(f);
        free(rec.name1);
        free(rec.name2);
    }
}

TEST_F(Profile_Test, ScrambledNamesDependOnTheParameter)
{
    unsigned char a[6] = {'H', 'E', 'B', '3', '0', '0'}, b[6];
    std::memcpy(b, a, 6);
    Prof_Scramble_Names(a, 6, 3);
    Prof_Scramble_Names(b, 6, 4);
    EXPECT_NE(std::memcmp(a, "HEB300", 6), 0);
    EXPECT_NE(std::memcmp(a, b, 6), 0);
    Prof_Unscramble_Names(a, 6, 3);
    EXPECT_EQ(std::memcmp(a, "HEB300", 6), 0);
}

TEST_F(Profile_Test, DatabaseSearchFindsEveryNameExactly)
{
    for (int n : {1, 2, 3, 37, 64}) {
        Write_Database(Numbered_Profiles(n));
        for (int i = 0; i < n; i++) {
            char name[16];
            std::snprintf(name, sizeof name, "p%03d", i); // any case
            Prof_Db_Rec *rec = Prof_Find_In_Database(name);
            ASSERT_NE(rec, nullptr) << n << " " << name;
            EXPECT_FLOAT_EQ(rec->values[0], static_cast<float>(i));
            Prof_Db_Free_Record(rec);
            // The second name is found by the scan of the whole file.
            rec = Prof_Find_In_Database((std::string("Q") + name).c_str());
            ASSERT_NE(rec, nullptr);
            EXPECT_FLOAT_EQ(rec->values[0], static_cast<float>(i));
            Prof_Db_Free_Record(rec);
        }
        // Prefixes, extensions and neighbours are not found.
        for (const char *missing : {"P00", "P0000", "P", "", "P999", "A", "Z"})
            EXPECT_EQ(Prof_Find_In_Database(missing), nullptr) << n << " " << missing;
    }
}

TEST_F(Profile_Test, DatabaseSearchSurvivesDamagedFiles)
{
    // An empty file, a cut last record and a record without a first name.
    std::vector<Db_Profile> v = Numbered_Profiles(5);
    v[2].name1.clear();
    std::string bytes;
    for (const Db_Profile &p : v) bytes += Db_Record(p);
    const std::string files[] = {"", bytes.substr(0, 4 * 200 + 50), bytes};
    for (const std::string &file : files) {
        Write_File(dir / "ProfilData.bin", file);
        EXPECT_EQ(Prof_Find_In_Database("P099"), nullptr);
        if (file.empty()) continue;
        Prof_Db_Rec *rec = Prof_Find_In_Database("P003");
        ASSERT_NE(rec, nullptr);
        Prof_Db_Free_Record(rec);
        // The record without a first name is still found by its second name.
        rec = Prof_Find_In_Database("QP002");
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->name1, nullptr);
        Prof_Db_Free_Record(rec);
    }
}

TEST_F(Profile_Test, CachedRecordsAreReadOnce)
{
    Write_Database(Numbered_Profiles(10));
    Prof_Db_Rec *first = Prof_Db_Find_Cached("QP004");
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(dir / "ProfilData.bin");
    EXPECT_EQ(Prof_Db_Find_Cached("P004"), first);
    EXPECT_EQ(Prof_Db_Find_Cached("qp004"), first);
    EXPECT_EQ(Prof_Db_Find_Cached("P005"), nullptr);
}

TEST_F(Profile_Test, CommonRecordFromTheDatabase)
{
    std::vector<float> f(39);
    for (int i = 0; i < 39; i++) f[i] = static_cast<float>(100 + i);
    Write_Database({{'D', "HEB300", "HE300B but a name far too long", f}, {'L', "L100X10", "", f}});
    Use_Database();
    Prof_Lib_Rec *rec = Prof_Get_Record("HEB300");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->type, 'D');
    // The name field holds 18 characters: the long second name is cut.
    EXPECT_STREQ(rec->name, "HE300B but a name ");
    // c0-c8 = f0-f8, c9-c26 = f10-f27 (f12, f13 scaled by 0.1).
    EXPECT_FLOAT_EQ(rec->values[8], 108);
    EXPECT_FLOAT_EQ(rec->values[9], 110);
    EXPECT_FLOAT_EQ(rec->values[11], 11.2f);
    EXPECT_FLOAT_EQ(rec->values[26], 127);
    rec = Prof_Get_Record("L100X10");
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ(rec->name, "neues Profil   ");
    // With the database in use the older file is not consulted.
    Write_File(dir / "PROFIL", Profil_Record("IPE300", {30}, 'D'));
    EXPECT_EQ(Prof_Get_Record("IPE300"), nullptr);
    EXPECT_EQ(Prof_Get_Record(nullptr), nullptr);
}

TEST_F(Profile_Test, ManagerPresenceIsTestedOnce)
{
    EXPECT_EQ(Prof_Database_Enabled(), 0); // not enabled
    Prof_Enable_Database();
    EXPECT_EQ(prof_library_ready, 1);
    EXPECT_EQ(Prof_Database_Enabled(), 0); // no program file
    Write_File(dir / "Dizizez.exe", "");
    EXPECT_EQ(Prof_Database_Enabled(), 0); // the first answer is kept
    EXPECT_EQ(Prof_Test_Manager_Present(), 1);
    EXPECT_EQ(Prof_Database_Enabled(), 1);
    Env_Guard no_exec("EXEC", nullptr);
    EXPECT_EQ(Prof_Test_Manager_Present(), 0);
}

TEST_F(Profile_Test, ModelWindowPresenceIsTestedOnce)
{
    prof_model_window_present = -1;
    std::filesystem::create_directory(dir / "Orvo-Skarn");
    Write_File(dir / "Orvo-Skarn" / "Dadavadiz.exe", "");
    EXPECT_EQ(Prof_Test_Model_Window_Present(), 1);
    std::filesystem::remove(dir / "Orvo-Skarn" / "Dadavadiz.exe");
    EXPECT_EQ(Prof_Test_Model_Window_Present(), 1);
    prof_model_window_present = -1;
    EXPECT_EQ(Prof_Test_Model_Window_Present(), 0);
    prof_model_window_present = -1;
}

TEST_F(Profile_Test, OlderFileMatchesWholeNamesOnly)
{
    std::vector<float> c(35, 0);
    c[0] = 30;
    std::string file = Profil_Record("HEB300", c, 'D');
    c[0] = 32;
    file += Profil_Record("HEB320", c, 'D');
    Write_File(dir / "PROFIL", file);
    Prof_Lib_Rec *rec = Prof_Get_Record("  heb320  ");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->type, 'D');
    EXPECT_STREQ(rec->name, "HEB320         ");
    EXPECT_FLOAT_EQ(rec->values[0], 32);
    // A key that only begins a stored name selects nothing.
    for (const char *missing : {"HEB3", "HEB30", "HEB", "HEB3000", "", "   "})
        EXPECT_EQ(Prof_Get_Record(missing), nullptr) << missing;
}

TEST_F(Profile_Test, OlderFileSearchReachesEveryRecord)
{
    // 300 sorted names; the file's own size bounds the search, so a count of
    // 2364 on a shorter file is never read past its end.
    std::string file;
    std::vector<std::string> names;
    for (int i = 0; i < 300; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "N%04d", i * 3);
        names.push_back(name);
        file += Profil_Record(name, {static_cast<float>(i)}, 'F');
    }
    Write_File(dir / "PROFIL", file);
    FILE *f = std::fopen((dir / "PROFIL").c_str(), "rb");
    float values[35];
    char status[5];
    for (int count : {300, 2364}) {
        for (int i = 0; i < 300; i++) {
            ASSERT_EQ(Prof_Profil_Search(names[i].c_str(), f, count, values, status), i + 1) << names[i];
            EXPECT_FLOAT_EQ(values[0], static_cast<float>(i));
            EXPECT_STREQ(status, "   F");
        }
        for (const char *missing : {"N0001", "N", "N00000", "A", "Z", "N0899"}) {
            values[3] = 7;
            EXPECT_EQ(Prof_Profil_Search(missing, f, count, values, status), 0) << missing;
            EXPECT_EQ(Prof_Profil_Not_Found(missing, f, count, values, status), 1);
            EXPECT_STREQ(status, "ERR");
            EXPECT_EQ(values[3], 0);
        }
    }
    std::fclose(f);
}

TEST_F(Profile_Test, LookupRemembersTheLastFoundProfile)
{
    Write_File(dir / "PROFIL",
               Profil_Record("IPE300", {30, 15}, 'D') + Profil_Record("IPE330", {33, 16}, 'D'));
    float values[35];
    char status[5];
    EXPECT_EQ(Prof_Lookup_Values("IPE330 ", values, status), 2);
    std::filesystem::rename(dir / "PROFIL", dir / "gone");
    // The same name again is answered from memory, without the file.
    values[0] = 0;
    EXPECT_EQ(Prof_Lookup_Values(" IPE330", values, status), 2);
    EXPECT_FLOAT_EQ(values[0], 33);
    EXPECT_STREQ(status, "   D");
    // A name that is not found makes the memory forget.
    std::filesystem::rename(dir / "gone", dir / "PROFIL");
    EXPECT_EQ(Prof_Lookup_Values("IPE360", values, status), 0);
    EXPECT_STREQ(status, "ERR");
    std::filesystem::rename(dir / "PROFIL", dir / "gone");
    EXPECT_EQ(Prof_Lookup_Values("IPE330", values, status), 0);
}

TEST_F(Profile_Test, LookupFromTheDatabase)
{
    std::vector<float> f(39);
    for (int i = 0; i < 39; i++) f[i] = static_cast<float>(i);
    f[25] = -1, f[29] = -2, f[34] = -3, f[24] = -4; // r24, r27, r33 are clamped, r23 is not
    Write_Database({{'U', "UPN200", "U200", f}});
    Use_Database();
    float r[35];
    char status[5];
    ASSERT_EQ(Prof_Lookup_Values("UPN200", r, status), PROF_LOOKUP_DATABASE);
    EXPECT_STREQ(status, "0   ");
    EXPECT_FLOAT_EQ(r[8], 8);
    EXPECT_FLOAT_EQ(r[9], 10);    // f9 is skipped
    EXPECT_FLOAT_EQ(r[12], 1.3f); // f13 scaled by 0.1
    EXPECT_FLOAT_EQ(r[23], -4);
    EXPECT_FLOAT_EQ(r[24], 0);
    EXPECT_FLOAT_EQ(r[26], 27);
    EXPECT_FLOAT_EQ(r[27], 0);
    EXPECT_FLOAT_EQ(r[28], 0);
    EXPECT_FLOAT_EQ(r[32], 33);
    EXPECT_FLOAT_EQ(r[33], 0);
    EXPECT_FLOAT_EQ(r[34], 0);
    EXPECT_EQ(Prof_Lookup_Values("UPN20", r, status), 0);
    EXPECT_STREQ(status, "ERR");
    EXPECT_EQ(Prof_Type_Code("U200"), PROF_TYPE_CHANNEL);
    int result = 0;
    Prof_Lookup_Values_Counted(&result, r, "UPN200xyz", 6);
    EXPECT_EQ(result, PROF_LOOKUP_DATABASE);
}

TEST_F(Profile_Test, TypeCodeByName)
{
    const std::pair<const char *, int> cases[] = {{"HEB300", 1},
                                                  {"IPE300", 1},
                                                  {"DIL", 1},
                                                  {"S10", 1},
                                                  {"W12", 1},
                                                  {"T100", 2},
                                                  {"1/2IPE", 2},
                                                  {"\xAB"
                                                   "IPE",
                                                   2},
                                                  {"U200", 3},
                                                  {"C100", 3},
                                                  {"L100X10", 5},
                                                  {"MSH", 4},
                                                  {"QR40X4", 4},
                                                  {"QX", 0},
                                                  {"RR50X30X4", 4},
                                                  {"RO48.3", 7},
                                                  {"R48.3X4.0", 7},
                                                  {"Z160", 6},
                                                  {"FL100X10", 11},
                                                  {"X", 0},
                                                  {"", 0}};
    for (const auto &[name, code] : cases) EXPECT_EQ(Prof_Type_Code(name), code) << name;
    EXPECT_EQ(Prof_Type_Code(nullptr), 0);
    int result = 0;
    float r[35];
    Prof_Lookup_Values_Counted(&result, r, "HEB300", 6);
    EXPECT_EQ(result, -1); // the database is not in use
}

TEST_F(Profile_Test, RegisteredProfiles)
{
    std::string file;
    for (int i = 0; i < 12; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "FL%02dX10", i);
        file += Profil_Record(name, {static_cast<float>(i)}, 'F');
    }
    Write_File(dir / "PROFIL", file);
    EXPECT_EQ(Prof_Cache_Add("FL00X10"), 131073);
    EXPECT_EQ(Prof_Cache_Add("  FL00X10  "), 131073); // one entry for both spellings
    for (int i = 1; i < 12; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "FL%02dX10", i);
        EXPECT_EQ(Prof_Cache_Add(name), 131073 + i); // the eleventh grows the table
    }
    EXPECT_EQ(Prof_Cache_Add("FL99X10"), 0);
    float values[40];
    int type = 0;
    std::fill(values, values + 40, 9.0f);
    EXPECT_EQ(Prof_Cache_Find("FL11X10", values, 40, &type), 131084);
    EXPECT_FLOAT_EQ(values[0], 11);
    EXPECT_FLOAT_EQ(values[39], 0);
    EXPECT_EQ(type, PROF_TYPE_FLAT);
    char name[5];
    EXPECT_EQ(Prof_Cache_Get(131075, name, sizeof name, values, 1, &type), 131075);
    EXPECT_STREQ(name, "FL02");
    EXPECT_EQ(Prof_Cache_Get(131072, name, sizeof name, values, 1, &type), 0);
    int number = 0, n = 2, wanted = 131076;
    char counted[10];
    Prof_Cache_Get_Counted(&number, &wanted, values, &n, &type, counted, 10);
    EXPECT_EQ(number, 131076);
    EXPECT_EQ(std::string(counted, 10), "FL03X10   ");
    Prof_Cache_Find_Counted(&number, values, &n, &type, "FL05X10junk", 7);
    EXPECT_EQ(number, 131078);
    Prof_Cache_Add_Counted(&number, "FL06X10", 7);
    EXPECT_EQ(number, 131079);
}

TEST_F(Profile_Test, ReferenceGivesMillimetreValues)
{
    // c0 h 30, c1 b 30, c2 t_w 1.1, c3 t_f 1.9, c4 A 149.1, c6 15, c7 15,
    // c8 tan α, c9 I_y 25170, c10 I_z 8563, c13 I_ξ, c16 W_pl,y 1869,
    // c18 I_η, c21 W_pl,z 870.1, c23 I_T 185, c24 I_w 1688000, c25 r, c26 r2.
    std::vector<float> c(35, 0);
    c[0] = 30, c[1] = 30, c[2] = 1.1f, c[3] = 1.9f, c[4] = 149.1f, c[6] = 15, c[7] = 15;
    c[9] = 25170, c[10] = 8563, c[13] = 25170, c[16] = 1869, c[18] = 8563, c[21] = 870.1f, c[23] = 185;
    c[24] = 1688000, c[25] = 2.7f, c[26] = -1;
    std::vector<float> angle = c;
    angle[8] = 0.5f, angle[25] = 0, angle[26] = 0.5f;
    Write_File(dir / "PROFIL", Profil_Record("HEB300", c, 'D') + Profil_Record("LX", angle, 'L'));

    Prof_Ref_Rec ref{"old", nullptr};
    EXPECT_EQ(Prof_Open_Library(&ref), 0);
    EXPECT_STREQ(ref.name, "");
    EXPECT_EQ(prof_library_ready, 1);
    Prof_Find(&ref, "  HEB300 ");
    ASSERT_NE(ref.record, nullptr);
    EXPECT_EQ(std::string(ref.name), "HEB300" + std::string(33, ' '));
    Prof_Xsect_Values_Rec x;
    Prof_Ref_Xsect_Values(&ref, &x);
    EXPECT_EQ(x.rolled, 1);
    EXPECT_NEAR(x.h, 300, 1e-4);
    EXPECT_NEAR(x.b_f, 300, 1e-4);
    EXPECT_NEAR(x.t_w, 11, 1e-4);
    EXPECT_NEAR(x.t_f, 19, 1e-4);
    EXPECT_NEAR(x.r, 27, 1e-4);
    EXPECT_EQ(x.r2, 0); // negative second radius
    EXPECT_NEAR(x.A, 14910, 0.01);
    EXPECT_NEAR(x.y_s, -150, 1e-4);
    EXPECT_NEAR(x.z_s, 150, 1e-4);
    EXPECT_NEAR(x.I_y, 2.517e8, 1e3);
    EXPECT_NEAR(x.I_z, 8.563e7, 1e3);
    EXPECT_EQ(x.I_yz, 0);
    EXPECT_NEAR(x.I_T, 1.85e6, 1);
    EXPECT_NEAR(x.I_w, 1.688e12, 1e6);
    EXPECT_NEAR(x.W_pl_y, 1.869e6, 1);
    EXPECT_NEAR(x.W_pl_z, 8.701e5, 1);

    // α = atan(0.5) = 26.565°; I_yz = ½·(I_ξ − I_η)·sin(−2α)·10⁴
    // = 0.5·16607·(−0.8)·10⁴ = −6.6428e7 mm⁴; a root radius of 0 gives t_f.
    Prof_Open_Library(&ref);
    Prof_Find(&ref, "LX");
    Prof_Ref_Xsect_Values(&ref, &x);
    EXPECT_NEAR(x.alpha, 26.56505, 1e-4);
    EXPECT_NEAR(x.I_yz, -6.6428e7, 1e3);
    EXPECT_NEAR(x.r, 19, 1e-4);
    EXPECT_NEAR(x.r2, 5, 1e-4);

    // Not found: the reference keeps its name; the values are "???" and zeros.
    Prof_Find(&ref, "HEB3");
    EXPECT_EQ(ref.record, nullptr);
    EXPECT_EQ(std::string(ref.name), "LX" + std::string(37, ' '));
    Prof_Open_Library(&ref);
    std::snprintf(ref.name, sizeof ref.name, "HEB999");
    Prof_Ref_Xsect_Values(&ref, &x);
    EXPECT_EQ(std::string(x.name), "???" + std::string(36, ' '));
    EXPECT_EQ(x.rolled, 0);
    EXPECT_EQ(x.h, 0);
    EXPECT_EQ(x.A, 0);
}

TEST(Profile_Shear_Areas, BySeriesCode)
{
    // h 30, b 30, t_w 1.1, t_f 1.9, A 149.1, r 2.7 (cm)
    Prof_Db_Rec rec{};
    rec.values[0] = 30, rec.values[1] = 30, rec.values[2] = 1.1f, rec.values[3] = 1.9f,
    rec.values[4] = 149.1f;
    rec.values[26] = 2.7f;
    struct Case {
        int series;
        double web, A_w2, A_v;
        int result;
    };
    const Case cases[] = {
        // I: t_w(h − 2t_f) = 1.1·26.2; 2bt_f = 114; A − 114 + (t_w + 2r)t_f = 35.1 + 6.5·1.9
        {3, 28.82, 114, 47.45, 1},
        // channel: A − 114 + (t_w + r)t_f = 35.1 + 3.8·1.9
        {17, 28.82, 114, 42.32, 1},
        // tee: t_w(h − t_f) = 30.91; bt_f = 57; A − 57 + (t_w + 2r)t_f/2 = 92.1 + 6.175
        {19, 30.91, 57, 98.275, 1},
        // rectangular hollow: A·b/(b + h) = A·h/(b + h) = 74.55
        {26, 0, 74.55, 74.55, 1},
        // circular hollow: 2A/π = 94.9200
        {24, 0, 94.92, 94.92, 1},
        {32, 0, 57, 57, 1},
        {30, 0, 0, 0, 1},
        {99, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        rec.series = c.series;
        double web = -1, A_w2 = -1, A_v = -1;
        EXPECT_EQ(Prof_Db_Calc_Shear_Areas(&rec, &web, &A_w2, &A_v), c.result) << c.series;
        EXPECT_NEAR(web, c.web, 1e-3) << c.series;
        EXPECT_NEAR(A_w2, c.A_w2, 1e-3) << c.series;
        EXPECT_NEAR(A_v, c.A_v, 1e-3) << c.series;
    }
    EXPECT_EQ(Prof_Db_Calc_Shear_Areas(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(Profile_Outline, PointInOutline)
{
    // The square (0, 0) - (10, 10) as a linear chain (the last point closes to the first).
    Prof_Outline_Point_Rec p[4] = {{0, 0, 0, nullptr, nullptr},
                                   {10, 0, 0, nullptr, nullptr},
                                   {10, 10, 0, nullptr, nullptr},
                                   {0, 10, 0, nullptr, nullptr}};
    for (int i = 0; i < 3; i++) p[i].next = &p[i + 1], p[i + 1].prev = &p[i];
    EXPECT_EQ(Prof_Point_In_Outline(p, 5, 5), 1);
    EXPECT_EQ(Prof_Point_In_Outline(p, 11, 5), 0);
    EXPECT_EQ(Prof_Point_In_Outline(p, -1, 5), 0);
    EXPECT_EQ(Prof_Point_In_Outline(p, 5, 10.5), 0);
    EXPECT_EQ(Prof_Point_In_Outline(p, 10.0005, 10.0005), 0); // within a thousandth of a corner
    EXPECT_EQ(Prof_Point_In_Outline(p, 9.99, 9.99), 1);
    p[3].next = &p[0]; // a closed ring gives the same answers
    EXPECT_EQ(Prof_Point_In_Outline(p, 5, 5), 1);
    EXPECT_EQ(Prof_Point_In_Outline(nullptr, 5, 5), 0);
}

TEST_F(Profile_Test, RoundTubes)
{
    int row, relative, position;
    EXPECT_EQ(Prof_Tube_Parse_Name("R48.3X4.0", &row, &relative, &position), 1);
    EXPECT_EQ(row, 15);
    EXPECT_EQ(position, 11);
    EXPECT_EQ(relative, 10);
    EXPECT_EQ(Prof_Tube_Parse_Name("R48.3X3.9", &row, &relative, &position), 0);
    EXPECT_EQ(row, 15);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(relative, -1);
    EXPECT_EQ(Prof_Tube_Parse_Name("r48.3X4.0", &row, &relative, &position), 0);
    EXPECT_EQ(row, -1);

    row = 99, position = 0;
    Prof_Tube_Clamp_Indices(&row, &position, &relative);
    EXPECT_EQ(row, 54);
    EXPECT_EQ(position, 12);
    EXPECT_EQ(relative, 0);
    row = -3, position = 40;
    Prof_Tube_Clamp_Indices(&row, &position, &relative);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(position, 7);

    // Names of tubes in a file that has its tube block elsewhere than in the
    // desktop's file: the block is found by its names.
    Write_File(dir / "PROFIL", Profil_Record("L100X10", {}, 'L') + Profil_Record("R48.3X3.2", {}, 'K') +
                                   Profil_Record("R48.3X4.0", {}, 'K') + Profil_Record("RR50X30X4", {}, 'R'));
    char name[16];
    Prof_Tube_Name_Of(15, 11, name);
    EXPECT_STREQ(name, "R48.3X4.0");
    Prof_Tube_Name_Of(15, 12, name);
    EXPECT_STREQ(name, " ??? ");
    Prof_Tube_Name_Of(15, 30, name); // outside the row's range
    EXPECT_STREQ(name, " ??? ");

    PS_String_List list;
    Prof_Tube_Fill_Diameters(&list);
    ASSERT_EQ(list.texts.size(), 55u);
    EXPECT_EQ(list.texts[0], "  10.2");
    EXPECT_EQ(list.texts[54], "1016.0");
    PS_String_List thick;
    Prof_Tube_Fill_Thicknesses(15, &thick);
    ASSERT_EQ(thick.texts.size(), 21u); // positions 1 - 21
    EXPECT_EQ(thick.texts[0], " 1.2");
    EXPECT_EQ(thick.texts[20], "12.5");
}

} // namespace
