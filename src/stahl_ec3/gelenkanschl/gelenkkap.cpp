// Shear and normal-force capacity of one side at the secondary beam.
#include "stahl_ec3/gelenkanschl/gelenkkap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "material/ctools.h"
#include "mtools/moliwrt.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "quorextr/checks/sclassct.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/gelenkanschl/gelenkwid.h"
#include "stahl_ec3/komponenten/komp10.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectdef.h"

double hinge_bolt_y[HINGE_MAX_PATTERN_BOLTS];
double hinge_bolt_z[HINGE_MAX_PATTERN_BOLTS];

namespace {

constexpr double INF_RD = 1e20; // no limit ("ý" in the report)
enum { MAX_V = 11, MAX_N = 9 };

// A shear resistance split into the parts of the horizontal (h) and the vertical (v) bolt
// force; -1 where a part does not apply.
struct Split_Rd {
    double h = -1, v = -1;
};

// A list of a phase's resistances (or of their flags) in a room of its own,
// so that a case allocates nothing for it. No phase makes as many entries;
// Add_V and Add_N fail the calculation rather than lose one.
template <class T>
struct Rd_List {
    enum { ROOM = 24 };
    T item[ROOM];
    int count = 0;
    int size() const { return count; }
    bool empty() const { return count == 0; }
    bool full() const { return count == ROOM; }
    void push_back(T v) { item[count++] = v; }
    const T &operator[](int i) const { return item[i]; }
};

// The working state of one call.
struct Cap_State {
    Hinge_Geom_Rec *g;
    Hinge_Side_Rec *s;
    Hinge_Result_Tab *e;
    int side, num; // num: 1 right, 2 left (the index of the forces)
    FILE *out;
    int detail, legend, explain;
    // What the report shows: anything at all (detail above 0), the intermediate results
    // (`legend` on), those in the short form of detail 1, the full form of detail 2 and more.
    bool print, print_steps, print_steps_brief, print_full;
    const char *elem_name, *nt_name, *elem_sub;
    int n_legs;
    bool hollow, eccs, fin;
    double f_eccs, gamma_mu;
    double h, b, t, f_y, f_u;
    double N, M, V, V_y;
    double y_V, z_N;
    int n; // bolts
    Rd_List<double> V_Rd, N_Rd;
    // The heading of the check being computed, and of each entry the heading it was computed
    // under: the report's name of the resistance. Kept where someone reads them (`named`): the
    // report that prints the headings, or the diagnostics, which name the governing one.
    bool named;
    std::string heading;
    std::vector<std::string> V_names, N_names;
    // Shear entries that do not apply to this connection (printed, but no resistance of it).
    Rd_List<bool> V_na;
    int v_bolt = -1, v_bear = -1, v_web = -1; // indices of shear entries used by the normal phase
    bool v_after_tension = false;
    // Resistances of shear entries 1 (bolts), 2 (bearing of the element) and 8 (bearing of
    // the web) split into the parts of the horizontal and the vertical bolt force (ECCS).
    Split_Rd bolts_split, element_bearing_split, web_bearing_split;
    // What the cases of the calculation share for this side (gelenkkap.h); the set-up's own
    // state has none.
    const Hinge_Case_Setup_Rec::Side *setup = nullptr;
    bool error = false;
};

// The capacity's bearing checks, each with its own plate, distances and
// partial factor: the entries of a side's table are by check, bolt and
// direction.
enum Bearing_Site { SITE_SHEAR_ELEMENT, SITE_SHEAR_WEB, SITE_NORMAL_ELEMENT, SITE_NORMAL_WEB, SITE_COUNT };
// The phases of the capacity, each with its own bolt shear resistance.
enum Phase { PHASE_SHEAR, PHASE_NORMAL };

size_t Bearing_Index(int bolts, int site, int k, bool vert)
{
    return (static_cast<size_t>(site) * bolts + k) * 2 + (vert ? 0 : 1);
}

// Runs a step of the set-up: silently, under a diagnostics scope of its own,
// keeping its value, its failure and what it filed. `compute` returns the
// value and may clear `entry`.
template <class Compute>
Hinge_Setup_Value Setup_Step(Cap_State &c, Compute compute)
{
    Hinge_Setup_Value v;
    Diag_List records;
    {
        Diag_Scope scope(&records);
        v.value = compute(&v.entry);
    }
    v.error = c.error;
    c.error = false;
    v.records = std::move(records.records);
    return v;
}

// A value of the set-up in a case. A case with a stream prints the step's
// lines by its report (`report`, the step run on the stream, which files what
// the step files where the report puts it); a silent case files what the step
// filed. Either takes the set-up's value and failure.
template <class Report>
const Hinge_Setup_Value &Take(Cap_State &c, const Hinge_Setup_Value &v, Report report)
{
    if (c.out) {
        const bool error = c.error;
        report();
        c.error = error;
    } else if (!v.records.empty()) {
        for (const Diag_Rec &r : v.records) Diag_Add(r);
    }
    if (v.error) c.error = true;
    return v;
}

const char *P0() { return doc_message_prefix; }
const char *X() { return doc_multiply_sign; }

void Data_Check_Error(Cap_State &c)
{
    Hinge_Print_Component_Error(c.out);
    c.error = true;
}

// The heading of a check, printed; the entries added after it take it as their name, with or
// without a stream, where the names are kept.
// The heading is printed whole; only the name kept for the window is cut to its room.
void Heading_Text(Cap_State &c, std::string heading)
{
    c.heading = std::move(heading);
    Hinge_Print_Check_Heading(c.print ? c.out : nullptr, "%s", c.heading.c_str());
}

void Heading0(Cap_State &c, const char *fmt, const char *name = "")
{
    if (!c.named) return;
    std::string heading;
    if (Util_Format_Append(heading, fmt, name) != 0) heading.clear();
    Heading_Text(c, std::move(heading));
}

void Tabs(FILE *out, std::initializer_list<double> pos)
{
    if (!out) return;
    std::vector<double> v(pos);
    Doc_Set_Tabs(2, nullptr, v.data(), static_cast<int>(v.size()));
}

// Raises a utilisation slot: a stored error mark stays, a negative value wins.
void Raise_U(double &slot, double u)
{
    if (slot < -0.001) return;
    if (u < 0 || u > slot) slot = u;
}

double Sum_Pitches(const double *p, int count)
{
    double s = 0;
    for (int i = 0; i + 1 < count && i < HINGE_SPACINGS; ++i) s += p[i];
    return s;
}

// End distance and spacing of position i of `count` in the load direction.
void Along(int i, int count, double first_edge, double last_edge, const double *pitch, double *e, double *p)
{
    if (count <= 1) {
        *p = 0;
        *e = (first_edge > 0.01 && last_edge > 0.01) ? std::fmin(first_edge, last_edge)
                                                     : std::fmax(first_edge, last_edge);
    } else if (i == 0) {
        *e = first_edge;
        *p = pitch[0];
    } else if (i == count - 1) {
        *e = last_edge;
        *p = pitch[i - 1];
    } else {
        *e = 0;
        *p = std::fmin(pitch[i - 1], pitch[i]);
    }
}

// Spacing of position i of `count` across the load direction.
double Across_Pitch(int i, int count, const double *pitch)
{
    if (count <= 1) return 0;
    if (i == 0) return pitch[0];
    if (i == count - 1) return pitch[i - 1];
    return std::fmin(pitch[i - 1], pitch[i]);
}

// The bolt group's rule of a slotted pattern by the slots' long axis: 1 horizontal, 2 vertical.
int Slot_Mode(const Bolt_Rec &b)
{
    const int axis = Bolt_Get_Slot_Axis(&b);
    return axis == BOLT_SLOT_HORIZONTAL ? 1 : axis == BOLT_SLOT_VERTICAL ? 2 : 0;
}

// Bolt force of bolt k under the side's loads (horizontal -N or 0, vertical V).
double Bolt_Force(Cap_State &c, int k, double H, double V, double M, int mode, double *T_y, double *T_z,
                  double *M_rest, FILE *out, int detail)
{
    return Xsect_Calc_Bolt_Group_Forces(c.n, hinge_bolt_y, hinge_bolt_z, nullptr, H, V, M, c.y_V, c.z_N, k,
                                        mode, T_y, T_z, M_rest, out, detail);
}

// The force components of every bolt under the side's loads, and their resultants; the same
// as Bolt_Force of each bolt without a report.
struct Bolt_Forces {
    double T_y[HINGE_MAX_PATTERN_BOLTS], T_z[HINGE_MAX_PATTERN_BOLTS], T[HINGE_MAX_PATTERN_BOLTS];
    double M_rest[HINGE_MAX_PATTERN_BOLTS]; // what the group cannot carry, where asked for
};

void All_Bolt_Forces(const Cap_State &c, double H, double V, double M, int mode, Bolt_Forces *f,
                     bool with_rest = false)
{
    Xsect_Calc_Bolt_Group_Components(c.n, hinge_bolt_y, hinge_bolt_z, nullptr, H, V, M, c.y_V, c.z_N, mode,
                                     f->T_y, f->T_z, f->T, with_rest ? f->M_rest : nullptr);
}

// One bearing resistance of component 12 for one bolt: distances along and
// across the force; the plate t thick and b wide (its width picks the band
// with t). -1 on an input or calculation error (flag set).
double Bearing(Cap_State &c, const Bolt_Rec &bolt, int hole_kind, double t, double b, const Matl_Rec &m,
               double e1, double p1, double e2, double p2, int arrangement_flag, double gamma)
{
    Comp12_Rec r;
    Comp12_Init(&r);
    r.normed = 0;
    r.gamma_M2 = gamma;
    Bolt_Copy(&bolt, &r.bolt);
    r.bolt.kind_of_hole = hole_kind;
    r.bolts_per_row_1 = 1;
    r.bolts_per_row_2 = 1;
    r.plate.t = t;
    r.plate.b = b;
    r.plate.l = 0;
    Matl_Copy(&m, &r.plate.material);
    // No end distance and no spacing in the force direction: the bearing is
    // not limited along the force (alpha_d = 1 from e1 = 3 d0).
    if (e1 < 0.1 && p1 < 0.1) e1 = 3.0 * (bolt.d + bolt.delta_d);
    r.e1 = e1, r.p1 = p1, r.e2 = e2, r.p2 = p2;
    r.single_row_single_shear = arrangement_flag;
    r.shear_planes = 1;
    r.slot_bearing_percent = c.g->bearing_param;
    if (Comp12_Check(&r, c.out, c.detail > 0 && c.legend, 0)) {
        Data_Check_Error(c);
        return -1;
    }
    if (Comp12_Calc(&r, c.detail > 1 ? c.out : nullptr, c.detail)) {
        c.error = true;
        return -1;
    }
    return r.F_b_Rd;
}

// Bearing distances of a bearing check: z list (rows) and y list (columns).
struct Bearing_Geom {
    const char *name;
    double t;
    double b; // the plate's width (a profile's web: the section's height)
    const Matl_Rec *m;
    double z_top, z_bottom; // edge distances in z
    double y_edge;          // edge distance across in y (every column)
    bool web;               // the beam's web: no n_legs, normal holes
    int flag;
};

// The plate and distances of a bearing check, and its partial factor (below).
Bearing_Geom Site_Geom(const Cap_State &c, int site);
double Site_Gamma(const Cap_State &c, int site);

// The distances and the hole kind of bolt k's bearing in one direction of its
// force: the vertical one takes the rows as the load direction, the
// horizontal one the columns.
struct Bearing_Part {
    double e1, p1, e2, p2;
    int hole_kind;
};

Bearing_Part Part_Of(const Cap_State &c, const Bearing_Geom &bg, int k, bool vert)
{
    const Hinge_Side_Rec &s = *c.s;
    const int R = std::max(s.nt_rows, 1), C = std::max(s.nt_cols, 1);
    const int r = k / C, col = k % C;
    Bearing_Part b{};
    if (vert) {
        Along(r, R, bg.z_top, bg.z_bottom, s.nt_pitch_z, &b.e1, &b.p1);
        b.e2 = bg.y_edge;
        b.p2 = Across_Pitch(col, C, s.nt_pitch_x);
    } else {
        Along(col, C, bg.y_edge, bg.y_edge, s.nt_pitch_x, &b.e1, &b.p1);
        b.e2 = 0;
        if (r == 0) b.e2 = bg.z_top;
        if (r == R - 1) b.e2 = (R == 1) ? std::fmin(bg.z_top, bg.z_bottom) : bg.z_bottom;
        b.p2 = Across_Pitch(r, R, s.nt_pitch_z);
    }
    // The bolt's holes go through the element and the web alike: a slot is
    // across or along this part's force by its own direction (y horizontal).
    b.hole_kind = Bolt_Get_Hole_Size(&s.nt_bolt, !vert).bearing_kind;
    return b;
}

// Bolt k's bearing resistance in one direction at one of the checks (bg its
// Site_Geom), with its lines where c has a stream: the set-up's step.
double Bolt_Bearing_Rd(Cap_State &c, const Bearing_Geom &bg, int site, int k, bool vert)
{
    const Bearing_Part b = Part_Of(c, bg, k, vert);
    return Bearing(c, c.s->nt_bolt, b.hole_kind, bg.t, bg.b, *bg.m, b.e1, b.p1, b.e2, b.p2, bg.flag,
                   Site_Gamma(c, site));
}

// The same from the set-up in a case.
double Bolt_Bearing(Cap_State &c, const Bearing_Geom &bg, int site, int k, bool vert)
{
    return Take(c, c.setup->f_b[Bearing_Index(c.n, site, k, vert)],
                [&] { Bolt_Bearing_Rd(c, bg, site, k, vert); })
        .value;
}

// Per-bolt bearing of the element or the web under the loads H (horizontal)
// and V (vertical): the largest utilisation, with U_y, U_z of that bolt.
// `force` is |V| (shear phase) or |N| (normal phase) for the per-bolt lines.
double Bearing_Check(Cap_State &c, int site, double H, double Vv, double M, double force, const char *rd,
                     double *U_y_max, double *U_z_max)
{
    const Hinge_Side_Rec &s = *c.s;
    const Bearing_Geom bg = Site_Geom(c, site);
    const int legs = bg.web ? 1 : std::max(c.n_legs, 1);
    const int mode = Slot_Mode(s.nt_bolt);
    double U = 0, Uy_g = -1, Uz_g = -1;
    bool any_y = false, any_z = false;
    Bolt_Forces f;
    All_Bolt_Forces(c, H, Vv, M, mode, &f);
    for (int k = 0; k < c.n; ++k) {
        any_y = any_y || std::fabs(f.T_y[k]) > 0.001;
        any_z = any_z || std::fabs(f.T_z[k]) > 0.001;
    }
    // A bolt pushed along its slot has no bearing resistance: the check has no
    // number, so it states the rule once instead of a line per bolt, and fails.
    auto no_bearing = [&](bool vert) {
        return Bolt_Slot_Has_No_Bearing(Bolt_Get_Hole_Size(&s.nt_bolt, !vert).bearing_kind,
                                        c.g->bearing_param);
    };
    if ((any_z && no_bearing(true)) || (any_y && no_bearing(false))) {
        if (c.print) Bolt_Print_Slot_No_Bearing(c.out);
        c.e->result_flags |= HINGE_FLAG_SLOT_NO_BEARING;
        if (U_y_max) *U_y_max = -1;
        if (U_z_max) *U_z_max = -1;
        return -1.0;
    }
    // The full report states an oversized hole's factor with each bolt's value, the others once.
    if (c.print && !c.print_full && Bolt_Oversized_Bearing_Reduced(&s.nt_bolt))
        Bolt_Print_Oversized_Bearing_Reduction(c.out);
    for (int k = 0; k < c.n; ++k) {
        const double ty = f.T_y[k], tz = f.T_z[k], T = f.T[k];
        if (T < 0.001) continue;
        if (c.out && (c.print_full || c.print_steps)) {
            Doc_Printf(c.out, "%sSchraube %d: ╬t", P0(), k + 1);
            if (c.print_full) Doc_Printf(c.out, "\n%s", P0());
        }
        // One direction of the bolt force.
        auto part = [&](bool vert, double T_part, bool any_other) {
            if (!(std::fabs(T_part) > 0.001)) {
                if (c.print_steps_brief && any_other) Doc_Printf(c.out, " ╬t╬t");
                return 0.0;
            }
            const double F = Bolt_Bearing(c, bg, site, k, vert);
            const double U_part = F > 0 ? Nachweis_Round_U(std::fabs(T_part) / (legs * F)) : -1.0;
            const char *d = vert ? "z" : "y";
            if (c.print_steps) {
                if (c.detail == 1)
                    Doc_Printf(c.out, "F╬\\b,%s,%d╬r = %.2lf kN╬tU╬\\%s,%d╬r = %.3lf╬t", d, k + 1,
                               Unit_N_To_kN(F), d, k + 1, U_part);
                else
                    Doc_Printf(c.out,
                               "%s%s:  ╬tU╬\\%s,%d╬r = T╬\\%s,%d╬r / (%d%sF╬\\b,Rd╬r) = %.3lf,  "
                               "T╬\\%s,%d╬r = %.2lf kN\n",
                               P0(), vert ? "vertikal" : "horizontal", d, k + 1, d, k + 1, legs, X(), U_part,
                               d, k + 1, Unit_N_To_kN(T_part));
            }
            return U_part;
        };
        const double Uz = part(true, tz, any_z);
        const double Uy = part(false, ty, any_y);
        double Ui;
        if (!c.eccs) {
            Ui = (Uz < 0 || Uy < 0) ? -1.0 : Nachweis_Max_U(Uz, Uy);
        } else if (Uz < -0.001 || Uy < -0.001) {
            Ui = -1.0;
        } else {
            Ui = Util_Sqr(Uz) + Util_Sqr(Uy);
            // Under the ECCS method the root of the squared sum for fin plates.
            if (c.fin) Ui = std::sqrt(Ui);
        }
        if (Ui < 0 || Ui > U) {
            if (!(U < 0)) {
                U = Ui;
                Uy_g = Uy;
                Uz_g = Uz;
            }
        }
        if (c.print_steps_brief) {
            Doc_Printf(c.out, "U╬\\%d╬r = %.3lf", k + 1, Ui);
            if (Ui > 0) Doc_Printf(c.out, "╬t%s╬\\Rd,%d╬r = %.1lf kN", rd, k + 1, Unit_N_To_kN(force / Ui));
            Doc_Printf(c.out, "\n");
        } else if (c.print_steps && c.detail == 1) {
            Doc_Printf(c.out, "\n");
        }
    }
    U = Nachweis_Round_U(U);
    if (U_y_max) *U_y_max = Uy_g;
    if (U_z_max) *U_z_max = Uz_g;
    if (c.print_full && c.legend) {
        Doc_Printf(c.out, "%sGesamt: ╬t", P0());
        if (!c.eccs)
            Doc_Printf(c.out, "max U╬\\i╬r = %.3lf", U);
        else
            Doc_Printf(c.out, "max U╬\\i╬r = max (U╬\\y,i╬r² + U╬\\z,i╬r²)%s = %.3lf", c.fin ? "╬/1/2╬r" : "",
                       U);
        if (U < 0) Doc_Printf(c.out, "  %s", Nachweis_Verdict(c.out, false));
        Doc_Printf(c.out, "\n");
    }
    return U;
}

// "Querkrafttragfähigkeit gesamt:  V_Rd,k" / "Normalkrafttragfähigkeit gesamt:  N_Rd,k".
// The formula shows from detail 2 on, or at every level with `always`; its
// callers format it only for a case that prints (c.print), since nothing
// else reads it.
void Total_Line(Cap_State &c, const char *kind, const char *sym, int k, double value, const char *formula,
                bool always = false)
{
    if (!c.print) return;
    Doc_Printf(c.out, "%s%s gesamt:  %s╬\\Rd,%d╬r", P0(), kind, sym, k);
    if (value < 0) {
        Doc_Printf(c.out, " ");
        Doc_Print_Red_Message(c.out, "nicht ermittelbar");
        return;
    }
    if (formula && (always || c.detail != 1)) Doc_Printf(c.out, "%s", formula);
    if (value >= INF_RD)
        Doc_Printf(c.out, " = ý\n");
    else
        Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(value));
}

