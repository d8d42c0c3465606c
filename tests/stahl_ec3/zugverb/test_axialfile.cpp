// The position's input file: writer, reader, the reading of the position at
// start and the saving through a temporary file.
#include "stahl_ec3/zugverb/axialfile.h"

#include "nad/legacy.h"
#include "nad/nadset.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "zvtest.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

using zvtest::Edit_Field;
using zvtest::Read_File;
using zvtest::Refusal;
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
    // The box names the file and the reason in the refresh's words.
    EXPECT_EQ(zvtest::Messages(),
              "[Lesefehler]\nDie Eingabedaten können nicht gelesen werden!\n" + Input_File().string() +
                  "\nTeilsicherheitsbeiwerte unlesbar (Zeile 4, Wert 1: keine Zahl (\"abc\"))\n" +
                  "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!\n"
                  "Vor dem ersten Speichern wird die Datei\nunter neuem Namen daneben "
                  "aufbewahrt.\n");
    EXPECT_EQ(axial_main_rec.bolts_along, 3);
    EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.b, 140.0);

    // A damaged load count follows the same path.
    std::string text = Replace(Replace(One_Load_Template(), "@COUNT@", "50000"), "@NAME@", "x");
    zvtest::Write_File(Input_File(), text);
    refresh_mode = 1;
    EXPECT_EQ(Axial_Read_Input_File(), 1);
}

