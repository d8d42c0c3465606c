// Equivalent T-stub in compression on concrete or grout.
#include "stahl_ec3/elements/tstubcomp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nad/nadset.h"
#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"

namespace {

// Goes before the plate messages of the check; Tstub_Comp_Calc uses it each time, Tstub_Comp_Check
// only when its prefix flag is set.
const char *const kPlatePrefix = "Äquivalenter T-Stummel (Druck): ";

// The closing red line of a refused input. Check_Steps prints it itself just before returning 2,
// so its callers must print it only for the result 1, or it would appear twice.
void Input_Error_Line(FILE *out)
{
    Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                      "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
}

// A refused input, one text for its line, its sink entry (an input error,
// filed with or without a document) and its box.
void Refuse(FILE *out, int show, const char *text)
{
    Diag_Add_Text(DIAG_INPUT_ERROR, text);
    Doc_Printf(out, "%s%s\n", doc_message_prefix, text);
    if (show) PrintMessage(Nachweis_Box_Text(text).c_str());
}

// Steps 1 to 3 of the check; 1 on an error, 2 when the check ended early
// (low concrete strength without message boxes: the error line is printed).
[[nodiscard]] int Check_Steps(Tstub_Comp_Rec *r, FILE *out, int show, const char *prefix)
{
    int error = 0;
    auto geometry_error = [&] {
        error = 1;
        Refuse(out, show, "Fehler in den Geometriedaten");
    };
    // A c2 below 0.1 mm is the switch for a base plate: c2 is then not an input but follows from
    // the plate length, and the width b_s of the supporting plate is needed instead. Calc and
    // Print use the same limit, so the three have to change together.
    if (r->c2 < 0.1) {
        if (Plate_Check(&r->plate, out, show, 113, prefix)) error = 1;
        Plate_Complete(&r->plate);
        // The comparisons are written as negated "at least" conditions so that a value that is not
        // a number fails them as well.
        if (!(r->c1 >= 1.0 && r->t_s >= 1.0 && r->b_s >= 1.0)) geometry_error();
        // The supporting plate may be as wide as the base plate; the 0.001 mm absorbs rounding. A
        // wider one would make the overhang c3 in Tstub_Comp_Calc negative.
        if (!(r->b_s <= r->plate.b + 0.001)) {
            error = 1;
            Refuse(out, show, "Breite des Stützenblechs > Breite der Fußplatte");
        }
    } else {
        if (Plate_Check(&r->plate, out, show, 97, prefix)) error = 1;
        Plate_Complete(&r->plate);
        if (!(r->c1 >= 1.0 && r->c2 >= 1.0 && r->t_s >= 1.0)) geometry_error();
    }
    if (!(r->f_ck >= 5.0)) {
        Refuse(out, show, "Betonfestigkeit f╬\\ck╬r < 5 N/mm²");
        // Without boxes a low strength ends the check here with its closing line already printed,
        // whatever was found before. With boxes it counts as an ordinary error and the caller
        // prints the closing line.
        if (!show) {
            Input_Error_Line(out);
            return 2;
        }
        error = 1;
    }
    return error;
}

// A spread width limited to c_max, with its line: the symbol, a label
// between symbol and value, the relation to c_max and the verdict or the
// limited value.
double Limit_Spread(FILE *o, const char *symbol, const char *label, double c, double c_max)
{
    // The comparison has a small tolerance, and a width inside it is returned unchanged rather
    // than cut. For example, c = 100 mm with c_max = 64.4 mm gives 64.4, while c = 50 mm stays 50.
    const Nachweis_Condition_Rec within =
        Nachweis_Condition(c, NACHWEIS_AT_MOST, c_max, NACHWEIS_TOLERANCE_FINE);
    const bool limited = !within.ok;
    Doc_Printf(o, "%s%s%s = %.1lf mm  %s  c╬\\max╬r", doc_message_prefix, symbol, label, c, within.relation);
    if (limited)
        Doc_Printf(o, "  ê  %s = %.1lf mm", symbol, c_max);
    else
        Doc_Printf(o, "  %s", Nachweis_Condition_Verdict(o, within.ok, NACHWEIS_FAILS_RED));
    Doc_Printf(o, "\n");
    return limited ? c_max : c;
}

} // namespace

