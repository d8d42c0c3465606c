// Records and small services of the section check module.
#include "quorextr/checkmodel/sclassrec.h"

#include <cmath>

#include "quorextr/grades/alguete.h"
#include "quorextr/grades/stguete.h"
#include "quorextr/plastic/tsg.h"

// Holds the settings of the section checks and the small services around them: access to the
// method slot of a work record, grade lookups switched by a standard word, and the shear stress of
// one plate line. For a grade, a key function first packs the grade index with a standard bit; the
// strength, modulus and name lookups then take that key and pick aluminium when the low 16 bits of
// the first word are 2, steel otherwise. The settings are plain globals without locking, and each
// setter returns the previous value so that a caller can restore it.
FILE *sclass_trace_stream = nullptr;
FILE *sclass_print_stream = nullptr;
int sclass_model_mode = 4096;
double sclass_alu_c = 1.2;
int sclass_name_mode = 0;
int sclass_keep_results = 0;
void *sclass_plo_result_slot = nullptr, *sclass_tsvex_result_slot = nullptr;
void *sclass_kept_plo_result = nullptr, *sclass_kept_tsvex_result = nullptr;
const char *const *sclass_symbol_names = nullptr;

int Sclass_Fallback_Mask(int code) { return code == 1 ? SCLASS_CHK_SIGMA_V : SCLASS_CHK_ELASTIC; }

int Sclass_Set_TSV_Option_Word(const Sclass_Section_Rec *, Sclass_Check_Work_Rec *work, int value)
{
    if (!work) return 0;
    work->method_word = value;
    return 1;
}
int Sclass_Set_PLO_Option_Word(const Sclass_Section_Rec *s, Sclass_Check_Work_Rec *w, int value)
{
    return Sclass_Set_TSV_Option_Word(s, w, value);
}
int Sclass_Set_TSV_Ex_Option_Word(const Sclass_Section_Rec *s, Sclass_Check_Work_Rec *w, int value)
{
    return Sclass_Set_TSV_Option_Word(s, w, value);
}
int Sclass_Get_TSV_Option_Word(const Sclass_Section_Rec *, const Sclass_Check_Work_Rec *work)
{
    return work ? work->method_word : 0;
}
int Sclass_Get_PLO_Option_Word(const Sclass_Section_Rec *s, const Sclass_Check_Work_Rec *w)
{
    return Sclass_Get_TSV_Option_Word(s, w);
}
int Sclass_Get_TSV_Ex_Option_Word(const Sclass_Section_Rec *s, const Sclass_Check_Work_Rec *w)
{
    return Sclass_Get_TSV_Option_Word(s, w);
}
float *Sclass_Get_TSV_Param_Block(const Sclass_Section_Rec *, Sclass_Check_Work_Rec *work)
{
    return work ? work->method_params : nullptr;
}
float *Sclass_Get_PLO_Param_Block(const Sclass_Section_Rec *s, Sclass_Check_Work_Rec *w)
{
    return Sclass_Get_TSV_Param_Block(s, w);
}
float *Sclass_Get_TSV_Ex_Param_Pointer(const Sclass_Section_Rec *s, Sclass_Check_Work_Rec *w)
{
    return Sclass_Get_TSV_Param_Block(s, w);
}

// Bit 16 marks standard code 1, and null words count as that code. Grade 5 becomes 0x10005 for
// code 1 and stays 5 for code 2; anything above the low 16 bits of the grade is dropped.
int Sclass_Grade_Key(const int *words, int grade)
{
    const int g = grade & 0xffff;
    return !words || (words[0] & 0xffff) == 1 ? g | 0x10000 : g;
}

int Sclass_Grade_Key_Of_Code(int code, int grade)
{
    const int g = grade & 0xffff;
    return code == 1 ? g | 0x10000 : g;
}

double Sclass_Design_Strength(double f_y, double gamma) { return gamma > 0 ? f_y / gamma : NAN; }

