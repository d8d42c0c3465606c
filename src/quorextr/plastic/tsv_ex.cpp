// Inputs, call and printout of the extended partial internal forces method.
#include "quorextr/plastic/tsv_ex.h"

#include <cstring>

#include "output/basepath.h"
#include "output/einheit.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/thinwalled/dwqbuser.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Hands a thin-walled section to the registered limit-state component and prints what comes back.
// Setup stores an option word in the section's slot; a later calculation uses it as the control
// word, adds values from the global dwqb_section_values and calls the component, which fills a
// result and a growable array of lines. That global must therefore describe the section at hand
// before a calculation or the line listing starts. The status bits of the result decide which
// blocks are printed, and the line record is released with TSV_Ex_Lines_Free.
const char SRC[] = "tsv_ex";

TSV_Ex_Control_Rec Control_Of_Section(int word)
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    return {word, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 100.0, 0.0};
}

// Warping is neglected when I_T·l²/2400000 >= I_w (l = 100: I_T/240).
bool Warping_Negligible(double l)
{
    return dwqb_section_values.I_T * l * l * 4.1666666666666667e-7 >= dwqb_section_values.I_omega;
}

// U_pl starts at -1, so a calculation that fails before the component is called leaves a value no
// real utilisation can have, not a 0 that would read as unloaded.
void Clear_Result(TSV_Ex_Result_Rec *r)
{
    std::memset(r, 0, sizeof *r);
    r->U_pl = -1.0;
}

// A library section (n > 0) is judged by the type code of its name after the four-character
// prefix, a shorter name being looked up as empty. A parametrised one is judged by its type: 11
// and 12 are modelled as solid rectangle and round bar in the plate method.
bool Is_Bar(const Sclass_Section_Rec *section, const char *name)
{
    if (section->type == 99) return false;
    if (section->n > 0) {
        const int code = Prof_Type_Code(std::strlen(name) >= 4 ? name + 4 : "");
        return code == 11 || code == 12;
    }
    return section->type == 11 || section->type == 12;
}

void Print_Line_Number(FILE *out, const char *in, const TSV_Ex_Line_Rec &l, bool lead_blank)
{
    if (l.part < 0)
        fprintf(out, lead_blank ? " %s%3d:   " : "%s%3d:   ", in, l.number);
    else
        fprintf(out, lead_blank ? " %s%3d%c:  " : "%s%3d%c:  ", in, l.number, 'a' + l.part);
}

} // namespace

// Clears the result before the other arguments are checked, so after a 0 for missing forces,
// strengths or context it holds no values of an earlier run. A null control means the values of
// the current section with word 0.
int TSV_Ex_Calc(const Sclass_Forces_Rec *forces, const double *strengths, const TSV_Ex_Control_Rec *control,
                TSV_Ex_Result_Rec *result, TSV_Ex_Lines_Rec **slot)
{
    if (!result) return 0;
    Clear_Result(result);
    if (!forces || !strengths) return 0;
    void *ctx = DWQB_Get_User_Context(&strengths[1]);
    if (!ctx) return 0;
    // Set before the call, so the bit tells that the component was reached, not that it succeeded;
    // success is the return value.
    result->status |= TSV_EX_CALLED;
    TSV_Ex_Control_Rec c = control ? *control : Control_Of_Section(0);
    // A control word with bit 0 or bit 2 already set has settled the warping question, and the
    // test is skipped.
    if (!(c.word & 5) && Warping_Negligible(c.l)) c.word |= 1;
    // The component gets pointers to local copies, so whatever it writes there does not reach the
    // caller's forces, strengths or control.
    Sclass_Forces_Rec f = *forces;
    double s[2] = {strengths[0], strengths[1]};
    return DWQB_Call_User_Compute(ctx, &c, &f, s, result, slot);
}

int TSV_Ex_Calc_By_Option_Word(const Sclass_Forces_Rec *forces, const double *strengths,
                               const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work, int,
                               TSV_Ex_Result_Rec *result, TSV_Ex_Lines_Rec **slot)
{
    const TSV_Ex_Control_Rec c = Control_Of_Section(Sclass_Get_TSV_Ex_Option_Word(section, work));
    return TSV_Ex_Calc(forces, strengths, &c, result, slot);
}

int TSV_Ex_Is_Applicable(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work,
                         const char *name)
{
    if (!prof_library_ready || !section || !work || !name) return 0;
    return Is_Bar(section, name) ? 0 : 1;
}

// The two parameters are zeroed first and raised to 1 once the section is known not to be a bar,
// so a refused bar leaves them at 0. The option word keeps the low 20 bits of the tag and adds bit
// 24: tag 0x123456 is stored as 0x1023456.
int TSV_Ex_Setup(const int *tag, const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                 const char *name)
{
    if (!prof_library_ready || !section || !work || !name) return 2;
    float *p = Sclass_Get_TSV_Ex_Param_Pointer(section, work);
    p[0] = p[1] = 0.0f;
    if (Is_Bar(section, name)) return 2;
    p[0] = p[1] = 1.0f;
    // work is not null: the call cannot fail
    (void)Sclass_Set_TSV_Ex_Option_Word(section, work, ((tag ? *tag : 0) & 0xfffff) | 0x1000000);
    return 5;
}

