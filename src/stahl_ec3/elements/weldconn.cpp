// Welded plate connection: record init and copy, its block in the module
// data files, the input check before a weld is verified, and the report of
// the connection with its design loads.
#include "stahl_ec3/elements/weldconn.h"

#include <algorithm>
#include <cmath>

#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/weldprint.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/elements/weldrules.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The inputs that init and copy start from.
void clear_inputs(Weld_Conn_Rec *rec)
{
    // Weld_Conn_Init and Weld_Conn_Copy both start here, so a new input field needs its reset in
    // this function and its line in the copy. The gamma pointer is merely set to null; nothing is
    // freed.
    Weld_Reset(&rec->weld);
    Plate_Init(&rec->plate1);
    Plate_Init(&rec->plate2);
    rec->filler = rec->side = rec->options = rec->load_mode = 0;
    rec->t_p = 0.0;
    rec->material_once = rec->with_loads = rec->summary = rec->checked = 0;
    rec->gamma = nullptr;
    rec->N = rec->M_p = rec->M_s = rec->V_p = rec->V_s = 0.0;
    rec->F_sigma = rec->F_tau_s = rec->F_tau_p = 0.0;
    rec->sigma_s = rec->tau_s = rec->tau_p = 0.0;
    rec->F_w_Ed = rec->sigma_w_Ed = 0.0;
    rec->l_eff = 0.0;
}

// Limits a fillet weld's penetration depth to what its geometry allows.
void limit_penetration(Weld_Conn_Rec *rec)
{
    // Works in place on weld.e. Weld_Conn_Check puts back the throat a at its end but not e, so a
    // reduced penetration stays in the record.
    Weld_Rec &w = rec->weld;
    const double th = w.theta * kPi / 180.0, a = w.a;
    // Returns a / cos(half) - sin(half) * a / sin(opposite). Where a cosine or sine is practically
    // zero the term is dropped instead of divided, so an angle of 0 gives a finite result.
    auto limit = [a](double half, double opposite) {
        const double c = std::cos(half);
        const double first = std::fabs(c) > 1e-12 ? a / c : 0.0;
        const double s = std::sin(opposite);
        return first - (std::fabs(s) > 1e-12 ? std::sin(half) * a / s : 0.0);
    };
    // With opposite = 180° - theta the expression reduces to a / (2 cos(theta/2)). For a = 5 mm
    // and theta = 90° this is 7.07 - 3.54 = 3.54 mm; for theta = 60° it is 2.89 mm.
    const double e1 = limit(th / 2.0, kPi - th);
    // A limit of 0.1 mm or less counts as no limit, here and for the two below, so degenerate
    // geometry leaves e as entered. The limits are applied one after the other, and the smallest
    // usable one wins.
    if (e1 > 0.1 && e1 < w.e) w.e = e1;
    if (rec->side == 0) {
        const double t2 = rec->plate2.t;
        // With welds on both sides the two penetrations must leave a core of plate 2 standing, 20
        // % of its thickness but at least 3 mm. For t2 = 10 mm the core is 3 mm and each side may
        // go 3.5 mm deep; for t2 = 20 mm it is 4 mm and 8 mm. The 20 % govern above 15 mm.
        const double e2 = (t2 - std::max(0.2 * t2, 3.0)) / 2.0;
        if (e2 > 0.1 && e2 < w.e) w.e = e2;
        // The same expression for the supplementary angle, which gives a / (2 sin(theta/2)). At
        // 90° it equals e1; for a = 5 mm and theta = 60° it is 5.0 mm, so there e1 governs, while
        // above 90° this one does.
        const double e3 = limit((kPi - th) / 2.0, th);
        if (e3 > 0.1 && e3 < w.e) w.e = e3;
    }
}

bool has_normal_loads(const Weld_Conn_Rec *rec)
{
    // The loads are in N and Nm, so the threshold only filters out numerical noise. Signs do not
    // matter.
    return std::fabs(rec->N) > 0.001 || std::fabs(rec->M_p) > 0.001 || std::fabs(rec->M_s) > 0.001;
}

