// Module adapter: the program computes none of its connection types itself.
// Each type is mapped onto the record of a calculation module (type 0 the
// hinged beam connection, type 1 the moment joint as a cover-plate splice,
// type 2 basic component 19, type 3 the welded connection); the output
// routine runs that module in two passes.
//
// Each connection type N (0 to 3) is a row of the type table (axialtyp.h),
// which has one row for every type (its size is checked when it compiles),
// and every row names its module's steps:
//   Axial_Fill_TypeN          fills the module record from the axial record:
//                             the module's reset, the values of the type's
//                             table, the input check (its result is returned,
//                             0 = no input error), and last the copy of the
//                             record's output options into the module's.
//   Axial_Input_Pass          first pass of a row: clears the module's pass
//                             switch and writes the module's input part into
//                             doc.
//   Axial_Result_Pass         second pass of a row: hands the load
//                             combinations to the module, writes the exchange
//                             file while rec->export_flag is set, switches off
//                             "Grafik", "zusätzliche Informationen",
//                             "Materialsicherheitsbeiwerte", "Eingabeparameter"
//                             and "Bemessungsgrößen", runs the results pass
//                             into doc and reads max_utilisation,
//                             governing_case, calc_error and the utilisation of
//                             every combination back into rec.
// The passes are one protocol for every row, run in the order described
// above from the row's small steps; the output routine, the page and the
// sketch read the row of the record's type. The modules: type 0, the hinged
// module as a fin plate, on axial_hinge_rec; type 1, the moment-joint module
// as a cover-plate splice, on axial_joint_rec; type 2, basic component 19 of
// the component module, on axial_comp_rec; type 3, the welded connection
// module, on axial_wconn_rec.
#pragma once

#include <cstdio>
#include <string>

#include "output/diagnose.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialtyp.h"

// The hinged module's record of connection type 0 (a fin plate lapped onto
// the wider plate). It lives for the whole run; every fill starts with the
// module's reset.
extern Hinge_Rec axial_hinge_rec;

// The exchange file of connection type 0: "TEMP" + "\Orvo-Pamir#export.dat"
// with the hinged module's data file and the annex block. 0 exported, 1 not.
[[nodiscard]] int Axial_Export_Hinge(Hinge_Rec *hrec);

// The moment-joint module's record of connection type 1 (a cover-plate
// splice of flat bars). It lives for the whole run; every fill starts with
// the module's initialisation.
extern Joint_Rec axial_joint_rec;

// The exchange file of connection type 1: "TEMP" + "\Orvo-Kelda#export.dat"
// with the joint data file and the annex block. 0 exported, 1 not.
[[nodiscard]] int Axial_Export_Joint(Joint_Rec *jrec);

// The component module's record of connection type 2 (component 19). It lives
// for the whole run; every fill starts with the module's reset.
extern Comp_Rec axial_comp_rec;

// The exchange file of connection type 2 (defined with the other exchange
// files in axialexport.cpp): "TEMP" + "\Orvo-Veska#export.dat" with the
// component module's data file of component 19 and the annex block. 0
// exported, 1 not (every outcome ends in one message).
[[nodiscard]] int Axial_Export_Comp19(Comp_Rec *crec);

// The welded connection module's record of connection type 3.
extern Wconn_Rec axial_wconn_rec;

// The exchange file of connection type 3: "TEMP" + "\Orvo-Lundo#export.dat"
// with the module's data file and the annex block. 0 exported, 1 not.
[[nodiscard]] int Axial_Export_Wconn(Wconn_Rec *wrec);

[[nodiscard]] int Axial_Fill_Type0(const Axial_Rec *rec);
[[nodiscard]] int Axial_Fill_Type1(const Axial_Rec *rec);
[[nodiscard]] int Axial_Fill_Type2(const Axial_Rec *rec);
[[nodiscard]] int Axial_Fill_Type3(const Axial_Rec *rec);

void Axial_Input_Pass(const Axial_Type_Rec &type, FILE *doc);
void Axial_Result_Pass(const Axial_Type_Rec &type, Axial_Rec *rec, FILE *doc);

// Mode 0 fills the module of the record's type, mode 1 all four in the order
// 0, 1, 2, 3. Returns the input-check result of the last module filled (0 no
// input error); a type outside 0 to 3 fills nothing and gives 0.
[[nodiscard]] int Axial_Run_Module(const Axial_Rec *rec, int mode);

// The text of a check of the diagnostics as the window shows it: where the
// module names the check's part in a word of its own (the hinged module's
// "Nebenträger" and "Anschlussblech", the splice module's "Träger"), the
// page's name of that plate comes first and the module's word, as the
// report's heading has it, follows in brackets ("Blech 1 (Nebenträger) mit
// Biegung (NRd,9): ..."); any other text as it is.
std::string Axial_Page_Check_Text(const Axial_Rec *rec, const Diag_Rec &check);