double Sclass_Get_Yield_Strength(const int *words, int key, double t)
{
    // Without words neither the key nor the thickness is looked at. The thickness matters to the
    // steel lookup only.
    if (!words) return 235;
    return (words[0] & 0xffff) == 2 ? Grade_Alu_Get_Fo(key) : Grade_Steel_Get_Fy(key, t);
}

double Sclass_Get_Elastic_Modulus(const int *words, int key, double *G)
{
    double g = 81000;
    double E = 210000;
    if (words) E = (words[0] & 0xffff) == 2 ? Grade_Alu_Get_E_G(key, &g) : Grade_Steel_Get_E_G(key, &g);
    if (G) *G = g;
    return E;
}

const char *Sclass_Get_Grade_Name(const int *words, int key)
{
    if (!words) return "?????";
    return (words[0] & 0xffff) == 2 ? Grade_Alu_Get_Name(key) : Grade_Steel_Get_Name(key);
}

int Sclass_Set_Model_Mode(int mode)
{
    const int old = sclass_model_mode;
    // Only a real change makes the cached model stale, so setting the same mode again costs no
    // rebuild.
    if (mode != old) Qsect_Invalidate_Model_Cache();
    sclass_model_mode = mode;
    return old;
}
int Sclass_Get_Model_Mode(void) { return sclass_model_mode; }

int Sclass_Effective_Model_Mode(int section_type, int spatial)
{
    // 4096 leaves the choice to the arguments: 4 when not spatial, otherwise 7 for section type 12
    // and 1 for the rest.
    if (sclass_model_mode != 4096) return sclass_model_mode;
    if (!spatial) return 4;
    return section_type == 12 ? 7 : 1;
}

double Sclass_Set_Alu_C(double c)
{
    const double old = sclass_alu_c;
    // Zero, negative and NaN values all fail the comparison and fall back to 1.2.
    sclass_alu_c = c > 0 ? c : 1.2;
    return old;
}
double Sclass_Get_Alu_C(void) { return sclass_alu_c; }

int Sclass_Set_Name_Mode(int word)
{
    const int old = sclass_name_mode;
    sclass_name_mode = word;
    return old;
}
int Sclass_Get_Name_Mode(void) { return sclass_name_mode; }

int Sclass_Set_Keep_Results(int flag)
{
    const int old = sclass_keep_results;
    sclass_keep_results = flag ? 1 : 0;
    return old;
}
int Sclass_Get_Keep_Results(void) { return sclass_keep_results; }
// Hands out the address of the slot, not the pointer stored in it, so a non-null return does not
// mean that a result has been kept.
void *Sclass_Get_Kept_PLO_Result(void) { return sclass_keep_results ? &sclass_kept_plo_result : nullptr; }

int Sclass_Calc_Line_Stresses(const Sclass_Forces_Rec *forces, const DWQB_Line_Table_Entry_Rec *e, double x,
                              TSG_Line_Item_Rec *item)
{
    if (!forces || !e || !item) return 0;
    *item = TSG_Line_Item_Rec{};
    const Sclass_Forces_Rec &f = *forces;
    item->id = e->id;
    item->y = e->y_c;
    item->z = e->z_c;
    item->angle = e->angle;
    item->F_y = f.V_y * e->f_yy + f.V_z * e->f_zy + f.T_w * e->f_wy + f.T_t * e->qT_y;
    item->F_z = f.T_w * e->f_wz + f.T_t * e->qT_z + f.V_y * e->f_yz + f.V_z * e->f_zz;
    item->T_i = f.T_t * e->it_share;
    // mean shear stress of the shear parts over the plate area, plus the
    // sand-heap stress of the torsion part
    const double h = 0.5 * e->k_T * std::fabs(item->T_i);
    const double sy = item->F_y * e->inv_A, sz = item->F_z * e->inv_A2;
    // With torsion alone the root equals h and τ becomes 2h = k_T·|T_i|; without torsion it is the
    // resultant mean shear. For h = 3, sy = 4, sz = 0 the result is 3 + 5 = 8.
    item->tau = h + std::sqrt(sy * sy + sz * sz + h * h);
    if (x != 0) item->utilisation = 1.7320508075688772 * item->tau / x;
    return 1;
}
