// Check model of a member cross section.
#include "stahl_ec3/sections/xsectmodel.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "output/datafld.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/grades/stguete.h"

// Turns a member section into the cross-section library's description, with dimensions in cm and
// the material as a grade key, and has the thin-walled check model built from it.
// Xsect_Calc_Point_Stresses builds the model first and then lets the engine evaluate the forces on
// it. The description, the model cache, the check state and the user grade keys are shared by all
// calls, so a new build replaces the one before and results must be read before the next build.
Qsect_Rec xsect_check_qsect;
int xsect_user_grade_key_ec3 = -1;
int xsect_user_grade_key_shared = -1;

namespace {

enum { USER_GRADE_INDEX = 26, KEY_USER_EC3 = 101, KEY_USER_SHARED = 100 };

bool First_Use = true;

// User values count for a material of any kind, the list index only in the two steel lists.
bool Is_User_Material(const Matl_Rec *m)
{
    return m->user_values || ((m->kind == 0 || m->kind == 1) && m->grade == USER_GRADE_INDEX);
}

// Enters a user-defined material into the shared steel-grade tables as the
// user grade of its list.
void Put_User_Grade(const Matl_Rec *m)
{
    const bool shared = m->kind == 1;
    int &key = shared ? xsect_user_grade_key_shared : xsect_user_grade_key_ec3;
    Grade_Steel_Rec g{};
    if (key < 0) {
        g.id = (shared ? KEY_USER_SHARED : KEY_USER_EC3) | 0x8000;
        g.name = "frei";
        g.t_limit = 40.0;
        g.t_max = 80.0;
    } else {
        g = *Grade_Steel_Lookup((key & 0xFFFF) | 0x8000);
    }
    g.E = m->E;
    g.G = m->G;
    g.nu = m->nu;
    g.alpha_T = m->alpha_T * 1e-5;
    // Both strength entries get the same value, so f_y does not depend on the plate thickness.
    g.f_y1 = g.f_y2 = m->f_y;
    g.f_u = m->f_u;
    g.weld_factor = m->beta_w;
    // The name of a looked-up entry points to text held elsewhere; the local copy keeps it valid
    // while the table is written.
    const std::string name = g.name ? g.name : "frei";
    g.name = name.c_str();
    const int stored = Grade_Steel_Put_User(&g);
    // The key is stored without the 0x8000 bit and the bit is added again at each use. If storing
    // fails, the previous key stays.
    if (stored > 0) key = stored & 0x7FFF;
}

// Dimension vector (cm) and library type of a parametrised section; -1 when
// the type has no description.
int Param_Description(const Xsect_Rec *s, int mode, double v[QSECT_DIMS])
{
    for (int i = 0; i < QSECT_DIMS; ++i) v[i] = 0;
    const double h = s->h / 10, t_w = s->t_w / 10, b_fo = s->b_fo / 10, t_fo = s->t_fo / 10;
    const double b_fu = s->b_fu / 10, t_fu = s->t_fu / 10;
    auto four = [&](double a, double b, double c, double d) { v[0] = a, v[1] = b, v[2] = c, v[3] = d; };
    switch (s->type) {
    case XSECT_FLAT:
        if (mode == 2) {
            // Described as a rectangular hollow section (h, b, t_w, t_f) whose webs of t_w/2 fill
            // the width and whose flanges are almost nil: a bar 100 x 10 mm gives 10, 1, 0.5 and
            // 0.001 cm. Mode 3 turns this round, with flanges of h/2 filling the height.
            four(h, t_w, t_w / 2, 0.001);
            return 1;
        }
        if (mode == 3) {
            four(h, t_w, 0.001, h / 2);
            return 1;
        }
        v[0] = h, v[2] = t_w;
        return 10;
    case XSECT_ROUND:
        v[2] = h;
        return 11;
    case XSECT_ANGLE:
    case XSECT_C:
    case XSECT_U:
    case XSECT_RHS:
    case XSECT_T:
    case XSECT_HALF_I: {
        // the shapes given by h, b, t_w, t_f alone
        four(h, b_fo, t_w, t_fo);
        return s->type == XSECT_ANGLE                       ? 4
               : s->type == XSECT_RHS                       ? 1
               : (s->type == XSECT_C || s->type == XSECT_U) ? 2
                                                            : 3;
    }
    case XSECT_TUBE:
        four(h, h, t_w, t_w);
        return 6;
    case XSECT_Z:
        // A b_fo of 110 mm with t_w of 10 mm gives 6 cm, the width of one flange if b_fo spans
        // both.
        four(h, (b_fo + t_w) / 2, t_w, t_fo);
        return 5;
    case XSECT_BOX:
        v[0] = h, v[2] = t_w, v[4] = b_fo, v[5] = b_fu, v[6] = s->b_ueo / 10, v[7] = 0, v[8] = t_fo,
        v[9] = t_fu;
        return 9;
    case XSECT_TRAPEZ:
        // Entered as a channel lying on its side: the plate b_fo takes the place of the web and h
        // that of the flange width.
        four(b_fo, h, t_fo, t_w);
        return 2;
    default:
        break;
    }
    if (Xsect_Is_In_Class(4, s->type)) {
        // The comparison is exact, so even a small difference between the flanges leads to type
        // 12.
        if (s->b_fo == s->b_fu && s->t_fo == s->t_fu) {
            four(h, b_fu, t_w, t_fo);
            return 0;
        }
        v[0] = h, v[2] = t_w, v[4] = b_fo, v[5] = b_fu, v[8] = t_fo, v[9] = t_fu;
        return 12;
    }
    return -1;
}

} // namespace

