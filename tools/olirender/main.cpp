// olirender IN.OLI OUT.html: renders an output document as one self-contained
// HTML page, or as PDF when OUT ends in ".pdf". Exit code 0 on success, 1 when
// the document cannot be read or the output cannot be written (one line on
// standard error says why, as the program's file messages word it:
// "Ursache: schreibgeschützt"), 2 on a wrong command line.
#include "platform/errout.h"
#include "platform/oliview.h"
#include "platform/syserror.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <strings.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.OLI OUT.html|OUT.pdf\n", argc > 0 ? argv[0] : "olirender");
        return 2;
    }
    size_t n = std::strlen(argv[2]);
    int kind = n >= 4 && strcasecmp(argv[2] + n - 4, ".pdf") == 0 ? OLI_RENDER_PDF : OLI_RENDER_HTML;
    int error = 0;
    int r = Oli_Render_File(argv[1], argv[2], kind, &error);
    // The font caches of the PDF layout are dropped, so that a checked build
    // reports no memory left in use at the end.
    cairo_debug_reset_static_data();
    FcFini();
    if (r != 0) {
        // The paths are written as they stand, the reason is a text of the program.
        Err_Printf("%s: cannot render %s into %s (%s)\n", argv[0], argv[1], argv[2],
                   Err_Text(Sys_Error_Cause(error).c_str()).c_str());
        return 1;
    }
    return 0;
}
