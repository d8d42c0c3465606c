// A type-2 position (the butt-welded splice) with the program's defaults:
// S235, plates 20 x 140 and 30 x 160, l_w 140, welded on both sides, German annex.
#pragma once

#include <gtest/gtest.h>

#include "nad/registry.h"
#include "output/olidoc.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "zvtest.h"

#include <cstdio>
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
    std::string Document()
    {
        Doc_End_Paragraph(nullptr);
        FILE *doc = std::tmpfile();
        Axial_Write_Output(&rec, doc);
        Doc_End_Paragraph(doc);
        std::string text = zvtest::Stream_Text(doc);
        std::fclose(doc);
        return text;
    }

    Axial_Rec rec{};
    std::filesystem::path dir;

private:
    const char *folder_;
};
