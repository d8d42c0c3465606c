// Desktop tools: the internal-forces import, the component answer, the plan
// tool and the archive extraction, with stand-in tools written as scripts.
#include <gtest/gtest.h>

#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "testutil.h"
#include "ui/schnittimport.h"
#include "ui/werkzeug.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testutil::Env_Guard;
using testutil::Message_Shown;
using testutil::Read_File;
using testutil::Write_File;

struct Tools : testutil::Temp_Dir_Test {
    std::string exec, temp;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        exec = (dir / "exec").string();
        temp = (dir / "temp").string();
        testutil::fs::create_directory(exec);
        testutil::fs::create_directory(temp);
        refresh_mode = 0;
        Quorwin_Clear_Message_Log();
        Kiv_Script_Open_Window(nullptr);
        Tool_Free_Imported_Forces();
        tool_force_import.component = nullptr;
    }
    void TearDown() override
    {
        Tool_Free_Imported_Forces();
        tool_force_import.component = nullptr;
        Kiv_Script_Open_Window(nullptr);
        Quorwin_Clear_Message_Log();
        Temp_Dir_Test::TearDown();
    }
    // A stand-in tool: a script that logs its arguments and runs the body.
    void Tool_Script(const std::string &name, const std::string &body)
    {
        const std::string path = exec + "/" + name;
        Write_File(path,
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + temp + "/" + name + ".args\"\n" + body + "\n");
        chmod(path.c_str(), 0755);
    }
    std::string Res() const { return temp + "/ZedIvazi.res"; }
};

// Two sets of one value each, an integer, a number and two empty texts.
const char TWO_SETS[] = "V:1\n2 1\n-125.5\n3 1.5 «» «»\n80.25\n4 2.5 «A» «B»\n";

} // namespace

TEST_F(Tools, AnswerFileWithTwoSetsAndNoInfo)
{
    Write_File(Res(), TWO_SETS);
    ASSERT_EQ(Tool_Read_Forces_Answer(Res().c_str()), 2);
    float v[1] = {0};
    ASSERT_EQ(Tool_Get_Imported_Values(1, v), 1);
    EXPECT_EQ(v[0], 80.25f);
    EXPECT_EQ(Tool_Get_Imported_Int(0), 3);
    EXPECT_EQ(Tool_Get_Imported_Float(1), 2.5f);
    EXPECT_EQ(Tool_Get_Imported_Text_1(0), nullptr); // «» is no text
    EXPECT_STREQ(Tool_Get_Imported_Text_2(1), "B");
    EXPECT_EQ(Tool_Get_Imported_Info_1(0), nullptr);
    EXPECT_EQ(Tool_Get_Imported_Info_1(1), nullptr);
    v[0] = -1;
    EXPECT_EQ(Tool_Get_Imported_Values(2, v), 0); // index = count
    EXPECT_EQ(Tool_Get_Imported_Values(-1, v), 0);
    EXPECT_EQ(v[0], -1.0f);
    Tool_Free_Imported_Forces();
    EXPECT_EQ(Tool_Get_Imported_Int(0), 0);
    EXPECT_EQ(tool_force_import.sets, nullptr);
}

TEST_F(Tools, InfoSectionIsReadWhenTheCountMatches)
{
    Write_File(Res(), std::string(TWO_SETS) + "2 Info\n«i1» «» «i3» «i4» «i5»\n«j1» «j2» «j3» «j4» «j5»\n");
    ASSERT_EQ(Tool_Read_Forces_Answer(Res().c_str()), 2);
    EXPECT_STREQ(Tool_Get_Imported_Info_1(0), "i1");
    EXPECT_EQ(Tool_Get_Imported_Info_2(0), nullptr);
    EXPECT_STREQ(Tool_Get_Imported_Info_5(1), "j5");
    // A different count ends the reading; the sets stay valid.
    Write_File(Res(), std::string(TWO_SETS) + "3 Info\n«i1» «i2» «i3» «i4» «i5»\n");
    ASSERT_EQ(Tool_Read_Forces_Answer(Res().c_str()), 2);
    EXPECT_EQ(Tool_Get_Imported_Info_1(0), nullptr);
}