// A rule of a slot or plug weld judged once into an outcome of the list: its
// line is the rule's condition with its verdict (printed where the rule is
// not kept, and from mode 1, verbose, where it is); where it is not kept it
// is filed with value, relation and limit, and its box names them in its
// own words (box_what, box_limit_name) with the line's digits. 1 when the
// rule is not kept.
int Hole_Weld_Rule(Nachweis_Outcome_List &list, const Nachweis_Rule_Rec &rule, const char *box_what,
                   const char *box_limit_name, double value, double limit, const Nachweis_Condition_Rec &c)
{
    // The verdict comes ready-made in c; value and limit are only printed and filed. Callers
    // therefore have to build c from the same two numbers, or text and verdict would disagree.
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
        list, c.ok ? NACHWEIS_OUTCOME_OK : NACHWEIS_OUTCOME_ERROR, c.ok ? 1 : 0,
        std::string(doc_message_prefix) + Nachweis_Rule_Text(rule, value, c.relation, limit) + "  ",
        c.ok ? NACHWEIS_MARK_OK : NACHWEIS_MARK_FAILED);
    if (c.ok) return 0;
    Nachweis_Set_Outcome_Rule(o, rule, value, c.relation, limit);
    // The box takes over the number formats and the failure kind of the rule but swaps in its own
    // names, so that the line can show the formula (such as "8 mm + t") and the box a short "erf
    // d".
    const Nachweis_Rule_Rec box{box_what,          rule.value_format, box_limit_name,
                                rule.limit_format, nullptr,           rule.fails};
    o.box = Matl_Rule_Box_Text(box, value, c.relation, limit, true);
    return 1;
}

// The note of slot and plug welds that carry shear alone ("<weld> nur
// Schubkräfte ... übertragen", weld with its verb).
void Shear_Only_Note(const Weld_Conn_Rec *rec, FILE *doc, const char *weld)
{
    // This is a note only: it does not touch the error result, and the normal force and moments
    // stay in the record.
    if (!has_normal_loads(rec) || !doc) return;
    Doc_Printf(doc, "%s%s nur Schubkräfte V╬\\Ed╬r übertragen", doc_message_prefix, weld);
    Doc_Printf(doc, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
}

// Slot and plug weld rules (EN 1993-1-8 4.3.3 to 4.3.5); 1 on an input error.
[[nodiscard]] int slot_rules(const Weld_Conn_Rec *rec, FILE *doc, int messages, int verbose)
{
    const Weld_Rec &w = rec->weld;
    // For a plate 1 of 8 mm the hole needs d = 32 mm; d = 30 mm fails the rule and makes the
    // function return 1.
    const double t1 = rec->plate1.t, d_req = 4.0 * t1;
    const Nachweis_Rule_Rec rule{"Lochdurchmesser d", "%.1lf mm", "4╬/.╬rt",
                                 "%.1lf mm",          nullptr,    NACHWEIS_FAILS_RED};
    Nachweis_Outcome_List list;
    const int error =
        Hole_Weld_Rule(list, rule, "Lochdurchmesser d", "erf d", w.d, d_req,
                       Nachweis_Condition(w.d, NACHWEIS_AT_LEAST, d_req, NACHWEIS_TOLERANCE_FINE));
    // The outcomes are collected first and reported in one go, so the shear note always follows
    // the rule lines.
    Nachweis_Report_Outcomes(doc, list, verbose ? 1 : 0, messages);
    Shear_Only_Note(rec, doc, "Schlitznähte können");
    return error;
}

[[nodiscard]] int plug_rules(const Weld_Conn_Rec *rec, FILE *doc, int messages, int verbose)
{
    const Weld_Rec &w = rec->weld;
    // For a plate 1 of 10 mm the hole diameter must be at least 18 mm.
    const double t1 = rec->plate1.t, d_req = t1 + 8.0;
    Nachweis_Outcome_List list;
    const Nachweis_Rule_Rec hole_rule{"Lochdurchmesser d", "%.1lf mm", "8 mm + t",
                                      "%.1lf mm",          nullptr,    NACHWEIS_FAILS_RED};
    int error = Hole_Weld_Rule(list, hole_rule, "Lochdurchmesser d", "erf d", w.d, d_req,
                               Nachweis_Condition(w.d, NACHWEIS_AT_LEAST, d_req, NACHWEIS_TOLERANCE_FINE));
    // The throat: the plate thickness up to 16 mm, above it at least half
    // the thickness and 16 mm.
    if (t1 <= 16.0) {
        // Up to 16 mm the hole has to be filled exactly: a is compared for equality with t1 within
        // the tolerance, so a thicker throat fails as well as a thinner one.
        const Nachweis_Rule_Rec rule{"Dicke der Lochschweißung für t ¾ 16 mm:  a",
                                     "%.1lf mm",
                                     "t",
                                     "%.1lf mm",
                                     nullptr,
                                     NACHWEIS_FAILS_RED};
        // The results are combined with |=, so a hole diameter that already failed is not
        // forgotten when the throat is in order.
        error |= Hole_Weld_Rule(list, rule, "Dicke der Lochschweißung a", "erf a", w.a, t1,
                                Nachweis_Condition_Equal(w.a, t1, NACHWEIS_TOLERANCE_FINE));
    } else {
        // The two limits meet at t1 = 32 mm. A 20 mm plate needs max(10, 16) = 16 mm, a 40 mm
        // plate max(20, 16) = 20 mm.
        const double a_req = std::max(t1 / 2.0, 16.0);
        // The wording follows the governing limit. Up to 32 mm it is the fixed 16 mm, which has no
        // formula to name, hence the null limit name; above that it is t/2.
        const Nachweis_Rule_Rec rule{t1 > 32.0 ? "Dicke der Lochschweißung für t > 32 mm:  a"
                                               : "Dicke der Lochschweißung für t > 16 mm:  a",
                                     "%.1lf mm",
                                     t1 > 32.0 ? "t/2" : nullptr,
                                     "%.1lf mm",
                                     nullptr,
                                     NACHWEIS_FAILS_RED};
        error |= Hole_Weld_Rule(list, rule, "Dicke der Lochschweißung a", "erf a", w.a, a_req,
                                Nachweis_Condition(w.a, NACHWEIS_AT_LEAST, a_req, NACHWEIS_TOLERANCE_FINE));
    }
    Nachweis_Report_Outcomes(doc, list, verbose ? 1 : 0, messages);
    Shear_Only_Note(rec, doc, "Eine Lochschweißung kann");
    return error;
}

// Effective length of a fillet or butt weld without printing (for the report).
double quiet_effective_length(const Weld_Conn_Rec *rec)
{
    // Weld_Calc_Effective_Length takes a writable record, so it works on a copy and the caller's
    // record stays as it is; the null document keeps it from printing.
    Weld_Conn_Rec copy = *rec;
    return Weld_Calc_Effective_Length(&copy, nullptr);
}

} // namespace