// Appends a resistance and returns its 1-based index. `applies` false: the
// entry keeps its index but the connection has no such part (a check of the
// legs where there are none).
int Add_V(Cap_State &c, double v, bool applies = true)
{
    if (c.V_Rd.full()) {
        c.error = true;
        return c.V_Rd.size();
    }
    c.V_Rd.push_back(v);
    c.V_na.push_back(!applies);
    if (c.named) c.V_names.push_back(c.heading);
    return static_cast<int>(c.V_Rd.size());
}

int Add_N(Cap_State &c, double v)
{
    if (c.N_Rd.full()) {
        c.error = true;
        return c.N_Rd.size();
    }
    c.N_Rd.push_back(v);
    if (c.named) c.N_names.push_back(c.heading);
    return static_cast<int>(c.N_Rd.size());
}

// Component 11 for one bolt; F_v,Rd, or -1 on an input error (flag set).
double Bolt_Shear(Cap_State &c, double gamma, double joint_length)
{
    Comp11_Rec r;
    Comp11_Init(&r);
    r.normed = 0;
    r.gamma_M2 = gamma;
    r.shear_options = (c.s->nt_bolt_print_flag & 1) ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&c.s->nt_bolt, &r.bolt);
    r.shear_planes = 1;
    r.bolt_count = 1;
    r.joint_length = joint_length;
    if (Comp11_Check(&r, c.out, c.detail > 0 && c.legend, 0)) {
        Data_Check_Error(c);
        return -1;
    }
    // A resistance that is not a number is an error, never a check left out.
    if (Comp11_Calc(&r, c.detail > 0 ? c.out : nullptr, c.detail) || !std::isfinite(r.F_v_Rd)) {
        c.error = true;
        return -1;
    }
    return r.F_v_Rd;
}

// A bolt in a hole with a large clearance has no shear resistance (the bolt's rule): the bolts'
// block states the rule once, and its entry has no number, which fails the side as a slot along
// the force fails its bearing. False for every other hole.
bool Oversized_Without_Shear(Cap_State &c)
{
    if (!Bolt_Oversized_Has_No_Shear(&c.s->nt_bolt)) return false;
    if (c.print) Bolt_Print_Oversized_No_Shear(c.out);
    c.e->result_flags |= HINGE_FLAG_OVERSIZED_NO_SHEAR;
    return true;
}

// The bolts' shear resistance in a phase: in the shear phase with gamma_M2
// and the rows along the force as the joint's length, in the normal phase
// with gamma_Mu and the columns: the set-up's step.
double Phase_Bolt_Shear_Rd(Cap_State &c, int phase)
{
    const Hinge_Side_Rec &s = *c.s;
    // Long joints: the bolts along the force.
    if (phase == PHASE_SHEAR) return Bolt_Shear(c, c.g->gamma.gamma_M2, Sum_Pitches(s.nt_pitch_z, s.nt_rows));
    return Bolt_Shear(c, c.gamma_mu, Sum_Pitches(s.nt_pitch_x, s.nt_cols));
}

// The same from the set-up in a case.
double Phase_Bolt_Shear(Cap_State &c, int phase)
{
    return Take(c, c.setup->f_v[phase], [&] { Phase_Bolt_Shear_Rd(c, phase); }).value;
}

// Per-bolt utilisation of the bolts in shear under (H, V, M): the largest.
double Bolt_Shear_U(Cap_State &c, double F_v, double H, double V, double M, double force, const char *rd,
                    double *U_y, double *U_z)
{
    double U = 0;
    if (U_y) *U_y = -1;
    if (U_z) *U_z = -1;
    const int legs = std::max(c.n_legs, 1);
    Bolt_Forces f;
    All_Bolt_Forces(c, H, V, M, 0, &f);
    for (int k = 0; k < c.n; ++k) {
        const double ty = f.T_y[k], tz = f.T_z[k], T = f.T[k];
        if (T < 0.001) continue;
        const double Uk = F_v > 0 ? Nachweis_Round_U(T / (legs * F_v)) : -1.0;
        if (!(U < 0) && (Uk < 0 || Uk > U)) {
            U = Uk;
            if (U_y) *U_y = F_v > 0 ? std::fabs(ty) / (legs * F_v) : -1;
            if (U_z) *U_z = F_v > 0 ? std::fabs(tz) / (legs * F_v) : -1;
        }
        if (c.print_steps) {
            if (c.detail == 1) {
                Doc_Printf(c.out, "%sSchraube %d: ╬tU╬\\%d╬r = %.3lf", P0(), k + 1, k + 1, Uk);
                if (Uk > 0)
                    Doc_Printf(c.out, "╬t%s╬\\Rd,%d╬r = %.1lf kN", rd, k + 1, Unit_N_To_kN(force / Uk));
                Doc_Printf(c.out, "\n");
            } else {
                Doc_Printf(
                    c.out,
                    "%sSchraube %d: ╬tU╬\\%d╬r = T╬\\%d╬r / (%d%sF╬\\v,Rd╬r) = %.3lf,  T╬\\%d╬r = %.2lf kN\n",
                    P0(), k + 1, k + 1, k + 1, legs, X(), Uk, k + 1, Unit_N_To_kN(T));
            }
        }
    }
    U = Nachweis_Round_U(U);
    if (c.print_full && c.legend) Doc_Printf(c.out, "%sGesamt: ╬tmax U╬\\i╬r = %.3lf\n", P0(), U);
    return U;
}

// The heading of a block tearing check and, but at detail 1, its tension and
// shear areas; `shear_planes` shear planes of the net length l_nv each.
// `pattern` names the block in the heading when a plate can tear out more
// than one.
void Print_Block_Heading(Cap_State &c, const char *name, const char *tsym, double t, double l_nt, double l_nv,
                         const char *nt_sym, const char *nv_sym, int shear_planes, const char *pattern)
{
    if (c.named)
        Heading_Text(c, std::string(name) + " mit Zug und Schub (Blockversagen" +
                            (pattern ? std::string(", ") + pattern : std::string()) + ")");
    if (!c.print || c.detail == 1) return;
    Doc_Printf(c.out, "%sZug: A╬\\nt╬r = %s%s%s = %.2lf cm²,  %s = %.1lf mm\n", P0(), tsym, X(), nt_sym,
               Unit_mm2_To_cm2(t * l_nt), nt_sym, l_nt);
    if (shear_planes == 2)
        Doc_Printf(c.out, "%sSchub: A╬\\nv╬r = 2%s%s%s%s = %.2lf cm²,  %s = %.1lf mm\n", P0(), X(), tsym, X(),
                   nv_sym, Unit_mm2_To_cm2(2 * t * l_nv), nv_sym, l_nv);
    else
        Doc_Printf(c.out, "%sSchub: A╬\\nv╬r = %s%s%s = %.2lf cm²,  %s = %.1lf mm\n", P0(), tsym, X(), nv_sym,
                   Unit_mm2_To_cm2(t * l_nv), nv_sym, l_nv);
}

// Block tearing of a plate in shear (EN 1993-1-8 3.10.2), one block with one
// shear plane: V_eff,Rd = f_u A_nt/gamma_M2 + f_y A_nv/(√3 gamma_M0)
// (eccentric: 0.5 f_u A_nt/gamma_M2 + ...), printed with the heading, the
// tension and the shear area.
double Block_Tearing(Cap_State &c, const char *name, const char *tsym, bool centric, double t, double l_nt,
                     double l_nv, const char *nt_sym, const char *nv_sym, double f_y, double f_u)
{
    Print_Block_Heading(c, name, tsym, t, l_nt, l_nv, nt_sym, nv_sym, 1, nullptr);
    return Bolt_Calc_Block_Tearing(centric ? 1 : 0, t, l_nt, l_nv, f_y, f_u, c.g->gamma.gamma_M0,
                                   c.g->gamma.gamma_M2, c.print ? c.out : nullptr, c.detail);
}

// The size of the side's holes under a horizontal force (the normal phase) or a vertical one
// (the shear phase).
Bolt_Hole_Size_Rec Hole(const Cap_State &c, bool force_horizontal)
{
    return Bolt_Get_Hole_Size(&c.s->nt_bolt, force_horizontal);
}

