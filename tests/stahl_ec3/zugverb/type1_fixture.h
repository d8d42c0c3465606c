// A refresh of a type-1 position (the bolted cover-plate splice) as the
// program runs it: a reviewed position's input file copied into the test
// folder, read into axial_main_rec, computed and its report written.
#pragma once

#include "output/basepath.h"
#include "output/diagnose.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "type2_fixture.h"

#include <string>

class Type1_Refresh : public Type2_Fixture {
protected:
    explicit Type1_Refresh(const char *folder = "type1") : Type2_Fixture(folder) {}
    void SetUp() override
    {
        Type2_Fixture::SetUp();
        refresh_mode = 1;
        import_mode = 0;
    }
    void TearDown() override
    {
        Axial_Free(&axial_main_rec);
        refresh_mode = 0;
        Type2_Fixture::TearDown();
    }
    // Reads the reviewed position `name` (e.g. "ZT11_01") of `folder` as a
    // refresh reads it, from a copy in the test folder.
    void Read_Position(const char *name, const char *folder = "tests/positions")
    {
        const std::string source = std::string(ZV_SOURCE_DIR) + "/" + folder + "/" + name + ".INP";
        zvtest::Write_File(dir / "AB12_01.INP", zvtest::Read_File(source));
        const std::string key = (dir / "AB12").string();
        Util_Set_Base_Path(key.c_str());
        Axial_Build_File_Names(key.c_str(), 1, 1);
        EXPECT_EQ(0, Axial_Read_Input_File());
    }
    // Computes the position read and returns its output document.
    std::string Compute_Document()
    {
        EXPECT_EQ(0, Axial_Compute_And_Write_Output());
        return zvtest::Read_File(dir / "AB12_01.OLI");
    }
    // The check page 1 names as governing once the window has computed the
    // position read (Auto on): a copy of the sink's record, an empty one
    // (and a failure) where there is none.
    Diag_Rec Window_Governing_Check()
    {
        axial_main_rec.auto_calc = 1;
        Axial_Calculate_For_Window(&axial_main_rec);
        const Diag_Rec *governing = Axial_Window_Diagnostics().Governing_Check();
        EXPECT_NE(nullptr, governing);
        return governing ? *governing : Diag_Rec{};
    }
    // Refreshes the reviewed position `name` (e.g. "ZT11_01") in the test
    // folder; returns its output document.
    std::string Refresh(const char *name, const char *folder = "tests/positions")
    {
        Read_Position(name, folder);
        EXPECT_EQ(AXIAL_TYPE_BOLTED_COVER, axial_main_rec.type);
        return Compute_Document();
    }
};
