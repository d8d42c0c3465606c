// The standard single check of the bolted connection verification.
#include "stahl_ec3/elements/boltstd.h"

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"

// Prints the headings and results of a single check and gathers its outcome in the connection
// record. A check supplies either an action and a resistance or a finished utilisation; u_max
// keeps the largest value and failures add their bits to result_flags, so checks can follow one
// another. Headings from level 2 on indent by 0.3, which Bolt_Std_Heading_End takes back when
// called with the same level.
void Bolt_Std_Indent(double step) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + step); }

void Bolt_Std_Heading(FILE *out, int level, const char *text, const char *suffix, const char *marker)
{
    if (!out) return;
    if (level <= 0) {
        // No line break here: the result is meant to follow on the same line. Marker and suffix
        // are not used at this level.
        Doc_Printf(out, "%s%s: ", doc_message_prefix, text);
        return;
    }
    Doc_Printf(out, "%s%s%s%s\n", doc_message_prefix, marker, text, suffix ? suffix : "");
    if (level >= 2) Bolt_Std_Indent(0.3);
}

void Bolt_Std_Heading_End(FILE *out, int level)
{
    if (out && level >= 2) Bolt_Std_Indent(-0.3);
}

void Bolt_Std_Interaction(Bolt_Conn_Rec *c, FILE *out, const char *expression, double u, int bits)
{
    // Values down to -0.001 pass as rounding noise.
    if (u < -0.001) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "╬HFehler╬r: Ausnutzung U < 0");
        c->result_flags |= bits;
        return;
    }
    // Rounded first, so the printed, stored and judged values agree.
    u = Nachweis_Round_U(u);
    if (out) {
        Doc_Printf(out, "%s%s = ", doc_message_prefix, expression);
        Nachweis_Print_U(out, u);
        Doc_Printf(out, "\n");
    }
    c->u_max = Nachweis_Max_U(c->u_max, u);
    if (!Nachweis_U_Ok(u)) c->result_flags |= bits;
}

void Bolt_Std_Result(Bolt_Conn_Rec *c, FILE *out, int level, const Bolt_Std_Check &k, double e, double r,
                     bool error)
{
    // Without loads there is nothing to compare, so at most the resistance is shown.
    if (!c->with_loads) {
        if (error) {
            c->result_flags |= k.bits;
        } else if (level <= 0 && out) {
            Doc_Printf(out, "%s%s = ", doc_message_prefix, k.r_name);
            Doc_Printf(out, k.r_format, r * k.scale);
            Doc_Printf(out, "\n");
        }
        return;
    }
    if (error) {
        Nachweis_Red_Line(out, NACHWEIS_RED_CALC, "╬HFehler╬r: %s < 0", k.r_name);
        c->result_flags |= k.bits;
        return;
    }
    // Catches a zero resistance before the utilisation is formed.
    if (r < 0.001) {
        if (e > 0.001) {
            // An action without resistance: the check fails.
            if (out) {
                Doc_Printf(out, "%s%s = ", doc_message_prefix, k.e_name);
                Doc_Printf(out, k.e_format, e * k.scale);
                Doc_Printf(out, "  >  %s = 0  ê  keine Tragfähigkeit  %s\n", k.r_name,
                           Nachweis_Verdict(out, false));
            }
            c->result_flags |= k.bits;
            // Raises u_max but keeps a larger earlier value.
            if (c->u_max < BOLT_U_NO_RESISTANCE) c->u_max = BOLT_U_NO_RESISTANCE;
        } else {
            Doc_Printf(out, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", doc_message_prefix, k.r_name,
                       Doc_Get_Mark_Violet());
        }
        return;
    }
    const Nachweis_Line_Rec line{nullptr, k.e_name, k.e_format, k.scale, k.r_name, k.r_format, k.scale, "U"};
    const double u = Nachweis_Print_Check(out, line, e, r);
    c->u_max = Nachweis_Max_U(c->u_max, u);
    if (!Nachweis_U_Ok(u)) c->result_flags |= k.bits;
}