// Gives 0 when no EC2 set is available; Tstub_Comp_Calc treats a value of 0 or less as an input
// error before it divides by it.
double Tstub_Comp_Get_Gamma_C(void)
{
    const NAD_EC2_Rec *ec2 = NAD_Get_EC2_Set();
    return ec2 ? ec2->gamma_c[0] : 0.0;
}

// Sets the defaults: a joint factor of 2/3, no load spreading (area ratio 1) and f_ck = 20 N/mm².
// The dimensions stay 0 and gamma stays null, so the record passes neither the check nor the
// calculation until both are supplied. Returns 1 on success, 0 for a null record.
int Tstub_Comp_Init(Tstub_Comp_Rec *r)
{
    if (!r) return 0;
    Plate_Init(&r->plate);
    r->beta_j = 0.6666666666666666;
    r->a_ratio = 1.0;
    r->f_ck = 20.0;
    r->c1 = r->c2 = r->t_s = r->b_s = 0.0;
    r->F_C_Ed = 0.0;
    r->owner_int = 0;
    r->do_check = 0;
    r->print_summary = 0;
    r->gamma = nullptr;
    r->l_eff = r->b_eff = 0.0;
    return 1;
}

// Copies the input values only; the link to the owner, the check switches and the results are not
// taken over. The target is initialised before the source is read, so the two must be different
// records. With a null source the target is left at the defaults and 0 is returned.
int Tstub_Comp_Copy(const Tstub_Comp_Rec *s, Tstub_Comp_Rec *d)
{
    if (!d) return 0;
    Tstub_Comp_Init(d);
    if (!s) return 0;
    Plate_Copy(&s->plate, &d->plate);
    d->beta_j = s->beta_j;
    d->a_ratio = s->a_ratio;
    d->f_ck = s->f_ck;
    d->F_C_Ed = s->F_C_Ed;
    d->c1 = s->c1;
    d->c2 = s->c2;
    d->t_s = s->t_s;
    d->b_s = s->b_s;
    return 1;
}

// Reduces the outcome of Check_Steps to 0 valid or 1 invalid. The early end (2) already has its
// closing line, so only the ordinary error adds one here, and only when there is a document.
int Tstub_Comp_Check(Tstub_Comp_Rec *r, FILE *out, int show, int prefix_flag)
{
    if (!r) return 0;
    const int found = Check_Steps(r, out, show, prefix_flag ? kPlatePrefix : "");
    if (found == 2) return 1;
    if (found && out) {
        Input_Error_Line(out);
        return 1;
    }
    return found;
}

// Returns 0 on success and 1 on failure, the reverse of Init and Copy. The order of the fields is
// the file format: Tstub_Comp_Read takes them in the same sequence, so a new field needs a new
// version and a branch there.
int Tstub_Comp_Write(FILE *fp, const Tstub_Comp_Rec *r)
{
    if (!fp || !r) return 1;
    if (std::fprintf(fp, " %d\n", (int)TSTUB_COMP_DATA_VERSION) < 0) return 1;
    if (Plate_Write(fp, &r->plate)) return 1;
    if (std::fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta_j, r->a_ratio, r->f_ck, r->F_C_Ed,
                     r->c1, r->c2, r->t_s, r->b_s) < 0)
        return 1;
    return std::ferror(fp) ? 1 : 0;
}

int Tstub_Comp_Read(FILE *fp, Tstub_Comp_Rec *r)
{
    if (!fp || !r) return 1;
    int version = 0;
    if (std::fscanf(fp, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, TSTUB_COMP_DATA_VERSION, FILE_VERSION_INPUT)) return 1;
    // The plate's result is held back until the end, so the remaining fields are still read and
    // the record is filled even when the plate reports a problem.
    const int plate = Plate_Read(fp, &r->plate);
    if (Util_Read_Fields(fp, &r->beta_j, &r->a_ratio, &r->f_ck, &r->F_C_Ed, &r->c1, &r->c2, &r->t_s) != 7)
        return 1;
    if (version >= 1) {
        if (Util_Read_Fields(fp, &r->b_s) != 1) return 1;
    } else {
        // Version 0 files have no b_s. Taking the plate width gives an overhang c3 of 0, and the
        // length is rebuilt from its parts: t_s = 10, c1 = 50 and c2 = 50 give l = 110 mm.
        r->b_s = r->plate.b;
        r->plate.l = r->t_s + r->c1 + r->c2;
    }
    return plate;
}

