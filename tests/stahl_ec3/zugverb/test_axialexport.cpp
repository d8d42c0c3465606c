// Module exchange files: the exporter's outcomes and the import of the
// program's own exchange file.
#include "stahl_ec3/zugverb/axialexport.h"

#include "nad/legacy.h"
#include "nad/nadset.h"
#include "nad/registry.h"
#include "stahl_ec3/schweissnaht/wconnmask.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "stahl_ec3/zugverb/wconnaktion.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "zvtest.h"

#include <cerrno>
#include <cstring>
#include <string>

using zvtest::Messages;
using zvtest::Read_File;
namespace fs = std::filesystem;

namespace {

struct Exchange_Test : ::testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = zvtest::Test_Dir("axialexport");
        zvtest::Set_Desktop(dir);
        EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
        import_mode = 0;
    }
    void TearDown() override
    {
        Axial_Free(&axial_main_rec);
        import_mode = 0;
    }
};

// Module writers of the tests: the record is the text to write.
int Write_Text(FILE *file, const void *text) { return std::fputs(static_cast<const char *>(text), file) < 0; }
int Fail_Midway(FILE *file, const void *)
{
    std::fputs("halb", file);
    return 1;
}

// The file text of a record (without the annex block).
std::string Record_Text(const Axial_Rec &rec)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Record(f, &rec), 0); });
}

// The messages name the file the export went to.
std::string Success(const fs::path &file)
{
    return "[Export]\nDie Daten wurden erfolgreich exportiert.\nDatei: " + file.string() + "\n";
}
// The box of a failed write names the file and what the system said.
std::string Write_Error(const fs::path &file, const std::string &reason)
{
    return "[Export]\nFehler beim Schreiben der Datei\n" + file.string() + "\nUrsache: " + reason +
           "\nDie Daten können nicht exportiert werden!\n";
}

} // namespace

TEST_F(Exchange_Test, TheExportIsTheModulesDataAndTheAnnexName)
{
    EXPECT_EQ(Axial_Export_Module_File(axial_exchange_name_comp, Write_Text, "MODUL 19\n"), 0);
    EXPECT_EQ(Read_File(dir / "Orvo-Veska#export.dat"), "MODUL 19\n\n\nACTIV_NADNAME\n«Deutschland»\n");
    EXPECT_EQ(Messages(), Success(dir / "Orvo-Veska#export.dat"));
}

TEST_F(Exchange_Test, AFailedWriterIsReportedAndKeepsTheOldFile)
{
    zvtest::Write_File(dir / "Orvo-Lundo#export.dat", "alt\n");
    EXPECT_EQ(Axial_Export_Module_File(axial_exchange_name_wconn, Fail_Midway, nullptr), 1);
    EXPECT_EQ(Messages(),
              Write_Error(dir / "Orvo-Lundo#export.dat", "unbekannt")); // no call of the system failed
    EXPECT_EQ(Read_File(dir / "Orvo-Lundo#export.dat"), "alt\n");
}

TEST_F(Exchange_Test, AFailedCloseIsReportedAndKeepsTheOldFile)
{
    zvtest::Write_File(dir / "Orvo-Pamir#export.dat", "alt\n");
    std::string big(4096, 'x'); // beyond the limit: the buffered data fail when they go out
    {
        zvtest::File_Size_Limit limit(1000);
        EXPECT_EQ(Axial_Export_Module_File(axial_exchange_name_hinge, Write_Text, big.c_str()), 1);
    }
    EXPECT_EQ(Messages(), Write_Error(dir / "Orvo-Pamir#export.dat", "Datei zu groß"));
    EXPECT_EQ(Read_File(dir / "Orvo-Pamir#export.dat"), "alt\n");
}

TEST_F(Exchange_Test, AFolderThatCannotTakeTheFile)
{
    setenv("TEMP", (dir / "fehlt").c_str(), 1);
    EXPECT_EQ(Axial_Export_Module_File(axial_exchange_name_joint, Write_Text, "x"), 1);
    EXPECT_EQ(
        Messages(),
        "[Export]\nFehler bei der Dateiöffnung\n" + (dir / "fehlt/Orvo-Kelda#export.dat").string() +
            "\nUrsache: Datei oder Ordner nicht vorhanden\nDie Daten können nicht exportiert werden!\n");
}

