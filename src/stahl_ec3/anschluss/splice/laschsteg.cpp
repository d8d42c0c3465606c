// The web of a spliced beam of I-like section.
#include "stahl_ec3/anschluss/splice/laschsteg.h"

#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/komponenten/komp9.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectclass.h"

namespace {

// Indexed by Splice_Web_Stress_Rec::kind, so the order must stay 0 bending, 1 tension, 2
// compression. The index is not range checked where it is used.
constexpr const char *KIND[3] = {"Biegung", "Zug (Netto)", "Druck"};

// One comparison e against r in N/mm², both passed on with the factor 1.0. The beam web's force
// checks further down pass 0.001 instead, because they hold N and print kN.
void Stress_Line(FILE *out, const char *e_name, double e, const char *r_name, double r, const char *u_name)
{
    Nachweis_Print_Check(out, {"╬t", e_name, "%.2lf N/mm²", 1.0, r_name, "%.2lf N/mm²", 1.0, u_name}, e, r);
}

// The stress checks of a web or web plate; with a null stream they only land
// in the diagnostics sink.
void Stress_Checks(FILE *out, int D, const Splice_Web_Stress_Rec *s, const Splice_Part_Result_Rec *w,
                   bool tau_on)
{
    // A utilisation of 0.001 or less gets no line, so a web without normal stress shows only its
    // shear check.
    if (w->u_sigma > 0.001) Stress_Line(out, "╠╬\\x╬r", s->sigma, "╠╬\\Rd╬r", s->sigma_Rd, "U╬\\╠x╬r");
    if (tau_on) Stress_Line(out, "Í", s->tau, "Í╬\\Rd╬r", s->tau_Rd, "U╬\\Í╬r");
    // From detail 2 on a total line follows with the maximum U, so the equivalent stress needs its
    // own index v there. Below that no total follows and its U stands without an index.
    if (w->u_sigma_v > 0.001)
        Stress_Line(out, "╠╬\\v╬r", s->sigma_v, "╠╬\\Rd╬r", s->sigma_Rd, D >= 2 ? "U╬\\╠v╬r" : "U");
}

} // namespace

// Prints in a fixed order: heading, acting stresses, design stresses, check lines, total. It
// computes no utilisation; the u values in w must already be set, and they also decide which lines
// appear. At detail 0 with a stream only the heading of the beam web and the total remain.
void Splice_Print_Web_Stresses(FILE *out, int D, const Splice_Web_Stress_Rec *s,
                               const Splice_Part_Result_Rec *w, int plate)
{
    if (!s || !w) return;
    // Two different tests: shear follows the force V and only words the heading, while tau_on
    // follows the utilisation and switches the shear stress lines on.
    const bool shear = std::fabs(s->V) > 0.001, tau_on = w->u_tau > 0.001;
    // Checks that print no line of their own are still results.
    if (!out || D == 0) Stress_Checks(nullptr, D, s, w, tau_on);
    if (!out) return;
    const char *P = doc_message_prefix;
    // One web plate continues the head of its bending check; the beam web
    // has a heading of its own.
    if (!plate) {
        Doc_Printf(out, "%s╬HTräger\n", P);
        if (D >= 2) {
            Doc_Printf(out, "%s╬_%s%s\n", P, KIND[s->kind], shear ? " und Schub" : "");
            // Holes are deducted for bending and tension only; in compression (kind 2) the note is
            // left out.
            if (s->kind != 2) Doc_Printf(out, "%sLochabzug wird berücksichtigt.\n", P);
        }
    }
    if (D >= 1) {
        Doc_Printf(out, "%smaximale Normal%sspannung:  ╠╬\\x╬r = %.2lf N/mm²%s", P, tau_on ? "-, Schub" : "",
                   s->sigma, plate ? "" : " (s.o.)");
        if (tau_on)
            Doc_Printf(out, plate ? ",  Í = |V|/A = %.2lf N/mm²" : ",  Í = |V|/A╬\\vz╬r = %.2lf N/mm²",
                       s->tau);
        Doc_Printf(out, "\n");
    }
    // Skipped when neither shear nor normal stress has a utilisation, as the line would then have
    // nothing to compare with.
    if (D >= 2 && (tau_on || w->u_sigma > 0.001)) {
        Doc_Printf(out, "%szulässige Normal%s%sspannung: ╠╬\\Rd╬r = %.2lf N/mm²", P,
                   w->u_sigma_v > 0.001 ? "-, Vergleichs" : "", tau_on ? "-, Schub" : "", s->sigma_Rd);
        if (tau_on) Doc_Printf(out, ", Í╬\\Rd╬r = %.2lf N/mm²", s->tau_Rd);
        Doc_Printf(out, "\n");
    }
    Doc_Printf(out, "%sNachweis: ", P);
    // The single checks already went to the sink above with a null stream, so detail 0 prints just
    // u_stresses and leaves before Stress_Checks could run a second time.
    if (D == 0) {
        Doc_Printf(out, "╬tGesamt: max U = ");
        Nachweis_Print_U(out, w->u_stresses);
        Doc_Printf(out, "\n");
        return;
    }
    Stress_Checks(out, D, s, w, tau_on);
    if (w->u_sigma_v > 0.001 && D >= 2) {
        Doc_Printf(out, "╬tGesamt: max U = ");
        Nachweis_Print_U(out, w->u_stresses);
        Doc_Printf(out, "\n");
    }
    if (D >= 2) Doc_Add_Space(0.3);
}

