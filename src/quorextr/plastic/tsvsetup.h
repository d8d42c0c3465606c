// Set-up of the method slot for the partial internal forces method: the plate
// model (top flange, web, bottom flange), circle or rectangle of a library
// profile or a parametrised section, and the plastic shape factors.
#pragma once

#include "quorextr/checkmodel/qsmodel.h"

// Option bits: bit 0 turns the section (bending about the minor axis), bit 1
// fits the plates of an I profile to the library's section values.
enum { TSV_SETUP_TURN = 0x1, TSV_SETUP_FIT = 0x2 };

// 3 when the slot was set up, 2 when the method cannot model the section.
[[nodiscard]] int TSV_Setup_Section(int tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                    const char *name, int options);
// 2 when a record is missing, else TSV_Setup_Section without option bits.
[[nodiscard]] int TSV_Check_Section(int tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                    const char *name);
[[nodiscard]] int TSV_Check_Section_With_Options(int tag, const Sclass_Section_Rec *section,
                                                 Sclass_Check_Work_Rec *work, const char *name, int options);
// 1 when the section can be modelled (no profile lookup), else 0.
int TSV_Is_Applicable(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work, const char *name,
                      int options);
int TSV_Is_Applicable_Default(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work,
                              const char *name);
