// The position's input file: writer, reader, the reading of the position at
// start and the saving through a temporary file.
#include "stahl_ec3/zugverb/axialfile.h"

#include "nad/legacy.h"
#include "nad/nadset.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "zvtest.h"

#include <cstring>

using zvtest::Read_File;
using zvtest::Stream_Text;
using zvtest::Text_Stream;
namespace fs = std::filesystem;

namespace {

struct File_Test : ::testing::Test {
    fs::path dir;
    Axial_Rec rec{};
    void SetUp() override
    {
        dir = zvtest::Test_Dir("axialfile");
        zvtest::Set_Desktop(dir);
        import_mode = 0;
        EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
        std::string key = (dir / "AB12").string();
        Util_Set_Base_Path(key.c_str());
        Axial_Build_File_Names(key.c_str(), 1, 1);
    }
    void TearDown() override
    {
        Axial_Free(&rec);
        Axial_Free(&axial_main_rec);
        refresh_mode = 0;
        import_mode = 0;
    }
    fs::path Input_File() const { return dir / "AB12_01.INP"; }
};

// A record that uses every part of the file: type 3, five combinations with
// and without names, remarks and changed output options.
void Fill_Rich(Axial_Rec *r)
{
    Axial_Set_Defaults(r);
    r->type = 3;
    r->thread_in_shear_plane = 1;
    r->neglect_eccentricity = 1;
    r->a_w = 5.5;
    r->auto_calc = 0;
    r->output_options.results = 4;
    r->output_options.tolerance = 2.5;
    r->output_options.remarks = Util_Strdup(__FILE__, __LINE__, "test", "Vorbemerkung mit Blanks");
    const std::string forty(40, 'N');
    const char *names[] = {"LK 1 Wind", "", "  eingerückt", forty.c_str(), "Schnee"};
    Axial_Alloc_Loads(r, 5);
    for (int i = 0; i < 5; i++) {
        Axial_Set_Load_Name(&r->loads[i], names[i]);
        r->loads[i].N_Ed = 1000.0 * (i + 1) - 0.25;
    }
}

std::string Written(const Axial_Rec &r)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Record(f, &r), 0); });
}

int Read(const std::string &text, Axial_Rec *r)
{
    FILE *f = Text_Stream(text);
    int result = Axial_Read_Record(f, r);
    std::fclose(f);
    return result;
}

// The text of a record of one combination, with a marker in place of its name
// token and of the load count, to build damaged files from.
std::string One_Load_Template()
{
    Axial_Rec r{};
    Axial_Set_Defaults(&r);
    Axial_Set_Load_Name(&r.loads[0], "NAME");
    r.loads[0].N_Ed = 5000.0;
    std::string text = Written(r);
    Axial_Free(&r);
    size_t at = text.find(" NAME~");
    text.replace(at + 1, 40, "@NAME@");
    size_t count = text.rfind("\n 1\n", at);
    text.replace(count + 1, 2, " @COUNT@");
    return text;
}

std::string Replace(std::string text, const std::string &marker, const std::string &by, bool last = false)
{
    size_t at = last ? text.rfind(marker) : text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return text.replace(at, marker.size(), by);
}

} // namespace

