// Description of a weld in the input listings: kind, sides, throat, length,
// opening angle and, for a fillet weld with deep penetration, the throats at
// the contact points.
#include "stahl_ec3/elements/weldprint.h"

#include <cmath>

#include "output/olidoc.h"
#include "output/olimark.h"

void Weld_Print(const Weld_Rec *weld, int side, int filler, FILE *doc, int mode)
{
    if (!weld || !doc) return;
    const Weld_Rec &w = *weld;
    const bool fillet = w.type == WELD_FILLET, butt = w.type == WELD_BUTT;
    if ((mode == 2 || mode == 3) && !fillet && !butt) return;
    if (mode == 1 && !fillet) return;
    const bool full = mode == 0 || mode == 2; // the full description with the sides
    const char *P = doc_message_prefix;

    // Kind.
    if (mode == 1) {
        Doc_Printf(doc, "%s", P);
    } else {
        switch (w.type) {
        case WELD_FILLET:
            Doc_Printf(doc, "%sKehlnaht", P);
            if (full && side == 0) Doc_Printf(doc, ", beidseitig");
            if (full && side > 0) Doc_Printf(doc, ", einseitig");
            break;
        case WELD_SLOT:
            Doc_Printf(doc, "%sSchlitznaht", P);
            Doc_Printf(doc, ", Schlitzdurchmesser d = %.1lf mm", w.d);
            if (w.l > 0.001) Doc_Printf(doc, ", Schlitzlänge l = %.1lf mm", w.l);
            break;
        case WELD_BUTT:
            Doc_Printf(doc, "%sStumpfnaht (", P);
            if (!w.full_penetration) Doc_Printf(doc, "nicht ");
            Doc_Printf(doc, "durchgeschweißt");
            if (!w.full_penetration && full && side >= 0)
                Doc_Printf(doc, side == 0 ? ", beidseitig" : ", einseitig");
            Doc_Printf(doc, ")");
            break;
        case WELD_PLUG:
            Doc_Printf(doc, "%sLochschweißung", P);
            Doc_Printf(doc, ", Lochdurchmesser d = %.1lf mm", w.d);
            if (w.l > 0.001) Doc_Printf(doc, ", Lochlänge l = %.1lf mm", w.l);
            break;
        default:
            break;
        }
    }

    // Throat.
    if (w.type == WELD_PLUG) {
        Doc_Printf(doc, ", ");
        Doc_Printf(doc, "Dicke der Lochschweißung a = %.1lf mm", w.a);
        Doc_Printf(doc, "\n");
        return;
    }
    if (!(butt && w.full_penetration)) {
        if (mode != 1) Doc_Printf(doc, ", ");
        if (fillet && w.e > 0.1) Doc_Printf(doc, "wirks. ");
        Doc_Printf(doc, "Nahtdicke a = %.1lf mm", w.a);
    }
    if (w.type == WELD_SLOT) {
        Doc_Printf(doc, "\n");
        return;
    }

    // Length and opening angle.
    if (fillet || butt) {
        if (w.l_w > 0.1) {
            Doc_Printf(doc, ", Nahtlänge l╬\\w╬r = %.1lf mm", w.l_w);
            if (fillet && w.full_length) Doc_Printf(doc, " (voll ausgeführt)");
        }
        if (w.theta < 0.1) Doc_Printf(doc, ", Stoß");
        if (w.theta > 0.1 && std::fabs(w.theta - 90.0) > 0.1) {
            const bool new_line = (fillet && w.l_w > 0.1 && w.full_length) || (butt && !w.full_penetration);
            if (new_line)
                Doc_Printf(doc, ",\n%s", P);
            else
                Doc_Printf(doc, ", ");
            Doc_Printf(doc, "Öffnungswinkel ┌ = %.0lf°", w.theta);
            if (full && side == 0) Doc_Printf(doc, " / %.0lf°", 180.0 - w.theta);
        }
    }
    Doc_Printf(doc, "\n");

    // Penetration: the throat at the contact points.
    if (fillet && w.e > 0.1 && !filler) {
        const double rad = 3.14159265358979323846 / 180.0;
        const double a1 = w.a - w.e * std::cos(w.theta / 2.0 * rad);
        const double a2 = w.a - w.e * std::cos((180.0 - w.theta) / 2.0 * rad);
        const bool square = std::fabs(w.theta - 90.0) < 0.1;
        Doc_Printf(doc, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", P, w.e);
        if (square || side == 0 || side == 1) Doc_Printf(doc, " a' = %.1lf mm", a1);
        if (std::fabs(w.theta - 90.0) > 0.1) {
            if (side == 0) {
                Doc_Printf(doc, " (links), ");
                Doc_Printf(doc, " a'' = %.1lf mm", a2);
                Doc_Printf(doc, " (rechts)");
            } else if (side == 2) {
                Doc_Printf(doc, " a'' = %.1lf mm", a2);
            }
        }
        Doc_Printf(doc, "\n");
    }
}
