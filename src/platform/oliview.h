// Viewer and printer of the output document, the stand-ins for the desktop's
// own: the document is rendered beside itself, as HTML for viewing (opened in
// the desktop's browser when one can be shown) and as PDF for printing.
#pragma once

#include <cstddef>

enum { OLI_RENDER_HTML = 0, OLI_RENDER_PDF = 1 };
// What Oli_View_Document did.
enum { OLI_VIEW_FAILED = 0, OLI_VIEW_WRITTEN = 1, OLI_VIEW_OPENED = 2 };

// Shows the written document (component key of the position, full path of the
// document): writes its HTML page beside it, the document's name with the
// extension ".html" (AB12_01.OLI gives AB12_01.html), and opens that page with
// the desktop's opener xdg-open when one is installed, the program is not in
// refresh mode and $DISPLAY is set. The opener is not waited for here (see
// Oli_View_Opener_Result). 1 when the
// page was written, else 0 (a missing or unreadable document).
[[nodiscard]] int Quick_OLI_View(const char *component_key, const char *document_path);

// Prints the written document: writes it as PDF beside it (extension ".pdf"),
// a simple text layout of the same content. 1 when the PDF was written, else 0.
[[nodiscard]] int Quick_OLI_Print(const char *component_key, const char *document_path);

// Quick_OLI_View (kind OLI_RENDER_HTML) or Quick_OLI_Print (OLI_RENDER_PDF)
// that tells what happened, for the caller's message: the rendered file's
// full path into written (empty when none was written; cut to size), and
// OLI_VIEW_OPENED when the opener was started on it, OLI_VIEW_WRITTEN when it
// was only written (a PDF, or no opener may or can be started), else
// OLI_VIEW_FAILED.
[[nodiscard]] int Oli_View_Document(const char *document_path, int kind, char *written, size_t size);

// What became of the openers started on pages: each call reaps those that
// have ended. OLI_OPENER_FAILED for the first one found that ended without
// success (an exit code other than 0, or killed), with the page it was to
// open in page (cut to size) and its exit code (-1 when killed);
// OLI_OPENER_RUNNING while others still run; else OLI_OPENER_NONE. Call it
// until it gives OLI_OPENER_NONE: no opener is left a zombie.
enum { OLI_OPENER_NONE = 0, OLI_OPENER_RUNNING = 1, OLI_OPENER_FAILED = 2 };
[[nodiscard]] int Oli_View_Opener_Result(char *page, size_t size, int *exit_code);

// The name of the file written beside the document: its path with the
// extension of its last part (from the last '.') replaced by extension, or
// extension appended. 1, or 0 for a null argument or when it does not fit.
[[nodiscard]] int Oli_View_Target_Path(const char *document_path, const char *extension, char *out,
                                       size_t size);

// Renders the document at in_path into out_path as HTML or PDF (kind
// OLI_RENDER_HTML or OLI_RENDER_PDF). Both paths are mapped as every path of
// the program (KIVMapPath). The output is written to a new temporary file in
// its folder and renamed over out_path, so a failed render leaves an existing
// file as it was; a file its owner made read-only is never replaced (the
// render fails). 0, or -1 on any failure, with its reason in error where it
// is not null: the errno of the call that failed (the input's open, the
// temporary file's, the write, the rename), SYS_ERROR_READ_ONLY_FILE for a
// target its owner made read-only, EEXIST where both paths name one file,
// ENAMETOOLONG for a path that cannot be mapped; Sys_Error_Cause words it.
[[nodiscard]] int Oli_Render_File(const char *in_path, const char *out_path, int kind, int *error = nullptr);