// Pass null to start a new record. Capacity grows to exactly n (10 lines take 1760 bytes) and
// never shrinks; count is left to the caller. After a null return a record passed in still belongs
// to the caller, so do not overwrite the only pointer to it with the return value.
TSV_Ex_Lines_Rec *TSV_Ex_Lines_Reserve(TSV_Ex_Lines_Rec *lines, int n)
{
    if (!lines) {
        lines = static_cast<TSV_Ex_Lines_Rec *>(Util_Calloc(SRC, __LINE__, SRC, 1, sizeof *lines));
        if (!lines) return nullptr;
    }
    if (n > lines->capacity) {
        void *grown = Util_Realloc(SRC, __LINE__, SRC, lines->lines, (size_t)n * sizeof(TSV_Ex_Line_Rec));
        if (!grown) return nullptr;
        lines->lines = static_cast<TSV_Ex_Line_Rec *>(grown);
        lines->capacity = n;
    }
    return lines;
}

void TSV_Ex_Lines_Free(TSV_Ex_Lines_Rec *lines)
{
    if (!lines) return;
    // The array goes first, because its address is held in the record.
    Util_Free(SRC, __LINE__, SRC, lines->lines);
    Util_Free(SRC, __LINE__, SRC, lines);
}

// If several entries carry the number, the first in array order is returned. The pointer leads
// into the array and may dangle once TSV_Ex_Lines_Reserve has grown it.
TSV_Ex_Line_Rec *TSV_Ex_Lines_Find(TSV_Ex_Lines_Rec *lines, int number)
{
    if (!lines || lines->count <= 0) return nullptr;
    for (int i = 0; i < lines->count; ++i)
        if (lines->lines[i].number == number) return &lines->lines[i];
    return nullptr;
}

// The lines come from the component, so a full calculation is run with a nominal load and
// strength. Just the geometry of the lines is printed; the computed result is dropped.
int TSV_Ex_Print_Section_Lines(FILE *out, int, const char *indent)
{
    if (!out) return 0;
    const char *in = indent ? indent : "";
    const double strengths[2] = {23.5, 23.5};
    Sclass_Forces_Rec f{100.0, 0, 0, 0, 0, 0, 0, 0};
    TSV_Ex_Result_Rec r;
    Clear_Result(&r);
    TSV_Ex_Lines_Rec *lines = nullptr;
    void *ctx = DWQB_Get_User_Context(&strengths[0]);
    if (!ctx) return 0;
    r.status |= TSV_EX_CALLED;
    TSV_Ex_Control_Rec c = Control_Of_Section(0);
    if (Warping_Negligible(c.l)) c.word = 1;
    double s[2] = {strengths[0], strengths[1]};
    const int ok = DWQB_Call_User_Compute(ctx, &c, &f, s, &r, &lines);
    int rc = 0;
    if (ok && lines) {
        fprintf(out, " %sLinien des Querschnitts:\n", in);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Ex_Line_Rec &l = lines->lines[i];
            Print_Line_Number(out, in, l, true);
            fprintf(out,
                    "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = %.2f "
                    "cm,  "
                    "%s = %.2f °\n",
                    l.y_s, l.z_s, l.w_s, l.t, l.b, "\xBA", l.angle * 57.29577951308232);
        }
        rc = 1;
    }
    // Freed on the failure path too, since the component may have created the record before it
    // gave up.
    TSV_Ex_Lines_Free(lines);
    return rc;
}

int TSV_Ex_Print_Results(FILE *out, int, const char *indent, const Sclass_Forces_Rec *forces,
                         const TSV_Ex_Result_Rec *result, const TSV_Ex_Lines_Rec *lines)
{
    if (!out || !result) return 0;
    const char *P = indent ? indent : "";
    const int s = result->status;
    if ((s & TSV_EX_CALLED) && lines) {
        fprintf(
            out,
            "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n", P,
            Unit_kNcm_To_kNm(result->M_y), Unit_kNcm_To_kNm(result->M_z), result->V_y, result->V_z);
        fprintf(out, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Ex_Line_Rec &l = lines->lines[i];
            Print_Line_Number(out, P, l, false);
            // A weld has no N, My and Mz columns; Vy, Vz and T follow for both kinds of line.
            if (l.type == 1)
                fputs("Schweissnaht:", out);
            else
                fprintf(out, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, Unit_kNcm_To_kNm(l.M_y),
                        Unit_kNcm_To_kNm(l.M_z));
            fprintf(out, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.V_y, l.V_z, Unit_kNcm_To_kNm(l.T));
        }
        fprintf(out, "%sAusnutzungen der Linien des Querschnitts\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Ex_Line_Rec &l = lines->lines[i];
            Print_Line_Number(out, P, l, false);
            if (l.type == 1)
                fprintf(out, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n", "\xD6", l.U);
            else
                fprintf(out, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n", "\xCC", l.U_sigma, "\xD6",
                        l.U_tau, l.U);
        }
    }
    // Without a limit state there is no load factor to print, yet the return is 1 because the
    // arguments were valid.
    if (!(s & TSV_EX_LIMIT_FOUND)) return 1;
    fprintf(out, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", P, result->f_pl);
    if (s & TSV_EX_NO_WARPING_EQUILIBRIUM) {
        const double B = forces ? forces->B : 0;
        // The load's B is scaled to the limit state before B_R is taken off: B = 20000, f_pl = 1.5
        // and B_R = 25000 kNcm² leave 5000 kNcm², that is 0.5 kNm².
        fprintf(out, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n", P, "\xA3",
                Unit_kNcm2_To_kNm2(B * result->f_pl - result->B_R));
        fprintf(out, "%sAusnutzung", P);
        fputs(" (ohne Verwölbungsgleichgewicht)", out);
    } else
        fprintf(out, "%sAusnutzung", P);
    fprintf(out, ":  U╬\\pl╬r = %.3f\n", result->U_pl);
    return 1;
}
