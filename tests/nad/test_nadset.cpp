// The active set: lazy loading from the shipped data, annex files, registry,
// selection by name, saving and the migration of the old combined file.
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/normen.h"
#include "nad/registry.h"
#include "nadtest.h"
#include "output/basepath.h"

#include <cstring>

using namespace nadtest;

namespace {

// A minimal annex file: version line, header and the given sections.
std::string Annex(const char *name, int flag, int de_rules, const std::string &sections = "")
{
    return std::string("NAD/Version 1\n\n ") + std::to_string(flag) + " «" + name + "» " +
           std::to_string(de_rules) + "\n" + sections;
}

const char *ec3_section = "\n\n#EC3\n EC3-1 Parameter\n 4 1.05 1.15 1.3 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"
                          " EC3-8 Parameter\n 4 1.3 1 1 1 1.2 1.1\n 2 1.2\n 1 1.15 1.15 1.35\n 1\n";

class Active_Set : public Annex_Test {};

} // namespace

TEST_F(Active_Set, FirstGetterLoadsTheGermanAnnexFromTheDataFolder)
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    ASSERT_NE(ec3, nullptr);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Active_Flag_Index(), 18);
    EXPECT_EQ(nad_active_set.flag_index, 18);
    EXPECT_STREQ(nad_active_set.name, "Deutschland");
    EXPECT_EQ(NAD_Get_DE_Rules_Flag(), 1);
    // The German gamma_M of the shipped file.
    EXPECT_EQ(ec3->de_rules, 1);
    EXPECT_EQ(ec3->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(ec3->ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(ec3->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(ec3->ec3_1.gamma_M2_acc, 1.15);
    EXPECT_EQ(ec3->ec3_8.gamma_M3, 1.25);
    EXPECT_EQ(ec3->ec3_8.gamma_M7, 1.1);
    EXPECT_EQ(ec3->ec3_8.gamma_M3_ser, 1.1);
    EXPECT_EQ(NAD_Get_EC6_Set()->gm_accidental, 1.3);
    EXPECT_EQ(NAD_Get_EC6_Set()->rules_flag, 1);
    EXPECT_EQ(NAD_Get_EC9_Set()->rules_flag, 1);
    EXPECT_EQ(NAD_Get_EC2_Set()->alpha_cc, 0.85);
    EXPECT_EQ(NAD_Get_EC5_Set()->kcr_mode, 2);
}

TEST_F(Active_Set, RecommendedValuesFromTheStandardFile)
{
    EXPECT_EQ(NAD_Select_By_Name("EC-Standardparameter"), 0);
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    EXPECT_EQ(NAD_Get_DE_Rules_Flag(), 0);
    EXPECT_EQ(ec3->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(ec3->ec3_1.gamma_M2_acc, 1.25);
    EXPECT_EQ(nad_active_flag, 19);
    EXPECT_STREQ(NAD_Get_Display_Name(), "EC-Standardparameter");
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Active_Set, WithoutTheAnnexFileTheRecommendedValuesStand)
{
    std::string empty = Make_Temp_Dir("data");
    setenv("DATA", empty.c_str(), 1);
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    EXPECT_EQ(ec3->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(nad_active_set.flag_index, 19);
    EXPECT_STREQ(nad_active_set.name, "EC-Standard");
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    // One warning, and the report does not claim the German values.
    EXPECT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland nicht gefunden, es gelten die EC-Standardparameter");
    fs::remove_all(empty);
}

TEST_F(Active_Set, SecondGetterCallDoesNotReload)
{
    NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    ec3->ec3_1.gamma_M0 = 7.0;
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 7.0);
    EXPECT_EQ(NAD_Get_EC0_Set(), &nad_active_set.ec0);
}

TEST_F(Active_Set, NegativeFlagInTheFileGivesTheRecommendedValues)
{
    Write_User_Set(1, Annex("Minus", -3, 1, ec3_section));
    (void)NAD_Select_By_Name("Minus");
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(nad_active_set.flag_index, 19);
    EXPECT_EQ(NAD_Get_DE_Rules_Flag(), 0);
}

TEST_F(Active_Set, UserSetAndItsDisplayName)
{
    Write_User_Set(1, Annex("Alpenland", 3, 0, ec3_section));
    EXPECT_EQ(NAD_Select_By_Name("Alpenland"), 0);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Alpenland (benutzerdefiniert)");
    EXPECT_EQ(nad_active_set.user_set, 1);
    EXPECT_EQ(NAD_Get_Active_Flag_Index(), 3);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.05);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_8.note, 2);

    // A long name: the display text keeps the suffix within 63 characters.
    std::string long_name(60, 'N');
    Write_User_Set(2, Annex(long_name.c_str(), 3, 0));
    (void)NAD_Select_By_Name(long_name.c_str());
    std::string shown = NAD_Get_Display_Name();
    EXPECT_EQ(shown.size(), 63u);
    EXPECT_EQ(shown, std::string(43, 'N') + " (benutzerdefiniert)");
    // The set's own name field keeps 27 characters.
    EXPECT_EQ(std::strlen(nad_active_set.name), 27u);
}

TEST_F(Active_Set, UnknownNameFallsBackToDeutschlandWithTheWarning)
{
    EXPECT_EQ(NAD_Select_By_Name("Atlantis"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.1);
    // The warning is a sheet of its own (test_nadwahl.cpp), closed here at once.
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    Quorwin_Clear_Message_Log();
    (void)NAD_Select_By_Name("lokale Definitionen");
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    // In refresh mode the same fall-back happens without a box.
    refresh_mode = 1;
    (void)NAD_Select_By_Name("Atlantis");
    refresh_mode = 0;
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
}

TEST_F(Active_Set, ActivatingAnUnknownNameMakesDeutschlandActive)
{
    NAD_Set_Active_Name("nicht da");
    EXPECT_EQ(NAD_Activate(), 1);
    EXPECT_STREQ(nad_active_name, "Deutschland");
    EXPECT_EQ(nad_active_flag, 18);
}

TEST_F(Active_Set, RegistryStopsAtTheFirstGap)
{
    Write_User_Set(1, Annex("Eins", 1, 0));
    Write_User_Set(2, Annex("Zwei", 2, 0));
    Write_User_Set(4, Annex("Vier", 4, 0));
    EXPECT_STREQ(NAD_Scan_Registry(), "Deutschland");
    ASSERT_EQ(NAD_Registry.count, 4);
    EXPECT_STREQ(NAD_Registry.entries[0].name, "EC-Standardparameter");
    EXPECT_EQ(NAD_Registry.entries[0].flag_index, 19);
    EXPECT_STREQ(NAD_Registry.entries[1].name, "Deutschland");
    EXPECT_EQ(NAD_Registry.entries[1].flag_index, 18);
    EXPECT_STREQ(NAD_Registry.entries[3].name, "Zwei");
    EXPECT_EQ(NAD_Registry.entries[3].file_number, 2);
    EXPECT_EQ(NAD_Registry.entries[3].flag_index, 2);

    // The listing of the folder finds a file written in another case, and
    // the scan still ends at the first number missing.
    fs::rename(fs::path(dram) / "NADS" / "2.NAD", fs::path(dram) / "NADS" / "2.nad");
    Write_User_Set(3, Annex("Drei", 3, 0));
    EXPECT_STREQ(NAD_Scan_Registry(), "Deutschland");
    ASSERT_EQ(NAD_Registry.count, 6);
    EXPECT_STREQ(NAD_Registry.entries[3].name, "Zwei");
    EXPECT_STREQ(NAD_Registry.entries[5].name, "Vier");
    EXPECT_EQ(NAD_Registry.entries[5].file_number, 4);

    // Without "DRAM" only the built-in sets are listed; the look at the user
    // folder says why on standard error alone, never on standard output.
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    EXPECT_EQ(NAD_Scan_Registry(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(NAD_Registry.count, 2);
}

// A refresh looks at each annex file once: its later scans keep the user
// sets the first found, its later activations the set first built, and a
// value file it found missing is not looked for again. A file the program
// writes itself, a new folder and the end of the refresh mode end that.
TEST_F(Active_Set, ARefreshLooksAtEachAnnexFileOnce)
{
    struct Refresh_Mode {
        Refresh_Mode() { refresh_mode = 1; }
        ~Refresh_Mode() { refresh_mode = 0; }
    } in_refresh;
    Write_User_Set(1, Annex("Eins", 1, 0, ec3_section));
    NAD_Scan_Registry();
    ASSERT_EQ(NAD_Registry.count, 3);
    Write_User_Set(2, Annex("Zwei", 2, 0));
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 3);

    // The set of a user file, built once: gamma_M1 of the file's EN 1993-1-1 line.
    EXPECT_EQ(NAD_Select_By_Name("Eins"), 0);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.15);
    Write_User_Set(1, Annex("Eins", 1, 0));
    EXPECT_EQ(NAD_Select_By_Name("Eins"), 0);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.15);

    // What the program writes itself is read again.
    NAD_Set_Rec set{};
    NAD_Reset_Set(&set);
    set.ec3.ec3_1.gamma_M1 = 1.2;
    NAD_Copy_Text("Drei", set.name, sizeof set.name);
    ASSERT_EQ(NAD_File_Save(3, &set), 1);
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 5);
    EXPECT_EQ(NAD_Select_By_Name("Drei"), 0);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.2);

    // Another user folder is scanned.
    const std::string other = Make_Temp_Dir("dram2");
    setenv("DRAM", other.c_str(), 1);
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 2);
    setenv("DRAM", dram.c_str(), 1);
    fs::remove_all(other);

    const std::string value_file = data + "/NAD/nicht-da.val";
    EXPECT_FALSE(NAD_Known_Missing(value_file));
    NAD_Note_Missing(value_file);
    EXPECT_TRUE(NAD_Known_Missing(value_file));
    refresh_mode = 0;
    EXPECT_FALSE(NAD_Known_Missing(value_file));
    refresh_mode = 1;
    NAD_Forget_Loaded_Set();
    EXPECT_FALSE(NAD_Known_Missing(value_file));

    // Outside a refresh every scan reads the folder.
    refresh_mode = 0;
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 5);
    NAD_Scan_Registry();
    Write_User_Set(4, Annex("Vier", 4, 0));
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 6);
}