// An input file the window could not read is kept beside it before the
// first save replaces it, under its name with ".unlesbar", never over a file
// that is there (the next free ".unlesbar.2"), once; a file that was read,
// or none, keeps nothing.
TEST_F(File_Test, AnUnreadableFileIsKeptBesideItOnceBeforeItIsReplaced)
{
    std::string kept;
    int error = -1;
    const std::string damaged = " 0\n 2\n 1\n abc";
    zvtest::Write_File(Input_File(), damaged);
    zvtest::Write_File(dir / "AB12_01.INP.unlesbar", "schon da");
    Quorwin_Clear_Message_Log();
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    EXPECT_EQ(Axial_Keep_Unreadable_Input(&kept, &error), 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(kept, (dir / "AB12_01.INP.unlesbar.2").string());
    EXPECT_EQ(Read_File(kept), damaged);
    EXPECT_EQ(Read_File(dir / "AB12_01.INP.unlesbar"), "schon da");
    ASSERT_EQ(Axial_Save_Input_File(&axial_main_rec), 0);
    EXPECT_EQ(Read_File(kept), damaged) << "the save replaces the name, not the kept file";
    EXPECT_EQ(Axial_Keep_Unreadable_Input(&kept, &error), 0);
    EXPECT_EQ(kept, "") << "kept once";

    // A file that was read is not kept; nor is one that is gone by the save.
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    EXPECT_EQ(Axial_Keep_Unreadable_Input(&kept, &error), 0);
    EXPECT_EQ(kept, "");
    zvtest::Write_File(Input_File(), damaged);
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    fs::remove(Input_File());
    EXPECT_EQ(Axial_Keep_Unreadable_Input(&kept, &error), 0);
    EXPECT_EQ(kept, "");
}

// A count of combinations beyond the limit is refused where it stands: the
// rest of the file (10^6 lines of 55 bytes would be 55 MB) is not read. The
// bytes the process reads (rchar of /proc/self/io) say so.
TEST_F(File_Test, ACountBeyondTheLimitIsRefusedWithoutReadingTheRest)
{
    const auto bytes_read = [] {
        std::ifstream io("/proc/self/io");
        std::string key;
        long long value = -1;
        while (io >> key >> value)
            if (key == "rchar:") return value;
        return -1LL;
    };
    if (bytes_read() < 0) GTEST_SKIP() << "no /proc/self/io";
    const std::string head = Replace(One_Load_Template(), "@COUNT@", "1000000");
    zvtest::Write_File(Input_File(), head.substr(0, head.find("@NAME@")));
    fs::resize_file(Input_File(), 64 * 1024 * 1024); // the rest: 64 MB, not on the disk
    refresh_mode = 1;
    std::string reason;
    const long long before = bytes_read();
    EXPECT_EQ(Axial_Read_Input_File(&reason), 1);
    const long long read = bytes_read() - before;
    EXPECT_NE(reason.find("Anzahl der Lastkombinationen 1000000 nicht zwischen 1 und 10000"),
              std::string::npos)
        << reason;
    EXPECT_LT(read, 1024 * 1024) << "read " << read << " bytes";
}

TEST_F(File_Test, ADamagedLineIsRefusedNamingItsBlockAndLine)
{
    // The default record of type 0, as the window saves it. Its lines: 1 the
    // record version, 2-4 partial factors, 5-7 steel, 8-12 bolt (9 its values,
    // 10-12 its own steel), 13 thread in the shear plane, 14-18 plate 1 (15 t,
    // b, l), 19-23 plate 2, 24 bolt pattern, 25 weld, 26 type and switches, 27
    // the number of combinations, 28 the combination, 29-31 output options
    // (31 the remarks), 32 auto_calc, then the annex block.
    Axial_Rec defaults{};
    Axial_Set_Defaults(&defaults);
    const std::string good = Written(defaults) + "\n\nACTIV_NADNAME\n«Deutschland»\n";
    Axial_Free(&defaults);
    ASSERT_EQ(Refusal(good, &rec), "");
    refresh_mode = 1; // no version box

    struct Case {
        const char *what;
        std::string text, reason;
    } cases[] = {
        // A missing number no longer moves the length into the width.
        {"plate 1 without its width", Edit_Field(good, 15, 2, ""),
         "Blech 1 unlesbar (Zeile 15: Wert 3 fehlt)"},
        {"a doubled switch", Edit_Field(good, 26, 5, "0 0"),
         "Anschlusstyp und Schalter unlesbar (Zeile 26: mehr als 5 Werte)"},
        {"a decimal where a count belongs", Edit_Field(good, 24, 1, "3.000000"),
         "Schraubenbild unlesbar (Zeile 24, Wert 1: keine ganze Zahl (\"3.000000\"))"},
        // The combination's name missing: its force is taken as the name, and
        // the force is missing, instead of the options version read as N_Ed.
        {"a combination without its name", Edit_Field(good, 28, 1, ""),
         "Lastkombination 1 unlesbar (Zeile 28: Wert 2 fehlt)"},
        {"a record version of -1 before the record", Edit_Field(good, 1, 1, "-1"),
         "Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 2: unerwarteter "
         "Inhalt)"},
        // NUL bytes inside the force: never read as the 25 N before them.
        {"a force with NUL bytes", Edit_Field(good, 28, 2, std::string("25\0\0\0\0.000000", 13)),
         "Lastkombination 1 unlesbar (Zeile 28, Wert 2: Steuerzeichen 0x00)"},
        {"a remark with a NUL byte", Edit_Field(good, 31, 1, std::string("3 a\0b", 6)),
         "Ausgabeoptionen unlesbar (Zeile 31, Wert 2: Steuerzeichen 0x00)"},
        {"a steel block version of -1", Edit_Field(good, 5, 1, "-1"),
         "Werkstoff unlesbar (Zeile 5, Wert 1: unbekannte Version -1)"},
        {"a bolt block of a newer version", Edit_Field(good, 8, 1, "6"),
         "Schraube unlesbar (Zeile 8, Wert 1: Version 6 neuer als 5)"},
        {"a factor missing", Edit_Field(good, 4, 11, ""),
         "Teilsicherheitsbeiwerte unlesbar (Zeile 4: Wert 11 fehlt)"},
        {"a designation split in two", Edit_Field(good, 7, 1, "S~235 x"),
         "Werkstoff unlesbar (Zeile 7: mehr als 1 Werte)"},
        {"a negative remarks length", Edit_Field(good, 31, 1, "-3"),
         "Ausgabeoptionen unlesbar (Zeile 31, Wert 1: Länge der Vorbemerkung -3)"},
        {"a remark longer than the file", Edit_Field(good, 31, 1, "999 kurz"),
         "Ausgabeoptionen unlesbar (Zeile 31, Wert 1: Länge der Vorbemerkung 999 größer als die Datei)"},
        {"the last line doubled", Edit_Field(good, 32, 1, "1\n 1"),
         "Datei nach dem Datensatz beschädigt (Zeile 33: unerwarteter Inhalt)"},
    };
    for (const Case &c : cases) EXPECT_EQ(Refusal(c.text, &rec), c.reason) << c.what;

    // Lines 33 and 34 are blank, 35 is the annex key and 36 its name: after the
    // record only blank lines and that block may stand.
    const std::string record = good.substr(0, good.find("\n\nACTIV_NADNAME"));
    const std::string tail = "Datei nach dem Datensatz beschädigt (Zeile ";
    const Case tails[] = {
        {"a second annex block", good + "ACTIV_NADNAME\n«EC-Standardparameter»\n",
         tail + "37: unerwarteter Inhalt)"},
        {"stray numbers after the block", good + "\n 1 2\n", tail + "38: unerwarteter Inhalt)"},
        {"the record a second time", good + record, tail + "37: unerwarteter Inhalt)"},
        {"the annex key without its name", record + "\n\nACTIV_NADNAME\n",
         tail + "36: kein Name des Nationalen Anhangs)"},
        {"a number behind the name", Replace(good, "«Deutschland»", "«Deutschland» 1"),
         tail + "36: kein Name des Nationalen Anhangs)"},
        {"a name without its closing mark", Replace(good, "«Deutschland»", "«Deutschland"),
         tail + "36: kein Name des Nationalen Anhangs)"},
        {"the key with more on its line", Replace(good, "ACTIV_NADNAME", "ACTIV_NADNAME 2"),
         tail + "35: unerwarteter Inhalt)"},
        // The old files' key is matched whole too: a word that only begins with it is no key.
        {"the old key on its own line", record + "\n\nACTIV_NAD_EC2\n", ""},
        {"the old key with more on its line", record + "\n\nACTIV_NAD_EC2garbage\n",
         tail + "35: unerwarteter Inhalt)"},
        // Blank lines (also with carriage returns) after the block are the writer's own.
        {"blank lines after the block", good + "\n  \r\n\n", ""},
        {"lines ended by CR LF", Replace(Replace(good, "NADNAME\n", "NADNAME\r\n"), "»\n", "»\r\n"), ""},
    };
    for (const Case &c : tails) EXPECT_EQ(Refusal(c.text, &rec), c.reason) << c.what;

    // A control byte in the name is never read as the name up to it (which
    // selects another annex): the whole file is refused.
    for (const char byte : {'\0', '\x01', '\x1b', '\x7f'}) {
        const std::string name = std::string("«Deut") + byte + "schland»";
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(byte));
        EXPECT_EQ(Refusal(Replace(good, "«Deutschland»", name), &rec),
                  tail + "36: Steuerzeichen " + code + ")")
            << code;
    }

    // A remark that spans lines is read whole; the lines after it count on.
    const std::string remark = Edit_Field(good, 31, 1, "11 zwei\nZeilen");
    ASSERT_EQ(Refusal(remark, &rec), "");
    EXPECT_STREQ(rec.output_options.remarks, "zwei\nZeilen");
    EXPECT_EQ(Refusal(Edit_Field(remark, 33, 1, "x"), &rec),
              "Schalter der automatischen Berechnung unlesbar (Zeile 33, Wert 1: keine ganze Zahl (\"x\"))");
}

