// Module exchange files in the desktop's "TEMP" folder: the data file of the
// calculation module of the current connection type, exactly as the sibling
// program that owns the module writes it, followed by the name block of the
// active national annex; and the reader of the program's own exchange file.
#pragma once

#include <cstdio>

// Names appended to the "TEMP" folder, by connection type.
extern const char *const axial_exchange_name_hinge; // type 0: "\Orvo-Pamir#export.dat"
extern const char *const axial_exchange_name_joint; // type 1: "\Orvo-Kelda#export.dat"
extern const char *const axial_exchange_name_comp;  // type 2: "\Orvo-Veska#export.dat"
extern const char *const axial_exchange_name_wconn; // type 3: "\Orvo-Lundo#export.dat"
extern const char *const axial_exchange_name_own;   // the program's own: "\Orvo-Fenla#export.dat"

// The data-file writer of a module record: 0 written, nonzero failed.
typedef int (*Axial_Module_Writer)(FILE *file, const void *module_rec);

// Writes "TEMP" + file_name: the module writer's data, then the annex block.
// The file replaces an older one only when everything was written. Shows one
// message: "Die Daten können nicht exportiert werden!" (no "TEMP"),
// "Fehler bei der Dateiöffnung\n..." (cannot be created), "Fehler beim
// Schreiben der Datei\n..." (the writer, the annex block or the close
// failed), or "Die Daten wurden erfolgreich exportiert.". 0 exported, 1 not.
// Axial_Export_Hinge, _Joint, _Comp19 and _Wconn of the modules call it with
// their module's writer.
[[nodiscard]] int Axial_Export_Module_File(const char *file_name, Axial_Module_Writer writer,
                                           const void *module_rec);

// Reads the program's own exchange file into axial_main_rec (import_mode 1),
// with the annex name that follows it. An unreadable file or inconsistent data
// give the defaults; every outcome ends in a message. 0 imported, 1 not.
[[nodiscard]] int Axial_Import_Exchange_File(void);
