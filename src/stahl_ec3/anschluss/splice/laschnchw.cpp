// Verification of the bolted cover-plate splice of spliced flat bars.
#include "stahl_ec3/anschluss/splice/laschnchw.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/splice/laschergeb.h"
#include "stahl_ec3/anschluss/splice/laschsplit.h"
#include "stahl_ec3/anschluss/splice/laschsteg.h"
#include "stahl_ec3/anschluss/verify/anschnitt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mtools/moliwrt.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "quorextr/checks/sclassct.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/komponenten/komp11.h"
#include "stahl_ec3/komponenten/komp12.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectcut.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

constexpr int WEB_GROUP = 1;
// The bolt pattern of one beam is bounded by the tables of the bolt forces.
constexpr int MAX_WEB_BOLTS = SPLICE_MAX_WEB_BOLTS;

const Splice_Bolt_Pattern_Rec &Pattern(const Splice_Plate_Group_Rec &g, int side)
{
    return side == 0 ? g.bolts_left : g.bolts_right;
}

// The explanatory sketch of a basic component in a small frame of its own
// between the lines of a check: one view, at the scale the frame chooses.
// View 1 is centred on its reference point, view 2 ends at it.
template <typename Rec>
void Component_Sketch(FILE *out, const Rec &c, void (*extents)(const Rec *, double *, double *, double *),
                      void (*draw)(const Rec *, FILE *, double, double, double, double, double, int),
                      int view)
{
    if (!out) return;
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    extents(&c, &w1, &w2, &h);
    Doc_End_Paragraph(out);
    const double u = static_cast<double>(
        Joint_Sketch_Open(view == 1 ? w1 : 0.0, view == 1 ? 0.0 : w2, h, 0.6, 0.6, 0.0, 0.0, 0.0, out));
    // An empty drawing opens no frame, so there is nothing to draw or close.
    if (!(u > 0.0)) return;
    draw(&c, out, u, view == 1 ? 0.5 * w1 : w2, 0.0, 0.6, 0.6, view);
    Joint_Sketch_Close(out);
}

// A plate shows its face, or only its effective strip when it is a slender
// plate in compression alone.
void Component_Sketch(FILE *out, const Comp9_Rec &c)
{
    const int view = c.tension || c.shear || c.section_class <= 3 ? 1 : 2;
    Component_Sketch(out, c, Comp9_Get_Sketch_Extents, Comp9_Draw_Sketch, view);
}
void Component_Sketch(FILE *out, const Comp11_Rec &c)
{
    Component_Sketch(out, c, Comp11_Get_Sketch_Extents, Comp11_Draw_Sketch, 1);
}
// The bearing sketch shows the bolt pattern in plan.
void Component_Sketch(FILE *out, const Comp12_Rec &c)
{
    Component_Sketch(out, c, Comp12_Get_Sketch_Extents, Comp12_Draw_Sketch, 2);
}

// Runs a step of the set-up before the load cases under a diagnostics scope
// of its own and keeps what it reported in `records`; Replay adds them in a
// load case where the step belongs. Without an open scope nothing is kept.
template <typename Step>
void Capture(std::vector<Diag_Rec> &records, Step step)
{
    records.clear();
    if (!Diag_Active()) {
        step();
        return;
    }
    Diag_List list;
    {
        Diag_Scope scope(&list);
        step();
    }
    records = std::move(list.records);
}

void Replay(const std::vector<Diag_Rec> &records)
{
    for (const Diag_Rec &r : records) Diag_Add(r);
}

// A step of the set-up read by a load case: a case that prints (or may show
// message boxes) runs `report`, the step with its lines; a silent case files
// what the step filed. True where the step passed.
template <typename Report>
bool Read_Step(const Splice_Step_Rec &step, bool prints, Report report)
{
    if (prints)
        report();
    else if (!step.records.empty())
        Replay(step.records);
    return step.passed;
}

// The I-like sections (types 4, 5, 7, 10, 13): flanges and a web.
bool Splice_Is_I_Like(const Xsect_Rec &s) { return Xsect_Is_In_Class(4, s.type) != 0; }

// The part the web plates join: "Träger" when the left beam is a flat bar,
// else "Steg".
const char *Splice_Web_Name(const Joint_Geom_Rec &g)
{
    return g.side[0].section.type == XSECT_FLAT ? "Träger" : "Steg";
}

// A utilisation of a loaded part: force over resistance, rounded; a
// resistance that is not positive gives the failure marker.
double Ratio(double e, double r)
{
    if (!(r > 0.001)) return -1.0;
    return Nachweis_Round_U(e / r);
}

// The fold of the splice: a failed value (the kit's failure markers, or no
// number) replaces and stays, otherwise the larger one.
void Raise(double &field, double u) { field = Nachweis_Max_Case(field, u); }

// Depth of the upper edge of the web plates below the beam's top edge.
double Plate_Top_In_Beam(const Joint_Geom_Rec &g, int side)
{
    const Xsect_Rec &s = g.side[side].section;
    const double b_p = g.plate_group[WEB_GROUP].outer_plate.b;
    const double e = g.splice_plate_offset - b_p / 2 + s.z_s;
    return side == 0 ? e : e - g.splice_axis_offset;
}

// How a check line starts: a "Nachweis:" block of its own, indented under
// the "Nachweis:" of the line above, or at the tab stop alone (the line
// continues a block whose head is printed).
enum class Check_Head { Nachweis, Indented, Tab };

// The one tab stop of the check lines, 9 cm from the margin.
void Set_Check_Tab()
{
    const double tab = 9.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
}

// A slip-resistant bolt carries its shear by friction (category C): its
// resistance is the slip resistance F_s,Rd, which the long-joint factor
// does not reduce.
bool Slip_Resistant(const Comp11_Rec &c11) { return Comp_Bolt_Is_Friction_Grip(&c11.bolt) != 0; }

// Whether the bolts' slots run along the direction (0 horizontal, 1 vertical), so that a bolt
// pushed that way has no bearing resistance: the splice admits no share of bearing along a slot.
bool Slot_Without_Bearing(const Splice_Bolt_Pattern_Rec &pat, int direction)
{
    return Bolt_Slot_Has_No_Bearing(Bolt_Get_Hole_Size(&pat.bolt, direction == 0).bearing_kind, 0.0);
}

// The rule that leaves a bolt in bearing without a shear resistance (a hole with a large
// clearance), or null.
const char *Shear_Rule(const Bolt_Rec &bolt)
{
    return !Comp_Bolt_Is_Friction_Grip(&bolt) && Bolt_Oversized_Has_No_Shear(&bolt)
               ? Bolt_Oversized_No_Shear_Text()
               : nullptr;
}

const char *Bolt_Shear_Symbol(const Bolt_Rec &bolt)
{
    return Comp_Bolt_Is_Friction_Grip(&bolt) ? "F╬\\s,Rd╬r" : "F╬\\v,Rd╬r";
}

// The heading of the bolts' shear check: the slip resistance of
// slip-resistant bolts stands under a heading of its own.
const char *Bolt_Shear_Heading(const Bolt_Rec &bolt)
{
    return Comp_Bolt_Is_Friction_Grip(&bolt) ? "Gleitfestigkeit" : "Abscheren";
}

// The shear resistance of one bolt, printed at detail level D (0 silent).
// At level 1 a bolt in bearing prints its value after "Abschertragfähigkeit";
// a slip-resistant bolt prints its category, its preload and its slip
// resistance with the formula, each on a line of its own, at every level
// that prints: at level 1 the preload's formula is printed anyway, and the
// value alone would read as a shear resistance. Comp11_Calc's code.
[[nodiscard]] int Calc_Bolt_Shear(Comp11_Rec &c11, FILE *out, int D)
{
    const bool slip = Slip_Resistant(c11);
    // A bolt without a shear resistance by its hole states the rule instead of a value.
    if (out && D == 1 && !slip) {
        if (Bolt_Oversized_Has_No_Shear(&c11.bolt))
            Bolt_Print_Oversized_No_Shear(out);
        else
            Doc_Printf(out, "%sAbschertragfähigkeit ", doc_message_prefix);
    }
    if (Comp11_Calc(&c11, D >= 1 ? out : nullptr, D >= 2 || slip ? 1 : 0) != 0) return 1;
    if (D == 1 && !slip) Bolt_Print_Long_Joint_Factor(c11.joint_length, c11.bolt.d, out);
    return 0;
}

// One check line, started as `head` says. A check without a resistance states `rule` where a
// rule of the bolt's hole decided it (no bearing along a slot, no shear in a hole with a large
// clearance), else the failed calculation.
void Print_Check(FILE *out, const char *e_name, const char *r_name, double e, double r, double &field,
                 Check_Head head = Check_Head::Nachweis, const char *rule = nullptr)
{
    const double u = Ratio(e, r);
    if (out && head == Check_Head::Nachweis) Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
    if (out && head == Check_Head::Indented) Doc_Printf(out, "%s          ", doc_message_prefix);
    // The check goes to the diagnostics sink with or without a stream.
    if (Nachweis_U_Failed(u) && rule)
        Doc_Print_Red_Message(out, rule);
    else if (Nachweis_U_Failed(u))
        Doc_Print_Calc_Error(out, Util_Format_Static("%s = 0", r_name));
    else
        Nachweis_Print_Check(out, {"╬t", e_name, "%.2lf kN", 0.001, r_name, "%.2lf kN", 0.001, "U"}, e, r);
    Raise(field, u);
}

struct Beam_Forces {
    double N, M, V;
};

// The net width of a plate in tension, with `holes` the formula of the
// width of its holes.
void Print_Net_Width(FILE *out, double b, double net_width, double t, const char *holes)
{
    Doc_Printf(
        out,
        "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  úb = %s = %.1lf "
        "mm,  d╬\\0╬r = d+úd\n",
        doc_message_prefix, net_width, t, holes ? holes : "", b - net_width);
}

// The kind of load of a plate check (Splice_Plate_Resistance_Rec).
int Plate_Load_Kind(bool tension, bool compression, bool shear)
{
    return 2 * (tension ? 1 : compression ? 2 : 0) + (shear ? 1 : 0);
}

// Basic component 9 of the web plates (plates 1: one plate) or of the bar
// taken as a plate (plates 0) for a kind of load, as its check takes it.
Comp9_Rec Plate_Component(const Joint_Rec &j, const Xsect_Rec &bar, const Splice_Bolt_Pattern_Rec &pat,
                          int plates, bool tension, bool compression, bool shear)
{
    const Plate_Rec &p = j.geom.plate_group[WEB_GROUP].outer_plate;
    Comp9_Rec c{};
    Comp9_Init(&c);
    c.normed = 0;
    c.gamma_M0 = j.gamma.gamma_M0;
    c.gamma_M2 = j.gamma.gamma_M2;
    // The net width loses each hole's width across the force, which runs along the beam.
    const double d0 = Bolt_Get_Hole_Size(&pat.bolt, true).across;
    if (plates) {
        Matl_Copy(&p.material, &c.material);
        c.thickness = p.t;
        c.width = p.b;
    } else {
        // A flat bar with its height, the web of a profile with the plates' width.
        Matl_Copy(&bar.matl, &c.material);
        c.thickness = bar.t_w;
        c.width = Splice_Is_I_Like(bar) ? p.b : bar.h;
    }
    c.length = 2 * c.width;
    c.tension = tension ? 1 : 0;
    c.compression = compression ? 1 : 0;
    c.shear = shear ? 1 : 0;
    c.section_class = 1;
    // Both the plates and the bar are checked on their net width as well
    // (0.9 A_net f_u / gamma_M2 beside A f_y / gamma_M0).
    if (c.tension) c.net_width = c.width - pat.per_row * d0;
    // In compression only holes that their bolts do not fill are deducted.
    if (c.compression) c.compression_net_width = Plate_Compression_Net_Width(&pat.bolt, c.width, pat.per_row);
    return c;
}

// A slip-resistant connection (category C) takes the net section of every
// part its bolts join in tension with N_net,Rd = A_net f_y / gamma_M0
// (EN 1993-1-8 Table 3.2, EN 1993-1-1 6.2.3(4)), checked beside N_t,Rd of
// the component, which keeps 0.9 A_net f_u / gamma_M2: the smaller governs.
// 0 for bearing-type bolts and a plate not in tension, which it does not
// apply to; a plate in tension whose resistance is 0 fails the check.
bool Net_Yield_Applies(const Splice_Bolt_Pattern_Rec &pat, bool tension)
{
    return tension && Comp_Bolt_Is_Friction_Grip(&pat.bolt);
}
double Net_Yield_Resistance(const Comp9_Rec &c, const Splice_Bolt_Pattern_Rec &pat, FILE *out, int D)
{
    if (!Net_Yield_Applies(pat, c.tension != 0)) return 0.0;
    const Plate_Rec plate{c.material, c.thickness, c.width, c.length};
    const Matl_Rec m = Plate_Get_Strengths(&plate);
    return Plate_Calc_Net_Yield_Resistance(c.net_width * c.thickness, m.f_y, c.gamma_M0, out, D);
}

// The component's check and calculation with their lines into out (null:
// silent; `boxes`: the check's message boxes): 0 passed, 1 failed. The
// plates (plates 1) show their sketch where `sketch`; a plate or bar in
// tension names its net width in the detailed report.
int Plate_Component_Report(Comp9_Rec &c, const Joint_Rec &j, int plates, bool tension, FILE *out, int D,
                           int sketch, int boxes)
{
    if (Comp9_Check(&c, out, j.out_opts.extra_info, boxes) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        return 1;
    }
    // The web plates show their sketch; the bar taken as a plate does not.
    if (sketch && plates) Component_Sketch(out, c);
    // The detailed report names the net width of a plate or bar in tension.
    if (out && D >= 2 && tension && c.net_width > 0.1) {
        const std::string holes = std::string("n╬\\2╬r") + doc_multiply_sign + "d╬\\0╬r";
        Print_Net_Width(out, c.width, c.net_width, c.thickness, holes.c_str());
    }
    return Comp9_Calc(&c, D >= 1 ? out : nullptr, D >= 2 ? 1 : 0) != 0 ? 1 : 0;
}

// The resistances of the bar and the plates of beam `side` for every kind of load.
void Setup_Plate_Resistances(const Joint_Rec &j, int side,
                             Splice_Plate_Resistance_Rec (&rec)[2][SPLICE_PLATE_LOAD_KINDS])
{
    const Splice_Bolt_Pattern_Rec &pat = Pattern(j.geom.plate_group[WEB_GROUP], side);
    const Xsect_Rec &bar = j.geom.side[side].section;
    const int D = std::min(j.out_opts.results, 2);
    for (int plates = 0; plates < 2; plates++)
        for (int kind = 0; kind < SPLICE_PLATE_LOAD_KINDS; kind++) {
            Splice_Plate_Resistance_Rec &r = rec[plates][kind];
            r = {};
            const bool tension = kind / 2 == 1;
            Comp9_Rec c = Plate_Component(j, bar, pat, plates, tension, kind / 2 == 2, kind % 2 == 1);
            Capture(r.records,
                    [&] { r.passed = Plate_Component_Report(c, j, plates, tension, nullptr, D, 0, 0) == 0; });
            r.N_t_Rd = c.N_t_Rd;
            r.N_c_Rd = c.N_c_Rd;
            r.V_Rd = c.V_Rd;
            r.N_net_Rd = Net_Yield_Resistance(c, pat, nullptr, 0);
        }
}

// A flat bar of beam `side` between cover plates, the splice of the checks of
// plates in compression: its plate group and bolt pattern (null where beam
// `side` is no flat bar or has no cover plates) and the bar as a plate.
struct Flat_Bar_Splice {
    const Splice_Plate_Group_Rec *grp = nullptr;
    const Splice_Bolt_Pattern_Rec *pat = nullptr;
    Plate_Rec bar_plate{};
};
Flat_Bar_Splice Flat_Bar_Of(const Joint_Rec &j, int side)
{
    Flat_Bar_Splice fb;
    const Splice_Plate_Group_Rec &grp = j.geom.plate_group[WEB_GROUP];
    const Xsect_Rec &bar = j.geom.side[side].section;
    if (bar.type != XSECT_FLAT || !grp.has_outer_plates) return fb;
    fb.grp = &grp;
    fb.pat = &Pattern(grp, side);
    fb.bar_plate = {bar.matl, bar.t_w, bar.h, 2 * bar.h};
    return fb;
}