// Net length of the element along a row: from its end over all columns, less the holes' size
// d along the row (their length along a horizontal force for a shear plane, their width across
// a vertical one for a tension plane).
double Element_Shear_Length(const Cap_State &c, double d)
{
    const Hinge_Side_Rec &s = *c.s;
    double l = s.nt_edge_x - d / 2;
    for (int i = 0; i + 1 < s.nt_cols && i < HINGE_SPACINGS; ++i) l += s.nt_pitch_x[i] - d;
    return l;
}

// A plate in tension with the side's bolt grid: the rows lie across the force, the columns
// along it.
struct Tear_Plate {
    const char *name, *tsym; // plate name for the heading, thickness symbol
    double t, f_y, f_u;
    bool free_edges;        // the plate ends at free edges above and below the group
    double e_top, e_bottom; // edge distances of the outer rows (free edges only)
    double d_t;             // hole width in a tension plane
    double l_v;             // net length of one shear plane along an outer row
};

// The report's name of each block (in the order of Bolt_Block_Kind).
const char *Block_Name(Bolt_Block_Kind k)
{
    static const char *const names[] = {"Mittelblock", "Randstreifen", "einseitig oben", "einseitig unten"};
    return names[k];
}

// Block tearing of a plate pulled along the bolt columns (EN 1993-1-8 3.10.2, Figure 3.8): the
// rows are the bolt lines, the first edge is the upper one. The elements library forms every
// block, chooses the equation and the share of N each block carries (the edge strips the two
// outer rows' 2/n, the other blocks all of N); the block with the largest utilisation governs
// and only that one is printed. The strips and the one-sided blocks need free edges: a beam's
// web goes on into its flanges. Returns false when the grid forms no block (a single row in a
// plate without free edges).
bool Governing_Block(const Cap_State &c, const Tear_Plate &p, Bolt_Block_Rec *block, bool *several)
{
    const Hinge_Side_Rec &s = *c.s;
    if (s.nt_rows < 1 || s.nt_cols < 1) return false;
    Bolt_Block_Geom_Rec g;
    for (int i = 0; i + 1 < s.nt_rows && i < HINGE_SPACINGS; ++i) g.pitch.push_back(s.nt_pitch_z[i]);
    g.e_first = p.e_top;
    g.e_second = p.e_bottom;
    g.free_edges = p.free_edges;
    g.d_t = p.d_t;
    g.l_v = p.l_v;
    g.t = p.t;
    g.f_y = p.f_y;
    g.f_u = p.f_u;
    g.gamma_M0 = c.g->gamma.gamma_M0;
    g.gamma_M2 = c.g->gamma.gamma_M2;
    std::vector<Bolt_Block_Rec> blocks;
    const int gov = Bolt_Calc_Block_Patterns(g, &blocks);
    if (gov < 0) return false;
    *block = blocks[gov];
    *several = blocks.size() > 1;
    return true;
}

// The set-up's governing block of the plate, printed with its heading.
bool Normal_Block_Tearing(Cap_State &c, const Tear_Plate &p, const Hinge_Setup_Block &governing,
                          Bolt_Block_Rec *block)
{
    if (!governing.formed) return false;
    *block = governing.block;
    const Bolt_Block_Rec &b = *block;
    Print_Block_Heading(c, p.name, p.tsym, p.t, b.l_nt, p.l_v, "h╬\\net╬r", "b╬\\net╬r", b.planes,
                        governing.several ? Block_Name(b.kind) : nullptr);
    if (c.print) {
        Bolt_Print_Block_Length_Error(c.out, b);
        if (b.lengths_ok) Bolt_Print_Block_Tearing(b.centric, b.V_eff, p.f_y, p.f_u, c.out, c.detail);
    }
    return true;
}

// Net section of a plate in tension: min(A f_y/gamma_M0, 0.9 A_net f_u/gamma_M2)
// (EN 1993-1-1 6.2.3), both lines printed.
double Plate_Tension_Rd(Cap_State &c, double f_y, double f_u, double t, double b, double b_net)
{
    return Plate_Calc_Tension_Resistance(f_y, f_u, t, b, b_net, c.g->gamma.gamma_M0, c.gamma_mu,
                                         c.print ? c.out : nullptr, std::max(c.detail, 1));
}

// A plate in compression (component 9, cross-section class 1): N_c,Rd = A f_y / gamma_M0, with
// A the net section where its `holes` holes across the force are not filled by their bolts
// (oversized or slotted: Plate_Compression_Net_Width). No entry (*entry false) when its input
// check fails.
double Plate_Compression_Rd(Cap_State &c, const Matl_Rec &m, double t, double b, int holes, bool *entry)
{
    Comp9_Rec r;
    Comp9_Init(&r);
    r.normed = 0;
    r.gamma_M0 = c.g->gamma.gamma_M0;
    r.gamma_M2 = c.g->gamma.gamma_M2;
    r.tension = 0, r.compression = 1, r.shear = 0;
    r.section_class = 1;
    r.thickness = t;
    r.width = b;
    r.compression_net_width = Plate_Compression_Net_Width(&c.s->nt_bolt, b, holes);
    Matl_Copy(&m, &r.material);
    // All three thickness bands carry the strengths of the element.
    r.material.user_values = 1;
    r.material.f_y_40 = r.material.f_y_80 = r.material.f_y_over_80 = m.f_y;
    r.material.f_u_40 = r.material.f_u_80 = r.material.f_u_over_80 = m.f_u;
    if (Comp9_Check(&r, c.out, c.detail > 0 && c.legend, 0)) {
        Doc_Print_Data_Check_Error(c.out, "");
        *entry = false;
        return -1.0;
    }
    if (Comp9_Calc(&r, c.print ? c.out : nullptr, c.detail)) c.error = true;
    return r.N_c_Rd;
}

// A plate resistance of the normal phase from the set-up in a case, under its
// heading; `report` prints its lines.
template <class Report>
const Hinge_Setup_Value &Plate_Value(Cap_State &c, Hinge_Plate_Slot slot, const char *fmt, const char *name,
                                     Report report)
{
    Heading0(c, fmt, name);
    return Take(c, c.setup->plate[slot], report);
}

// The governing resistance of a list: the first smallest entry; its 1-based
// index in *g (0 when no entry limits the side: the result is 1e20). An entry
// not above 0.001 (a computed resistance of 0 or less, or the -1 of one that
// could not be determined) or not a number leaves the side without a
// resistance: the result is -1, *g the first such entry, and the check against
// it fails rather than passing on the other values. Entries that do not apply
// take no part (`na`, where given).
double List_Min(const Rd_List<double> &v, const Rd_List<bool> *na, int *g)
{
    double m = INF_RD;
    *g = 0;
    for (int i = 0; i < v.size(); ++i) {
        if (na && i < na->size() && (*na)[i]) continue;
        if (!(v[i] > 0.001)) {
            *g = static_cast<int>(i) + 1;
            return -1.0;
        }
        if (v[i] < m) {
            m = v[i];
            *g = static_cast<int>(i) + 1;
        }
    }
    return m;
}

// Keeps the name and the number of entry gi (1-based, 0 none) of a list as the side's governing
// resistance.
void Name_Governing(const std::vector<std::string> &names, int gi, char (&name)[HINGE_CHECK_NAME], int *index)
{
    *index = gi;
    const std::string &text = gi >= 1 && gi <= static_cast<int>(names.size()) ? names[gi - 1] : std::string();
    std::snprintf(name, sizeof name, "%s", text.c_str());
}

// "<kind>tragfähigkeit: min <sym>_Rd,<sub> = <sym>_Rd,g = .. kN" in bold, or
// with the failure verdict when the side has no resistance (-1).
void Print_Min_Line(Cap_State &c, const char *kind, const char *sym, int gi, const Rd_List<double> &v,
                    double min)
{
    if (!c.print || !gi) return;
    Doc_Add_Space(0.3);
    Doc_Printf(c.out, "%s", P0());
    Doc_Printf(c.out, "╬H");
    Doc_Printf(c.out, "%stragfähigkeit: min %s╬\\Rd,%s╬r", kind, sym, c.elem_sub);
    Doc_Printf(c.out, " = %s╬\\Rd,%d╬r", sym, gi);
    Doc_Printf(c.out, "╬H");
    if (min > 0) {
        Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(min));
        return;
    }
    const double r = v[gi - 1];
    if (r > -0.001)
        Doc_Printf(c.out, " = %.1lf kN", Unit_N_To_kN(r));
    else
        Doc_Printf(c.out, " nicht ermittelbar");
    Doc_Printf(c.out, "  %s\n", Nachweis_Verdict(c.out, false));
}

double Nt_Top_Edge(const Cap_State &c, bool notch)
{
    const Hinge_Side_Rec &s = *c.s;
    if (notch && s.notch_top) return s.overhang_top + s.nt_edge_z - s.notch_top_e;
    if (s.nt_section.type == XSECT_FLAT) return s.overhang_top + s.nt_edge_z;
    return 0;
}

double Nt_Bottom_Edge(const Cap_State &c, bool flat_without_notch)
{
    const Hinge_Side_Rec &s = *c.s;
    const double rest = s.nt_section.h - s.overhang_top - s.nt_edge_z - Sum_Pitches(s.nt_pitch_z, s.nt_rows);
    if (s.notch_bottom) return rest - s.notch_bottom_e;
    if (flat_without_notch && s.nt_section.type == XSECT_FLAT) return rest;
    return 0;
}

Bearing_Geom Element_Bearing_Geom(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const Matl_Rec &m =
        c.g->conn_type == HINGE_TYPE_ANGLES_BOLTED ? s.angle_section.matl : s.fin_plate.material;
    const double bottom = c.h - s.nt_edge_z - Sum_Pitches(s.nt_pitch_z, s.nt_rows);
    return Bearing_Geom{
        c.elem_name, c.t, c.h, &m, s.nt_edge_z, bottom, s.nt_edge_x, false, (c.fin && !c.eccs) ? 1 : 0};
}

// The plate and distances of a bearing check: the element's, or the beam
// web's (whose bottom edge counts in the normal phase for a flat beam
// without a notch as well, in the shear phase only at a notch).
Bearing_Geom Site_Geom(const Cap_State &c, int site)
{
    if (site == SITE_SHEAR_ELEMENT || site == SITE_NORMAL_ELEMENT) return Element_Bearing_Geom(c);
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    const bool shear = site == SITE_SHEAR_WEB;
    const double across = c.b - s.gap_s - s.nt_edge_x - Sum_Pitches(s.nt_pitch_x, s.nt_cols);
    int flag = 0;
    if (c.fin && !c.eccs) flag = (nt.type == XSECT_FLAT || (shear && c.g->nt_bearing_option == 0)) ? 1 : 0;
    return Bearing_Geom{c.nt_name, nt.t_w, nt.h, &nt.matl, Nt_Top_Edge(c, true), Nt_Bottom_Edge(c, !shear),
                        across,    true,   flag};
}

// The partial factor of a bearing check: gamma_M2 in the shear phase,
// gamma_Mu in the normal phase.
double Site_Gamma(const Cap_State &c, int site)
{
    return site == SITE_SHEAR_ELEMENT || site == SITE_SHEAR_WEB ? c.g->gamma.gamma_M2 : c.gamma_mu;
}

// The bolts in shear and in tension from the transverse force V_y
// (conventional method): U_vt = U_v + U_t/1.4 (EN 1993-1-8 Table 3.4); -1
// when the tension resistance cannot be determined.
double Bolts_Shear_Tension(Cap_State &c, double U_v)
{
    Hinge_Side_Rec &s = *c.s;
    Comp10_Rec r;
    Comp10_Init(&r);
    r.normed = 0;
    r.gamma_M2 = c.g->gamma.gamma_M2;
    Bolt_Copy(&s.nt_bolt, &r.bolt);
    r.bolt_count = 1;
    r.tension = 1;
    r.punching = 1;
    // Punching through the weaker of the beam's web and the element.
    const bool web = s.nt_section.t_w * s.nt_section.matl.f_u <= c.t * c.f_u;
    r.plate.t = web ? s.nt_section.t_w : c.t;
    r.plate.b = web ? s.nt_section.h : c.h;
    Matl_Copy(web ? &s.nt_section.matl : &s.fin_plate.material, &r.plate.material);
    if (Comp10_Check(&r, c.out, c.detail > 0 && c.legend, 0)) {
        Data_Check_Error(c);
        return -1;
    }
    if (Comp10_Calc(&r, nullptr, 0)) {
        c.error = true;
        return -1;
    }
    const int n = s.nt_rows * s.nt_cols;
    const double F_t = n * r.F_tp_Rd;
    const double U_t = F_t > 0.001 ? Nachweis_Round_U(std::fabs(c.V_y) / F_t) : -1.0;
    Raise_U(c.e->u_normal[c.side], U_t);
    if (c.print) {
        Doc_Printf(c.out, "%sZugtragfähigkeit gesamt:  ▓F╬\\t,Rd╬r = %d%sF╬\\t,Rd╬r = %.1lf kN\n", P0(), n,
                   X(), Unit_N_To_kN(F_t));
        if (c.detail != 1)
            Doc_Printf(c.out, "%sZug:  U╬\\t╬r = %.1lf / %.1lf = %.3lf\n", P0(),
                       Unit_N_To_kN(std::fabs(c.V_y)), Unit_N_To_kN(F_t), U_t);
    }
    const double uv = c.e->u_shear[c.side], ut = c.e->u_normal[c.side];
    double U_vt = U_v;
    if (uv > 0.001 && ut > 0.001) {
        U_vt = Nachweis_Round_U(ut / 1.4 + uv);
        double &slot = c.e->u_interaction[c.side];
        if (U_vt < 0 || (U_vt > slot && slot > -0.1)) slot = U_vt;
        if (c.out) {
            Doc_Printf(c.out, "%sAbscheren mit Zug: ╬tU╬\\vt╬r = ", P0());
            if (c.detail > 1) Doc_Printf(c.out, "U╬\\v╬r + U╬\\t╬r/1.4 = %.3lf + %.3lf/1.4 = ", uv, ut);
            Doc_Printf(c.out, "%.3lf\n", U_vt);
        }
    } else if (U_t < 0) {
        U_vt = -1;
    }
    return U_vt;
}

