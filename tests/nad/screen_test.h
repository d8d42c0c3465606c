// The fixture of the annex dialogs and sheets: the annex folders of
// Annex_Test and a fresh headless screen with the mask palette, an empty
// script and no form areas.
#pragma once

#include "nadtest.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

namespace nadtest {

class Screen_Annex_Test : public Annex_Test {
protected:
    void SetUp() override
    {
        Annex_Test::SetUp();
        Quorwin_Script_Clear();
        Form_Delete_All_Areas();
        ASSERT_TRUE(Init_Grafik_Mode());
        Init_RFont();
        Form_Init_Palette();
    }
    void TearDown() override
    {
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
        Annex_Test::TearDown();
    }
};

} // namespace nadtest
