// Section check driver.
#include "quorextr/checks/sclass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "output/nachweis.h"
#include "quorextr/checkmodel/tsvshape.h"
#include "quorextr/checks/sclasschk.h"
#include "quorextr/checks/sclassprt.h"
#include "quorextr/grades/alguete.h"
#include "quorextr/grades/stguete.h"
#include "quorextr/plastic/plo.h"
#include "quorextr/plastic/tsv.h"
#include "quorextr/plastic/tsv_ex.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// The half of an option value that applies to the standard.
int Option(const Sclass_Check_Work_Rec *work, int which, int code)
{
    // Without a work record every option reads as 0, so no method and no check is asked for
    // through it.
    if (!work) return 0;
    const double v = work->options[which];
    const long long i = std::isfinite(v) ? (long long)v : 0;
    // One option value carries two settings: the upper 16 bits serve codes 1 and 2, the lower 16
    // bits the other codes. The value 196609 (0x30001) gives 3 for code 1 and 1 for code 0.
    return code == 1 || code == 2 ? (int)((i >> 16) & 0xffff) : (int)(i & 0xffff);
}

// The type is read from the fifth character on; a null name or one of up to four characters gives
// 0.
int Name_Type_Code(const char *name) { return name && std::strlen(name) > 4 ? Prof_Type_Code(name + 4) : 0; }

// A plastic method that is kept needs bit 24 of the method word (TSV also
// a known section kind).
bool Method_Kept(int method, int word)
{
    if (!(word & 0x1000000)) return false;
    if (method != SCLASS_CHK_TSV) return true;
    const int kind = word & 0xf;
    return kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15;
}

void Fill_Point(Sclass_Point_Result_Rec &p, int i)
{
    const Qsect_Check_State_Rec &s = qsect_check_state;
    // An index without a point leaves the record at the values it already had; the second limit
    // keeps the read inside the fixed arrays.
    if (i < 0 || i >= s.points || i >= QSECT_MAX_POINTS) return;
    // Coordinates become relative to the point (y_s, z_s), and the factor 10 turns kN/cm² into
    // N/mm².
    p.y = s.y[i] - s.y_s;
    p.z = s.z[i] - s.z_s;
    p.sigma = 10 * s.sigma[i];
    p.tau = 10 * s.tau[i];
    p.sigma_v = 10 * s.sigma_v[i];
}

// A plastic method that failed or is not available: the elastic fallback.
void Fallback(Sclass_Check_Ctx &c, int method_bit)
{
    // The mask is changed in place because the elastic step runs after the plastic ones and works
    // from it. The utilisation and the level are not touched here, so a caller that needs them
    // cleared does it itself.
    c.check &= ~(method_bit | SCLASS_CHK_EL750);
    c.check |= Sclass_Fallback_Mask(c.code);
    c.result |= SCLASS_RES_FALLBACK;
}

// The section class a plastic result asks for: a fully used section needs
// class 2 (class 1 when a plastic hinge is required); a section whose
// comparison stress exceeds the yield strength has plastified in part.
void Raise_Level(Sclass_Check_Ctx &c, double U)
{
    // Level 1 stands for class 2 and level 2 for class 1, so a required hinge adds one. The
    // maximum keeps a level that an earlier step has already raised.
    const int hinge = (c.option_flags & 4) ? 1 : 0;
    if (U > 0.999)
        c.level = std::max(c.level, 1 + hinge);
    else if (Nachweis_U_Over(c.sigma_v_max / c.f_yd))
        c.level = std::max(c.level, 1);
}

// A utilisation that a plastic method may hand on: a number, not negative.
bool Usable_U(double U) { return U >= 0 && std::isfinite(U); }

// Forces in the units of the thin-walled model (kN, kNcm, kNcm²), in the
// principal axes unless the model's force kind says they are given in them.
Sclass_Forces_Rec Model_Forces(const Sclass_Check_Ctx &c)
{
    const Qsect_Check_State_Rec &s = qsect_check_state;
    const Sclass_Forces_Rec &F = c.f;
    // Moments go from kNm to kNcm and the bimoment from kNm² to kNcm²: M_y = 50 becomes 5000, B =
    // 2 becomes 20000.
    Sclass_Forces_Rec f{F.N, F.V_y, F.V_z, 100 * F.T_t, 100 * F.M_y, 100 * F.M_z, 100 * F.T_w, 10000 * F.B};
    if (s.force_kind != 1)
        Qsect_Transform_By_Angle(&f.N, &f.V_y, &f.V_z, &f.T_t, &f.M_y, &f.M_z, &f.T_w, &f.B, s.alpha,
                                 s.force_kind);
    return f;
}