// Returns 1 on success and 0 for a null record, the reverse of the read and write functions below,
// which return 0 on success.
int Weld_Conn_Init(Weld_Conn_Rec *rec)
{
    if (!rec) return 0;
    clear_inputs(rec);
    return 1;
}

void Weld_Conn_Copy(const Weld_Conn_Rec *src, Weld_Conn_Rec *dst)
{
    if (!dst) return;
    if (src == dst) {
        // Copying a record onto itself keeps its inputs and clears the rest as a copy would.
        Weld_Conn_Rec tmp = *src;
        // The temporary has another address than dst, so this call takes the normal path and the
        // recursion ends after one level.
        Weld_Conn_Copy(&tmp, dst);
        return;
    }
    // Clearing first means that a null source leaves an empty record. It also resets what is not
    // copied below: the print flags, summary, checked, gamma and l_eff, so the copy must be
    // checked again before its effective length is used.
    clear_inputs(dst);
    if (!src) return;
    dst->side = src->side;
    dst->options = src->options;
    dst->load_mode = src->load_mode;
    dst->N = src->N;
    dst->M_p = src->M_p;
    dst->M_s = src->M_s;
    dst->V_p = src->V_p;
    dst->V_s = src->V_s;
    dst->F_sigma = src->F_sigma;
    dst->F_tau_s = src->F_tau_s;
    dst->F_tau_p = src->F_tau_p;
    dst->sigma_s = src->sigma_s;
    dst->tau_s = src->tau_s;
    dst->tau_p = src->tau_p;
    dst->F_w_Ed = src->F_w_Ed;
    dst->sigma_w_Ed = src->sigma_w_Ed;
    dst->filler = src->filler;
    Weld_Copy(&src->weld, &dst->weld);
    Plate_Copy(&src->plate1, &dst->plate1);
    Plate_Copy(&src->plate2, &dst->plate2);
    dst->t_p = src->t_p;
}