TEST_F(File_Test, ATableIndexOutsideItsTableIsADamagedFile)
{
    Axial_Rec defaults{};
    Axial_Set_Defaults(&defaults);
    const std::string good = Written(defaults);
    Axial_Free(&defaults);

    // Line 6 is the steel (field 1 its grade), line 9 the bolt (1 type, 2
    // strength class, 4 hole kind, 8 size), line 11 the bolt's own steel, 17
    // and 22 the plates' steel.
    struct Case {
        int line, field;
        const char *value, *reason; // "" read
    } cases[] = {
        {6, 1, "-1", "Werkstoff unlesbar (Zeile 6, Wert 1: Stahlsorte -1 nicht zwischen 0 und 26)"},
        {6, 1, "99", "Werkstoff unlesbar (Zeile 6, Wert 1: Stahlsorte 99 nicht zwischen 0 und 26)"},
        {6, 1, "25", ""},
        {6, 1, "26", ""}, // a stainless steel with its own strengths
        {17, 1, "27", "Blech 1 unlesbar (Zeile 17, Wert 1: Stahlsorte 27 nicht zwischen 0 und 26)"},
        {22, 1, "-2", "Blech 2 unlesbar (Zeile 22, Wert 1: Stahlsorte -2 nicht zwischen 0 und 26)"},
        {11, 1, "30", "Schraube unlesbar (Zeile 11, Wert 1: Stahlsorte 30 nicht zwischen 0 und 26)"},
        {9, 1, "4", "Schraube unlesbar (Zeile 9, Wert 1: Verbindungsmittel 4 nicht zwischen 0 und 3)"},
        {9, 1, "3", ""},
        {9, 2, "99", "Schraube unlesbar (Zeile 9, Wert 2: Festigkeitsklasse 99 nicht zwischen 0 und 9)"},
        {9, 2, "9", ""},
        {9, 4, "6", "Schraube unlesbar (Zeile 9, Wert 4: Lochart 6 nicht zwischen 0 und 5)"},
        {9, 4, "5", ""},
        {9, 8, "-1", "Schraube unlesbar (Zeile 9, Wert 8: Schraubengröße -1 nicht zwischen 0 und 11)"},
        {9, 8, "12", "Schraube unlesbar (Zeile 9, Wert 8: Schraubengröße 12 nicht zwischen 0 und 11)"},
        {9, 8, "0", ""},
    };
    // An index inside its table is no damage of its own; the file may still
    // be refused where the window writes other fields from it (a grade's
    // strengths, a size's dimensions), which now hold another grade's.
    for (const Case &c : cases) {
        const std::string reason = Refusal(Edit_Field(good, c.line, c.field, c.value), &rec);
        const std::string where = std::to_string(c.line) + ":" + std::to_string(c.field) + "=" + c.value;
        if (*c.reason)
            EXPECT_EQ(reason, c.reason) << where;
        else
            EXPECT_EQ(reason.find("nicht zwischen"), std::string::npos) << where << ": " << reason;
    }
}