// The buckling between the bolts of beam `side` (Splice_Buckling_Rec): a
// flat bar with its cover plates. Each distance is the largest the bolts can
// take (along slots the entered one plus the slot's extra length); between
// the rows of a bar the plates and the bar pass the force on row by row, so
// they carry at most (rows - 1)/rows of it, across the gap the plates carry
// all of it.
void Setup_Buckling(const Joint_Rec &j, int side, Splice_Buckling_Rec &rec)
{
    rec = {};
    const Flat_Bar_Splice fb = Flat_Bar_Of(j, side);
    if (!fb.grp) return;
    const Splice_Plate_Group_Rec &grp = *fb.grp;
    const Splice_Bolt_Pattern_Rec &pat = *fb.pat;
    rec.gamma_source = Matl_Gamma_Source_Text(&j.gamma);
    // Horizontal distances run along the bars' force, as the spacing check judges them.
    const auto along = [&](double p) {
        return Bolt_Judge_Distance(&pat.bolt, 'p', p, 1, true, 0.0, 0, false);
    };
    // Each plate with the strengths of its band, as its other checks take them.
    const auto span = [&](const Plate_Rec &plate, double p1, int rows) {
        const Matl_Rec m = Plate_Get_Strengths(&plate);
        return Plate_Calc_Buckling_Between_Bolts(
            along(p1), rows, {plate.t, plate.t * plate.b, m.f_y, m.E, j.gamma.gamma_M0, j.gamma.gamma_M1});
    };
    const Plate_Rec &cover = grp.outer_plate;
    const Plate_Rec &bar_plate = fb.bar_plate;
    rec.applies[SPLICE_BUCKLING_GAP] = true;
    rec.span[SPLICE_BUCKLING_GAP] = span(cover, grp.w1, 0);
    rec.applies[SPLICE_BUCKLING_PLATES] = rec.applies[SPLICE_BUCKLING_BAR] = pat.rows > 1;
    rec.span[SPLICE_BUCKLING_PLATES] = span(cover, pat.p1, pat.rows);
    rec.span[SPLICE_BUCKLING_BAR] = span(bar_plate, pat.p1, pat.rows);
}

// The name of a span of the buckling between the bolts: the part the window
// names, the report's heading and the distance's symbol.
struct Buckling_Span_Name {
    const char *part, *heading, *p_name;
};
constexpr Buckling_Span_Name BUCKLING_SPAN_NAMES[SPLICE_BUCKLING_SPANS] = {
    {"Laschen: Beulen über dem Spalt", "Beulen der Laschen über dem Spalt", "w╬\\1╬r"},
    {"Laschen: Beulen zwischen den Schraubenreihen", "Beulen der Laschen zwischen den Schraubenreihen",
     "p╬\\1╬r"},
    {"Träger: Beulen zwischen den Schraubenreihen", "Beulen des Trägers zwischen den Schraubenreihen",
     "p╬\\1╬r"},
};

// The buckling checks of the plates (plates 1: across the gap and between
// the rows) or of the bar in compression whose distance between bolts needs
// one, each under its heading with its resistance's lines from the standard
// report on; each plate takes half of the force, and between the rows the
// plate or bar its share of it, named in the check line.
void Buckling_Checks(const Splice_Buckling_Rec &rec, int plates, double F_Ed, FILE *out, int D, double &field)
{
    const double n = plates ? 2.0 : 1.0;
    for (int k = 0; k < SPLICE_BUCKLING_SPANS; k++) {
        if ((k == SPLICE_BUCKLING_BAR) == (plates != 0)) continue;
        const Plate_Buckling_Rec &b = rec.span[k];
        if (!rec.applies[k] || !b.needed) continue;
        const Buckling_Span_Name &name = BUCKLING_SPAN_NAMES[k];
        if (out) {
            Doc_Printf(out, "%s╬_%s (EN 1993-1-8 Tabelle 3.3, Fußnote 2)\n", doc_message_prefix,
                       name.heading);
            Plate_Print_Buckling_Between_Bolts(out, b, name.p_name, rec.gamma_source.c_str(), D);
            Set_Check_Tab();
        }
        const Diag_Part_Scope named(name.part);
        const std::string force =
            Plate_Buckling_Force_Text(b, "F╬\\Ed╬r", "F╬\\Ed,p╬r", "%.2lf kN", Unit_N_To_kN(F_Ed));
        Print_Check(out, force.c_str(), plates ? "N╬\\b,Rd╬r/f╬\\a╬r" : "N╬\\b,Rd╬r", b.share * F_Ed,
                    n * b.N_b_Rd, field);
    }
}

// The free edges of beam `side` in compression (Splice_Edge_Rec), each plate
// with the strength of its band.
void Setup_Edges(const Joint_Rec &j, int side, Splice_Edge_Rec &rec)
{
    rec = {};
    const Flat_Bar_Splice fb = Flat_Bar_Of(j, side);
    if (!fb.grp) return;
    const Joint_Geom_Rec &g = j.geom;
    const Xsect_Rec &bar = g.side[side].section;
    const Splice_Bolt_Pattern_Rec &pat = *fb.pat;
    const Plate_Rec &cover = fb.grp->outer_plate;
    const Plate_Rec &bar_plate = fb.bar_plate;
    // The bar's edges as its block tearing takes them.
    const double top = Plate_Top_In_Beam(g, side), across = (pat.per_row - 1) * pat.p2;
    // The outstand's class 3 limit in compression (EN 1993-1-1 Table 5.2).
    double ct[3];
    Sclass_Steel_Ct_Limits(0, 1.0, 1.0, ct);
    rec.applies = true;
    rec.plates =
        Plate_Calc_Free_Edge(&pat.bolt, pat.e2, pat.e22, cover.t, Plate_Get_Strengths(&cover).f_y, ct[2]);
    rec.bar = Plate_Calc_Free_Edge(&pat.bolt, top + pat.e2, bar.h - top - pat.e2 - across, bar.t_w,
                                   Plate_Get_Strengths(&bar_plate).f_y, ct[2]);
}

// The part the window names and the report's heading of a free edge.
const char *Edge_Part(int plates) { return plates ? "Laschen: freier Rand" : "Träger: freier Rand"; }

// The check of the free edge of the plates (plates 1) or of the bar in
// compression where it exceeds the outstand limit, under its heading; an
// edge that keeps it is named once in the report's note.
void Edge_Check(const Splice_Edge_Rec &rec, int plates, FILE *out, double &field)
{
    if (!rec.applies) return;
    const Plate_Edge_Rec &e = plates ? rec.plates : rec.bar;
    if (e.kept) return;
    if (out) {
        Doc_Printf(out, "%s╬_Freier Rand %s (EN 1993-1-8 Tabelle 3.3, Fußnote 2)\n", doc_message_prefix,
                   plates ? "der Laschen" : "des Trägers");
        Set_Check_Tab();
    }
    const Diag_Part_Scope named(Edge_Part(plates));
    Raise(field, Plate_Print_Free_Edge_Check(out, e, "Nachweis: "));
}

// The web plates and the bar as plates through basic component 9, in
// tension or compression and in shear. With plates 1 the resistance of one
// plate is doubled (two plates, half of the force each). The resistances are
// the set-up's for the case's kind of load.
[[nodiscard]] int Plate_Checks(const Joint_Rec &j, const Xsect_Rec &bar, const Splice_Bolt_Pattern_Rec &pat,
                               int plates, const Beam_Forces &f, FILE *out, int D, int sketch, int boxes,
                               const Splice_Plate_Resistance_Rec (&setup)[SPLICE_PLATE_LOAD_KINDS],
                               const Splice_Buckling_Rec &buckling, double &field, double &buckling_field)
{
    const bool tension = f.N > 0.001, compression = f.N<-0.001, shear = std::fabs(f.V)> 0.001;
    const Splice_Plate_Resistance_Rec &pre = setup[Plate_Load_Kind(tension, compression, shear)];
    const double N_t_Rd = pre.N_t_Rd, N_c_Rd = pre.N_c_Rd, V_Rd = pre.V_Rd, N_net_Rd = pre.N_net_Rd;
    // Category C: the net section's own heading and resistance after the component's checks.
    std::optional<Comp9_Rec> net_part;
    const bool passed = Read_Step(pre, out || boxes, [&] {
        Comp9_Rec c = Plate_Component(j, bar, pat, plates, tension, compression, shear);
        // The plates name their load from the standard report on; the bar's
        // heading above stands alone below the detailed report.
        if (out && D >= (plates ? 1 : 2)) {
            Doc_Printf(out, "%s╬_%s%s%s\n", doc_message_prefix,
                       tension       ? "Zug"
                       : compression ? "Druck"
                                     : "",
                       (tension || compression) && shear ? " und " : "", shear ? "Schub" : "");
        }
        if (Plate_Component_Report(c, j, plates, tension, out, D, sketch, boxes) == 0 && out &&
            Net_Yield_Applies(pat, tension))
            net_part = c;
    });
    if (!passed) return 1;
    // "Nachweis:" once at the check tab stop, the further lines indented
    // under it. Each plate takes the share f_a = 1/2 of the forces.
    if (out) Set_Check_Tab();
    bool first = true;
    const auto check = [&](const char *e_name, const char *r_name, double e, double r) {
        Print_Check(out, e_name, r_name, e, r, field, first ? Check_Head::Nachweis : Check_Head::Indented);
        first = false;
    };
    const double n = plates ? 2.0 : 1.0;
    // The diagnostics name the part and, in tension, its resistance as the
    // report heads them, so that the window says which governs.
    {
        const Diag_Part_Scope named(plates ? "Laschen: Zugtragfähigkeit N╬\\t,Rd╬r"
                                           : "Träger: Zugtragfähigkeit N╬\\t,Rd╬r");
        if (tension) check("F╬\\Ed╬r", plates ? "F╬\\t,Rd╬r/f╬\\a╬r" : "F╬\\t,Rd╬r", f.N, n * N_t_Rd);
    }
    const Diag_Part_Scope named(plates ? "Laschen" : "Träger");
    if (compression) check("F╬\\Ed╬r", plates ? "F╬\\c,Rd╬r/f╬\\a╬r" : "F╬\\c,Rd╬r", -f.N, n * N_c_Rd);
    if (shear) check("V╬\\Ed╬r", plates ? "V╬\\Rd╬r/f╬\\a╬r" : "V╬\\Rd╬r", std::fabs(f.V), n * V_Rd);
    if (compression) Buckling_Checks(buckling, plates, -f.N, out, D, buckling_field);
    if (Net_Yield_Applies(pat, tension)) {
        const Diag_Part_Scope net(plates ? "Laschen: Nettoquerschnitt N╬\\net,Rd╬r (Kategorie C)"
                                         : "Träger: Nettoquerschnitt N╬\\net,Rd╬r (Kategorie C)");
        if (out) {
            Doc_Printf(out, "%s╬_Nettoquerschnitt (Schraubenkategorie C, gleitfeste Verbindung)\n",
                       doc_message_prefix);
            if (D >= 1 && net_part) (void)Net_Yield_Resistance(*net_part, pat, out, std::min(D, 2));
        }
        Print_Check(out, "F╬\\Ed╬r", plates ? "N╬\\net,Rd╬r/f╬\\a╬r" : "N╬\\net,Rd╬r", f.N, n * N_net_Rd,
                    field);
    }
    return 0;
}

// Block tearing (EN 1993-1-8 3.10.2, Figure 3.8) of a bolt group in tension;
// the elements library forms the blocks and chooses the equation.
//
// A block tears out only towards a free end that the bolts push it to. The
// bolts of a bar push the cover plates away from the joint, to the plates'
// ends: there the plates tear out, e1 in front of the outer row and the
// tension plane at the row next to the joint. The plates run on across the
// joint, so they have no block there. The bar is pulled back from its end
// at the joint: its block runs from its outer row to that end (e11). Both
// cover plates tear together (t = 2 t_p against the whole force).
//
// The blocks across the width: the central block between the outer bolt
// lines and the two edge strips outside them, each with two shear planes
// along the outer lines, and the block from one edge to the far outer line
// with one shear plane, towards either edge. A block carries the bolts it
// frees: the edge strips the two outer lines of n, 2/n of the force (the
// whole force for two lines), the others the whole force. The block with the
// largest utilisation governs and is printed with the force it carries. A
// hole cutting into an edge or into the next hole leaves no resistance and
// fails the check.
// The blocks' geometry of the plates (plates 1) or the bar of beam `side`.
Bolt_Block_Geom_Rec Block_Geom(const Joint_Rec &j, int side, const Splice_Bolt_Pattern_Rec &pat, int plates)
{
    const Joint_Geom_Rec &g = j.geom;
    const Plate_Rec &p = g.plate_group[WEB_GROUP].outer_plate;
    const Xsect_Rec &bar = g.side[side].section;
    const int n1 = pat.rows, n2 = pat.per_row;
    // The tension plane across the force loses each hole's width across it, a shear plane along
    // a bolt line each hole's length along it.
    const Bolt_Hole_Size_Rec hole = Bolt_Get_Hole_Size(&pat.bolt, true);
    const Matl_Rec &m = plates ? p.material : bar.matl;
    // End distance in the direction of tearing, edge distances across.
    const double e_end = plates ? pat.e1 : pat.e11;
    const double top = Plate_Top_In_Beam(g, side);
    const double across = (n2 - 1) * pat.p2;
    Bolt_Block_Geom_Rec bg;
    bg.pitch.assign(n2 - 1, pat.p2);
    bg.e_first = plates ? pat.e2 : top + pat.e2;
    bg.e_second = plates ? pat.e22 : bar.h - top - pat.e2 - across;
    bg.free_edges = true;
    bg.d_t = hole.across;
    // One shear plane along a bolt line from the tension plane to the end.
    bg.l_v = e_end + (n1 - 1) * pat.p1 - (n1 - 0.5) * hole.along;
    bg.t = plates ? 2 * p.t : bar.t_w;
    bg.f_y = m.f_y;
    bg.f_u = m.f_u;
    bg.gamma_M0 = j.gamma.gamma_M0;
    bg.gamma_M2 = j.gamma.gamma_M2;
    return bg;
}

// The governing block of the plates or the bar of beam `side`: it depends on
// the geometry alone, so Splice_Setup_Cases finds it once for every case.
Splice_Block_Tearing_Rec Governing_Block(const Joint_Rec &j, int side, int plates)
{
    Splice_Block_Tearing_Rec r;
    const Splice_Bolt_Pattern_Rec &pat = Pattern(j.geom.plate_group[WEB_GROUP], side);
    if (pat.rows < 1 || pat.per_row < 1) return r;
    std::vector<Bolt_Block_Rec> blocks;
    const int gov = Bolt_Calc_Block_Patterns(Block_Geom(j, side, pat, plates), &blocks);
    if (gov < 0) return r;
    r.formed = true;
    r.block = blocks[gov];
    return r;
}

