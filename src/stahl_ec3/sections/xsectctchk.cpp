// Cross-section class and c/t check of a member section.
#include "stahl_ec3/sections/xsectctchk.h"

#include <cmath>
#include <initializer_list>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "quorextr/checks/sclassct.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "stahl_ec3/sections/xsectmodel.h"

namespace {

void print_u(FILE *doc, double U)
{
    Doc_Printf(doc, " = ");
    Nachweis_Print_U(doc, U);
    Doc_Printf(doc, "╬r");
}

// Class 1, 2 or 3 by the whole section's utilisations (a section that meets
// no limit is reported in class 3 as well).
int Class_Of(const double all[3])
{
    // The positive lower bound keeps a ratio of 0 from counting as a limit that is met, and a NaN
    // fails both comparisons, so either of them falls through to class 3. If only all[1] lies in
    // the range, the section is reported in class 2.
    if (all[0] > 0 && all[0] < NACHWEIS_U_ROUND_LIMIT) return 1;
    if (all[1] > 0 && all[1] < NACHWEIS_U_ROUND_LIMIT) return 2;
    return 3;
}

} // namespace

int Xsect_Check_Profile_Ct(const Xsect_Rec *s, double k_fi, int option, int fire, double gamma_M0, int method,
                           const Xsect_Forces_Rec &forces, double *U_out, FILE *doc, int detail)
{
    if (U_out) *U_out = 0;
    if (!s) return 1;
    // Outside the fire case k_fi is not used for the check: the request below then carries 1.0,
    // whatever the caller passed.
    if (fire && k_fi < 0.001) k_fi = 0.85;
    const Xsect_Forces_Rec used = Xsect_Drop_Small_Forces(forces);
    const Xsect_Forces_kN_Rec f = Xsect_Forces_In_kN(used);
    // The negated comparison makes a NaN count as a force. Written as >= 0.001 it would let a NaN
    // pass as "no forces", and the check would be reported as not required.
    bool all_zero = true;
    for (double v : {f.N, f.M_y, f.M_z, f.V_y, f.V_z, f.T_t, f.T_w, f.B})
        if (!(std::fabs(v) < 0.001)) all_zero = false;
    if (all_zero) {
        if (doc && detail >= 1)
            Doc_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", doc_message_prefix,
                       Doc_Get_Mark_Violet());
        return 0;
    }
    // The stress state of the check model; a section without a model has no
    // parts to classify.
    double s_max = 0, s_min = 0;
    // This has to come before the classification, whose request holds only flags, strength and
    // factors: neither the section nor its stresses are handed over there.
    if (Xsect_Calc_Point_Stresses(s, used, &s_max, &s_min, nullptr, nullptr) != 0) return 1;
    const Sclass_Class_Request_Rec request{
        1, (option == 0 ? 0x1 : 0) | (fire ? 0x4 : 0), s->matl.f_y, gamma_M0, fire ? k_fi : 1.0, nullptr};
    Sclass_Class_Result_Rec r{};
    if (!Sclass_Classify_Parts(&request, &r)) return 1;
    // k is the class whose limits govern, and the result arrays count from class 1, hence the
    // index k - 1: method 0 gives k = 3 and reads all[2], method 1 gives k = 2 and reads all[1].
    const int k = method >= 1 ? 2 : 3;
    const double U = r.all[k - 1];
    // A ratio that is no number fails the check instead of being taken as met.
    if (!(U > 0.001) && !std::isnan(U)) return 0;
    if (U_out) *U_out = U;
    if (!doc) return 0;
    // The short form returns before any tab stop is set, so it has none to clear; every path after
    // Doc_Set_Tabs must reach Doc_Clear_Tabs at the end.
    if (detail < 1) {
        Doc_Printf(doc, "%sU╬\\c/t╬r", doc_message_prefix);
        print_u(doc, U);
        Doc_Printf(doc, "\n");
        return 0;
    }
    const double tab = 10.0;
    Doc_Set_Tabs(0, nullptr, &tab, 1);
    const bool tube = s->type == XSECT_TUBE;
    const double U_out_k = r.outstand[k - 1], U_int_k = r.internal[k - 1];
    if (detail == 1) {
        Doc_Printf(doc, "%sc/t-Nachweis: ", doc_message_prefix);
    } else {
        Doc_Printf(doc, "%sQuerschnitt in Klasse %d,  Materialbeiwert ", doc_message_prefix, Class_Of(r.all));
        // The call also writes its own text for ε into doc, so it must stay between the class and
        // the fire addition. With ε = 0.8 and k_fi = 0.85 the addition ends in 0.680.
        const double eps = Xsect_Calc_Epsilon(s->matl.f_y, fire ? s->matl.E : 0, doc);
        if (fire && std::fabs(k_fi - 1) > 0.01)
            Doc_Printf(doc, ",  Brandfall: %.2lf%s¥ = %.3lf", k_fi, doc_mult_dot, k_fi * eps);
        Doc_Printf(doc, "\n");
        Doc_Printf(doc, "%sc/t-Nachweis: ", doc_message_prefix);
        if (U_out_k > 0.001) {
            Doc_Printf(doc, "╬t%sAusnutzung U╬\\c/t╬r", tube ? "" : "einseitig gestützt: ");
            print_u(doc, U_out_k);
            Doc_Printf(doc, "\n");
        }
        if (U_int_k > 0.001) {
            Doc_Printf(doc, "╬t%sAusnutzung U╬\\c/t╬r", tube ? "" : "beidseitig gestützt: ");
            print_u(doc, U_int_k);
            Doc_Printf(doc, "\n");
        }
    }
    // The label for the total appears only if both partial ratios were printed above it; with one
    // kind of part, or for a tube, the line stands without it.
    Doc_Printf(doc, "╬t%sAusnutzung U╬\\c/t╬r",
               U_out_k > 0.001 && U_int_k > 0.001 && detail >= 2 && !tube ? "gesamt: " : "");
    print_u(doc, U);
    if (detail != 1) Doc_Printf(doc, "  (bzgl. Querschnittsklasse %d)", k);
    Doc_Printf(doc, "\n");
    Doc_Clear_Tabs();
    return 0;
}