TEST_F(File_Test, TheModulesFilesReadTheElementBlocksAsBefore)
{
    // The element readers of the modules' data files keep reading a stream of
    // numbers: the bolt block with its lines joined and a class outside the
    // table reads there, and is refused in line mode.
    Bolt_Rec bolt;
    Bolt_Set_Defaults(&bolt);
    std::string text = testutil::Written([&](FILE *f) { EXPECT_EQ(Bolt_Write(f, &bolt), 0); });
    for (char &c : text)
        if (c == '\n') c = ' ';
    text = Edit_Field(text, 1, 3, "99");
    Bolt_Rec back;
    Bolt_Init(&back);
    FILE *f = Text_Stream(text);
    EXPECT_EQ(Bolt_Read(f, &back), 0);
    std::fclose(f);
    EXPECT_EQ(back.class_index, 99);
    f = Text_Stream(text);
    Util_Fields_Rec lines = Util_Fields_Open(f, 1);
    EXPECT_EQ(Bolt_Read_Fields(&lines, &back), 1);
    std::fclose(f);
    EXPECT_EQ(lines.reason, "Zeile 1: mehr als 1 Werte");
}

TEST_F(File_Test, EveryDeletedOrDoubledNumberOfTheReviewedFilesIsRefused)
{
    // Every number of each example and reviewed position, deleted and
    // doubled in turn: the reader refuses the file, or reads the record it
    // read before (byte for byte as written again), so that the report cannot
    // change. The reader is the refresh's: its refusal ends the refresh with
    // exit code 2 before anything is computed.
    refresh_mode = 1;
    std::vector<fs::path> files;
    for (const char *folder : {ZV_SOURCE_DIR "/data/beispiel", ZV_SOURCE_DIR "/tests/positions"})
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".INP") files.push_back(entry.path());
    ASSERT_GE(files.size(), 19u);
    int refused = 0, mutations = 0;
    for (const fs::path &path : files) {
        const std::string original = Read_File(path);
        ASSERT_EQ(Refusal(original, &rec), "") << path;
        const std::string baseline = Written(rec);
        // The numbers: blank-separated words that read whole as a number.
        for (size_t at = 0; at < original.size();) {
            at = original.find_first_not_of(" \t\r\n", at);
            if (at == std::string::npos) break;
            size_t end = original.find_first_of(" \t\r\n", at);
            if (end == std::string::npos) end = original.size();
            const std::string word = original.substr(at, end - at);
            const char *stop = nullptr;
            double value = 0.0;
            if (Util_Parse_Finite(word.c_str(), &stop, &value) == 0 && *stop == '\0') {
                for (const std::string &by : {std::string(), word + " " + word}) {
                    const std::string changed = original.substr(0, at) + by + original.substr(end);
                    mutations++;
                    if (!Refusal(changed, &rec).empty())
                        refused++;
                    else
                        EXPECT_EQ(Written(rec), baseline) << path.filename() << ": \"" << word << "\" at "
                                                          << at << (by.empty() ? " deleted" : " doubled");
                }
            }
            at = end;
        }
    }
    // Only numbers inside a remark's text could be read unrefused; the
    // reviewed files hold none.
    EXPECT_EQ(refused, mutations);
    EXPECT_GT(mutations, 19 * 2 * 100);
}