TEST_F(File_Test, ARecordRoundTripsByteForByte)
{
    // A file of the program, read and written again, gives the same bytes. (A
    // record that never went through the reader may differ from its file in
    // what the reader completes: the strengths of the bolt's own material, a
    // name's leading blanks.)
    Fill_Rich(&rec);
    Axial_Rec once{}, twice{};
    ASSERT_EQ(Read(Written(rec), &once), 0);
    std::string file = Written(once);
    ASSERT_EQ(Read(file, &twice), 0);
    EXPECT_EQ(Written(twice), file);

    EXPECT_EQ(once.type, 3);
    EXPECT_EQ(once.thread_in_shear_plane, 1);
    EXPECT_EQ(once.neglect_eccentricity, 1);
    EXPECT_EQ(once.a_w, 5.5);
    EXPECT_EQ(once.auto_calc, 0);
    EXPECT_EQ(once.output_options.results, 4);
    EXPECT_EQ(once.output_options.tolerance, 2.5);
    ASSERT_EQ(once.load_count, 5);
    EXPECT_STREQ(once.loads[0].name, "LK 1 Wind");
    EXPECT_STREQ(once.loads[1].name, " ");          // an empty name
    EXPECT_STREQ(once.loads[2].name, "eingerückt"); // trimmed at both ends
    EXPECT_EQ(std::strlen(once.loads[3].name), 40u);
    EXPECT_DOUBLE_EQ(once.loads[4].N_Ed, 4999.75);
    EXPECT_STREQ(once.output_options.remarks, "Vorbemerkung mit Blanks");
    EXPECT_EQ(once.result_count, 1); // sized by the next calculation
    Axial_Free(&once);
    Axial_Free(&twice);
}

TEST_F(File_Test, ALoadNameIsOneTokenOfFortyCharacters)
{
    Axial_Set_Defaults(&rec);
    Axial_Set_Load_Name(&rec.loads[0], "LK 1 Wind");
    rec.loads[0].N_Ed = -12500.5;
    std::string text = Written(rec);
    EXPECT_NE(text.find("\n 1\n LK~1~Wind" + std::string(31, '~') + " -12500.500000\n 7\n"),
              std::string::npos)
        << text;
    EXPECT_STREQ(rec.loads[0].name, "LK 1 Wind"); // the record keeps its blanks
}