// ---- shear phase ----------------------------------------------------------

// Appends a shear resistance and prints its total line.
int Shear_Entry(Cap_State &c, double v, const char *formula, bool applies = true)
{
    const int k = Add_V(c, v, applies);
    Total_Line(c, "Querkrafttragfähigkeit", "V", k, v, formula);
    return k;
}

// " = V_num,Ed / <what>" of a shear entry taken from the utilisation (only
// a printed case shows it).
std::string Over_Utilisation(const Cap_State &c, const char *what)
{
    if (!c.print) return {};
    char f[80];
    std::snprintf(f, sizeof f, " = V╬\\%d,Ed╬r / %s", c.num, what);
    return f;
}

// The horizontal and vertical shear resistances of the ECCS method from the
// utilisations of the two directions (the vertical one needs two columns).
void Split_Parts(const Cap_State &c, double Uy, double Uz, Split_Rd &parts)
{
    const double Vabs = std::fabs(c.V);
    parts.h = Uy > 0 ? Vabs / Uy : -1.0;
    parts.v = (Uz > 0 && c.s->nt_cols >= 2) ? Vabs / Uz : -1.0;
}

void Hollow_Weld_Note(Cap_State &c)
{
    Heading0(c, "Anschluss des Hohlprofils");
    if (c.print)
        Doc_Printf(c.out, "%ss. Schweißnahtnachweis für den Anschluss des Hohlprofils an den T-Steg\n", P0());
}

// a. Bolts in shear.
void Shear_Bolts(Cap_State &c, double H)
{
    const double Vabs = std::fabs(c.V);
    Tabs(c.out, {10, 25, 40, 55, 70});
    Heading0(c, "Schrauben mit Abscheren");
    if (c.print_steps_brief) {
        Doc_Printf(c.out,
                   "%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S),  V╬\\Rd,i╬r╬S = V╬\\%d,Ed╬r╬S / "
                   "U╬\\i╬r╬S,  "
                   "V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S",
                   P0(), c.n_legs, X(), c.num);
        if (c.eccs)
            Doc_Printf(c.out,
                       "  (V╬\\Rd,h╬r╬S = V╬\\%d,Ed╬r╬S / U╬\\y,i╬r╬S, V╬\\Rd,v╬r╬S = V╬\\%d,Ed╬r╬S / "
                       "U╬\\z,i╬r╬S)",
                       c.num, c.num);
        Doc_Printf(c.out, "\n");
    }
    if (Oversized_Without_Shear(c)) {
        c.v_bolt = Shear_Entry(c, -1.0, nullptr);
        return;
    }
    // Long joints: the bolts along the shear force are the rows.
    const double F_v = Phase_Bolt_Shear(c, PHASE_SHEAR);
    if (F_v < 0.001) return;
    if (c.print_steps_brief)
        Doc_Printf(c.out, "%sBeanspruchung V╬\\%d,Ed╬r = %.1lf kN\n", P0(), c.num, Unit_N_To_kN(Vabs));
    double Uy = -1, Uz = -1;
    const double U = Bolt_Shear_U(c, F_v, H, c.V, c.M, Vabs, "V", &Uy, &Uz);
    Raise_U(c.e->u_shear[c.side], U);
    double Uvt = U;
    if (!c.eccs && std::fabs(c.V_y) > 0.01) {
        // The transverse force loads the bolts in tension.
        Heading0(c, "Abscheren mit Zug");
        Uvt = Bolts_Shear_Tension(c, U);
        c.v_after_tension = true;
    }
    const double v = Uvt > 0 ? Vabs / Uvt : -1.0;
    if (c.eccs) Split_Parts(c, Uy, Uz, c.bolts_split);
    c.v_bolt = Shear_Entry(c, v, Over_Utilisation(c, c.v_after_tension ? "U╬\\vt╬r" : "max U╬\\i╬r").c_str());
}

// b. and g. Bearing of the element or of the web: V_Rd = |V| / max U_i; the
// utilisations of the two directions are handed back for the ECCS method.
int Shear_Bearing(Cap_State &c, int site, double H, double *Uy, double *Uz)
{
    const double Vabs = std::fabs(c.V);
    const double U = Bearing_Check(c, site, H, c.V, c.M, Vabs, "V", Uy, Uz);
    Raise_U(c.e->u_shear[c.side], U);
    const double v = U > 0 ? Vabs / U : -1.0;
    return Shear_Entry(c, v, Over_Utilisation(c, "max U╬\\i╬r").c_str());
}

void Shear_Element_Bearing(Cap_State &c, double H)
{
    Heading0(c, "%s mit Lochleibung", c.elem_name);
    double Uy = -1, Uz = -1;
    c.v_bear = Shear_Bearing(c, SITE_SHEAR_ELEMENT, H, &Uy, &Uz);
    if (c.eccs) Split_Parts(c, Uy, Uz, c.element_bearing_split);
}

// c. Gross and net shear of the element (ECCS).
void Shear_Element_Gross_Net(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    const Matl_Gamma_Rec &gm = c.g->gamma;
    Heading0(c, "%s mit Schub (Brutto)", c.elem_name);
    const double V_pl = Plate_Calc_Shear_Resistance(c.f_y, 0, c.t, c.h, 0, gm.gamma_M0, 0,
                                                    c.print ? c.out : nullptr, c.detail, "h");
    // A hollow secondary beam has no legs: the element's own checks do not apply.
    const bool legs = c.n_legs > 0;
    Shear_Entry(c, c.n_legs * V_pl / c.f_eccs, nullptr, legs);
    Heading0(c, "%s mit Schub (Netto)", c.elem_name);
    const double V_u = Plate_Calc_Shear_Resistance(0, c.f_u, c.t, 0, c.h - s.nt_rows * Hole(c, false).along,
                                                   0, gm.gamma_M2, c.print ? c.out : nullptr, c.detail, "h");
    Shear_Entry(c, c.n_legs * V_u, nullptr, legs);
}

// d. Block tearing of the element.
void Shear_Element_Block_Tearing(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    // Under the vertical force the tension plane runs along the row, the shear plane down the
    // column.
    const Bolt_Hole_Size_Rec hole = Hole(c, false);
    const double b_net = Element_Shear_Length(c, hole.across);
    const double h_r = c.h - s.nt_edge_z - Sum_Pitches(s.nt_pitch_z, s.nt_rows);
    double h_net = std::fmin(s.nt_edge_z, h_r) - hole.along / 2;
    for (int i = 0; i + 1 < s.nt_rows; ++i) h_net += s.nt_pitch_z[i] - hole.along;
    const double V_eff = Block_Tearing(c, c.elem_name, "t╬\\p╬r", false, c.t, b_net, h_net, "b╬\\net╬r",
                                       "h╬\\net╬r", c.f_y, c.f_u);
    char f[40] = "";
    if (c.print) std::snprintf(f, sizeof f, " = %d%sV╬\\eff,Rd╬r", c.n_legs, X());
    Shear_Entry(c, c.n_legs * V_eff, c.n_legs == 2 ? f : nullptr);
}

// The section values of the element's bending and shear check (conventional).
struct Bending_Shear {
    double W, A_tau, A2; // section modulus and shear area (reduced by V_y), 2/3 of the area
    double e_t;          // eccentricity between the element and the web
    double V1, V2;       // the resistances at the secondary beam: bending with shear, shear alone
};

// The section shear resistance with bending W_el, b' and torsion W_t, h'
// (the von Mises check of the element).
double Section_Shear(Cap_State &c, double W_el, double b, double A_v, double W_t, double h, const char *sub)
{
    return Hinge_Calc_Section_Shear_Resistance(c.print ? c.out : nullptr, c.detail, c.explain, W_el, b, A_v,
                                               W_t, h, c.f_y, c.g->gamma.gamma_M0, sub);
}

// The check at the secondary beam at b', with the eccentricity moment of
// e_y (element to web) and e_z (element to the beam's centroid).
Bending_Shear Shear_At_Secondary_Beam(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    Bending_Shear r{};
    const double A = c.t * c.h;
    r.W = c.t * c.h * c.h / 6;
    r.A_tau = A;
    if (std::fabs(c.V_y) > 0.01) {
        const double q = std::fabs(c.V_y / c.V);
        r.W = r.W / ((c.h / c.t) * q + 1);
        r.A_tau = A / (q + 1);
    }
    r.A2 = 2.0 / 3.0 * r.A_tau;
    r.e_t = !c.hollow ? (c.t + s.nt_section.t_w) / 2 : 0.0;
    const double l_z = s.nt_section.z_s - s.overhang_top - c.h / 2;
    const double m = -r.e_t * c.V - c.V_y * l_z;
    double bl = s.gap_s;
    if (c.fin && !c.g->plate_check_at_bolts) bl = s.lever_nt - c.g->support_half_thickness - s.gap_s;
    double e_p = 0, W_t = 0;
    if (std::fabs(m) > 0.001) {
        e_p = std::fabs(m / c.V);
        W_t = c.t * c.t * c.h / 3;
    }
    if (c.print) {
        Doc_Printf(c.out, "%s╬SNachweis am Nebenträger bei b' = %.1lf mm", P0(), bl);
        if (W_t > 0) {
            Doc_Printf(c.out, " (einschl. Exzentrizitätsmoment infolge ");
            const bool a = std::fabs(c.V * r.e_t) > 0.01, b2 = std::fabs(c.V_y * l_z) > 0.01;
            if (a) Doc_Printf(c.out, "e╬\\y╬r╬S = %.1lf mm", r.e_t);
            if (a && b2) Doc_Printf(c.out, ", ");
            if (b2) Doc_Printf(c.out, "e╬\\z╬r╬S = %.1lf mm", l_z);
            Doc_Printf(c.out, ")");
        }
        Doc_Printf(c.out, "\n");
    }
    r.V1 = Section_Shear(c, r.W, bl, 0, W_t, e_p, ",╠+Í");
    r.V2 = Section_Shear(c, 0, 0, r.A2, 0, 0, ",Í");
    if (r.V1 < 0.001 && r.V2 < 0.001 && c.print)
        Doc_Printf(c.out, "%sNachweis nicht erforderlich %s\n", P0(), Doc_Get_Mark_Violet());
    return r;
}

// A fin plate checked next to the weld: the smaller of bending with shear and shear alone.
void Shear_Next_To_Weld(Cap_State &c, const Bending_Shear &bs)
{
    if (c.print) Doc_Printf(c.out, "%s╬SNachweis neben der Schweißnaht\n", P0());
    const double b2 = c.s->lever_nt - c.g->support_half_thickness;
    const double V3 = Section_Shear(c, bs.W, b2, 0, c.t * c.t * c.h / 3, bs.e_t, ",╠+Í");
    const double V4 = Section_Shear(c, 0, 0, bs.A2, 0, 0, ",Í");
    if (!(V3 > 0.001 || V4 > 0.001)) return;
    double v = 3.4028235e38;
    if (V3 > 0.001) v = std::fmin(v, V3);
    if (V4 > 0.001) v = std::fmin(v, V4);
    char f[80] = "";
    if (c.print && V3 > 0.001 && V4 > 0.001)
        std::snprintf(f, sizeof f, " = min(%.2lf,%.2lf)", Unit_N_To_kN(V3), Unit_N_To_kN(V4));
    Shear_Entry(c, v, f[0] ? f : nullptr);
}

// The T-web of a hollow secondary beam: the smaller of the two checks at the beam.
void Shear_Hollow_Web(Cap_State &c, const Bending_Shear &bs)
{
    if (bs.V1 > 0.001 || bs.V2 > 0.001) {
        double v = INF_RD;
        if (bs.V1 > 0.001 && bs.V1 < 3.4028235e38) v = bs.V1;
        if (bs.V2 > 0.001) v = std::fmin(v, bs.V2);
        Shear_Entry(c, v, nullptr);
    }
    Hollow_Weld_Note(c);
}

// In the first vertical bolt row, with the holes of the lower half deducted;
// the entry is the smallest of all checks of the element, times the legs.
void Shear_First_Bolt_Row(Cap_State &c, const Bending_Shear &bs)
{
    Hinge_Side_Rec &s = *c.s;
    const double e_t2 = c.fin ? bs.e_t : 0.0, W_t2 = c.fin ? c.t * c.t * c.h / 3 : 0.0;
    double bb = c.b - s.nt_edge_x - Sum_Pitches(s.nt_pitch_x, s.nt_cols);
    if (std::fabs(bb) < 0.01) bb = 0;
    if (c.print)
        Doc_Printf(c.out,
                   "%s╬SNachweis in der ersten vertikalen Schraubenreihe (maßgebende Risslinie bei "
                   "b' = %.1lf "
                   "mm)\n",
                   P0(), bb);
    const double A_tau = bs.A_tau;
    double A_n = A_tau, I = (c.h * c.h / 12 + Util_Sqr(c.h / 2)) * A_tau, S = c.h / 2 * A_tau;
    const int mrows = s.nt_rows / 2;
    // The vertical cut meets each hole over its height: its length along the shear.
    const double d = Hole(c, false).along;
    double z_r = s.nt_edge_z;
    for (int r = 0; r < s.nt_rows; ++r) {
        if (r > 0) z_r += s.nt_pitch_z[r - 1];
        if (r < s.nt_rows - mrows) continue;
        A_n -= c.t * d;
        I -= z_r * z_r * c.t * d + d * d * c.t * d / 12;
        S -= c.t * d * z_r;
    }
    double W_n = bs.W;
    if (mrows > 0) {
        const double z_c = S / A_n;
        W_n = (I - z_c * z_c * A_n) / (c.h - z_c);
    } else {
        A_n = A_tau;
    }
    if (c.print_full && c.legend) {
        Doc_Printf(c.out, "%sQuerschnittswerte bei Lochabzug:  ", P0());
        if (W_n > 0.001) Doc_Printf(c.out, "W╬\\el╬r = %.2lf cm·", Unit_mm3_To_cm3(W_n));
        if (W_n > 0.001 && A_n > 0.001) Doc_Printf(c.out, ",  ");
        if (A_n > 0.001) Doc_Printf(c.out, "A = %.2lf cm²", Unit_mm2_To_cm2(A_n));
        Doc_Printf(c.out, "\n");
    }
    const double V5 = Section_Shear(c, W_n, bb, 0, W_t2, e_t2, ",╠+Í");
    const double V6 = Section_Shear(c, 0, 0, 2.0 / 3.0 * A_n, 0, 0, ",Í");
    const double cand[4] = {V5, bs.V2, bs.V1, V6};
    double v = 0;
    int counted = 0;
    std::string list;
    for (double x : cand) {
        if (!(x > 0.001)) continue;
        v = counted == 0 ? x : std::fmin(v, x);
        char b[32];
        std::snprintf(b, sizeof b, "%s%.1lf", counted ? "," : "", Unit_N_To_kN(x));
        list += b;
        ++counted;
    }
    if (!counted) return;
    const int k = Add_V(c, c.n_legs * v);
    if (c.print) {
        Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = %d%s", P0(), k, c.n_legs, X());
        Doc_Printf(c.out, counted > 1 ? "min(%s)" : "%s", list.c_str());
        Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(c.n_legs * v));
    }
}

