// Description of a weld in the input listings: kind, sides, throat, length,
// opening angle and, for a fillet weld with deep penetration, the throats at
// the contact points.
#include "stahl_ec3/elements/weldprint.h"

#include <cmath>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/listtext.h"

void Weld_Print(const Weld_Rec *weld, int side, int filler, FILE *doc, int mode)
{
    if (!weld || !doc) return;
    const Weld_Rec &w = *weld;
    const bool fillet = w.type == WELD_FILLET, butt = w.type == WELD_BUTT;
    if ((mode == 2 || mode == 3) && !fillet && !butt) return;
    if (mode == 1 && !fillet) return;
    const bool full = mode == 0 || mode == 2; // the full description with the sides
    const char *P = doc_message_prefix;
    List_Text t(doc); // no paragraph setting in between: one write

    // Kind.
    if (mode == 1) {
        t << P;
    } else {
        switch (w.type) {
        case WELD_FILLET:
            t << P << "Kehlnaht";
            if (full && side == 0) t << ", beidseitig";
            if (full && side > 0) t << ", einseitig";
            break;
        case WELD_SLOT:
            t << P << "Schlitznaht";
            t << ", Schlitzdurchmesser d = " << List_Fixed{w.d, 1} << " mm";
            if (w.l > 0.001) t << ", Schlitzlänge l = " << List_Fixed{w.l, 1} << " mm";
            break;
        case WELD_BUTT:
            t << P << "Stumpfnaht (";
            if (!w.full_penetration) t << "nicht ";
            t << "durchgeschweißt";
            if (!w.full_penetration && full && side >= 0) t << (side == 0 ? ", beidseitig" : ", einseitig");
            t << ")";
            break;
        case WELD_PLUG:
            t << P << "Lochschweißung";
            t << ", Lochdurchmesser d = " << List_Fixed{w.d, 1} << " mm";
            if (w.l > 0.001) t << ", Lochlänge l = " << List_Fixed{w.l, 1} << " mm";
            break;
        default:
            break;
        }
    }

    // Throat.
    if (w.type == WELD_PLUG) {
        t << ", ";
        t << "Dicke der Lochschweißung a = " << List_Fixed{w.a, 1} << " mm";
        t << "\n";
        return;
    }
    if (!(butt && w.full_penetration)) {
        if (mode != 1) t << ", ";
        if (fillet && w.e > 0.1) t << "wirks. ";
        t << "Nahtdicke a = " << List_Fixed{w.a, 1} << " mm";
    }
    if (w.type == WELD_SLOT) {
        t << "\n";
        return;
    }

    // Length and opening angle.
    if (fillet || butt) {
        if (w.l_w > 0.1) {
            t << ", Nahtlänge l╬\\w╬r = " << List_Fixed{w.l_w, 1} << " mm";
            if (fillet && w.full_length) t << " (voll ausgeführt)";
        }
        if (w.theta < 0.1) t << ", Stoß";
        if (w.theta > 0.1 && std::fabs(w.theta - 90.0) > 0.1) {
            const bool new_line = (fillet && w.l_w > 0.1 && w.full_length) || (butt && !w.full_penetration);
            if (new_line)
                t << ",\n" << P;
            else
                t << ", ";
            t << "Öffnungswinkel ┌ = " << List_Fixed{w.theta, 0} << "°";
            if (full && side == 0) t << " / " << List_Fixed{180.0 - w.theta, 0} << "°";
        }
    }
    t << "\n";

    // Penetration: the throat at the contact points.
    if (fillet && w.e > 0.1 && !filler) {
        const double rad = 3.14159265358979323846 / 180.0;
        const double a1 = w.a - w.e * std::cos(w.theta / 2.0 * rad);
        const double a2 = w.a - w.e * std::cos((180.0 - w.theta) / 2.0 * rad);
        const bool square = std::fabs(w.theta - 90.0) < 0.1;
        t << P << "Einbrandtiefe e = " << List_Fixed{w.e, 1} << " mm  ê  Nahtdicke im Kontaktpunkt";
        if (square || side == 0 || side == 1) t << " a' = " << List_Fixed{a1, 1} << " mm";
        if (std::fabs(w.theta - 90.0) > 0.1) {
            if (side == 0) {
                t << " (links), ";
                t << " a'' = " << List_Fixed{a2, 1} << " mm";
                t << " (rechts)";
            } else if (side == 2) {
                t << " a'' = " << List_Fixed{a2, 1} << " mm";
            }
        }
        t << "\n";
    }
}
