// The fixture of the imported-section tests: a fresh folder that is also the
// working folder, the base path "POS1" there (so the exchange file is
// XPRT.TMP in that folder), "EXEC" pointing at it, an empty list of
// imported sections and no message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "output/basepath.h"
#include "platform/quorwin.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/profiles/proflib.h"
#include "testutil.h"

// Runs in a fresh folder that is also the working folder; the base path is
// "POS1" there, so the exchange file is XPRT.TMP in the same folder.
class Qimport_Test : public testutil::Temp_Dir_Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        old_cwd = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        Util_Set_Base_Path("POS1");
        Qimport_Delete_All();
        Quorwin_Clear_Message_Log();
        exec.emplace("EXEC", dir.c_str());
    }
    void TearDown() override
    {
        Qimport_Delete_All();
        qimport_enabled = 0;
        qimport_program_present = -1;
        prof_library_ready = 0;
        std::filesystem::current_path(old_cwd);
        Temp_Dir_Test::TearDown();
    }
    Qimport_Section_Rec *Section_From(const std::string &text)
    {
        testutil::Write_File(dir / "XPRT.TMP", text);
        Qimport_Section_Rec *rec = Qimport_New_Section();
        Qimport_Read_Exchange_File(rec);
        return rec;
    }
    // A record of the list holding the text as its exchange text.
    Qimport_Section_Rec *Section(const std::string &text, int type = 1)
    {
        Qimport_Section_Rec *rec = Qimport_New_Section();
        rec->type = type;
        rec->text = static_cast<char *>(std::malloc(text.size() + 1));
        std::memcpy(rec->text, text.c_str(), text.size() + 1);
        rec->length = static_cast<int>(text.size()) + 1;
        return rec;
    }
    std::filesystem::path old_cwd;
    std::optional<testutil::Env_Guard> exec;
};
