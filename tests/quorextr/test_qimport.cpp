// Imported cross sections: the exchange text, the list and its conversion
// file, the run of the cross-section program and the frame programs'
// section file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "output/basepath.h"
#include "platform/quorwin.h"
#include "qimport_fixture.h"
#include "quorextr/exchange/qimport.h"
#include "quorextr/exchange/qskarn.h"
#include "quorextr/profiles/proflib.h"
#include "testutil.h"

namespace {

using testutil::Env_Guard;
using testutil::Read_File;
using testutil::Write_File;

const std::string name24 = "Blechtraeger mit Rippe 1"; // 24 characters

// An exchange text of a thin-walled section.
std::string Exchange_Text(const std::string &name = name24, const std::string &rest = "")
{
    return "\nOBJECT\n 1 4 5\n\xAE" + name + "\xAF\nNODES 2\n 1 0.0 0.0\n 2 10.0 0.0\nLINES 1\n 1 1 2 1.5\n" +
           rest + "VALUES\n.A__ 12.5\n.IT_ 3.25\n";
}

TEST_F(Qimport_Test, ExchangeFileIntoRecord)
{
    std::string text = Exchange_Text();
    Qimport_Section_Rec *rec = Section_From(text);
    EXPECT_EQ(Qimport_Section_Type(rec), 1);
    EXPECT_STREQ(Qimport_Section_Name(rec), name24.c_str());
    ASSERT_NE(rec->text, nullptr);
    EXPECT_EQ(std::string(rec->text), text);
    EXPECT_EQ(rec->length, static_cast<int>(text.size()) + 1);

    // A name of 23 characters, no OBJECT line or no file: an empty record.
    for (const std::string &bad : {Exchange_Text(name24.substr(1)), std::string("\nNODES 0\n")}) {
        rec = Section_From(bad);
        EXPECT_EQ(rec->type, 0);
        EXPECT_EQ(rec->text, nullptr);
        EXPECT_EQ(rec->length, 0);
        EXPECT_STREQ(rec->name, "");
    }
    std::filesystem::remove(dir / "XPRT.TMP");
    rec = Qimport_New_Section();
    Qimport_Read_Exchange_File(rec);
    EXPECT_EQ(rec->text, nullptr);
}

TEST_F(Qimport_Test, ExchangeAndConversionFilesBesideThePosition)
{
    // a base path with a drive or a root keeps its first four characters;
    // any other path puts the files into its own folder
    const struct {
        const char *base, *exchange, *conversion;
    } cases[] = {
        {"C:\\POS\\Z0001", "C:\\PXPRT.TMP", "C:\\P3.GRQ"},
        {"d:Z1", "d:Z1XPRT.TMP", "d:Z13.GRQ"},
        {"\\\\srv\\pos\\Z1", "\\\\srXPRT.TMP", "\\\\sr3.GRQ"},
        {"/home/ing/pos/Z0001", "/home/ing/pos/XPRT.TMP", "/home/ing/pos/3.GRQ"},
        {"pos\\Z0001", "pos\\XPRT.TMP", "pos\\3.GRQ"},
        {"POS1", "XPRT.TMP", "3.GRQ"},
        {"", "XPRT.TMP", "3.GRQ"},
    };
    for (const auto &c : cases) {
        Util_Set_Base_Path(c.base);
        EXPECT_STREQ(Qimport_Exchange_Path(), c.exchange) << c.base;
        EXPECT_STREQ(Qimport_GRQ_Path(3), c.conversion) << c.base;
    }
    // an absolute base path in the position's folder: the exchange file is
    // read from there, the conversion file written there
    const std::string base = (dir / "Z0001").string();
    Util_Set_Base_Path(base.c_str());
    Write_File(dir / "XPRT.TMP", Exchange_Text());
    Qimport_Section_Rec *rec = Qimport_New_Section();
    Qimport_Read_Exchange_File(rec);
    EXPECT_STREQ(Qimport_Section_Name(rec), name24.c_str());
    Qimport_Write_GRQ(7);
    EXPECT_TRUE(std::filesystem::exists(dir / "7.GRQ"));
    Util_Set_Base_Path("POS1");
}

TEST_F(Qimport_Test, RenameKeepsTheTextLength)
{
    Qimport_Section_Rec *rec = Section_From(Exchange_Text());
    int length = rec->length;
    EXPECT_EQ(Qimport_Rename_Section(rec, "Ein neuer Name, der zu lang ist"), 1);
    EXPECT_STREQ(rec->name, "Ein neuer Name, der zu l");
    EXPECT_EQ(rec->length, length);
    EXPECT_NE(std::string(rec->text).find("\xAE"
                                          "Ein neuer Name, der zu l\xAF"),
              std::string::npos);
    EXPECT_EQ(Qimport_Rename_Section(rec, "kurz"), 1);
    EXPECT_NE(std::string(rec->text).find("\xAE"
                                          "kurz                    \xAF"),
              std::string::npos);
    EXPECT_EQ(Qimport_Rename_Section(nullptr, "x"), 0);
    EXPECT_EQ(Qimport_Rename_Section(rec, nullptr), 0);
}

TEST_F(Qimport_Test, KeywordsAndValues)
{
    Qimport_Section_Rec rec{};
    std::string text = "NODES 7\n.A__ 99\n.CM_ nan\nVALUES\n.I11 4\n.A__ 12.5\n.CM_ nan\n";
    rec.text = text.data();
    int n = -1;
    EXPECT_EQ(Qimport_Find_Keyword(&rec, "NODES", &n), 0); // only on the first line
    EXPECT_EQ(n, -1);
    double v = 0;
    EXPECT_EQ(Qimport_Get_Value(&rec, ".A__", &v), 1);
    EXPECT_EQ(v, 12.5);                                // the one after VALUES
    EXPECT_EQ(Qimport_Get_Value(&rec, ".CM_", &v), 0); // not a finite number
    EXPECT_EQ(Qimport_Get_Value(&rec, ".YM_", &v), 0);
    text = "\n" + text;
    rec.text = text.data();
    EXPECT_EQ(Qimport_Find_Keyword(&rec, "NODES", &n), 1);
    EXPECT_EQ(n, 7);
    // Each line comes whole and alone, and the cursor ends after the last.
    EXPECT_STREQ(Qimport_Next_Line(), ".A__ 99");
    EXPECT_EQ(Qimport_Lines_Left(), 5);
    for (int i = 0; i < 5; i++) EXPECT_NE(Qimport_Next_Line(), nullptr);
    EXPECT_EQ(Qimport_Next_Line(), nullptr);
    rec.text = nullptr;
}

TEST_F(Qimport_Test, ConversionFileRoundTrip)
{
    Qimport_Section_Rec *a = Section_From(Exchange_Text());
    std::string thick = "\nOBJECT\n 2 0 1\n\xAE" + std::string(24, 'P') + "\xAF\nPOLYS 0\n 3\n";
    Qimport_Section_Rec *b = Section_From(thick);
    ASSERT_EQ(Qimport_Section_Count(), 2);
    Qimport_Write_GRQ(3);
    std::string file = Read_File(dir / "3.GRQ");
    EXPECT_EQ(file.rfind("Brano-Skarn-ConversionFile V.1\n@SYNC1@\n1 ", 0), 0u);
    EXPECT_NE(file.find("\n@SYNC2@\n2 " + std::to_string(b->length) + " \xAE"), std::string::npos);

    std::string text_a = a->text, text_b = b->text;
    Qimport_Read_GRQ(3);
    ASSERT_EQ(Qimport_Section_Count(), 2);
    EXPECT_EQ(std::string(Qimport_Section_At(1)->text), text_a);
    EXPECT_EQ(std::string(Qimport_Section_At(2)->text), text_b);
    EXPECT_EQ(Qimport_Section_At(2)->type, 2);
    EXPECT_EQ(Qimport_Section_At(3), nullptr);
    EXPECT_EQ(Qimport_Section_At(0), nullptr);

    // An empty list removes the file and writes none.
    Qimport_Delete_All();
    Qimport_Write_GRQ(3);
    EXPECT_FALSE(std::filesystem::exists(dir / "3.GRQ"));
    Qimport_Write_GRQ(3);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    // An old file that cannot be removed would bring its sections back: the
    // sections count as not saved.
    std::filesystem::create_directories(dir / "3.GRQ" / "alt");
    Qimport_Write_GRQ(3);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(3), "gesichert werden!");
    std::filesystem::remove_all(dir / "3.GRQ");
}

