// EN 1992 parameter groups and printout.
#include "nad/ec2print.h"

#include "nad/appdef.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "platform/quorgrft.h"

// Works out which groups of design parameters an application needs and writes the current record
// as text tables of fixed-width lines. NAD_EC2_Set_Used_Groups fills the flag array, which the
// edit sheet reads too, so it has to run before a row is chosen. NAD_EC2_Print then writes the
// main table and a side table each for groups 27 and 31, while the section functions test the
// flags line by line. A switch at 1 prints a value as it stands; otherwise it is the coefficient
// of a formula or, in some rows with the German rules, gives way to a reference.
int nad_ec2_groups[NAD_EC2_GROUP_COUNT] = {};

namespace {

bool G(int k) { return nad_ec2_groups[k] != 0; }

// Title of a side table (EN 1992-1-2, EN 1992-2) and its head.
void Side_Table_Start(FILE *f, int standard)
{
    OLI_reserveSpaceCM(f, 4.0);
    NAD_Print_Standard_Title(f, standard, false);
    OLI_setMarginsCM(f, 1, 0, 0);
    NAD_Print_Table_Head(f);
}

// The three forms of a minimum-reinforcement row: the value itself, the
// coefficient of the formula, or the reference to the German annex.
void Three_Forms(FILE *f, int sw, int de_rules, const char *value_form, const char *formula_form,
                 const char *de_form, double x)
{
    if (sw == 1)
        std::fprintf(f, value_form, x);
    else if (!de_rules)
        std::fprintf(f, formula_form, x);
    else
        std::fprintf(f, "%s", de_form);
}

void Print_EN1992_1_2(FILE *f, const NAD_EC2_Rec *r)
{
    Side_Table_Start(f, 10);
    // Both texts fill the 16 places exactly, so the explanation starts in the same column for
    // class N and class X. A number other than 1 counts as N.
    std::fprintf(
        f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
        r->steel_class_x == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    std::fprintf(f, "                                            beziehung bei erhöhten Temperaturen\n");
    // With choice 1 the design options pick one of the two limits and the factor is not printed.
    // Otherwise the factor runs between them: 0 gives the lower limit, 1 the upper and 0.5 the
    // middle.
    if (r->conductivity_choice == 1) {
        std::fprintf(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
        std::fprintf(f, "thermische Leitfähigkeit des Betons\n");
        std::fprintf(f, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
                        "unterer Grenzwert n. 3.3.3(2)\n");
    } else {
        std::fprintf(f, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                     r->conductivity_factor);
        std::fprintf(f, "thermische Leitfähigkeit des Betons\n");
        std::fprintf(f, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
                        "unterer Grenzwert n. 3.3.3(2)\n");
    }
    std::fprintf(
        f,
        " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
        r->hsc_class);
    std::fprintf(f, "                                                              Festigkeitsreduktion\n");
    // Groups 28 and 29 are tested apart, so one factor can be printed without the other: the fixed
    // table of application 32 sets 29 alone, that of 33 and 84 sets 28 alone.
    if (G(28))
        std::fprintf(f,
                     " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die "
                     "Querschnittsreduktion\n",
                     r->k_hsc_fire);
    if (G(29)) {
        std::fprintf(f,
                     " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die "
                     "Momententragfähigkeit\n",
                     r->k_m_hsc_fire);
        std::fprintf(f, "                                                              bei "
                        "Brandbeanspruchung in der Zugzone\n");
    }
    std::fprintf(f, "#END_OF_TEXT\n");
}

} // namespace

// Rebuilds the shared array from nothing, so flags of an earlier application cannot linger. The
// edit sheet, NAD_EC2_Print and NAD_EC2_Print_EN1992_1_1 call it before they read a flag. A parts
// list of the application decides if there is one; otherwise a base set and the fixed tables below
// do.
void NAD_EC2_Set_Used_Groups(void)
{
    for (int &g : nad_ec2_groups) g = 0;
    if (NAD_App_Has_Parts_List()) {
        // The list answers for each group and no base set is added, so even groups 0 and 2 are off
        // unless it names them.
        for (int k = 0; k < NAD_EC2_GROUP_COUNT; k++) nad_ec2_groups[k] = NAD_App_Uses_Part(2, k);
        // Group 30 opens the building rows and 31 the bridge ones. With neither on, rows such as
        // the shear resistance would appear nowhere, so buildings are taken.
        if (!nad_ec2_groups[30] && !nad_ec2_groups[31]) nad_ec2_groups[30] = 1;
        return;
    }
    nad_ec2_groups[0] = nad_ec2_groups[2] = nad_ec2_groups[30] = 1;
    // Turns groups on and leaves the rest alone, so the base set survives. The indexes are not
    // checked and must lie below NAD_EC2_GROUP_COUNT. Group 32 is in none of the tables and comes
    // on through a parts list or nad_app_undefined.
    auto set = [](std::initializer_list<int> groups) {
        for (int k : groups) nad_ec2_groups[k] = 1;
    };
    // As an example, application 94 ends with groups 0, 1, 2, 3, 4, 8, 18, 25, 26 and 30. Without
    // group 10 the sheet skips Shear_Rows and the printout its shear lines; with 25 and 30 both
    // on, the column minimum appears.
    switch (NAD_Find_App_Definition()) {
    case 32:
        set({1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29});
        break;
    case 33:
    case 84:
        set({1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28});
        break;
    // These two get building and bridge groups together: 30 stays on from the base set and 31 is
    // added. As 27 is on as well, both side tables follow the main one.
    case 50:
    case 54:
        set({1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31});
        break;
    case 56:
        set({1, 3, 4, 10, 14, 18, 24, 26});
        break;
    case 58:
        set({3, 4, 6, 10, 14, 18, 21, 24});
        break;
    case 94:
        set({1, 3, 4, 8, 18, 25, 26});
        break;
    case 103:
        set({1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26});
        break;
    case 104:
        set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24});
        break;
    case 105:
        set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26});
        break;
    case 114:
        set({1, 3, 10, 11, 17, 18, 21, 24, 31});
        // The base set has turned group 30 on, so it has to be cleared here to leave bridges
        // alone. The main table then takes its partial factors from the bridge fields.
        nad_ec2_groups[30] = 0;
        break;
    case 115:
        set({1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
        nad_ec2_groups[30] = 0;
        break;
    case 121:
        set({1, 3, 4, 10, 14, 17, 18, 21, 24});
        break;
    case 220:
        set({1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25});
        break;
    case 242:
        set({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25});
        break;
    default:
        break;
    }
    // Stands after the switch so that it overrides the tables, including a group 30 cleared there.
    // A parts list has returned before this point and is not affected.
    if (nad_app_undefined) {
        for (int &g : nad_ec2_groups) g = 1;
    }
}

