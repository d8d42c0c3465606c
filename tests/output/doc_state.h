// A fixture that starts and ends every test with the report flags and the
// document writer as at program start.
#pragma once

#include <gtest/gtest.h>

#include "output/olidoc.h"
#include "output/olimark.h"

struct Doc_State_Test : ::testing::Test {
    void SetUp() override
    {
        doc_plain_text_mode = 0;
        doc_failed_check_flag = 0;
        doc_ec3_hint_pending = 0;
        doc_writer_state = Doc_Writer_State_Rec{};
    }
    void TearDown() override { SetUp(); }
};