void Block_Tearing_Check(const Joint_Rec &j, int side, const Splice_Bolt_Pattern_Rec &pat, int plates,
                         const Splice_Block_Tearing_Rec &governing, double N, FILE *out, int D, double &field)
{
    if (!governing.formed) return;
    const Joint_Geom_Rec &g = j.geom;
    const Plate_Rec &p = g.plate_group[WEB_GROUP].outer_plate;
    const Xsect_Rec &bar = g.side[side].section;
    const int n1 = pat.rows, n2 = pat.per_row;
    const Bolt_Hole_Size_Rec hole = Bolt_Get_Hole_Size(&pat.bolt, true);
    const double d0 = hole.across, d_v = hole.along;
    const Matl_Rec &m = plates ? p.material : bar.matl;
    const double e_end = plates ? pat.e1 : pat.e11;
    const double across = (n2 - 1) * pat.p2;
    // The blocks' geometry for the report's lines.
    const Bolt_Block_Geom_Rec bg = out ? Block_Geom(j, side, pat, plates) : Bolt_Block_Geom_Rec{};
    const Bolt_Block_Rec &q = governing.block;
    const Diag_Part_Scope named(plates ? "Laschen: Blockversagen am Laschenende"
                                       : "Träger: Blockversagen am Trägerende");
    if (out) {
        static const char *const names[] = {"Mittelblock", "Randstreifen", "Block zum oberen Rand",
                                            "Block zum unteren Rand"};
        Doc_Printf(out, "%s╬_Blockversagen am %s (%s)\n", doc_message_prefix,
                   plates ? "Laschenende" : "Trägerende", names[q.kind]);
    }
    if (out && D >= 1) {
        const char *x = doc_multiply_sign;
        const double e = q.kind == BOLT_BLOCK_SECOND_EDGE ? bg.e_second : bg.e_first;
        const std::string nt_text =
            q.kind == BOLT_BLOCK_CENTRAL ? Util_Format_Static("%d%s(%.1lf - %.1lf)", n2 - 1, x, pat.p2, d0)
            : q.kind == BOLT_BLOCK_EDGE_STRIPS
                ? Util_Format_Static("(%.1lf - %.1lf/2) + (%.1lf - %.1lf/2)", bg.e_first, d0, bg.e_second, d0)
                : Util_Format_Static("%.1lf + %.1lf - %.1lf%s%.1lf", e, across, n2 - 0.5, x, d0);
        const std::string v_text = Util_Format_Static("%.1lf + %d%s%.1lf - %.1lf%s%.1lf", e_end, n1 - 1, x,
                                                      pat.p1, n1 - 0.5, x, d_v);
        Doc_Printf(out, "%sl╬\\nt╬r = %s = %.1lf mm,  l╬\\nv╬r = ", doc_message_prefix, nt_text.c_str(),
                   q.l_nt);
        if (q.planes == 2)
            Doc_Printf(out, "2%s(%s) = %.1lf mm", x, v_text.c_str(), q.l_nv);
        else
            Doc_Printf(out, "%s = %.1lf mm", v_text.c_str(), q.l_nv);
        if (plates)
            Doc_Printf(out, ",  t = 2%s%.1lf = %.1lf mm\n", x, p.t, bg.t);
        else
            Doc_Printf(out, ",  t = %.1lf mm\n", bg.t);
        if (q.lengths_ok) Bolt_Print_Block_Tearing(q.centric, q.V_eff, m.f_y, m.f_u, out, D);
    }
    Bolt_Print_Block_Length_Error(out, q);
    const double N_block = N * q.lines_freed / q.lines;
    if (Bolt_Print_Block_Share(out, q, "F")) {
        if (out) Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN(N_block));
        Print_Check(out, "F╬\\Ed,Block╬r", "V╬\\eff,Rd╬r", N_block, q.V_eff, field);
    } else {
        Print_Check(out, "F╬\\Ed╬r", "V╬\\eff,Rd╬r", N, q.V_eff, field);
    }
}

// The working values of the web bolt checks of one beam, shared by the
// steps.
struct Web_Bolt_Work {
    const Joint_Rec &j;
    int side;
    FILE *out;
    int D, sketch;
    const Joint_Geom_Rec &g;
    const Splice_Plate_Group_Rec &grp;
    const Splice_Bolt_Pattern_Rec &pat;
    const Xsect_Rec &bar;
    const Plate_Rec &plate;
    int n;
    bool report;
    // The name of the beam's part the plates join: the bar, or a web.
    const char *name;
    // Bolt positions, resultant forces and their components: the first n
    // entries (at most MAX_WEB_BOLTS); the positions are the set-up's, the
    // forces set to 0 before they are filled.
    const double *x, *z;
    const bool *no_bearing; // per direction, the set-up's
    std::array<double, MAX_WEB_BOLTS> F, Ty, Tz;
    // The packing under the plates, the plates' upper edge in the beam.
    double packing = 0.0, top = 0.0;
    // The left margin before the bolts' report indents it.
    double margin = 0.0;

    Web_Bolt_Work(const Joint_Rec &jr, int s, FILE *o, int d, int sk, const Splice_Web_Bolts_Rec &positions)
        : j(jr), side(s), out(o), D(d), sketch(sk), g(jr.geom), grp(g.plate_group[WEB_GROUP]),
          pat(Pattern(grp, s)), bar(g.side[s].section), plate(grp.outer_plate), n(pat.rows * pat.per_row),
          report(jr.report_pass != 0), name(Splice_Web_Name(g)), x(positions.x), z(positions.z),
          no_bearing(positions.no_bearing)
    {
        // A step of the outer faces is packed on the side it lowers.
        if (s == 1 && grp.step_outer_face > 0.001) packing = grp.step_outer_face;
        if (s == 0 && grp.step_outer_face < -0.001) packing = -grp.step_outer_face;
        top = Plate_Top_In_Beam(g, s);
    }
};

// The web bolts' positions of beam `side` for the set-up: x along the beam
// from the joint axis, z down from the plates' upper edge; row 0 is the row
// nearest the joint.
void Setup_Web_Bolt_Positions(const Joint_Rec &j, int side, Splice_Web_Bolts_Rec &pos)
{
    const Splice_Plate_Group_Rec &grp = j.geom.plate_group[WEB_GROUP];
    const Splice_Bolt_Pattern_Rec &pat = Pattern(grp, side);
    for (int d = 0; d < 2; d++) pos.no_bearing[d] = Slot_Without_Bearing(pat, d);
    const int n = pat.rows * pat.per_row;
    if (n < 1 || n > MAX_WEB_BOLTS) return;
    const double sign = side == 1 ? -1.0 : 1.0;
    for (int i = 0; i < pat.rows; i++)
        for (int k = 0; k < pat.per_row; k++) {
            pos.x[i * pat.per_row + k] = sign * (grp.w1 / 2 + i * pat.p1);
            pos.z[i * pat.per_row + k] = pat.e2 + k * pat.p2;
        }
}

// The bolts' forces at their positions. With intermediate results the
// report lists the bolts as a point section, each bolt's force on a line
// (from detail 2 under the forces the group takes and, at the first bolt,
// the group's values). Returns the bolt with the largest force.
int Web_Bolt_Forces(Web_Bolt_Work &w, const Beam_Forces &f, double M_star)
{
    const Xsect_Rec &bar = w.bar;
    const int n = w.n;
    const double s = w.side == 1 ? -1.0 : 1.0;
    for (auto *a : {&w.F, &w.Ty, &w.Tz}) std::fill_n(a->begin(), n, 0.0);
    // The reference point: the middle of the plates, for a profile carried
    // to the middle of its clear web.
    double z_ref = w.plate.b / 2 - w.g.splice_plate_offset;
    if (Splice_Is_I_Like(bar)) {
        const double e_w = (bar.h - bar.t_fo - bar.t_fu) / 2 + bar.t_fo - bar.z_s;
        z_ref += w.side == 1 ? e_w + w.g.splice_axis_offset : e_w;
    }
    FILE *list = w.D >= 1 && w.j.out_opts.intermediate ? w.out : nullptr;
    if (list) {
        const double tabs[5] = {12, 25, 38, 53, 68};
        Doc_Set_Tabs(2, nullptr, tabs, 5);
        Doc_Printf(list, "%s╬_Punktequerschnitt\n", doc_message_prefix);
        if (w.D >= 2) {
            Doc_Set_Left_Indent(w.margin + 0.3);
            Doc_Printf(list, "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n",
                       doc_message_prefix, Unit_N_To_kN(f.N), Unit_Nmm_To_kNm(M_star), Unit_N_To_kN(f.V));
        }
    }
    // Without the list every bolt's force comes from one call, the same bits
    // as a call per bolt.
    if (!list)
        Xsect_Calc_Bolt_Group_Components(n, w.x, w.z, nullptr, -s * f.N, s * f.V, s * M_star, 0.0, z_ref, 0,
                                         w.Ty.data(), w.Tz.data(), w.F.data());
    for (int b = 0; b < n && list; b++)
        w.F[b] =
            Xsect_Calc_Bolt_Group_Forces(n, w.x, w.z, nullptr, -s * f.N, s * f.V, s * M_star, 0.0, z_ref, b,
                                         0, &w.Ty[b], &w.Tz[b], nullptr, list, w.D >= 2 && b == 0 ? 1 : 0);
    int governing = 0;
    for (int b = 1; b < n; b++)
        if (w.F[b] > w.F[governing]) governing = b;
    return governing;
}

// Double shear, one web bolt of beam `side`, as its check takes it; the
// joint length lets EN 1993-1-8 3.8 reduce it.
Comp11_Rec Web_Bolt_Shear_Component(const Web_Bolt_Work &w)
{
    const Joint_Rec &j = w.j;
    const Splice_Bolt_Pattern_Rec &pat = w.pat;
    Comp11_Rec c11{};
    Comp11_Init(&c11);
    c11.normed = 0;
    c11.gamma_M2 = j.gamma.gamma_M2;
    c11.gamma_M3 = j.gamma.gamma_M3;
    c11.shear_options = pat.thread_in_shear_plane == 1 ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&pat.bolt, &c11.bolt);
    c11.shear_planes = 2;
    c11.bolt_count = 1;
    c11.joint_length = (w.plate.l - w.g.splice_gap) / 2 - pat.e1 - pat.e11;
    c11.packing_thickness = w.packing;
    return c11;
}

// The web bolt's check and calculation with their lines into w.out (null:
// silent): 0 passed, 1 failed. The long-joint reduction can govern: the
// standard report names it too.
int Web_Bolt_Shear_Report(const Web_Bolt_Work &w, Comp11_Rec &c11)
{
    if (Comp11_Check(&c11, w.out, w.j.out_opts.extra_info, 0) != 0) {
        Doc_Print_Data_Check_Error(w.out, "");
        return 1;
    }
    if (w.sketch) Component_Sketch(w.out, c11);
    return Calc_Bolt_Shear(c11, w.out, w.D) != 0 ? 1 : 0;
}

// The shear resistance of a web bolt of beam `side`, silently, for the cases.
void Setup_Web_Bolt_Shear(const Joint_Rec &j, int side, const Splice_Web_Bolts_Rec &positions,
                          Splice_Resistance_Rec &rec)
{
    const Web_Bolt_Work w(j, side, nullptr, std::min(j.out_opts.results, 2), 0, positions);
    rec = {};
    Comp11_Rec c11 = Web_Bolt_Shear_Component(w);
    Capture(rec.records, [&] { rec.passed = Web_Bolt_Shear_Report(w, c11) == 0; });
    rec.R = c11.F_v_Rd;
}

// Double shear, one bolt, against the largest bolt force, with the set-up's
// resistance. 1 when the check could not be carried out.
[[nodiscard]] int Check_Web_Bolt_Shear(Web_Bolt_Work &w, int governing, const Splice_Resistance_Rec &setup,
                                       Splice_Part_Result_Rec &web)
{
    const Joint_Rec &j = w.j;
    FILE *out = w.out;
    const double F_v_Rd = setup.R;
    const bool passed = Read_Step(setup, out != nullptr, [&] {
        Comp11_Rec c11 = Web_Bolt_Shear_Component(w);
        const bool listed = w.D >= 1 && j.out_opts.intermediate;
        Doc_Set_Left_Indent(w.margin);
        if (listed && w.sketch) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬_%s\n", doc_message_prefix, Bolt_Shear_Heading(w.pat.bolt));
        if (w.D >= 2) Doc_Set_Left_Indent(w.margin + 0.3);
        (void)Web_Bolt_Shear_Report(w, c11);
    });
    if (!passed) return 1;
    if (!w.report) return 0;
    // With the bolts' forces listed, the line names the governing bolt (the
    // name is wanted where the line is printed or filed).
    const bool named = w.D >= 1 && j.out_opts.intermediate && (out || Diag_Active());
    const std::string e_name = named ? Util_Format_Static("F╬\\Ed╬r = T╬\\%d╬r", governing + 1) : "F╬\\Ed╬r";
    if (out) Set_Check_Tab();
    // The slip resistance is a check of its own, which the verdict names so.
    double &field = Comp_Bolt_Is_Friction_Grip(&w.pat.bolt) ? web.u_bolt_slip : web.u_bolt_shear;
    Print_Check(out, e_name.c_str(), Bolt_Shear_Symbol(w.pat.bolt), w.F[governing], F_v_Rd, field,
                Check_Head::Nachweis, Shear_Rule(w.pat.bolt));
    return 0;
}

// The smallest resistances of bolt b horizontally and vertically: the bar
// once, the plates twice. The end distance of the bar lies at the row
// nearest the joint, that of the plates at their outer end; the bar's edge
// distances across are measured from its own edges. o receives the
// component lines (null: silent); ply_F_b (may be null) the four resistances
// of one ply: bar horizontal, bar vertical, one plate horizontal, one plate
// vertical. A ply whose input check fails prints the check's lines to
// check_o (null: silent) at every detail level and ends the bolt's plies,
// as the plates' own checks do.
enum class Ply_Status { ok, input_error, calc_error };
Ply_Status Web_Bearing_Resistances(const Web_Bolt_Work &w, int b, FILE *o, FILE *check_o, double F_b[2],
                                   double *ply_F_b = nullptr)
{
    const Splice_Bolt_Pattern_Rec &pat = w.pat;
    const Xsect_Rec &bar = w.bar;
    const int i = b / pat.per_row, k = b % pat.per_row;
    // A flat bar has its own edges across; the web of a profile has none.
    const double bar_e2 = Splice_Is_I_Like(bar) ? 0.0 : std::min(w.top + w.z[b], bar.h - w.top - w.z[b]);
    const bool first_k = k == 0, last_k = k == pat.per_row - 1;
    double plate_e2 = 0.0;
    if (first_k) plate_e2 = pat.e2;
    if (last_k) plate_e2 = first_k ? std::min(pat.e2, pat.e22) : pat.e22;
    struct Ply {
        int plate;
        double e1, e2, p1, p2;
    };
    const double p1 = pat.rows > 1 ? pat.p1 : 0.0, p2 = pat.per_row > 1 ? pat.p2 : 0.0;
    const double bar_e1 = i == 0 ? pat.e11 : 0.0, plate_e1 = i == pat.rows - 1 ? pat.e1 : 0.0;
    const double bar_e2_here = (first_k || last_k) ? bar_e2 : 0.0;
    const Ply plies[4] = {{0, bar_e1, bar_e2_here, p1, p2},
                          {0, bar_e2_here, bar_e1, p2, p1},
                          {1, plate_e1, plate_e2, p1, p2},
                          {1, plate_e2, plate_e1, p2, p1}};
    F_b[0] = F_b[1] = 0.0;
    Ply_Status status = Ply_Status::ok;
    bool none[2] = {false, false}; // a direction along the slots: no bearing resistance
    for (int q = 0; q < 4; q++) {
        const Ply &ply = plies[q];
        Comp12_Rec c12{};
        Comp12_Init(&c12);
        c12.normed = 0;
        c12.gamma_M2 = w.j.gamma.gamma_M2;
        Bolt_Copy(&pat.bolt, &c12.bolt);
        // A slot is across or along this ply's force by its own direction.
        c12.bolt.kind_of_hole = Bolt_Get_Hole_Size(&pat.bolt, q % 2 == 0).bearing_kind;
        c12.packing_thickness = w.packing;
        Plate_Init(&c12.plate);
        if (ply.plate) {
            Plate_Copy(&w.plate, &c12.plate);
        } else {
            c12.plate.t = bar.t_w;
            c12.plate.b = bar.h;
            c12.plate.l = w.plate.l;
            Matl_Copy(&bar.matl, &c12.plate.material);
        }
        c12.bolts_per_row_1 = c12.bolts_per_row_2 = 1;
        c12.e1 = ply.e1;
        c12.e2 = ply.e2;
        c12.p1 = ply.p1;
        c12.p2 = ply.p2;
        c12.shear_planes = 2;
        c12.single_row_single_shear = 0;
        // The part (the bar or the web, then one of the two plates) on a line
        // of its own, the direction before the component's lines.
        if (o) {
            if (q == 0 || q == 2) Doc_Printf(o, "%s%s\n", doc_message_prefix, q == 0 ? w.name : "je Lasche");
            Doc_Printf(o, q % 2 == 0 ? "%shorizontal: ╬t" : "%svertikal: ╬t", doc_message_prefix);
        }
        if (o && w.sketch) Component_Sketch(o, c12);
        if (Comp12_Check(&c12, check_o, w.j.out_opts.extra_info, 0) != 0) {
            Doc_Print_Data_Check_Error(check_o, "");
            return Ply_Status::input_error;
        }
        // A slot along this direction bears nothing (EN 1993-1-8 Table 3.4 note 1): the ply's
        // line states the rule at every level, and the direction has no resistance, which
        // fails only a bolt pushed so.
        if (Slot_Without_Bearing(pat, q % 2)) {
            if (o) Doc_Printf(o, "%s (F╬\\b,Rd╬r = 0)\n", Bolt_Slot_No_Bearing_Text());
            none[q % 2] = true;
            if (ply_F_b) ply_F_b[q] = 0.0;
            continue;
        }
        if (o && w.D == 1) Doc_Printf(o, "%sLochleibungstragfähigkeit ", doc_message_prefix);
        if (Comp12_Calc(&c12, o, w.D >= 2 ? 1 : 0) != 0) {
            status = Ply_Status::calc_error;
            continue;
        }
        if (ply_F_b) ply_F_b[q] = c12.F_b_Rd;
        const double r = ply.plate ? 2 * c12.F_b_Rd : c12.F_b_Rd;
        double &kept = F_b[q % 2];
        if (r > 0.001 && (kept <= 0.0 || r < kept)) kept = r;
    }
    for (int d = 0; d < 2; d++)
        if (none[d]) F_b[d] = 0.0;
    return status;
}