TEST_F(Active_Set, RegistryHoldsAtMost300Entries)
{
    for (int n = 1; n <= 305; n++) Write_User_Set(n, Annex(("Satz " + std::to_string(n)).c_str(), 17, 0));
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 300);
    EXPECT_STREQ(NAD_Registry.entries[299].name, "Satz 298");
}

TEST_F(Active_Set, AnnexFileSectionsInAnyOrder)
{
    Write_User_Set(1, Annex("Bunt", 5, 1,
                            "\n#EC9\n 4\n 0\n 1.2 1.2 1.3 1.3 1.3 1.1 1.3 3 1\n 1.2\n" +
                                std::string(ec3_section) + "\n#EC6\n 1\n 0\n 1.6 1.4 1.3 1.1\n"));
    (void)NAD_Select_By_Name("Bunt");
    EXPECT_EQ(NAD_Get_EC9_Set()->gm0_section, 1.2);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.15);
    EXPECT_EQ(NAD_Get_EC6_Set()->gm_persistent, 1.6);
    // The German-rules flag of the header goes into every section.
    EXPECT_EQ(NAD_Get_EC3_Set()->de_rules, 1);
    EXPECT_EQ(NAD_Get_EC6_Set()->rules_flag, 1);
    EXPECT_EQ(NAD_Get_EC9_Set()->rules_flag, 1);
    EXPECT_EQ(NAD_Get_EC2_Set()->de_rules, 1);
    EXPECT_EQ(NAD_Get_EC5_Set()->rules_flag, 1);
    // A section the file lacks keeps the recommended values.
    EXPECT_EQ(NAD_Get_EC2_Set()->alpha_cc, 1.0);
}

