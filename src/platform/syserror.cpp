// Why a file operation failed, in German.
#include "platform/syserror.h"

#include <cerrno>

#include <sys/stat.h>

bool Sys_Owner_Made_Read_Only(const struct stat &st)
{
    return S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

std::string Sys_Error_Reason(int error)
{
    // The reasons a user meets on a save or in a folder, in words; the others
    // by their number to look them up by, with a German general reason (the
    // system's own text is English).
    struct Reason {
        int error;
        const char *words;
    };
    static const Reason reasons[] = {
        {ENOENT, "Datei oder Ordner nicht vorhanden"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "kein Platz mehr auf dem Datenträger (Kontingent erschöpft)"},
        {EROFS, "Datenträger ist schreibgeschützt"},
        {EFBIG, "Datei zu groß"},
        {EISDIR, "ein Ordner steht, wo eine Datei stehen soll"},
        {ENOTDIR, "ein Teil des Pfades ist kein Ordner"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {EBUSY, "Datei oder Datenträger ist belegt"},
        {SYS_ERROR_READ_ONLY_FILE, "schreibgeschützt"},
    };
    if (error == 0) return "unbekannt";
    for (const Reason &r : reasons)
        if (r.error == error) return r.words;
    return "Systemfehler " + std::to_string(error) + " (Dateizugriff fehlgeschlagen)";
}

std::string Sys_Error_Cause(int error) { return "Ursache: " + Sys_Error_Reason(error); }