// The plastic interaction of a basic shape (plane case) with the shape values
// of the work record and f_y,d. An error (a capacity exceeded) takes the
// elastic fallback.
void Shape_Step(Sclass_Check_Ctx &c, double *const r[SCLASS_RESULTS])
{
    const double *w = c.work ? c.work->shape : nullptr;
    // The fifth value is f_y,d and not the one of the work record. Without a work record the
    // capacities are 0, which the interaction counts as exceeded, so the step ends in the
    // fallback.
    const double values[6] = {w ? w[0] : 0, w ? w[1] : 0, w ? w[2] : 0, w ? w[3] : 0, c.f_yd, w ? w[5] : 0};
    double M_gr = 0, U = 0, err[2] = {0, 0};
    int exceeded = 0;
    const int ret =
        TSV_Shape_Plastic_Interaction(c.words, c.f.N, c.f.M_y, c.f.V_z, values,
                                      c.section ? c.section->shape_kind : 0, &M_gr, &exceeded, &U, err, 0);
    Sclass_Trace_Shape(&c, ret, M_gr, U, err);
    // Covers both an exceeded capacity and an unknown kind (-1). The level preset by the driver
    // and the utilisation are cleared, so that the elastic checks that follow start from nothing.
    if (ret != 0) {
        Fallback(c, SCLASS_CHK_SHAPE);
        c.result |= SCLASS_RES_POINT_STRESSES;
        c.level = 0;
        c.U = 0;
        return;
    }
    c.U = c.U_plastic = U;
    const int hinge = (c.option_flags & 4) ? 1 : 0;
    // The level is assigned and not raised, because the driver has preset it to 1 for this method;
    // a section that stays below the limits must be able to drop back to 0.
    if (U > 0.999)
        c.level = 1 + hinge;
    else
        c.level = Nachweis_U_Over(c.sigma_v_max / c.f_yd) ? 1 : 0;
    // Replaces the whole result word, including the point stress bit the driver set before; later
    // steps add their bits to this value.
    c.result = 0x4f00;
    if (r && r[SCLASS_R_M_LIMIT]) *r[SCLASS_R_M_LIMIT] = M_gr;
}