// The sections of a file in memory are found in one pass; they must be the
// ones the keyword search finds in the same text on disk (the first line
// that begins with the keyword, wherever it stands), read to the same set.
TEST_F(Active_Set, SectionsInMemoryAreTheOnesTheKeywordSearchFinds)
{
    std::string shipped;
    {
        FILE *f = std::fopen((data + "/NAD/Deutschland.NAD").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) shipped.append(buffer, n);
        std::fclose(f);
    }
    auto section = [&](const char *keyword) {
        const size_t from = shipped.find(std::string("\n") + keyword + "\n");
        const size_t to = shipped.find("\n#", from + 1);
        return shipped.substr(from + 1, to == std::string::npos ? std::string::npos : to - from);
    };
    const std::string head = shipped.substr(0, shipped.find("\n#EC0"));
    auto replaced = [](std::string text, const std::string &what, const std::string &with) {
        const size_t at = text.find(what);
        return at == std::string::npos ? text : text.replace(at, what.size(), with);
    };
    std::string crlf;
    for (char c : shipped) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string ec9_last = section("#EC9");
    const std::string texts[] = {
        shipped,
        // The sections the other way round.
        head + "\n" + section("#EC9") + section("#EC6") + section("#EC5") + section("#EC3") +
            section("#EC2") + section("#EC0"),
        // No EN 1993 section: its recommended values stand.
        replaced(shipped, section("#EC3"), ""),
        // A second EN 1990 section behind the others is not read.
        shipped + "\n#EC0\n 9.99 9.99\n",
        // A keyword that is not at the start of a line is none; one with more
        // behind it on its line is.
        replaced(replaced(shipped, "#EC2\n", "#EC2 Beton\n"), "#EC5\n", " #EC5\n"),
        // The last keyword line without its line feed ends the file.
        replaced(shipped, ec9_last, "#EC9"),
        crlf,
    };
    auto read = [](FILE *f, NAD_Set_Rec &set) {
        NAD_Reset_Set(&set);
        const int result = NAD_File_Read(f, &set);
        std::fclose(f);
        return result;
    };
    for (size_t i = 0; i < std::size(texts); i++) {
        NAD_Set_Rec on_disk{}, in_memory{};
        const int disk_result = read(Text_Stream(texts[i]), on_disk);
        FILE *memory = Util_Load_Into_Memory(Text_Stream(texts[i]));
        ASSERT_NE(memory, nullptr);
        EXPECT_EQ(read(memory, in_memory), disk_result) << i;
        EXPECT_EQ(disk_result, 1) << i;
        EXPECT_STREQ(in_memory.name, on_disk.name) << i;
        EXPECT_EQ(in_memory.fallback, on_disk.fallback) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec0, &on_disk.ec0, sizeof on_disk.ec0), 0) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec2, &on_disk.ec2, sizeof on_disk.ec2), 0) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec3, &on_disk.ec3, sizeof on_disk.ec3), 0) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec5, &on_disk.ec5, sizeof on_disk.ec5), 0) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec6, &on_disk.ec6, sizeof on_disk.ec6), 0) << i;
        EXPECT_EQ(std::memcmp(&in_memory.ec9, &on_disk.ec9, sizeof on_disk.ec9), 0) << i;
        // What the shipped file holds: gamma_G,sup of EN 1990 table A1.2(B)
        // 1.35, gamma_M0 of EN 1993-1-1 1.00 (1.0 also when the section is
        // missing: the recommended value).
        EXPECT_EQ(in_memory.ec0.bldg_gamma[0][0][0], 1.35) << i;
        EXPECT_EQ(in_memory.ec3.ec3_1.gamma_M0, 1.0) << i;
    }
}