// The utilisation of bolt b in bearing: the larger of its two directions.
double Web_Bearing_U(const Web_Bolt_Work &w, int b, const double F_b[2])
{
    double u = 0.0;
    if (std::fabs(w.Ty[b]) > 0.001) Raise(u, Ratio(std::fabs(w.Ty[b]), F_b[0]));
    if (std::fabs(w.Tz[b]) > 0.001) Raise(u, Ratio(std::fabs(w.Tz[b]), F_b[1]));
    return u;
}

// The bearing resistances of every web bolt of beam `side`, silently; none
// without web plates, whose bolts are not checked.
void Setup_Web_Bearing(const Joint_Rec &j, int side, const Splice_Web_Bolts_Rec &positions,
                       Splice_Web_Bearing_Rec &rec)
{
    const Web_Bolt_Work w(j, side, nullptr, 0, 0, positions);
    const bool checked = w.grp.has_outer_plates && w.n >= 1 && w.n <= MAX_WEB_BOLTS;
    rec.n = checked ? w.n : 0;
    for (int b = 0; b < rec.n; b++)
        Capture(rec.records[b], [&] {
            rec.ok[b] =
                Web_Bearing_Resistances(w, b, nullptr, nullptr, rec.F_b[b], rec.ply[b]) == Ply_Status::ok;
        });
}

// A sweep over the bolts' resistances set up before the cases finds the bolt
// with the largest bearing utilisation (the first of equal ones; a failed
// bolt at once): that bolt governs the side, so it is the one the report
// shows.
int Governing_Web_Bearing(const Web_Bolt_Work &w, const Splice_Web_Bearing_Rec &bearing, bool &failed,
                          double &u_bearing)
{
    int governing_bearing = 0;
    for (int b = 0; b < w.n && b < bearing.n; b++) {
        Replay(bearing.records[b]);
        const double *F_b = bearing.F_b[b];
        const bool ok = bearing.ok[b];
        if (!ok) failed = true;
        if (!w.report) continue;
        const double u = ok ? Web_Bearing_U(w, b, F_b) : -1.0;
        const double before = u_bearing;
        Raise(u_bearing, u);
        if (b == 0 || u_bearing != before) governing_bearing = b;
        if (Nachweis_U_Failed(u)) break;
    }
    return governing_bearing;
}

// The M12 rule's condition on the bolt group (EN 1993-1-8 3.6.1(5)) of a bolt in bearing, for
// the bar and for the two cover plates together: the group's bearing resistance along the force,
// n·min F_b,h,Rd over its bolts (the force the bearing check of the governing bolt admits with
// equal bolt forces), at least the group's shear resistance n·F_v,Rd (with the rule's 0.85). A
// line each, and false where one is not kept. Slip-resistant bolts carry the force by friction
// and have no shear resistance here; a bolt without a resistance fails on its own.
bool Clearance_Group(const Web_Bolt_Work &w, const Splice_Web_Bearing_Rec &bearing, double F_v_Rd)
{
    const Bolt_Rec &bolt = w.pat.bolt;
    if (!Bolt_Get_Clearance_Factor(&bolt, nullptr) || Comp_Bolt_Is_Friction_Grip(&bolt) || !w.report)
        return true;
    if (w.n < 1 || bearing.n < w.n || !(F_v_Rd > 0.001)) return true;
    double bar = bearing.ply[0][0], plates = 2 * bearing.ply[0][2];
    for (int b = 0; b < w.n; b++) {
        if (!bearing.ok[b]) return true;
        bar = std::min(bar, bearing.ply[b][0]);
        plates = std::min(plates, 2 * bearing.ply[b][2]);
    }
    if (!(bar > 0.001 && plates > 0.001)) return true;
    const std::string b_name = Nachweis_Format_Text("%d%smin F╬\\b,h,Rd╬r", w.n, doc_multiply_sign);
    const std::string v_name = Nachweis_Format_Text("%d%sF╬\\v,Rd╬r", w.n, doc_multiply_sign);
    Nachweis_Outcome_List list;
    bool kept = Bolt_Judge_Clearance_Group(
        &bolt, {w.name, b_name.c_str(), w.n * bar, v_name.c_str(), w.n * F_v_Rd}, &list);
    if (!Bolt_Judge_Clearance_Group(
            &bolt, {"Laschen", b_name.c_str(), w.n * plates, v_name.c_str(), w.n * F_v_Rd}, &list))
        kept = false;
    Nachweis_Report_Outcomes(w.out, list, 0, 0);
    return kept;
}

// The detailed report shows every bolt, the others the governing one.
void Print_Web_Bearing(const Web_Bolt_Work &w, int governing_bearing)
{
    FILE *out = w.out;
    for (int b = 0; b < w.n; b++) {
        if (w.D <= 1 && b != governing_bearing) continue;
        // The detailed report names every bolt; the standard report shows
        // the governing one on a line of its own, the minimal one its check.
        if (w.D >= 2)
            Doc_Printf(out, "%sSchraube %d:  \n", doc_message_prefix, b + 1);
        else if (w.D == 1)
            Doc_Printf(out, "\n");
        double F_b[2], ply[4] = {0.0, 0.0, 0.0, 0.0};
        const Ply_Status status = Web_Bearing_Resistances(w, b, w.D >= 1 ? out : nullptr, out, F_b, ply);
        // The input check's line stands for the bolt: no resistance follows.
        if (status == Ply_Status::input_error) break;
        const bool ok = status == Ply_Status::ok;
        // Each direction: the bar once against both cover plates together.
        const char *x = doc_multiply_sign;
        Doc_Printf(
            out,
            "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,h,Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN,  "
            "min F╬\\b,v,Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n",
            doc_message_prefix, Unit_N_To_kN(ply[0]), x, Unit_N_To_kN(ply[2]), Unit_N_To_kN(F_b[0]),
            Unit_N_To_kN(ply[1]), x, Unit_N_To_kN(ply[3]), Unit_N_To_kN(F_b[1]));
        if (!ok) {
            Doc_Print_Calc_Error(out, "");
            break;
        }
        double unused = 0.0;
        // One "Nachweis:" over both directions, each line at the tab stop; a
        // direction without utilisation has no line, a failed one shows, and
        // no line at all leaves out the head. With intermediate results the
        // force is named as the bolt's component.
        const bool named = w.D >= 1 && w.j.out_opts.intermediate;
        Check_Head head = Check_Head::Nachweis;
        const double T[2] = {std::fabs(w.Ty[b]), std::fabs(w.Tz[b])};
        for (int d = 0; d < 2; d++) {
            // A direction without force has no check, also where slots along it bear nothing.
            if (!(T[d] > 0.001)) continue;
            const double u = Ratio(T[d], F_b[d]);
            if (!(u > 0.001 || Nachweis_U_Failed(u))) continue;
            const std::string e_name =
                named ? Util_Format_Static("F╬\\Ed╬r = |T╬\\%s,%d╬r|", d == 0 ? "y" : "z", b + 1)
                      : "F╬\\Ed╬r";
            Print_Check(out, e_name.c_str(), "F╬\\b,Rd╬r", T[d], F_b[d], unused, head,
                        w.no_bearing[d] ? Bolt_Slot_No_Bearing_Text() : nullptr);
            head = Check_Head::Tab;
        }
    }
}

// The plastic shear resistance over the plate height: the bar (or a
// profile's web) against both cover plates (EN 1993-1-1 6.2.6, gross
// section), with its lines into o (null: silent).
double Plate_Height_Shear_Resistance(const Web_Bolt_Work &w, FILE *o)
{
    const Xsect_Rec &bar = w.bar;
    const Plate_Rec &plate = w.plate;
    const double gM0 = w.j.gamma.gamma_M0;
    // Each resistance line follows on the line naming its part: the bar or
    // a profile's web, then one cover plate.
    if (o) Doc_Printf(o, "%s%s: ╬t", doc_message_prefix, w.name);
    const double V_bar = Plate_Calc_Shear_Resistance(bar.matl.f_y, bar.matl.f_u, bar.t_w, plate.b, plate.b,
                                                     gM0, 0.0, o, w.D, "V╬\\pl,Rd╬r");
    if (o) Doc_Printf(o, "%sje Lasche: ╬t", doc_message_prefix);
    const double V_plate = Plate_Calc_Shear_Resistance(plate.material.f_y, plate.material.f_u, plate.t,
                                                       plate.b, plate.b, gM0, 0.0, o, w.D, "V╬\\pl,Rd╬r");
    const double V_Rd = std::min(V_bar, 2 * V_plate);
    if (o)
        Doc_Printf(o, "%sMinimale Schubtragfähigkeit:  min V╬\\Rd╬r = min(%.2lf, 2%s%.2lf) = %.2lf kN\n",
                   doc_message_prefix, Unit_N_To_kN(V_bar), doc_multiply_sign, Unit_N_To_kN(V_plate),
                   Unit_N_To_kN(V_Rd));
    return V_Rd;
}

// That resistance of beam `side`, silently, for the cases.
void Setup_Plate_Height_Shear(const Joint_Rec &j, int side, const Splice_Web_Bolts_Rec &positions,
                              Splice_Resistance_Rec &rec)
{
    const Web_Bolt_Work w(j, side, nullptr, std::min(j.out_opts.results, 2), 0, positions);
    rec = {};
    Capture(rec.records, [&] { rec.R = Plate_Height_Shear_Resistance(w, nullptr); });
    rec.passed = true;
}

// Plastic shear over the plate height in the middle of the bolt pattern
// (EN 1993-1-1 6.2.6, gross section), with the set-up's resistance.
void Check_Shear_Over_Plate_Height(const Web_Bolt_Work &w, const Splice_Resistance_Rec &setup,
                                   Splice_Part_Result_Rec &web)
{
    FILE *out = w.out;
    const int D = w.D;
    const Plate_Rec &plate = w.plate;
    double sum = 0.0;
    for (int b = 0; b < w.n; b++) sum += std::hypot(w.Ty[b], w.Tz[b]);
    const double V_Ed = sum / 2;
    if (out) {
        Set_Check_Tab();
        Doc_Printf(out, "%s╬_max. Schubbeanspruchung in Mitte des Schraubenbilds\n", doc_message_prefix);
        if (D >= 2) {
            Doc_Printf(out, "%s╬Splastischer Nachweis bezogen auf die Laschenbreite h = %.1lf mm\n",
                       doc_message_prefix, plate.b);
            Doc_Set_Left_Indent(w.margin + 0.3);
        }
        if (D >= 1)
            Doc_Printf(out, "%smax V╬\\Ed╬r ¸ ▓(T╬\\y,i╬r²+T╬\\z,i╬r²)╬/1/2╬r/2 = %.2lf kN\n",
                       doc_message_prefix, Unit_N_To_kN(V_Ed));
    }
    FILE *o = D >= 1 ? out : nullptr;
    Read_Step(setup, o != nullptr, [&] { Plate_Height_Shear_Resistance(w, o); });
    const double V_Rd = setup.R;
    if (w.report) Print_Check(out, "max V╬\\Ed╬r", "min V╬\\Rd╬r", V_Ed, V_Rd, web.u_bolt_shear);
}

// The rule of the bolts' holes that leaves the loaded web bolts without a resistance: none in
// shear in a hole with a large clearance, none in bearing where a bolt is pushed along its slot;
// null where no such rule applies.
const char *Web_Bolt_Rule(const Web_Bolt_Work &w)
{
    bool loaded = false, along_slot = false;
    for (int b = 0; b < w.n; b++) {
        loaded = loaded || w.F[b] > 0.001;
        along_slot = along_slot || (std::fabs(w.Ty[b]) > 0.001 && w.no_bearing[0]) ||
                     (std::fabs(w.Tz[b]) > 0.001 && w.no_bearing[1]);
    }
    if (loaded && Shear_Rule(w.pat.bolt)) return Shear_Rule(w.pat.bolt);
    return along_slot ? Bolt_Slot_No_Bearing_Text() : nullptr;
}

// The web bolts of beam `side`: forces, double shear, bearing in the two
// directions and the plastic shear over the plate height. 1 when a check
// could not be carried out or failed for want of a resistance; *rule (may be null) then
// receives the rule of the holes that decided it (Web_Bolt_Rule), or null.
[[nodiscard]] int Bolt_Checks(const Joint_Rec &j, const Splice_Case_Setup_Rec &setup, int side,
                              const Beam_Forces &f, double M_star, FILE *out, int D, int sketch,
                              Splice_Part_Result_Rec &web, const char **rule)
{
    if (rule) *rule = nullptr;
    Web_Bolt_Work w(j, side, out, D, sketch, setup.web_bolts[side]);
    if (w.n < 1 || w.n > MAX_WEB_BOLTS) {
        Doc_Print_Calc_Error(out,
                             Util_Format_Static("%d Schrauben je Träger (1 bis %d)", w.n, MAX_WEB_BOLTS));
        return 1;
    }
    w.margin = Doc_Get_Left_Indent();
    if (out) {
        if (D >= 2) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬HSchrauben\n", doc_message_prefix);
    }
    const int governing = Web_Bolt_Forces(w, f, M_star);
    if (rule) *rule = Web_Bolt_Rule(w);
    // The diagnostics name each check's part as the verdict names it.
    std::optional<Diag_Part_Scope> named(std::in_place, Comp_Bolt_Is_Friction_Grip(&w.pat.bolt)
                                                            ? "Schrauben (Gleitfestigkeit)"
                                                            : "Schrauben (Abscheren)");
    if (Check_Web_Bolt_Shear(w, governing, setup.web_bolt_shear[side], web)) {
        if (out) Doc_Set_Left_Indent(w.margin);
        return 1;
    }

    if (out) {
        // The bearing head stands on the page of the bolt it shows.
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Doc_Set_Left_Indent(w.margin);
        if (sketch) Doc_Add_Space(0.3);
        // The detailed report says that the directions are checked apart.
        Set_Check_Tab();
        Doc_Printf(out, "%s╬_Lochleibung╬r%s\n", doc_message_prefix,
                   w.D >= 2 ? " (getrennt nach den Richtungen)" : "");
        if (w.D >= 2) Doc_Set_Left_Indent(w.margin + 0.3);
        // The detailed lines state the oversized hole's factor with each value, the others once.
        if (w.D <= 1 && Bolt_Oversized_Bearing_Reduced(&w.pat.bolt))
            Bolt_Print_Oversized_Bearing_Reduction(out);
    }
    bool failed = false;
    double u_bearing = 0.0;
    named.emplace("Schrauben (Lochleibung)");
    const int governing_bearing = Governing_Web_Bearing(w, setup.bearing[side], failed, u_bearing);
    if (out && w.report) Print_Web_Bearing(w, governing_bearing);
    if (!Clearance_Group(w, setup.bearing[side], setup.web_bolt_shear[side].R)) {
        failed = true;
        if (rule && !*rule) *rule = Bolt_Clearance_Group_Failed_Text();
    }
    if (out) Doc_Set_Left_Indent(w.margin);
    if (w.report) Raise(web.u_bolt_bearing, u_bearing);
    if (Nachweis_U_Failed(u_bearing)) failed = true;

    named.emplace("Schub in Mitte des Schraubenbilds");
    if (w.pat.rows > 1) Check_Shear_Over_Plate_Height(w, setup.plate_height_shear[side], web);
    if (Nachweis_U_Failed(web.u_bolt_shear) || Nachweis_U_Failed(web.u_bolt_slip)) failed = true;
    // Room after the bolts before what follows.
    if (out) {
        Doc_Set_Left_Indent(w.margin);
        if (w.pat.rows > 1 && sketch && D >= 1) Doc_Add_Space(0.6);
        if (w.pat.rows <= 1 && D >= 1) Doc_Add_Space(0.3);
    }
    return failed ? 1 : 0;
}