// The extended partial internal forces method: a component the host
// registers; without it the method fails and the elastic check is used.
void Tsv_Ex_Step(Sclass_Check_Ctx &c, double *const r[SCLASS_RESULTS])
{
    const Qsect_Check_State_Rec &s = qsect_check_state;
    const Sclass_Forces_Rec f = Model_Forces(c);
    const TSV_Ex_Control_Rec control{
        Sclass_Get_TSV_Ex_Option_Word(c.section, c.work), s.alpha, s.y_s, s.z_s, s.y_M, s.z_M, 100.0, 0.0};
    const double st[2] = {0.1 * c.f_y, 0.1 * c.f_yd};
    const bool keep = sclass_trace_stream || sclass_keep_results;
    // The line results live in a global slot that is handed in and stored back after the call,
    // because the calculation may change the pointer. They are asked for only when a trace is open
    // or results are to be kept.
    auto *lines = static_cast<TSV_Ex_Lines_Rec *>(sclass_tsvex_result_slot);
    TSV_Ex_Result_Rec res{};
    // Without a work record the method is not run, and ok = 0 leads to the same fallback as a
    // failed calculation.
    const int ok = c.work ? TSV_Ex_Calc(&f, st, &control, &res, keep ? &lines : nullptr) : 0;
    if (keep) sclass_tsvex_result_slot = lines;
    if (sclass_keep_results) sclass_kept_tsvex_result = lines;
    if (ok && res.U_pl > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
    if (!ok) {
        Sclass_Trace_Method_Failure(&c, 5);
        Fallback(c, SCLASS_CHK_TSV_EX);
        return;
    }
    if (c.rec) c.rec->tsv_ex = res;
    if (sclass_trace_stream)
        // trace lines: stream and result are not null, a failed write stays on the stream
        (void)TSV_Ex_Print_Results(sclass_trace_stream, 0, "   ", &f, &res, keep ? lines : nullptr);
    if (!(res.status & TSV_EX_LIMIT_FOUND)) return;
    // a limit state without a usable utilisation verifies nothing
    if (!Usable_U(res.U_pl)) {
        Fallback(c, SCLASS_CHK_TSV_EX);
        return;
    }
    c.U = c.U_plastic = res.U_pl;
    Raise_Level(c, res.U_pl);
    // The limit moment comes back in kNcm; 0.01 turns it into kNm, and the caller gets its
    // magnitude without the sign.
    if (r && r[SCLASS_R_M_LIMIT]) *r[SCLASS_R_M_LIMIT] = 0.01 * std::fabs(res.M_lim);
    c.result |= SCLASS_RES_PLASTIC | SCLASS_RES_U;
}

// The partial internal forces method. Unless the moments may reach their full
// plastic values, a plastic shape factor above 1.25 limits the moment to 1.25
// times the elastic one (the forces are scaled by 0.8·alpha_pl).
void Tsv_Step(Sclass_Check_Ctx &c, double *const r[SCLASS_RESULTS])
{
    Sclass_Forces_Rec f = Model_Forces(c);
    if (!(c.check & SCLASS_CHK_NO_MOMENT_LIMIT) && c.work) {
        const double ay = c.work->alpha_pl_y, az = c.work->alpha_pl_z;
        // Raising the force by alpha/1.25 has the same effect as lowering the resistance. For
        // alpha_pl_y = 1.5 the moment grows by 1.2, and a plastic moment of 1.5 M_el then carries
        // only 1.5/1.2 = 1.25 M_el. A factor of 1.25 or less changes nothing.
        if (ay > 1.25) f.M_y *= 0.8 * ay;
        if (az > 1.25) {
            f.M_z *= 0.8 * az;
            // The bimoment is scaled with the z factor, together with M_z.
            f.B *= 0.8 * az;
        }
    }
    // Strengths go from N/mm² to kN/cm² to match the forces: 235 becomes 23.5.
    const double st[2] = {0.1 * c.f_y, 0.1 * c.f_yd};
    TSV_Result_Rec res{};
    const int ok =
        c.work ? TSV_Run(&f, st, c.section, const_cast<Sclass_Check_Work_Rec *>(c.work), c.name, &res) : 0;
    if (!ok) {
        Sclass_Trace_Method_Failure(&c, 3);
        Fallback(c, SCLASS_CHK_TSV);
        return;
    }
    // The record receives the raw result before it is judged, so it may hold values of a run that
    // then takes the elastic fallback; SCLASS_RES_FALLBACK in the result word tells the two apart.
    if (c.rec) c.rec->tsv = res;
    Sclass_Trace_Tsv(&c, &res);
    if (!(res.status & TSV_ST_U_VALID) || !Usable_U(res.U)) {
        Fallback(c, SCLASS_CHK_TSV);
        return;
    }
    c.U = c.U_plastic = res.U;
    Raise_Level(c, res.U);
    // The sign of the model moment chooses the limit: the negative side takes Mmin_R, zero and
    // positive the other. The scaling above uses positive factors and cannot turn the sign.
    const double M_lim = f.M_y < 0 ? res.Mmin_R : res.Mmax_R;
    if (r && r[SCLASS_R_M_LIMIT]) *r[SCLASS_R_M_LIMIT] = 0.01 * std::fabs(M_lim);
    c.result |= SCLASS_RES_PLASTIC | SCLASS_RES_U;
}

// The plastic limit state on the outline. PLO works in kN, kNcm and kNcm² in
// the principal axes. It takes the elastic fallback when it does not apply to
// the section (its model would be a stale one), fails, or returns without a
// limit state or a usable utilisation: a result it could not verify never
// passes.
void Plo_Step(Sclass_Check_Ctx &c, double *const r[SCLASS_RESULTS])
{
    const Qsect_Check_State_Rec &s = qsect_check_state;
    Sclass_Forces_Rec f = Model_Forces(c);
    const bool keep = sclass_trace_stream || sclass_keep_results;
    auto *lines = static_cast<PLO_Line_Results_Rec *>(sclass_plo_result_slot);
    PLO_Result_Rec res{};
    // A negative start value is refused by Usable_U, so a calculation that reports success without
    // writing a utilisation still ends in the fallback.
    res.U = -1.0;
    int ok = 0;
    // Applicability is tested before anything is calculated; when the test fails, ok stays 0, the
    // line result slot is left alone and the fallback below is taken.
    if (c.work && PLO_Applies(c.section, c.work, c.name)) {
        const double *q = c.work->plo;
        const PLO_Params_Rec p{Sclass_Get_PLO_Option_Word(c.section, c.work),
                               s.alpha,
                               s.y_s,
                               s.z_s,
                               s.y_M,
                               s.z_M,
                               q[0],
                               100.0,
                               0.0};
        double G = 0;
        // E and the strengths are divided by 10 to get kN/cm². The call also needs a place for G,
        // which is not used further here.
        const PLO_Strength_Rec st{0.1 * c.f_y, 0.1 * c.f_yd, 0.1 * Grade_Steel_Get_E_G(c.key, &G), q[1], q[2],
                                  0.0,         q[3]};
        ok = PLO_Calc(&f, &st, &p, &res, keep ? &lines : nullptr);
        if (keep) sclass_plo_result_slot = lines;
        if (sclass_keep_results) sclass_kept_plo_result = lines;
    }
    if (ok && c.rec) c.rec->plo = res;
    if (ok && res.U > 990000) std::fputs("  pl: U > 0.99e6\n", stdout);
    // bit 24: a limit state was computed
    if (!ok || !(res.flags & 0x1000000) || !Usable_U(res.U)) {
        Sclass_Trace_Method_Failure(&c, 4);
        Fallback(c, SCLASS_CHK_PLO);
        return;
    }
    if (sclass_trace_stream)
        // trace lines: stream and result are not null, a failed write stays on the stream
        (void)PLO_Print_Results(sclass_trace_stream, 0, "   ", &f, &res, keep ? lines : nullptr);
    c.U = c.U_plastic = res.U;
    Raise_Level(c, res.U);
    if (r && r[SCLASS_R_M_LIMIT]) *r[SCLASS_R_M_LIMIT] = 0.01 * std::fabs(res.My);
    c.result |= SCLASS_RES_PLASTIC | SCLASS_RES_U;
}

// The strengths of the grade; t_max of the section values in cm.
void Strengths(Sclass_Check_Ctx &c)
{
    // Reads the shared section values, so it has to run after the model of this section has been
    // built.
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    double G = 81000;
    if (c.code == 2) {
        c.f_y = Grade_Alu_Get_Fo(c.key);
        c.E = Grade_Alu_Get_E_G(c.key, &G);
    } else {
        // The steel strength depends on the thickness, which the grade table takes in mm: t_max =
        // 1.2 cm is passed as 12.
        c.f_y = Grade_Steel_Get_Fy(c.key, 10 * v.t_max);
        c.E = Grade_Steel_Get_E_G(c.key, &G);
    }
    // Keeps the strength of the grade before the fire reduction below, so f_y_grade and f_y differ
    // only in a fire check.
    c.f_y_grade = c.f_y;
    c.eps_factor = 1.0;
    if (c.check & SCLASS_CHK_FIRE) {
        // The reduction comes before the design strength is formed, so f_yd includes it. Without a
        // work record the strength is not reduced, but the factor 0.85 for epsilon still applies.
        c.f_y *= c.work ? c.work->k_y_theta : 1.0;
        c.eps_factor = 0.85;
    }
    c.f_yd = Sclass_Design_Strength(c.f_y, c.gamma_M0);
}

// Every exit of the driver goes through here, so results and record agree even after an early
// return. Result pointers, U_b and the record are each optional.
void Finish(Sclass_Check_Ctx &c, double *const r[SCLASS_RESULTS], double *U_b)
{
    auto put = [&](int i, double x) {
        if (r && r[i]) *r[i] = x;
    };
    put(SCLASS_R_GOVERNING, c.governing);
    put(SCLASS_R_U, c.U);
    if (U_b) *U_b = c.U_b;
    if (!c.rec) return;
    c.rec->check_final = c.check;
    c.rec->result = c.result;
    c.rec->U = c.U;
    c.rec->U_b = c.U_b;
    // The overall value is the largest of the section check, the c/t check and the buckling check;
    // U alone does not contain the other two.
    c.rec->U_max = Nachweis_Max_U(Nachweis_Max_U(c.U, c.rec->ct_max), c.U_b);
}

} // namespace

