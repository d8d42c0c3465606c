// Design resistances of the basic components of a joint side, per force path.
#include "stahl_ec3/anschluss/verify/nchw_gruppe.h"

#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"

namespace {

constexpr double NO_CAP = 1e20;

struct Side_View {
    const Joint_Geom_Rec &g;
    const Joint_Side_Rec &s;
    const Joint_Result_Side_Rec &b;
    int side;
    FILE *out;
};

// A value is printed only when it is a resistance (above 0.001 N); a value
// that is no number is printed too, so that the report shows it.
bool Printable(double v) { return !(v <= 0.001); }

// The fragment "F_Rd = <symbol> = <value> kN" of a single stored value.
double Single(const Side_View &v, double value, const char *symbol)
{
    if (v.out && Printable(value))
        Doc_Printf(v.out, "%sF╬\\Rd╬r = %s = %.1lf kN", doc_message_prefix, symbol, Unit_N_To_kN(value));
    return value;
}

// 0.95 for two bolts per row (the bolt row cap of the equivalent T-stub),
// else 1.
double Cap_Factor(const Joint_Side_Rec &s) { return s.bolts_per_row == 2 ? 0.95 : 1.0; }

// The tension resistance of the bolts of one row; no cap without one.
double Row_Cap(const Side_View &v)
{
    const double cap = Cap_Factor(v.s) * v.b.comp.F_t_Rd_row;
    return cap < 0.001 ? NO_CAP : cap;
}

// Rows of the tension zone: those of the tension zone only when the joint
// asks for it, else all rows.
int Tension_Rows(const Side_View &v)
{
    const int n = v.g.tension_zone_rows_only ? v.b.tension_row_count : v.b.row_count;
    return std::min(n, static_cast<int>(JOINT_MAX_ROWS));
}

struct Row_Data {
    const double *row;
    double group;
    const int *flag;
    const char *row_symbol, *group_symbol;
};

Row_Data Rows_Of(int component, const Joint_Comp_Side_Rec &c)
{
    switch (component) {
    case 3:
        return {c.F_t_wc_row, c.F_t_wc_single_group, c.fc_gov_rows, "▓F╬\\t,wc,Rd,i╬r", ", F╬\\t,wc,Rd╬r)"};
    case 4:
        return {c.F_t_fc_row, c.F_t_fc_gov, c.fc_gov_rows, "▓F╬\\t,fc,Rd,i╬r", ", F╬\\t,fc,Rd╬r)"};
    case 5:
        return {c.F_t_ep_row, c.F_t_ep_gov, c.ep_gov_rows, "▓F╬\\t,ep,Rd,i╬r", ", F╬\\t,ep,Rd╬r)"};
    default:
        return {c.F_t_wb_row, c.F_t_wb_single_group, c.ep_gov_rows, "▓F╬\\t,wb,Rd,i╬r", ", F╬\\t,wb,Rd╬r)"};
    }
}

// The row rule: each row capped by its bolts, the rows of a group limited
// together to the group value in top-down order, the sum of the row
// resistances times their lever arms divided by the lever arm z.
double Row_Rule(const Side_View &v, int component, int list_rows)
{
    const int n = Tension_Rows(v);
    if (n < 1) return 0.0;
    const double z = Joint_Calc_Lever_Arm(&v.g, v.side, &v.b, nullptr, nullptr, nullptr, 0);
    const Row_Data d = Rows_Of(component, v.b.comp);
    const double cap = Row_Cap(v);
    int flagged = 0;
    for (int i = 0; i < n; i++)
        if (d.flag[i]) flagged++;
    const bool group = flagged >= 2 && d.group > 0.001;
    const bool listing = list_rows && v.out && group && component == 5;
    const char *P = doc_message_prefix;
    if (listing) Doc_Printf(v.out, "%sGruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):\n", P);
    double sum = 0.0, B = 0.0;
    for (int i = 0; i < n; i++) {
        double R = std::min(d.row[i], cap);
        if (listing)
            Doc_Printf(v.out, "%s╬tF╬\\Rd,%d╬r = min(%.2lf,%.2lf) = %.2lf kN", P, i + 1,
                       Unit_N_To_kN(d.row[i]), Unit_N_To_kN(cap), Unit_N_To_kN(R));
        if (group && d.flag[i]) {
            if (listing) Doc_Printf(v.out, "  ê  Gruppe");
            B += R;
            if (B > d.group) {
                R = std::max(0.0, R - (B - d.group));
                B = d.group;
                if (listing)
                    Doc_Printf(v.out, "  (▓F╬\\Rd,i╬r = %.1lf kN): F╬\\Rd,%d╬r = %.2lf kN",
                               Unit_N_To_kN(d.group), i + 1, Unit_N_To_kN(R));
            }
        } else if (component == 8 && R < 0.001 && v.b.comp.l_eff_ep_row[i] > 0.001 && cap < 1e10) {
            // A row with an end-plate T-stub but no beam-web resistance is
            // limited by its bolts only.
            R = cap;
        }
        if (listing) Doc_Printf(v.out, ", h╬\\i╬r = %.1lf mm\n", v.b.row_lever_arm[i]);
        sum += R * v.b.row_lever_arm[i];
    }
    // Without a lever arm the rows carry no computable force.
    const double F = sum <= 0.001 ? 0.0 : z > 0.001 ? sum / z : std::nan("");
    if (listing)
        Doc_Printf(v.out, "%s╬tGesamt: ▓(F╬\\Rd,i╬r%sh╬\\i╬r)/z = %.2lf/%.1lf = %.2lf kN\n%s╬t", P,
                   doc_mult_dot, sum * 0.001, z, Unit_N_To_kN(F), P);
    if (v.out && Printable(F))
        Doc_Printf(v.out, "%sF╬\\Rd╬r = %s%s%s = %.1lf kN", P, group ? "min(" : "", d.row_symbol,
                   group ? d.group_symbol : "", Unit_N_To_kN(F));
    return F;
}

// Components 3 and 4: a single value for welds, the first row for flange
// cleats, the row rule for an end plate, nothing for a cover-plate splice.
double Column_Tension(const Side_View &v, int component, int list_rows)
{
    const bool web = component == 3;
    const Joint_Comp_Side_Rec &c = v.b.comp;
    const double whole = web ? c.F_t_wc_single_group : c.F_t_fc_gov;
    // A flange cleat has one row: its value stands in the row list, or as
    // the group value where the row list holds none.
    const double row = web ? c.F_t_wc_row[0] : c.F_t_fc_row[0];
    const double first = row > 0.001 ? row : whole;
    const char *symbol = web ? "F╬\\t,wc,Rd╬r" : "F╬\\fc,Rd╬r";
    switch (v.s.conn_type) {
    case JOINT_CONN_WELDED:
        return Single(v, whole, symbol);
    case JOINT_CONN_END_PLATE:
        return Row_Rule(v, component, list_rows);
    case JOINT_CONN_CLEATS:
        return Single(v, first, symbol);
    default:
        return 0.0;
    }
}

double Cleat_Bending(const Side_View &v)
{
    const double cap = Row_Cap(v);
    const double F = std::min(v.b.resist.F_t_Rd_cleat, cap);
    Single(v, F, "F╬\\t,fa,Rd╬r");
    if (v.out && Printable(F) && v.b.resist.F_t_Rd_cleat > cap)
        Doc_Printf(v.out, " (¾ 0.95%sF╬\\t,Rd╬r)", doc_mult_dot);
    return F;
}

// Each bolt of the tension zone that works in tension brings its share of
// the row resistance.
double Bolts_In_Tension(const Side_View &v)
{
    const int m = v.s.bolts_per_row;
    const int n = Tension_Rows(v);
    if (m < 1 || n < 1) return 0.0;
    double bolts = 0.0;
    for (int i = 0; i < n; i++) bolts += v.b.row_bolts_tension[i];
    const double F = bolts * Cap_Factor(v.s) * v.b.comp.F_t_Rd_row / m;
    if (v.out && Printable(F))
        Doc_Printf(v.out, "%sF╬\\Rd╬r = ▓0.95%sF╬\\t,Rd,i╬r = %.1lf kN", doc_message_prefix, doc_mult_dot,
                   Unit_N_To_kN(F));
    return F;
}

// The shear rows: the last n_v rows of the side, within the row arrays.
template <class Fn>
void For_Shear_Rows(const Side_View &v, Fn fn)
{
    const int n_v = v.b.shear_row_count;
    for (int j = std::max(0, v.s.rows - n_v); j < v.s.rows && j < JOINT_MAX_ROWS; j++) fn(j);
}

// The mean shear resistance of one shear row; with shear and tension in the
// bolts of an end plate only the part 1 - 1/1.4 of it.
double Bolts_In_Shear(const Side_View &v)
{
    const int n_v = v.b.shear_row_count;
    const int m = v.s.bolts_per_row;
    if (n_v < 1 || m < 1) return 0.0;
    const double F_v = v.b.comp.F_v_Rd_row / m;
    double S = 0.0, c = 1.0;
    if (v.g.shear_with_tension) {
        S = n_v * v.s.model_bolts_per_row * F_v;
        if (v.s.conn_type == JOINT_CONN_END_PLATE) c = 1.0 - 1.0 / 1.4;
    } else {
        For_Shear_Rows(v, [&](int j) { S += v.b.row_bolts_shear[j] * F_v; });
    }
    const double F = c * S / n_v;
    if (v.out && Printable(F)) {
        const char *P = doc_message_prefix;
        Doc_Printf(v.out, "%sF╬\\Rd╬r = ", P);
        if (c < 0.9) Doc_Printf(v.out, "(1-1/1.4)%s", doc_mult_dot);
        if (n_v < 2)
            Doc_Printf(v.out, "F╬\\v,Rd╬r");
        else
            Doc_Printf(v.out, "▓F╬\\v,Rd╬r/%d", n_v);
        Doc_Printf(v.out, " = %.1lf kN", Unit_N_To_kN(F));
        if (c > 0.9 && v.b.load_kind != 1) Doc_Printf(v.out, " (ohne Abscheren mit Zug)");
    }
    return F;
}

double Bearing_Flange(const Side_View &v)
{
    if (v.s.cleat_rows < 1) return 0.0;
    return Single(v, v.b.comp.F_b_Rd_cleat_beam, "▓F╬\\b,Rd╬r");
}

double Bearing(const Side_View &v, int part)
{
    const bool end_plate = v.s.conn_type == JOINT_CONN_END_PLATE;
    if (part == 0) {
        if (v.s.conn_type == JOINT_CONN_CLEATS) return Single(v, v.b.comp.F_b_Rd_cleat_col, "▓F╬\\b,Rd╬r");
        const int n_v = v.b.shear_row_count;
        if (!end_plate || n_v < 1) return 0.0;
        double sum = 0.0;
        For_Shear_Rows(v, [&](int j) { sum += v.b.comp.F_b_Rd_row[j]; });
        const double F = sum / n_v;
        if (v.out && Printable(F)) {
            Doc_Printf(v.out, "%sF╬\\Rd╬r = ", doc_message_prefix);
            if (n_v < 2)
                Doc_Printf(v.out, "F╬\\b,Rd╬r");
            else
                Doc_Printf(v.out, "▓F╬\\b,Rd╬r/%d", n_v);
            Doc_Printf(v.out, " = %.1lf kN", Unit_N_To_kN(F));
        }
        return F;
    }
    if (part == 1 && end_plate) {
        const double F = Single(v, v.b.v_ep_rd, "V╬\\ep,Rd╬r");
        return v.s.cleat_rows >= 1 ? Bearing_Flange(v) : F;
    }
    return Bearing_Flange(v);
}

} // namespace