bool Flange_Takes_Part(const Joint_Geom_Rec &g, int group, double sigma)
{
    return g.plate_group[group].has_outer_plates || (g.splice_contact == 1 && sigma < -0.001);
}

// The heading of the stresses at the cut section with the beam's forces.
void Print_Cut_Stress_Heading(FILE *out, const Beam_Forces &f)
{
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading(out, report_heading_level, "Elastische Spannungen am Nettoquerschnitt");
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%sN╬\\Ed╬r = %.2lf kN", doc_message_prefix, Unit_N_To_kN(f.N));
    if (std::fabs(f.M) > 0.001) Doc_Printf(out, ",  M╬\\y,Ed╬r = %.2lf kNm", Unit_Nmm_To_kNm(f.M));
    Doc_Printf(out, "\n");
}

// The working values of the verification of one beam, shared by its steps.
struct Beam_Work {
    Joint_Rec &j;
    // What the cases share (the beam's and its web plates' cut sections, the
    // governing blocks), set up before the cases.
    const Splice_Case_Setup_Rec &setup;
    const Splice_Cut_Set_Rec &cut_set, &plate_cut_set;
    int side;
    Joint_Result_Rec &r;
    FILE *out;
    int D;
    Joint_Geom_Rec &g;
    Joint_Result_Side_Rec &res;
    Splice_Part_Result_Rec &web;
    const Xsect_Rec &bar;
    const Splice_Plate_Group_Rec &grp;
    const Splice_Bolt_Pattern_Rec &pat;
    // The part the web plates join: "Träger" for a flat bar, else "Steg".
    const char *name;
    bool flat_left;
    bool i_like;
    // The explanatory sketches are drawn only in the standard and detailed reports.
    int sketch;
    // Whether the plates' input checks may show message boxes.
    int boxes;
    // The beam's forces, the stresses of its cut section and the forces of
    // its web part; M_star is the web moment the bolts take.
    Beam_Forces f{};
    Splice_Cut_Stress_Rec cut{};
    Beam_Forces wf{};
    bool bending = false;
    double M_star = 0.0;
    int failed = 0;

    Beam_Work(Joint_Rec &jr, const Splice_Case_Setup_Rec &shared, int s, Joint_Result_Rec &result, FILE *o,
              int d, int b)
        : j(jr), setup(shared), cut_set(shared.beam[s]), plate_cut_set(shared.plate[s]), side(s), r(result),
          out(o), D(d), g(jr.geom), res(result.sides[s]), web(res.web), bar(g.side[s].section),
          grp(g.plate_group[WEB_GROUP]), pat(Pattern(grp, s)), name(Splice_Web_Name(g)),
          flat_left(g.side[0].section.type == XSECT_FLAT), i_like(Splice_Is_I_Like(bar)),
          sketch(d >= 1 ? jr.out_opts.explanatory : 0), boxes(b)
    {}
};

// The forces of the beam from the other beam's block, turned round; values
// below 10 N (10 kNm for M) count as 0.
Beam_Forces Calc_Beam_Forces(const Joint_Result_Rec &r, int side)
{
    const Joint_Result_Side_Rec &forces = r.sides[side == 1 ? 0 : 1];
    Beam_Forces f{-forces.n_d, -forces.m_d, forces.v_d};
    if (std::fabs(f.N) * 0.001 < 0.01) f.N = 0.0;
    if (std::fabs(f.M) * 1e-6 < 0.01) f.M = 0.0;
    if (std::fabs(f.V) * 0.001 < 0.01) f.V = 0.0;
    return f;
}

// The stresses of the beam's cut section with its holes; 1 when they cannot
// be found.
[[nodiscard]] int Calc_Cut_Stresses(Beam_Work &w)
{
    const int points = w.j.out_opts.intermediate;
    const bool points_heading = w.out && w.D >= 1 && points;
    if (points_heading) Print_Cut_Stress_Heading(w.out, w.f);
    const int cut_failed =
        Splice_Eval_Cut_Stresses(&w.g, &w.cut_set, &w.cut, w.f.N, w.f.M, w.out, w.D, points);
    if (points_heading) Doc_Add_Space(0.3);
    if (cut_failed == 0) return 0;
    Nachweis_Red_Line(w.out, NACHWEIS_RED_CALC, "Querschnittsspannungen nicht ermittelbar");
    return 1;
}

// The forces of the web part: the parts of a profile share the beam's
// forces, and its flanges are checked with their plates; the whole force of
// a flat bar goes to the web part. 1 when the split failed.
[[nodiscard]] int Calc_Part_Forces(Beam_Work &w)
{
    Joint_Geom_Rec &g = w.g;
    const Beam_Forces &f = w.f;
    if (w.i_like) {
        const Splice_Split_Parts_Rec parts{Flange_Takes_Part(g, 0, w.cut.sigma_top_flange),
                                           w.grp.has_outer_plates != 0,
                                           Flange_Takes_Part(g, 2, w.cut.sigma_bottom_flange)};
        const int split =
            w.j.split_by_plates == 1
                ? Splice_Split_By_Plates(&g, w.side, &parts, w.cut.sigma_top_flange,
                                         w.cut.sigma_bottom_flange, f.N, f.M, f.V, &w.res, w.out, w.D,
                                         w.sketch)
                : Splice_Split_By_Profile(&g, w.side, &parts, f.N, f.M, f.V, &w.res, w.out, w.D, w.sketch);
        if (split != 0) return 1;
        const Matl_Gamma_Rec &gm = w.j.gamma;
        for (int flange : {1, 3})
            if (Splice_Check_Flange_Plates(&g, &w.cut, &w.r, gm.gamma_M0, gm.gamma_M2, gm.gamma_M3, w.side,
                                           flange, w.out, w.D, w.sketch, w.j.out_opts.extra_info,
                                           w.j.out_opts.intermediate) != 0)
                w.failed = 1;
    } else {
        w.web.normal_force = f.N;
        w.web.moment = f.M + f.N * g.splice_plate_offset;
        w.web.shear_force = f.V;
        Splice_Print_Flat_Bar_Forces(w.out, w.D, g.splice_plate_offset, &w.web);
    }
    w.wf = {w.web.normal_force, w.web.moment, w.web.shear_force};
    return 0;
}

void Print_Web_Forces(const Beam_Work &w)
{
    FILE *out = w.out;
    if (!out) return;
    const Beam_Forces &wf = w.wf;
    const char *P = doc_message_prefix;
    if (!w.flat_left && w.D >= 1) Doc_Add_Space(0.3);
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    if (w.D == 0) {
        Doc_Printf(out, "%s╬H╬_%s\n", P, w.name);
        return;
    }
    Oli_Printf_Heading(out, report_heading_level, "%s", w.name);
    Doc_Add_Space(0.3);
    // Each force that is there, the later ones after a comma.
    const char *sep = "";
    Doc_Printf(out, "%sSchnittgrößen im %s:", P, w.name);
    if (std::fabs(wf.N) > 0.001) {
        Doc_Printf(out, " N = N╬\\w╬r = %.2lf kN", Unit_N_To_kN(wf.N));
        sep = ", ";
    }
    if (std::fabs(wf.M) > 0.001) {
        Doc_Printf(out, "%s M = M╬\\y,w╬r = %.2lf kNm", sep, Unit_Nmm_To_kNm(wf.M));
        sep = ", ";
    }
    if (std::fabs(wf.V) > 0.001) Doc_Printf(out, "%s V = V╬\\z,w╬r = %.2lf kN", sep, Unit_N_To_kN(wf.V));
    Doc_Printf(out, "\n%sLastanteile: Je Lasche f╬\\a╬r = %.0lf%%\n", P, 50.0);
    Doc_Add_Space(0.3);
}

// The beam web (a flat bar: the bar) at its cut section with the holes,
// under a normal force or in bending; 1 when it has no resistance.
[[nodiscard]] int Check_Beam_Web_Stresses(Beam_Work &w)
{
    const Beam_Forces &wf = w.wf;
    if (!w.bending && !(std::fabs(wf.N) > 0.001)) return 0;
    Splice_Part_Result_Rec &web = w.web;
    const double sigma_Rd = w.bar.matl.f_y / w.j.gamma.gamma_M0;
    const double tau_Rd = sigma_Rd / std::sqrt(3.0);
    const double sigma = std::fabs(w.cut.sigma_web);
    const double tau = w.bar.A_vz > 0.001 ? std::fabs(wf.V) / w.bar.A_vz : 0.0;
    const double sigma_v = tau > 0.001 && sigma > 0.001 ? std::sqrt(3 * tau * tau + sigma * sigma) : 0.0;
    web.u_sigma = sigma / sigma_Rd;
    web.u_tau = tau / tau_Rd;
    web.u_sigma_v = sigma_v / sigma_Rd;
    web.u_stresses = Nachweis_Round_U(std::max({web.u_sigma, web.u_tau, web.u_sigma_v}));
    if (!(sigma_Rd > 0.001 && std::isfinite(sigma_Rd))) {
        // A partial factor or strength of 0 leaves no resistance: the beam fails.
        Doc_Print_Calc_Error(w.out, "╠╬\\Rd╬r");
        return 1;
    }
    const Splice_Web_Stress_Rec ws{
        w.bending ? 0 : wf.N > 0.001 ? 1 : 2, wf.N, wf.M, wf.V, sigma, tau, sigma_v, sigma_Rd, tau_Rd};
    Splice_Print_Web_Stresses(w.out, w.D, &ws, &web, 0);
    return 0;
}

// The web plates in bending at the crack line through the bolt row nearest
// the joint; 1 when their stresses or resistance cannot be found.
[[nodiscard]] int Check_Plates_In_Bending(Beam_Work &w)
{
    const Joint_Geom_Rec &g = w.g;
    const Beam_Forces &wf = w.wf;
    FILE *out = w.out;
    const double f_u = w.side == 1 ? g.splice_axis_offset - g.splice_plate_offset : -g.splice_plate_offset;
    w.M_star = wf.M + wf.N * f_u;
    const double a_r = w.side == 1 ? w.grp.w1 / 2 : -w.grp.w1 / 2;
    const double M_r = w.M_star + a_r * wf.V;
    const int points = w.j.out_opts.intermediate;
    Splice_Print_Plate_Bending_Head(out, w.D, points, wf.N, w.M_star, wf.V, a_r, M_r);
    Splice_Cut_Stress_Rec ps{};
    if (Splice_Eval_Cut_Stresses(&w.g, &w.plate_cut_set, &ps, wf.N / 2, M_r / 2, out, w.D, points) != 0) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "Querschnittsspannungen nicht ermittelbar");
        return 1;
    }
    const Plate_Rec &p = w.grp.outer_plate;
    const double sigma_Rd = p.material.f_y / w.j.gamma.gamma_M0, tau_Rd = sigma_Rd / std::sqrt(3.0);
    if (!(sigma_Rd > 0.001 && std::isfinite(sigma_Rd))) {
        Doc_Print_Calc_Error(out, "╠╬\\Rd╬r");
        return 1;
    }
    const double sigma = std::fabs(ps.sigma_web), tau = std::fabs(wf.V / 2) / (p.b * p.t);
    const double sigma_v = tau > 0.001 && sigma > 0.001 ? std::sqrt(3 * tau * tau + sigma * sigma) : 0.0;
    // The plate's utilisations, printed as those of the beam web are.
    Splice_Part_Result_Rec plate{};
    plate.u_sigma = sigma / sigma_Rd;
    plate.u_tau = tau / tau_Rd;
    plate.u_sigma_v = sigma_v / sigma_Rd;
    plate.u_stresses = Nachweis_Round_U(std::max({plate.u_sigma, plate.u_tau, plate.u_sigma_v}));
    Raise(w.web.u_outer_plates, plate.u_stresses);
    const Splice_Web_Stress_Rec ps_rec{0, wf.N, M_r, wf.V, sigma, tau, sigma_v, sigma_Rd, tau_Rd};
    Splice_Print_Web_Stresses(out, w.D, &ps_rec, &plate, 1);
    return 0;
}

// The web plates and the beam web (a flat bar: the bar) as plates through
// basic component 9; a flat bar in tension tears blocks out of its plates
// and its end.
void Check_Plates_And_Web(Beam_Work &w)
{
    const Joint_Rec &j = w.j;
    const Beam_Forces &wf = w.wf;
    FILE *out = w.out;
    Splice_Part_Result_Rec &web = w.web;
    const bool blocks = j.report_pass && !w.i_like && wf.N > 0.001;
    if (j.report_pass &&
        Plate_Checks(j, w.bar, w.pat, 1, wf, out, w.D, w.sketch, w.boxes, w.setup.plate_resistance[w.side][1],
                     w.setup.buckling[w.side], web.u_outer_plates, web.u_outer_buckling) != 0)
        w.failed = 1;
    const bool compression = j.report_pass && wf.N < -0.001;
    if (compression) Edge_Check(w.setup.edge[w.side], 1, out, web.u_outer_edge);
    if (blocks)
        Block_Tearing_Check(j, w.side, w.pat, 1, w.setup.block[w.side][1], wf.N, out, w.D,
                            web.u_outer_plates);
    if (!w.flat_left) {
        // The web of a profile as a plate of the plates' width, on its gross section.
        if (Splice_Check_Beam_Web_As_Plate(&j, &w.bar, w.grp.outer_plate.b, wf.N, wf.V, out, w.D, w.boxes,
                                           &web) != 0)
            w.failed = 1;
    } else {
        // The bar as a plate: on its net width, as the bar is in tension at
        // its holes (EN 1993-1-1 6.2.3).
        if (out && w.D >= 2) Doc_Add_Space(0.3);
        if (out) Doc_Printf(out, "%s╬HTräger\n", doc_message_prefix);
        if (j.report_pass && Plate_Checks(j, w.bar, w.pat, 0, wf, out, w.D, w.sketch, w.boxes,
                                          w.setup.plate_resistance[w.side][0], w.setup.buckling[w.side],
                                          web.u_beam_web, web.u_web_buckling) != 0)
            w.failed = 1;
        if (compression) Edge_Check(w.setup.edge[w.side], 0, out, web.u_web_edge);
    }
    if (blocks)
        Block_Tearing_Check(j, w.side, w.pat, 0, w.setup.block[w.side][0], wf.N, out, w.D, web.u_beam_web);
    for (double u : {web.u_outer_plates, web.u_beam_web, web.u_outer_buckling, web.u_web_buckling,
                     web.u_outer_edge, web.u_web_edge})
        if (Nachweis_U_Failed(u)) w.failed = 1;
}