TEST_F(File_Test, TheFileBeginsWithTheVersionAndEndsWithAutoCalc)
{
    Axial_Set_Defaults(&rec);
    std::string text = Written(rec);
    EXPECT_EQ(text.substr(0, 4), " 0\n ");
    // Items 8 to 11 of the default record.
    EXPECT_NE(text.find("\n 3 2 40.000000 80.000000 35.000000 70.000000 240.000000 5.000000\n"
                        " 6.000000 140.000000 1\n"
                        " 0 1 1 1 0\n"
                        " 1\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 7), "\n 0\n 1\n"); // remarks length 0, then auto_calc 1
}

TEST_F(File_Test, TheWriterRefusesARecordWithoutCombinations)
{
    Axial_Set_Defaults(&rec);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Axial_Write_Record(nullptr, &rec), 1);
    EXPECT_EQ(Axial_Write_Record(f, nullptr), 1);
    rec.load_count = 0;
    EXPECT_EQ(Axial_Write_Record(f, &rec), 1);
    rec.load_count = 1;
    Axial_Load_Rec *loads = rec.loads;
    rec.loads = nullptr;
    EXPECT_EQ(Axial_Write_Record(f, &rec), 1);
    rec.loads = loads;
    EXPECT_EQ(Stream_Text(f), "");
    std::fclose(f);
}

TEST_F(File_Test, AVersionBelowZeroGivesTheDefaults)
{
    Axial_Rec defaults{};
    Axial_Set_Defaults(&defaults);
    ASSERT_EQ(Read(" -1", &rec), 0);
    EXPECT_EQ(Written(rec), Written(defaults));
    EXPECT_DOUBLE_EQ(rec.e_z1, 35.0);
    Axial_Free(&defaults);
}

TEST_F(File_Test, ANewerFileIsRefusedWithTheWordingOfItsKind)
{
    struct Case {
        int import, refresh;
        const char *message;
    } cases[] = {
        {0, 0, "Die Eingabedatei ist aktueller als die Programmversion"},
        {1, 0, "Die Importdatei ist aktueller als die Programmversion"},
        {0, 1, nullptr}, // refresh mode: no message
    };
    for (const Case &c : cases) {
        import_mode = c.import;
        refresh_mode = c.refresh;
        Quorwin_Clear_Message_Log();
        EXPECT_EQ(Read(" 1\n 2\n", &rec), 1);
        if (c.message)
            EXPECT_NE(zvtest::Messages().find(c.message), std::string::npos) << zvtest::Messages();
        else
            EXPECT_TRUE(Quorwin_Message_Log().empty());
    }
}

TEST_F(File_Test, DamagedFilesFailTheReader)
{
    const std::string good = One_Load_Template();
    const std::string name40(40, 'n');
    struct Case {
        const char *what;
        std::string count, name;
        int result;
        int load_count; // combinations allocated when the reader ended
    } cases[] = {
        {"a name of 40 characters", "1", name40, 0, 1},
        {"a name of 41 characters", "1", name40 + "x", 1, 1},
        {"a name of 300 characters", "1", std::string(300, 'x'), 1, 1},
        {"10000 combinations", "10000", name40, 1, 10000}, // allowed, but the file holds only one
        // Above the maximum the reader stops before it allocates anything.
        {"10001 combinations", "10001", name40, 1, 1},
        {"a count of 2147483647", "2147483647", name40, 1, 1},
        // The writer never writes fewer than one: no combination is damage.
        {"no combination", "0", name40, 1, 1},
        {"a negative count", "-3", name40, 1, 1},
        {"a count beyond an int", "2147483648", name40, 1, 1},
        {"a count that is no number", "x", name40, 1, 1},
    };
    for (const Case &c : cases) {
        std::string text = Replace(Replace(good, "@COUNT@", c.count), "@NAME@", c.name);
        EXPECT_EQ(Read(text, &rec), c.result) << c.what;
        EXPECT_EQ(rec.load_count, c.load_count) << c.what;
        // The field is never overrun and always terminated.
        for (int i = 0; i < rec.load_count; i++)
            EXPECT_LE(strnlen(rec.loads[i].name, AXIAL_LOAD_NAME_SIZE), 40u) << c.what;
    }

    std::string named = Replace(Replace(good, "@COUNT@", "1"), "@NAME@", name40);
    EXPECT_EQ(Read(named, &rec), 0);
    EXPECT_EQ(Read(named.substr(0, named.size() - 3), &rec), 1) << "auto_calc missing";
    EXPECT_EQ(Read(named.substr(0, named.find(" 5000.000000")), &rec), 1) << "N_Ed missing";
    std::string remarks = Replace(named, "\n 0\n 1\n", "\n 60 Vorbemerkung\n 1\n", true);
    EXPECT_EQ(Read(remarks, &rec), 1) << "remarks longer than the file";
}

TEST_F(File_Test, TenThousandCombinationsAreRead)
{
    Axial_Set_Defaults(&rec);
    Axial_Alloc_Loads(&rec, AXIAL_MAX_LOADS);
    rec.loads[AXIAL_MAX_LOADS - 1].N_Ed = 1.0;
    std::string text = Written(rec);
    Axial_Rec back{};
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(back.load_count, AXIAL_MAX_LOADS);
    EXPECT_EQ(back.loads[AXIAL_MAX_LOADS - 1].N_Ed, 1.0);
    Axial_Free(&back);
}

TEST_F(File_Test, TheShippedExamplesRoundTripWithTheirAnnexBlock)
{
    int seen = 0;
    for (const auto &entry : fs::directory_iterator(ZV_SOURCE_DIR "/data/beispiel")) {
        if (entry.path().extension() != ".INP") continue;
        seen++;
        std::string original = Read_File(entry.path());
        FILE *in = Text_Stream(original);
        ASSERT_EQ(Axial_Read_Record(in, &rec), 0) << entry.path();
        Axial_Read_Annex_Name(in);
        std::fclose(in);
        FILE *out = std::tmpfile();
        ASSERT_EQ(Axial_Write_Record(out, &rec), 0);
        NAD_Write_Active_Name_Key_2(out, 0);
        EXPECT_EQ(Stream_Text(out), original) << entry.path();
        std::fclose(out);
        EXPECT_EQ(original.substr(original.size() - 30), "\n\nACTIV_NADNAME\n«Deutschland»\n");
    }
    EXPECT_EQ(seen, 4);
}

TEST_F(File_Test, SavingWritesTheRecordAndTheAnnexName)
{
    Fill_Rich(&rec);
    ASSERT_EQ(Axial_Save_Input_File(&rec), 0);
    EXPECT_EQ(Read_File(Input_File()), Written(rec) + "\n\nACTIV_NADNAME\n«Deutschland»\n");
}

TEST_F(File_Test, AFailedSaveKeepsTheOldFile)
{
    zvtest::Write_File(Input_File(), "alte Daten\n");
    Fill_Rich(&rec);
    {
        zvtest::File_Size_Limit limit(100); // the record needs well over 100 bytes
        EXPECT_EQ(Axial_Save_Input_File(&rec), 1);
    }
    EXPECT_EQ(Read_File(Input_File()), "alte Daten\n");
    int files = 0;
    for (const auto &entry : fs::directory_iterator(dir)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1); // no temporary file left behind
}

TEST_F(File_Test, ReadingThePositionAtStart)
{
    // No input file: a new position, the window's starts from the lapped
    // joint of type 0 with its combination (2 x 2 bolts, 140 kN), a refresh
    // from the empty record.
    EXPECT_EQ(Axial_Read_Input_File(), 0);
    EXPECT_EQ(axial_main_rec.type, AXIAL_TYPE_BOLTED_DIRECT);
    EXPECT_EQ(axial_main_rec.bolts_along, 2);
    ASSERT_EQ(axial_main_rec.load_count, 1);
    EXPECT_DOUBLE_EQ(axial_main_rec.loads[0].N_Ed, 140e3);
    refresh_mode = 1;
    EXPECT_EQ(Axial_Read_Input_File(), 0);
    refresh_mode = 0;
    EXPECT_EQ(axial_main_rec.bolts_along, 0);
    EXPECT_EQ(axial_main_rec.loads[0].N_Ed, 0.0);

    // A readable file, and the annex that follows it becomes active.
    Fill_Rich(&rec);
    FILE *f = std::tmpfile();
    EXPECT_EQ(0, Axial_Write_Record(f, &rec));
    std::string text = Stream_Text(f) + "\n\nACTIV_NADNAME\n«EC-Standardparameter»\n";
    std::fclose(f);
    zvtest::Write_File(Input_File(), text);
    import_mode = 1;
    EXPECT_EQ(Axial_Read_Input_File(), 0);
    EXPECT_EQ(import_mode, 0);
    EXPECT_EQ(axial_main_rec.type, 3);
    EXPECT_EQ(axial_main_rec.load_count, 5);
    EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
}

TEST_F(File_Test, AnUnreadablePositionFile)
{
    zvtest::Write_File(Input_File(), " 0\n 2\n 1\n abc");
    // Refresh mode: the reader reports it (the start-up then ends).
    refresh_mode = 1;
    EXPECT_EQ(Axial_Read_Input_File(), 1);
    // Interactive: the box "Lesefehler" and the defaults.
    refresh_mode = 0;
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Axial_Read_Input_File(), 0);
    EXPECT_EQ(zvtest::Messages(), "[Lesefehler]\nDie Eingabedaten können nicht gelesen werden!\n"
                                  "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n");
    EXPECT_EQ(axial_main_rec.bolts_along, 3);
    EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.b, 140.0);

    // A damaged load count follows the same path.
    std::string text = Replace(Replace(One_Load_Template(), "@COUNT@", "50000"), "@NAME@", "x");
    zvtest::Write_File(Input_File(), text);
    refresh_mode = 1;
    EXPECT_EQ(Axial_Read_Input_File(), 1);
}