TEST_F(Qimport_Test, ConversionFileLengthsAreChecked)
{
    // A length below 1 or beyond the end of the file ends the reading; the
    // sections before it stay.
    const std::string good = "\n@SYNC1@\n1 6 \xAE" + name24 + "\xAF\nabcd\n";
    for (const char *length : {"0", "-5", "999999999", "40"}) {
        std::string file = "Brano-Skarn-ConversionFile V.1" + good + "\n@SYNC2@\n1 " + length + " \xAE" +
                           name24 + "\xAF\nshort\n";
        Write_File(dir / ".GRQ", file);
        Qimport_Read_GRQ(-1);
        ASSERT_EQ(Qimport_Section_Count(), 1) << length;
        EXPECT_STREQ(Qimport_Section_At(1)->text, "\nabcd");
    }
}

TEST_F(Qimport_Test, ListOperations)
{
    Qimport_Section_Rec *a = Section_From(Exchange_Text());
    Qimport_Section_Rec *b = Qimport_Copy_Section(a);
    Qimport_Section_Rec *c = Section_From(Exchange_Text("Ein anderer Querschnitt "));
    EXPECT_EQ(Qimport_Sections_Equal(a, b), 0);
    EXPECT_EQ(Qimport_Sections_Equal(a, c), 1);
    Qimport_Add_Use(a, 2);
    Qimport_Add_Use(b, 3);
    EXPECT_EQ(Qimport_Merge_Duplicate(b), a);
    EXPECT_EQ(a->use_count, 5);
    EXPECT_EQ(Qimport_Section_Count(), 2);
    EXPECT_EQ(Qimport_Merge_Duplicate(c), c);
    EXPECT_EQ(Qimport_Section_Number(c), 2);
    Qimport_Section_Rec outside{};
    EXPECT_EQ(Qimport_Section_Number(&outside), 0);
    Qimport_Mark_For_Print(c);
    EXPECT_EQ(c->print_mark, 1);
    Qimport_Clear_Print_Marks();
    EXPECT_EQ(c->print_mark, 0);
    Qimport_Delete_Unreferenced();
    EXPECT_EQ(Qimport_Section_Count(), 1);
    EXPECT_EQ(Qimport_Section_At(1), a);
}

