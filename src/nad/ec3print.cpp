// Steel parameter printouts and the printout of all annex sections.
#include "nad/ec3print.h"

#include "nad/appdef.h"
#include "nad/ec0print.h"
#include "nad/ec2print.h"
#include "nad/ec5print.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "nad/normen.h"
#include "platform/quorgrft.h"

namespace {

// Title block with the standard and the active annex, then the table head.
void Table_Start(FILE *file, int standard)
{
    NAD_Print_Standard_Title(file, standard, true);
    NAD_Print_Table_Head(file);
}

// The EC3 section with the part flags of the running application; null when
// nothing is to be printed.
const NAD_EC3_Rec *Prepare(FILE *file)
{
    // The file is tested before the section is fetched, and the part flags are refreshed last.
    // Callers therefore check the returned pointer first and read nad_ec3_parts only after that.
    if (!file) return nullptr;
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    if (!ec3) return nullptr;
    NAD_Set_Used_EC3_Parts();
    return ec3;
}

} // namespace

int NAD_Print_EC3_1_Params(FILE *file)
{
    const NAD_EC3_Rec *ec3 = Prepare(file);
    if (!ec3) return 0;
    const NAD_EC3_1_Rec &r = ec3->ec3_1;
    const int *part = nad_ec3_parts;
    // Each Table_Start is matched by an #END_OF_TEXT line in the same function, so an early return
    // must not be put between the two. The title and head are written before any part flag is
    // asked.
    Table_Start(file, 12);
    if (part[0]) {
        // The explanation column starts after 44 characters and the parameter column after 14; the
        // spaces in the literals produce this. The longer variant names the situation in the
        // parameter column and has fewer spaces to match.
        if (part[2])
            std::fprintf(
                file, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
        else
            std::fprintf(
                file, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
        NAD_Print_Factor_Row(file, "└╬\\M0╬r", r.gamma_M0, "Querschnittsversagen");
        NAD_Print_Factor_Row(file, "└╬\\M1╬r", r.gamma_M1, "Stabilitätsversagen");
        if (part[1]) {
            NAD_Print_Factor_Row(file, "└╬\\M2╬r", r.gamma_M2, "Bruchversagen infolge Zug");
            if (part[2]) {
                std::fprintf(
                    file,
                    "                                            bzw. Beanspruchbarkeit von Schrauben,\n");
                std::fprintf(
                    file,
                    "                                            Schweißnähten, Blechen auf Lochleibung\n");
            }
        }
        // Nested under part[0], so the accidental factors appear only together with the permanent
        // ones, as in the edit panel.
        if (part[4]) {
            std::fprintf(
                file, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
            NAD_Print_Factor_Row(file, "└╬\\M0╬r", r.gamma_M0_acc, "Querschnittsversagen");
            NAD_Print_Factor_Row(file, "└╬\\M1╬r", r.gamma_M1_acc, "Stabilitätsversagen");
            if (part[1]) NAD_Print_Factor_Row(file, "└╬\\M2╬r", r.gamma_M2_acc, "Bruchversagen infolge Zug");
        }
    }
    if (part[5]) {
        std::fprintf(file, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
        if (r.f_modification)
            std::fprintf(file, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n");
        else
            std::fprintf(file, "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
        // The left-aligned width of 5 keeps the explanation in its column: 0.4 becomes "0.40 ",
        // then 17 spaces follow. The marks around the subscript are not counted: 14 + 1 + 4 + 3 +
        // 5 + 17 = 44. A value of 100 or more would push the text to the right.
        std::fprintf(file, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                     r.lambda_LT0);
        std::fprintf(file, "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                     r.beta);
        // Exactly one of the three lines is printed, and f_given wins over kc_from_table. The kc
        // value appears only when both switches are 0.
        if (r.f_given)
            std::fprintf(
                file,
                " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des Abminderungsfaktors ╝╬\\LT╬r\n",
                r.f);
        else if (r.kc_from_table)
            std::fprintf(file, " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des "
                               "Abminderungsfaktors ╝╬\\LT╬r\n");
        else
            std::fprintf(file,
                         " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des "
                         "Abminderungsfaktor ╝╬\\LT╬r\n",
                         r.kc);
    }
    std::fprintf(file, "#END_OF_TEXT\n");
    // The fire parameter gets a table of its own, opened after the first one is closed, because it
    // belongs to another standard and needs its own title.
    if (part[9]) {
        Table_Start(file, 31);
        std::fprintf(file, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
        NAD_Print_Factor_Row(file, "└╬\\M,fi╬r", r.gamma_M_fi, "mechanisches Versagen");
        std::fprintf(file, "#END_OF_TEXT\n");
    }
    return 0;
}

int NAD_Print_EC3_8_Params(FILE *file)
{
    const NAD_EC3_Rec *ec3 = Prepare(file);
    // The null test has to stand first: it stops the evaluation before the flags are read when
    // Prepare has failed and may not have refreshed them.
    if (!ec3 || !nad_ec3_parts[0] || !nad_ec3_parts[3]) return 0;
    const NAD_EC3_8_Rec &r = ec3->ec3_8;
    Table_Start(file, 13);
    std::fprintf(file,
                 " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    NAD_Print_Factor_Row(file, "└╬\\M3╬r", r.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    NAD_Print_Factor_Row(file, "└╬\\M3,ser╬r", r.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    NAD_Print_Factor_Row(file, "└╬\\M4╬r", r.gamma_M4, "Injektionsschrauben");
    NAD_Print_Factor_Row(file, "└╬\\M6,ser╬r", r.gamma_M6_ser, "Bolzen (GZG)");
    NAD_Print_Factor_Row(file, "└╬\\M7╬r", r.gamma_M7, "Vorspannung hochfester Schrauben");
    NAD_Print_Factor_Row(file, "└╬\\M5╬r", r.gamma_M5, "Hohlprofile in Fachwerken");
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}

int NAD_Print_EC3_1_5_Params(FILE *file)
{
    const NAD_EC3_Rec *ec3 = Prepare(file);
    // The values of this table, like those for fatigue and crane runways below, are kept in ec3_8
    // although they belong to other standards; a separate part flag decides on each table.
    if (!ec3 || !nad_ec3_parts[6]) return 0;
    Table_Start(file, 24);
    std::fprintf(file,
                 " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                 ec3->ec3_8.note);
    std::fprintf(file,
                 " 5.1(2)       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
                 ec3->ec3_8.eta);
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}

int NAD_Print_EC3_1_9_Params(FILE *file)
{
    const NAD_EC3_Rec *ec3 = Prepare(file);
    if (!ec3 || !nad_ec3_parts[7]) return 0;
    const NAD_EC3_8_Rec &r = ec3->ec3_8;
    Table_Start(file, 26);
    std::fprintf(file, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    // The words stand above the two value columns: low after 14 characters, high after 29, the
    // explanation after 44. Each value cell takes 1 + 2 + 3 + 5 characters plus 4 spaces, which
    // makes 15.
    std::fprintf(file, "              niedrig        hoch           \n");
    std::fprintf(file, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
                 r.gamma_Mf_dt_low, r.gamma_Mf_dt_high);
    std::fprintf(file,
                 "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne Vorankündigung\n",
                 r.gamma_Mf_sl_low, r.gamma_Mf_sl_high);
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}

int NAD_Print_EC3_6_Params(FILE *file)
{
    const NAD_EC3_Rec *ec3 = Prepare(file);
    if (!ec3 || !nad_ec3_parts[8]) return 0;
    Table_Start(file, 27);
    std::fprintf(file, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                 ec3->ec3_8.gamma_M_ser);
    std::fprintf(file, "#END_OF_TEXT\n");
    return 0;
}

// Page settings and the heading are made once here, ahead of the tables. Each table function then
// fetches the section and tests its part flags again, so an unused standard is skipped without a
// check here. The value returned is that of the last call, which is 0 on all its paths.
int NAD_EC3_Print(FILE *file)
{
    if (!file) return 0;
    OLI_setFlags(file, 896);
    OLI_setMarginsCM(file, 1, 0.0, 0.0);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Selected_Heading(file);
    NAD_Print_EC3_1_Params(file);
    NAD_Print_EC3_8_Params(file);
    NAD_Print_EC3_1_5_Params(file);
    NAD_Print_EC3_1_9_Params(file);
    return NAD_Print_EC3_6_Params(file);
}

// The unit the group counts are summed from; changing it would change every count that uses it,
// and 0 would switch all the sections off.
int NAD_Count_One(void) { return 1; }

// Adds up to 16. The callers in this file only ask whether a count is zero, so the size of the
// number does not affect the printing.
int NAD_Count_EC2_Groups(void)
{
    int n = 0;
    for (int i = 0; i < 16; i++) n += NAD_Count_One();
    return n;
}

int NAD_Count_EC3_Groups(void)
{
    return NAD_Count_One() + NAD_Count_One() + NAD_Count_One() + NAD_Count_One();
}

int NAD_Count_EC5_Groups(void)
{
    return NAD_Count_One() + NAD_Count_One() + NAD_Count_One() + NAD_Count_One();
}

// Zero keeps NAD_Print_All_Sections from calling NAD_EC6_Print.
int NAD_Count_EC6_Groups(void) { return 0; }

int NAD_Count_EC9_Groups(void) { return NAD_Count_One() + NAD_Count_One(); }

int NAD_Count_Spare_Groups(void)
{
    return NAD_Count_One() + NAD_Count_One() + NAD_Count_One() + NAD_Count_One();
}

int NAD_Print_EC0_If_Used(FILE *file)
{
    if (!file) return 0;
    // The test stops at the first count that is not zero. With 16 groups for EC2 it is already met
    // there, and NAD_EC0_Print runs for any non-null file.
    if (NAD_Count_EC2_Groups() || NAD_Count_EC3_Groups() || NAD_Count_EC5_Groups() ||
        NAD_Count_EC6_Groups() || NAD_Count_EC9_Groups())
        return NAD_EC0_Print(file);
    return 0;
}

int NAD_Print_EC0_If_Used_2(FILE *file) { return NAD_Print_EC0_If_Used(file); }

int NAD_Print_EC0_If_Used_3(FILE *file) { return NAD_Print_EC0_If_Used(file); }

// Prints the sections in the order EC2, EC3, EC5, EC6, EC9, leaving out those with a count of
// zero. The EC0 section is not among them; it is reached through NAD_Print_EC0_If_Used.
int NAD_Print_All_Sections(FILE *file)
{
    if (!file) return 0;
    int result = 0;
    // Each call overwrites result, so the caller gets the value of the last section printed; with
    // the present counts that is NAD_EC9_Print. The 0 set before it would be returned only if no
    // section had a group.
    if (NAD_Count_EC2_Groups()) result = NAD_EC2_Print(file);
    if (NAD_Count_EC3_Groups()) result = NAD_EC3_Print(file);
    if (NAD_Count_EC5_Groups()) result = NAD_EC5_Print(file);
    if (NAD_Count_EC6_Groups()) result = NAD_EC6_Print(file);
    if (NAD_Count_EC9_Groups()) result = NAD_EC9_Print(file);
    return result;
}