TEST_F(Tools, DamagedAnswerFilesImportNothing)
{
    const char *cases[] = {
        "",                                      // empty
        "X:1\n1 1\n1.0\n1 1.0 «» «»\n",          // no version
        "V:1\n0 1\n",                            // no sets
        "V:1\n1 0\n1 1.0 «» «»\n",               // no values
        "V:1\n2 1\n1.0\n1 1.0 «» «»\n",          // second set missing
        "V:1\n1 1\nnan\n1 1.0 «» «»\n",          // not finite
        "V:1\n1 1\n1e39\n1 1.0 «» «»\n",         // beyond a float
        "V:1\n1 1\n1.0\n1 1.0 «» x\n",           // text without «
        "V:1\n1 2\n1.0\n1 1.0 «» «»\n",          // a value short: the integer reads "1.0"
        "V:1\n1 1\n1.0\n1x 1.0 «» «»\n",         // an integer that is none
        "V:1\n2000000000 1\n1.0\n1 1.0 «» «»\n", // a count no selection holds
    };
    for (const char *c : cases) {
        Write_File(Res(), c);
        EXPECT_EQ(Tool_Read_Forces_Answer(Res().c_str()), 0) << c;
        EXPECT_EQ(tool_force_import.valid, 0) << c;
        EXPECT_EQ(tool_force_import.sets, nullptr) << c; // nothing half-built
    }
    EXPECT_EQ(Tool_Read_Forces_Answer((temp + "/none.res").c_str()), 0);
}

TEST_F(Tools, ImportRunsTheToolWithItsArguments)
{
    Env_Guard e("EXEC", exec.c_str()), t("TEMP", temp.c_str());
    EXPECT_EQ(Tool_Has_Forces_Selector(), 0);
    std::string body = "printf '";
    body += TWO_SETS;
    body += "' > \"$TEMP/ZedIvazi.res\"";
    Tool_Script("ZedIvazi.exe", body);
    EXPECT_EQ(Tool_Has_Forces_Selector(), 1);
    Tool_Component_Rec c = {};
    strcpy(c.name, "Pos 12");
    strcpy(c.base_path, (dir / "pos12").string().c_str());
    ASSERT_EQ(Tool_Import_Forces(&c, 10000, 4097, 1, 58), 2);
    EXPECT_EQ(Read_File(temp + "/ZedIvazi.exe.args"),
              c.base_path + std::string(".EX2\n10000\n4097\n1\n58\n"));
    EXPECT_STREQ(Tool_Get_Component_Path(), c.base_path);

    // The next import offers the same component; a tool that writes no
    // answer imports nothing, even with an old answer file in place.
    Tool_Script("ZedIvazi.exe", "true");
    Write_File(Res(), TWO_SETS);
    Quorwin_Push_Answer(1);
    EXPECT_EQ(Tool_Import_Forces_New(10000, 4097, 1, 58), 0);
    EXPECT_TRUE(Message_Shown("Gleiches Bauteil"));
    EXPECT_TRUE(Message_Shown("(Pos 12)"));
    EXPECT_TRUE(Message_Shown("wie zuvor?"));
    EXPECT_EQ(tool_force_import.valid, 0);
}

TEST_F(Tools, ASecondSelectionToolIsNotStarted)
{
    Env_Guard e("EXEC", exec.c_str()), t("TEMP", temp.c_str());
    Tool_Script("ZedIvazi.exe", "true");
    Kiv_Script_Open_Window("KIV - Schnittgr\xF6\xDF"
                           "enauswahl");
    Tool_Component_Rec c = {};
    strcpy(c.base_path, "/x/pos");
    EXPECT_EQ(Tool_Import_Forces(&c, 1, 2, 3, 4), 0);
    EXPECT_TRUE(Message_Shown("Das KIV-Werkzeug zur Auswahl von Schnittgrößen-"));
    EXPECT_FALSE(testutil::fs::exists(temp + "/ZedIvazi.exe.args"));

    Kiv_Script_Open_Window(nullptr);
    Kiv_Script_Open_Window("KIV - Planbearbeitung");
    EXPECT_EQ(Tool_Run_Plan_Editor("/x/pos"), 0);
    EXPECT_TRUE(Message_Shown("Das KIV-Werkzeug zur Planbearbeitung"));
    Kiv_Script_Open_Window(nullptr);
    Kiv_Script_Open_Window("KIV - Bauteilauswahl");
    EXPECT_EQ(Tool_Choose_Component(3), nullptr);
    EXPECT_TRUE(Message_Shown("Das KIV-Werkzeug zur Auswahl von Bauteilen"));
}

