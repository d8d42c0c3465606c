// Helpers of the annex tests: temporary folders, text streams and a fixture
// that points "DATA" at the shipped data and "DRAM" at a fresh folder.
#pragma once

#include "nad/appdef.h"
#include "nad/legacy.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

namespace nadtest {

namespace fs = std::filesystem;

using testutil::Count;
using testutil::Read_File;
using testutil::Stream_Text;
using testutil::Text_Stream;

// What `read` gives for a stream holding `text`, called with the further
// arguments; the stream is closed afterwards.
template <class... A>
int Read_Text(int (*read)(FILE *, A...), const std::string &text, std::type_identity_t<A>... args)
{
    FILE *f = Text_Stream(text);
    const int result = read(f, args...);
    std::fclose(f);
    return result;
}

// A new folder "nad_<tag>_XXXXXX" in the system's temporary folder; the
// empty text when that fails.
inline std::string Make_Temp_Dir(const char *tag)
{
    return testutil::Make_Temp_Dir((fs::temp_directory_path() / (std::string("nad_") + tag + "_")).string());
}

// Writes the whole file and creates the folders above it first.
inline void Write_File(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    testutil::Write_File(path, text);
}

inline bool Has_Message(const std::string &part)
{
    for (const auto &m : Quorwin_Message_Log()) {
        if (m.title.find(part) != std::string::npos) return true;
        for (const auto &line : m.lines)
            if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// DATA = the shipped data folder, DRAM = a fresh folder, no EXEC; nothing chosen.
class Annex_Test : public ::testing::Test {
protected:
    std::string dram;
    std::string data = std::string(ZV_SOURCE_DIR) + "/data";

    void SetUp() override
    {
        dram = Make_Temp_Dir("dram");
        ASSERT_FALSE(dram.empty());
        setenv("DATA", data.c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        unsetenv("EXEC");
        refresh_mode = 0;
        Reset_State();
    }

    void TearDown() override
    {
        Reset_State();
        std::error_code ec;
        fs::remove_all(dram, ec);
    }

    static void Reset_State()
    {
        NAD_Clear_Choice();
        NAD_Forget_App_Definitions();
        NAD_Legacy_Free_List();
        NAD_Report_Newer_Blocks_Reset();
        Quorwin_Clear_Message_Log();
    }

    // Writes a user annex file <DRAM>/NADS/<n>.NAD.
    void Write_User_Set(int n, const std::string &text)
    {
        Write_File(fs::path(dram) / "NADS" / (std::to_string(n) + ".NAD"), text);
    }

    static void NAD_Report_Newer_Blocks_Reset()
    {
        // Shows (and so clears) a warning left over from an earlier test.
        int saved = refresh_mode;
        refresh_mode = 1;
        NAD_Report_Newer_Blocks();
        NAD_Report_Refused_Factors();
        refresh_mode = saved;
    }
};

} // namespace nadtest