namespace {

// An integer field of the input file and the values the window can give it.
// `shapes` marks a field whose value shapes the rest of the file (a version,
// a count, a length): only values outside its set are tried on it.
struct Int_Field {
    int line, field, lowest, highest;
    bool shapes;
};

// The integer fields of a file as the writer writes them (see axialfile.h),
// for a file of `loads` combinations whose remarks take one line and are
// `remarks_length` long.
std::vector<Int_Field> Integer_Fields(int loads, int remarks_length)
{
    std::vector<Int_Field> fields = {
        {1, 1, 0, 0, true},                             // record version
        {2, 1, 0, 2, true},                             // partial factors: version
        {3, 1, 0, 1, false},                            // factors from the annex
        {13, 1, 0, 1, false},                           // thread in the shear plane
        {24, 1, 0, 99, false},   {24, 2, 0, 99, false}, // bolts along and across
        {25, 3, 0, 1, false},                           // weld on both sides
        {26, 1, 0, 3, false},                           // type, then its four switches
        {26, 2, 0, 1, false},    {26, 3, 0, 1, false},  {26, 4, 0, 1, false}, {26, 5, 0, 1, false},
        {27, 1, 1, 10000, true}, // load count
        {8, 1, 0, 5, true},      // bolt: version, then type, class, slip-resistant, hole kind, HV set,
        {9, 1, 0, 0, false},     // fitted, size, user strengths, user dimensions, pin replaceable,
        {9, 2, 0, 9, false},     // material of rivets and pins, countersunk, washers
        {9, 3, 0, 1, false},     {9, 4, 0, 5, false},   {9, 6, 0, 1, false},  {9, 7, 0, 1, false},
        {9, 8, 0, 11, false},    {9, 9, 0, 1, false},   {9, 10, 0, 1, false}, {9, 27, 0, 1, false},
        {9, 28, 0, 2, false},    {9, 29, 0, 1, false},  {9, 34, 1, 2, false}, {14, 1, 0, 0, true},
        {19, 1, 0, 0, true}, // plate versions
    };
    // The four steel blocks (the steel, the bolt's, each plate's): version,
    // then grade and the switch of user strengths.
    for (int version_line : {5, 10, 16, 21}) {
        fields.push_back({version_line, 1, 0, 2, true});
        fields.push_back({version_line + 1, 1, 0, 26, false});
        fields.push_back({version_line + 1, 2, 0, 1, false});
    }
    const int options = 28 + loads;
    fields.push_back({options, 1, 0, 7, true});
    for (int switch_field : {1, 2, 3, 4, 7, 8, 9, 10, 11, 13, 14})
        fields.push_back({options + 1, switch_field, 0, 1, false});
    fields.push_back({options + 1, 5, 0, 4, false});            // results
    fields.push_back({options + 1, 12, -1000000000, 1, false}); // detailed combination
    fields.push_back({options + 2, 1, remarks_length, remarks_length, true});
    fields.push_back({options + 3, 1, 0, 1, false}); // auto_calc
    return fields;
}

int Field_Value(const std::string &text, int line, int field)
{
    size_t begin = 0;
    for (int i = 1; i < line; i++) begin = text.find('\n', begin) + 1;
    std::istringstream words(text.substr(begin, text.find('\n', begin) - begin));
    std::string word;
    for (int i = 1; i <= field; i++) words >> word;
    return std::stoi(word);
}

} // namespace

