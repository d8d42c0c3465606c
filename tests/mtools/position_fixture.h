// A position folder for the tests that write the output document: base path
// <dir>/AB12 (the document "AB12_01.OLI"), the product's private data folder
// <dir>/Orvo-Marto, and the document writer's state fresh before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/olidoc.h"
#include "testutil.h"

struct Position_Folder_Test : testutil::Temp_Dir_Test {
    explicit Position_Folder_Test(std::string prefix) : Temp_Dir_Test(std::move(prefix)) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        data = dir / "Orvo-Marto";
        std::filesystem::create_directories(data);
        private_data.emplace("KIV_PRIVATE_DATA", data.c_str());
        Util_Set_Base_Path((dir / "AB12").c_str());
        std::snprintf(doc_output_path, sizeof doc_output_path, "_%02d.OLI", 1);
        doc_writer_state = Doc_Writer_State_Rec{};
    }
    void TearDown() override
    {
        Util_Set_Base_Path(nullptr);
        doc_output_path[0] = '\0';
        private_data.reset();
        doc_writer_state = Doc_Writer_State_Rec{};
        Temp_Dir_Test::TearDown();
    }
    std::filesystem::path data;
    std::optional<testutil::Env_Guard> private_data;
};
