// Moment resistance of a side of a moment joint.
#include "stahl_ec3/anschluss/resistance/momwid.h"

#include "output/einheit.h"
#include "stahl_ec3/anschluss/resistance/momwid_mnv.h"
#include "stahl_ec3/anschluss/resistance/momwid_reihen.h"
#include "stahl_ec3/anschluss/resistance/momwid_schub.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/resistance/komp_joint.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "stahl_ec3/oliprops.h"

// Turns the component results of one side into its moment, axial and shear resistances.
// Joint_Calc_Moment_Resistance drives the run: it selects the components, has each calculated into
// the side's block, and then combines them by connection type, as bolt rows, as one tension force
// or as a single cleat row. A component takes part in the later sums just when its done flag is
// set, so the calculations must come first. The two flags here are set by Joint_Select_Components
// and steer the headings that follow.
int joint_components_selected = 0;
// 0 stands for a compression connection whose bolts carry no tension. It is rewritten when at
// least one component has passed the selection; otherwise both flags keep their earlier values.
int joint_tension_part = 0;
double joint_bolt_row_limits[20] = {};

// If this is 0 the run stops after the component chapter, apart from the shear part, which has a
// switch of its own.
int Joint_Opt_Calc_Moment(const Joint_Rec *joint) { return joint->component_method; }
int Joint_Opt_Calc_Shear(const Joint_Rec *joint) { return joint->calc_switch_3; }
int Joint_Opt_Calc_Components(const Joint_Rec *joint) { return joint->partial_forces; }
int Joint_Opt_Mnv_Interaction(const Joint_Rec *joint) { return joint->geom.mnv_interaction; }