TEST_F(Tools, ComponentAnswerFields)
{
    Tool_Component_Rec r = {};
    strcpy(r.text_2, "alt");
    strcpy(r.archive_path, "stale");
    // Text 2 is an unquoted word: one character of it is consumed and the
    // field keeps its value; the following texts come from the rest.
    Write_File(temp + "/a.tmp", "1 2 «Stütze» x «C» «/proj/pos7» «E» «F»\n0 «/ignored.7z»\n");
    ASSERT_EQ(Tool_Read_Component_Answer((temp + "/a.tmp").c_str(), &r), 0);
    EXPECT_EQ(r.number_1, 1);
    EXPECT_STREQ(r.name, "Stütze");
    EXPECT_STREQ(r.text_2, "alt");
    EXPECT_STREQ(r.text_3, "C");
    EXPECT_STREQ(r.base_path, "/proj/pos7");
    EXPECT_STREQ(r.text_6, "F");
    EXPECT_EQ(r.archive_flag, 0);
    EXPECT_STREQ(r.archive_path, ""); // flag 0: no archive path
    // A name longer than its field keeps 39 characters.
    Write_File(temp + "/b.tmp", "0 0 «" + std::string(60, 'n') + "» «» «» «/p» «» «»\n1 «/arc.7z»\n");
    ASSERT_EQ(Tool_Read_Component_Answer((temp + "/b.tmp").c_str(), &r), 0);
    EXPECT_EQ(std::string(r.name), std::string(39, 'n'));
    EXPECT_EQ(r.archive_flag, 1);
    EXPECT_STREQ(r.archive_path, "/arc.7z");
    EXPECT_EQ(Tool_Read_Component_Answer((temp + "/none").c_str(), &r), 1);
}

TEST_F(Tools, ComponentChoiceReadsAndRemovesTheAnswer)
{
    Env_Guard e("EXEC", exec.c_str()), t("TEMP", temp.c_str());
    Tool_Script("KVOSelct.exe", "printf '5 6 «N» «» «» «/b» «» «»\\n0\\n' > \"$TEMP/KVOSelct.tmp\"");
    Tool_Component_Rec *c = Tool_Choose_Component(3);
    ASSERT_EQ(c, &tool_component_answer);
    EXPECT_STREQ(c->base_path, "/b");
    EXPECT_EQ(Read_File(temp + "/KVOSelct.exe.args"), "3\n");
    EXPECT_FALSE(testutil::fs::exists(temp + "/KVOSelct.tmp"));
}

TEST_F(Tools, ArchiveExtractionChecksInOrder)
{
    Env_Guard e("EXEC", exec.c_str()), t("TEMP", temp.c_str());
    const std::string archive = temp + "/pos.7z";
    EXPECT_EQ(Tool_Extract_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), 1);
    Write_File(archive, "7z");
    EXPECT_EQ(Tool_Extract_Archive(archive.c_str(), "AAAA.EX2", (temp + "/no/such").c_str()), 2);
    {
        Env_Guard none("EXEC", nullptr);
        EXPECT_EQ(Tool_Extract_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), 3);
    }
    // 7za is not installed here: the extraction fails with a note.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Tool_Extract_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), 5);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("7za ist nicht installiert"), std::string::npos);
    // A stand-in 7za gets the argument vector; no shell sees the names.
    Tool_Script("7za", "touch \"$TEMP/AAAA.EX2\"");
    EXPECT_EQ(Tool_Extract_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), 0);
    EXPECT_EQ(Read_File(temp + "/7za.args"), "e\n" + archive + "\nAAAA.EX2\n-o" + temp + "\n-y\n");
}

TEST(Deadline, PassesAfterItsTime)
{
    Tool_Set_Deadline(10.0);
    EXPECT_EQ(Tool_Deadline_Passed(), 0);
    Tool_Set_Deadline(0.0);
    EXPECT_EQ(Tool_Deadline_Passed(), 1);
}
