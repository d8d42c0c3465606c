// Test helpers of the member cross sections: a profile library of a few
// profiles in the older profile file format, in a "DATA" folder of its own
// that every test of this program sees (the library is opened once per run),
// and parametrised sections built in one line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quorextr/profiles/profil.h"
#include "stahl_ec3/sections/xsect.h"
#include "testutil.h"

namespace xsect_test {

struct Library_Profile {
    const char *name;
    // c0 h, c1 b, c2 t_w, c3 t_f (cm), c4 A (cm²), c6 centroid above the
    // bottom, c7 centroid from the right (cm), c9 I_y, c10 I_z, c23 I_T (cm⁴),
    // c25 r, c26 r2 (cm).
    float h, b, t_w, t_f, A, c6, c7, I_y, I_z, I_T, r, r2;
};

// The profiles of the test library, in the byte order of the file.
inline const std::vector<Library_Profile> &Library_Profiles()
{
    static const std::vector<Library_Profile> profiles = {
        {"C150X51X12.2", 15.2f, 4.88f, 0.508f, 0.87f, 15.5f, 7.6f, 3.6f, 546.f, 28.7f, 2.1f, 0.4f, 0.9f},
        {"HE280A", 27.0f, 28.0f, 0.8f, 1.3f, 97.3f, 13.5f, 14.0f, 13670.f, 4763.f, 62.1f, 2.4f, 0.f},
        {"L150X100X10", 15.0f, 10.0f, 1.0f, 1.0f, 24.2f, 4.81f, 7.66f, 552.f, 198.f, 8.1f, 1.2f, 0.6f},
        {"RR100X100X5", 10.0f, 10.0f, 0.5f, 0.5f, 18.4f, 5.0f, 5.0f, 271.f, 271.f, 441.f, 1.0f, 0.5f},
        {"RR100X100X5k", 10.0f, 10.0f, 0.5f, 0.5f, 18.4f, 5.0f, 5.0f, 271.f, 271.f, 441.f, 1.0f, 0.5f},
        {"T100", 10.0f, 10.0f, 1.1f, 1.1f, 20.9f, 7.26f, 5.0f, 179.f, 88.3f, 7.2f, 1.1f, 0.55f},
    };
    return profiles;
}

// Profiles taken over with all their values from the program's own profile
// file: its name there and the name in the test library (HE sections under
// the name the section completion gives them).
inline const std::vector<std::pair<const char *, const char *>> &Shipped_Profiles()
{
    static const std::vector<std::pair<const char *, const char *>> names = {
        {"HEB300", "HE300B"}, {"HEB650", "HE650B"}, {"IPE300", "IPE300"}, {"IPE400", "IPE400"}};
    return names;
}

// Writes the test library and points "DATA" at it before the first test.
class Library_Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = testutil::Make_Temp_Dir("/tmp/zvxsect");
        ASSERT_FALSE(dir_.empty());
        std::vector<std::pair<std::string, std::vector<unsigned char>>> records;
        for (const auto &p : Library_Profiles()) {
            float v[PROFIL_VALUES] = {};
            v[0] = p.h, v[1] = p.b, v[2] = p.t_w, v[3] = p.t_f, v[4] = p.A, v[6] = p.c6, v[7] = p.c7;
            v[9] = p.I_y, v[10] = p.I_z, v[23] = p.I_T, v[25] = p.r, v[26] = p.r2;
            std::vector<unsigned char> rec(PROFIL_RECORD_SIZE);
            ASSERT_EQ(1, Prof_Profil_Encode_Record(p.name, v, "   X", rec.data()));
            records.emplace_back(p.name, rec);
        }
        // Profiles with every table value, as the program ships them.
        FILE *shipped = std::fopen(ZV_SOURCE_DIR "/data/PROFIL", "rb");
        ASSERT_NE(nullptr, shipped);
        const long count = Prof_Profil_Record_Count(shipped);
        for (long i = 0; i < count; ++i) {
            Profil_Record_Rec r;
            if (!Prof_Profil_Read_Record(shipped, i, &r)) continue;
            for (const auto &names : Shipped_Profiles())
                if (std::string(r.name) == names.first) {
                    std::vector<unsigned char> rec(PROFIL_RECORD_SIZE);
                    ASSERT_EQ(1, Prof_Profil_Encode_Record(names.second, r.values, r.code, rec.data()));
                    records.emplace_back(names.second, rec);
                }
        }
        std::fclose(shipped);
        ASSERT_EQ(Library_Profiles().size() + Shipped_Profiles().size(), records.size());
        auto upper = [](std::string n) {
            for (char &c : n) c = (char)std::toupper((unsigned char)c);
            return n;
        };
        std::sort(records.begin(), records.end(),
                  [&](const auto &a, const auto &b) { return upper(a.first) < upper(b.first); });
        std::ofstream out(dir_ + "/PROFIL", std::ios::binary);
        for (const auto &r : records)
            out.write(reinterpret_cast<const char *>(r.second.data()), r.second.size());
        setenv("DATA", dir_.c_str(), 1);
        unsetenv("EXEC");
    }
    void TearDown() override
    {
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
};

// A parametrised section of the type with the steel defaults.
inline Xsect_Rec Param(int type, double h, double t_w, double b_fo = 0, double t_fo = 0, double b_fu = 0,
                       double t_fu = 0, int rolled = 1, double r = 0)
{
    Xsect_Rec s;
    Xsect_Init(&s);
    Matl_Set_From_Grade(&s.matl);
    s.source = XSECT_SOURCE_PARAM;
    s.type = type;
    s.h = h, s.t_w = t_w, s.b_fo = b_fo, s.t_fo = t_fo, s.b_fu = b_fu, s.t_fu = t_fu;
    s.rolled = rolled;
    s.r = r;
    return s;
}

// The name without its padding.
inline std::string Name(const Xsect_Rec &s)
{
    std::string n(s.name, strnlen(s.name, sizeof s.name));
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

} // namespace xsect_test