// Turns the options and the standard words into the mask of checks, without calculating anything.
// The order matters: first the wishes are collected, then methods that do not apply are replaced
// by the elastic fallback, then the element and c/t bits are settled. Buckling comes last and does
// not depend on the section checks.
int Sclass_Select_Checks(const int *words, const Sclass_Section_Rec *section, const char *name,
                         const Sclass_Check_Work_Rec *work, int spatial)
{
    const int w0 = words ? words[0] : 0, w1 = words ? words[1] : 0;
    const int code = w0 & 0xffff;
    const bool no_first = w0 & 0x10000, no_section = w0 & 0x20000, no_buckling = w0 & 0x40000;
    const bool fire_allowed = w1 & 0x10000;
    const int method = Option(work, SCLASS_OPT_METHOD, code), ct = Option(work, SCLASS_OPT_CT, code);
    const int elastic = Option(work, SCLASS_OPT_ELASTIC, code), el = Option(work, SCLASS_OPT_ELEMENTS, code);
    const int type = section ? section->type : 0;
    const int n = section && type != 99 ? section->n : 0;
    const int fallback = Sclass_Fallback_Mask(code);
    // A plastic method displaces only the comparison stress check under code 1, but the whole
    // elastic group under the other codes.
    const int elastic_off = code == 1 ? SCLASS_CHK_SIGMA_V : SCLASS_CHK_ELASTIC;
    int flags = 0;
    bool sections = true;
    // A section given by its values can have only the normal stress check. A plane check ends
    // here, without buckling; a spatial one skips the section part and goes on to the buckling
    // selection.
    if (type < 0) {
        flags = !no_section && (elastic & 0x5) ? SCLASS_CHK_SIGMA : 0;
        if (!spatial) return flags;
        sections = false;
    } else if (no_section) {
        sections = false;
    }
    if (sections) {
        // Method numbers 0 and 2 select nothing, and numbers outside 1 to 5 are treated the same
        // way.
        static const int methods[6] = {
            0, SCLASS_CHK_SHAPE, 0, SCLASS_CHK_TSV, SCLASS_CHK_PLO, SCLASS_CHK_TSV_EX};
        flags = method >= 1 && method <= 5 ? methods[method] : 0;
        if (ct) flags |= SCLASS_CHK_CT;
        if (elastic & 1) flags |= SCLASS_CHK_SIGMA;
        if (elastic & 2) flags |= SCLASS_CHK_TAU;
        if (elastic & 4) flags |= SCLASS_CHK_SIGMA_V;
        if (el & 1) flags |= SCLASS_CHK_EL747;
        if (el & 2) flags |= SCLASS_CHK_EL749;
        if (el & 4) flags |= SCLASS_CHK_EL750;
        // Fire needs both sides: the standard word must allow it and the option must ask for it.
        if (fire_allowed && (el & 0x2000)) flags |= SCLASS_CHK_FIRE;
        if (flags & SCLASS_CHK_SHAPE) {
            const int kind = section ? section->shape_kind : 0;
            // The shape interaction knows only N, M_y and V_z, so it is kept for plane checks of
            // kinds 1 to 5 and otherwise gives way to the fallback.
            if (!spatial && kind >= 1 && kind <= 5)
                flags &= ~(SCLASS_CHK_TSV | elastic_off);
            else
                flags = (flags & ~SCLASS_CHK_SHAPE) | fallback;
        }
        const int word = work ? work->method_word : 0;
        for (int m : {(int)SCLASS_CHK_TSV, (int)SCLASS_CHK_PLO, (int)SCLASS_CHK_TSV_EX}) {
            if (!(flags & m)) continue;
            if (Method_Kept(m, word)) {
                flags &= ~elastic_off;
                // The switch that lifts the moment limit is passed on only when the partial
                // internal forces method itself is kept.
                if (m == SCLASS_CHK_TSV && (el & 0x1000)) flags |= SCLASS_CHK_NO_MOMENT_LIMIT;
            } else {
                flags = (flags & ~(m | SCLASS_CHK_SHAPE)) | fallback;
            }
        }
        if (flags & (SCLASS_CHK_EL747 | SCLASS_CHK_EL749 | SCLASS_CHK_EL750)) {
            flags |= 0x31c;
            // The EL750 check remains only for a section with n > 0 whose name gives type code 1.
            if (!(n > 0 && Name_Type_Code(name) == 1)) flags &= ~SCLASS_CHK_EL750;
        }
        // With n > 0 the name decides the type, otherwise the type number of the section itself.
        // Type 99 has n forced to 0 and is therefore judged by its number.
        const int code_of_type = n > 0 ? Name_Type_Code(name) : type;
        if (code_of_type == 11 || code_of_type == 12) flags &= ~SCLASS_CHK_CT;
    }
    if (code == 1 && !no_buckling) {
        // Buckling is selected for code 1 only. A spatial check with bit 16 set can get just the
        // third kind. In the other cases the second and third follow their options, and the first
        // also needs bit 16 to be clear.
        if (spatial && no_first) {
            if (el & 0x400) flags |= SCLASS_CHK_BUCKLING_3;
        } else {
            if (el & 0x200) flags |= SCLASS_CHK_BUCKLING_2;
            if ((el & 0x100) && !no_first) flags |= SCLASS_CHK_BUCKLING_1;
            if (el & 0x400) flags |= SCLASS_CHK_BUCKLING_3;
        }
    }
    return flags;
}

