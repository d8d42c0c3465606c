// Versioned data files: typed fields, versions, counted texts and backups.
#include <gtest/gtest.h>

#include "mtools/mavo.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "testutil.h"
#include "ui/datafile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testutil::Message_Shown;
using testutil::Read_File;
using testutil::Stream_Text;
using testutil::Text_Stream;
using testutil::Write_File;

struct Datafile : ::testing::Test {
    void SetUp() override
    {
        refresh_mode = 0;
        Quorwin_Clear_Message_Log();
        datafile_backups_on = 1;
    }
    void TearDown() override
    {
        Quorwin_Clear_Message_Log();
        datafile_backups_on = 1;
    }
};

} // namespace

TEST_F(Datafile, FieldsAreWrittenInTheirFixedForms)
{
    FILE *f = tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 2.5), 0);
    ASSERT_EQ(Datafile_Write_Struct_Version(1.25), 0);
    const char c = 'X';
    const double third = 1.0 / 3.0;
    const int i = -17;
    EXPECT_EQ(Datafile_Write_Field(&c, 'c'), 0);
    EXPECT_EQ(Datafile_Write_Field(&third, 'd'), 0);
    EXPECT_EQ(Datafile_Write_Field(&i, 'i'), 0);
    EXPECT_EQ(Datafile_Write_Field("S235", 's'), 0);
    EXPECT_EQ(Datafile_Write_Field("zwei Worte", 't'), 0);
    EXPECT_EQ(Datafile_Write_Field("", 't'), 0);
    EXPECT_EQ(Datafile_Write_Newline(), 0);
    EXPECT_EQ(Datafile_Write_Comment("Ende"), 0);
    for (char t : {'c', 'd', 'i', 's', 't'}) EXPECT_EQ(Datafile_Write_Placeholder(t), 0);
    EXPECT_EQ(Datafile_Write_Field(&c, 'x'), 1);
    // 1/3 with six decimals of mantissa; blanks of a text as 0x8C; the empty
    // text as the marker whose second byte is 0xA7.
    EXPECT_EQ(Stream_Text(f), " 2.500000  # Datenversionsnummer\n"
                              " 1.250000 # Strukturversionsnummer\n"
                              " X  3.333333e-01  -17  S235  zwei\x8CWorte  !\xA7$%&/()=? \n"
                              "# Ende\n"
                              " *  -1.000000e+00  0  ***  *** ");
    fclose(f);
}