int Xsect_Get_Grade_Key(const Matl_Rec *m)
{
    if (!m) return -1;
    const bool user = Is_User_Material(m);
    if (m->kind == 0) {
        // The user grade must have been entered before: with the key still at -1 the mask would
        // yield 0xFFFF, which belongs to no entry made here.
        if (user) return (xsect_user_grade_key_ec3 & 0xFFFF) | 0x18000;
        const int code = Grade_Get_Library_Code(m->grade);
        return code < 0 ? -1 : (code & 0xFFFF) | 0x10000;
    }
    if (m->kind == 1) {
        if (m->user_values) return (xsect_user_grade_key_shared & 0xFFFF) | 0x8000;
        const int code = Grade_Get_Library_Code(m->grade);
        return code < 0 ? -1 : code & 0xFFFF;
    }
    return -1;
}

Qsect_Rec *Xsect_Build_Check_Model(const Xsect_Rec *rec, int mode)
{
    if (!rec) return nullptr;
    // Comes before Xsect_Get_Grade_Key, which reads the key number that this call sets.
    if (Is_User_Material(&rec->matl) && (rec->matl.kind == 0 || rec->matl.kind == 1))
        Put_User_Grade(&rec->matl);
    qsect_model_cache.type = 122910;
    if (First_Use) {
        (void)Qsect_Init(&xsect_check_qsect); // a record of our own: the call cannot fail
        First_Use = false;
    } else {
        Qsect_Invalidate_Model_Cache();
    }
    const int key = Xsect_Get_Grade_Key(&rec->matl);
    int accepted = 0;
    if (rec->source == XSECT_SOURCE_LIBRARY) {
        // One character longer than the field, so that a name filling it completely still gets a
        // terminator.
        char name[sizeof rec->name + 1];
        std::memcpy(name, rec->name, sizeof rec->name);
        name[sizeof rec->name] = '\0';
        Util_Trim_Space(name, 3);
        accepted = Qsect_Set_Library_Profile(&xsect_check_qsect, key, 100, name);
    } else if (rec->source == XSECT_SOURCE_PARAM) {
        double v[QSECT_DIMS];
        const int type = Param_Description(rec, mode, v);
        if (type < 0) return nullptr;
        accepted = Qsect_Set_Type(&xsect_check_qsect, key, 100, type, 0, v, v);
    }
    // An imported member section carries no reference to its section in the
    // store, so it has no description here: no model rather than the model of
    // the section described before.
    if (!accepted) return nullptr;
    return Qsect_Build_Model_At(&xsect_check_qsect, 0.5, nullptr, 2) ? &xsect_check_qsect : nullptr;
}

int Xsect_Calc_Point_Stresses(const Xsect_Rec *rec, const Xsect_Forces_Rec &forces, double *sigma_max,
                              double *sigma_min, double *tau_max, double *out4)
{
    for (double *o : {sigma_max, sigma_min, tau_max, out4})
        if (o) *o = 0;
    const Xsect_Forces_kN_Rec f = Xsect_Forces_In_kN(forces);
    bool all_zero = true;
    // Written with the negation so that a force that is not a number counts as acting and does not
    // pass for zero.
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B})
        if (!(std::fabs(v) < 0.001)) all_zero = false;
    // Without forces the outputs stay 0 and success is returned, even for a section that has no
    // model.
    if (all_zero) return 0;
    if (!Xsect_Build_Check_Model(rec, 0)) return 1;
    // kN and kNcm for the engine.
    const int r = Qsect_Calc_Point_Stresses(f.N, f.V_y, f.V_z, 100 * f.T_t, 100 * f.M_y, 100 * f.M_z,
                                            100 * f.T_w, 10000 * f.B);
    const Qsect_Check_State_Rec &s = qsect_check_state;
    if (sigma_max) *sigma_max = 10 * s.sigma_max;
    if (sigma_min) *sigma_min = 10 * s.sigma_min;
    if (tau_max) *tau_max = 10 * s.tau_abs;
    if (out4) *out4 = s.sigma_v_abs;
    (void)r;
    return 0;
}