double Joint_Calc_Group_Resistance(int component, int part, const Joint_Geom_Rec *geom, int side,
                                   const Joint_Result_Side_Rec *result_side, FILE *stream, int list_rows)
{
    if (!geom || !result_side || side < 0 || side > 1 || part < 0 || part > 2) return 0.0;
    const Side_View v{*geom, geom->side[side], *result_side, side, stream};
    const Joint_Comp_Resist_Rec &R = result_side->resist;
    // Components with one force path; 7, 9, 12 and 19 have more.
    if (part != 0 && component != 7 && component != 9 && component != 12 && component != 19) return 0.0;
    switch (component) {
    case 1:
        return Single(v, R.V_wp_Rd, "V╬\\wp,Rd╬r");
    case 2:
        return Single(v, R.F_c_wc_Rd_bottom, "F╬\\c,w,Rd╬r");
    case 3:
    case 4:
        return Column_Tension(v, component, list_rows);
    case 5:
    case 8:
        return Row_Rule(v, component, list_rows);
    case 6:
        return Cleat_Bending(v);
    case 7:
        return part == 0   ? Single(v, R.F_c_fb_Rd_bottom, "F╬\\c,f,Rd╬r")
               : part == 1 ? Single(v, result_side->v_pl_rd_half, "V╬\\pl,Rd╬r/2")
                           : 0.0;
    // Component 9 gives the tension flange of a welded side only.
    case 9:
        return part == 0 ? Single(v, R.F_t_Rd_plate, "F╬\\t,b,Rd╬r") : 0.0;
    case 10:
        return Bolts_In_Tension(v);
    case 11:
        return Bolts_In_Shear(v);
    case 12:
        return Bearing(v, part);
    case 15:
        return Single(v, R.F_c_e_Rd, "F╬\\c,e,Rd╬r");
    case 19: {
        // The flange welds: the tension flange at the top of the model, the
        // compression flange at the bottom; the web weld has no value.
        const double w[3] = {0.0, R.F_w_Rd_top, R.F_w_Rd_bottom};
        return Single(v, w[part], "F╬\\w,Rd╬r");
    }
    case 20:
        return Single(v, R.F_c_v_Rd_bottom, "F╬\\c,v,Rd╬r");
    default:
        return 0.0;
    }
}
