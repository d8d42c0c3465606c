// Block of a member cross section in the module data files, version 10,
// readable from version 0 on:
//    " %d\n"                                    version
//    " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n"
//                                               source type h t_w b_fo t_fo b_fu t_fu rolled r a_o a_u
//    " %s\n"                                    name, 39 characters, blanks as '~'
//    material block
//    " %lf %d\n"                                r2 prof_manager
//    " %lf %lf %d %d\n"                         b_ueo b_ueu thru_welded_o thru_welded_u
//    " %d\n"                                    hot_formed
// Derived values are not stored; the caller completes a record read.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

enum { XSECT_DATA_VERSION = 10 };

// Once-per-run notices of the reader about the profile manager's database.
extern int xsect_prof_manager_missing_shown;
extern int xsect_prof_manager_available_shown;

// 0 on success; 1 for a null file or record, a failed write or a material
// block error. The record is not changed.
[[nodiscard]] int Xsect_Write(FILE *file, const Xsect_Rec *rec);
// 0 on success, 1 on failure (a short, unreadable or non-finite value, a name
// longer than 39 characters, a block newer than version 10). The record is
// cleared first, so a failed read leaves it partly filled.
[[nodiscard]] int Xsect_Read(FILE *file, Xsect_Rec *rec);