// e. Bending and shear of the element (conventional).
void Shear_Element_Bending(Cap_State &c)
{
    Heading0(c, "%s mit Biegung und Schub", c.elem_name);
    const Bending_Shear bs = Shear_At_Secondary_Beam(c);
    if (c.fin && !c.g->plate_check_at_bolts && !c.hollow)
        Shear_Next_To_Weld(c, bs);
    else if (c.hollow)
        Shear_Hollow_Web(c, bs);
    else
        Shear_First_Bolt_Row(c, bs);
}

// e'. Bending of the element (ECCS); returns its entry's index and resistance.
int Shear_Element_Bending_Eccs(Cap_State &c, double *v6)
{
    Hinge_Side_Rec &s = *c.s;
    Heading0(c, "%s mit Biegung", c.elem_name);
    double off = 0;
    for (int j = 1; j < s.nt_cols; ++j) off += Sum_Pitches(s.nt_pitch_x, j + 1);
    const double z = c.b - s.nt_edge_x - (s.nt_cols > 0 ? off / s.nt_cols : 0);
    const Nachweis_Condition_Rec bends =
        Nachweis_Condition(c.h, NACHWEIS_LESS, 2.73 * z, NACHWEIS_TOLERANCE_FINE);
    if (c.print) {
        if (c.detail != 1) Doc_Printf(c.out, "%s╬SNachweis neben dem Hauptträger\n", P0());
        Doc_Printf(c.out, "%sb╬\\F╬r = %.1lf mm %s 2.73%sz = %.1lf mm", P0(), c.h, bends.relation, X(),
                   2.73 * z);
        if (c.detail == 1)
            Doc_Printf(c.out, ":\n");
        else
            Doc_Printf(c.out, ",  z = %.1lf mm:\n", z);
    }
    *v6 = INF_RD;
    if (bends.ok) {
        const double gamma_M0 = c.g->gamma.gamma_M0;
        const double Vb = (z < 0.001 || gamma_M0 < 0.001)
                              ? 0.0
                              : Hinge_Calc_Shear_From_Bending(c.print ? c.out : nullptr, c.detail,
                                                              c.t * c.h * c.h / 6, z, c.f_y, gamma_M0);
        *v6 = c.n_legs * Vb;
    }
    return Shear_Entry(c, *v6, nullptr, c.n_legs > 0);
}

// f. Buckling of the element (ECCS): no limit of its own when it has to be
// examined separately, else that of its bending (entry k6, v6).
void Shear_Element_Buckling_Eccs(Cap_State &c, int k6, double v6)
{
    Hinge_Side_Rec &s = *c.s;
    Heading0(c, "%s mit Beulen", c.elem_name);
    const double z_F = c.b - s.nt_edge_x - Sum_Pitches(s.nt_pitch_x, s.nt_cols);
    const Nachweis_Condition_Rec stocky =
        Nachweis_Condition(z_F, NACHWEIS_AT_MOST, c.t / 0.15, NACHWEIS_TOLERANCE_FINE);
    if (c.print)
        Doc_Printf(c.out, "%sz╬\\F╬r = %.1lf mm %s t╬\\F╬r/0.15 = %.1lf mm:\n", P0(), z_F, stocky.relation,
                   c.t / 0.15);
    double v7 = v6;
    if (!stocky.ok) {
        if (c.out)
            Doc_Printf(c.out, "%sBeulen ist gesondert zu untersuchen %s\n", P0(), Doc_Get_Mark_Violet());
        v7 = INF_RD;
    }
    const int k7 = Add_V(c, v7, c.n_legs > 0);
    if (c.print) {
        Doc_Printf(c.out, "%sQuerkrafttragfähigkeit gesamt:  V╬\\Rd,%d╬r = V╬\\Rd,%d╬r", P0(), k7, k6);
        if (v7 >= INF_RD)
            Doc_Printf(c.out, " = ý\n");
        else
            Doc_Printf(c.out, " = %.1lf kN\n", Unit_N_To_kN(v7));
    }
}

// g. Bearing of the web of the secondary beam.
void Shear_Web_Bearing(Cap_State &c, double H)
{
    Heading0(c, "%s mit Lochleibung", c.nt_name);
    double Uy = -1, Uz = -1;
    const int k = Shear_Bearing(c, SITE_SHEAR_WEB, H, &Uy, &Uz);
    c.v_web = k;
    if (c.eccs && k == 8) Split_Parts(c, Uy, Uz, c.web_bearing_split);
}

// h. Gross and net shear of the web (ECCS).
void Shear_Web_Gross_Net(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    const Matl_Gamma_Rec &gm = c.g->gamma;
    const double tw = s.nt_section.t_w;
    const double h_v = tw > 0.001 ? s.nt_section.A_vz / tw : 0.0;
    Heading0(c, "%s mit Schub (Brutto)", c.nt_name);
    FILE *o = c.print ? c.out : nullptr;
    Shear_Entry(
        c,
        Plate_Calc_Shear_Resistance(s.nt_section.matl.f_y, 0, tw, h_v, 0, gm.gamma_M0, 0, o, c.detail, "h"),
        nullptr);
    // The net section is a line under the same heading, and names its entry so.
    if (c.named) c.heading = std::string(c.nt_name) + " mit Schub (Netto)";
    if (c.print) Doc_Printf(c.out, "%s%s mit Schub (Netto):\n", P0(), c.nt_name);
    Shear_Entry(c,
                Plate_Calc_Shear_Resistance(0, s.nt_section.matl.f_u, tw, 0,
                                            h_v - s.nt_rows * Hole(c, false).along, 0, gm.gamma_M2, o,
                                            c.detail, "h"),
                nullptr);
}

// i. Block tearing of the web (a flat secondary beam).
void Shear_Web_Block_Tearing(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    const Bolt_Hole_Size_Rec hole = Hole(c, false);
    const double d_t = hole.across, d_s = hole.along;
    const double b_net = c.b - s.gap_s - s.nt_edge_x - d_t / 2 - (s.nt_cols - 1) * d_t;
    const double top = Nt_Top_Edge(c, true);
    const double bottom = s.nt_section.h - (s.overhang_top + s.nt_edge_z) -
                          Sum_Pitches(s.nt_pitch_z, s.nt_rows) - (s.notch_bottom ? s.notch_bottom_e : 0);
    double h_net = std::fmin(top, bottom) - d_s / 2;
    for (int i = 0; i + 1 < s.nt_rows; ++i) h_net += s.nt_pitch_z[i] - d_s;
    const double v = Block_Tearing(c, c.nt_name, "t╬\\w╬r", false, s.nt_section.t_w, b_net, h_net,
                                   "b╬\\net╬r", "h╬\\net╬r", s.nt_section.matl.f_y, s.nt_section.matl.f_u);
    Shear_Entry(c, v, nullptr);
}

void Shear_Phase(Cap_State &c, bool any_loaded)
{
    Hinge_Side_Rec &s = *c.s;
    const double H = c.eccs ? 0.0 : -c.N;
    const bool open = !c.hollow;
    const bool grid = s.nt_rows >= 1 && s.nt_cols >= 1;
    if (c.print) {
        Oli_Printf_Heading(c.out, report_heading_level, "Querkrafttragfähigkeit");
        Doc_Add_Space(0.3);
    }
    if (open && any_loaded) Shear_Bolts(c, H);
    if (open && any_loaded) Shear_Element_Bearing(c, H);
    if (c.eccs) Shear_Element_Gross_Net(c);
    if (open && any_loaded && grid) Shear_Element_Block_Tearing(c);
    if (!c.eccs) {
        Shear_Element_Bending(c);
    } else {
        double v6 = INF_RD;
        const int k6 = Shear_Element_Bending_Eccs(c, &v6);
        if (c.hollow) Hollow_Weld_Note(c);
        Shear_Element_Buckling_Eccs(c, k6, v6);
    }
    if (open && any_loaded) Shear_Web_Bearing(c, H);
    if (c.eccs && open) Shear_Web_Gross_Net(c);
    if (open && grid && s.nt_section.type == XSECT_FLAT) Shear_Web_Block_Tearing(c);
}

// ---- plastic redistribution of ECCS fin plates ----------------------------

bool Counts(double v) { return v > 0.1 && v < INF_RD; }

double At(const Rd_List<double> &v, int k) { return k >= 1 && k <= v.size() ? v[k - 1] : 0.0; }

// True when the redistribution is not ensured.
bool Plastic_Redistribution(Cap_State &c, int g_idx)
{
    if (!g_idx) return false;
    FILE *o = c.out;
    const bool steps = c.detail > 0 && c.legend;
    const double cap = c.s->cap_v_rd;
    const char *sub = c.elem_sub;
    if (o && c.print) Doc_Add_Space(0.3);
    if (steps && o) Doc_Printf(o, "%s╬_Sicherstellung der plastischen Umlagerungsfähigkeit\n", P0());
    bool fail = false;
    const double V1 = At(c.V_Rd, 1), V2 = At(c.V_Rd, 2), V6 = At(c.V_Rd, 6), V7 = At(c.V_Rd, 7),
                 V8 = At(c.V_Rd, 8);
    auto mn = [](double a, double b) {
        if (!Counts(a)) return b;
        if (!Counts(b)) return a;
        return std::fmin(a, b);
    };
    const double m17 = mn(V1, V7);
    // A: the governing mode is neither bolt shear nor buckling.
    if (g_idx == 1 || g_idx == 7) {
        fail = true;
        if (o)
            Doc_Printf(o, "%sV╬\\Rd,%s╬r = V╬\\Rd,%d╬r = %.1lf kN %s\n", P0(), sub, g_idx, Unit_N_To_kN(cap),
                       Nachweis_Mark_Red(o));
    } else {
        const Nachweis_Condition_Rec a =
            Nachweis_Condition(cap, NACHWEIS_LESS, m17, NACHWEIS_TOLERANCE_COARSE);
        if (!a.ok) fail = true;
        if (o && (steps || !a.ok))
            Doc_Printf(o, "%sV╬\\Rd,%s╬r = %.1lf kN %s min(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %.1lf kN %s\n", P0(),
                       sub, Unit_N_To_kN(cap), a.relation, Unit_N_To_kN(m17),
                       Nachweis_Condition_Verdict(o, a.ok, NACHWEIS_FAILS_RED));
    }
    // B: one of the ductile alternatives holds.
    if ((g_idx != 1 && g_idx != 7) || steps) {
        bool met = false;
        const double m17h = mn(c.bolts_split.h, V7);
        auto inv = [](double v) { return Counts(v) ? 1e10 / (v * v) : 0.0; };
        double s1 = inv(c.bolts_split.h) + inv(c.bolts_split.v);
        if (Counts(V7)) s1 = std::fmax(s1, inv(V7));
        auto line_h = [&](int k, double vh) {
            const Nachweis_Condition_Rec b =
                Nachweis_Condition(vh, NACHWEIS_AT_MOST, m17h, NACHWEIS_TOLERANCE_COARSE);
            if (o && (steps || !b.ok))
                Doc_Printf(o, "%sV╬\\Rd,%d,h╬r = %.1lf kN %s min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r) = %.1lf kN %s\n",
                           P0(), k, Unit_N_To_kN(vh), b.relation, Unit_N_To_kN(m17h),
                           Nachweis_Condition_Verdict(o, b.ok, NACHWEIS_FAILS_HINT));
            return b.ok;
        };
        auto line_s = [&](int k, double vh, double vv) {
            const double s2 = inv(vh) + inv(vv);
            if (s1 <= 0.1 || s2 <= 0.1) return false;
            const Nachweis_Condition_Rec b =
                Nachweis_Condition(s2, NACHWEIS_AT_LEAST, s1, NACHWEIS_TOLERANCE_FINE);
            if (o && (steps || !b.ok)) {
                Doc_Printf(o, "%s1/V╬\\Rd,%d,h╬r²", P0(), k);
                if (Counts(vv)) Doc_Printf(o, "+1/V╬\\Rd,%d,v╬r²", k);
                Doc_Printf(o, " = %.3lf%s10╬/-10╬r %s max(1/V╬\\Rd,1,h╬r²", s2, X(), b.relation);
                if (Counts(c.bolts_split.v)) Doc_Printf(o, "+1/V╬\\Rd,1,v╬r²");
                Doc_Printf(o, ", 1/V╬\\Rd,7╬r²) = %.3lf%s10╬/-10╬r %s\n", s1, X(),
                           Nachweis_Condition_Verdict(o, b.ok, NACHWEIS_FAILS_HINT));
            }
            return b.ok;
        };
        if (Counts(V2)) {
            if (!Counts(c.element_bearing_split.v))
                met = line_h(2, c.element_bearing_split.h) || met;
            else
                met = line_s(2, c.element_bearing_split.h, c.element_bearing_split.v) || met;
        }
        if (Counts(V8)) {
            if (!Counts(c.element_bearing_split.v))
                met = line_h(8, c.web_bearing_split.h) || met;
            else if (Counts(c.web_bearing_split.h) || Counts(c.web_bearing_split.v))
                met = line_s(8, c.web_bearing_split.h, c.web_bearing_split.v) || met;
        }
        if (Counts(V6)) {
            const double lim = 2.0 / 3.0 * m17;
            const Nachweis_Condition_Rec b =
                Nachweis_Condition(V6, NACHWEIS_AT_MOST, lim, NACHWEIS_TOLERANCE_COARSE);
            if (o && (steps || !b.ok))
                Doc_Printf(o, "%sV╬\\Rd,6╬r = %.1lf kN %s 2/3%smin(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = %.1lf kN %s\n",
                           P0(), Unit_N_To_kN(V6), b.relation, X(), Unit_N_To_kN(lim),
                           Nachweis_Condition_Verdict(o, b.ok, NACHWEIS_FAILS_HINT));
            met = b.ok || met;
        }
        if (!met) {
            fail = true;
            if (o) Doc_Printf(o, "%s ê keine Bedingung erfüllt %s\n", P0(), Nachweis_Mark_Red(o));
        }
    }
    // C: the bolts are stronger than the bearing modes.
    const bool cgov =
        g_idx == 3 || g_idx == 4 || g_idx == 5 || g_idx == 6 || g_idx == 9 || g_idx == 10 || g_idx == 11;
    if (cgov || steps) {
        const double m28 = mn(V2, V8);
        const Nachweis_Condition_Rec cc =
            Nachweis_Condition(V1, NACHWEIS_MORE, m28, NACHWEIS_TOLERANCE_COARSE);
        if (!cc.ok) fail = true;
        if (o)
            Doc_Printf(o, "%sV╬\\Rd,1╬r = %.1lf kN %s min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = %.1lf kN %s\n", P0(),
                       Unit_N_To_kN(V1), cc.relation, Unit_N_To_kN(m28),
                       Nachweis_Condition_Verdict(o, cc.ok, NACHWEIS_FAILS_RED));
    }
    if (fail) {
        if (o) {
            Doc_Printf(o, "%s%sPlastische Umlagerungsfähigkeit nicht gewährleistet !!%s\n", P0(),
                       Doc_Get_Color_Red(), Doc_Get_Color_Reset());
            Doc_Add_Space(0.3);
        }
        if (!c.g->eccs_checks_info_only) {
            c.s->cap_v_rd = -1;
            c.e->u_shear[c.side] = 0;
            c.e->result_flags |= 1;
            return true;
        }
    } else if (steps && o) {
        Doc_Add_Space(0.3);
    }
    return false;
}