// The shipped annex files are read whole: the set names the annex. A file
// whose section of any Eurocode ends after its first line keeps the
// recommended values for the rest, and the set says so.
TEST_F(Active_Set, ASectionCutShortMarksTheSet)
{
    auto read = [](const std::string &text) {
        NAD_Set_Rec set{};
        NAD_Reset_Set(&set);
        EXPECT_EQ(Read_Text(NAD_File_Read, text, &set), 1);
        return set.fallback;
    };
    for (const char *name : {"Deutschland", "Standard"})
        EXPECT_EQ(read(Read_File(data + "/NAD/" + name + ".NAD")), NAD_FALLBACK_NONE) << name;

    const std::string shipped = Read_File(data + "/NAD/Deutschland.NAD");
    for (const char *keyword : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"}) {
        // The keyword line and the first line of the section stay.
        const size_t from = shipped.find(std::string("\n") + keyword + "\n");
        ASSERT_NE(from, std::string::npos) << keyword;
        const size_t first_end = shipped.find('\n', shipped.find('\n', from + 1) + 1);
        const size_t next = shipped.find("\n#", from + 1);
        const std::string cut =
            shipped.substr(0, first_end + 1) + (next == std::string::npos ? "" : shipped.substr(next));
        EXPECT_EQ(read(cut), NAD_FALLBACK_FACTORS) << keyword;
    }
}