// Runs one complete check and returns the result word. It works through shared state (model, point
// stresses, symbol names, kept line results), so two checks must not run at the same time, and the
// steps must keep their order: each one reads what the earlier ones left in the context and in the
// model.
int Sclass_Check_And_Print(const int *words, double N, double V_y, double V_z, double T_t, double M_y,
                           double M_z, double T_w, double B, const Sclass_Section_Rec *section,
                           const char *name, const Sclass_Check_Work_Rec *work, double gamma_M0,
                           double *const r[SCLASS_RESULTS], double gamma_M1, double *U_b, int option_flags,
                           int spatial, FILE *imported, FILE *messages, Sclass_Check_Result_Rec *rec)
{
    // 1. standard, result record, results
    Sclass_Check_Ctx c{};
    c.words = words;
    c.code = words ? words[0] & 0xffff : 0;
    c.f = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    c.section = section;
    c.name = name ? name : "";
    c.work = work;
    c.gamma_M0 = gamma_M0;
    c.gamma_M1 = gamma_M1;
    c.spatial = spatial;
    c.option_flags = option_flags;
    c.rec = rec;
    // This choice is global and stays in force after the call, until the next check sets it again.
    sclass_symbol_names =
        c.code == 1 || c.code == 2 || (sclass_name_mode & 1) ? sclass_symbols_ec : sclass_symbols_din;
    if (rec) {
        *rec = Sclass_Check_Result_Rec{};
        rec->class_index = -1;
        rec->words[0] = words ? words[0] : 0;
        rec->words[1] = words ? words[1] : 0;
    }
    // Drops the pointers of the previous check, so that a method that is not run this time does
    // not appear to have kept results.
    if (sclass_keep_results) sclass_kept_plo_result = sclass_kept_tsvex_result = nullptr;
    auto put = [&](int i, double x) {
        if (r && r[i]) *r[i] = x;
    };
    // All outputs are zeroed first, because the early returns below and steps that are not run
    // leave their entries untouched.
    for (int i = 0; i < SCLASS_RESULTS; ++i) put(i, 0);
    if (U_b) *U_b = 0;
    c.key = Sclass_Grade_Key_Of_Code(c.code, section ? section->grade : 0);

    // 2. checks
    c.check = Sclass_Select_Checks(words, section, c.name, work, spatial);
    if (rec) rec->check_selected = c.check;
    Sclass_Trace_Start(&c);

    const int type = section ? section->type : 0;
    // 3. section given by its values
    if (type < 0) {
        const double A = work ? work->values[0] : 0, W_u = work ? work->values[2] : 0,
                     W_o = work ? work->values[3] : 0;
        // A zero area or a zero modulus drops its stress part instead of dividing by 0.
        const double s0 = A != 0 ? N / A : 0;
        double s1 = s0, s2 = s0;
        // The sign of the given moduli does not matter, only that of M_y. N = 100 kN on 0.01 m²
        // gives 10 N/mm²; M_y = 50 kNm with both moduli at 0.001 m³ gives 50, so s1 = -40 and s2 =
        // 60.
        if (W_o != 0) s1 -= std::fabs(1 / W_o) * M_y;
        if (W_u != 0) s2 += std::fabs(1 / W_u) * M_y;
        s1 *= 0.001;
        s2 *= 0.001;
        put(SCLASS_R_SIGMA_1, s1);
        put(SCLASS_R_SIGMA_2, s2);
        c.result = SCLASS_RES_STRESSES;
        const bool elastic = (c.check & SCLASS_CHK_ELASTIC) != 0;
        if (elastic) {
            // Such a section has no plate thickness, so the steel strength is asked for with
            // thickness 0.
            double f_y = c.code == 2 ? Grade_Alu_Get_Fo(c.key) : Grade_Steel_Get_Fy(c.key, 0);
            if ((c.check & SCLASS_CHK_FIRE) && work) f_y *= work->k_y_theta;
            c.f_yd = Sclass_Design_Strength(f_y, gamma_M0);
            c.governing = std::fmax(std::fabs(s1), std::fabs(s2));
            // fmax ignores a single NaN and would return the other stress; a NaN in either stress
            // has to reach the utilisation.
            if (std::isnan(s1) || std::isnan(s2)) c.governing = NAN;
            c.U = c.governing / c.f_yd;
            c.result = 0x2900;
        }
        Sclass_Trace_Values_Section(&c, s1, s2, elastic);
        // the buckling check reads the section values of this section, not
        // those of the model built before
        if (c.check & (SCLASS_CHK_BUCKLING_1 | SCLASS_CHK_BUCKLING_2) &&
            Qsect_Build_Model_For_Check(section, c.name, work, Sclass_Effective_Model_Mode(type, spatial),
                                        imported, messages) == 0)
            Sclass_Buckling_Step(&c);
        Finish(c, r, U_b);
        return c.result;
    }

    // 4. model
    if (Qsect_Build_Model_For_Check(section, c.name, work, Sclass_Effective_Model_Mode(type, spatial),
                                    imported, messages) > 0) {
        // U is still 0 at this point, so a caller has to look at the result word, not at the
        // utilisation, to learn that nothing was verified.
        c.result = SCLASS_RES_NO_MODEL;
        Finish(c, r, U_b);
        return c.result;
    }

    // 5. point stresses (the model works in kN, cm)
    Qsect_Calc_Point_Stresses(N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 10000 * B);
    const Qsect_Check_State_Rec &s = qsect_check_state;
    const double s_min = 10 * s.sigma_min, s_max = 10 * s.sigma_max;
    c.sigma_abs = 10 * s.sigma_abs;
    c.tau_max = 10 * s.tau_abs;
    c.sigma_v_max = 10 * s.sigma_v_max;
    if (rec) {
        // The seven records are filled in this fixed order: smallest, largest and absolute normal
        // stress, the same three for shear, then the largest comparison stress.
        const int idx[7] = {s.i_sigma_min, s.i_sigma_max, s.i_sigma_abs,  s.i_tau_min,
                            s.i_tau_max,   s.i_tau_abs,   s.i_sigma_v_max};
        for (int i = 0; i < 7; ++i) Fill_Point(rec->points[i], idx[i]);
    }
    Sclass_Trace_Point_Stresses(&c, s_max, s_min, c.sigma_abs, c.tau_max, c.sigma_v_max);

    // 6. strengths and the section modulus factors
    Strengths(c);
    if (rec) rec->check_selected = c.check;
    Sclass_Modulus_Factors(&c);

    // 7. stress results
    double s1 = s_max, s2 = s_min;
    if (!spatial) {
        // In a plane check the two stresses are ordered by the sign of the moment. With s_max =
        // 120, s_min = -80 and M_y = -30 the product is negative, so sigma_1 becomes -80 and
        // sigma_2 becomes 120.
        if (!((s_max - s_min) * M_y >= 0)) std::swap(s1, s2);
        c.level = (c.check & SCLASS_CHK_SHAPE) ? 1 : 0;
    }
    put(SCLASS_R_SIGMA_1, s1);
    put(SCLASS_R_SIGMA_2, s2);
    put(SCLASS_R_TAU, c.tau_max);
    put(SCLASS_R_SIGMA_V, c.sigma_v_max);
    c.result = SCLASS_RES_POINT_STRESSES;
    c.U = 0;

    // 8-11. plastic methods
    if (!spatial && (c.check & SCLASS_CHK_SHAPE)) Shape_Step(c, r);
    // The plastic steps must come before the elastic ones: each may replace its bit by the
    // fallback mask, and only a later elastic step can act on that.
    if (c.check & SCLASS_CHK_PLO) Plo_Step(c, r);
    if (c.check & SCLASS_CHK_TSV_EX) Tsv_Ex_Step(c, r);
    if (c.check & SCLASS_CHK_TSV) Tsv_Step(c, r);

    // 12. elastic checks, c/t, buckling
    Sclass_Elastic_Checks(&c);
    Sclass_Ct_Step(&c);
    // The c/t values are handed on only when the step has set its bit; otherwise they keep the 0
    // written at the start.
    if (c.result & SCLASS_RES_CT) {
        put(SCLASS_R_CT_INTERNAL, c.ct_internal);
        put(SCLASS_R_CT_OUTSTAND, c.ct_outstand);
    }
    Sclass_Buckling_Step(&c);

    // 13. finish
    Finish(c, r, U_b);
    return c.result;
}