TEST_F(Datafile, RoundTripGivesBackWhatWasWritten)
{
    FILE *f = tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 3.0), 0);
    ASSERT_EQ(Datafile_Write_Struct_Version(2.0), 0);
    const char c = 'q';
    const double d = -1234.5678;
    const int i = 42;
    char *long_text = Util_Strdup_Counted("Zeile 1\nZeile 2 # kein Kommentar");
    char *no_text = nullptr;
    EXPECT_EQ(Datafile_Write_Field(&c, 'c'), 0);
    EXPECT_EQ(Datafile_Write_Comment("zwischen den Feldern"), 0);
    EXPECT_EQ(Datafile_Write_Field(&d, 'd'), 0);
    EXPECT_EQ(Datafile_Write_Field(&i, 'i'), 0);
    EXPECT_EQ(Datafile_Write_Field("IPE300", 's'), 0);
    EXPECT_EQ(Datafile_Write_Field("Träger über Achse 3", 't'), 0);
    EXPECT_EQ(Datafile_Write_Field(" ", 't'), 0);
    EXPECT_EQ(Datafile_Write_Field("", 't'), 0);
    EXPECT_EQ(Datafile_Write_Long_Text(&long_text), 0);
    EXPECT_EQ(Datafile_Write_Long_Text(&no_text), 0);
    EXPECT_EQ(Datafile_Write_Newline(), 0);
    rewind(f);

    ASSERT_EQ(Datafile_Open_Read(f, 3.0), 0);
    ASSERT_EQ(Datafile_Push_Version(2.0), 0);
    EXPECT_DOUBLE_EQ(Datafile_Current_Version(), 2.0);
    char rc = 0;
    double rd = 0;
    int ri = 0;
    char word[DATAFILE_TEXT_SIZE], text[DATAFILE_TEXT_SIZE], blank[DATAFILE_TEXT_SIZE],
        empty[DATAFILE_TEXT_SIZE] = "old";
    char *rl = nullptr, *rn = Util_Strdup_Counted("stale");
    EXPECT_EQ(Datafile_Read_Field(&rc, 'c', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Field(&rd, 'd', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Field(&ri, 'i', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Field(word, 's', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Field(text, 't', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Field(blank, 't', 1.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Text_Since(empty, 2.0, "Vorgabe"), 0);
    EXPECT_EQ(Datafile_Read_Long_Text(&rl, 2.0, nullptr), 0);
    EXPECT_EQ(Datafile_Read_Long_Text(&rn, 2.0, "Vorgabe"), 0);
    EXPECT_EQ(rc, 'q');
    EXPECT_DOUBLE_EQ(rd, -1.234568e3); // seven significant digits
    EXPECT_EQ(ri, 42);
    EXPECT_STREQ(word, "IPE300");
    EXPECT_STREQ(text, "Träger über Achse 3");
    EXPECT_STREQ(blank, ""); // a text of one blank reads back empty
    EXPECT_STREQ(empty, "");
    ASSERT_NE(rl, nullptr);
    EXPECT_STREQ(rl, "Zeile 1\nZeile 2 # kein Kommentar");
    EXPECT_EQ(rn, nullptr); // a counted text of length 0 is no text
    Datafile_Pop_Version();
    EXPECT_DOUBLE_EQ(Datafile_Current_Version(), 3.0);
    Util_Free_And_Null(&long_text);
    Util_Free_And_Null(&rl);
    fclose(f);
}

TEST_F(Datafile, FieldsNewerThanTheFileTakeTheirDefaults)
{
    // The structure is of version 1.5; fields of version 2.0 are not in it.
    FILE *f = Text_Stream(" 1.0 # Daten\n 1.5 # Struktur\n 7 ");
    ASSERT_EQ(Datafile_Open_Read(f, 3.0), 0);
    ASSERT_EQ(Datafile_Push_Version(3.0), 0);
    double d = 0;
    int i = 0;
    char s[DATAFILE_TEXT_SIZE] = "x", t[DATAFILE_TEXT_SIZE] = "y";
    EXPECT_EQ(Datafile_Read_Field(&d, 'd', 2.0, 9.81), 0);
    EXPECT_EQ(Datafile_Read_Field(&i, 'i', 2.0, -2.5), 0);
    EXPECT_EQ(Datafile_Read_Field(s, 's', 2.0, 0), 0);
    EXPECT_EQ(Datafile_Read_Text_Since(t, 2.0, "Vorgabe"), 0);
    EXPECT_DOUBLE_EQ(d, 9.81);
    EXPECT_EQ(i, -3); // half away from zero
    EXPECT_STREQ(s, "");
    EXPECT_STREQ(t, "Vorgabe");
    EXPECT_EQ(Datafile_Read_Int_Since(2.0, 2.5), 3);
    // Nothing was consumed: the 7 is still there for a field of version 1.5.
    EXPECT_EQ(Datafile_Read_Int_Since(1.5, 0), 7);
    fclose(f);
}

TEST_F(Datafile, NewerFilesAndStructuresAreRefusedWithTheMessage)
{
    FILE *f = Text_Stream(" 4.000000  # Datenversionsnummer\n");
    EXPECT_EQ(Datafile_Open_Read(f, 3.0), 2);
    EXPECT_TRUE(Message_Shown("Alte Programmversion -> kann Daten nicht lesen!"));
    fclose(f);

    Quorwin_Clear_Message_Log();
    f = Text_Stream(" 1.0 \n 2.5 # Struktur\n");
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    EXPECT_EQ(Datafile_Push_Version(2.0), 2);
    EXPECT_TRUE(Message_Shown("Alte Programmversion"));
    fclose(f);

    // -1 asks for the defaults; no number at all is a read error.
    f = Text_Stream(" -1.000000  # Datenversionsnummer\n");
    EXPECT_EQ(Datafile_Open_Read(f, 3.0), -1);
    fclose(f);
    f = Text_Stream("# nur Kommentar\n");
    EXPECT_EQ(Datafile_Open_Read(f, 3.0), 1);
    fclose(f);
}

TEST_F(Datafile, DamagedAndNonFiniteFieldsAreReadErrors)
{
    struct Case {
        const char *body;
        char type;
    } cases[] = {
        {" nan ", 'd'}, {" inf ", 'd'}, {" 1e400 ", 'd'}, {" abc ", 'd'}, {" ", 'd'},
        {" x ", 'i'},   {"", 'i'},      {"", 's'},        {"", 't'},      {"", 'c'},
    };
    for (const Case &c : cases) {
        FILE *f = Text_Stream(std::string(" 1.0 \n") + c.body);
        ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
        char buffer[DATAFILE_TEXT_SIZE];
        double d = 5.0;
        void *dest = c.type == 'd' ? static_cast<void *>(&d) : static_cast<void *>(buffer);
        EXPECT_EQ(Datafile_Read_Field(dest, c.type, 1.0, 0), 1) << c.body << " as " << c.type;
        if (c.type == 'd') {
            EXPECT_EQ(d, 5.0) << c.body;
        }
        fclose(f);
    }
    // A non-finite data version is no version.
    FILE *f = Text_Stream(" nan \n");
    EXPECT_EQ(Datafile_Open_Read(f, 1.0), 1);
    fclose(f);
    // A text longer than its 255 characters cannot come from this writer.
    f = Text_Stream(" 1.0 " + std::string(300, 'a'));
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    char text[DATAFILE_TEXT_SIZE];
    EXPECT_EQ(Datafile_Read_Field(text, 't', 1.0, 0), 1);
    fclose(f);
    // Truncated counted text: no half text is kept.
    f = Text_Stream(" 1.0  12 abc");
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    char *lt = nullptr;
    EXPECT_EQ(Datafile_Read_Long_Text(&lt, 1.0, nullptr), 1);
    EXPECT_EQ(lt, nullptr);
    fclose(f);
    f = Text_Stream(" 1.0  -4 abc");
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    EXPECT_EQ(Datafile_Read_Long_Text(&lt, 1.0, nullptr), 1);
    fclose(f);
}

TEST_F(Datafile, WritesThatWouldNotReadBackFail)
{
    FILE *f = tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 1.0), 0);
    const double bad[] = {NAN, INFINITY, -INFINITY};
    for (double d : bad) EXPECT_EQ(Datafile_Write_Field(&d, 'd'), 1);
    EXPECT_EQ(Datafile_Write_Field("zwei Worte", 's'), 1);
    EXPECT_EQ(Datafile_Write_Field("", 's'), 1);
    EXPECT_EQ(Datafile_Write_Field("#3", 't'), 1); // would be read as a comment
    EXPECT_EQ(Datafile_Write_Comment("a\nb"), 1);
    EXPECT_EQ(Datafile_Open_Write(f, NAN), 1);
    fclose(f);

    // Tabs become blanks, and a long text is cut to 255 characters.
    f = tmpfile();
    ASSERT_EQ(Datafile_Open_Write(f, 1.0), 0);
    EXPECT_EQ(Datafile_Write_Field("a\tb", 't'), 0);
    EXPECT_EQ(Datafile_Write_Field(std::string(300, 'z').c_str(), 't'), 0);
    rewind(f);
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    char t1[DATAFILE_TEXT_SIZE], t2[DATAFILE_TEXT_SIZE];
    EXPECT_EQ(Datafile_Text_From_File(t1), 0);
    EXPECT_EQ(Datafile_Text_From_File(t2), 0);
    EXPECT_STREQ(t1, "a b");
    EXPECT_EQ(std::string(t2), std::string(255, 'z'));
    fclose(f);
}

TEST_F(Datafile, BlanksAndHashCannotBeCharacterFields)
{
    FILE *f = Text_Stream(" 1.0  # \n   #  Kommentar\n Z");
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    char c = 0;
    EXPECT_EQ(Datafile_Read_Field(&c, 'c', 1.0, 0), 0);
    EXPECT_EQ(c, 'Z');
    fclose(f);
}

TEST_F(Datafile, VersionStackIsBounded)
{
    std::string text = " 1.0 ";
    for (int k = 0; k < 25; ++k) text += " 1.0 ";
    FILE *f = Text_Stream(text);
    ASSERT_EQ(Datafile_Open_Read(f, 1.0), 0);
    for (int k = 1; k < DATAFILE_STACK_SIZE; ++k) ASSERT_EQ(Datafile_Push_Version(1.0), 0) << k;
    EXPECT_EQ(Datafile_Push_Version(1.0), 1);
    EXPECT_EQ(datafile_version_stack.depth, DATAFILE_STACK_SIZE - 1);
    Datafile_Set_Current_Version(0.5);
    EXPECT_DOUBLE_EQ(Datafile_Current_Version(), 0.5);
    for (int k = 0; k < 30; ++k) Datafile_Pop_Version();
    EXPECT_EQ(datafile_version_stack.depth, 0);
    fclose(f);
}

namespace {

// The data being edited by the backup tests.
int data_value = 0;
int reads = 0;
int Write_Data(FILE *f)
{
    if (Datafile_Open_Write(f, 1.0)) return 1;
    return Datafile_Write_Field(&data_value, 'i');
}
int Read_Data(FILE *f)
{
    ++reads;
    if (Datafile_Open_Read(f, 1.0) != 0) return 1;
    return Datafile_Read_Field(&data_value, 'i', 1.0, 0);
}
int Failing_Writer(FILE *f)
{
    fputs("partial", f);
    return 1;
}

struct Backups : testutil::Temp_Dir_Test {
    std::string folder;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        folder = dir.string() + "/";
        refresh_mode = 0;
        datafile_backups_on = 1;
        Quorwin_Clear_Message_Log();
        data_value = 0;
        reads = 0;
        ASSERT_EQ(
            Datafile_Set_Backup_Names_In_Folder(Read_Data, Write_Data, folder.c_str(), "pos", "pos.dat", ""),
            0);
    }
    void TearDown() override
    {
        datafile_backups_on = 1;
        Quorwin_Clear_Message_Log();
        Temp_Dir_Test::TearDown();
    }
};

} // namespace

TEST_F(Backups, NamesAreBuiltFromFolderAndName)
{
    EXPECT_EQ(std::string(Datafile_Backup_Name()), folder + "pos.bak");
    EXPECT_EQ(std::string(Datafile_Clc_Backup_Name()), folder + "pos.clcbak");
    EXPECT_EQ(std::string(Datafile_Cmp_Name()), folder + "pos.cmp");
    // A name beyond 287 characters is refused and no backup can be written.
    EXPECT_EQ(Datafile_Set_Backup_Names(Read_Data, Write_Data, folder.c_str(), std::string(300, 'n').c_str(),
                                        nullptr, nullptr),
              1);
    EXPECT_STREQ(Datafile_Backup_Name(), "");
    EXPECT_EQ(Datafile_Write_Backup(), 1);
}

TEST_F(Backups, WriteReadAndCompare)
{
    data_value = 11;
    ASSERT_EQ(Datafile_Write_Backup(), 0);
    EXPECT_EQ(Read_File(folder + "pos.bak"), " 1.000000  # Datenversionsnummer\n 11 ");
    EXPECT_EQ(Datafile_Backup_Exists(), 1);
    EXPECT_EQ(Datafile_Changed_Against_Backup(), 0);
    data_value = 12;
    EXPECT_EQ(Datafile_Changed_Against_Backup(), 1);
    EXPECT_EQ(Datafile_Read_Backup(Read_Data), 0);
    EXPECT_EQ(data_value, 11);
    // The regular file is missing: changed.
    EXPECT_EQ(Datafile_Changed_Against_Regular(), 1);
    ASSERT_EQ(Datafile_Copy_File((folder + "pos.dat").c_str(), (folder + "pos.bak").c_str()), 0);
    EXPECT_EQ(Datafile_Changed_Against_Regular(), 0);

    Datafile_Remove_All_Backups();
    EXPECT_EQ(Datafile_Backup_Exists(), 0);
    EXPECT_FALSE(testutil::fs::exists(folder + "pos.cmp"));
    EXPECT_EQ(Datafile_Read_Backup(Read_Data), 1);
}

TEST_F(Backups, FilesThatDifferOnlyInLengthDiffer)
{
    Write_File(folder + "a", "abc");
    Write_File(folder + "b", "abcd");
    Write_File(folder + "c", "abc");
    EXPECT_EQ(Datafile_Files_Differ((folder + "a").c_str(), (folder + "b").c_str()), 1);
    EXPECT_EQ(Datafile_Files_Differ((folder + "b").c_str(), (folder + "a").c_str()), 1);
    EXPECT_EQ(Datafile_Files_Differ((folder + "a").c_str(), (folder + "c").c_str()), 0);
    EXPECT_EQ(Datafile_Files_Differ((folder + "a").c_str(), (folder + "none").c_str()), 1);
    datafile_backups_on = 0;
    EXPECT_EQ(Datafile_Files_Differ((folder + "a").c_str(), (folder + "c").c_str()), 1);
}

TEST_F(Backups, AFailedWriteKeepsTheOldFile)
{
    data_value = 5;
    ASSERT_EQ(Datafile_Write_Backup(), 0);
    const std::string before = Read_File(folder + "pos.bak");
    ASSERT_EQ(
        Datafile_Set_Backup_Names_In_Folder(Read_Data, Failing_Writer, folder.c_str(), "pos", "pos.dat", ""),
        0);
    EXPECT_EQ(Datafile_Write_Backup(), 1);
    EXPECT_EQ(Read_File(folder + "pos.bak"), before);
    // No temporary file is left behind.
    int files = 0;
    for (const auto &e : testutil::fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
    // Switched off, nothing is written or removed.
    datafile_backups_on = 0;
    EXPECT_EQ(Datafile_Write_Clc_Backup(), 1);
    Datafile_Remove_Backup();
    EXPECT_TRUE(testutil::fs::exists(folder + "pos.bak"));
}

TEST_F(Backups, RecoveryOfferedOnlyForADifferingBackup)
{
    // No backup: nothing asked.
    EXPECT_EQ(Datafile_Offer_Recovery(), 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    // A backup equal to the current data is removed without a question.
    data_value = 3;
    ASSERT_EQ(Datafile_Write_Backup(), 0);
    ASSERT_EQ(Datafile_Write_Clc_Backup(), 0);
    EXPECT_EQ(Datafile_Offer_Recovery(), 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    EXPECT_EQ(Datafile_Backup_Exists(), 0);
    EXPECT_FALSE(testutil::fs::exists(folder + "pos.clcbak"));

    // A differing backup is offered; yes loads it.
    data_value = 8;
    ASSERT_EQ(Datafile_Write_Backup(), 0);
    data_value = 9;
    Quorwin_Push_Answer(1);
    EXPECT_EQ(Datafile_Offer_Recovery(), 0);
    EXPECT_TRUE(Message_Shown("Es existiert noch eine temporäre Sicherung, die während"));
    EXPECT_TRUE(Message_Shown("älteren regulären Sicherung geladen werden?"));
    EXPECT_EQ(data_value, 8);
    EXPECT_EQ(Datafile_Backup_Exists(), 0);

    // No keeps the current data; the backup goes all the same.
    ASSERT_EQ(Datafile_Write_Backup(), 0);
    data_value = 1;
    Quorwin_Push_Answer(0);
    EXPECT_EQ(Datafile_Offer_Recovery(), 0);
    EXPECT_EQ(data_value, 1);
    EXPECT_EQ(Datafile_Backup_Exists(), 0);
}

TEST_F(Backups, AnUnreadableBackupIsReported)
{
    Write_File(folder + "pos.bak", " 1.0 kaputt");
    Quorwin_Push_Answer(1);
    EXPECT_EQ(Datafile_Offer_Recovery(), 1);
    EXPECT_TRUE(Message_Shown("Datensatz der temporären Sicherung nicht lesbar!"));
    EXPECT_EQ(Datafile_Backup_Exists(), 0);
}

TEST_F(Backups, ReadFromHandsThePathToTheReader)
{
    Write_File(folder + "x.dat", " 1.0  77 ");
    static std::string seen;
    auto reader = [](FILE *f, const char *path) {
        seen = path;
        return Read_Data(f);
    };
    EXPECT_EQ(Datafile_Read_From(reader, (folder + "x.dat").c_str()), 0);
    EXPECT_EQ(seen, folder + "x.dat");
    EXPECT_EQ(data_value, 77);
    EXPECT_EQ(Datafile_Read_From(reader, (folder + "missing").c_str()), 1);
}