// Steps of one beam; 1 when the beam failed. *rule receives the rule of the bolts' holes where
// it alone failed the beam (Web_Bolt_Rule), else null.
[[nodiscard]] int Verify_Beam(Joint_Rec &j, const Splice_Case_Setup_Rec &setup, int side, Joint_Result_Rec &r,
                              FILE *out, int D, bool single, int boxes, const char *&rule)
{
    rule = nullptr;
    Beam_Work w(j, setup, side, r, out, D, boxes);
    w.f = Calc_Beam_Forces(r, side);
    Splice_Print_Beam_Heading(w.out, w.D, w.side, single ? 1 : 0);
    if (Calc_Cut_Stresses(w) != 0 || Calc_Part_Forces(w) != 0) return 1;
    const Beam_Forces &wf = w.wf;
    if (!w.grp.has_outer_plates ||
        (std::fabs(wf.N) < 0.001 && std::fabs(wf.M) < 0.001 && std::fabs(wf.V) < 0.001))
        return w.failed;
    Print_Web_Forces(w);
    const double b_p = w.grp.outer_plate.b;
    w.bending = std::fabs(wf.M) > 0.001 && (std::fabs(wf.N) < 0.001 || std::fabs(wf.M / wf.N) > 0.1 * b_p);
    w.M_star = wf.M;
    {
        const Diag_Part_Scope named(w.flat_left ? "Träger: Spannungen" : "Steg: Spannungen");
        if (Check_Beam_Web_Stresses(w) != 0) return 1;
    }
    if (out) Doc_Printf(out, "%s╬HLaschen\n", doc_message_prefix);
    if (w.bending) {
        if (Check_Plates_In_Bending(w) != 0) return 1;
    } else {
        Check_Plates_And_Web(w);
    }
    const char *bolt_rule = nullptr;
    const int before = w.failed;
    if (Bolt_Checks(j, setup, side, wf, w.M_star, out, D, w.sketch, w.web, &bolt_rule) != 0) w.failed = 1;
    if (w.failed && !before) rule = bolt_rule;
    return w.failed;
}

} // namespace

// One flange of one beam: the beam flange at the cut, the outer plate, the
// inner plates, the beam flange as a plate between them, and the flange
// bolts in shear and in bearing.
namespace {

constexpr int MAX_FLANGE_HALF_BOLTS = 50;

// The packing under the plates of a beam: the step of the outer face (and
// with inner plates of the inner face) on the side it lies (right beam:
// positive, left beam: negative steps).
double Packing(const Splice_Plate_Group_Rec &grp, int side, bool inner)
{
    double p = 0.0;
    for (double step : {grp.step_outer_face, inner ? grp.step_inner_face : 0.0}) {
        if (side == 1 && step > 0.001) p = std::max(p, step);
        if (side == 0 && step < -0.001) p = std::max(p, -step);
    }
    return p;
}

// A plate of the flange through basic component 9; 1 when its check or its
// calculation failed (the plate then has no utilisation). In tension the
// detailed report shows the net width, with `holes` the formula of the
// width of the holes.
[[nodiscard]] int Flange_Plate_Check(FILE *out, int D, int extra, int sketch, const Matl_Rec &m, double t,
                                     double b, double length, double net_width, const char *holes,
                                     bool tension, int section_class, double gM0, double gM2, double N_f,
                                     double share, const char *r_name_t, const char *r_name_c, double &field)
{
    Comp9_Rec c{};
    Joint_Set_Plate_Component(&c, &m, t, b, tension ? 0 : 1, section_class, gM0, gM2);
    c.length = length;
    if (tension) c.net_width = net_width;
    if (Comp9_Check(&c, out, extra, 0) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        return 1;
    }
    if (sketch) Component_Sketch(out, c);
    if (out && D >= 2 && tension && net_width > 0.1) Print_Net_Width(out, b, net_width, t, holes);
    if (Comp9_Calc(&c, D >= 1 ? out : nullptr, D >= 2 ? 1 : 0) != 0) return 1;
    const double R = (tension ? c.N_t_Rd : c.N_c_Rd) / share;
    const double F_Ed = tension ? N_f : -N_f;
    if (out) {
        Set_Check_Tab();
        Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
    }
    Nachweis_Print_Check(
        out, {"╬t", "F╬\\Ed╬r", "%.2lf kN", 0.001, tension ? r_name_t : r_name_c, "%.2lf kN", 0.001, "U"},
        F_Ed, R);
    if (out) Doc_Printf(out, "\n");
    Raise(field, Ratio(F_Ed, R));
    return 0;
}

// The working values of the check of one flange of one beam, shared by its
// steps.
struct Flange_Work {
    const Joint_Geom_Rec &g;
    Joint_Result_Side_Rec &blk;
    double gM0, gM2, gM3;
    int side;
    bool top;
    FILE *out;
    int D, sketch, extra, inter;
    const Splice_Plate_Group_Rec &grp;
    const Xsect_Rec &x;
    Splice_Part_Result_Rec &part;
    const Plate_Rec &po, &pi;
    const Splice_Bolt_Pattern_Rec &pat;
    double b_f, t_f, sigma_f;
    bool plates = false, inner = false, tension = false;
    double N_f = 0.0;
    // Load shares of the outer plate and of each inner plate.
    double f_a = 1.0, f_i = 0.0;
    double d0 = 0.0;
    // The bolts of the flange: rows, bolts per row, bolts of one half, and
    // the force of each bolt.
    int n1 = 0, n2 = 0, half = 0;
    std::vector<double> F;
    int failed = 0;

    Flange_Work(const Joint_Geom_Rec &geom, const Splice_Cut_Stress_Rec &cut, Joint_Result_Rec &result, int s,
                int flange)
        : g(geom), blk(result.sides[s]), gM0(0.0), gM2(0.0), gM3(0.0), side(s), top(flange == 1),
          out(nullptr), D(0), sketch(0), extra(0), inter(0), grp(geom.plate_group[top ? 0 : 2]),
          x(geom.side[s].section), part(top ? blk.top_flange : blk.bottom_flange), po(grp.outer_plate),
          pi(grp.inner_plate), pat(Pattern(grp, s))
    {
        b_f = top ? x.b_fo : x.b_fu;
        t_f = top ? x.t_fo : x.t_fu;
        sigma_f = top ? cut.sigma_top_flange : cut.sigma_bottom_flange;
    }
    // The heading of one ply and the kind of its force.
    void ply_heading(const char *title) const
    {
        if (!out) return;
        if (D >= 2) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬H%s\n", doc_message_prefix, title);
        if (D >= 2) Doc_Printf(out, "%s╬_%s\n", doc_message_prefix, tension ? "Zug" : "Druck");
    }
};

void Load_Shares(Flange_Work &w)
{
    w.inner = w.plates && w.grp.has_inner_plates;
    const double A_o = w.po.t * w.po.b, A_i = w.pi.t * w.pi.b;
    w.f_a = w.inner ? A_o / (A_o + 2 * A_i) : 1.0;
    w.f_i = w.inner ? A_i / (A_o + 2 * A_i) : 0.0;
}

void Print_Flange_Head(const Flange_Work &w)
{
    FILE *out = w.out;
    if (!out) return;
    const char *P = doc_message_prefix;
    const char *name = w.top ? "Obergurt" : "Untergurt";
    if (w.D == 0) {
        Doc_Printf(out, "%s╬H╬_%s\n", P, name);
        return;
    }
    Doc_Add_Space(0.3);
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading(out, report_heading_level, "%s", name);
    Doc_Add_Space(0.3);
    Doc_Printf(out, "%sSchnittgrößen im Flansch: N = N╬\\%s╬r = %.2lf kN\n", P, w.top ? "fo" : "fu",
               Unit_N_To_kN(w.N_f));
    if (!w.plates)
        Doc_Printf(out, "%sDruckkraftübertragung über Kontakt\n", P);
    else if (w.inner)
        Doc_Printf(out, "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = %.1lf%%\n",
                   P, 100 * w.f_a, 100 * w.f_i);
    if (w.D >= 2) Doc_Add_Space(0.3);
}

// The stress of the beam flange at the cut, and whether the holes of a
// tension flange count.
struct Flange_Stress {
    bool rule = false, holes = true, net_free = false;
    double A_f = 0.0, A_net = 0.0, N_u = 0.0, N_pl = 0.0, sigma = 0.0, sigma_Rd = 0.0;
};

void Print_Beam_Flange(const Flange_Work &w, const Flange_Stress &f)
{
    FILE *out = w.out;
    const int D = w.D;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    Doc_Printf(out, "%s╬HTräger\n", P);
    if (D >= 2) Doc_Printf(out, "%s╬_%s\n", P, w.tension ? "Zug" : "Druck");
    if (f.rule && D >= 1) {
        Doc_Printf(
            out, "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
            P, X, X, Unit_N_To_kN(f.N_u),
            Nachweis_Condition(f.N_u, NACHWEIS_AT_LEAST, f.N_pl, NACHWEIS_TOLERANCE_FINE).relation, X,
            Unit_N_To_kN(f.N_pl));
        if (D >= 2)
            Doc_Printf(out, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²", Unit_mm2_To_cm2(f.A_net),
                       Unit_mm2_To_cm2(f.A_f));
        Doc_Printf(out, f.holes ? "  ê  Lochabzug berücksichtigen\n" : "  ê  kein Lochabzug\n");
    }
    Set_Check_Tab();
    if (D == 0) {
        Doc_Printf(out, "%sNachweis: ╬tGesamt: max U = ", P);
        Nachweis_Print_U(out, w.part.u_stresses);
        Doc_Printf(out, "\n");
        return;
    }
    Doc_Printf(out, "%smaximale Normalspannung:  ╠╬\\x╬r", P);
    if (f.net_free)
        Doc_Printf(out, " = N/A = %.2lf N/mm²\n", f.sigma);
    else
        Doc_Printf(out, " = %.2lf N/mm² (s.o.)\n", f.sigma);
    if (D >= 2 && w.part.u_stresses > 0.001)
        Doc_Printf(out, "%szulässige Normalspannung: ╠╬\\Rd╬r = %.2lf N/mm²\n", P, f.sigma_Rd);
    if (w.part.u_stresses > 0.001) {
        Doc_Printf(out, "%sNachweis: ", P);
        Nachweis_Print_Check(
            out, {"╬t", "╠╬\\x╬r", "%.2lf N/mm²", 1.0, "╠╬\\Rd╬r", "%.2lf N/mm²", 1.0, "U╬\\╠x╬r"}, f.sigma,
            f.sigma_Rd);
    }
}

// The beam flange at the cut (EN 1993-1-1 6.2.5(4) for the holes of a
// tension flange under a significant web moment).
void Check_Beam_Flange(Flange_Work &w)
{
    const Xsect_Rec &x = w.x;
    const double N_f = w.N_f, t_f = w.t_f, gM0 = w.gM0, gM2 = w.gM2;
    Flange_Stress f;
    f.A_f = w.b_f * t_f;
    f.sigma_Rd = Matl_Design_Strength(x.matl.f_y, gM0);
    const double M_w = w.blk.web.moment;
    f.rule = w.plates && w.tension && std::fabs(M_w) > 0.001 && std::fabs(M_w / N_f) > 0.1 * w.po.b;
    if (f.rule) {
        f.A_net = f.A_f - 2 * w.pat.per_row * w.d0 * t_f;
        f.N_u = Plate_Calc_Net_Section_Resistance(f.A_net, x.matl.f_u, gM2);
        f.N_pl = f.A_f * x.matl.f_y / gM0;
        f.holes = f.N_u < f.N_pl - 0.001;
    }
    f.net_free = f.rule && !f.holes;
    f.sigma = f.net_free ? std::fabs(N_f) / f.A_f : std::fabs(w.sigma_f);
    Splice_Part_Result_Rec &part = w.part;
    part.u_sigma = f.sigma_Rd > 0.001 ? f.sigma / f.sigma_Rd : -1.0;
    part.u_tau = part.u_sigma_v = 0.0;
    part.u_stresses = Ratio(f.sigma, f.sigma_Rd);
    if (w.out) Print_Beam_Flange(w, f);
}

// The outer plate, the inner plates and the beam flange between them
// through basic component 9.
void Check_Flange_Plates(Flange_Work &w)
{
    const char *X = doc_multiply_sign;
    const Plate_Rec &po = w.po, &pi = w.pi;
    const double length = 2 * po.b;
    w.ply_heading(w.inner ? "Außenlasche" : "Lasche");
    const double b_net_o = po.b - 2 * w.pat.per_row * w.d0;
    const std::string holes_o = std::string("2") + X + "n╬\\2╬r" + X + "d╬\\0╬r";
    w.failed |= Flange_Plate_Check(w.out, w.D, w.extra, w.sketch, po.material, po.t, po.b, length, b_net_o,
                                   holes_o.c_str(), w.tension, 1, w.gM0, w.gM2, w.N_f, w.f_a,
                                   "F╬\\t,Rd╬r/f╬\\a╬r", "F╬\\c,Rd╬r/f╬\\a╬r", w.part.u_outer_plates);
    if (!w.inner) return;
    const double b_net_i = pi.b - w.pat.per_row * w.d0;
    w.ply_heading("Innenlaschen");
    const std::string holes_i = std::string("n╬\\2╬r") + X + "d╬\\0╬r";
    w.failed |= Flange_Plate_Check(w.out, w.D, w.extra, w.sketch, pi.material, pi.t, pi.b, length, b_net_i,
                                   holes_i.c_str(), w.tension, 1, w.gM0, w.gM2, w.N_f, w.f_i,
                                   "F╬\\t,Rd╬r/f╬\\i╬r", "F╬\\c,Rd╬r/f╬\\i╬r", w.part.u_inner_plates);
    // The beam flange taken as a plate between the plates, on its gross section.
    const int cls = w.tension ? 1
                              : Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, po.b, w.t_f, w.x.matl.f_y,
                                                       -w.N_f, w.gM0, nullptr, 0);
    w.ply_heading("Trägerflansch");
    w.failed |= Flange_Plate_Check(w.out, w.D, w.extra, w.sketch, w.x.matl, w.t_f, po.b, length, 0.0, nullptr,
                                   w.tension, std::max(cls, 1), w.gM0, w.gM2, w.N_f, 1.0, "F╬\\t,Rd╬r",
                                   "F╬\\c,Rd╬r", w.part.u_outer_plates);
}

// Bolt positions and forces: every bolt of the flange takes the same share;
// returns the governing bolt, -1 when the pattern has too many bolts.
int Flange_Bolt_Forces(Flange_Work &w)
{
    FILE *out = w.out;
    const int D = w.D, inter = w.inter;
    const char *P = doc_message_prefix;
    const Splice_Bolt_Pattern_Rec &pat = w.pat;
    w.n1 = pat.rows, w.n2 = pat.per_row, w.half = w.n1 * w.n2;
    const int n1 = w.n1, n2 = w.n2, half = w.half;
    if (n1 < 1 || n2 < 1 || half > MAX_FLANGE_HALF_BOLTS) {
        Doc_Print_Calc_Error(
            out, Util_Format_Static("%d Schrauben je Flanschhälfte (1 bis %d)", half, MAX_FLANGE_HALF_BOLTS));
        return -1;
    }
    if (out) {
        if (D >= 2) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬HSchrauben\n", P);
    }
    const double s = w.side == 1 ? -1.0 : 1.0;
    const double b = w.po.b;
    std::vector<double> bx(2 * half), by(2 * half);
    for (int i = 0; i < n1; i++)
        for (int j = 0; j < n2; j++) {
            const int k = i * n2 + j;
            bx[k] = s * (w.grp.w1 / 2 + i * pat.p1);
            by[k] = pat.e2 + j * pat.p2;
            bx[2 * half - 1 - k] = bx[k];
            by[2 * half - 1 - k] = b - by[k];
        }
    const double indent = Doc_Get_Left_Indent();
    if (out && D >= 2 && inter) {
        const double tabs[5] = {12, 25, 38, 53, 68};
        Doc_Set_Tabs(2, nullptr, tabs, 5);
        Doc_Printf(out, "%s╬_Punktequerschnitt\n", P);
        Doc_Set_Left_Indent(indent + 0.3);
    }
    std::vector<double> &F = w.F;
    F.assign(2 * half, 0.0);
    for (int k = 0; k < 2 * half; k++)
        F[k] = Xsect_Calc_Bolt_Group_Forces(
            2 * half, bx.data(), by.data(), nullptr, -s * w.N_f, 0.0, 0.0, 0.0, b / 2, k, 0, nullptr, nullptr,
            nullptr, D >= 1 && inter && (D >= 2 || k == 0) ? out : nullptr, D >= 2 ? 2 : 1);
    Doc_Set_Left_Indent(indent);
    int governing = 0;
    for (int k = 1; k < 2 * half; k++)
        if (std::fabs(F[k]) > std::fabs(F[governing])) governing = k;
    if (out && D >= 1) {
        if (inter && w.sketch) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬_%s\n", P, Bolt_Shear_Heading(w.pat.bolt));
    }
    return governing;
}