TEST_F(Active_Set, FileReaderEdgeCases)
{
    NAD_Set_Rec set{};
    NAD_Reset_Set(&set);
    EXPECT_EQ(Read_Text(NAD_File_Read, "NAD/Version 7\n\n 12 «Alpenland» 0\n", &set), 1);
    EXPECT_EQ(set.flag_index, 12);
    EXPECT_STREQ(set.name, "Alpenland");
    EXPECT_EQ(set.ec3.ec3_1.gamma_M0, 1.0);

    (void)Read_Text(NAD_File_Read, "NAD/Version 1\n\n 12 Alpenland 0\n", &set);
    EXPECT_STREQ(set.name, "");

    NAD_Reset_Set(&set);
    EXPECT_EQ(
        Read_Text(NAD_File_Read, "Unsinn\n 18 «Deutschland» 1\n#EC3\n EC3-1 Parameter\n 4 9 9 9\n", &set), 0);
    EXPECT_STREQ(set.name, "EC-Standard");
    EXPECT_EQ(set.ec3.ec3_1.gamma_M0, 1.0);
}

// Missing, garbled and truncated annex files: the recommended values, never
// a zero factor, never a crash.
TEST_F(Active_Set, BrokenAnnexFilesFallBackToTheDefaults)
{
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"garbled", "\x01\x02 Müll ««««\n#EC3\n"},
        {"header only", "NAD/Version 1\n"},
        {"cut in EC3", Annex("Kaputt", 17, 0, "\n#EC3\n EC3-1 Parameter\n 4 1.0 0")},
        {"cut in EC6", Annex("Kaputt", 17, 0, "\n#EC6\n 1\n 1\n 1.5")},
        {"zero factors", Annex("Kaputt", 17, 0,
                               "\n#EC3\n EC3-1 Parameter\n 4 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0\n"
                               " EC3-8 Parameter\n 4 0 0 0 0 0 0\n 0 0\n 0 0 0 0\n 0\n"
                               "\n#EC9\n 4\n 0\n 0 0 0 0 0 0 0 0 0\n 0\n")},
    };
    for (const Case &c : cases) {
        NAD_Clear_Choice();
        Write_User_Set(1, c.text);
        NAD_Scan_Registry();
        // A garbled header gives no name; the entry is chosen by its number.
        std::free(NAD_Registry.entries[2].name);
        NAD_Registry.entries[2].name = strdup("Kaputt");
        NAD_Set_Active_Name("Kaputt");
        (void)NAD_Activate();
        const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
        const NAD_EC6_Rec *ec6 = NAD_Get_EC6_Set();
        const NAD_EC9_Rec *ec9 = NAD_Get_EC9_Set();
        for (double g : {ec3->ec3_1.gamma_M0, ec3->ec3_1.gamma_M1, ec3->ec3_1.gamma_M2, ec3->ec3_8.gamma_M3,
                         ec3->ec3_8.gamma_M7, ec3->ec3_8.gamma_M_ser, ec6->gm_persistent, ec6->gm_accidental,
                         ec6->gm_seismic, ec6->gm_sls, ec9->gm0_section, ec9->gm1_instability})
            EXPECT_GT(g, 0.99) << c.what;
        EXPECT_EQ(ec6->gm_accidental, 1.5) << c.what;
    }
}

TEST_F(Active_Set, NewerBlockInTheAnnexFileIsRefusedOnce)
{
    Write_User_Set(1, Annex("Zukunft", 5, 0,
                            "\n#EC6\n 2\n 0\n 9 9 9 9\n\n#EC9\n 5\n 0\n 9 9 9 9 9 9 9 9 9\n 9\n" +
                                std::string(ec3_section)));
    (void)NAD_Select_By_Name("Zukunft");
    EXPECT_EQ(NAD_Get_EC6_Set()->gm_persistent, 1.5);
    EXPECT_EQ(NAD_Get_EC9_Set()->gm0_section, 1.1);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.05); // the known block is read
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_TRUE(Has_Message("Die Eingabedatei ist aktueller als die Programmversion"));
}