// ---- normal-force phase ---------------------------------------------------

// A normal-force entry from a shear entry: the same utilisation scaled by
// N_Ed / V_Ed (conventional method with shear present).
void Normal_From_Shear(Cap_State &c, int v_index, const char *note)
{
    const double vr = At(c.V_Rd, v_index);
    const double U = vr > 0 ? Nachweis_Round_U(std::fabs(c.V) / vr) : -1.0;
    Raise_U(c.e->u_normal[c.side], U);
    const double nr = U > 0 ? std::fabs(c.N) / U : -1.0;
    if (c.print) Doc_Printf(c.out, "%sBerechnung der %s s. Querkrafttragfähigkeit\n", P0(), note);
    const int k = Add_N(c, nr);
    char f[60] = "";
    if (c.print) std::snprintf(f, sizeof f, " = N╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
    Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, f);
}

// A normal-force entry from a bearing check of its own.
void Normal_Bearing(Cap_State &c, int site, double H, double V, double M)
{
    const double U = Bearing_Check(c, site, H, V, M, std::fabs(c.N), "N", nullptr, nullptr);
    Raise_U(c.e->u_normal[c.side], U);
    const double nr = U > 0 ? std::fabs(c.N) / U : -1.0;
    const int k = Add_N(c, nr);
    char f[60] = "";
    if (c.print) std::snprintf(f, sizeof f, " = N╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
    Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, c.detail > 1 ? f : nullptr);
}

// The normal-force entry of the governing block of a plate, times the legs: the force N of
// the group at which the block tears. A block that carries only the outer rows' share k/n of
// N prints that share, and its entry n/k·V_eff,Rd (with the formula at every detail level).
void Add_Block_Tearing(Cap_State &c, const Tear_Plate &p, const Hinge_Setup_Block &governing)
{
    Bolt_Block_Rec b{};
    if (!Normal_Block_Tearing(c, p, governing, &b)) return;
    const bool share = Bolt_Print_Block_Share(c.print ? c.out : nullptr, b, "N");
    if (share && c.print) Doc_Printf(c.out, "\n");
    const double nr = c.n_legs * b.N_Rd;
    const int k = Add_N(c, nr);
    char f[60] = "";
    if (share) {
        if (c.print)
            std::snprintf(f, sizeof f, " = %s%s%d/%d%sV╬\\eff,Rd╬r", c.n_legs == 2 ? "2" : "",
                          c.n_legs == 2 ? X() : "", b.lines, b.lines_freed, X());
        Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, f, true);
        return;
    }
    if (c.print) std::snprintf(f, sizeof f, " = %d%sV╬\\eff,Rd╬r", c.n_legs, X());
    Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, c.n_legs == 2 ? f : nullptr);
}

// Bending of n_b plates t x h from the eccentricities e_z and e_y of N (either
// one 0.001 or more). A section resistance below 0.001 means there is no
// bending to check: no entry then. The resistance depends on the plate alone.
struct Bending_Plate {
    const char *name;
    double t, h, e_z, e_y, f_y;
    int n_b;
    // Whether N is eccentric to the plates at all.
    bool eccentric() const { return std::fabs(e_z) > 0.001 || std::fabs(e_y) > 0.001; }
};

// The normal-force resistance of the n_b plates in bending, with its lines.
double Bending_Rd(Cap_State &c, const Bending_Plate &p)
{
    const double t = p.t, h = p.h;
    return p.n_b * Hinge_Calc_Section_Normal_Resistance(c.print ? c.out : nullptr, c.detail, c.explain, t * h,
                                                        t * h * h / 6, p.e_z, t * t * h / 6, p.e_y, p.f_y,
                                                        c.g->gamma.gamma_M0);
}

void Normal_Bending(Cap_State &c, const Bending_Plate &p, Hinge_Plate_Slot slot)
{
    if (!p.eccentric()) return;
    const double e_y = p.e_y;
    const int n_b = p.n_b;
    Heading0(c, "%s mit Biegung", p.name);
    if (c.print) {
        Doc_Printf(c.out, "%s╬SNachweis", P0());
        if (std::fabs(e_y) > 0.001)
            Doc_Printf(c.out, " einschl. Exzentrizitätsmoment infolge e╬\\y╬r╬S = %.1lf mm", e_y);
        Doc_Printf(c.out, "\n");
    }
    const double nr = Take(c, c.setup->plate[slot], [&] { Bending_Rd(c, p); }).value;
    if (nr < 0.001) {
        if (c.print) Doc_Printf(c.out, "%sNachweis nicht erforderlich %s\n", P0(), Doc_Get_Mark_Violet());
        return;
    }
    const int k = Add_N(c, nr);
    char f[40] = "";
    if (c.print) std::snprintf(f, sizeof f, " = %d%sN╬\\Rd╬r", n_b, X());
    Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, n_b == 2 ? f : nullptr);
}

// Appends a normal-force resistance and prints its total line (its formula
// beyond the standard report, or `always`).
int Normal_Entry(Cap_State &c, double nr, const char *formula, bool always = false)
{
    const int k = Add_N(c, nr);
    Total_Line(c, "Normalkrafttragfähigkeit", "N", k, nr, formula, always);
    return k;
}

// The loads the normal phase works with: under the ECCS method the shear
// force enters only as its moment about the support bolts (V_Ed = 0).
void Normal_Loads(Cap_State &c, double *M, double *V)
{
    *M = c.M;
    *V = c.V;
    if (!c.eccs) return;
    if (std::fabs(*V) > 0.01) {
        *M = c.M + *V * c.s->lever_ht;
        if (c.print_full && c.legend)
            Doc_Printf(c.out,
                       "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet "
                       "(V╬\\Ed╬r = 0  ê  "
                       "M╬\\Ed╬r = %.2lf kNm).\n",
                       P0(), Unit_Nmm_To_kNm(*M));
        if (c.print_full && c.legend) Doc_Add_Space(0.3);
    }
    *V = 0;
}

// 5. Bolts in shear: from the shear phase (conventional with shear present)
// or from component 11 with the factor gamma_mu.
void Normal_Bolts(Cap_State &c, double H, double V, double M)
{
    Heading0(c, "Schrauben mit Abscheren");
    if (!c.eccs && std::fabs(c.V) >= 0.01 && c.v_bolt > 0) {
        Normal_From_Shear(c, c.v_bolt, "Abschertragfähigkeit");
        return;
    }
    if (c.print_steps_brief)
        Doc_Printf(c.out,
                   "%s╬S U╬\\i╬r╬S = T╬\\i╬r╬S / (%d%s╬SF╬\\v,Rd╬r╬S),  N╬\\Rd,i╬r╬S = N╬\\%d,Ed╬r╬S "
                   "/ U╬\\i╬r╬S,  "
                   "N╬\\Rd╬r╬S = min N╬\\Rd,i╬r╬S\n",
                   P0(), c.n_legs, X(), c.num);
    if (Oversized_Without_Shear(c)) {
        Normal_Entry(c, -1.0, nullptr);
        return;
    }
    // Long joints: the bolts along the normal force are the columns,
    // L_j = (n_x - 1) p_x (EN 1993-1-8 3.8).
    const double F_v = Phase_Bolt_Shear(c, PHASE_NORMAL);
    if (F_v < 0.001) return;
    const double Nabs = std::fabs(c.N);
    if (c.print_steps_brief)
        Doc_Printf(c.out, "%sBeanspruchung N╬\\%d,Ed╬r = %.1lf kN\n", P0(), c.num, Unit_N_To_kN(Nabs));
    const double U = Bolt_Shear_U(c, F_v, H, V, M, Nabs, "N", nullptr, nullptr);
    Raise_U(c.e->u_normal[c.side], U);
    const double nr = U > 0 ? Nabs / U : -1.0;
    char f[80] = "";
    if (c.print) std::snprintf(f, sizeof f, " = N╬\\%d,Ed╬r / max U╬\\i╬r", c.num);
    Normal_Entry(c, nr, f);
}

// 6. Bearing of the element: afresh, or from the shear phase.
void Normal_Element_Bearing(Cap_State &c, double H, double V, double M)
{
    Heading0(c, "%s mit Lochleibung", c.elem_name);
    if (c.eccs || std::fabs(c.V) < 0.01 || c.v_bear < 0 || c.s->nt_bolt.kind_of_hole > 1)
        Normal_Bearing(c, SITE_NORMAL_ELEMENT, H, V, M);
    else
        Normal_From_Shear(c, c.v_bear, "Lochleibungstragfähigkeit");
}

// The M12 rule's condition on the bolt group for one plate the bolts bear on (EN 1993-1-8
// 3.6.1(5)): the plate's normal-force entry from bearing against the bolts' entry from shear,
// each the group's resistance as the report lists it (the shear with the rule's 0.85). Its line
// stands under the plate's bearing; a condition not kept fails the case. Nothing where the rule
// does not apply or an entry has no number (which fails the side on its own).
void Clearance_Group(Cap_State &c, int k_shear, int k_bearing, const char *plate)
{
    if (k_shear < 1 || k_bearing < 1 || !Bolt_Get_Clearance_Factor(&c.s->nt_bolt, nullptr)) return;
    const double v = At(c.N_Rd, k_shear), b = At(c.N_Rd, k_bearing);
    if (!(v > 0.001 && b > 0.001)) return;
    char b_name[32], v_name[32];
    std::snprintf(b_name, sizeof b_name, "N╬\\Rd,%d╬r", k_bearing);
    std::snprintf(v_name, sizeof v_name, "N╬\\Rd,%d╬r", k_shear);
    Nachweis_Outcome_List list;
    if (!Bolt_Judge_Clearance_Group(&c.s->nt_bolt, {plate, b_name, b, v_name, v, "%.1lf kN"}, &list))
        c.e->result_flags |= HINGE_FLAG_CLEARANCE_GROUP;
    Nachweis_Report_Outcomes(c.print ? c.out : nullptr, list, 0, 0);
}

// The entry a step added (its 1-based index), or 0 where it added none.
int Added_Entry(const Cap_State &c, int before) { return c.N_Rd.size() > before ? c.N_Rd.size() : 0; }

// 7. Tension or compression of the element: its net section, at a hollow
// beam its gross section.
double Element_Tension_Rd(Cap_State &c)
{
    if (!c.hollow)
        return Plate_Tension_Rd(c, c.f_y, c.f_u, c.t, c.h, c.h - c.s->nt_rows * Hole(c, true).across);
    return Plate_Calc_Tension_Resistance(c.f_y, 0, c.t, c.h, 0, c.g->gamma.gamma_M0, 0,
                                         c.print ? c.out : nullptr, c.detail);
}

double Element_Tension(Cap_State &c)
{
    return Plate_Value(c, HINGE_ELEMENT_TENSION, c.hollow ? "%s mit Zug" : "%s mit Zug (Netto)", c.elem_name,
                       [&] { Element_Tension_Rd(c); })
        .value;
}

double Element_Compression_Rd(Cap_State &c, bool *entry)
{
    const Hinge_Side_Rec &s = *c.s;
    return Plate_Compression_Rd(c, c.fin ? s.fin_plate.material : s.angle_section.matl, c.t, c.h,
                                c.hollow ? 0 : s.nt_rows, entry);
}

// A compression resistance of the normal phase from the set-up in *nr; false
// where it gives no entry. `rd` is its step (the lines where c prints).
template <class Rd>
bool Compression_Value(Cap_State &c, Hinge_Plate_Slot slot, const char *name, Rd rd, double *nr)
{
    bool entry = true;
    const Hinge_Setup_Value &v = Plate_Value(c, slot, "%s mit Druck", name, [&] { rd(&entry); });
    if (v.entry) *nr = v.value;
    return v.entry;
}

bool Element_Compression(Cap_State &c, double *nr)
{
    return Compression_Value(
        c, HINGE_ELEMENT_COMPRESSION, c.elem_name,
        [&](bool *entry) { return Element_Compression_Rd(c, entry); }, nr);
}