int NAD_EC2_Print(FILE *stream)
{
    if (!stream) return 0;
    OLI_setFlags(stream, 0x380);
    OLI_reserveSpaceCM(stream, 6.0);
    NAD_Print_Selected_Heading(stream);
    // Needed before the tests of groups 27 and 31 below. The main table sets the groups again for
    // callers that come to it directly, but NAD_EC2_Print_EN1992_2 relies on a call like this one.
    NAD_EC2_Set_Used_Groups();
    NAD_EC2_Print_EN1992_1_1(stream);
    // Fetched for the fire table, which does not test its record. The other two printers fetch and
    // test it themselves, so with a null record the heading is left without tables.
    const NAD_EC2_Rec *r = NAD_Get_EC2_Set();
    if (G(27) && r) Print_EN1992_1_2(stream, r);
    if (G(31)) NAD_EC2_Print_EN1992_2(stream);
    return 0;
}

namespace {

// 2.4.2.4 and 5.10.9: the partial factors of concrete and reinforcement, the scatter of prestress.
void Print_Safety_Factors(FILE *f, const NAD_EC2_Rec *r, bool bldg)
{
    const double *gc = bldg ? r->gamma_c : r->gamma_c_br;
    const double *gs = bldg ? r->gamma_s : r->gamma_s_br;
    if (G(0)) {
        std::fprintf(
            f,
            " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n");
        std::fprintf(f,
                     "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende "
                     "Bemessungssituation\n",
                     gc[0], gs[0]);
        if (G(1)) {
            std::fprintf(f,
                         "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für "
                         "Ermüdung\n",
                         gc[1], gs[1]);
            std::fprintf(f,
                         "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für "
                         "Erdbeben\n",
                         gc[2], gs[2]);
            std::fprintf(f,
                         "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche "
                         "Bemessungssituation\n",
                         gc[3], gs[3]);
        }
        std::fprintf(f,
                     " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der "
                     "Gebrauchstauglichkeit\n",
                     r->gamma_c_sls, r->gamma_s_sls);
        // Stands inside group 0, as in the sheet, and needs group 31 because the scatter is edited
        // in the bridge section. Both kinds of bond are printed here, while the sheet shows the
        // second one when group 1 is on.
        if (G(31)) {
            std::fprintf(f, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
            std::fprintf(
                f, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n",
                r->r_sup[0], r->r_inf[0]);
            std::fprintf(f,
                         "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n",
                         r->r_sup[1], r->r_inf[1]);
        }
    }
}

// 3.1.6: the reduction factors of the concrete strengths.
void Print_Materials(FILE *f, const NAD_EC2_Rec *r, bool bldg)
{
    if (G(2) && bldg)
        std::fprintf(f,
                     " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                     "Betondruckfestigkeit\n",
                     r->alpha_cc);
    if (G(3) && bldg)
        std::fprintf(f,
                     " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                     "Betonzugfestigkeit\n",
                     r->alpha_ct);
}

// 4.4.1: the minimum concrete cover by exposure class and its additions.
void Print_Cover(FILE *f, const NAD_EC2_Rec *r)
{
    if (G(6)) {
        std::fprintf(f, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
                        "Abhängigkeit von der\n");
        // The first two classes are written outside the loop because their lines carry explanation
        // text. The number (6) on the second line belongs to the additive column, which starts one
        // line higher; both columns run over the 12 classes.
        std::fprintf(f,
                     "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n",
                     r->exposure_name[0], r->c_min_dur[0], r->dc_dur_gamma[0]);
        std::fprintf(f,
                     " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives "
                     "Sicherheitselement úc╬\\dur,└╬r [cm]\n",
                     r->exposure_name[1], r->c_min_dur[1], r->dc_dur_gamma[1]);
        for (int i = 2; i < 12; i++)
            std::fprintf(f, "              %5s      %-5.2lf     %-5.2lf    \n", r->exposure_name[i],
                         r->c_min_dur[i], r->dc_dur_gamma[i]);
        std::fprintf(f,
                     " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von "
                     "rostfreiem Stahl [cm]\n",
                     r->dc_dur_st);
        std::fprintf(f,
                     " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit "
                     "zusätzlichem Schutz [cm]\n",
                     r->dc_dur_add);
        std::fprintf(
            f, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n",
            r->dc_dev);
    }
}

// 5: imperfection, redistribution, slenderness and the modulus for second-order analysis.
void Print_Analysis(FILE *f, const NAD_EC2_Rec *r)
{
    if (G(32))
        std::fprintf(
            f,
            " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n",
            r->theta_0_den);
    if (G(7)) {
        std::fprintf(f,
                     " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung "
                     "des erlaubten\n",
                     r->redis_k[0]);
        // With a switch other than 1 the stored number is a coefficient. For an ultimate strain of
        // 0.0035 the bracket is 0.6 + 0.4 = 1, so 1.25 then stands for k 2 = 1.25. Neither branch
        // ends the line, because the next print adds the explanation to both.
        if (r->sw_k2 == 1)
            std::fprintf(f, "              k╬\\2╬r = %-5.2lf                    ", r->redis_k[1]);
        else
            std::fprintf(f, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", r->redis_k[1]);
        std::fprintf(f, "            Umlagerungsverhältnisses\n");
        std::fprintf(f, "              k╬\\3╬r = %-5.2lf                                \n", r->redis_k[2]);
        if (r->sw_k4 == 1)
            std::fprintf(f, "              k╬\\4╬r = %-5.2lf                    ", r->redis_k[3]);
        else
            std::fprintf(f, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ", r->redis_k[3]);
        std::fprintf(f, "            \n");
        std::fprintf(f, "              k╬\\5╬r = %-5.2lf                                \n", r->redis_k[4]);
        std::fprintf(f, "              k╬\\6╬r = %-5.2lf                                \n", r->redis_k[5]);
    }
    if (G(8)) {
        // The plain value is tested first and is printed with the German rules too, although the
        // sheet then shows the reference alone. In the formula n stands under a root: 20 with n =
        // 0.25 gives 20 / 0.5 = 40.
        if (r->sw_lambda_lim == 1)
            std::fprintf(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ", r->lambda_lim);
        else if (!r->de_rules)
            std::fprintf(f, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ", r->lambda_lim);
        else
            std::fprintf(f, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
        std::fprintf(f, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
    }
    if (G(9)) {
        std::fprintf(f,
                     " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den "
                     "E-Modul beim Nachweis\n",
                     r->gamma_ce);
        std::fprintf(
            f, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
}

// 6.2 and 6.3: shear, torsion, flanges and joints.
void Print_Shear_And_Torsion(FILE *f, const NAD_EC2_Rec *r, bool bldg)
{
    if (G(10) && bldg) {
        std::fprintf(f,
                     " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                     "Querkraftwiderstandes\n",
                     r->c_rd_c);
        // The formula is the coefficient over gamma c, times k to the power 3/2, times the root of
        // f ck. With 0.0525, gamma c = 1.5, k = 2 and f ck = 25 it gives 0.035 x 2.83 x 5 = 0.495.
        // Four decimals keep such a coefficient whole.
        if (r->sw_nu_min == 1)
            std::fprintf(f, "              Ã╬\\min╬r = %-5.3lf                  \n", r->nu_min);
        else
            std::fprintf(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
                         r->nu_min);
        std::fprintf(f, "              k╬\\1╬r = %-5.2lf                    \n", r->k1_shear);
    }
    if (G(10)) {
        // Not tied to bldg, since buildings and bridges share this field. As a coefficient 0.6
        // with f ck = 25 gives 0.6 x (1 - 0.1) = 0.54.
        if (r->sw_nu_v == 1)
            std::fprintf(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ", r->nu_v);
        else
            std::fprintf(f, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", r->nu_v);
        std::fprintf(f, "Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (G(11)) {
        // Reads the shear switch sw_nu_v, since torsion has a value but no switch of its own here.
        // A change of the shear form therefore changes this line as well.
        if (r->sw_nu_v == 1)
            std::fprintf(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ", r->nu_t);
        else
            std::fprintf(f, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", r->nu_t);
        std::fprintf(f, "Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (G(10) && bldg) {
        std::fprintf(f,
                     " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                     r->cot_theta_min);
        std::fprintf(f,
                     "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                     r->cot_theta_max);
        std::fprintf(f,
                     " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                     "Spannungszustands im Druckgurt\n",
                     r->alpha_cw);
        if (r->sw_nu_1 == 1)
            std::fprintf(f, "              Ã╬\\1╬r = %-5.3lf                    ", r->nu_1);
        else
            std::fprintf(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", r->nu_1);
        std::fprintf(f, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
    }
    // Group 15 alone is not enough: the sheet offers these rows inside Shear_Rows, so without
    // group 10 they could not be edited, and the printout keeps to the same rule.
    if (G(10) && G(15)) {
        std::fprintf(f,
                     " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                     "Zuggurte\n",
                     r->cot_theta_f_t);
        std::fprintf(f,
                     "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für "
                     "Druckgurte\n",
                     r->cot_theta_f_c);
        std::fprintf(f,
                     " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare "
                     "Zugspannung ohne\n",
                     r->k_flange);
        std::fprintf(f, "                                                        Anschlussbewehrung\n");
    }
    if (G(10) && G(16)) {
        // joint_name has to hold an adjective without its ending, which the format adds: glatt
        // would print as glatte Fugen. Entry 0 is written apart because its line has the clause
        // number and a longer text.
        std::fprintf(
            f,
            " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n",
            r->joint_c[0], r->joint_mu[0], r->joint_nu[0], r->joint_name[0]);
        for (int i = 1; i < 4; i++)
            std::fprintf(f, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
                         r->joint_c[i], r->joint_mu[i], r->joint_nu[i], r->joint_name[i]);
    }
}

// 6.8: fatigue.
void Print_Fatigue(FILE *f, const NAD_EC2_Rec *r, bool bldg)
{
    if (G(17))
        std::fprintf(f,
                     " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für "
                     "die Einwirkungen\n",
                     r->gamma_f_fat);
    if (G(17) && bldg) {
        std::fprintf(f,
                     " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung "
                     "der Bemessungsfestigkeit des\n",
                     r->k1_fatigue);
        std::fprintf(f, "                                                      Betons\n");
    }
}

// 7: cracking and deflection.
void Print_Serviceability(FILE *f, const NAD_EC2_Rec *r)
{
    if (G(18)) {
        std::fprintf(f,
                     " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des "
                     "maximalen Rissabstands bei\n",
                     r->k3_crack);
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
        std::fprintf(f,
                     "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des "
                     "maximalen Rissabstands bei\n",
                     r->k4_crack);
        std::fprintf(f, "                                                   abgeschlossenem Rissbild\n");
    }
    if (G(19)) {
        std::fprintf(f,
                     " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung "
                     "(Biegeschlankheit):\n",
                     "Einfeld", r->k_slender[0]);
        std::fprintf(f,
                     "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des "
                     "statischen Systems\n",
                     "Endfeld", r->k_slender[1]);
        const char *systems[3] = {"Mittelfeld", "Flachdecke", "Kragträger"};
        // The first two systems are written above because they carry explanation text, so entry i
        // here goes with k_slender[i + 2]: Mittelfeld is entry 2 and Kragträger entry 4.
        for (int i = 0; i < 3; i++)
            std::fprintf(f, "              K╬\\%-11.11s╬r = %-5.2lf\n", systems[i], r->k_slender[i + 2]);
    }
}

// 8 and 9: bar spacing and minimum reinforcement.
void Print_Detailing(FILE *f, const NAD_EC2_Rec *r, bool bldg)
{
    if (G(20)) {
        std::fprintf(f,
                     " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den "
                     "lichten Abstand zwischen\n",
                     r->k1_spacing);
        std::fprintf(f, "                                                          parallelen Betonstählen "
                        "oder Stahllagen\n");
    }
    if (G(21)) {
        Three_Forms(f, r->sw_as_min_beam, r->de_rules, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                    " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                    " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ", r->as_min_beam);
        // Repeats the condition under which Three_Forms took the formula, whose text ends with a
        // line break. The two must change together, or the lower limit would land behind a plain
        // value or a reference. The 0.0013 is fixed text and not a field of the record. With 0.26,
        // f ctm = 2.6 and f yk = 500 the formula gives 0.00135, slightly above it.
        if (r->sw_as_min_beam != 1 && !r->de_rules)
            std::fprintf(f, "                     ‗ 0.0013 b╬\\t╬r d          ");
        std::fprintf(f, "Mindestbewehrung für Balken und Platten [cm²]\n");
    }
    if (G(22)) {
        std::fprintf(f,
                     " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen "
                     "Endauflagern:\n",
                     r->beta_1);
        std::fprintf(
            f, "                                            Anteil des größten Feldmoments am Stützmoment\n");
    }
    if (G(23)) {
        std::fprintf(f,
                     " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung "
                     "an Endauflagern:\n",
                     r->beta_2);
        std::fprintf(f, "                                            Mindestanteil der größten Feldbewehrung "
                        "an der unteren Bew.\n");
    }
    if (G(24)) {
        Three_Forms(f, r->sw_rho_w_min, r->de_rules, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
                    " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ",
                    " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ", r->rho_w_min);
        std::fprintf(f, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (G(25) && bldg) {
        if (r->sw_as_min_column == 1)
            std::fprintf(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", r->as_min_column);
        else
            std::fprintf(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", r->as_min_column);
        // A limit of 0 is left out, and the margin of 0.0001 also drops values too small to show
        // in three decimals. Otherwise the break comes first, so the text printed after this
        // closes whichever line is open.
        if (r->as_min_column_low > 0.0001)
            std::fprintf(f, "\n                     ‗ %-5.3lf A╬\\c╬r     ", r->as_min_column_low);
        std::fprintf(f, "        Mindestbewehrung für Stützen [cm²]\n");
    }
    if (G(26)) {
        Three_Forms(f, r->sw_as_vmin_wall, r->de_rules, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                    " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ",
                    " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ", r->as_vmin_wall);
        std::fprintf(f, "Vertikale Mindestbewehrung für Wände [cm²]\n");
    }
}

// 11: lightweight aggregate concrete.
void Print_Lightweight(FILE *f, const NAD_EC2_Rec *r)
{
    if (G(4)) {
        std::fprintf(f,
                     " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert "
                     "für die Betondruckfestigkeit\n",
                     r->alpha_lcc);
        std::fprintf(f,
                     " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert "
                     "für die Betonzugfestigkeit\n",
                     r->alpha_lct);
    }
    if (G(14)) {
        std::fprintf(f,
                     " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur "
                     "Ermittlung des Querkraftwiderstandes\n",
                     r->c_lrd_c);
        if (r->sw_nu_l_min == 1)
            std::fprintf(f, "              Ã╬\\l,min╬r = %-5.3lf                ", r->nu_l_min);
        else
            std::fprintf(f, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ", r->nu_l_min);
        std::fprintf(f, "             \n");
        std::fprintf(f, "              k╬\\l1╬r = %4.2lf                                 \n", r->k_l1);
        // eta 1 scales the factor in both forms. With 0.6, eta 1 = 0.9 and f lck = 25 the formula
        // gives 0.6 x 0.9 x 0.9 = 0.486.
        if (r->sw_nu_l == 1)
            std::fprintf(f, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", r->nu_l);
        else
            std::fprintf(f, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", r->nu_l);
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
    }
    if (G(12)) {
        // Torsion shares sw_nu_l with the shear line above and has its value nu_l_t to itself, the
        // same pairing as sw_nu_v for normal concrete. The line has no clause number, so it reads
        // as part of the paragraph before.
        if (r->sw_nu_l == 1)
            std::fprintf(f, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ", r->nu_l_t);
        else
            std::fprintf(f, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ", r->nu_l_t);
        std::fprintf(f, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
    }
    if (G(14)) {
        if (r->sw_nu_1l == 1)
            std::fprintf(f, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", r->nu_1l);
        else
            std::fprintf(f, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ", r->nu_1l);
        std::fprintf(f, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        std::fprintf(f, "                                                         Querkrafttragfähigkeit\n");
    }
}

// 12: plain concrete.
void Print_Plain_Concrete(FILE *f, const NAD_EC2_Rec *r)
{
    if (G(5)) {
        std::fprintf(f,
                     " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert "
                     "für die Betondruckfestigkeit\n",
                     r->alpha_cc_pl);
        std::fprintf(f,
                     "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert "
                     "für die Betonzugfestigkeit\n",
                     r->alpha_ct_pl);
    }
    if (G(13)) {
        // With the German rules k_p is not printed even though the record holds one, in step with
        // the sheet, which then offers no field for it. The text line after the branches completes
        // both forms.
        if (!r->de_rules)
            std::fprintf(f,
                         " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur "
                         "Ermittlung der Bemessungsspannung\n",
                         r->k_p);
        else
            std::fprintf(f, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur "
                            "Ermittlung der Bemessungsspannung\n");
        std::fprintf(f,
                     "                                                         bei der Querkraftbemessung\n");
    }
}

} // namespace

// Can be called on its own: it checks the stream, fetches the record and sets the groups itself. A
// null stream or record ends it with 0 before anything is written, the end mark included.
int NAD_EC2_Print_EN1992_1_1(FILE *f)
{
    if (!f) return 0;
    const NAD_EC2_Rec *r = NAD_Get_EC2_Set();
    if (!r) return 0;
    NAD_EC2_Set_Used_Groups();
    NAD_Print_Standard_Title(f, 4, true);
    NAD_Print_Table_Head(f);

    const bool bldg = G(30);
    Print_Safety_Factors(f, r, bldg);
    Print_Materials(f, r, bldg);
    Print_Cover(f, r);
    Print_Analysis(f, r);
    Print_Shear_And_Torsion(f, r, bldg);
    Print_Fatigue(f, r, bldg);
    Print_Serviceability(f, r);
    Print_Detailing(f, r, bldg);
    Print_Lightweight(f, r);
    Print_Plain_Concrete(f, r);
    std::fprintf(f, "#END_OF_TEXT\n");
    return 0;
}

// Does not set the groups, unlike the main table: called before NAD_EC2_Set_Used_Groups has run,
// it finds group 31 off and prints nothing. Lines that the main table ties to group 30 are
// repeated here from the fields ending in _br, so an application with both groups gets both sets
// of values.
int NAD_EC2_Print_EN1992_2(FILE *f)
{
    if (!f) return 0;
    const NAD_EC2_Rec *r = NAD_Get_EC2_Set();
    if (!r || !G(31)) return 0;
    Side_Table_Start(f, 21);
    if (G(2))
        std::fprintf(f,
                     " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                     "Betondruckfestigkeit\n",
                     r->alpha_cc_br);
    if (G(3))
        std::fprintf(f,
                     " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                     "Betonzugfestigkeit\n",
                     r->alpha_ct_br);
    if (G(10)) {
        std::fprintf(f,
                     " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                     "Querkraftwiderstandes\n",
                     r->c_rd_c_br);
        if (r->sw_nu_min_br == 1)
            std::fprintf(f, "              Ã╬\\min╬r = %-5.3lf                  \n", r->nu_min_br);
        else
            std::fprintf(f, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n",
                         r->nu_min_br);
        std::fprintf(f, "              k╬\\1╬r = %-5.2lf                    \n", r->k1_shear_br);
        std::fprintf(f,
                     " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n",
                     r->cot_theta_min_br);
        std::fprintf(f,
                     "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n",
                     r->cot_theta_max_br);
        std::fprintf(f,
                     " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                     "Spannungszustands im Druckgurt\n",
                     r->alpha_cw_br);
        if (r->sw_nu_1_br == 1)
            std::fprintf(f, "              Ã╬\\1╬r = %-5.3lf                    ", r->nu_1_br);
        else
            std::fprintf(f, "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ", r->nu_1_br);
        std::fprintf(f, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
    }
    if (G(17)) {
        std::fprintf(f,
                     " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung "
                     "der Bemessungsfestigkeit des\n",
                     r->k1_fatigue_br);
        std::fprintf(f, "                                                      Betons\n");
    }
    // Group 2 brings the stress limits as well as the strength factor above, as in the sheet.
    // stress_k counts from 0, so k 1 is entry 0 and k 5 entry 4.
    if (G(2)) {
        std::fprintf(f,
                     " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. "
                     "Betondruckspannung\n",
                     r->stress_k[0]);
        std::fprintf(f,
                     " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                     "Betondruckspannung für\n",
                     r->stress_k[1]);
        std::fprintf(f, "                                                        lineares Kriechen\n");
        std::fprintf(
            f,
            " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n",
            r->stress_k[2]);
        std::fprintf(f,
                     " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                     "Stahlspannung für\n",
                     r->stress_k[3]);
        std::fprintf(f, "                                                        indirekte Einwirkungen\n");
        std::fprintf(f,
                     " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                     "Spannstahlspannung\n",
                     r->stress_k[4]);
    }
    if (G(25)) {
        // Same layout as the column line of the main table, but with its own switch and limit; a
        // change to one format has to be made in the other if the tables are to match.
        if (r->sw_as_min_column_br == 1)
            std::fprintf(f, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", r->as_min_column_br);
        else
            std::fprintf(f, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r", r->as_min_column_br);
        if (r->as_min_column_low_br > 0.0001)
            std::fprintf(f, "\n                     ‗ %-5.3lf A╬\\c╬r     ", r->as_min_column_low_br);
        std::fprintf(f, "        Mindestbewehrung für Stützen [cm²]\n");
    }
    std::fprintf(f, "#END_OF_TEXT\n");
    return 0;
}