TEST_F(File_Test, EveryIntegerFieldOfTheExamplesHoldsToItsSet)
{
    // Each integer field of each example set in turn to -1, one past its
    // largest value and a large number: a value outside its set is a damaged
    // file, named by its line and value, never a record read; the edges of a
    // set that does not shape the file are read.
    refresh_mode = 1; // no version box
    int files = 0, tried = 0;
    for (const auto &entry : fs::directory_iterator(ZV_SOURCE_DIR "/data/beispiel")) {
        if (entry.path().extension() != ".INP") continue;
        files++;
        const std::string original = Read_File(entry.path());
        ASSERT_EQ(Refusal(original, &rec), "") << entry.path();
        const int loads = rec.load_count;
        const int remarks = Field_Value(original, 28 + loads + 2, 1);
        for (const Int_Field &f : Integer_Fields(loads, remarks)) {
            const int now = Field_Value(original, f.line, f.field);
            EXPECT_TRUE(now >= f.lowest && now <= f.highest)
                << entry.path() << " " << f.line << ":" << f.field;
            std::vector<int> values = {-1, f.highest + 1, 2147483647};
            if (!f.shapes) values.insert(values.end(), {f.lowest, f.highest});
            for (int value : values) {
                tried++;
                const std::string text = std::to_string(value);
                const std::string reason = Refusal(Edit_Field(original, f.line, f.field, text), &rec);
                const std::string where = entry.path().filename().string() + " " + std::to_string(f.line) +
                                          ":" + std::to_string(f.field) + "=" + text;
                if (value >= f.lowest && value <= f.highest) {
                    // Read: a field the window writes from others is
                    // completed and noted (docs/input-file.md, "completed").
                    EXPECT_EQ(reason, "") << where;
                    continue;
                }
                EXPECT_NE(reason, "") << where;
                // A remark one byte longer takes the line end and is refused
                // on the line after it; the record version -1 asks for the
                // defaults, and the line after it is the damage.
                if (f.line == 28 + loads + 2 && value == f.highest + 1) continue;
                const int named = f.line == 1 && value == -1 ? 2 : f.line;
                EXPECT_NE(reason.find("(Zeile " + std::to_string(named)), std::string::npos)
                    << where << ": " << reason;
                EXPECT_NE(reason.find(text), std::string::npos) << where << ": " << reason;
            }
        }
    }
    EXPECT_EQ(files, 4);
    EXPECT_GT(tried, 4 * 50 * 3);
}