// The governing bolt in shear (EN 1993-1-8 Table 3.4 with the long-joint
// reduction of 3.8).
void Check_Flange_Bolt_Shear(Flange_Work &w, int governing)
{
    FILE *out = w.out;
    const int D = w.D;
    const char *P = doc_message_prefix;
    const Splice_Bolt_Pattern_Rec &pat = w.pat;
    Comp11_Rec c11{};
    Comp11_Init(&c11);
    c11.normed = 0;
    c11.gamma_M2 = w.gM2;
    c11.gamma_M3 = w.gM3;
    c11.shear_options = pat.thread_in_shear_plane == 1 ? COMP11_THREAD_IN_SHEAR_PLANE : 0;
    Bolt_Copy(&pat.bolt, &c11.bolt);
    c11.shear_planes = 1 + (w.inner ? 1 : 0);
    c11.bolt_count = 1;
    c11.joint_length = (w.po.l - w.g.splice_gap) / 2 - pat.e1 - pat.e11;
    c11.packing_thickness = Packing(w.grp, w.side, w.inner);
    if (Comp11_Check(&c11, out, w.extra, 0) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        w.failed = 1;
    } else {
        if (w.sketch) Component_Sketch(out, c11);
        if (Calc_Bolt_Shear(c11, out, D) != 0) {
            w.failed = 1;
        } else {
            const double F_Ed = std::fabs(w.F[governing]);
            if (out) {
                Set_Check_Tab();
                Doc_Printf(out, "%sNachweis: ", P);
            }
            Nachweis_Print_Check(
                out,
                {"╬t", "F╬\\Ed╬r", "%.2lf kN", 0.001, Bolt_Shear_Symbol(c11.bolt), "%.2lf kN", 0.001, "U"},
                F_Ed, c11.F_v_Rd);
            if (out) Doc_Printf(out, "\n");
            Raise(w.part.u_bolt_shear, Ratio(F_Ed, c11.F_v_Rd));
        }
    }
    if (out && D >= 1) {
        if (w.sketch) Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬_Lochleibung\n", P);
    }
}

// The bearing resistance of bolt (i, j), ply by ply; a bolt takes the
// smaller of the flange and the plates together. The beam end lies at the
// row nearest the joint, the plates' ends at their outer row.
double Bearing_Resistance(const Flange_Work &w, int i, int j, FILE *o, bool &bolt_failed)
{
    struct Ply {
        const char *label;
        double t;
        const Matl_Rec *m;
        int position;
        double packing, e1, e2, p1, p2;
    };
    const char *P = doc_message_prefix;
    const Splice_Plate_Group_Rec &grp = w.grp;
    const Splice_Bolt_Pattern_Rec &pat = w.pat;
    const Plate_Rec &po = w.po, &pi = w.pi;
    const int side = w.side, n1 = w.n1, n2 = w.n2, D = w.D;
    const bool inner = w.inner;
    const bool last_row = i == n1 - 1, last_j = j == n2 - 1;
    const double p2 = n2 == 1 ? grp.w2 : (last_j ? std::min(pat.p2, grp.w2) : pat.p2);
    const double p1_plate = n1 == 1 ? grp.w1 : (i == 0 ? std::min(pat.p1, grp.w1) : pat.p1);
    const double e2_inner =
        j == 0 ? (n2 == 1 ? std::min(pat.e2, pat.e22) : pat.e2) : (last_j ? pat.e22 : 0.0);
    const double pack_o = Packing(grp, side, false);
    double pack_i = 0.0;
    if (side == 1 && grp.step_inner_face > 0.001) pack_i = grp.step_inner_face;
    if (side == 0 && grp.step_inner_face < -0.001) pack_i = -grp.step_inner_face;
    const Ply plies[3] = {
        {"Flansch", w.t_f, &w.x.matl, 1 + (inner ? 1 : 0), Packing(grp, side, inner), i == 0 ? pat.e11 : 0.0,
         j == 0 ? (w.b_f - po.b) / 2 + pat.e2 : 0.0, n1 > 1 ? pat.p1 : 0.0, p2},
        {"Außenlasche", po.t, &po.material, 1, pack_o, last_row ? pat.e1 : 0.0, j == 0 ? pat.e2 : 0.0,
         p1_plate, p2},
        {"Innenlaschen", pi.t, &pi.material, 1, pack_i, last_row ? pat.e1 : 0.0, e2_inner, p1_plate, p2},
    };
    double R[3] = {0.0, 0.0, 0.0};
    for (int q = 0; q < (inner ? 3 : 2); q++) {
        const Ply &ply = plies[q];
        // With a sketch after it the ply's name stands on a line of its own.
        const bool own_line = D >= 2 || w.sketch;
        if (o && q > 0) Doc_Printf(o, "%s%s%s", P, ply.label, own_line ? "\n" : ":  ");
        if (o && q == 0) Doc_Printf(o, own_line ? "\n%s%s\n" : "\n%s%s:  ", P, ply.label);
        Comp12_Rec c{};
        Comp12_Init(&c);
        c.normed = 0;
        c.gamma_M2 = w.gM2;
        Bolt_Copy(&pat.bolt, &c.bolt);
        // The flange's force runs along the beam.
        c.bolt.kind_of_hole = Bolt_Get_Hole_Size(&pat.bolt, true).bearing_kind;
        c.packing_thickness = ply.packing;
        Plate_Init(&c.plate);
        c.plate.t = ply.t;
        c.plate.b = q == 0 ? w.b_f : po.b;
        c.plate.l = po.l;
        Matl_Copy(ply.m, &c.plate.material);
        c.bolts_per_row_1 = c.bolts_per_row_2 = 1;
        c.e1 = ply.e1;
        c.e2 = ply.e2;
        c.p1 = ply.p1;
        c.p2 = ply.p2;
        c.shear_planes = ply.position;
        c.single_row_single_shear = 0;
        if (w.sketch) Component_Sketch(o, c);
        if (Comp12_Check(&c, o, w.extra, 0) != 0) {
            Doc_Print_Data_Check_Error(o, "");
            bolt_failed = true;
            return 0.0;
        }
        if (o && D == 1) Doc_Printf(o, "%sLochleibungstragfähigkeit ", P);
        if (Comp12_Calc(&c, o, D >= 2 ? 1 : 0) != 0) {
            bolt_failed = true;
            return 0.0;
        }
        R[q] = c.F_b_Rd;
    }
    const double plates_R = R[1] + R[2];
    double min_R = 0.0;
    for (double r : {R[0], plates_R})
        if (r > 0.001 && (min_R <= 0.0 || r < min_R)) min_R = r;
    if (o)
        Doc_Printf(o, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n", P,
                   Unit_N_To_kN(min_R));
    return min_R;
}

// A silent sweep over the bolts of one half finds the governing bolt in
// bearing (a failed one at once).
int Governing_Bearing_Bolt(Flange_Work &w)
{
    int printed = -1;
    double best = -1.0;
    for (int k = 0; k < w.half; k++) {
        bool bad = false;
        const double R = Bearing_Resistance(w, k / w.n2, k % w.n2, nullptr, bad);
        const double u = bad ? -1.0 : Ratio(std::fabs(w.F[k]), R);
        Raise(w.part.u_bolt_bearing, u);
        if (bad || Nachweis_U_Failed(u)) {
            w.failed = 1;
            printed = k;
            break;
        }
        if (u > best) {
            best = u;
            printed = k;
        }
    }
    return printed;
}

// The bearing checks in the report: every bolt of one half from detail 2,
// the governing one below.
void Print_Bearing_Checks(Flange_Work &w, int printed)
{
    FILE *out = w.out;
    const int D = w.D;
    const char *P = doc_message_prefix;
    for (int k = 0; k < w.half; k++) {
        if (D <= 1 && k != printed) continue;
        const int i = k / w.n2, j = k % w.n2;
        if (D >= 2) Doc_Printf(out, "%sSchraube %d:  ", P, k + 1);
        bool bad = false;
        const double R = Bearing_Resistance(w, i, j, out, bad);
        if (bad) {
            w.failed = 1;
            break;
        }
        const double u = Ratio(std::fabs(w.F[k]), R);
        if (D >= 2) Raise(w.part.u_bolt_bearing, u);
        Set_Check_Tab();
        Doc_Printf(out, "%sNachweis: ", P);
        if (Nachweis_U_Failed(u))
            Doc_Print_Calc_Error(out, "F╬\\b,Rd╬r = 0");
        else
            Nachweis_Print_Check(out,
                                 {"╬t", "F╬\\Ed╬r", "%.2lf kN", 0.001, "F╬\\b,Rd╬r", "%.2lf kN", 0.001, "U"},
                                 std::fabs(w.F[k]), R);
        Doc_Printf(out, "\n");
    }
}

} // namespace

int Splice_Check_Flange_Plates(const Joint_Geom_Rec *geom, const Splice_Cut_Stress_Rec *cut,
                               Joint_Result_Rec *result, double gM0, double gM2, double gM3, int side,
                               int flange, FILE *out, int D, int sketch, int extra, int inter)
{
    if (!geom || !cut || !result || side < 0 || side > 1 || (flange != 1 && flange != 3)) return 1;
    Flange_Work w(*geom, *cut, *result, side, flange);
    w.gM0 = gM0, w.gM2 = gM2, w.gM3 = gM3;
    w.out = out, w.D = D, w.sketch = sketch, w.extra = extra, w.inter = inter;

    // Only plates, or a flange in compression through contact, take part.
    w.plates = w.grp.has_outer_plates != 0;
    if (!w.plates && !(geom->splice_contact == 1 && w.sigma_f < -0.001)) return 0;
    w.N_f = w.part.normal_force;
    if (std::fabs(w.N_f) < 0.001) return 0;
    w.tension = w.N_f > 0.001;

    Load_Shares(w);
    Print_Flange_Head(w);
    w.d0 = Bolt_Get_Hole_Size(&w.pat.bolt, true).across; // the holes' width across the flange's force
    Check_Beam_Flange(w);
    if (!w.plates) return 0;
    Check_Flange_Plates(w);
    const int governing = Flange_Bolt_Forces(w);
    if (governing < 0) return 1;
    Check_Flange_Bolt_Shear(w, governing);
    const int printed = !out || D <= 1 ? Governing_Bearing_Bolt(w) : -1;
    if (out) Print_Bearing_Checks(w, printed);
    if (Nachweis_U_Failed(w.part.u_bolt_bearing)) w.failed = 1;
    return w.failed;
}

namespace {

// The holes of one bolt row in one part of the cut section: `n` holes of
// diameter d0 at `first` + k·p2 along the part's run, and from two holes on
// the borders midway between neighbouring holes, counted from the part's
// start `start`. False when the row has more holes than the record holds.
bool Set_Hole_Row(Xsect_Part_Block &part, Xsect_Hole_Block &holes, int n, double d0, double first, double p2,
                  double start)
{
    if (n < 1) return true;
    if (n > XSECT_HOLES || n - 1 > XSECT_PANELS) return false;
    for (int k = 0; k < n; k++) {
        holes.d[k] = d0;
        holes.pos[k] = first + k * p2;
    }
    part.n_junctions = n - 1;
    for (int k = 0; k + 1 < n; k++) {
        part.panel_len[k] = k == 0 ? first + p2 / 2 - start : p2;
        part.panel_hole_no[k] = k + 1;
    }
    return true;
}

// Whether the flange at depth z is in compression under N and M on the
// gross section (its holes then need not be deducted).
bool Flange_In_Compression(const Xsect_Rec &x, double N, double M, double z)
{
    if (!(x.A > 0.001) || !(x.I_y > 0.001)) return false;
    return N / x.A + (M / x.I_y) * (z - x.z_s) < -0.001;
}

void Print_Not_Computable(FILE *stream)
{
    Nachweis_Red_Line(stream, NACHWEIS_RED_CALC, "Querschnittsspannungen nicht ermittelbar");
}

// The depth of the middle of flange f (0 top, 1 bottom) of section s.
double Flange_Depth(const Xsect_Rec &s, int f) { return f == 0 ? s.t_fo / 2 : s.h - s.t_fu / 2; }

// One cut section of `set` with the holes of the flanges in `mask` (1 top,
// 2 bottom) and of the web group's rows: its net values, then its stress
// points set up once; the points' stress factors stay in the record.
void Setup_Cut_Section(const Joint_Geom_Rec &g, int side, int plates, const Splice_Cut_Set_Rec &set, int mask,
                       Splice_Cut_Section_Rec &c)
{
    const Xsect_Rec &s = set.gross;
    const bool i_like = set.i_like;
    const double t_fo = i_like ? s.t_fo : 0.0, t_fu = i_like ? s.t_fu : 0.0;

    // Stress points: the ends of the web (below the corners), the flange tips.
    double c_top = 0.0, c_bottom = 0.0;
    if (i_like) Xsect_Get_Corner_Sizes(&s, &c_top, &c_bottom, nullptr);
    struct Point {
        double y, z;
        int part;
    };
    std::vector<Point> points = {{0.0, t_fo + c_top, XSECT_PLATE_WEB},
                                 {0.0, s.h - t_fu - c_bottom, XSECT_PLATE_WEB}};
    if (i_like) {
        points.push_back({s.b_fo / 2, t_fo / 2, XSECT_PLATE_TOP});
        points.push_back({-s.b_fo / 2, t_fo / 2, XSECT_PLATE_TOP});
        points.push_back({s.b_fu / 2, s.h - t_fu / 2, XSECT_PLATE_BOTTOM});
        points.push_back({-s.b_fu / 2, s.h - t_fu / 2, XSECT_PLATE_BOTTOM});
    }

    // The cut section with the holes of the bolt rows: the web's (or a web
    // plate's), and those of the flanges in the mask.
    Xsect_Cut_Section_Rec &cut = c.cut;
    Xsect_Init_Cut_Section(&cut);
    (void)Xsect_Copy(&s, &cut.xsect);
    cut.n_points = static_cast<int>(points.size());
    for (size_t k = 0; k < points.size(); k++) {
        Xsect_Stress_Point &p = cut.points[k];
        p.number = static_cast<int>(k + 1);
        p.plate = points[k].part;
        p.y = points[k].y;
        p.z = points[k].z;
    }
    bool rows_fit = true;
    for (int f = 0; i_like && f < 2; f++) {
        const Splice_Plate_Group_Rec &grp = g.plate_group[f == 0 ? 0 : 2];
        if (!grp.has_outer_plates || !(mask & (1 << f))) continue;
        // Each half of the flange runs from its tip to the web: the row's
        // holes lie in both halves.
        const Splice_Bolt_Pattern_Rec &pat = Pattern(grp, side);
        rows_fit = rows_fit && Set_Hole_Row(cut.parts[f + 1], cut.holes[f + 1], pat.per_row,
                                            Bolt_Get_Hole_Size(&pat.bolt, true).across, pat.e2, pat.p2, 0.0);
    }
    const Splice_Plate_Group_Rec &web_grp = g.plate_group[WEB_GROUP];
    if (web_grp.has_outer_plates) {
        // The web runs by depth from the top edge; its part starts below the
        // top flange.
        const Splice_Bolt_Pattern_Rec &pat = Pattern(web_grp, side);
        const double top = plates ? 0.0 : Plate_Top_In_Beam(g, side);
        rows_fit =
            rows_fit && Set_Hole_Row(cut.parts[0], cut.holes[0], pat.per_row,
                                     Bolt_Get_Hole_Size(&pat.bolt, true).across, top + pat.e2, pat.p2, t_fo);
    }
    if (!rows_fit) {
        c.state = SPLICE_CUT_ROWS_DO_NOT_FIT;
        return;
    }
    // The net values go into a copy of the gross section, which the set has
    // completed; one computation of the cut gives them and the stress points.
    (void)Xsect_Copy(&s, &c.net);
    c.gross_y_s = s.y_s;
    c.factors.assign(points.size(), DWQB_Stress_Point_Rec{});
    c.state = Xsect_Setup_Cut_Section(&cut, &c.net, c.factors.data(), &c.values_code) != 0
                  ? SPLICE_CUT_NO_POINTS
                  : SPLICE_CUT_READY;
}

} // namespace