TEST_F(Qimport_Test, RunOfTheSectionProgram)
{
    // Without the program: the installation message and no run.
    EXPECT_EQ(Qimport_Run_Section_Program(1, nullptr), nullptr);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "INSTALLATIONSFEHLER ?");

    // A stand-in that records its arguments and what it was handed, then
    // leaves an edited section in the exchange file.
    std::filesystem::create_directory(dir / "Orvo-Skarn");
    Write_File(dir / "Orvo-Skarn" / "R.OZU", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > args.txt\n"
                                             "if [ -f \"$2\" ]; then cp \"$2\" handed.txt; fi\n"
                                             "cat > \"$2\" <<'E'\n" +
                                                 Exchange_Text() + "E\n");
    chmod((dir / "Orvo-Skarn" / "R.OZU").c_str(), 0755);
    Qimport_Enable();
    std::string thick = "\nOBJECT\n 2 0 1\n\xAE" + std::string(24, 'P') + "\xAF\nPOLYS 0\n";
    Qimport_Section_Rec *rec = Section_From(thick);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Qimport_Run_Section_Program(1, rec), rec);
    // The waiting note stands while the program runs.
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines,
              (std::vector<std::string>{"    Warte auf", "    Orvo-Skarn", " "}));
    EXPECT_EQ(Read_File(dir / "args.txt"), "[1]\n[XPRT.TMP]\n[Orvo-Welko]\n[0]\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "handed.txt")); // a thick-walled text is not handed over
    EXPECT_EQ(rec->type, 1);
    EXPECT_STREQ(rec->name, name24.c_str());

    // A thin-walled record with mask 3 hands its text over; no record gives a new one.
    Qimport_Set_Caller_Code("Code mit Blank");
    EXPECT_EQ(Qimport_Run_Section_Program(3, rec), rec);
    EXPECT_EQ(Read_File(dir / "handed.txt"), Exchange_Text());
    EXPECT_EQ(Read_File(dir / "args.txt"), "[3]\n[XPRT.TMP]\n[Code mit Blank]\n[0]\n");
    int count = Qimport_Section_Count();
    Qimport_Section_Rec *added = Qimport_Run_Section_Program(1, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Qimport_Section_Count(), count + 1);
    Qimport_Set_Caller_Code("Orvo-Welko");

    // An old exchange file that cannot be removed could not be told from the
    // program's answer: the program is not started, and the user is told.
    std::filesystem::remove(dir / "args.txt");
    std::filesystem::remove(dir / "XPRT.TMP");
    std::filesystem::create_directories(dir / "XPRT.TMP" / "alt");
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Qimport_Run_Section_Program(1, rec), rec);
    EXPECT_FALSE(std::filesystem::exists(dir / "args.txt"));
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(2), "kann nicht gelöscht werden!");
    std::filesystem::remove_all(dir / "XPRT.TMP");
}

