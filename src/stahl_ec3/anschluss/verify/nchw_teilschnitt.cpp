// Joint resistance with partial internal forces.
#include "stahl_ec3/anschluss/verify/nchw_teilschnitt.h"

#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/forces/nchw_flansch.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/verify/nchw_gruppe.h"
#include "stahl_ec3/anschluss/verify/nchw_zwischenblech.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/oliprops.h"

namespace {

// The model stores the beam and haunch inclinations in degrees, while std::cos needs radians.
constexpr double DEG = M_PI / 180.0;

// A resistance that takes part: above 0.001 N, or no number (which then
// fails its check instead of dropping out).
bool Has(double R) { return !(R <= 0.001); }

// Bundles what the steps of one side share. It holds references, so it must not outlive the call
// that builds it, and its const methods still hand out a writable side result through b().
struct Run {
    Joint_Rec &joint;
    int side;
    Joint_Result_Rec &result;
    FILE *out;
    int level;
    const Joint_Geom_Rec &g() const { return joint.geom; }
    const Joint_Side_Rec &s() const { return joint.geom.side[side]; }
    Joint_Result_Side_Rec &b() const { return result.sides[side]; }
    bool welded() const { return s().conn_type == JOINT_CONN_WELDED; }
    bool end_plate() const { return s().conn_type == JOINT_CONN_END_PLATE; }
    // Resistance of component c on force path p (0 to 2). Without a stream it only returns the
    // value; with one it also writes the derivation, so callers can query it quietly first and
    // print later.
    double R(int c, int p, FILE *stream = nullptr, int list_rows = 0) const
    {
        return Joint_Calc_Group_Resistance(c, p, &joint.geom, side, &b(), stream, list_rows);
    }
};

// Looks at path 0 only; used to decide whether a derivation of forces is worth printing at all.
bool Any_Resistance(const Run &r, std::initializer_list<int> components)
{
    for (int c : components)
        if (Has(r.R(c, 0))) return true;
    return false;
}

// Step 1: a component with a resistance in one of the paths that count.
bool Anything_To_Check(const Run &r)
{
    const Joint_Result_Side_Rec &b = r.b();
    for (int c : COMP_REPORT_ORDER) {
        if (Has(r.R(c, 0))) return true;
        if ((c == 9 || c == 7 || c == 19) && Has(r.R(c, 1))) return true;
        // Component 12 is also judged by values already stored in the side block. Cleat rows take
        // precedence over an end plate, and any other connection counts as 0, which drops out.
        if (c == 12) {
            const double v = r.s().cleat_rows > 0 ? b.comp.F_b_Rd_cleat_beam
                             : r.end_plate()      ? b.v_ep_rd
                                                  : 0.0;
            if (Has(v)) return true;
        }
    }
    return false;
}

// A nested block at level 2: the left indent raised by 0.3 cm while it runs.
template <class Fn>
void Nested(const Run &r, Fn fn)
{
    // The indent is read before fn runs and set back afterwards, so nested output cannot shift the
    // text that follows.
    const double indent = Doc_Get_Left_Indent();
    if (r.level >= 2) Doc_Set_Left_Indent(indent + 0.3);
    fn();
    if (r.level >= 2) Doc_Set_Left_Indent(indent);
}

// Step 2 from level 1: the derivation of the forces that the components
// take.
void Print_Forces(const Run &r)
{
    FILE *out = r.out;
    const char *P = doc_message_prefix;
    Doc_Add_Space(0.3);
    if (Has(r.R(1, 0))) {
        Doc_Printf(out, "%sSchubkraft im Stützensteg: \n", P);
        Nested(r, [&] {
            if (r.g().state != JOINT_BEAM_SPLICE)
                Joint_Print_Column_Web_Shear(&r.g(), r.side, &r.result, out, r.level);
        });
    }
    if (r.end_plate()) {
        // These components take the bolt-row tension as their design force in Force_Of when there
        // is an end plate; the list further down does the same for the compression force. Changing
        // a force there means checking these lists too.
        if (Any_Resistance(r, {4, 3, 5, 8, 10})) {
            Doc_Printf(out, "%sZugkraft in den Schraubenreihen: \n", P);
            Nested(r, [&] { Joint_Calc_Flange_Tension_Force(&r.g(), r.side, &r.b(), out, r.level); });
        }
        if (Any_Resistance(r, {2, 7, 20, 15})) {
            Doc_Printf(out, "%sDruckkraft%s\n", P,
                       r.b().load_kind == 1 ? "" : " bezogen auf die Zugkraft in den Schraubenreihen:");
            Nested(r, [&] { Joint_Calc_Flange_Compression_Force(&r.g(), r.side, &r.b(), out, r.level); });
        }
    }
    Doc_Add_Space(0.3);
}

// The design force of a component's force path with its formula text.
struct Design_Force {
    double F;
    std::string text;
};

// Gives the divisor shown in a formula: 3 yields "/3", while 0 and 1 yield nothing. That fits the
// divisors in Force_Of, which are held at 1 or more.
std::string Count_Suffix(int n)
{
    std::string suffix;
    if (n > 1) {
        suffix = '/';
        suffix += std::to_string(n);
    }
    return suffix;
}

// Component and path are packed into one key, c * 10 + p, which is unique because p stays below
// 10: component 12 on path 1 is case 121, component 19 on path 0 is case 190. Forces are in N and
// may come back negative; Check_Part then skips the check.
Design_Force Force_Of(const Run &r, int c, int p)
{
    const Joint_Result_Side_Rec &b = r.b();
    // Without a model both angles stay 0. Without a haunch a_v takes the beam's own inclination,
    // so the two differ only where a haunch has another slope.
    const Joint_Side_Rec *m = b.model ? &b.model->side : nullptr;
    const double a_b = m && m->inclined ? m->incl_deg * DEG : 0.0;
    const double a_v = m && m->haunched ? m->haunch_incl_deg * DEG : a_b;
    const double V_d = std::fabs(b.v_d);
    auto N_t = [&] { return Joint_Calc_Flange_Tension_Force(&r.g(), r.side, &b, nullptr, 0); };
    auto N_c = [&] { return Joint_Calc_Flange_Compression_Force(&r.g(), r.side, &b, nullptr, 0); };
    // Held at 1 or more so that the divisions below are defined even when no rows are counted.
    const int cleats = std::max(r.s().cleat_rows, 1);
    const int shear_rows = std::max(b.shear_row_count, 1);
    const char *X = doc_mult_dot;
    switch (c * 10 + p) {
    case 10:
        // A beam splice gets force 0 here, which Check_Part reports as needing no check.
        return {r.g().state == JOINT_BEAM_SPLICE
                    ? 0.0
                    : std::fabs(Joint_Calc_Column_Web_Shear(&r.g(), r.side, &r.result, r.out, 0)),
                " = |V╬\\c,w,Ed╬r|"};
    case 20:
        return r.welded() ? Design_Force{b.n_b_c, " = N╬\\b,c╬r"} : Design_Force{N_c(), " = N'╬\\b,c╬r"};
    case 30:
    case 40:
    case 50:
        return r.welded() ? Design_Force{b.n_b_t, " = N╬\\b,t╬r"} : Design_Force{N_t(), " = N'╬\\b,t╬r"};
    case 60:
    case 80:
    case 100:
        return {N_t(), " = N'╬\\b,t╬r"};
    case 70:
        if (r.welded()) return {b.n_b_c, " = N╬\\b,c╬r"};
        // The force along the inclined flange is larger than its horizontal part: 100 kN at 10°
        // gives 100 / 0.985 = 101.5 kN. The limit of 0.001 is in radians, about 0.06°.
        if (std::fabs(a_v) > 0.001) return {N_c() / std::cos(a_v), " = N'╬\\b,c╬r/cos(║╬\\v╬r)"};
        return {N_c(), " = N'╬\\b,c╬r"};
    case 71:
    case 190:
        return {V_d, " = |V╬\\d╬r|"};
    case 90:
        return {b.n_b_t, " = N╬\\b,t╬r"};
    case 91:
        return {b.n_b_c, " = N╬\\b,c╬r"};
    case 110:
    case 120:
        // The shear is shared equally by the shear rows: 120 kN on 3 rows gives 40 kN each, with
        // "/3" in the text.
        if (r.end_plate()) return {V_d / shear_rows, " = |V╬\\d╬r|" + Count_Suffix(b.shear_row_count)};
        return {V_d, " = |V╬\\d╬r|"};
    case 121:
        if (r.end_plate()) return {V_d, " = |V╬\\d╬r|"};
        return {std::fabs(b.n_b_t) / cleats, " = |N╬\\b,t╬r|" + Count_Suffix(r.s().cleat_rows)};
    case 122:
        return {std::fabs(b.n_b_c) / cleats, " = |N╬\\b,c╬r|" + Count_Suffix(r.s().cleat_rows)};
    case 150:
    case 200:
        if (!r.welded()) return {N_c(), " = N'╬\\b,c╬r"};
        // Only a haunch sloping differently from the beam changes the force: 200 kN at a haunch
        // angle of 10° gives 197 kN.
        if (std::fabs(a_v - a_b) > 0.001)
            return {std::cos(a_v) * b.n_b_c, std::string(" = N╬\\b,c╬r") + X + "cos(║╬\\v╬r)"};
        return {b.n_b_c, " = N╬\\b,c╬r"};
    case 191:
        return {b.n_b_t, " = N╬\\b,t╬r"};
    case 192:
        return {b.n_b_c, " = N╬\\b,c╬r"};
    // An unlisted pair has no force, so Check_Part ends without a utilisation even if a resistance
    // exists.
    default:
        return {0.0, ""};
    }
}

// The arrays are indexed by path and need an entry for each p from 0 to 2.
const char *Part_Label(const Run &r, int c, int p)
{
    static const char *const cleat_bearing[3] = {"Stützenflansch:╬t", "Träger Zugflansch:╬t",
                                                 "Träger Druckflansch:╬t"};
    static const char *const welds[3] = {"Steg:╬t", "Zugflansch:╬t", "Druckflansch:╬t"};
    static const char *const flange_web[3] = {"Flansch:╬t", "Steg:╬t", ""};
    if (c == 12 && r.s().conn_type == JOINT_CONN_CLEATS) return cleat_bearing[p];
    if (c == 19) return welds[p];
    if (c == 7) return flange_web[p];
    return "";
}

// Step 3 for one force path of a component; `headed` tells whether the
// component's head was written.
void Check_Part(const Run &r, int c, int p, bool &headed, double &S)
{
    // Queried without a stream first, so that a path without resistance leaves no trace in the
    // output.
    const double F_Rd = r.R(c, p);
    if (!Has(F_Rd)) return;
    FILE *out = r.out;
    const bool detail = out && r.level >= 1;
    const char *P = doc_message_prefix;
    if (out) {
        // The head appears once per component, at its first path with a resistance, which need not
        // be path 0.
        if (!headed) Doc_Printf(out, "%sGk %d╬r: ", P, c);
        headed = true;
        Doc_Printf(out, "╬t%s", Part_Label(r, c, p));
    }
    if (detail) {
        const Output_Options_Rec &o = r.joint.out_opts;
        // Called again only for its printed derivation; the value is already in F_Rd.
        r.R(c, p, out, r.level == 2 && o.extra_info && o.intermediate);
        Doc_Printf(out, ",  ");
    }
    const Design_Force E = Force_Of(r, c, p);
    if (detail) Doc_Printf(out, "F╬\\Ed╬r%s = %.2lf kN", E.text.c_str(), Unit_N_To_kN(E.F));
    // Zero and negative forces end here and leave S unchanged. A force that is no number fails
    // this comparison and goes on to the check.
    if (E.F <= 0.001) {
        if (out) Doc_Printf(out, "%s  ¾  0   ╬Hkein Nachweis\n", detail ? "" : "F╬\\Ed╬r");
        return;
    }
    std::string lead = doc_message_prefix;
    if (detail) {
        lead = std::string("\n") + P + " ╬t";
        // The extra tabs make up for the label column that Part_Label adds for these components,
        // so the check line stays aligned with the text above.
        if (c == 12 && r.s().conn_type == JOINT_CONN_CLEATS) lead += "╬t╬t";
        if (c == 19 || c == 7) lead += "╬t";
    }
    // Both branches yield the utilisation, with or without output: 150000 N against 200000 N gives
    // 0.75. The factor 0.001 only turns N into kN for printing.
    const double U =
        out ? Nachweis_Print_Check(
                  out, {lead.c_str(), "F╬\\Ed╬r", "%.1lf kN", 0.001, "F╬\\Rd╬r", "%.1lf kN", 0.001, "U"}, E.F,
                  F_Rd)
            : Nachweis_Round_U(E.F / F_Rd);
    if (out) Doc_Printf(out, "\n");
    S = Nachweis_Max_U(S, U);
}

} // namespace