int Weld_Conn_Write(FILE *file, const Weld_Conn_Rec *rec)
{
    if (!file || !rec) return 1;
    // The version number leads the block because Weld_Conn_Read decides by it which fields follow
    // and how to interpret them. Any change in the order or meaning of the fields below needs a
    // new version and a matching branch there.
    if (std::fprintf(file, " %d\n", (int)WELD_CONN_DATA_VERSION) < 0) return 1;
    if (Weld_Write(file, &rec->weld)) return 1;
    if (Plate_Write(file, &rec->plate1) || Plate_Write(file, &rec->plate2)) return 1;
    // The filler plate travels as a plate block of its own.
    Plate_Rec filler;
    // Only the thickness of this plate carries data; the rest are the values from Plate_Init, and
    // the reader takes nothing but t from it.
    Plate_Init(&filler);
    filler.t = rec->t_p;
    if (Plate_Write(file, &filler)) return 1;
    // The sequence is the file format: V_p and M_s come before V_s, and M_p stands at the very end
    // since it joined the block only with version 4. The %lf format keeps six decimals, so smaller
    // digits are lost on a round trip.
    if (std::fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", rec->options, rec->load_mode, rec->N,
                     rec->V_p, rec->M_s, rec->V_s, rec->F_sigma, rec->F_tau_s, rec->F_tau_p) < 0)
        return 1;
    if (std::fprintf(file, " %lf %lf %lf %lf %lf %d %d", rec->sigma_s, rec->tau_s, rec->tau_p, rec->F_w_Ed,
                     rec->sigma_w_Ed, rec->side, rec->filler) < 0)
        return 1;
    if (std::fprintf(file, " %lf\n", rec->M_p) < 0) return 1;
    // Catches a stream error that the individual calls did not report.
    return std::ferror(file) ? 1 : 0;
}

