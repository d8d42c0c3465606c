// Pieces that the printouts of the annex sections share.
#include "nad/nadprint.h"

#include "nad/nadset.h"
#include "nad/normen.h"
#include "platform/quorgrft.h"

// Writes the shared headings and table pieces of the printouts as text into the caller's open
// stream. A heading is a closed block, from #SHOWTABLE to #END_OF_TEXT, followed by the
// half-centimetre move. The annex name comes from a getter that chooses and activates the default
// annex when none is chosen yet. The table head leaves its block open, so factor rows must follow
// it directly.
void NAD_Print_Annex_Heading(FILE *file, const char *title)
{
    std::fprintf(file, "#SHOWTABLE\n1 1 0\n");
    std::fprintf(file, "%s", title);
    std::fprintf(file, " %s\n", NAD_Get_Active_Name());
    std::fprintf(file, "0 0 -1 -1\n");
    std::fprintf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5);
}

void NAD_Print_Selected_Heading(FILE *file)
{
    NAD_Print_Annex_Heading(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
}

void NAD_Print_Standard_Title(FILE *file, int standard, bool with_annex)
{
    std::fprintf(file, "#SHOWTABLE\n0 0 1\n");
    std::fprintf(file, " %s", NAD_Get_Standard_Designation(standard, 0, 0));
    if (with_annex) std::fprintf(file, ", NA %s", NAD_Get_Active_Name());
    std::fprintf(file, "\n");
    std::fprintf(file, "0 0 -1 -1\n");
    std::fprintf(file, "#END_OF_TEXT\n");
    OLI_setYPositionCM(file, 1, -0.5);
}

void NAD_Print_Table_Head(FILE *file)
{
    std::fprintf(file, "#SHOWTABLE\n0 0 0\n");
    std::fprintf(file, "1 0 -1 -1 2\n 12 42\n");
    std::fprintf(file, " Kapitel      Wert                          Bedeutung\n");
}

void NAD_Print_Factor_Row(FILE *file, const char *symbol, double value, const char *meaning)
{
    // The symbol is padded and cut to 11 bytes, the meaning only padded; 1.35 prints as "1.35 ",
    // five wide.
    std::fprintf(file, "              %-11.11s = %-5.2lf               %-40s\n", symbol, value, meaning);
}