void Normal_Element_Axial(Cap_State &c)
{
    double nr = 0;
    bool entry = true;
    if (c.N < -0.01)
        entry = Element_Compression(c, &nr);
    else
        nr = Element_Tension(c);
    if (entry) Normal_Entry(c, nr, nullptr);
}

// 7'. and 11'. The buckling of a lapped plate between its bolt columns in
// compression, where its distance needs the check (EN 1993-1-8 Table 3.3,
// note 2): its lines and its entry. The plate passes its force on column by
// column, so between two of them it carries at most (n - 1)/n of N: the
// entry is the N at which that share reaches N_b,Rd.
void Normal_Buckling(Cap_State &c, const Plate_Buckling_Rec &b, const char *name)
{
    if (!(c.N < -0.01) || !c.setup->buckling || !b.needed) return;
    Heading0(c, "%s mit Beulen zwischen den Schrauben", name);
    const double nr = b.N_b_Rd / b.share;
    char f[80] = "";
    if (c.print) {
        Plate_Print_Buckling_Between_Bolts(c.out, b, "p╬\\1╬r", c.setup->gamma_source.c_str(), c.detail);
        char N_name[32];
        std::snprintf(N_name, sizeof N_name, "N╬\\%d,Ed╬r", c.num);
        const double N = std::fabs(c.N);
        Doc_Printf(c.out, "%sKraft zwischen zwei Schraubenreihen %s = %.1lf kN\n", P0(),
                   Plate_Buckling_Force_Text(b, N_name, "N╬\\p,Ed╬r", "%.1lf kN", Unit_N_To_kN(N)).c_str(),
                   Unit_N_To_kN(b.share * N));
        if (b.rows) std::snprintf(f, sizeof f, " = %d/%d%sN╬\\b,Rd╬r", b.rows, b.rows - 1, X());
    }
    Normal_Entry(c, nr, b.rows ? f : nullptr, true);
}

// 8. Block tearing of the element.
Tear_Plate Element_Tear_Plate(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const double e_b = c.h - s.nt_edge_z - Sum_Pitches(s.nt_pitch_z, s.nt_rows);
    return Tear_Plate{c.elem_name,
                      "t╬\\p╬r",
                      c.t,
                      c.f_y,
                      c.f_u,
                      true,
                      s.nt_edge_z,
                      e_b,
                      Hole(c, true).across,
                      Element_Shear_Length(c, Hole(c, true).along)};
}

void Normal_Element_Block_Tearing(Cap_State &c)
{
    Add_Block_Tearing(c, Element_Tear_Plate(c), c.setup->element_block);
}

// 9. Bending of the element from the eccentricity of N.
Bending_Plate Element_Bending_Plate(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const double e_z = s.nt_section.z_s - s.overhang_top - c.h / 2;
    double e_y = !c.hollow ? (c.t + s.nt_section.t_w) / 2 : 0.0;
    if (c.g->no_ecc_y) e_y = 0;
    return Bending_Plate{c.elem_name, c.t, c.h, e_z, e_y, c.f_y, c.fin ? 1 : 2};
}

void Normal_Element_Bending(Cap_State &c)
{
    Normal_Bending(c, Element_Bending_Plate(c), HINGE_ELEMENT_BENDING);
}

// 10. Bearing of the web: afresh, or from the shear phase.
void Normal_Web_Bearing(Cap_State &c, double H, double V, double M)
{
    Heading0(c, "%s mit Lochleibung", c.nt_name);
    if (!(c.eccs || std::fabs(c.V) < 0.01 || c.v_web < 0)) {
        Normal_From_Shear(c, c.v_web, "Lochleibungstragfähigkeit");
        return;
    }
    Normal_Bearing(c, SITE_NORMAL_WEB, H, V, M);
}

// 11. Tension or compression of the web (a flat beam, or a web with both flags).
bool Web_Axial_Applies(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    return s.nt_section.type == XSECT_FLAT || (s.nt_web_flag_a && s.nt_web_flag_b);
}

double Web_Tension_Rd(Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    const double h_w = nt.type == XSECT_FLAT ? nt.h : nt.h - s.notch_top_e - s.notch_bottom_e;
    return Plate_Tension_Rd(c, nt.matl.f_y, nt.matl.f_u, nt.t_w, h_w, h_w - s.nt_rows * Hole(c, true).across);
}

double Web_Tension(Cap_State &c)
{
    return Plate_Value(c, HINGE_WEB_TENSION, "%s mit Zug (Netto)", c.nt_name, [&] { Web_Tension_Rd(c); })
        .value;
}

double Web_Compression_Rd(Cap_State &c, bool *entry)
{
    const Xsect_Rec &nt = c.s->nt_section;
    return Plate_Compression_Rd(c, nt.matl, nt.t_w, nt.h, c.s->nt_rows, entry);
}

bool Web_Compression(Cap_State &c, double *nr)
{
    return Compression_Value(
        c, HINGE_WEB_COMPRESSION, c.nt_name, [&](bool *entry) { return Web_Compression_Rd(c, entry); }, nr);
}

void Normal_Web_Axial(Cap_State &c)
{
    if (!Web_Axial_Applies(c)) return;
    double nr = 0;
    bool entry = true;
    if (c.N < -0.01)
        entry = Web_Compression(c, &nr);
    else
        nr = Web_Tension(c);
    if (entry) Normal_Entry(c, nr, nullptr);
}

// 12. Block tearing of the web.
Tear_Plate Web_Tear_Plate(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    const Bolt_Hole_Size_Rec hole = Hole(c, true);
    const double d_v = hole.across, d_h = hole.along;
    // A flat secondary beam under a fin plate has free edges; a beam's web has none.
    const bool edges = c.fin && nt.type == XSECT_FLAT;
    const double top = s.overhang_top + s.nt_edge_z;
    const Tear_Plate p{c.nt_name,   "t╬\\w╬r",
                       nt.t_w,      nt.matl.f_y,
                       nt.matl.f_u, edges,
                       top,         nt.h - top - Sum_Pitches(s.nt_pitch_z, s.nt_rows),
                       d_v,         c.b - s.gap_s - s.nt_edge_x - (s.nt_cols - 0.5) * d_h};
    return p;
}

void Normal_Web_Block_Tearing(Cap_State &c) { Add_Block_Tearing(c, Web_Tear_Plate(c), c.setup->web_block); }

// 12'. Bending of a flat secondary beam under a fin plate.
Bending_Plate Web_Bending_Plate(const Cap_State &c)
{
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    const double e_z = nt.z_s - s.overhang_top - c.h / 2;
    const double e_y = c.g->no_ecc_y ? 0.0 : (c.t + nt.t_w) / 2;
    return Bending_Plate{c.nt_name, nt.t_w, nt.h, e_z, e_y, nt.matl.f_y, 1};
}

void Normal_Web_Bending(Cap_State &c) { Normal_Bending(c, Web_Bending_Plate(c), HINGE_WEB_BENDING); }

// 13. The smallest entry is the normal-force resistance of the side.
void Normal_Minimum(Cap_State &c)
{
    Hinge_Side_Rec &s = *c.s;
    if (c.error || c.N_Rd.empty()) {
        s.cap_n_rd = 0;
        return;
    }
    int gi = 0;
    s.cap_n_rd = List_Min(c.N_Rd, nullptr, &gi);
    Name_Governing(c.N_names, gi, s.cap_n_name, &s.cap_n_index);
    Print_Min_Line(c, c.N < -0.01 ? "Druck" : "Normalkraft", "N", gi, c.N_Rd, s.cap_n_rd);
}

void Normal_Phase(Cap_State &c)
{
    Hinge_Geom_Rec &g = *c.g;
    const bool comp = c.N < -0.01;
    const bool open = !c.hollow;
    const bool flat = c.s->nt_section.type == XSECT_FLAT;
    const int level = report_heading_level;
    if (c.print) {
        if (!g.embedded_b) {
            Oli_Printf_Heading(c.out, report_heading_level, "Normalkrafttragfähigkeit");
            ++report_heading_level;
        }
        if (c.eccs && c.N > 0.01)
            Doc_Printf(c.out, "%s╬SSicherheitsbeiwert └╬\\M2╬r╬S = └╬\\Mu╬r╬S = %.2lf\n", P0(), c.gamma_mu);
        Doc_Add_Space(0.3);
    }
    double M = 0, V = 0;
    Normal_Loads(c, &M, &V);
    const double H = -c.N;
    int k_shear = 0; // the bolts' entry from shear
    if (open) {
        Tabs(c.out, {10, 23, 36, 51, 66});
        if (c.eccs && c.detail > 0 && c.legend && c.out) {
            Doc_Printf(c.out, "%sPunktequerschnitt:\n", P0());
            for (int k = 0; k < c.n; ++k) {
                double ty, tz;
                Bolt_Force(c, k, H, V, M, 0, &ty, &tz, nullptr, c.out, k == 0 ? c.detail > 1 : 0);
            }
        }
        Tabs(c.out, {10, 25, 40, 55, 70});
        const int before_bolts = c.N_Rd.size();
        Normal_Bolts(c, H, V, M);
        k_shear = Added_Entry(c, before_bolts);
        const int before_bearing = c.N_Rd.size();
        Normal_Element_Bearing(c, H, V, M);
        Clearance_Group(c, k_shear, Added_Entry(c, before_bearing), c.elem_name);
    }
    Normal_Element_Axial(c);
    Normal_Buckling(c, c.setup->element_buckling, c.elem_name);
    if (!c.eccs && open && !comp) Normal_Element_Block_Tearing(c);
    Normal_Element_Bending(c);
    if (open) {
        const int before_bearing = c.N_Rd.size();
        Normal_Web_Bearing(c, H, V, M);
        Clearance_Group(c, k_shear, Added_Entry(c, before_bearing), c.nt_name);
        Normal_Web_Axial(c);
        Normal_Buckling(c, c.setup->web_buckling, c.nt_name);
        if (!c.eccs && !comp) Normal_Web_Block_Tearing(c);
        if (c.fin && flat) Normal_Web_Bending(c);
    }
    if (c.print && !g.embedded_b) report_heading_level = level;
    Normal_Minimum(c);
}

// The names of the element and the beam's web in the report and the legs of
// the element; angles open their own heading.
void Name_Parts(Cap_State &c)
{
    if (!c.fin) {
        c.elem_name = c.hollow ? "T-Steg" : "Winkelschenkel 1";
        c.nt_name = c.hollow ? "Hohlprofil (NT)" : "Trägersteg (NT)";
        c.elem_sub = c.hollow ? "t" : "a1";
        c.n_legs = c.hollow ? 0 : 2;
        if (c.print) {
            Oli_Printf_Heading(c.out, report_heading_level,
                               c.hollow ? "T-Steg am Nebenträger" : "Winkelschenkel am Nebenträger");
            ++report_heading_level;
            Doc_Add_Space(0.3);
        }
    } else if (c.g->embedded_b) {
        c.elem_name = "Anschlussblech", c.nt_name = "Nebenträger", c.elem_sub = "p";
        c.n_legs = c.hollow ? 0 : 1;
    } else {
        c.elem_name = "Fahnenblech", c.nt_name = c.hollow ? "Hohlprofil (NT)" : "Trägersteg (NT)";
        c.elem_sub = "F";
        c.n_legs = c.hollow ? 0 : 1;
    }
}

// The element's size and strength, the forces of the side and the beam's
// bolt pattern (positions from the element's corner, in the shared tables).
void Element_And_Loads(Cap_State &c)
{
    Hinge_Geom_Rec *geom = c.g;
    Hinge_Side_Rec &s = *c.s;
    const Hinge_Result_Tab *entry = c.e;
    const int side = c.side;
    c.f_eccs = c.eccs ? 1.27 : 1.0;
    c.gamma_mu = c.eccs ? 1.1 : geom->gamma.gamma_M2;
    const int type = geom->conn_type;
    c.h = Hinge_Get_Element_Height(type, &s);
    c.b = Hinge_Get_Element_Depth(type, &s);
    c.t = Hinge_Get_Element_Thickness(type, &s);
    const Matl_Rec &em = c.fin ? s.fin_plate.material : s.angle_section.matl;
    c.f_y = em.f_y, c.f_u = em.f_u;
    c.N = entry->n_ed[side], c.M = entry->m_ed[side], c.V = entry->vz_ed[side], c.V_y = entry->vy_ed[side];

    std::fill(std::begin(hinge_bolt_y), std::end(hinge_bolt_y), 0.0);
    std::fill(std::begin(hinge_bolt_z), std::end(hinge_bolt_z), 0.0);
    c.n = 0;
    if (c.hollow) return;
    c.y_V = c.b + geom->support_half_thickness;
    c.z_N = s.nt_section.z_s - s.overhang_top;
    double z = s.nt_edge_z;
    for (int r = 0; r < s.nt_rows && c.n < HINGE_MAX_PATTERN_BOLTS; ++r) {
        if (r > 0) z += s.nt_pitch_z[r - 1];
        double y = s.nt_edge_x;
        for (int col = 0; col < s.nt_cols && c.n < HINGE_MAX_PATTERN_BOLTS; ++col) {
            if (col > 0) y += s.nt_pitch_x[col - 1];
            hinge_bolt_y[c.n] = y;
            hinge_bolt_z[c.n] = z;
            ++c.n;
        }
    }
}

// The bolt forces of the point section, listed with the legend (a slot adds
// a second pass in its direction); N_Ed is taken with H, V and M. Sets
// `any_loaded` when a bolt carries a transverse load; false when the group
// cannot carry the moment.
bool Point_Section(Cap_State &c, double H, bool with_slot, bool *any_loaded)
{
    FILE *out = c.out;
    if (c.print_steps) Doc_Printf(out, "%sPunktequerschnitt:\n", P0());
    const int slot = with_slot ? Slot_Mode(c.s->nt_bolt) : 0;
    for (int pass = 0; pass < (slot ? 2 : 1); ++pass) {
        const int mode = pass == 0 ? 0 : slot;
        if (pass == 1 && c.print_steps)
            Doc_Printf(out, "%sPunktequerschnitt (Langloch in %s-Richtung)\n", P0(), slot == 1 ? "y" : "z");
        // Without the legend's lines every bolt's force comes from one call.
        FILE *legend = (c.detail > 0 && c.legend) ? out : nullptr;
        Bolt_Forces f;
        if (!legend) All_Bolt_Forces(c, H, c.V, c.M, mode, &f, true);
        for (int k = 0; k < c.n; ++k) {
            double ty = 0, tz = 0, mr = 0;
            const double T = legend ? Bolt_Force(c, k, H, c.V, c.M, mode, &ty, &tz, with_slot ? &mr : nullptr,
                                                 legend, k == 0 ? c.detail > 1 : 0)
                                    : f.T[k];
            if (!legend && with_slot) mr = f.M_rest[k];
            if (T >= 0.001) {
                if (std::fabs(mr) > 0.001) return false;
                *any_loaded = true;
            }
        }
    }
    return true;
}

