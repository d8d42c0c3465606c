// Row tables and pictures of the output-list writer.
#include "mtools/molirow.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mtools/mavo.h"
#include "mtools/molitab.h"
#include "platform/quorgrft.h"

namespace {
// Writes row tables and picture blocks into an output-list stream. A table takes two passes over
// its rows: the first measures the widest label, kind and value, the second writes the cells
// padded to those widths. The folder kept here is set by Oli_Set_Picture_Folder and read only by
// Oli_Write_Picture, so it must be set before that call; framed pictures take a full path instead.
char picture_folder[100] = "";

// Only the first three characters count, so a longer kind beginning with GEW matches too.
bool reinforcement(const Oli_Table_Row &row) { return strncmp(row.kind, "GEW", 3) == 0; }

std::string padded(const std::string &text, int width)
{
    // Measured with the function that sized the columns; text already at or over the width is
    // returned uncut.
    const int n = width - MT_String_Length(text.c_str());
    return n > 0 ? text + std::string(static_cast<size_t>(n), ' ') : text;
}

std::string grid_cell(const Oli_Table_Row &row, int index, int width)
{
    char cell[512];
    Oli_Format_Grid_Cell(row.kind, row.data, index, width, row.width, row.decimals, row.factor,
                         reinforcement(row) ? 1 : 0, cell);
    return cell;
}

void write_picture(FILE *stream, double width, double height, const char *folder, const char *name,
                   bool framed)
{
    if (!stream) return;
    Util_Fprintf(stream, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Util_Fprintf(stream, "-1\n");
    Util_Fprintf(stream, "0 %.1lf 0 %.1lf\n", width, height);
    // Folder and name are joined without a separator, so the folder must end with its own.
    Util_Fprintf(stream, " 27 0 %.1lf %%FONT%%\\%s%s\n", height, folder, name ? name : "");
    if (framed) {
        Util_Fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, height);
        Util_Fprintf(stream, " 1  %lf %lf %lf %lf\n", 0.0, height, width, height);
        Util_Fprintf(stream, " 1  %lf %lf %lf %lf\n", width, height, width, 0.0);
        Util_Fprintf(stream, " 1  %lf %lf %lf %lf\n", width, 0.0, 0.0, 0.0);
    }
    Util_Fprintf(stream, "-1\n");
    OLI_setYPositionCM(stream, 1, -0.3);
}
} // namespace

void Oli_Write_Row_Table(FILE *stream, int row_count, int value_count, const Oli_Table_Row *rows)
{
    if (!stream || !rows || row_count <= 0 || value_count <= 0) return;
    // V is one width shared by all value columns, measured with each row's own width and then used
    // for writing.
    int L = 0, U = 0, V = 0;
    for (int r = 0; r < row_count; ++r) {
        L = std::max(L, MT_String_Length(rows[r].label));
        U = std::max(U, MT_String_Length(rows[r].kind));
        for (int k = 0; k < value_count; ++k)
            V = std::max(V, MT_String_Length(grid_cell(rows[r], k, rows[r].width).c_str()));
    }
    OLI_setYPositionCM(stream, 1, 0.1);
    Util_Fprintf(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1);
    // Edges add up from the left, value_count + 1 in all. With L = 10, U = 4, V = 8 and three
    // values they are 11, 17, 26 and 35.
    double edge = L + 1;
    Util_Fprintf(stream, " %f", edge);
    edge = L + U + 3;
    Util_Fprintf(stream, " %f", edge);
    for (int k = 1; k < value_count; ++k) {
        edge += V + 1;
        Util_Fprintf(stream, " %f", edge);
    }
    Util_Fprintf(stream, "\n");
    for (int r = 0; r < row_count; ++r) {
        const Oli_Table_Row &row = rows[r];
        const bool gew = reinforcement(row);
        const std::string label =
            gew ? std::string("╬u╬b") + row.label + "╬r╬u" : std::string("╬b") + row.label + "╬r";
        Util_Fprintf(stream, " %s ", padded(label, L).c_str());
        // Reinforcement rows leave the kind blank but keep its width, so their values stay in
        // line.
        Util_Fprintf(stream, " %s", padded(gew ? "" : std::string(row.kind) + "╬r", U).c_str());
        for (int k = 0; k < value_count; ++k) Util_Fprintf(stream, "%s", grid_cell(row, k, V).c_str());
        if (r + 1 < row_count) Util_Fprintf(stream, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        Util_Fprintf(stream, "\n");
    }
    Util_Fprintf(stream, "#END_OF_TEXT\n");
    OLI_setYPositionCM(stream, 1, -0.4);
}

void Oli_Set_Picture_Folder(const char *folder)
{
    snprintf(picture_folder, sizeof picture_folder, "%s", folder ? folder : "");
}

void Oli_Write_Picture(FILE *stream, double width, double height, const char *name)
{
    write_picture(stream, width, height, picture_folder, name, false);
}

void Oli_Write_Framed_Picture(FILE *stream, double width, double height, const char *path)
{
    write_picture(stream, width, height, "", path, true);
}