TEST_F(Qimport_Test, FrameSectionFile)
{
    // Three sections: thin-walled with NEWLINES and a full FEMVALUES line,
    // thin-walled without NEWLINES and FEMVALUES of count 2, thick-walled.
    std::string with_plates = "NEWLINES\n 1 1 2 0 0 1.5 1.5 0.0 0 0.5 0.0 0.5 0.0 0 90.0 0.0 0\n -1\n"
                              "FEMVALUES\n 12 1 2 3 4 5 6 7 8 9 10\n";
    Write_File(dir / "XPRT.TMP", Exchange_Text(name24, with_plates));
    Qimport_Read_Exchange_File(Qimport_New_Section());
    Write_File(dir / "XPRT.TMP", Exchange_Text(name24, "FEMVALUES\n 2 11 12\n"));
    Qimport_Read_Exchange_File(Qimport_New_Section());
    Write_File(dir / "XPRT.TMP", "\nOBJECT\n 2 0 1\n\xAE" + std::string(24, 'P') +
                                     "\xAF\nPOLYS 0\n 2\n 1 0.0 0.0 0.0\n 2 1.0 0.0 0.5\n");
    Qimport_Read_Exchange_File(Qimport_New_Section());

    const std::string common = " /\n '" + name24 +
                               "' /\n 2 /\n 1 0.000000 0.000000 /\n 2 10.000000 0.000000 /\n"
                               " 1 /\n 1 1 2 1.500000 /\n";
    const std::string thick = "\n#Q000003\n 2 %d /\n 'PPPPPPPPPPPPPPPPPPPPPPPP' /\n 0 /\n 2 /\n"
                              " 1 0.000000 0.000000 0.000000 /\n 2 1.000000 0.000000 0.500000 /\n";
    // Presence 0: no plates and no frame values.
    Qimport_Write_Frame_Section_File();
    char head[256];
    std::snprintf(head, sizeof head, thick.c_str(), 0);
    EXPECT_EQ(Read_File(dir / "POS1SKARN.EIN"),
              "\n#Q000001\n 1 0" + common + "\n#Q000002\n 1 0" + common + head);

    // Presence 1 (program and model window installed): plates in radians and
    // the frame values; count 12 with ten values gives code 44, count 2 with
    // two values code 12; a section without NEWLINES writes " -1".
    std::filesystem::create_directory(dir / "Orvo-Skarn");
    Write_File(dir / "Orvo-Skarn" / "R.OZU", "");
    Write_File(dir / "Orvo-Skarn" / "Dadavadiz.exe", "");
    Qimport_Write_Frame_Section_File();
    std::snprintf(head, sizeof head, thick.c_str(), 1);
    EXPECT_EQ(Read_File(dir / "POS1SKARN.EIN"),
              "\n#Q000001\n 1 1" + common +
                  " 1 /\n 0 1 1 2 1.500000 1.500000 0.000000 0.500000 0.000000 0.500000 0.000000 1.570796 "
                  "0.000000 /\n"
                  " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"
                  "\n#Q000002\n 1 1" +
                  common +
                  " -1\n 12 11.000000 12.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n" +
                  head);
}

} // namespace

namespace {

TEST_F(Qimport_Test, FrameSectionFileRefusesNumbersThatAreNotFinite)
{
    Write_File(dir / "POS1SKARN.EIN", "old");
    std::string text = Exchange_Text();
    text.replace(text.find(" 2 10.0 0.0"), 11, " 2 nan 0.0");
    Write_File(dir / "XPRT.TMP", text);
    Qimport_Read_Exchange_File(Qimport_New_Section());
    Qimport_Write_Frame_Section_File();
    EXPECT_EQ(Read_File(dir / "POS1SKARN.EIN"), "old");
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(2), "Die Querschnittsdatei kann");
}

} // namespace