int Weld_Conn_Read(FILE *file, Weld_Conn_Rec *rec)
{
    // The fields are filled directly while reading, so a failure (return 1) leaves the record
    // partly overwritten; the caller should discard it then.
    if (!file || !rec) return 1;
    int v = 0;
    if (std::fscanf(file, "%d", &v) != 1) return 1;
    if (!Util_Check_File_Version(v, WELD_CONN_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    if (Weld_Read(file, &rec->weld)) return 1;
    Plate_Rec filler;
    Plate_Init(&filler);
    if (Plate_Read(file, &rec->plate1) || Plate_Read(file, &rec->plate2) || Plate_Read(file, &filler))
        return 1;
    rec->t_p = filler.t;
    if (Util_Read_Fields(file, &rec->options, &rec->load_mode, &rec->N, &rec->V_p, &rec->M_s) != 5) return 1;
    // This field goes through a temporary because its meaning depends on the version: weld length
    // in blocks before version 1, V_s from then on.
    double value = 0.0;
    if (Util_Read_Fields(file, &value) != 1) return 1;
    if (v < 1) {
        // The oldest blocks held the weld length in this place.
        rec->weld.l_w = value;
        rec->V_s = 0.0;
    } else {
        rec->V_s = value;
    }
    if (Util_Read_Fields(file, &rec->F_sigma, &rec->F_tau_s, &rec->F_tau_p) != 3) return 1;
    if (Util_Read_Fields(file, &rec->sigma_s, &rec->tau_s, &rec->tau_p, &rec->F_w_Ed, &rec->sigma_w_Ed) != 5)
        return 1;
    if (v >= 2) {
        // Up to version 5 a stored 0 becomes side = 1 and any other value becomes side = 0,
        // meaning both sides. From version 6 the number is the side itself.
        int stored = 0;
        if (std::fscanf(file, "%d", &stored) != 1) return 1;
        // Before version 6 the value said "one weld only".
        rec->side = v < 6 ? (stored == 0 ? 1 : 0) : stored;
    } else {
        // Blocks before version 2 hold no side, so they are taken as welded on both sides.
        rec->side = 0;
    }
    if (v >= 3) {
        if (std::fscanf(file, "%d", &rec->filler) != 1) return 1;
    } else {
        // Before version 3 there was no flag for the filler plate; it is derived from the
        // thickness, where more than 0.1 mm counts as present.
        rec->filler = rec->t_p > 0.1 ? 1 : 0;
    }
    // For blocks before version 4 M_p keeps what the record held before the call, so the record
    // has to be initialised before reading.
    if (v >= 4 && Util_Read_Fields(file, &rec->M_p) != 1) return 1;
    // This has to come after side is decoded, since only two-sided welds are converted. A force of
    // 100 per length for one weld becomes 200 for the pair; load modes 0 and 2 stay unchanged.
    if (v <= 4 && rec->side == 0 && rec->load_mode == 1) {
        // Older blocks gave the forces per length of one of the two welds.
        rec->F_sigma *= 2.0;
        rec->F_tau_s *= 2.0;
        rec->F_tau_p *= 2.0;
        rec->F_w_Ed *= 2.0;
        // The conversion itself takes place in refresh mode too; only the message is held back.
        if (!refresh_mode)
            PrintMessage("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                         "Nahtlänge bezogen. ***");
    }
    return 0;
}

namespace {

// The effective length's rules apply to a fillet weld whose rules are not
// switched off.
bool Has_Length_Rules(const Weld_Conn_Rec &rec)
{
    return rec.weld.type == WELD_FILLET && !(rec.options & WELD_OPT_NO_RULES);
}

} // namespace

int Weld_Conn_Not_Load_Bearing(const Weld_Conn_Rec *rec)
{
    // Judges the l_eff stored in the record and does not compute it, so Weld_Conn_Check must have
    // run on the current inputs. Nothing is printed, and other weld types or switched-off rules
    // give 0.
    if (!rec || !Has_Length_Rules(*rec)) return 0;
    return Weld_Check_Effective_Length(WELD_FILLET, rec->weld.full_penetration, rec->weld.a, rec->l_eff,
                                       nullptr, "", 0);
}

int Weld_Conn_Check(Weld_Conn_Rec *rec, FILE *doc, int messages, int verbose, int *not_load_bearing)
{
    // Set before anything can return, so the caller gets a defined value even for a null record or
    // an early input error.
    if (not_load_bearing) *not_load_bearing = 0;
    if (!rec) return 1;
    Weld_Rec &w = rec->weld;
    // The throat a is replaced during the check by the one that is effective. Both exits after
    // this point put the entered value back, and any new return must do the same.
    const double saved_a = w.a;
    const double t1 = rec->plate1.t, t2 = rec->plate2.t;
    const char *P = doc_message_prefix;

    // Slot and plug welds are treated as single welds; the changed side stays in the record.
    if (w.type == WELD_SLOT || w.type == WELD_PLUG) rec->side = 1;
    if (w.type == WELD_BUTT && w.full_penetration) {
        if (w.theta < 0.001) {
            // For an angle of zero the thinner plate governs: 10 mm and 8 mm give a = 8 mm.
            w.a = std::min(t1, t2);
            if (doc && verbose)
                Doc_Printf(doc, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", P, w.a);
        } else {
            // With a weld on each side the thickness of plate 2 is shared, so t2 = 12 mm gives a =
            // 6 mm per weld. The printed line names the full t2, the sum of both.
            w.a = rec->side == 0 ? t2 / 2.0 : t2;
            if (doc && verbose) Doc_Printf(doc, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", P, t2);
        }
    }
    // Must precede the throat rules, which are to see the reduced penetration. With a filler plate
    // the entered depth is left alone.
    if (w.type == WELD_FILLET && w.e > 0.1 && !rec->filler) limit_penetration(rec);

    const bool rules = !(rec->options & WELD_OPT_NO_RULES);
    if (rules) {
        int side = rec->side;
        // With section forces given and no one-sided option, side only selects which of two welds
        // is verified. The throat rules therefore get side 0, while rec->side keeps the selection.
        if (rec->load_mode == 0 && !(rec->options & WELD_OPT_ONE_SIDED)) side = 0;
        int error = Weld_Check_Throat_Rules(&w, t1, t2, side, 0, doc, messages, "", verbose);
        Weld_Complete_Throat_Rules(&w);
        // The plates are checked even if the throat rules failed, so that one run reports all of
        // these errors. Each plate is checked before it is completed.
        error |= Plate_Check(&rec->plate1, doc, messages, 0x41, "Blech 1: ");
        Plate_Complete(&rec->plate1);
        error |= Plate_Check(&rec->plate2, doc, messages, 0x41, "Blech 2: ");
        Plate_Complete(&rec->plate2);
        if (error) {
            // Leaves before the hole rules and the effective length, so l_eff still holds its
            // earlier value after this exit.
            w.a = saved_a;
            return 1;
        }
    }

    int error = 0;
    // The hole rules run even when WELD_OPT_NO_RULES is set; that option skips only the throat and
    // plate checks above and the length rules below.
    if (w.type == WELD_SLOT) error = slot_rules(rec, doc, messages, verbose);
    if (w.type == WELD_PLUG) error = plug_rules(rec, doc, messages, verbose);

    // Computed while w.a still holds the effective throat, so this must stay ahead of the restore
    // at the end. The result stays in the record for later steps.
    rec->l_eff = Weld_Calc_Effective_Length(rec, verbose ? doc : nullptr);
    // A weld too short to bear prints its own lines; it is no input error.
    if (Has_Length_Rules(*rec)) {
        const int too_short =
            Weld_Check_Effective_Length(WELD_FILLET, w.full_penetration, w.a, rec->l_eff, doc, "", verbose);
        // A too short weld is reported through this output alone; the return value stays 0 unless
        // a hole rule failed.
        if (not_load_bearing) *not_load_bearing = too_short;
    }
    // The closing line is filed whether or not it is printed.
    if (error)
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                          "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
    w.a = saved_a;
    return error;
}

int Weld_Conn_Print(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    if (!rec || !doc) return 0;
    const char *P = doc_message_prefix, *S = doc_index_perp, *Pa = doc_index_par;
    const Weld_Rec &w = rec->weld;
    const double base = Doc_Get_Left_Indent();
    // Each heading goes back to the base indent and shifts what follows by 0.3, so sections do not
    // drift to the right. The text is used as a format and must contain exactly one %s, for the
    // prefix.
    auto heading = [&](const char *text) {
        Doc_Set_Left_Indent(base);
        Doc_Printf(doc, text, P);
        Doc_Set_Left_Indent(base + 0.3);
    };

    heading("%s╬HVerbindungsmittel\n");
    Weld_Print(&w, rec->side, rec->filler, doc, 0);

    const int selection = rec->material_once ? 0x40 : 0x43;
    if (w.type == WELD_SLOT || w.type == WELD_PLUG) {
        heading("%s╬HAnschlussblech\n");
        Doc_Printf(doc, "%sBlech 1 mit ", P);
        Plate_Print_Dimensions(&rec->plate1, doc, selection, level, "");
    } else {
        heading("%s╬HAnschlussbleche\n");
        Doc_Printf(doc, "%sBlech 1 mit ", P);
        Plate_Print_Dimensions(&rec->plate1, doc, selection, level, "1");
        Doc_Printf(doc, "%sBlech 2 mit ", P);
        Plate_Print_Dimensions(&rec->plate2, doc, selection, level, "2");
        if (w.type == WELD_FILLET && rec->filler) {
            Doc_Printf(doc, "%sFutterblech mit ", P);
            Doc_Printf(doc, "Dicke t╬\\p╬r = %.1lf mm\n", rec->t_p);
        }
    }
    // Only the material of plate 1 is printed, standing for the whole connection, so material_once
    // suits plates of the same material.
    if (rec->material_once) Matl_Print_Bands(&rec->plate1.material, doc, 2, level, "");

    if (rec->with_loads) {
        heading("%s╬HNachweise\n");
        const bool directional = rec->options & WELD_OPT_DIRECTIONAL;
        if (w.type != WELD_PLUG)
            Doc_Printf(doc, directional ? "%srichtungsbezogenes Verfahren\n" : "%svereinfachtes Verfahren\n",
                       P);
        const char *total = rec->side == 0 ? " (gesamt)" : "";
        const double inner = Doc_Get_Left_Indent();
        // A heading followed by a list ends its line and indents the list.
        auto list_heading = [&](const char *text) {
            Doc_Printf(doc, text, P);
            Doc_Printf(doc, "%s\n", total);
            Doc_Set_Left_Indent(inner + 0.3);
        };
        // Where the weld length is known, forces per length are reported as totals in kN,
        // otherwise in kN/cm.
        const bool per_weld_total = (w.type == WELD_FILLET || w.type == WELD_BUTT) && w.l_w > 0.1;
        // Determined afresh instead of taken from rec->l_eff, so the report does not depend on an
        // earlier check.
        const double l_eff = per_weld_total ? quiet_effective_length(rec) : 0.0;
        switch (rec->load_mode) {
        case 0:
            list_heading("%sBemessungsschnittgrößen im Anschlussblech 2");
            // Loads that are practically zero are left out of the list, here and in the other load
            // modes.
            if (std::fabs(rec->N) > 0.001)
                Doc_Printf(doc, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", P, Unit_N_To_kN(rec->N));
            if (std::fabs(rec->M_p) > 0.001)
                Doc_Printf(doc, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", P, Pa,
                           Unit_Nm_To_kNm(rec->M_p));
            if (std::fabs(rec->M_s) > 0.001)
                Doc_Printf(doc, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", P, S,
                           Unit_Nm_To_kNm(rec->M_s));
            if (std::fabs(rec->V_p) > 0.001)
                Doc_Printf(doc, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P, Pa,
                           Unit_N_To_kN(rec->V_p));
            if (std::fabs(rec->V_s) > 0.001)
                Doc_Printf(doc, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P, S,
                           Unit_N_To_kN(rec->V_s));
            if (rec->side > 0 && (std::fabs(rec->N) > 0.001 || std::fabs(rec->M_p) > 0.001)) {
                // Only a weld that is really one-sided and calculated by the directional method
                // gets the remark on eccentricity. In the other cases side merely tells which of
                // two welds is verified.
                if ((rec->options & WELD_OPT_DIRECTIONAL) && (rec->options & WELD_OPT_ONE_SIDED))
                    Doc_Printf(doc,
                               "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                               "Belastung berücksichtigen\n",
                               P, rec->side == 1 ? "links" : "rechts");
                else
                    Doc_Printf(doc, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n", P,
                               rec->side == 1 ? "linke" : "rechte");
            }
            break;
        case 1:
            if (!directional) {
                Doc_Printf(doc, "%sBemessungskraft in der Schweißnaht", P);
                Doc_Printf(doc, "%s", total);
                if (std::fabs(rec->F_w_Ed) > 0.001) {
                    // N/m times mm gives 1e-3 N, hence the factor 1e-6 for kN: 200000 N/m over 150
                    // mm are 30 kN. Without a length the same force prints as 2 kN/cm.
                    if (per_weld_total)
                        Doc_Printf(doc, "  F╬\\w,Ed╬r = %.2lf kN", rec->F_w_Ed * l_eff * 1e-6);
                    else
                        Doc_Printf(doc, "  F╬\\w,Ed╬r = %.2lf kN/cm", Unit_N_per_m_To_kN_per_cm(rec->F_w_Ed));
                }
                // The line is ended here in any case, since the value before it is optional.
                Doc_Printf(doc, "\n");
            } else {
                list_heading("%sBemessungskräfte in der Schweißnaht");
                // The same conversion for the three components: 1e-6 times the length in mm gives
                // kN, 1e-5 turns N/m into kN/cm.
                const double f = per_weld_total ? l_eff * 1e-6 : 1e-5;
                const char *unit = per_weld_total ? "kN" : "kN/cm";
                if (std::fabs(rec->F_sigma) > 0.001)
                    Doc_Printf(doc, "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf %s\n", P, S,
                               rec->F_sigma * f, unit);
                if (std::fabs(rec->F_tau_s) > 0.001)
                    Doc_Printf(doc,
                               "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                               "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n",
                               P, S, rec->F_tau_s * f, unit);
                if (std::fabs(rec->F_tau_p) > 0.001)
                    Doc_Printf(doc,
                               "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                               "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf %s\n",
                               P, Pa, rec->F_tau_p * f, unit);
            }
            break;
        case 2:
            if (!directional) {
                if (rec->sigma_w_Ed > 0.001) {
                    Doc_Printf(doc, "%sBemessungsspannung in der Schweißnaht", P);
                    Doc_Printf(doc, "%s", total);
                    Doc_Printf(doc, "  ╠╬\\w,Ed╬r = %.2lf N/mm²\n", rec->sigma_w_Ed);
                }
            } else {
                list_heading("%sBemessungsspannungen in der Schweißnaht");
                if (std::fabs(rec->sigma_s) > 0.001)
                    Doc_Printf(doc, "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.2lf N/mm²\n", P, S,
                               rec->sigma_s);
                if (std::fabs(rec->tau_s) > 0.001)
                    Doc_Printf(doc,
                               "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                               "Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                               P, S, rec->tau_s);
                if (std::fabs(rec->tau_p) > 0.001)
                    Doc_Printf(doc,
                               "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                               "Í╬\\%s,Ed╬r = %.2lf N/mm²\n",
                               P, Pa, rec->tau_p);
            }
            break;
        default:
            break;
        }
    }
    // Gives the caller back the indent found on entry, whichever headings and lists were printed.
    Doc_Set_Left_Indent(base);
    return 0;
}
