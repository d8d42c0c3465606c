// Parameter pages and dialogs of a freely defined concrete or reinforcing
// steel: the values are typed in with an explanatory picture, shown in
// MN/m² and per mille while the records keep kN/m² and plain strains.
#pragma once

struct Concrete_Rec;
struct Rebar_Steel_Rec;

// Both dialogs start from a grade (C25/30, BSt 500 (A)); a cancelled dialog
// leaves the record at that grade.
void Dlg_Concrete_Params(Concrete_Rec *rec);
void Dlg_Rebar_Params(Rebar_Steel_Rec *rec);
void Dlg_Concrete_Params_Builder(int area, int table);
void Dlg_Rebar_Params_Builder(int area, int table);
// The pages, also used inline on a caller's page: 183 and 107 (their heights).
int Dlg_Concrete_Params_Page(int area, int x, int y, Concrete_Rec *rec);
int Dlg_Rebar_Params_Page(int area, int x, int y, Rebar_Steel_Rec *rec);