// gamma_M0 also serves as gamma_M1 here. The buckling utilisation has no output parameter of its
// own and is available only through the result record, as U_b and within U_max.
int Sclass_Check_Section(const int *words, double N, double V_y, double V_z, double T_t, double M_y,
                         double M_z, double T_w, double B, const Sclass_Section_Rec *section,
                         const char *name, const Sclass_Check_Work_Rec *work, double gamma_M0,
                         double *const results[SCLASS_RESULTS], int option_flags, int spatial, FILE *imported,
                         FILE *messages, Sclass_Check_Result_Rec *result)
{
    double U_b = 0;
    return Sclass_Check_And_Print(words, N, V_y, V_z, T_t, M_y, M_z, T_w, B, section, name, work, gamma_M0,
                                  results, gamma_M0, &U_b, option_flags, spatial, imported, messages, result);
}

// Without a result record the caller sees the result word and the results array only, so neither
// U_b nor U_max can be read.
int Sclass_Check_Section_No_Result(const int *words, double N, double V_y, double V_z, double T_t, double M_y,
                                   double M_z, double T_w, double B, const Sclass_Section_Rec *section,
                                   const char *name, const Sclass_Check_Work_Rec *work, double gamma_M0,
                                   double *const results[SCLASS_RESULTS], int option_flags, int spatial,
                                   FILE *imported, FILE *messages)
{
    return Sclass_Check_Section(words, N, V_y, V_z, T_t, M_y, M_z, T_w, B, section, name, work, gamma_M0,
                                results, option_flags, spatial, imported, messages, nullptr);
}

// Only the warping torsion moment is set to 0; the bimoment B is still passed on and takes part in
// the stresses.
int Sclass_Check_Section_No_Warping(const int *words, double N, double V_y, double V_z, double T_t,
                                    double M_y, double M_z, double B, const Sclass_Section_Rec *section,
                                    const char *name, const Sclass_Check_Work_Rec *work, double gamma_M0,
                                    double *const results[SCLASS_RESULTS], int option_flags, int spatial,
                                    FILE *imported, FILE *messages)
{
    return Sclass_Check_Section_No_Result(words, N, V_y, V_z, T_t, M_y, M_z, 0, B, section, name, work,
                                          gamma_M0, results, option_flags, spatial, imported, messages);
}