// The shear resistance of the side: the smallest entry of the shear phase;
// true when the plastic redistribution of an ECCS fin plate fails.
bool Shear_Capacity(Cap_State &c, bool any_loaded)
{
    Hinge_Side_Rec &s = *c.s;
    Shear_Phase(c, any_loaded);
    if (c.error) {
        s.cap_v_rd = 0;
        return false;
    }
    int gi = 0;
    s.cap_v_rd = List_Min(c.V_Rd, &c.V_na, &gi);
    Name_Governing(c.V_names, gi, s.cap_v_name, &s.cap_v_index);
    Print_Min_Line(c, "Querkraft", "V", gi, c.V_Rd, s.cap_v_rd);
    // A side without a shear resistance fails already; there is nothing to redistribute.
    return c.fin && c.eccs && s.cap_v_rd > 0 && Plastic_Redistribution(c, gi);
}

// Whether the capacity is computed for side `side` of geom.
bool Has_Capacity(const Hinge_Geom_Rec &geom, int side)
{
    const Hinge_Side_Rec &s = geom.side[side];
    if (!s.present || geom.conn_type == HINGE_TYPE_END_PLATE) return false;
    if (geom.conn_type == HINGE_TYPE_ANGLES_WELDED && !Hinge_Side_Is_Hollow_NT(&s)) return false;
    return geom.conn_type == HINGE_TYPE_ANGLES_WELDED || geom.conn_type == HINGE_TYPE_ANGLES_BOLTED ||
           geom.conn_type == HINGE_TYPE_FIN_PLATE;
}

// The working state of side `side` (its capacity applies), with geom's
// welded angles counted as bolted ones until the caller sets conn_type back.
Cap_State Open_State(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out, int detail,
                     int intermediate, int explain)
{
    Hinge_Side_Rec &s = geom->side[side];
    if (geom->conn_type == HINGE_TYPE_ANGLES_WELDED) geom->conn_type = HINGE_TYPE_ANGLES_BOLTED;
    Cap_State c{};
    c.g = geom, c.s = &s, c.e = entry, c.side = side, c.num = side == HINGE_RIGHT ? 1 : 2;
    c.out = out, c.detail = detail, c.legend = intermediate, c.explain = explain;
    c.print = out && detail > 0;
    c.named = c.print || Diag_Active();
    c.print_steps = c.print && intermediate;
    c.print_steps_brief = out && detail == 1 && intermediate;
    c.print_full = out && detail > 1;
    c.hollow = Hinge_Side_Is_Hollow_NT(&s) != 0;
    c.fin = geom->conn_type == HINGE_TYPE_FIN_PLATE;
    c.eccs = geom->method == 1;
    Name_Parts(c);
    Element_And_Loads(c);
    return c;
}

// The governing block of a plate for the set-up.
Hinge_Setup_Block Setup_Block(const Cap_State &c, const Tear_Plate &p)
{
    Hinge_Setup_Block b;
    b.formed = Governing_Block(c, p, &b.block, &b.several);
    return b;
}

// The buckling between the bolt columns of the host's lap of two flat
// plates (embedded_b): the fin plate and the flat beam, each on the largest
// pitch along the force, taken as the largest distance its bolts can take
// (along slots the entered pitch plus the slot's extra length), with the
// share of the force that the strip between two of the columns carries.
void Setup_Buckling(const Cap_State &c, Hinge_Case_Setup_Rec::Side *t)
{
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    t->buckling = c.g->embedded_b && c.fin && !c.hollow && nt.type == XSECT_FLAT && s.nt_cols > 1;
    if (!t->buckling) return;
    double p1 = 0.0;
    for (int i = 0; i + 1 < s.nt_cols && i < HINGE_SPACINGS; i++) p1 = std::max(p1, s.nt_pitch_x[i]);
    // The columns' pitch runs horizontally, along the force, as the spacing check judges it.
    const Bolt_Distance_Rec along = Bolt_Judge_Distance(&s.nt_bolt, 'p', p1, 1, true, 0.0, 0, false);
    const Matl_Gamma_Rec &gamma = c.g->gamma;
    t->element_buckling = Plate_Calc_Buckling_Between_Bolts(
        along, s.nt_cols, {c.t, c.t * c.h, c.f_y, s.fin_plate.material.E, gamma.gamma_M0, gamma.gamma_M1});
    t->web_buckling = Plate_Calc_Buckling_Between_Bolts(
        along, s.nt_cols, {nt.t_w, nt.t_w * nt.h, nt.matl.f_y, nt.matl.E, gamma.gamma_M0, gamma.gamma_M1});
    t->gamma_source = Matl_Gamma_Source_Text(&c.g->gamma);
}

// The free edges of the host's lap of two flat plates (embedded_b): the fin
// plate's edges across the force, and the flat beam's from its top edge over
// the fin plate's overhang, as their block tearing takes them.
void Setup_Edges(const Cap_State &c, Hinge_Case_Setup_Rec::Side *t)
{
    const Hinge_Side_Rec &s = *c.s;
    const Xsect_Rec &nt = s.nt_section;
    t->edges = c.g->embedded_b && c.fin && !c.hollow && nt.type == XSECT_FLAT && s.nt_rows >= 1;
    if (!t->edges) return;
    const double across = Sum_Pitches(s.nt_pitch_z, s.nt_rows);
    const double top = s.overhang_top + s.nt_edge_z;
    // The outstand's class 3 limit in compression (EN 1993-1-1 Table 5.2).
    double ct[3];
    Sclass_Steel_Ct_Limits(0, 1.0, 1.0, ct);
    t->element_edge =
        Plate_Calc_Free_Edge(&s.nt_bolt, s.nt_edge_z, c.h - s.nt_edge_z - across, c.t, c.f_y, ct[2]);
    t->web_edge = Plate_Calc_Free_Edge(&s.nt_bolt, top, nt.h - top - across, nt.t_w, nt.matl.f_y, ct[2]);
}

// The set-up of side `side` of geom (its capacity applies): every resistance
// a case of the side may read, each worked out whether or not a case reads it.
void Setup_Side(Hinge_Geom_Rec *geom, int side, int detail, int intermediate, int explain,
                Hinge_Case_Setup_Rec::Side *t)
{
    const int saved_type = geom->conn_type;
    Hinge_Result_Tab no_load{};
    Cap_State c = Open_State(geom, &no_load, side, nullptr, detail, intermediate, explain);
    auto step = [&](auto compute) { return Setup_Step(c, compute); };
    *t = Hinge_Case_Setup_Rec::Side{};
    t->bolts = c.n;
    t->f_b.resize(Bearing_Index(c.n, SITE_COUNT, 0, true));
    for (int site = 0; site < SITE_COUNT; ++site) {
        const Bearing_Geom bg = Site_Geom(c, site);
        for (int k = 0; k < c.n; ++k)
            for (const bool vert : {true, false})
                t->f_b[Bearing_Index(c.n, site, k, vert)] =
                    step([&](bool *) { return Bolt_Bearing_Rd(c, bg, site, k, vert); });
    }
    for (const int phase : {PHASE_SHEAR, PHASE_NORMAL})
        t->f_v[phase] = step([&](bool *) { return Phase_Bolt_Shear_Rd(c, phase); });
    Hinge_Setup_Value *plate = t->plate;
    plate[HINGE_ELEMENT_TENSION] = step([&](bool *) { return Element_Tension_Rd(c); });
    plate[HINGE_ELEMENT_COMPRESSION] = step([&](bool *entry) { return Element_Compression_Rd(c, entry); });
    plate[HINGE_ELEMENT_BENDING] = step([&](bool *) { return Bending_Rd(c, Element_Bending_Plate(c)); });
    plate[HINGE_WEB_TENSION] = step([&](bool *) { return Web_Tension_Rd(c); });
    plate[HINGE_WEB_COMPRESSION] = step([&](bool *entry) { return Web_Compression_Rd(c, entry); });
    plate[HINGE_WEB_BENDING] = step([&](bool *) { return Bending_Rd(c, Web_Bending_Plate(c)); });
    t->element_block = Setup_Block(c, Element_Tear_Plate(c));
    t->web_block = Setup_Block(c, Web_Tear_Plate(c));
    Setup_Buckling(c, t);
    Setup_Edges(c, t);
    geom->conn_type = saved_type;
}

} // namespace

void Hinge_Setup_Cases(Hinge_Geom_Rec *geom, int detail, int intermediate, int explain,
                       Hinge_Case_Setup_Rec *setup)
{
    if (!setup) return;
    *setup = Hinge_Case_Setup_Rec{};
    if (!geom) return;
    for (int side = 0; side < 2; ++side)
        if (Has_Capacity(*geom, side))
            Setup_Side(geom, side, detail, intermediate, explain, &setup->side[side]);
}

int Hinge_Calc_Connection_Capacity(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out,
                                   int detail, int intermediate, int explain,
                                   const Hinge_Case_Setup_Rec *setup)
{
    if (!geom || !entry || side < 0 || side > 1) return 0;
    if (!Has_Capacity(*geom, side)) return 0;
    Hinge_Side_Rec &s = geom->side[side];
    // A call without the calculation's set-up works out its side's own.
    std::optional<Hinge_Case_Setup_Rec::Side> own;
    if (!setup) Setup_Side(geom, side, detail, intermediate, explain, &own.emplace());

    const int saved_type = geom->conn_type;
    const int saved_level = report_heading_level;
    s.cap_v_rd = s.cap_n_rd = 0;
    Hinge_Clear_Governing_Names(&s);
    Cap_State c = Open_State(geom, entry, side, out, detail, intermediate, explain);
    c.setup = setup ? &setup->side[side] : &*own;
    auto finish = [&](int r) {
        geom->conn_type = saved_type;
        report_heading_level = saved_level;
        if (c.print && r == 0) Doc_Add_Space(0.3);
        return r;
    };

    // Point section (conventional): the loaded bolts and what the group cannot carry.
    bool any_loaded = false;
    if (!c.hollow && !c.eccs) {
        Tabs(out, {10, 23, 36, 51, 66});
        if (!Point_Section(c, -c.N, true, &any_loaded)) return finish(1);
        if (!any_loaded && c.print_steps) Doc_Printf(out, "%skeine Querbelastung vorhanden\n", P0());
    }

    if (std::fabs(c.V) >= 0.01) {
        if (c.eccs && !c.hollow) {
            if (std::fabs(c.N) > 0.01 && c.print_full && intermediate) {
                Doc_Printf(out,
                           "%sECCS: Querkraft- und Normalkrafttragfähigkeit werden getrennt berechnet "
                           "(N╬\\Ed╬r = 0  ê  "
                           "M╬\\Ed╬r = %.2lf kNm).\n",
                           P0(), Unit_Nmm_To_kNm(c.M));
                Doc_Add_Space(0.3);
            }
            if (!Point_Section(c, 0, false, &any_loaded)) return finish(1);
            if (!any_loaded) {
                if (c.print_steps) Doc_Printf(out, "%skeine Querbelastung vorhanden\n", P0());
                return finish(1);
            }
        }
        if (Shear_Capacity(c, any_loaded)) return finish(1);
    }

    if (std::fabs(c.N) >= 0.01)
        Normal_Phase(c);
    else
        s.cap_n_rd = 0;
    return finish(c.error ? 1 : 0);
}

void Hinge_Print_Buckling_Note(FILE *out, const Hinge_Case_Setup_Rec *setup)
{
    if (!out || !setup) return;
    std::vector<std::string> plates;
    for (const Hinge_Case_Setup_Rec::Side &t : setup->side) {
        if (!t.buckling) continue;
        // The host's lap: the fin plate and the beam as the report names them.
        const std::pair<const Plate_Buckling_Rec *, const char *> lapped[] = {
            {&t.element_buckling, "Anschlussblech"}, {&t.web_buckling, "Nebenträger"}};
        for (const auto &[b, name] : lapped)
            if (!b->needed)
                plates.push_back(std::string(name) + " " + Plate_Buckling_Rule_Text(*b, "p╬\\1╬r"));
    }
    Plate_Print_Buckling_Note(out, plates);
}

namespace {

// The lapped plates of a side's free-edge check, as the report names them.
std::array<std::pair<const Plate_Edge_Rec *, const char *>, 2>
Lapped_Edges(const Hinge_Case_Setup_Rec::Side &t)
{
    return {{{&t.element_edge, "Anschlussblech"}, {&t.web_edge, "Nebenträger"}}};
}

} // namespace

void Hinge_Print_Edge_Note(FILE *out, const Hinge_Case_Setup_Rec *setup)
{
    if (!out || !setup) return;
    std::vector<std::string> plates;
    for (const Hinge_Case_Setup_Rec::Side &t : setup->side)
        if (t.edges)
            for (const auto &[e, name] : Lapped_Edges(t))
                if (e->kept) plates.push_back(std::string(name) + " " + Plate_Edge_Rule_Text(*e));
    Plate_Print_Free_Edge_Note(out, plates);
}

double Hinge_Check_Free_Edges(FILE *out, int detail, const Hinge_Case_Setup_Rec::Side &side)
{
    double u = 0.0;
    if (!side.edges) return u;
    for (const auto &[e, name] : Lapped_Edges(side)) {
        if (e->kept) continue;
        const std::string part = std::string(name) + " mit freiem Rand";
        const Diag_Part_Scope named(part.c_str());
        // The kit's check begins at the tab stop.
        const std::string head = detail > 0 ? part + ": " : std::string();
        u = Nachweis_Max_Case(u, Plate_Print_Free_Edge_Check(out, *e, head.c_str()));
    }
    return u;
}
