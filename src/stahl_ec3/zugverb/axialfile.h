// The position's input file: the axial-force record, one line for each of
// these formats (the element blocks write theirs the same way):
//
//   " %d\n"                                version of the axial block, 0
//   partial factors, material, bolt        their element blocks
//   " %d\n"                                thread_in_shear_plane
//   plate 1, plate 2                       plate blocks
//   " %d %d %lf %lf %lf %lf %lf %lf\n"     bolts_along, bolts_across, e_x1, p_x, e_z1, p_z, overlap, gap
//   " %lf %lf %d\n"                        a_w, l_w, weld_two_sided
//   " %d %d %d %d %d\n"                    type, weld_method, check_bolt_spacing, check_weld_length,
//                                          neglect_eccentricity
//   " %d\n"                                load_count
//   " %s %lf\n" per combination            name as one token of 40 characters (blanks as '~'), N_Ed in N
//   output-options block
//   " %d\n"                                auto_calc
// followed by the name block of the active national annex, which the caller
// writes and reads ("\n\nACTIV_NADNAME\n" and "«name»\n"). The reader holds
// every line to the fields its writer writes (the line mode of
// output/datafld.h), so that a damaged file is refused and never read with its
// values shifted.
#pragma once

#include <cstdio>
#include <string>

#include "stahl_ec3/zugverb/axialrec.h"

enum { AXIAL_FILE_VERSION = 0 };

// Most load combinations a file may hold; a larger count is a damaged file.
constexpr int AXIAL_MAX_LOADS = 10000;

// Writes the record (everything but the annex block); 0, or 1 for a null
// argument, a record without combinations (no load array or a count below 1),
// or when a write or an element block writer fails.
[[nodiscard]] int Axial_Write_Record(FILE *file, const Axial_Rec *rec);

// Reads the record: 0 on success, 1 on any failure: a line with a value
// missing or one too many, a field of the wrong kind (a decimal where an
// integer belongs), a control byte in a line, a block version that no writer
// writes (negative, or newer than the program's), a record version newer than
// the program's, an integer outside the values the window can give it (a
// switch other than 0 or 1, a table index of the steel or the bolt outside
// its table, a selector of the output options out of its choices, bolts along
// or across outside 0 to AXIAL_MAX_BOLTS, a connection type outside 0 to 3, a
// load count below 1 or above AXIAL_MAX_LOADS, a fastener other than the
// bolt), a tolerance of the output options outside 0 to OUTPUT_TOLERANCE_MAX,
// a load name longer than 40 characters, a missing auto_calc, or a line after
// the record that is neither blank nor the annex block. A field the window
// writes from others is read as the file holds it; the record keeps a note
// of each such value that its completion replaces, which the report says
// (axialabgleich.h; every field and its use: docs/input-file.md).
// A negative record version is the data files' request for the defaults:
// with nothing after it but blank lines and the annex block the record gets
// them (Axial_Set_Defaults) and the reader returns 0; anything more of a
// record after it fails. The record is first initialised as Axial_Init does
// and is left as far as it was read. Version warnings name the file kind
// after import_mode (input file or import file). On failure, reason (may be
// null) names the block and, for a damaged line, the line and the value
// ("Blech 1 unlesbar (Zeile 15: Wert 3 fehlt)").
[[nodiscard]] int Axial_Read_Record(FILE *file, Axial_Rec *rec, std::string *reason = nullptr);

// Reads the annex name that follows the record and makes that annex active:
// the legacy key "ACTIV_NAD_EC2" when the file carries one, else the
// "ACTIV_NADNAME" block (without it "Deutschland" becomes active). Both are
// searched from the file's start.
void Axial_Read_Annex_Name(FILE *file);

// Writes the position's input file (base path + input_file_name): the record
// and the annex name block, into a new file that replaces the old one only
// when everything was written. 0 written, 1 failed (the old file is kept).
[[nodiscard]] int Axial_Save_Input_File(const Axial_Rec *rec);
// Whether this process has written the input file (Axial_Save_Input_File
// succeeded once), for an end of the program that must say what it leaves.
bool Axial_Input_File_Saved(void);