// Must run before Tstub_Comp_Calc, which refuses a record without gamma. The pointer leads into
// the owner itself, so the owner must stay in place as long as the T-stub is used.
void Tstub_Comp_Link_Owner(Tstub_Comp_Owner_Rec *owner)
{
    if (!owner) return;
    Tstub_Comp_Rec *t = &owner->tstub;
    t->print_summary = 1;
    t->gamma = &owner->gamma;
    t->owner_int = owner->owner_int;
    t->do_check = owner->do_check;
    if (t->c2 > 0.1) {
        // Provisional full dimensions, not yet limited by c_max; a successful Tstub_Comp_Calc
        // replaces them.
        t->l_eff = t->plate.b;
        t->b_eff = t->c2 + t->c1 + t->t_s;
    } else {
        t->l_eff = t->b_eff = 0.0;
    }
}

// Checks the input, derives f_cd, f_jd and c_max, limits the spread widths, and multiplies the
// effective area by f_jd. The load is compared only when do_check is set. Returns 1 on failure,
// also recorded in result_flags. Detail below 1 prints just the result and the check, 1 the main
// lines, 2 the intermediate values too.
int Tstub_Comp_Calc(Tstub_Comp_Rec *r, FILE *out, int detail)
{
    if (!r) return 1;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    r->result_flags = 0;
    r->F_C_Rd = r->c_max = r->U_max = 0.0;
    bool failure = false;

    // Boxes are switched on here regardless of the caller, so refused input shows them even
    // without a document.
    int found = Check_Steps(r, out, 1, kPlatePrefix);
    // f_cd needs gamma_c from the annex and gamma_M0 from the owner.
    const double gamma_c = Tstub_Comp_Get_Gamma_C();
    const NAD_EC2_Rec *ec2 = NAD_Get_EC2_Set();
    const double alpha_cc = ec2 ? ec2->alpha_cc : 0.0;
    if (found != 2 && (gamma_c <= 0.0 || alpha_cc <= 0.0)) {
        found = 1;
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                          "Beton: └╬\\c╬r = %.2lf,  ║╬\\cc╬r = %.2lf  ê  f╬\\cd╬r nicht ermittelbar", gamma_c,
                          alpha_cc);
    }
    if (found != 2 && (!r->gamma || r->gamma->gamma_M0 < 0.001)) {
        found = 1;
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT, "Teilsicherheitsbeiwert └╬\\M0╬r fehlt");
    }
    if (found) {
        if (found == 1) Input_Error_Line(out);
        r->result_flags |= TSTUB_COMP_RESULT_FAILED;
        // A utilisation of -1 marks a calculation that did not take place, distinct from the 0
        // left when no load was checked.
        r->U_max = -1.0;
    } else {
        const bool silent = !out || detail < 1;
        FILE *o = silent ? nullptr : out;
        FILE *o2 = out && detail >= 2 ? out : nullptr;
        const double indent = Doc_Get_Left_Indent();
        if (!silent) {
            Doc_Printf(out, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", P);
            Doc_Set_Left_Indent(indent + 0.3);
        }
        // With alpha_cc = 0.85, f_ck = 20 and gamma_c = 1.5, f_cd is 11.33 N/mm².
        const double f_cd = alpha_cc * r->f_ck / gamma_c;
        Doc_Printf(o2,
                   "%sBemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r = "
                   "%.2lf N/mm²",
                   P, X, f_cd);
        Doc_Printf(o2, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
        Doc_Printf(o2, "\n");
        const double root = std::sqrt(std::max(0.0, r->a_ratio));
        // The spreading factor is capped at 3: an area ratio of 4 gives 2, a ratio of 16 gives 3
        // instead of 4. A negative ratio counts as 0, which keeps the root defined.
        const double alpha = r->a_ratio > 9.0 ? 3.0 : root;
        const double f_jd = r->beta_j * f_cd * alpha;
        const double t = r->plate.t, f_y = r->plate.material.f_y;
        // The width at which a cantilever strip under f_jd reaches the elastic moment
        // t²·f_y/(6·gamma_M0). With beta_j = 2/3, alpha = 1 and f_cd = 11.33, f_jd is 7.56 N/mm²;
        // t = 20 mm, f_y = 235 and gamma_M0 = 1.0 then give c_max = 64.4 mm.
        r->c_max = t * std::sqrt(f_y / (3.0 * f_jd * r->gamma->gamma_M0));
        const bool base_plate = r->c2 < 0.1;
        Doc_Printf(o,
                   "%sBemessungswert der Grenzpressung des Betons f╬\\jd╬r = "
                   "╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN/cm²",
                   P, X, X, Unit_Nmm2_To_kNcm2(f_jd));
        auto c_max_line = [&] {
            Doc_Printf(o,
                       "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r "
                       "= %.1lf mm",
                       P, base_plate ? "p" : "f", X, X, X, r->c_max);
        };
        if (!silent && detail == 1) {
            Doc_Printf(o, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", alpha);
            Doc_Printf(o, "\n");
            c_max_line();
        } else if (!silent) {
            if (r->a_ratio > 9.0) {
                Doc_Printf(o, "\n");
                Doc_Printf(
                    o,
                    "%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf",
                    P, root,
                    Nachweis_Condition(root, NACHWEIS_AT_MOST, 3.0, NACHWEIS_TOLERANCE_FINE).relation, 3.0);
            } else {
                Doc_Printf(o, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", alpha);
            }
            Doc_Printf(o, "\n");
            c_max_line();
            Doc_Printf(o, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
        }
        Doc_Printf(o, "\n");

        const double c1 = Limit_Spread(o, "c╬\\1╬r", "", r->c1, r->c_max);
        // The base plate's c2 is what remains of its length (with the c1 given).
        const double c2 = base_plate ? Limit_Spread(o, "c╬\\2╬r", " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r",
                                                    r->plate.l - r->t_s - r->c1, r->c_max)
                                     : Limit_Spread(o, "c╬\\2╬r", "", r->c2, r->c_max);

        // The overhang on each side of the supporting plate. Plate width 200 and b_s = 100 give c3
        // = 50 mm; with c_max = 30 it would be cut to 30 and l_eff would be 160 instead of 200 mm.
        // Up to 0.1 mm it is neither limited nor printed.
        double c3 = 0.5 * (r->plate.b - r->b_s);
        std::string l_label;
        if (c3 > 0.1) {
            const std::string c3_label = std::string(" = 0.5 ") + X + " (b╬\\p╬r - b╬\\s╬r)";
            c3 = Limit_Spread(o, "c╬\\3╬r", c3_label.c_str(), c3, r->c_max);
            l_label = std::string(" = b╬\\s╬r+2") + X + "c╬\\3╬r";
        }
        r->l_eff = r->b_s + 2.0 * c3;
        r->b_eff = c1 + r->t_s + c2;
        if (!silent && detail == 1)
            Doc_Printf(
                o,
                "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n",
                P, r->l_eff, r->b_eff);
        else
            Doc_Printf(o,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = "
                       "c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                       P, l_label.c_str(), r->l_eff, r->b_eff);

        const double A_c0 = r->l_eff * r->b_eff;
        // In N, as the lengths are in mm and f_jd in N/mm². For example, l_eff = 200 and b_eff =
        // 64.4 + 10 + 64.4 = 138.8 mm with f_jd = 7.56 give about 210 kN.
        r->F_C_Rd = A_c0 * f_jd;
        // For information only: this value leaves out beta_j and does not enter the check.
        Doc_Printf(o2,
                   "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = "
                   "A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN",
                   P, X, X, Unit_N_To_kN(A_c0 * f_cd * alpha));
        Doc_Printf(o2, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", X, Unit_mm2_To_cm2(A_c0));
        Doc_Printf(o2, "\n");
        if (r->F_C_Rd > -0.001 && out) {
            Doc_Printf(out, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r", P);
            if (!silent) Doc_Printf(out, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", X, X);
            Doc_Printf(out, " = %.2lf kN\n", Unit_N_To_kN(r->F_C_Rd));
        }
        if (r->F_C_Rd < -0.001) failure = true;
        // The indent is process-wide document state, so each block that raises it restores the
        // saved value.
        if (!silent) Doc_Set_Left_Indent(indent);

        if (r->do_check && !(r->F_C_Ed <= 0.001)) { // a load that is not a number is checked, and fails
            if (!silent) {
                Doc_Printf(out, "%s╬HNachweis\n", P);
                Doc_Set_Left_Indent(indent + 0.3);
            }
            // A load without a resistance (negative or zero) is not verified.
            if (Nachweis_Guard_Resistance(out, "F╬\\C,Rd╬r", r->F_C_Rd) != NACHWEIS_RESISTANCE_OK) {
                failure = true;
            } else {
                const Nachweis_Line_Rec line{P,          "F╬\\C,Ed╬r", "%.1lf kN",    1e-3, "F╬\\C,Rd╬r",
                                             "%.2lf kN", 1e-3,         "Ausnutzung U"};
                // Both forces are held in N; the factors 1e-3 in the line record turn them into kN
                // for printing only.
                const double U = Nachweis_Print_Check(out, line, r->F_C_Ed, r->F_C_Rd);
                r->U_max = Nachweis_Max_U(r->U_max, U);
                if (!Nachweis_U_Ok(U)) failure = true;
            }
            if (!silent) Doc_Set_Left_Indent(indent);
        }
    }

    if (failure) r->result_flags |= TSTUB_COMP_RESULT_FAILED;
    const bool failed = (r->result_flags & TSTUB_COMP_RESULT_FAILED) != 0;
    // Runs after a refused input too, so the summary then receives U_max = -1 together with the
    // failure.
    if (r->do_check && r->print_summary) Nachweis_Print_Summary(out, detail, r->U_max, failed);
    return failed ? 1 : 0;
}

// Prints the input values only and calculates nothing, so it can run before Tstub_Comp_Calc.
// Returns 0 when there is no record or document, otherwise 1.
int Tstub_Comp_Print(const Tstub_Comp_Rec *r, FILE *out, int detail)
{
    if (!r || !out) return 0;
    const char *P = doc_message_prefix;
    const double indent = Doc_Get_Left_Indent();
    const bool base_plate = r->c2 < 0.1;
    if (base_plate) {
        Doc_Printf(out, "%s╬HFußplatte╬r mit ", P);
        Plate_Print_Dimensions(&r->plate, out, 113, detail, "p");
    } else {
        Doc_Printf(out, "%s╬HT-Stummelflansch╬r mit ", P);
        Plate_Print_Dimensions(&r->plate, out, 97, detail, "f");
    }
    // The load appears only when it will be checked.
    if (r->do_check) {
        Doc_Printf(out, "%s╬HBelastung\n", P);
        Doc_Set_Left_Indent(indent + 0.3);
        Doc_Printf(out, "%sBemessungswert der Druckkraft F╬\\C,Ed╬r = %.1lf kN\n", P,
                   Unit_N_To_kN(r->F_C_Ed));
        Doc_Set_Left_Indent(indent);
    }
    Doc_Printf(out, "%s╬HNachweisparameter\n", P);
    Doc_Set_Left_Indent(indent + 0.3);
    Doc_Printf(out, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", P, r->beta_j);
    Doc_Printf(out, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.2lf\n", P, r->a_ratio);
    Doc_Printf(out, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n", P, r->f_ck);
    // For a base plate c2 is not listed, since it is derived from the plate length during the
    // calculation; the dimensions of the supporting plate take its place.
    if (base_plate) {
        Doc_Printf(out, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", P, r->c1);
        Doc_Printf(out, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n",
                   r->t_s, r->b_s);
    } else {
        Doc_Printf(out, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", P, r->c1, r->c2);
        Doc_Printf(out, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", r->t_s);
    }
    Doc_Set_Left_Indent(indent);
    return 1;
}
