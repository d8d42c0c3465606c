// Report markup: colour escapes, verdict texts, comparison signs and a few
// complete report lines, with the report flags that every report shares.
//
// Markup of the output document: the byte 0xCE (╬) followed by a code. A
// colour is ╬{C 1 r g b}, the colour reset ╬{C 768}, bold ╬H, regular ╬r,
// underline ╬u, secondary text ╬S.
//
// Colours, verdicts, marks, signs and fixed texts are constants. A function
// that formats a text writes it into a static buffer of its own; that text
// stays valid until the same function runs again.
#pragma once

#include <cstdio>

// When not 0 the verdicts and marks return empty texts. 0 at start.
extern int doc_plain_text_mode;
// Raised where a failed verdict or a red mark is printed into a document
// (Doc_Print_Failed, through the kit) and by every red message; never reset.
// Asking for a verdict's or a mark's text leaves it alone.
extern int doc_failed_check_flag;
// Set by checks whose EC 3-1-8 condition is not kept; cleared when the hint is printed.
extern int doc_ec3_hint_pending;
// Printed by the first "%s" of most report lines; an empty text.
extern const char *doc_message_prefix;
// The multiplication sign of formula texts, a raised dot "╬/.╬r", passed for
// every "%s" between two factors. The reports of the modules know it by four
// names; all four hold the same text.
extern const char *doc_times_sign;
extern const char *doc_mult_dot;
extern const char *doc_multiplication_dot;
extern const char *doc_multiply_sign;
// Index texts of the weld formulas: "s" perpendicular, "p" parallel.
extern const char *doc_index_perp;
extern const char *doc_index_par;

// Colour escapes.
const char *Doc_Get_Color_Grey(void);
const char *Doc_Get_Color_Violet(void);
const char *Doc_Get_Color_Blue(void);
const char *Doc_Get_Color_Red(void);
const char *Doc_Get_Color_Reset(void);

// Verdicts and marks: constant texts, the empty text in plain-text mode.
// Every getter only gets: none raises the failed-check flag. A failed
// verdict or the red mark that goes into a document is printed through
// Doc_Print_Failed (the kit's Nachweis_Verdict and Nachweis_Mark_Red),
// which raises it.
// "ok" (blue) or "nicht ok !!" (red), bold or regular.
const char *Doc_Get_Verdict_Text(bool ok, bool bold);
// The bold verdicts.
const char *Doc_Get_Verdict_Ok(void);
const char *Doc_Get_Verdict_Not_Ok(void);
const char *Doc_Get_Verdict_EC3_Condition(void);
const char *Doc_Get_Mark_Red(void);
const char *Doc_Get_Mark_Violet(void);
const char *Doc_Get_Text_Proof_Done(void);
const char *Doc_Get_Text_Capacity_Not_Ensured(void);

// Prints a failed verdict: hands back the failed text (a failed verdict or
// the red mark) for printing into out, and raises the failed-check flag,
// because it goes into a document. The empty text, and no flag, for a null
// stream; an empty text (plain-text mode) raises nothing either.
const char *Doc_Print_Failed(FILE *out, const char *failed_text);

// Coloured messages of at most 200 characters; a longer text gives the not-ok
// verdict and raises the failed-check flag, as the red message always does
// (in plain-text mode too).
const char *Doc_Format_Red_Message(const char *text);
const char *Doc_Format_Violet_Message(const char *text);
const char *Doc_Format_Grey_Message(const char *text);

// The red bold relation sign of a rule not kept, for the sign "<", ">", "="
// or "!=" (any other text: "?"). A constant text, in plain-text mode too; the
// kit decides when a rule takes it (Nachweis_Rule_Sign).
const char *Doc_Get_Red_Sign(const char *sign);
// Relation signs: "<", ">", or for equal values the less-or-equal (0xF3) or
// greater-or-equal (0xF2) sign of the output font; "?" when one is no number.
// Compared in double, as every caller passes its values.
const char *Doc_Get_Relation_Symbol_Le(double a, double b);
const char *Doc_Get_Relation_Symbol_Ge(double a, double b);

// Report lines through Doc_Printf; a null stream prints nothing and gives 0.
// The error lines (the first four) also write their text, without markup,
// to the open diagnostics sink (diagnose.h), with or without a stream.
int Doc_Print_Proof_Failed(FILE *stream, const char *reference);
int Doc_Print_Calc_Error(FILE *stream, const char *message);
int Doc_Print_Data_Check_Error(FILE *stream, const char *message);
int Doc_Print_Red_Message(FILE *stream, const char *message);
// The data-check error line alone, for a check that writes a record of its
// own (with value, limit and unit) to the sink.
int Doc_Print_Data_Check_Line(FILE *stream, const char *message);
int Doc_Print_Ok_Line(FILE *stream, const char *text);
int Doc_Print_EC3_Condition_Hint(FILE *stream);
int Doc_Print_Not_Calculated(FILE *stream, const char *item);
// The combinations without forces that a calculation left out, by their
// numbers in the input table: "Lk 2, 4: ohne Schnittgrößen, nicht berechnet".
// Nothing for a null stream or no number.
int Doc_Print_Cases_Without_Forces(FILE *stream, const int *numbers, int count);
int Doc_Print_Violet_Hint(FILE *stream, const char *message);
// The line of a calculation whose combinations all are without force, the
// same in every connection module: "keine Belastung vorhanden  ê  Nachweise
// werden nicht geführt !!" (the violet mark). Its text, without markup, goes
// to the open diagnostics sink as a note named DOC_NO_LOAD_WHAT, with or
// without a stream, so that the window says the same.
int Doc_Print_No_Load(FILE *stream);
extern const char *const DOC_NO_LOAD_WHAT; // "keine Belastung"

void Doc_Set_Plain_Text_Mode(int mode);
// The page area of a module's sketch: 18.0 cm wide, 24.0 cm high. The stream is not used.
void Doc_Get_Page_Area_CM(FILE *stream, double *width, double *height);
// Formats into one static buffer of 100 characters; a text that does not fit gives "".
const char *Util_Format_Static(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Removes the markup (strip) and/or translates code page 850 to 1252 (convert), in place.
void Doc_Strip_Markup(char *text, int strip, int convert);