TEST_F(Active_Set, SaveWritesAndDeletesUserSets)
{
    NAD_Set_Rec set{};
    NAD_Reset_Set(&set);
    NAD_EC3_Init_DE(&set.ec3);
    std::strcpy(set.name, "Gespeichert");
    set.flag_index = 7;
    set.de_rules = 1;
    fs::create_directories(fs::path(dram) / "NADS");
    EXPECT_EQ(NAD_File_Save(1, &set), 1);
    NAD_Set_Rec back{};
    NAD_Reset_Set(&back);
    EXPECT_EQ(NAD_File_Load(1, nullptr, &back), 1);
    EXPECT_STREQ(back.name, "Gespeichert");
    EXPECT_EQ(back.flag_index, 7);
    EXPECT_EQ(back.user_set, 1);
    EXPECT_EQ(back.ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_EQ(NAD_EC3_Compare(&set.ec3, &back.ec3), 0);

    EXPECT_EQ(NAD_File_Save(1, nullptr), 1);
    EXPECT_FALSE(fs::exists(fs::path(dram) / "NADS" / "1.NAD"));
    EXPECT_EQ(NAD_File_Save(1, nullptr), 0);
    unsetenv("DRAM");
    EXPECT_EQ(NAD_File_Save(1, &set), 0);
}

// A write that fails leaves the old file as it was.
TEST_F(Active_Set, FailedWriteKeepsTheOldFile)
{
    fs::path target = fs::path(dram) / "alt.NAD";
    Write_File(target, "alter Inhalt\n");
    auto failing = [](FILE *f, const void *) {
        std::fputs("halb", f);
        return 0;
    };
    EXPECT_EQ(NAD_Write_Atomic(target.string().c_str(), failing, nullptr), 0);
    EXPECT_EQ(Read_File(target), "alter Inhalt\n");
    int entries = 0;
    for (auto &e : fs::directory_iterator(dram)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1); // no temporary file left behind
}

TEST_F(Active_Set, CopyOfTheActiveSet)
{
    std::string base = dram + "/Position";
    EXPECT_EQ(NAD_Write_EC2_Copy(base.c_str()), 1);
    std::string text = Read_File(base + "_EC2.NAD");
    EXPECT_EQ(text.rfind("NAD/Version 1\n\n 18 «Deutschland» 1\n", 0), 0u);
    EXPECT_EQ(NAD_Write_EC2_Copy((dram + "/fehlt/x").c_str()), 0);
}

TEST_F(Active_Set, MigrationOfTheOldCombinedFile)
{
    std::string entry_de = "#NAD\n 18 «Deutschland alt»\n"
                           " 1 1 2 2 2 2 2 2 2 1.0 0 0 1.0 1.0\n-\n"; // EC2 block cut short
    std::string old = "Kopf\n" + entry_de + " EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1 1.1 1.25 1 1 1.15\n" +
                      "#NAD\n 3 «Alpenland»\n #NAD\n 5 «Drittland»\n";
    Write_File(fs::path(dram) / "NADs-EC2.DEF", old);
    NAD_Scan_Registry();
    ASSERT_EQ(NAD_Registry.count, 5);
    EXPECT_STREQ(NAD_Registry.entries[2].name, "Deutschland alt");
    EXPECT_EQ(NAD_Registry.entries[2].flag_index, 18);
    EXPECT_STREQ(NAD_Registry.entries[3].name, "Alpenland");
    EXPECT_EQ(NAD_Registry.entries[4].flag_index, 5);

    NAD_Set_Rec set{};
    NAD_Reset_Set(&set);
    ASSERT_EQ(NAD_File_Load(1, nullptr, &set), 1);
    EXPECT_EQ(set.de_rules, 0);
    EXPECT_EQ(set.ec3.ec3_1.gamma_M1, 1.1);

    // With the folder in place the old file is never read again.
    Write_File(fs::path(dram) / "NADs-EC2.DEF", old + "#NAD\n 9 «Neu»\n");
    NAD_Scan_Registry();
    EXPECT_EQ(NAD_Registry.count, 5);
}

TEST_F(Active_Set, PartialFactorsOutsideTheRangeTakeTheRecommendedValuesWithOneWarning)
{
    // gamma_M0 "0x10" (read as 16 before), gamma_M1 1e-320 (printed 0.00),
    // gamma_M2 0.1 (verified as "(genormt)"), gamma_M3 nan, gamma_M7 4.0: each
    // is refused and the recommended value stands; the valid ones are read.
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC3\n EC3-1 Parameter\n 4 0x10 1e-320 0.1 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"
                            " EC3-8 Parameter\n 4 nan 1 1 1 4.0 1.1\n 2 1.2\n 1 1.15 1.15 1.35\n 1\n"));
    (void)NAD_Select_By_Name("Alpenland");
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    EXPECT_EQ(ec3->ec3_1.gamma_M0, 1.0);
    EXPECT_EQ(ec3->ec3_1.gamma_M1, 1.0);
    EXPECT_EQ(ec3->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(ec3->ec3_1.gamma_M2_acc, 1.2);
    EXPECT_EQ(ec3->ec3_8.gamma_M3, 1.25);
    EXPECT_EQ(ec3->ec3_8.gamma_M7, 1.1);
    EXPECT_EQ(ec3->ec3_8.gamma_M3_ser, 1.1);
    EXPECT_EQ(ec3->ec3_8.note, 2);
    // One warning for the file, and the report names the replacement.
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_TRUE(Has_Message("Teilsicherheitsbeiwerte"));
    EXPECT_STREQ(NAD_Get_Display_Name(),
                 "Alpenland (benutzerdefiniert), ungültige Teilsicherheitsbeiwerte durch "
                 "empfohlene Werte ersetzt");

    // The limits 1.0 and 3.5 are factors that occur: no warning, the plain name.
    Quorwin_Clear_Message_Log();
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC3\n EC3-1 Parameter\n 4 1.0 3.5 1.25 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"));
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    (void)NAD_Select_By_Name("Alpenland");
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 3.5);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    EXPECT_STREQ(NAD_Get_Display_Name(), "Alpenland (benutzerdefiniert)");
}

