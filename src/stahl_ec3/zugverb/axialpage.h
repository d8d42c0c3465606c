// Page 1 of the main window, the connection: partial factors, plates,
// grade, bolt, connection type with bolt pattern or weld, check switches,
// the governing utilisation and the sketch. The page is built from the
// record in every pass; values that the record does not hold directly live
// in the mask working values, converted by the two synchronisation calls.
#pragma once

#include <string>
#include <vector>

struct Axial_Rec;
struct Diag_List;

// The page's working values (bolt counts as reals, values shown only).
struct Axial_Mask_Values {
    double bolts_along, bolts_across;
    double e_x2, e_z2;
    double butt_throat;
};
extern Axial_Mask_Values axial_mask_values;

extern int axial_export_request, axial_view_request, axial_import_request;
extern int axial_results_current;

void Axial_Record_To_Mask(Axial_Rec *rec);
void Axial_Mask_To_Record(Axial_Rec *rec);
void Axial_Sync_To_Mask(Axial_Rec *rec);
void Axial_Sync_From_Mask(Axial_Rec *rec);
void Axial_Serve_Pending_Actions(Axial_Rec *rec);

// The window's calculation of the record (Axial_Write_Output without a
// document) with the diagnostics it writes kept for the page, which lists
// them: the reasons of a refused input and the governing failed check.
void Axial_Calculate_For_Window(Axial_Rec *rec);
const Diag_List &Axial_Window_Diagnostics(void);
// A row's text in place of a utilisation the calculation refused: the first
// rule page 1 names, whole where it fits width pixels in the font, else cut
// and pointing to page 1, which has it whole; "Fehler in den Eingabedaten"
// where the calculation did not refuse, the report's verdict where page 1
// names no rule.
std::string Axial_Refusal_Line(const Axial_Rec *rec, int width, int font);
// A text of page 1 broken at blanks into lines of at most width pixels in
// the font; what belongs together stays on one line (a name, its "=" and
// value, a number and its unit, a standard and its clause), and a word wider
// than the line stands alone on its line.
std::vector<std::string> Axial_Page_Wrap(const std::string &text, int width, int font);
// How many calculations the window has made (a number that grows by one
// with each): what tells a drawing whether it shows the newest.
unsigned Axial_Window_Calculations(void);
// Whether page 1 calculated a value stored by its field editor since the
// last call (the loop then need not calculate the same edit again).
bool Axial_Take_Edit_Calculated(void);
// The sketch box's draw callback (data: the record).
void Axial_On_Input_Change(int x1, int y1, int x2, int y2, void *rec);
[[nodiscard]] int Axial_Draw_Sketch(Axial_Rec *rec, int x1, int y1, int x2, int y2, int *flag);

struct Axial_Type_Rec;

void Axial_Build_Input_Page(int area, int dx, int dy, int right_edge);
// A type chosen on page 1 again takes back the values it had when the page
// left it (Axial_Set_Type); this forgets them, for a record that is not the
// one they were entered in (the window's start, an import).
void Axial_Forget_Left_Types(void);
void Axial_Mask_Connection(Axial_Rec *rec, int area, int x, int *y, int step, int step2, int editable);
// The bolt pattern and the welds of the record's type, as its row states them.
void Axial_Mask_Bolt_Pattern(Axial_Rec *rec, int area, int x, int *y, int step, int step2, int editable,
                             const Axial_Type_Rec &type);
void Axial_Mask_Welds(Axial_Rec *rec, int area, int x, int *y, int step, int step2, int editable,
                      const Axial_Type_Rec &type);
// The utilisation text of the page: the number with "%.3lf" and its verdict.
void Axial_Add_Utilisation_Row(int area, int x, int y, double u);
