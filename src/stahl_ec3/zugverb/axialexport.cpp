// Module exchange files.
#include "stahl_ec3/zugverb/axialexport.h"

#include "nad/legacy.h"
#include "output/basepath.h"
#include "platform/cp850.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/anschluss_datei.h"
#include "stahl_ec3/gelenkanschl/gelenkfile.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "ui/dialoge.h"

#include <cerrno>
#include <cstring>
#include <string>

const char *const axial_exchange_name_hinge = "\\Orvo-Pamir#export.dat";
const char *const axial_exchange_name_joint = "\\Orvo-Kelda#export.dat";
const char *const axial_exchange_name_comp = "\\Orvo-Veska#export.dat";
const char *const axial_exchange_name_wconn = "\\Orvo-Lundo#export.dat";
const char *const axial_exchange_name_own = "\\Orvo-Fenla#export.dat";

namespace {

// "TEMP" + name into path; false when "TEMP" is missing or the name does not fit.
bool Exchange_Path(const char *name, char *path, size_t size, bool *no_temp)
{
    const char *temp = KIVGetEnv("TEMP");
    *no_temp = !temp || !*temp;
    if (*no_temp) return false;
    int n = std::snprintf(path, size, "%s%s", temp, name);
    return n > 0 && static_cast<size_t>(n) < size;
}

const char *const kExportTitle = "Export", *const kImportTitle = "Import";

void Show_Box(const char *title, const char *const *lines, int count)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    for (int i = 0; i < count; i++) Fill_Message(lines[i]);
    Draw_Message();
}

} // namespace

int Axial_Export_Module_File(const char *file_name, Axial_Module_Writer writer, const void *module_rec)
{
    char path[KIV_PATH_MAX];
    bool no_temp = false;
    if (!Exchange_Path(file_name ? file_name : "", path, sizeof path, &no_temp)) {
        Dlg_Message(kExportTitle, no_temp ? "Die Daten können nicht exportiert werden!"
                                          : "Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert "
                                            "werden!");
        return 1;
    }
    // The message says where the file went, as the system names it and in
    // its own characters, and what the system said when it could not be
    // written.
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) std::snprintf(mapped, sizeof mapped, "%s", path);
    const std::string shown = Utf8_To_Cp850(mapped);
    errno = 0;
    Util_Atomic_Rec atomic;
    FILE *file = Util_Open_Atomic(path, "w", &atomic);
    if (!file) {
        const std::string text = std::string("Fehler bei der Dateiöffnung\n") + shown + "\n" +
                                 Dlg_Error_Reason(errno) + "\nDie Daten können nicht exportiert werden!";
        Dlg_Message(kExportTitle, text.c_str());
        return 1;
    }
    // Success is reported only when the module's data, the annex block and the
    // close all went through; otherwise the old file stays as it was.
    bool written = writer && writer(file, module_rec) == 0;
    if (written) {
        NAD_Write_Active_Name_Key_2(file, 0);
        written = Util_Commit_Atomic(&atomic) == 0;
    } else {
        Util_Abort_Atomic(&atomic);
    }
    const std::string text =
        written ? std::string("Die Daten wurden erfolgreich exportiert.\nDatei: ") + shown
                : std::string("Fehler beim Schreiben der Datei\n") + shown + "\n" + Dlg_Error_Reason(errno) +
                      "\nDie Daten können nicht exportiert werden!";
    Dlg_Message(kExportTitle, text.c_str());
    return written ? 0 : 1;
}

int Axial_Export_Hinge(Hinge_Rec *hrec)
{
    // Writing leaves the load names trimmed in memory.
    auto writer = [](FILE *file, const void *module_rec) {
        return Hinge_Write_Datafile(file, static_cast<Hinge_Rec *>(const_cast<void *>(module_rec)));
    };
    return Axial_Export_Module_File(axial_exchange_name_hinge, writer, hrec);
}

int Axial_Export_Joint(Joint_Rec *jrec)
{
    auto writer = [](FILE *file, const void *module_rec) {
        return Joint_Write_Data(file, static_cast<Joint_Rec *>(const_cast<void *>(module_rec)));
    };
    return Axial_Export_Module_File(axial_exchange_name_joint, writer, jrec);
}

int Axial_Export_Comp19(Comp_Rec *crec)
{
    // The component module's data file of component 19, as the sibling
    // program writes it (writing leaves the load names trimmed in memory).
    auto writer = [](FILE *file, const void *module_rec) {
        return Comp_Write_File(file, static_cast<Comp_Rec *>(const_cast<void *>(module_rec)), 19);
    };
    return Axial_Export_Module_File(axial_exchange_name_comp, writer, crec);
}

int Axial_Export_Wconn(Wconn_Rec *wrec)
{
    // Writing leaves the load names trimmed in memory.
    auto writer = [](FILE *file, const void *module_rec) {
        return Wconn_Write_Datafile(file, static_cast<Wconn_Rec *>(const_cast<void *>(module_rec)));
    };
    return Axial_Export_Module_File(axial_exchange_name_wconn, writer, wrec);
}

int Axial_Import_Exchange_File(void)
{
    char path[KIV_PATH_MAX];
    bool no_temp = false;
    if (!Exchange_Path(axial_exchange_name_own, path, sizeof path, &no_temp)) {
        Dlg_Message(kImportTitle, no_temp ? "Die Daten können nicht importiert werden!"
                                          : "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert "
                                            "werden!");
        return 1;
    }
    FILE *file = Util_Fopen_Path(path, "r");
    if (!file) {
        Dlg_Message(kImportTitle, "Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
        return 1;
    }
    import_mode = 1; // stays set until the next read of the position's input file
    int result = 1;
    if (Axial_Read_Record(file, &axial_main_rec) != 0) {
        const char *lines[] = {"Die Daten können nicht gelesen werden!", "Der Datenzustand wird auf",
                               "voreingestellte Werte gesetzt!"};
        Show_Box("Lesefehler", lines, 3);
        Axial_Set_Defaults(&axial_main_rec);
    } else if (Axial_Check_Consistency(&axial_main_rec, nullptr, 0) != 0) {

        const char *lines[] = {"Die Daten konnten nicht importiert werden.", "Der Datenzustand wird auf",
                               "voreingestellte Werte gesetzt!"};
        Show_Box(kImportTitle, lines, 3);
        Axial_Set_Defaults(&axial_main_rec);
    } else {
        Axial_Complete(&axial_main_rec);
        Dlg_Message(kImportTitle, "Die Daten wurden erfolgreich importiert.");
        result = 0;
    }
    Axial_Read_Annex_Name(file);
    std::fclose(file);
    // The values other types had belong to the record before the import.
    Axial_Forget_Left_Types();
    return result;
}