TEST_F(File_Test, TheToleranceOnTheFinalResultIsWhatTheDialogAllows)
{
    // The print settings allow 0 to 10 %; a tolerance of 500 % would verify a
    // utilisation of 2.588.
    Axial_Rec defaults{};
    Axial_Set_Defaults(&defaults);
    const std::string good = Written(defaults);
    Axial_Free(&defaults);
    struct Case {
        const char *tolerance, *reason;
    } cases[] = {
        {"0.000000", ""},
        {"10.000000", ""},
        {"2.500000", ""},
        {"10.000001",
         "Ausgabeoptionen unlesbar (Zeile 30, Wert 15: Toleranz 10.000001 % nicht zwischen 0 und 10 %)"},
        {"500.000000",
         "Ausgabeoptionen unlesbar (Zeile 30, Wert 15: Toleranz 500 % nicht zwischen 0 und 10 %)"},
        {"-0.100000",
         "Ausgabeoptionen unlesbar (Zeile 30, Wert 15: Toleranz -0.1 % nicht zwischen 0 und 10 %)"},
        {"1e300",
         "Ausgabeoptionen unlesbar (Zeile 30, Wert 15: Toleranz 1e+300 % nicht zwischen 0 und 10 %)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Refusal(Edit_Field(good, 30, 15, c.tolerance), &rec), c.reason) << c.tolerance;
        if (!*c.reason) {
            EXPECT_EQ(rec.output_options.tolerance, std::stod(c.tolerance));
        }
    }
}

TEST_F(File_Test, ANegativeVersionAloneAsksForTheDefaults)
{
    Axial_Rec defaults{};
    Axial_Set_Defaults(&defaults);
    const std::string expected = Written(defaults);
    Axial_Free(&defaults);
    struct Case {
        const char *what;
        std::string text, reason;
    } cases[] = {
        {"-1 alone", " -1", ""},
        {"-1 and a line end", " -1\n", ""},
        {"any negative version", " -25\n", ""},
        {"blank lines and the annex block", " -1\n\n \n\nACTIV_NADNAME\n«Deutschland»\n", ""},
        // No writer writes a negative version before a record.
        {"-1 before a record", " -1\n 2\n 1\n",
         "Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 2: unerwarteter "
         "Inhalt)"},
        {"-1 with more on its line", " -1 0\n", "Versionsnummer unlesbar (Zeile 1: mehr als 1 Werte)"},
        {"a control byte after it", std::string(" -1\n\0", 5),
         "Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 2: unerwarteter "
         "Inhalt)"},
        // After the annex block as after a record: nothing but blank lines.
        {"a number after the annex block", " -1\n\nACTIV_NADNAME\n«Deutschland»\n 1\n",
         "Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 5: unerwarteter "
         "Inhalt)"},
        {"a control byte in the annex name", " -1\nACTIV_NADNAME\n«EC\x1b»\n",
         "Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 3: Steuerzeichen "
         "0x1B)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Refusal(c.text, &rec), c.reason) << c.what;
        if (c.reason.empty()) {
            EXPECT_EQ(Written(rec), expected) << c.what;
        }
    }
}

TEST_F(File_Test, APositionAskingForTheDefaultsOpensOnThem)
{
    // A refresh reads it (and reports the defaults); the window opens on them
    // without "Lesefehler".
    zvtest::Write_File(Input_File(), " -1\n\n\nACTIV_NADNAME\n«EC-Standardparameter»\n");
    for (int refresh : {1, 0}) {
        refresh_mode = refresh;
        Quorwin_Clear_Message_Log();
        std::string reason;
        EXPECT_EQ(Axial_Read_Input_File(&reason), 0) << reason;
        EXPECT_EQ(zvtest::Messages(), "");
        EXPECT_EQ(axial_main_rec.bolts_along, 3);
        EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.b, 140.0);
        EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
        EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
    }
}