TEST_F(Exchange_Test, TheOwnExchangeFileIsImported)
{
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.type = 1;
    rec.gap = 8.0;
    zvtest::Write_File(dir / "Orvo-Fenla#export.dat",
                       Record_Text(rec) + "\n\nACTIV_NADNAME\n«EC-Standardparameter»\n");
    Axial_Free(&rec);

    EXPECT_EQ(Axial_Import_Exchange_File(), 0);
    EXPECT_EQ(Messages(), "[Import]\nDie Daten wurden erfolgreich importiert.\n");
    EXPECT_EQ(axial_main_rec.type, 1);
    EXPECT_EQ(axial_main_rec.gap, 8.0);
    EXPECT_EQ(import_mode, 1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
}

TEST_F(Exchange_Test, AnImportThatFailsGivesTheDefaults)
{
    // A newer file: the import wording, then "Lesefehler".
    zvtest::Write_File(dir / "Orvo-Fenla#export.dat", " 3\n");
    EXPECT_EQ(Axial_Import_Exchange_File(), 1);
    EXPECT_NE(Messages().find("Die Importdatei ist aktueller als die Programmversion"), std::string::npos)
        << Messages();
    EXPECT_NE(
        Messages().find("[Lesefehler]\nDie Daten können nicht gelesen werden!\nDer Datenzustand wird auf\n"
                        "voreingestellte Werte gesetzt!\n"),
        std::string::npos)
        << Messages();
    EXPECT_EQ(axial_main_rec.bolts_along, 3);

    // Bolts beyond the plate edge: read, but refused by the consistency step.
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.overlap = 100.0;
    zvtest::Write_File(dir / "Orvo-Fenla#export.dat", Record_Text(rec));
    Axial_Free(&rec);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Axial_Import_Exchange_File(), 1);
    EXPECT_EQ(Messages(), "[Import]\nDie Daten konnten nicht importiert werden.\nDer Datenzustand wird auf\n"
                          "voreingestellte Werte gesetzt!\n");
    EXPECT_EQ(axial_main_rec.overlap, 240.0);

    // No file at all.
    fs::remove(dir / "Orvo-Fenla#export.dat");
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Axial_Import_Exchange_File(), 1);
    EXPECT_EQ(Messages(),
              "[Import]\nFehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!\n");
}

// The buttons of the welded connection module's page run the import only
// when asked and clear their requests; nothing is run without a request.
TEST_F(Exchange_Test, TheWeldedPageImportsOnlyWhenAsked)
{
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.type = 1;
    rec.gap = 6.0;
    zvtest::Write_File(dir / "Orvo-Fenla#export.dat", Record_Text(rec));
    Axial_Free(&rec);
    Wconn_Mask_Rec *m = Wconn_Mask_Variables();
    EXPECT_EQ(Wconn_Mask_Exchange_Action(), 0);
    EXPECT_EQ(Messages(), "");
    m->import_request = 1;
    EXPECT_EQ(Wconn_Mask_Exchange_Action(), 0);
    EXPECT_EQ(Messages(), "[Import]\nDie Daten wurden erfolgreich importiert.\n");
    EXPECT_EQ(axial_main_rec.gap, 6.0);
    EXPECT_EQ(m->import_request, 0);
    // A failed import answers 1.
    zvtest::Write_File(dir / "Orvo-Fenla#export.dat", " 3\n");
    m->import_request = 1;
    EXPECT_EQ(Wconn_Mask_Exchange_Action(), 1);
    EXPECT_EQ(m->import_request, 0);
}

// The export button of page 1 ("Daten nach ... exportieren") stands for the
// types the README names, 0, 1 and 3: each writes its module's data file as
// the exchange file into TEMP with the calculation (export_flag, as the
// button sets it) and says where it went; the butt weld, type 2, has no
// button.
TEST_F(Exchange_Test, TheExportButtonServesTypes0And1And3)
{
    const struct {
        int type;
        const char *file; // null: no button
    } cases[] = {{0, "Orvo-Pamir#export.dat"},
                 {1, "Orvo-Kelda#export.dat"},
                 {2, nullptr},
                 {3, "Orvo-Lundo#export.dat"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const Axial_Type_Rec *type = Axial_Type(c.type);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->export_caption != nullptr, c.file != nullptr);
        if (!c.file) continue;
        Axial_Set_Defaults(&axial_main_rec);
        axial_main_rec.type = c.type;
        Axial_Alloc_Loads(&axial_main_rec, 1);
        axial_main_rec.loads[0].N_Ed = 100e3;
        Quorwin_Clear_Message_Log();
        axial_main_rec.export_flag = 1;
        Axial_Write_Output(&axial_main_rec, nullptr);
        axial_main_rec.export_flag = 0;
        EXPECT_EQ(Messages(), Success(dir / c.file));
        EXPECT_NE(Read_File(dir / c.file).find("ACTIV_NADNAME"), std::string::npos);
    }
}