void Splice_Setup_Cut_Set(const Joint_Geom_Rec *geom, int side, int plates, Splice_Cut_Set_Rec *set)
{
    if (!set) return;
    set->usable = false;
    set->holes.clear();
    set->records.clear();
    if (!geom || side < 0 || side > 1) return;
    const Joint_Geom_Rec &g = *geom;
    // The section is a copy: the beam's section or one web plate as a flat
    // bar. The net values of the cut sections stay in their own copies.
    Xsect_Rec &s = set->gross;
    s = Xsect_Rec{};
    bool made = false;
    Capture(set->records, [&] {
        if (plates) {
            made = Xsect_Set_Flat_From_Plate(&g.plate_group[WEB_GROUP].outer_plate, &s) == 0;
        } else {
            (void)Xsect_Copy(&g.side[side].section, &s);
            made = Xsect_Complete(&s, nullptr, 0, "") == 0;
        }
    });
    if (!made) return;
    set->i_like = Splice_Is_I_Like(s);
    if (!set->i_like && s.type != XSECT_FLAT) return;
    if (!(s.h > 0.001 && s.t_w > 0.001)) return;
    set->usable = true;
    // A flat bar has no flanges: only the cut without flange holes is used.
    set->holes.resize(set->i_like ? 4 : 1);
    for (size_t mask = 0; mask < set->holes.size(); mask++) {
        Splice_Cut_Section_Rec &c = set->holes[mask];
        Capture(c.records, [&] { Setup_Cut_Section(g, side, plates, *set, static_cast<int>(mask), c); });
    }
}

int Splice_Eval_Cut_Stresses(const Joint_Geom_Rec *geom, const Splice_Cut_Set_Rec *set,
                             Splice_Cut_Stress_Rec *out, double N, double M_y, FILE *stream, int detail,
                             int print_points)
{
    if (!geom || !set || !out) return 1;
    *out = Splice_Cut_Stress_Rec{};
    if (std::fabs(N) < 0.001 && std::fabs(M_y) < 0.001) return 0;
    Replay(set->records);
    if (!set->usable) return 1;
    const Joint_Geom_Rec &g = *geom;
    const Xsect_Rec &s = set->gross;
    const bool i_like = set->i_like;
    const char *P = doc_message_prefix;
    // The holes of a flange in compression under N and M need not be
    // deducted: its cut section is the one without them.
    int mask = 0;
    for (int f = 0; i_like && f < 2; f++) {
        if (!g.plate_group[f == 0 ? 0 : 2].has_outer_plates) continue;
        if (!Flange_In_Compression(s, N, M_y, Flange_Depth(s, f))) {
            mask |= 1 << f;
            continue;
        }
        if (stream && detail >= 2 && print_points)
            Doc_Printf(stream,
                       "%sIm Druckflansch %s brauchen Schraubenlöcher nicht berücksichtigt zu werden %s\n", P,
                       f == 0 ? "oben" : "unten", Doc_Get_Mark_Violet());
    }
    if (i_like && g.plate_group[0].has_outer_plates && stream && detail >= 2 && print_points)
        Doc_Printf(stream, "%sIm Steg und im Zugflansch werden alle Schraubenlöcher berücksichtigt %s\n", P,
                   Doc_Get_Mark_Violet());
    if (static_cast<size_t>(mask) >= set->holes.size()) return 1;
    const Splice_Cut_Section_Rec &c = set->holes[static_cast<size_t>(mask)];
    Replay(c.records);
    if (c.state == SPLICE_CUT_ROWS_DO_NOT_FIT) {
        Print_Not_Computable(stream);
        return 1;
    }
    // The net values (printed at detail 2 and above), then the stresses at
    // the points under N and M at the gross centroid.
    FILE *doc = stream && detail >= 2 ? stream : nullptr;
    Xsect_Print_Cut_Section_Result(&c.net, c.gross_y_s, c.values_code, doc, doc ? 1 : 0, 0);
    if (doc && c.values_code == 0) Doc_Add_Space(0.3);
    Xsect_Stress_Point sp[XSECT_CUT_POINTS];
    const int n = std::clamp(c.cut.n_points, 0, static_cast<int>(XSECT_CUT_POINTS));
    std::copy_n(c.cut.points, n, sp);
    // The engine takes N at the net centroid; holes off the middle move it
    // away from the gross centroid where N acts, which adds N times the shift.
    Xsect_Forces_Rec f{};
    f.N = N;
    f.M_y = M_y + N * (s.z_s - c.net.z_s);
    if (c.state != SPLICE_CUT_READY || Xsect_Eval_Stress_Points(c.factors.data(), n, sp, &f) != 0) {
        Print_Not_Computable(stream);
        return 1;
    }

    auto larger = [&](int a_, int b_) {
        return std::fabs(sp[b_].sigma) > std::fabs(sp[a_].sigma) ? sp[b_].sigma : sp[a_].sigma;
    };
    out->sigma_web = larger(0, 1);
    if (i_like) {
        out->sigma_top_flange = larger(2, 3);
        out->sigma_bottom_flange = larger(4, 5);
    }
    if (stream && detail >= 1 && print_points) {
        const double tabs[3] = {6.0, 19.0, 32.0};
        Doc_Set_Tabs(2, nullptr, tabs, 3);
        Doc_Printf(stream, "%s%s%s\n", P, detail >= 2 ? "╬H" : "",
                   detail >= 2 ? "Spannungen in den Querschnittspunkten"
                               : "Spannungen in den Querschnittspunkten:");
        for (int k = 0; k < n; k++)
            Doc_Printf(stream, "%sPkt. %2d: ╬ty = %.1lf mm  ╬tz = %.1lf mm  ╬t╠╬\\x╬r = %.2lf N/mm²\n", P,
                       k + 1, sp[k].y, sp[k].z, sp[k].sigma);
    }
    return 0;
}

int Splice_Calc_Cut_Stresses(const Joint_Geom_Rec *geom, int side, Splice_Cut_Stress_Rec *out, double N,
                             double M_y, int plates, FILE *stream, int detail, int print_points)
{
    if (!geom || !out || side < 0 || side > 1) return 1;
    const auto set = std::make_unique<Splice_Cut_Set_Rec>();
    Splice_Setup_Cut_Set(geom, side, plates, set.get());
    return Splice_Eval_Cut_Stresses(geom, set.get(), out, N, M_y, stream, detail, print_points);
}

void Splice_Setup_Cases(const Joint_Rec *joint, Splice_Case_Setup_Rec *setup)
{
    if (!joint || !setup) return;
    const Joint_Geom_Rec &g = joint->geom;
    const Splice_Plate_Group_Rec *grp = g.plate_group;
    setup->same_sides = Xsect_Equal(&g.side[0].section, &g.side[1].section) &&
                        Splice_Compare_Bolt_Pattern(&grp[0].bolts_left, &grp[0].bolts_right) &&
                        Splice_Compare_Bolt_Pattern(&grp[1].bolts_left, &grp[1].bolts_right) &&
                        Splice_Compare_Bolt_Pattern(&grp[2].bolts_left, &grp[2].bolts_right);
    for (int side = 0; side < 2; side++) {
        Splice_Setup_Cut_Set(&joint->geom, side, 0, &setup->beam[side]);
        Splice_Setup_Cut_Set(&joint->geom, side, 1, &setup->plate[side]);
        Setup_Web_Bolt_Positions(*joint, side, setup->web_bolts[side]);
        Setup_Web_Bearing(*joint, side, setup->web_bolts[side], setup->bearing[side]);
        Setup_Plate_Resistances(*joint, side, setup->plate_resistance[side]);
        Setup_Web_Bolt_Shear(*joint, side, setup->web_bolts[side], setup->web_bolt_shear[side]);
        Setup_Plate_Height_Shear(*joint, side, setup->web_bolts[side], setup->plate_height_shear[side]);
        for (int plates = 0; plates < 2; plates++)
            setup->block[side][plates] = Governing_Block(*joint, side, plates);
        Setup_Buckling(*joint, side, setup->buckling[side]);
        Setup_Edges(*joint, side, setup->edge[side]);
    }
}

void Splice_Print_Buckling_Note(FILE *out, const Splice_Case_Setup_Rec *setup)
{
    if (!out || !setup) return;
    std::vector<std::string> plates;
    for (const Splice_Buckling_Rec &rec : setup->buckling)
        for (int k = 0; k < SPLICE_BUCKLING_SPANS; k++)
            if (rec.applies[k] && !rec.span[k].needed)
                plates.push_back(std::string(k == SPLICE_BUCKLING_BAR ? "Träger" : "Laschen") + " " +
                                 Plate_Buckling_Rule_Text(rec.span[k], BUCKLING_SPAN_NAMES[k].p_name));
    Plate_Print_Buckling_Note(out, plates);
}

void Splice_Print_Edge_Note(FILE *out, const Splice_Case_Setup_Rec *setup)
{
    if (!out || !setup) return;
    std::vector<std::string> plates;
    for (const Splice_Edge_Rec &rec : setup->edge)
        if (rec.applies)
            for (const auto &[e, name] : {std::pair{&rec.plates, "Laschen"}, std::pair{&rec.bar, "Träger"}})
                if (e->kept) plates.push_back(std::string(name) + " " + Plate_Edge_Rule_Text(*e));
    Plate_Print_Free_Edge_Note(out, plates);
}

int Splice_Verify(Joint_Rec *joint, int case_index, Joint_Result_Rec *result, FILE *stream, int show_boxes)
{
    if (!joint || !result) return 1;
    const auto setup = std::make_unique<Splice_Case_Setup_Rec>();
    Splice_Setup_Cases(joint, setup.get());
    return Splice_Verify_Case(joint, setup.get(), case_index, result, stream, show_boxes);
}

namespace {

bool Has_Plates(const Joint_Geom_Rec &g)
{
    const Splice_Plate_Group_Rec *grp = g.plate_group;
    return grp[0].has_outer_plates || grp[1].has_outer_plates || grp[2].has_outer_plates;
}

} // namespace

void Splice_Fill_Case(Joint_Rec *joint, const Splice_Case_Setup_Rec *setup, int case_index,
                      Joint_Result_Rec *result, FILE *stream, int show_boxes)
{
    if (!joint || !setup || !result) return;
    Joint_Geom_Rec &g = joint->geom;
    const int D = std::min(joint->out_opts.results, 2);
    const char *P = doc_message_prefix;
    if (!Has_Plates(g)) {
        Nachweis_Red_Line(stream, NACHWEIS_RED_INPUT, "keine Laschen vorhanden  ê  kein Nachweis");
        return;
    }
    const bool flat_left = g.side[0].section.type == XSECT_FLAT;
    if (stream && !flat_left)
        Doc_Printf(stream, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n", P,
                   joint->split_by_plates == 1 ? "Laschen" : "Profil");
    bool single = false;
    if (std::fabs(g.splice_axis_offset) > 0.001) {
        if (stream && D >= 1)
            Doc_Printf(
                stream,
                "%sVersatzmoment úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kNm mit úz╬\\s╬r = %.1lf mm\n"
                "%sDie Laschen werden für%s links und rechts bemessen %s\n",
                P, doc_multiply_sign, Unit_Nmm_To_kNm(result->sides[0].m_d - result->sides[1].m_d),
                g.splice_axis_offset, P,
                flat_left ? " die Schnittgrößen in den Trägern"
                          : " die Teilschnittgrößen im Flansch/Steg der Träger",
                Doc_Get_Mark_Violet());
    } else if (setup->same_sides) {
        single = true;
        // With M·V = 0 neither side is left out below, so both are shown.
        const bool both = !(result->sides[0].m_d * result->sides[0].v_d > 0) &&
                          !(result->sides[1].m_d * result->sides[1].v_d < 0);
        if (stream && D >= 1)
            Doc_Printf(stream,
                       both ? "%sBeide Trägerseiten sind gleich ausgebildet; beide werden gezeigt.\n"
                            : "%sEs wird nur eine Trägerseite betrachtet.\n",
                       P);
    }
    int failed_any = 0;
    // The rule of the bolts' holes that failed a beam, which the verdicts name instead of an error.
    const char *rule_any = nullptr;
    int skipped = -1;
    for (int side : {1, 0}) {
        const Joint_Result_Side_Rec &fb = result->sides[side == 1 ? 0 : 1];
        const double MV = fb.m_d * fb.v_d;
        if (single && side == 1 && MV > 0) {
            skipped = 1;
            continue;
        }
        if (single && side == 0 && MV < 0) {
            skipped = 0;
            break;
        }
        const char *rule = nullptr;
        int failed = Verify_Beam(*joint, *setup, side, *result, stream, D, single, show_boxes, rule);
        Joint_Result_Side_Rec &res = result->sides[side];
        // The beam's section at the cut, with the moment at the middle of the gap.
        if (joint->loaded_case_count > 0 && joint->verify_sections_at_cut) {
            const double m = fb.m_d + g.splice_gap * fb.v_d / 2;
            res.cut_moment = std::fabs(m) < 0.001 ? 0.0 : m;
            if (stream && D == 0) Doc_Add_Space(0.3);
            if (Joint_Check_Section_At_Cut(joint, side, result, stream, D) != 0) failed = 1;
            res.u_splice_sigma = res.cut_u_stresses;
            res.u_splice_ct = res.cut_u_ct;
            res.cut_u_stresses = res.cut_u_ct = res.cut_moment = 0.0;
        }
        const Splice_Governing_Rec gov = Splice_Fold_Beam(&res, failed, flat_left ? 1 : 0);
        if (failed && !failed_any) rule_any = rule;
        if (failed && !rule) rule_any = nullptr;
        // Without a report the rule goes to the diagnostics alone, as the verdict files it.
        if (failed && rule && !stream) Doc_Print_Red_Message(nullptr, rule);
        if (failed) failed_any = 1;
        if (Nachweis_U_Failed(res.u_splice_l)) {
            result->u_case = -1.0;
        } else {
            for (double u : {res.u_splice_l, res.u_splice_sigma, res.u_splice_ct}) Raise(result->u_case, u);
        }
        if (stream) {
            const Splice_Governing_Rec shown = Splice_Beam_Verdict_Value(&res, gov);
            Splice_Print_Beam_Verdict(stream, D, side, single ? 1 : 0,
                                      !failed_any && !Nachweis_U_Failed(shown.u) ? 1 : 0, shown, rule_any);
            if (!single) Splice_Close_Beam(stream);
        }
    }
    if (!single && !failed_any) Splice_Print_Case_Verdict(stream, D, case_index, Splice_Case_Value(result));
    // A beam left out as the mirror of the other carries the same values.
    if (skipped >= 0) {
        Joint_Result_Side_Rec &to = result->sides[skipped];
        const Joint_Result_Side_Rec &from = result->sides[1 - skipped];
        to.top_flange = from.top_flange;
        to.web = from.web;
        to.bottom_flange = from.bottom_flange;
        to.u_splice_l = from.u_splice_l;
        to.u_splice_sigma = from.u_splice_sigma;
        to.u_splice_ct = from.u_splice_ct;
    }
}

int Splice_Verify_Case(Joint_Rec *joint, const Splice_Case_Setup_Rec *setup, int case_index,
                       Joint_Result_Rec *result, FILE *stream, int show_boxes)
{
    if (!joint || !setup || !result) return 1;
    Splice_Fill_Case(joint, setup, case_index, result, stream, show_boxes);
    if (!Has_Plates(joint->geom)) return 1;
    // A beam whose check failed carries the failure in its utilisation.
    return Nachweis_U_Failed(result->sides[0].u_splice_l) || Nachweis_U_Failed(result->sides[1].u_splice_l)
               ? 1
               : 0;
}
