// Output options of every record that writes a report: the axial-force record
// and the record of each calculation module it drives. The record, its
// defaults (which depend on the host program the desktop reports), its copy
// and its block in the data files.
//
// The block in a data file:
//   " %d\n"  block version 7
//   " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n"  switches 1-4, results,
//            scale, switches 5-9, detail, switch 12, switch 13, tolerance
//   " %d" remarks length, then " %s" with the remarks (blanks as '~') when the
//   length is above 0, then "\n".
#pragma once

#include <cstdio>

struct Util_Fields_Rec;

// Values of the results switch (field `results`).
enum {
    OUTPUT_RESULTS_MINIMAL = 0,   // "minimal"
    OUTPUT_RESULTS_STANDARD = 1,  // "standard"
    OUTPUT_RESULTS_DETAILED = 2,  // "ausführlich"
    OUTPUT_RESULTS_TABULAR = 3,   // "tabellarisch"
    OUTPUT_RESULTS_GOVERNING = 4, // "maßgebende Lastkombination"
};

enum { OUTPUT_OPTIONS_VERSION = 7 };

// The tolerance on the final result the dialog allows, in percent: a
// utilisation U with 1 < U < 1 + tolerance / 100 (U rounded as every check
// rounds it) is verified with the tolerance named in the verdict line.
constexpr double OUTPUT_TOLERANCE_MAX = 10.0;
// The detailed combination the dialog can enter: -1 to -OUTPUT_DETAIL_CASE_MAX.
constexpr int OUTPUT_DETAIL_CASE_MAX = 1000000000;

// Switches are 1 on, 0 off. The number in front of each comment is the
// switch's place in the record ("switch 10" is `results`).
struct Output_Options_Rec {
    int graphics;         //  1 "Grafik" (sketches; the report reserves more space)
    int extra_info;       //  2 "zusätzliche Informationen"
    int material_factors; //  3 "Materialsicherheitsbeiwerte"
    int input_echo;       //  4 "Eingabeparameter"
    int annex_params;     //  5 "Parameter des nationalen Anhangs"
    int rules;            //  6 "Vorschriften"
    int design_forces;    //  7 "Bemessungsgrößen"
    int intermediate;     //  8 "Zwischenergebnisse"
    int explanatory;      //  9 "Erläuterungsskizzen"
    int results;          // 10 OUTPUT_RESULTS_*
    int detail_case;      // 11 1 governing case detailed, -n case n detailed, 0 none
    int no_numbering;     // 12 "Abschnittsnummerierung unterdrücken"
    int switch_13;        // 13 not in the dialog
    double scale;         // 14 "im Maßstab  1 :" of the graphics, 0 fitted
    double tolerance;     // 15 "Toleranz im Endergebnis", percent
    char *remarks;        // 16 "Vorbemerkungen": owned text (Util_Strdup), or null
};

// Heading level of the next chapter heading of a module's report; a module
// report sets it to 1 before a chapter heading and to 2 after it.
extern int report_heading_level;

// A chapter of a module's report: the paragraph ended, 3 cm reserved, the
// numbered heading at level 1 with its bookmark, the level 2 for what
// follows and 0.3 cm of space.
void Oli_Print_Module_Chapter(FILE *stream, const char *title);

// The combination a report of these options shows in detail after its
// results, by its number in the input table: the governing one
// (governing_number) with "maßgebende Lastkombination" and with
// "tabellarisch" and "maßgebende Lastkombination detailliert", n with
// "tabellarisch" and "Lastkombination detailliert: Nr. n"; -1 for none.
int Output_Detailed_Case_Number(const Output_Options_Rec *options, int governing_number);

// The defaults for the host program of the desktop (CurOb_Application_Number);
// frees the remarks. Returns the host's application number.
int Axial_Set_Output_Option_Defaults(Output_Options_Rec *options);

// Sets the destination to its defaults (freeing its remarks), then copies
// every field; the remarks are copied into a new text only when not empty.
// Nothing for a null argument or when source and destination are the same.
void Axial_Copy_Output_Options(const Output_Options_Rec *source, Output_Options_Rec *destination);

// Frees the remarks (the record is otherwise left as it is).
void Axial_Free_Output_Options(Output_Options_Rec *options);

// Writes the block; 0, or 1 for a null file or record or a failed write.
[[nodiscard]] int Axial_Write_Output_Options(FILE *file, const Output_Options_Rec *options);

// Reads the block (versions 0 to 7; fields a version does not carry keep
// their values); 0, or 1 on a failure: a missing value, a newer block
// (refused with the input-file wording), or a remarks length larger than the
// bytes left in the file.
[[nodiscard]] int Axial_Read_Output_Options(FILE *file, Output_Options_Rec *options);
// The same block through a field reader (output/datafld.h): in line mode the
// version, the switches and the remarks (length and text) each on their line.
[[nodiscard]] int Axial_Read_Output_Options_Fields(Util_Fields_Rec *r, Output_Options_Rec *options);