int Joint_Verify_Partial_Forces(Joint_Rec *joint, int side, Joint_Result_Rec *result, FILE *stream, int level)
{
    // Invalid arguments return 0, the same as a side with nothing to check.
    if (!joint || !result || side < 0 || side > 1) return 0;
    const Run r{*joint, side, *result, stream, level < 0 ? 0 : level};
    if (!Anything_To_Check(r)) return 0;
    // The rows of an end plate act with their own lever arm here, not with
    // the approximation of the panel checks.
    joint_approx_lever_arm = 0;
    if (stream) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        Oli_Printf_Heading(stream, report_heading_level,
                           "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen");
        if (r.level >= 1) Print_Forces(r);
        const double tabs[3] = {6.0, 16.0, 21.0};
        Doc_Set_Tabs(2, nullptr, tabs, 3);
    }
    Joint_Result_Side_Rec &b = r.b();
    // Starts from the stored value, so the maximum builds up over earlier calls; the caller must
    // have initialised the field.
    double S = b.u_partial_forces;
    for (int c : COMP_REPORT_ORDER) {
        bool headed = false;
        for (int p = 0; p < 3; p++) Check_Part(r, c, p, headed, S);
    }
    b.u_partial_forces = S;
    // The side maximum has to be updated first, because the case maximum is taken from it.
    b.u_side = Nachweis_Max_Case(b.u_side, S);
    result->u_case = Nachweis_Max_Case(result->u_case, b.u_side);
    if (stream) {
        // The line of the side's utilisation; one that is no number is shown too.
        if (!(S <= 0.001) && !(S >= 999.999)) {
            if (r.level >= 1) Doc_Add_Space(0.3);
            Doc_Printf(stream, "%sAusnutzung Teilschnittgrößen U╬\\Gk╬r = ", doc_message_prefix);
            Nachweis_Print_U(stream, S);
            Doc_Printf(stream, "\n");
        }
        Doc_Add_Space(0.3);
    }
    // Judges the accumulated maximum, so a failure already stored before this call also returns 1.
    return Nachweis_U_Failed(S) ? 1 : 0;
}