TEST_F(Active_Set, AnUnreadableGermanAnnexFileIsNamedInTheReport)
{
    // The German annex file is there but empty, lacks its version line, or
    // cannot be opened (a folder of that name): the recommended values stand
    // (gamma_M1 1.00, not the German 1.10), and neither the report header,
    // nor its literature list, nor the message may claim "Deutschland".
    const char *lines[NAD_LITERATURE_LINES];
    for (const char *text :
         {"", " 18 «Deutschland» 1\n\n#EC3\n EC3-1 Parameter\n 4 1 1.1 1.25\n", "folder"}) {
        std::string data_dir = Make_Temp_Dir("data");
        const fs::path file = fs::path(data_dir) / "NAD" / "Deutschland.NAD";
        if (std::strcmp(text, "folder") == 0)
            fs::create_directories(file);
        else
            Write_File(file, text);
        setenv("DATA", data_dir.c_str(), 1);
        Reset_State();
        EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.0) << text;
        EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland nicht lesbar, es gelten die EC-Standardparameter");
        // The box names the file as every box does: its path in '/' on a
        // line of its own, then what became of it and why.
        ASSERT_EQ(Quorwin_Message_Log().size(), 1u) << text;
        const std::vector<std::string> &box = Quorwin_Message_Log()[0].lines;
        ASSERT_EQ(box.size(), 6u) << text;
        EXPECT_EQ(box[1], "Die Datei des nationalen Anhangs");
        EXPECT_EQ(box[2], file.string()) << text;
        EXPECT_EQ(box[3], "kann nicht gelesen werden.");
        if (std::strcmp(text, "folder") == 0)
            EXPECT_EQ(box[4].rfind("Ursache: ", 0), 0u) << box[4];
        else
            EXPECT_EQ(box[4], "Ursache: sie enthält keinen Nationalen Anhang") << text;
        EXPECT_EQ(box[5], "Es gelten die EC-Standardparameter.");
        // EN 1993-1-8 without its German annex: the three lines of the standard.
        ASSERT_EQ(NAD_Get_Literature_Entry(13, lines), 3) << text;
        EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010");
        std::error_code ec;
        fs::remove_all(data_dir, ec);
    }
    // The shipped file: the plain name and the German annex documents.
    setenv("DATA", data.c_str(), 1);
    Reset_State();
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.1);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland");
    ASSERT_EQ(NAD_Get_Literature_Entry(13, lines), 4);
    EXPECT_STREQ(lines[3], "EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe Dezember 2010");
}

