// A type-2 position (the butt-welded splice) with the program's defaults:
// S235, plates 20 x 140 and 30 x 160, l_w 140, welded on both sides, German annex.
#pragma once

#include <gtest/gtest.h>

#include "nad/registry.h"
#include "output/olidoc.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "zvtest.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class Type2_Fixture : public ::testing::Test {
protected:
    explicit Type2_Fixture(const char *folder) : folder_(folder) {}

    void SetUp() override
    {
        dir = zvtest::Test_Dir(folder_);
        zvtest::Set_Desktop(dir);
        EXPECT_EQ(NAD_Select_By_Name("Deutschland"), 0);
        Axial_Set_Defaults(&rec);
        rec.type = AXIAL_TYPE_BUTT_WELD;
    }
    void TearDown() override { Axial_Free(&rec); }

    void Set_Loads(const std::vector<double> &forces)
    {
        Axial_Alloc_Loads(&rec, static_cast<int>(forces.size()));
        for (size_t i = 0; i < forces.size(); i++) rec.loads[i].N_Ed = forces[i];
    }

    // The output document of the position, written from a closed paragraph.
    std::string Document() { return zvtest::Report(&rec); }

    // A faulty input of a connection type: set changes the defaults; text is
    // what the report says about it (the record check's line for a value
    // outside its range, the module's otherwise; its box says the same
    // without markup); error the error flag the calculation gives; boxed
    // whether a message box is shown at all.
    struct Fault_Rec {
        const char *what;
        void (*set)(Axial_Rec &);
        const char *text;
        int error;
        int boxed;
    };
    // In the window (no refresh) the automatic recalculation after every edit
    // shows no message box of the module, and neither does the report while
    // the automatic calculation is on: an error stands in the report. With
    // the calculation off the report is the user's own request, and a module
    // that has boxes shows its text in one.
    void Expect_No_Box_While_Automatic(int type, const Fault_Rec &f)
    {
        SCOPED_TRACE(f.what);
        const int old_refresh = refresh_mode;
        refresh_mode = 0;
        Axial_Set_Defaults(&rec);
        rec.type = type;
        Set_Loads({250e3});
        f.set(rec);
        rec.auto_calc = 1;
        Quorwin_Clear_Message_Log();
        Axial_Write_Output(&rec, nullptr);
        EXPECT_EQ(zvtest::Messages(), "");
        EXPECT_EQ(rec.calc_error, f.error);
        const std::string document = Document();
        EXPECT_EQ(zvtest::Messages(), "");
        if (f.error) {
            EXPECT_NE(document.find(f.text), std::string::npos);
            EXPECT_NE(document.find("Fehler in den Eingabedaten"), std::string::npos);
        }
        rec.auto_calc = 0;
        Quorwin_Clear_Message_Log();
        (void)Document();
        const std::string asked = zvtest::Messages();
        if (f.boxed) {
            EXPECT_NE(asked.find(Without_Markup(f.text)), std::string::npos) << asked;
        } else {
            EXPECT_EQ(asked, "");
        }
        Quorwin_Clear_Message_Log();
        refresh_mode = old_refresh;
    }

    // A report text as a message box shows it: "t╬\\1╬r" becomes "t1".
    static std::string Without_Markup(std::string text)
    {
        for (const char *mark : {"╬\\", "╬r"})
            for (size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, std::strlen(mark));
        return text;
    }

    Axial_Rec rec{};
    std::filesystem::path dir;

private:
    const char *folder_;
};

// The fixture in refresh mode (no message boxes), as a refresh computes.
class Type2_Refresh_Fixture : public Type2_Fixture {
protected:
    explicit Type2_Refresh_Fixture(const char *folder) : Type2_Fixture(folder) {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        refresh_mode = 1;
    }
    void TearDown() override
    {
        refresh_mode = 0;
        Type2_Fixture::TearDown();
    }
};