namespace {

// Start value for the minimum searches. A result still above 1e9 means that no component took
// part, and it is turned into 0 before it is stored.
constexpr double NO_VALUE = 1e10;
// The values of load_kind. They decide which axial resistances are calculated anew and which keep
// the value already in the block.
enum { MODE_MOMENT = 0, MODE_COMPRESSION = 1, MODE_TENSION = 2 };

// Component n has bit n - 1, so component 20 is tested at bit 19. n must be at least 1.
bool Done(const Joint_Result_Side_Rec &B, int n) { return (B.comp.done_flags >> (n - 1)) & 1; }

// Relies on the order of the connection types: end plates and cleats must stay behind the welded
// type in the enumeration.
bool Bolted(const Joint_Side_Rec &S) { return S.conn_type >= JOINT_CONN_END_PLATE; }

// A bolted side of a compression connection without tension rows (counted
// without the row in the bottom extension).
bool No_Tension_Part(const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B)
{
    return Bolted(S) && B.load_kind == MODE_COMPRESSION && B.row_count < 1;
}

void Print_Governing(FILE *stream, const Joint_Rec *joint, int detail, int intermediate, const char *text)
{
    // The line about the governing components appears just in the component report with free
    // choice. The paragraph format is set to 4 afterwards, whatever it was before.
    if (!stream || joint->component_choice != 0 || detail < 1 || !intermediate) return;
    Doc_Set_Para_Format(3);
    Doc_Printf(stream, "%s%s\n", doc_message_prefix, text);
    Doc_Set_Para_Format(4);
}

// "Tragfähigkeit der Flansche" with the sum of both flanges.
void Print_Flanges(FILE *stream, const Joint_Result_Side_Rec &B, int detail, const char *suffix)
{
    if (!stream) return;
    Doc_Printf(stream, "%s%sTragfähigkeit der Flansche%s\n", doc_message_prefix, detail >= 1 ? "╬H" : "",
               suffix);
    Doc_Printf(stream, "%s▓F╬\\c,Rd%s╬r", doc_message_prefix, "╬/*");
    Doc_Printf(stream, " = %.1lf kN\n", Unit_N_To_kN(B.resist.F_c_Rd_bottom + B.resist.F_c_Rd_top));
}

void Print_Bending_Head(FILE *stream, int detail)
{
    // The stream is not tested here; the callers have already made sure that there is one.
    if (detail < 1) return;
    Doc_Printf(stream, "%s%sBiegetragfähigkeit", doc_message_prefix, "╬H");
    if (detail != 1) Doc_Printf(stream, " ╬r╬Sbezüglich des Druckpunkts");
    Doc_Printf(stream, "\n");
}

// N_j,c,Rd = F_c,Rd bottom + top unless the side is a tension connection
// (which keeps its value), printed.
void Axial_Compression(Joint_Result_Side_Rec &B, FILE *stream, int detail)
{
    // Needs the flange sums, so it has to run after they are formed. With 500 kN at the bottom and
    // 450 kN at the top, N_j,c,Rd is 950 kN.
    if (B.load_kind != MODE_TENSION) B.n_j_c_rd = B.resist.F_c_Rd_bottom + B.resist.F_c_Rd_top;
    if (stream && B.n_j_c_rd > 0.001) {
        if (detail > 0) Doc_Printf(stream, "%s%sDrucktragfähigkeit\n", doc_message_prefix, "╬H");
        Doc_Printf(stream, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd%s╬r = %.1lf kN\n", doc_message_prefix, "╬/*",
                   Unit_N_To_kN(B.n_j_c_rd));
        Doc_Add_Space(0.3);
    }
}

void Print_Axial_Tension(FILE *stream, const Joint_Result_Side_Rec &B, int detail, const char *formula)
{
    // Written as a negated comparison so that a value that is not a number also prints nothing.
    if (!stream || !(B.n_j_t_rd > 0.001)) return;
    if (detail > 0) Doc_Printf(stream, "%s%sZugtragfähigkeit\n", doc_message_prefix, "╬H");
    Doc_Printf(stream, "%sN╬\\j,t,Rd╬r = %s = %.1lf kN\n", doc_message_prefix, formula,
               Unit_N_To_kN(B.n_j_t_rd));
}

// One reduction line of 6.2.7.2 (7) of a welded or a cleat side: F drops to
// the resistance R of the compression component.
void Reduce(FILE *stream, int detail, const char *prefix, const char *line, double &F, double R)
{
    // Kept because F may be overwritten before the report line is printed, which shows the force
    // before and after. F = 300 kN against R = 250 kN drops to 250 kN, while R = 350 kN leaves it
    // alone.
    const double before = F;
    const Nachweis_Condition_Rec within =
        Nachweis_Condition(before, NACHWEIS_AT_MOST, R, NACHWEIS_TOLERANCE_FINE);
    // Only a force above its resistance drops to it; no number on either
    // side drops nothing and reads "?".
    if (within.side > 0) F = R;
    if (stream && detail >= 2) {
        Doc_Printf(stream, prefix, doc_message_prefix);
        Doc_Printf(stream, line, Unit_N_To_kN(before), Nachweis_Rule_Sign(within), Unit_N_To_kN(R),
                   Unit_N_To_kN(F));
        Doc_Printf(stream, "\n");
    }
}

// The reductions of a tension resistance by the column web panel and the
// compression components, in the order given.
void Reduce_By_Compression(const Joint_Result_Side_Rec &B, FILE *stream, int detail, double &F,
                           std::initializer_list<int> comps)
{
    // F is passed on from one component to the next, so each comparison starts from the force
    // already reduced. The final value is the smallest of all; the order affects the printed
    // steps.
    for (int n : comps) {
        if (!Done(B, n)) continue;
        const char *P = doc_message_prefix;
        switch (n) {
        case 1:
            // With beta_j = 0 the web panel gets no shear from this moment, so it sets no limit.
            // The break also keeps the value 0 that Joint_Flange_Component_Value returns in this
            // case from wiping out F.
            if (B.comp.beta_j < 0.001) {
                if (stream && detail >= 2)
                    Doc_Printf(stream,
                               "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                               P);
                break;
            }
            // The panel's shear resistance is converted into a flange force: 400 kN with beta_j =
            // 0.5 allows 800 kN.
            Reduce(stream, detail, "%sGk 1: ",
                   "╬tF╬\\Rd╬r = %.1lf kN  %s  V╬\\wp,Rd╬r/╗╬\\j╬r = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN", F,
                   std::max(0.0, Joint_Flange_Component_Value(&B, 1, 0)));
            break;
        case 2:
            Reduce(stream, detail,
                   "%sGk 2: ", "╬tF╬\\Rd╬r = %.1lf kN  %s  F╬\\c,w,Rd╬r = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN",
                   F, std::max(0.0, B.resist.F_c_wc_Rd_bottom));
            break;
        case 7:
            Reduce(stream, detail,
                   "%sGk 7: ", "╬tF╬\\Rd╬r = %.1lf kN  %s  F╬\\c,f,Rd╬r = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN",
                   F, std::max(0.0, B.resist.F_c_fb_Rd_bottom));
            break;
        case 20:
            Reduce(stream, detail,
                   "%sGk 20: ", "╬tF╬\\Rd╬r = %.1lf kN  %s  F╬\\c,v,Rd╬r = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN",
                   F, std::max(0.0, B.resist.F_c_v_Rd_bottom));
            break;
        default:
            break;
        }
    }
}

} // namespace

// Returns the flange force that one component allows, or 0 if the component was not calculated,
// has no flange value or the block is null. Components 1 and 15 give the same value for both
// flanges. Callers must read 0 as no value.
double Joint_Flange_Component_Value(const Joint_Result_Side_Rec *block, int n, int top)
{
    if (!block || !Done(*block, n)) return 0.0;
    const Joint_Result_Side_Rec &B = *block;
    const Joint_Comp_Resist_Rec &R = B.resist;
    switch (n) {
    case 1:
        return B.comp.beta_j >= 0.001 ? R.V_wp_Rd / B.comp.beta_j : 0.0;
    case 2:
        return top ? R.F_c_wc_Rd_top : R.F_c_wc_Rd_bottom;
    case 7:
        return top ? R.F_c_fb_Rd_top : R.F_c_fb_Rd_bottom;
    case 15:
        return R.F_c_e_Rd;
    case 20:
        return top ? R.F_c_v_Rd_top : R.F_c_v_Rd_bottom;
    default:
        return 0.0;
    }
}

// The weakest component governs each flange on its own. Bottom values of 800, 520 and 610 kN give
// 520 kN. Values below 0.001 count as absent and do not pull the minimum to 0; if nothing is left,
// the flange gets 0.
void Joint_Form_Flange_Resistances(Joint_Result_Side_Rec *block, std::initializer_list<int> comps)
{
    if (!block) return;
    double bottom = NO_VALUE, top = NO_VALUE;
    for (int n : comps) {
        const double b = Joint_Flange_Component_Value(block, n, 0),
                     t = Joint_Flange_Component_Value(block, n, 1);
        if (b >= 0.001) bottom = std::min(bottom, b);
        if (t >= 0.001) top = std::min(top, t);
    }
    block->resist.F_c_Rd_bottom = bottom > 1e9 ? 0.0 : bottom;
    block->resist.F_c_Rd_top = top > 1e9 ? 0.0 : top;
}

void Joint_Print_Row_Forces(const Joint_Rec *joint, const Joint_Result_Side_Rec *block, FILE *stream,
                            int detail, double z)
{
    if (!joint || !block || !stream) return;
    const Joint_Result_Side_Rec &B = *block;
    const char *P = doc_message_prefix;
    const int n = Joint_Count_Tension_Rows(joint, &B);
    for (int r = 0; r < n; r++) {
        const double F = Unit_N_To_kN(B.resist.F_tr_Rd[r]);
        // At detail 0 the lever arm is added to the row if the side has one; the detailed report
        // has listed the arms before.
        if (detail > 0)
            Doc_Printf(stream, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", P, r + 1, F);
        else if (z < 0.001)
            Doc_Printf(stream, "%sReihe %2d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", P, r + 1, F);
        else
            Doc_Printf(stream, "%sReihe %2d (h╬\\r╬r = %.1lf mm): ╬tF╬\\tr,Rd╬r = %.1lf kN\n", P, r + 1,
                       B.row_lever_arm[r], F);
    }
}

int Joint_Count_Tension_Rows(const Joint_Rec *joint, const Joint_Result_Side_Rec *block)
{
    if (!joint || !block) return 0;
    return Joint_Tension_Row_Count(joint->geom, *block);
}

// Writes the numbers of the components to calculate in report order and returns how many there
// are. The list has no size argument, so it must have room for all of them. Null pointers or a
// wrong side return 0 and change nothing.
int Joint_Select_Components(const Joint_Rec *joint, int side, const Joint_Result_Side_Rec *block, int *list)
{
    if (!joint || !block || !list || side < 0 || side > 1) return 0;
    const Joint_Geom_Rec &G = joint->geom;
    const Joint_Side_Rec &S = G.side[side];
    const Joint_Side_Rec &m = block->model ? block->model->side : S;
    const bool haunched = m.haunched != 0, inclined = m.inclined != 0;
    const bool mirrored = block->mirrored != 0, both = m.haunch_both_sides != 0;
    const bool splice = G.state == JOINT_BEAM_SPLICE;
    const bool no_tension = No_Tension_Part(S, *block);
    const bool requested =
        Joint_Opt_Calc_Moment(joint) || Joint_Opt_Calc_Shear(joint) || Joint_Opt_Calc_Components(joint);
    int count = 0;
    bool passed = false;
    for (int c : COMP_REPORT_ORDER) {
        if (c == 9) continue;
        // With a chosen set the mask decides. Otherwise component 1 is the one that can be
        // switched off by an option. The tests below apply in both cases.
        if (joint->component_choice == 1) {
            if (!(joint->component_mask & Joint_Comp_Bit(c))) continue;
        } else if (c == 1 && !Joint_Opt_Include_Comp1(joint)) {
            continue;
        }
        // In a welded joint, column stiffeners take component 4 out of the selection.
        if (c == 4 && S.conn_type == JOINT_CONN_WELDED && G.col_stiffeners > 0) continue;
        // Together with the next line this lets just one of components 7 and 20 through. Without a
        // haunch it is 7; with a haunch it is 20, unless the model is mirrored and the haunch is
        // on one side only, so that the compressed flange has none and 7 applies.
        if (c == 7 && haunched && !(mirrored && !both)) continue;
        if (c == 20 && !(haunched && (!mirrored || both))) continue;
        if (c == 19 && !((haunched || inclined) && Joint_Opt_Simplified_Welds(joint))) continue;
        if (c == 15 && !S.separation_layer) continue;
        if (!requested) continue;
        // The bolt shear and bearing components need the bolt shear option and a bolted
        // connection.
        if ((c == 11 || c == 12) && !(Joint_Opt_Bolt_Shear(joint) && Bolted(S))) continue;
        bool type_ok = true;
        switch (S.conn_type) {
        case JOINT_CONN_WELDED:
            type_ok = splice ? c == 19 : (c <= 4 || c == 7 || c == 19 || c == 20);
            break;
        case JOINT_CONN_END_PLATE:
            // A splice has no column, so components 1 to 4 drop out. Component 15 is kept for a
            // splice alone, and there it also needs a separation layer.
            type_ok = c != 6 && c != 9 && !(c == 15 && !splice) && !(splice && c <= 4);
            break;
        case JOINT_CONN_CLEATS:
            type_ok = c <= 4 || c == 6 || c == 10 || c == 11 || c == 12;
            break;
        default:
            break;
        }
        if (!type_ok) continue;
        // Set before the tension components are dropped. A side can therefore pass the selection
        // and still end with an empty list, and the two global flags are then written all the
        // same.
        passed = true;
        const bool tension_comp = c == 3 || c == 4 || c == 5 || c == 6 || c == 8 || c == 10;
        if (no_tension && tension_comp) continue;
        list[count++] = c;
    }
    if (passed) {
        joint_components_selected = 1;
        joint_tension_part = no_tension ? 0 : 1;
    }
    return count;
}

// Sums up what the bolt row stage has left in the block, so that stage must have run before.
// F_tr_Rd gives the moment, F_tr_Rd_star the axial tension, and the flange sums the axial
// compression.
void Joint_Calc_End_Plate_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                      FILE *stream, int detail)
{
    if (!joint || !block) return;
    Joint_Result_Side_Rec &B = *block;
    const int n = Joint_Count_Tension_Rows(joint, &B);
    const char *P = doc_message_prefix;
    B.m_j_rd = 0.0;
    bool below = false;
    if (z > 0.001) {
        for (int r = 0; r < n; r++) {
            const double h = B.row_lever_arm[r];
            // Rows of 200 and 150 kN at 0.40 and 0.30 m give 80 + 45 = 125 kNm. A row below the
            // centre of compression would reduce the sum, so it is left out, and the report says
            // so if it lies more than 0.1 mm below.
            if (h > 0.0) B.m_j_rd += B.resist.F_tr_Rd[r] * h;
            if (h < -0.1) below = true;
        }
    }
    if (stream && B.m_j_rd > 0.001) {
        Print_Bending_Head(stream, detail);
        Doc_Printf(stream, "%sM╬\\j,Rd╬r = ▓(F╬\\tr,Rd╬r%sh╬\\r╬r)", P, doc_multiply_sign);
        Doc_Printf(stream, " = %.1lf kNm", Unit_Nmm_To_kNm(B.m_j_rd));
        if (below) Doc_Printf(stream, "  für h╬\\r╬r ‗ 0");
        Doc_Printf(stream, "\n");
    }
    // A compression connection keeps the n_j_t_rd it came with. In the other cases the sum starts
    // from 0, so a repeated call does not add up.
    if (B.load_kind != MODE_COMPRESSION) {
        B.n_j_t_rd = 0.0;
        for (int r = 0; r < n; r++) B.n_j_t_rd += B.resist.F_tr_Rd_star[r];
    }
    Print_Axial_Tension(stream, B, detail, "▓F╬\\tr,Rd╬/*╬r");
    Axial_Compression(B, stream, detail);
}

// Keeps two forces apart: F_t is the weakest tension component, F_Rd the same force after the
// limits of the compression side. The moment uses F_Rd, the axial tension F_t.
void Joint_Calc_Welded_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                   FILE *stream, int detail, int governing)
{
    if (!joint || !block) return;
    Joint_Result_Side_Rec &B = *block;
    const char *P = doc_message_prefix;
    const bool splice = joint->geom.state == JOINT_BEAM_SPLICE;
    const int gov = governing;
    // The smallest of components 3, 4 and 9 governs, as far as they were calculated. If none was,
    // F_t becomes 0 and the side is reported by its flanges alone.
    double F_t = NO_VALUE;
    if (Done(B, 3)) F_t = std::min(F_t, B.comp.F_t_wc_single_group);
    if (Done(B, 4)) F_t = std::min(F_t, B.comp.F_t_fc_gov);
    if (Done(B, 9)) F_t = std::min(F_t, B.resist.F_t_Rd_plate);
    if (F_t > 1e9) F_t = 0.0;
    double F_Rd = F_t;
    B.resist.F_t_Rd_welded = F_t;
    if (stream && detail >= 2) {
        Doc_Set_Tab_Step(2, 5.0);
        if (F_t > 0.001) {
            Doc_Printf(stream, "%s╬HTragfähigkeit╬r (Zug)\n", P);
            std::string t = splice ? "maßgebende Grundkomponente: 9" : "maßgebende Grundkomponenten: 3";
            if (!splice && Done(B, 4)) t += ", 4";
            if (!splice && Done(B, 9)) t += ", 9";
            Print_Governing(stream, joint, detail, gov, t.c_str());
            Doc_Printf(stream, "%sF╬\\t,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(F_t));
            Doc_Add_Space(0.3);
        }
    }
    const bool haunched = B.model && B.model->side.haunched;
    const char *comp_c = haunched ? "20" : "7";
    // Must come before the flange resistances are printed below and before Axial_Compression reads
    // their sum.
    Joint_Form_Flange_Resistances(&B, {1, 2, 7, 20});
    if (F_t <= 0.001) {
        if (stream) {
            const std::string t = splice ? std::string("maßgebende Grundkomponente: ") + comp_c
                                         : std::string("maßgebende Grundkomponenten: 1, 2, ") + comp_c;
            Print_Governing(stream, joint, detail, gov, t.c_str());
            Print_Flanges(stream, B, detail, "");
        }
    } else if (Done(B, 1) || Done(B, 2) || Done(B, 7) || Done(B, 20)) {
        if (stream && detail >= 2) {
            Doc_Printf(stream, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", P);
            const std::string t = splice ? std::string("maßgebende Grundkomponente: ") + comp_c
                                         : std::string("maßgebende Grundkomponenten: 1, 2, ") + comp_c;
            Print_Governing(stream, joint, detail, gov, t.c_str());
        }
        // Works on F_Rd and leaves F_t as it is. F_t = 400 kN against 450, 380 and 420 kN for
        // components 1, 2 and 7 ends at 380 kN; with z = 0.40 m this makes 152 kNm.
        Reduce_By_Compression(B, stream, detail, F_Rd, {1, 2, 7, 20});
        if (stream && detail >= 1) {
            if (detail >= 2) Doc_Add_Space(0.3);
            Doc_Printf(stream, "%s╬HTragfähigkeit╬r%s\n", P, detail >= 2 ? " (endgültig)" : "");
            Doc_Printf(stream, "%sF╬\\Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(F_Rd));
            Doc_Add_Space(0.3);
        }
    }
    B.resist.F_Rd_welded = F_Rd;
    // Moment about the centre of compression.
    B.m_j_rd = z > 0.001 ? z * F_Rd : 0.0;
    if (stream && F_t > 0.001 && B.load_kind != MODE_TENSION) Print_Flanges(stream, B, detail, "╬r (Druck)");
    if (stream && B.m_j_rd > 0.001) {
        if (detail >= 1) Doc_Add_Space(0.3);
        Print_Bending_Head(stream, detail);
        Doc_Printf(stream, "%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz = %.1lf kNm", P, doc_multiply_sign,
                   Unit_Nmm_To_kNm(B.m_j_rd));
        Doc_Printf(stream, "\n");
    }
    // Takes the force before the reductions, because these belong to the couple of tension and
    // compression in bending.
    if (B.load_kind != MODE_COMPRESSION) B.n_j_t_rd = F_t;
    Print_Axial_Tension(stream, B, detail, "F╬\\t,Rd╬r");
    Axial_Compression(B, stream, detail);
}

// The cleat has one bolt row in tension, handled as row 0. F is reduced in place, so the order of
// the steps decides which value lands in F_tr_Rd_star and which in F_tr_Rd.
void Joint_Calc_Cleat_Resistances(const Joint_Rec *joint, Joint_Result_Side_Rec *block, double z,
                                  FILE *stream, int detail, int governing)
{
    if (!joint || !block) return;
    Joint_Result_Side_Rec &B = *block;
    const char *P = doc_message_prefix;
    double F = NO_VALUE;
    if (Done(B, 3)) F = std::min(F, B.comp.F_t_wc_single_group);
    if (Done(B, 4)) F = std::min(F, B.comp.F_t_fc_row[0]);
    if (Done(B, 6)) F = std::min(F, B.resist.F_t_Rd_cleat);
    if (F > 1e9) F = 0.0;
    Joint_Form_Flange_Resistances(&B, {1, 2});
    if (F <= 0.001) {
        B.resist.F_tr_Rd[0] = 0.0;
        if (stream) {
            Print_Governing(stream, joint, detail, governing, "maßgebende Grundkomponenten: 1, 2");
            Print_Flanges(stream, B, detail, "");
            if (detail >= 1) Doc_Add_Space(0.3);
        }
    } else {
        if (stream && detail >= 2) {
            Doc_Set_Tab_Step(2, 7.0);
            Doc_Printf(stream, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n", P);
            Print_Governing(stream, joint, detail, governing, "maßgebende Grundkomponenten: 3, 4, 6");
            Doc_Printf(stream, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(F));
            Doc_Add_Space(0.3);
        }
        // Stored before the reduction changes F. Both entries get the same force, one for each
        // cleat, so pure tension later counts it twice: 150 kN per row gives N_j,t,Rd = 300 kN.
        if (B.load_kind != MODE_COMPRESSION) B.resist.F_tr_Rd_star[0] = B.resist.F_tr_Rd_star[1] = F;
        if (stream && detail >= 2) {
            Doc_Printf(stream, "%s╬HAbminderungen analog EC 3-1-8, 6.2.7.2(7)\n", P);
            Print_Governing(stream, joint, detail, governing, "maßgebende Grundkomponenten: 1, 2");
        }
        Reduce_By_Compression(B, stream, detail, F, {1, 2});
        B.resist.F_tr_Rd[0] = F;
        if (stream && detail >= 1) {
            Doc_Printf(stream, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r (endgültig)\n",
                       P);
            Doc_Printf(stream, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", P, 1, Unit_N_To_kN(F));
            Doc_Add_Space(0.3);
        }
    }
    if (stream && B.load_kind != MODE_TENSION) {
        Print_Flanges(stream, B, detail, "╬r (Druck)");
        if (detail >= 1) Doc_Add_Space(0.3);
    }
    // z just decides whether there is a moment at all; the arm in the product is that of the first
    // row.
    B.m_j_rd = z > 0.001 ? B.resist.F_tr_Rd[0] * B.row_lever_arm[0] : 0.0;
    if (stream && B.m_j_rd > 0.001) {
        Print_Bending_Head(stream, detail);
        Doc_Printf(stream, "%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz = %.1lf kNm", P, doc_multiply_sign,
                   Unit_Nmm_To_kNm(B.m_j_rd));
        Doc_Printf(stream, "\n");
    }
    if (B.load_kind != MODE_COMPRESSION) B.n_j_t_rd = B.resist.F_tr_Rd_star[0] + B.resist.F_tr_Rd_star[1];
    Print_Axial_Tension(stream, B, detail, "▓F╬\\tr,Rd╬/*╬r");
    Axial_Compression(B, stream, detail);
}

namespace {

// The end of the component chapter.
void Close_Chapter(FILE *stream)
{
    // Accepts a missing stream, so the exits of the component chapter can call it without a test
    // of their own.
    if (!stream) return;
    Doc_End_Paragraph(stream);
    OLI_setBookmark(stream, 17, "");
}

// Section 3: the component mask follows the model's haunch and inclination.
void Adjust_Mask(Joint_Rec *joint, const Joint_Result_Side_Rec &B, const Joint_Side_Rec &m)
{
    // A reference into the joint, so changes here outlast this call. Joint_Select_Components reads
    // the mask afterwards, which is why this has to run before the selection.
    int &mask = joint->component_mask;
    const int b7 = Joint_Comp_Bit(7), b19 = Joint_Comp_Bit(19), b20 = Joint_Comp_Bit(20);
    if (m.haunched) {
        mask |= b19;
        if (joint->component_choice == 1 && B.mirrored && !m.haunch_both_sides) {
            if (mask & b20)
                mask = (mask & ~b20) | b7;
            else if (mask & b7)
                mask = (mask & ~b7) | b20;
        }
    } else if (m.inclined) {
        mask |= b19;
    } else {
        // Component 19 belongs to a haunch or an inclined beam. With neither, its bit is cleared
        // even if it was set before.
        mask &= ~b19;
    }
}

// Section 15 of an end-plate side: the final row list and the flanges.
void Print_End_Plate_Rows(const Joint_Rec *joint, Joint_Result_Side_Rec &B, FILE *stream, int detail,
                          int governing, double z)
{
    if (!stream) return;
    const char *P = doc_message_prefix;
    const int n = Joint_Count_Tension_Rows(joint, &B);
    double sum = 0.0;
    for (int r = 0; r < n; r++) sum += B.resist.F_tr_Rd[r];
    // From ten rows on the row numbers have two digits and the tab has to stand further right.
    Doc_Set_Tab_Step(2, n >= 10 ? 7.5 : 7.0);
    Doc_Printf(stream, "%s%s%s%s", P, detail > 0 ? "╬H" : "", "Tragfähigkeit je Schraubenreihe╬r (Biegung)",
               "\n");
    Joint_Print_Row_Forces(joint, &B, stream, detail, z);
    if (detail > 0 && sum > 0.001) Doc_Printf(stream, "%s╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", P, Unit_N_To_kN(sum));
    // governing is a bit mask with the same bits as the component mask. The loop lists the numbers
    // whose bit is set, with a comma before all but the first.
    if (detail > 0 && governing) {
        Doc_Printf(stream, "%sMögliches Versagen durch Grundkomponente", P);
        bool first = true;
        for (int c : {1, 2, 3, 4, 5, 7, 8, 10, 15, 20}) {
            if (!(governing & Joint_Comp_Bit(c))) continue;
            Doc_Printf(stream, "%s %d", first ? "" : ",", c);
            first = false;
        }
        Doc_Printf(stream, "\n");
    }
    if (detail > 0) Doc_Add_Space(0.3);
    if (B.load_kind != MODE_TENSION) {
        Print_Flanges(stream, B, detail, detail >= 2 ? "╬r (Druck)" : "");
        if (detail > 0) Doc_Add_Space(0.3);
    }
    // Print_Bending_Head prints nothing at detail 0, so the short report gets its heading for the
    // moment here.
    if (detail == 0) Doc_Printf(stream, "%sBiegetragfähigkeit\n", P);
}

// Section 12: the lever arms of the side.
void Print_Lever_Arms(const Joint_Rec *joint, const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B,
                      FILE *stream, double z)
{
    const char *P = doc_message_prefix;
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        const int n = Joint_Count_Tension_Rows(joint, &B);
        Doc_Printf(stream, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", P, n < 2 ? "" : "n");
        if (n == 0) {
            Doc_Printf(stream, "\n");
            return;
        }
        const double indent = Doc_Get_Left_Indent();
        // Up to three arms fit behind the text. More of them start on a new, indented line and
        // wrap after seven entries; the old indent is set again at the end.
        if (n > 3) {
            Doc_Printf(stream, "\n");
            Doc_Set_Left_Indent(indent + 0.3);
        }
        for (int r = 0; r < n; r++) {
            if (r == 0)
                Doc_Printf(stream, n <= 3 ? " " : "%s", P);
            else if (r % 7 == 0)
                Doc_Printf(stream, "\n%s", P);
            else
                Doc_Printf(stream, ",  ");
            Doc_Printf(stream, "h╬\\%d╬r = %.1lf mm", r + 1, B.row_lever_arm[r]);
        }
        Doc_Printf(stream, "\n");
        Doc_Set_Left_Indent(indent);
    } else if (S.conn_type == JOINT_CONN_CLEATS) {
        Doc_Printf(stream, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n", P, z);
    } else if (S.conn_type == JOINT_CONN_WELDED) {
        Doc_Printf(stream, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", P, z);
    }
    Doc_Add_Space(0.3);
}

// Section 21: the summary line of the side's resistances.
void Print_Summary(FILE *stream, const Joint_Result_Side_Rec &B, int detail)
{
    // Each text takes one double. The scale converts N to kN with 0.001 and Nmm to kNm with 1e-6,
    // so 125000000 Nmm prints as 125.0 kNm.
    const struct {
        const char *text;
        double value, scale;
    } items[] = {
        {"M╬\\j,Rd╬r = %.1lf kNm  ", B.m_j_rd, 1e-6},
        {"N╬\\j,t,Rd╬r = %.1lf kN  ", B.n_j_t_rd, 0.001},
        {"N╬\\j,c,Rd╬r = %.1lf kN  ", B.n_j_c_rd, 0.001},
        {"V╬\\j,Rd╬r = %.1lf kN  ", B.v_j_rd, 0.001},
        {"V╬\\j,b,Rd╬r = %.1lf kN  ", B.v_j_b_rd, 0.001},
        {"V╬\\wp,Rd╬r = %.1lf kN  ", B.v_wp_rd_joint, 0.001},
        {"V╬\\pl,Rd╬r = %.1lf kN  ", B.v_pl_rd_half, 0.001},
        {"V╬\\ep,Rd╬r = %.1lf kN  ", B.v_ep_rd, 0.001},
    };
    Doc_End_Paragraph(stream);
    Oli_Printf_Heading(stream, report_heading_level, "Gesamt");
    if (detail >= 1) Doc_Add_Space(0.3);
    Doc_Printf(stream, "%s", doc_message_prefix);
    int printed = 0;
    for (const auto &it : items) {
        // Values that are zero or not a number are skipped. The line break after six entries
        // counts the printed ones, not the position in the table.
        if (!(it.value > 0.001)) continue;
        if (printed == 6) Doc_Printf(stream, "\n%s", doc_message_prefix);
        Doc_Printf(stream, it.text, it.value * it.scale);
        printed++;
    }
    Doc_Printf(stream, "\n");
    Doc_Add_Space(0.3);
}

} // namespace

void Joint_Publish_Resistances(Joint_Result_Side_Rec *block)
{
    if (!block) return;
    // The side verification reads the component values where the components
    // store them (comp and resist); the joint's own sums go to the block.
    Joint_Result_Side_Rec &B = *block;
    const Joint_Comp_Side_Rec &C = B.comp;
    const Joint_Comp_Resist_Rec &R = B.resist;
    // Rows without a result are copied as well, so values of an earlier run do not remain in the
    // block's own list.
    for (int r = 0; r < JOINT_MAX_ROWS; r++) B.f_tr_rd[r] = R.F_tr_Rd[r];
    B.bolt_row_ft_rd = C.F_t_Rd_row;
    B.f_t_rd = R.sum_T;
    B.h_t = R.z_T;
    B.f_c_rd = R.sum_C;
    B.h_c = R.z_C;
}

namespace {

// The working values of one side's moment resistance, shared by its steps.
struct Moment_Work {
    // The work record holds pointers and references into the joint and the results, so both must
    // outlive it.
    Joint_Rec *joint;
    int side;
    Joint_Result_Rec *results;
    FILE *stream;
    int detail, with_sketch, intermediate, message_box;
    const Joint_Geom_Rec &G;
    const Joint_Side_Rec &S;
    Joint_Result_Side_Rec &B;
    const Joint_Side_Rec &m;
    bool splice;
    // The component chapter's stream (null when it is not printed) and the
    // components chosen for the side.
    FILE *cs = nullptr;
    // Filled by Joint_Select_Components, which does not know the size. More component numbers in
    // the report order may need a larger array.
    int list[15] = {};
    int count = 0;
    // The bending part: lever arm, connection type and what was reported.
    double z = 0.0;
    bool end_plate = false, mnv = false, bending = true, nmv_done = false;
    int n_rows = 0, reported = 0;

    // The references are bound in the order in which the members are declared: S needs G, and m
    // needs B and S. Moving a declaration would read a reference that is not bound yet.
    Moment_Work(Joint_Rec *j, int s, Joint_Result_Rec *r, FILE *o, int d, int sketch, int inter, int box)
        : joint(j), side(s), results(r), stream(o), detail(d), with_sketch(sketch), intermediate(inter),
          message_box(box), G(j->geom), S(G.side[s]), B(r->sides[s]), m(B.model ? B.model->side : S),
          splice(G.state == JOINT_BEAM_SPLICE)
    {}
};

// 2. The component chapter with the tab step of the connection type.
void Open_Component_Chapter(Moment_Work &w)
{
    // Without intermediate results the stream stays null, and the components are calculated just
    // the same but silently.
    w.cs = w.intermediate && w.stream ? w.stream : nullptr;
    FILE *cs = w.cs;
    if (!cs) return;
    Doc_End_Paragraph(cs);
    OLI_reserveSpaceCM(cs, 4.0);
    Oli_Printf_Heading_Bookmark(cs, report_heading_level, 16, "Grundkomponenten");
    Doc_Add_Space(0.3);
    Doc_End_Paragraph(cs);
    double tab = 0.0;
    if (w.S.conn_type == JOINT_CONN_WELDED) tab = w.splice ? 20.0 : 24.0;
    if (w.S.conn_type == JOINT_CONN_END_PLATE) tab = w.splice ? 20.0 : 16.0;
    if (w.S.conn_type == JOINT_CONN_CLEATS) tab = 24.0;
    if (tab > 0.0) Doc_Set_Tab_Step(2, tab);
}

// 5. to 7. The components of the side, listed; false when there are none.
[[nodiscard]] bool Select_Components(Moment_Work &w)
{
    const char *P = doc_message_prefix;
    FILE *cs = w.cs;
    const Joint_Result_Side_Rec &B = w.B;
    // The count is stored in the work record because the later loops over the list use it. An
    // empty list is no error; the caller then closes the chapter and returns 0.
    const int count = w.count = Joint_Select_Components(w.joint, w.side, &w.B, w.list);
    if (cs && w.detail > 0 &&
        ((B.load_kind == MODE_TENSION && !joint_components_selected) ||
         (B.load_kind == MODE_COMPRESSION && !joint_tension_part))) {
        Doc_Printf(cs, "%s", P);
        Doc_Printf(cs, "Normalkraftanschluss (%s):", B.load_kind == MODE_COMPRESSION ? "Druck" : "Zug");
        if (count == 0) Doc_Printf(cs, " --\n");
        for (int i = 0; i < count; i++)
            Doc_Printf(cs, "%s %d%s", i ? "," : "", w.list[i], i + 1 == count ? "\n" : "");
        Doc_Add_Space(0.3);
    }
    if (count > 0) return true;
    if (cs && w.detail >= 2) {
        Doc_Printf(cs, "%sEs werden keine Grundkomponenten berechnet %s\n", P, Doc_Get_Mark_Violet());
        Doc_Add_Space(0.3);
    }
    return false;
}

// The error of the components that failed, in the report and in a message box.
void Report_Component_Failures(const Moment_Work &w, const std::string &failures)
{
    std::string message = "der Grundkomponente(n)";
    message += failures;
    if (w.stream) {
        Doc_Print_Calc_Error(w.stream, message.c_str());
        Doc_Add_Space(0.3);
    }
    // The message box is independent of the report. If intermediate results are switched off, it
    // adds a hint on how to get details, since the report then has no component chapter to look
    // them up in.
    if (!w.message_box) return;
    Init_Message();
    std::string line = "Fehler bei Berechnung ";
    line += message;
    line += '.';
    Fill_Message(line.c_str());
    if (!w.intermediate) {
        Fill_Message("*****");
        Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung");
        Fill_Message("des Schalters 'Zwischenergebnisse'");
        Fill_Message("im Modus 'standard' oder 'ausführlich'");
        Fill_Message("in den Druckeinstellungen.");
    }
    Draw_Message();
}

// 8. and 9. The component calculations; false when one of them failed.
[[nodiscard]] bool Calc_Components(Moment_Work &w)
{
    FILE *cs = w.cs;
    // Raised just when the chapter is printed and lowered under the same condition after the loop,
    // so the level is balanced on success and on failure.
    if (cs) report_heading_level++;
    std::string failures;
    for (int i = 0; i < w.count; i++) {
        // A failure does not end the loop. The remaining components are still calculated, so the
        // message can name each one that failed.
        if (Joint_Calc_Component_Resistances(w.list[i], w.joint, w.side, w.results, cs, w.detail,
                                             w.with_sketch) == 0)
            continue;
        // Keeps the message short. Once the text reaches 50 characters no more numbers are added,
        // and the comparison of the last four characters keeps the dots from being appended twice.
        if (failures.size() < 50) {
            if (!failures.empty()) failures += ",";
            failures += ' ';
            failures += std::to_string(w.list[i]);
        } else if (failures.size() < 55 && failures.compare(failures.size() - 4, 4, " ...") != 0) {
            failures += " ...";
        }
    }
    if (cs) report_heading_level--;
    if (cs && w.detail == 0) Doc_Add_Space(0.3);
    if (failures.empty()) return true;
    Report_Component_Failures(w, failures);
    return false;
}

// 10. Components that were listed but not computed.
void Report_Uncomputed(const Moment_Work &w)
{
    bool any = false;
    for (int i = 0; i < w.count; i++) {
        // A component can return success without being done, for example the bolt components when
        // an end plate has no row of the kind they need. This is reported but does not stop the
        // run, since the later steps skip such components.
        if (Done(w.B, w.list[i])) continue;
        Nachweis_Red_Line(w.stream, NACHWEIS_RED_CALC, "Grundkomponente %d wurde nicht berechnet", w.list[i]);
        any = true;
    }
    if (any && w.stream) Doc_Add_Space(0.3);
}

// 12. The resistance chapter and the check of the column's web plate; false
// when the web plate's dimensions are wrong.
bool Open_Resistance_Chapter(const Moment_Work &w)
{
    const char *P = doc_message_prefix;
    FILE *stream = w.stream;
    const Joint_Geom_Rec &G = w.G;
    const Joint_Result_Side_Rec &B = w.B;
    if (stream) {
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        Oli_Printf_Heading_Bookmark(stream, report_heading_level, 16, "Anschlusstragfähigkeit");
        Doc_Add_Space(0.3);
        if (w.detail >= 1 && B.comp.beta_j > 0.1) {
            Doc_Printf(stream, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n", P, B.comp.beta_j);
            Doc_Add_Space(0.3);
        }
    }
    // A splice has no column web, and without web plates there is nothing to check.
    if (w.splice || G.col_web_plates < 1) return true;
    int exists = 0;
    double unused = 0.0;
    Plate_Rec plate;
    Plate_Init(&plate);
    Joint_Get_Web_Plate(&G, w.side, B.mirrored, &exists, &unused, &plate, 0);
    // The check takes the effective widths for compression and tension from the component results,
    // which is why it stands here and not at the start of the run.
    if (!exists || Comp_Check_Web_Plate(&plate, G.col_web_plate_a, G.column.t_w, G.column.d_w, &G.column.matl,
                                        B.comp.b_eff_c_wc, B.comp.b_eff_t_wc, 0.0, G.check_web_plate_dims,
                                        stream, 0, 0) == 0)
        return true;
    Nachweis_Red_Line(stream, NACHWEIS_RED_INPUT, "╬HFehler in den Abmessungen des Stegblechs");
    if (stream) Doc_Add_Space(0.3);
    Close_Chapter(stream);
    return false;
}

// The lever arm, whether the side has a bending part, and its heading with the
// lever arms of the rows.
void Bending_Heading(Moment_Work &w)
{
    const char *P = doc_message_prefix;
    FILE *stream = w.stream;
    const Joint_Result_Side_Rec &B = w.B;
    // The lever arm, the connection type and the row count set here are read by
    // Connection_Type_Resistances, so this function must run even without a stream.
    w.z = Joint_Calc_Lever_Arm(&w.G, w.side, &w.B, nullptr, nullptr, nullptr, 0);
    w.end_plate = w.S.conn_type == JOINT_CONN_END_PLATE;
    // The interaction is available for end plates alone; for other connection types the option has
    // no effect.
    w.mnv = w.end_plate && Joint_Opt_Mnv_Interaction(w.joint);
    w.n_rows = Joint_Count_Tension_Rows(w.joint, &w.B);
    w.bending = true;
    if (stream && w.mnv && w.detail >= 2) {
        Doc_Printf(
            stream,
            "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die Traganteile der "
            "Verbindung.\n",
            P);
        Doc_Printf(
            stream,
            "%sDie Werte F╬\\tr,Rd╬r, F╬\\c,Rd╬r, F╬\\vr,Rd╬r sind daher keine Tragfähigkeiten sondern "
            "resultierende Kräfte aus der Verteilung.\n",
            P);
        Doc_Printf(stream,
                   "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht ermittelt.\n", P);
    }
    const char *heading = nullptr;
    bool arms = true;
    // This test must come first. An end plate in pure compression also has no tension rows and
    // would otherwise fall into the next branch, which switches the whole bending part off,
    // including its compression resistance.
    if (B.load_kind == MODE_COMPRESSION && !joint_tension_part) {
        heading = "Drucktragfähigkeit";
        arms = false;
    } else if (w.end_plate && w.n_rows < 1) {
        // An end plate without tension rows has no couple to resist a moment. The shear stage
        // still runs afterwards.
        w.bending = false;
    } else if (B.load_kind == MODE_TENSION && w.z < 0.001) {
        heading = "Zugtragfähigkeit";
        arms = false;
    } else if (!w.mnv) {
        heading = B.load_kind == MODE_MOMENT        ? "Biegetragfähigkeit\n"
                  : B.load_kind == MODE_COMPRESSION ? "Biege-/Drucktragfähigkeit\n"
                                                    : "Biege-/Zugtragfähigkeit\n";
    }
    if (w.bending && stream) {
        if (heading) {
            Doc_End_Paragraph(stream);
            Oli_Printf_Heading(stream, report_heading_level, "%s", heading);
            if (w.detail > 0) Doc_Add_Space(0.3);
        }
        if (arms && w.detail > 0) Print_Lever_Arms(w.joint, w.S, w.B, stream, w.z);
    }
}

// 13. to 19. The bending part of the connection type.
void Connection_Type_Resistances(Moment_Work &w)
{
    const char *P = doc_message_prefix;
    Joint_Rec *joint = w.joint;
    FILE *stream = w.stream;
    const int detail = w.detail, gov = w.intermediate;
    const double z = w.z;
    w.nmv_done = false;
    // The bending part counts as one reported part. Shear_And_Summary adds those of the shear
    // stage to decide whether a summary is worthwhile.
    w.reported = w.bending ? 1 : 0;
    if (!w.bending) return;
    if (w.end_plate) {
        if (w.mnv) {
            // The distribution replaces the row calculation when it succeeds. When it fails, its
            // utilisation is set back to 0 and the ordinary calculation below takes over, so the
            // side still gets its resistances.
            w.nmv_done = Joint_Calc_Nmv_Distribution(joint, w.side, &w.B) != JOINT_NMV_FAILED;
            if (!w.nmv_done && stream)
                Doc_Printf(stream,
                           "%sMNV-Interaktion nicht erfolgreich  ê  Berechnung ohne MNV-Interaktion %s", P,
                           Doc_Get_Mark_Violet());
            if (!w.nmv_done) w.B.resist.u_nmv = 0.0;
            if (w.nmv_done) Joint_Print_Nmv_Rows(joint, &w.B, stream, detail, z);
        }
        if (!w.nmv_done) {
            // Fills the row forces and flange sums that the next two calls read. The final row
            // list is printed only if the stage found tension rows.
            const Joint_Row_Stage_Rec rows =
                Joint_Calc_Bolt_Row_Resistances(joint, w.side, &w.B, stream, detail, w.intermediate);
            if (rows.has_tension) Print_End_Plate_Rows(joint, w.B, stream, detail, rows.governing, z);
            Joint_Calc_End_Plate_Resistances(joint, &w.B, z, stream, detail);
        }
    } else if (w.S.conn_type == JOINT_CONN_WELDED) {
        Joint_Calc_Welded_Resistances(joint, &w.B, z, stream, detail, gov);
    } else if (w.S.conn_type == JOINT_CONN_CLEATS) {
        Joint_Calc_Cleat_Resistances(joint, &w.B, z, stream, detail, gov);
    }
}

// 20. and 21. The shear stage, the summary when at least two parts were
// reported, and the end of the chapter; 1 when the calculation failed.
[[nodiscard]] int Shear_And_Summary(Moment_Work &w)
{
    FILE *stream = w.stream;
    const Joint_Result_Side_Rec &B = w.B;
    bool failed = false;
    // nmv_done tells the shear stage whether the forces come from the interaction. The false
    // before it marks the call as part of a full run; the run with shear alone passes true.
    const Joint_Shear_Stage_Rec shear = Joint_Calc_Shear_Resistances(w.joint, w.side, &w.B, stream, w.detail,
                                                                     w.intermediate, false, w.nmv_done);
    if (shear.failed) failed = true;
    w.reported += shear.reported;
    const bool any_value = B.m_j_rd > 0.001 || B.n_j_t_rd > 0.001 || B.n_j_c_rd > 0.001 || B.v_j_rd > 0.001 ||
                           B.v_j_b_rd > 0.001 || B.v_wp_rd_joint > 0.001 || B.v_pl_rd_half > 0.001 ||
                           B.v_ep_rd > 0.001;
    // A single part has already shown its result, so the summary needs at least two. After a
    // successful interaction it is left out, because no maximum resistances are determined then.
    if (stream && !w.nmv_done && w.reported >= 2 && any_value) Print_Summary(stream, B, w.detail);
    // Undoes the step that Calc_Moment_Resistance made before the bending heading. It has to stand
    // before the return for a missing stream, as the level was raised in that case too.
    report_heading_level--;
    if (!stream) return failed ? 1 : 0;
    if (failed) {
        Doc_Print_Calc_Error(stream, "der Biegetragfähigkeit");
        Doc_Add_Space(0.3);
    }
    Doc_End_Paragraph(stream);
    OLI_setBookmark(stream, 17, "");
    return failed ? 1 : 0;
}

[[nodiscard]] int Calc_Moment_Resistance(Joint_Rec *joint, int side, Joint_Result_Rec *results, FILE *stream,
                                         int detail, int with_sketch, int intermediate, int message_box)
{
    Moment_Work w(joint, side, results, stream, detail, with_sketch, intermediate, message_box);
    Joint_Result_Side_Rec &B = w.B;

    // 1. Entry.
    B.comp.beta_j = B.comp.sigma_com_col = B.comp.sigma_com_beam = B.comp.v_ed = 0.0;
    // Each component fills just the fields it needs, so values of an earlier run would otherwise
    // reach components that did not set them.
    B.comp.section_class = B.comp.col_stiffener_flag = B.comp.haunch_stiffener_flag = 0;
    // This choice switches the component calculation off altogether: the function returns 0 before
    // anything is printed or selected.
    if (joint->component_choice == 2) return 0;

    // 2. to 10. The component chapter: mask, joint type, selection and calculations.
    Open_Component_Chapter(w);
    Adjust_Mask(joint, B, w.m);
    const int type_rc = Joint_Print_Chosen_Components(joint, side, w.cs, detail);
    // A nonzero code from the joint type check is passed on unchanged, after the open chapter has
    // been closed.
    if (type_rc != 0) {
        Close_Chapter(w.cs);
        return type_rc;
    }
    if (!Select_Components(w)) {
        Close_Chapter(w.cs);
        return 0;
    }
    if (!Calc_Components(w)) {
        Close_Chapter(w.cs);
        return 1;
    }
    Report_Uncomputed(w);
    Close_Chapter(w.cs);

    // 11. The shear part alone.
    if (!Joint_Opt_Calc_Moment(joint)) {
        bool failed = false;
        if (Joint_Opt_Calc_Shear(joint))
            failed = Joint_Calc_Shear_Resistances(joint, side, &B, stream, detail, intermediate, true, false)
                         .failed;
        if (stream) Doc_Add_Space(0.3);
        return failed ? 1 : 0;
    }

    // 12. to 21. The resistance chapter.
    if (!Open_Resistance_Chapter(w)) return 1;
    // Raised after the web plate check, so that its early return does not leave the level too
    // high. Shear_And_Summary lowers it again.
    report_heading_level++;
    Bending_Heading(w);
    Connection_Type_Resistances(w);
    return Shear_And_Summary(w);
}

} // namespace

// Entry for one side, 0 or 1. It returns 0 on success, also when there was nothing to calculate,
// and a nonzero code for missing arguments or a failed step.
int Joint_Calc_Moment_Resistance(Joint_Rec *joint, int side, Joint_Result_Rec *results, FILE *stream,
                                 int detail, int with_sketch, int intermediate, int message_box)
{
    if (!joint || !results || side < 0 || side > 1) return 1;
    const int rc =
        Calc_Moment_Resistance(joint, side, results, stream, detail, with_sketch, intermediate, message_box);
    // Runs after a failure as well, so the block's own fields match whatever the component fields
    // hold at that point. A caller must look at the return code before using them.
    Joint_Publish_Resistances(&results->sides[side]);
    return rc;
}