TEST_F(Active_Set, AMissingGermanAnnexFileIsNotClaimedByTheReport)
{
    // The data folder has no NAD\Deutschland.NAD: the recommended values stand
    // (gamma_M1 1.00 where the German annex has 1.10), so a header that said
    // "Deutschland" would claim factors the checks did not use.
    const char *lines[NAD_LITERATURE_LINES];
    std::string data_dir = Make_Temp_Dir("data");
    fs::create_directories(fs::path(data_dir) / "NAD");
    setenv("DATA", data_dir.c_str(), 1);
    Reset_State();
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.0);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Deutschland nicht gefunden, es gelten die EC-Standardparameter");
    EXPECT_TRUE(Has_Message("wurde nicht gefunden."));
    EXPECT_TRUE(Has_Message("Es gelten die EC-Standardparameter."));
    ASSERT_EQ(NAD_Get_Literature_Entry(13, lines), 3);
    // The standard set is the recommended values: its missing file changes nothing.
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    EXPECT_STREQ(NAD_Get_Display_Name(), "EC-Standardparameter");
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    std::error_code ec;
    fs::remove_all(data_dir, ec);
}

TEST_F(Active_Set, AnUnchangedAnnexFileIsParsedOncePerRun)
{
    // Each parse of this file warns about its refused gamma_M2: activating it
    // again (as the input file's annex name does after the lazy default)
    // must not parse it again.
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC3\n EC3-1 Parameter\n 4 1.05 1.15 0.1 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"));
    (void)NAD_Select_By_Name("Alpenland");
    (void)NAD_Select_By_Name("Alpenland");
    (void)NAD_Activate();
    EXPECT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.05);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M2, 1.25);
    EXPECT_STREQ(
        NAD_Get_Display_Name(),
        "Alpenland (benutzerdefiniert), ungültige Teilsicherheitsbeiwerte durch empfohlene Werte ersetzt");
    // A changed file is read again.
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC3\n EC3-1 Parameter\n 4 1.08 1.15 1.3 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"
                            " EC3-8 Parameter\n 4 1.3 1 1 1 1.2 1.1\n 2 1.2\n 1 1.15 1.15 1.35\n 1\n"));
    (void)NAD_Activate();
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.08);
    EXPECT_STREQ(NAD_Get_Display_Name(), "Alpenland (benutzerdefiniert)");
}

TEST_F(Active_Set, AnAnnexSectionThatCannotBeReadWholeIsNamedInTheReport)
{
    // The EC3-8 block of version 4 ends after its six factors: note, eta, the
    // four gamma_Mf and gamma_M,ser are missing and keep the recommended
    // values, so the report must not name the annex as if it gave them all.
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC3\n EC3-1 Parameter\n 4 1.08 1.15 1.3 1 1 1.2 0 1\n 0.4 0.75 0 1 1 1\n"
                            " EC3-8 Parameter\n 4 1.3 1 1 1 1.2 1.1\n"));
    EXPECT_EQ(NAD_Select_By_Name("Alpenland"), 0);
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M0, 1.08);
    EXPECT_STREQ(
        NAD_Get_Display_Name(),
        "Alpenland (benutzerdefiniert), ungültige Teilsicherheitsbeiwerte durch empfohlene Werte ersetzt");
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_TRUE(Has_Message("ist unvollständig"));
}

TEST_F(Active_Set, RefusedMasonryAndAluminiumFactorsKeepTheRecommendedValues)
{
    // EC6: "nan" for gamma_M (persistent) and 0.5 for the accidental one are
    // refused, the seismic 1.2 is read; EC9: "0x10" for gamma_M1 is refused,
    // the factors after it are read.
    Write_User_Set(1, Annex("Alpenland", 3, 0,
                            "\n\n#EC6\n 1\n 0\n nan 0.5 1.2 1.0\n"
                            "\n\n#EC9\n 4\n 0\n 1.2 0x10 1.3 1.3 1.3 1.2 1.3 3.0 1.0\n 1.2\n"));
    (void)NAD_Select_By_Name("Alpenland");
    const NAD_EC6_Rec *ec6 = NAD_Get_EC6_Set();
    EXPECT_EQ(ec6->gm_persistent, 1.5);
    EXPECT_EQ(ec6->gm_accidental, 1.5);
    EXPECT_EQ(ec6->gm_seismic, 1.2);
    const NAD_EC9_Rec *ec9 = NAD_Get_EC9_Set();
    EXPECT_EQ(ec9->gm0_section, 1.2);
    EXPECT_EQ(ec9->gm1_instability, 1.1);
    EXPECT_EQ(ec9->gm2_tension_fracture, 1.3);
    EXPECT_EQ(ec9->gm_pins_sls, 1.0);
    EXPECT_EQ(Quorwin_Message_Log().size(), 1u);
}