void Splice_Print_Plate_Bending_Head(FILE *out, int D, int inter, double N, double M_prime, double V,
                                     double a_r, double M_r)
{
    // Unlike the stress report, nothing is recorded here, so without a stream or at detail 0 there
    // is nothing to do.
    if (!out || D < 1) return;
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%s╬_Biegung%s\n", P, std::fabs(V) > 0.001 ? " und Schub" : "");
    if (D >= 2) {
        Doc_Printf(out, "%sLochabzug wird berücksichtigt.\n", P);
        if (inter)
            Doc_Printf(out, "%sSchnittgrößen: N = %.2lf kN,  M = %.2lf kNm,  V = %.2lf kN\n", P,
                       Unit_N_To_kN(N), Unit_Nmm_To_kNm(M_prime), Unit_N_To_kN(V));
    }
    // M_r comes in ready made and is only converted. With M = 10 kNm, a_r = 40 mm and V = 50 kN
    // the printed formula stands for 10 + 0.04 · 50 = 12.00 kNm.
    if (inter)
        Doc_Printf(out,
                   "%skritische Risslinie bei a╬\\r╬r = %.1lf mm  ê  M╬\\r╬r = M+a╬\\r╬r%sV = %.2lf kNm\n", P,
                   a_r, doc_multiply_sign, Unit_Nmm_To_kNm(M_r));
}

// Fills a component 9 record, lets the component check its input and then calculate, and compares
// the forces with the resistances it leaves in c. The order matters: the resistances are read only
// after both calls returned 0.
int Splice_Check_Beam_Web_As_Plate(const Joint_Rec *joint, const Xsect_Rec *beam, double b_p, double N,
                                   double V, FILE *out, int D, int show_boxes, Splice_Part_Result_Rec *web)
{
    if (!joint || !beam || !web) return 1;
    const char *P = doc_message_prefix;
    Comp9_Rec c{};
    Comp9_Init(&c);
    c.normed = 0;
    c.gamma_M0 = joint->gamma.gamma_M0;
    c.gamma_M2 = joint->gamma.gamma_M2;
    Matl_Copy(&beam->matl, &c.material);
    c.thickness = beam->t_w;
    c.width = b_p;
    c.length = 2 * b_p;
    // Forces within ±0.001 N count as zero. Tension and compression therefore exclude each other,
    // and a web under shear alone has neither.
    c.tension = N > 0.001;
    c.compression = N < -0.001;
    c.shear = std::fabs(V) > 0.001;
    // Class 1 stands for tension and pure shear; only compression needs the c/t classification,
    // which takes the compression force as a positive value, hence -N.
    c.section_class = 1;
    if (c.compression) {
        c.section_class = Xsect_Check_Element_Ct(XSECT_ELEMENT_INTERNAL, b_p, beam->t_w, beam->matl.f_y, -N,
                                                 joint->gamma.gamma_M0, nullptr, 0);
        if (c.section_class == 4) c.eff_width = b_p;
    }
    if (out) {
        if (D >= 2) {
            Doc_Add_Space(0.3);
            Doc_Printf(out, "%s╬HTräger", P);
            // The note on the assumed width appears only when b_p differs from the web height d_w
            // by more than 0.1 mm.
            if (std::fabs(b_p - beam->d_w) > 0.1)
                Doc_Printf(out, "╬r (Modellannahme: b = %.1lf mm)\n", b_p);
            else
                Doc_Printf(out, "\n");
            Doc_Printf(out, "%s╬_%s%s%s\n", P,
                       c.tension       ? "Zug (Brutto)"
                       : c.compression ? "Druck"
                                       : "",
                       (c.tension || c.compression) && c.shear ? " und " : "", c.shear ? "Schub" : "");
        } else {
            Doc_Printf(out, "%s╬HTräger\n", P);
        }
    }
    if (Comp9_Check(&c, out, joint->out_opts.extra_info, show_boxes) != 0) {
        Doc_Print_Data_Check_Error(out, "");
        return 1;
    }
    // The calculation runs at every detail; detail 0 only withholds the stream.
    if (Comp9_Calc(&c, D >= 1 ? out : nullptr, D >= 2 ? 1 : 0) != 0) return 1;
    // Outside the report pass the result is just whether check and calculation succeeded, and
    // u_beam_web stays untouched.
    if (!joint->report_pass) return 0;
    struct Line {
        bool on;
        const char *e_name, *r_name;
        double e, r;
    };
    // Tension and compression are never both on, so at most two of these lines are used.
    // Compression enters as -N and shear as |V| to keep the ratios positive.
    const Line lines[3] = {{c.tension != 0, "F╬\\Ed╬r", "F╬\\t,Rd╬r", N, c.N_t_Rd},
                           {c.compression != 0, "F╬\\Ed╬r", "F╬\\c,Rd╬r", -N, c.N_c_Rd},
                           {c.shear != 0, "V╬\\Ed╬r", "V╬\\Rd╬r", std::fabs(V), c.V_Rd}};
    bool first = true;
    for (const Line &l : lines) {
        if (!l.on) continue;
        // A resistance of practically zero gives -1, the failure mark, instead of a division. 300
        // kN against 600 kN gives 0.5.
        double u = l.r > 0.001 ? Nachweis_Round_U(l.e / l.r) : -1.0;
        if (out) {
            // The first check carries the word, later ones are indented by blanks to line up below
            // it.
            Doc_Printf(out, first ? "%sNachweis: " : "%s          ", P);
            if (Nachweis_U_Failed(u))
                Doc_Print_Calc_Error(out, "");
            else
                Nachweis_Print_Check(
                    out, {"╬t", l.e_name, "%.2lf kN", 0.001, l.r_name, "%.2lf kN", 0.001, "U"}, l.e, l.r);
        }
        first = false;
        // Merges into the value already stored, which is not reset here, so an earlier result of
        // the same record goes into the maximum.
        web->u_beam_web = Nachweis_Max_Case(web->u_beam_web, u);
    }
    return Nachweis_U_Failed(web->u_beam_web) ? 1 : 0;
}
