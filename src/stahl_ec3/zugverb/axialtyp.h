// The connection types as data: one row per type with everything that
// differs between them (its texts, the page's captions, the record's rules,
// the steps of its calculation module and its sketch). Whatever depends on
// the type reads the row; a new type is a new row. The rows are defined with
// the module adapter (axialmod.cpp).
#pragma once

#include <cstdio>

struct Axial_Rec;
struct Output_Options_Rec;

// A plate's caption on the input page: the heading, the label flags of its
// rows and the subscript of its symbols.
struct Axial_Plate_Caption_Rec {
    const char *caption;
    int flags;
    const char *subscript;
};

// How a bolted type joins its plates along the force.
enum {
    AXIAL_JOIN_NONE = 0,    // welded: no bolt pattern
    AXIAL_JOIN_OVERLAP = 1, // plate 1 lapped onto plate 2 by the overlap l_ü
    AXIAL_JOIN_GAP = 2,     // the plates butted with the gap s, joined by cover plates of length l1
};

// The weld that joins the plates.
enum {
    AXIAL_WELD_NONE = 0,   // bolted
    AXIAL_WELD_BUTT = 1,   // in-line butt weld, fully penetrated, across the narrower plate
    AXIAL_WELD_FILLET = 2, // fillet welds of a T-joint, throat a_w, along plate 1's width
};

// The bolt pattern on the page: its picture, the caption of its distances
// and a line above them (null: none).
struct Axial_Bolt_Mask_Rec {
    const char *picture;
    const char *caption;
    const char *note;
};

struct Axial_Type_Rec {
    // The type's name in the heading of the report and beside its button.
    const char *text;
    // The line below the chosen type's button: the module it applies.
    const char *note;
    // The caption of the export button; null: the type exports from no button.
    const char *export_caption;
    // The picture of the load page: the connection carrying its force.
    const char *load_picture;
    Axial_Plate_Caption_Rec plate_1, plate_2;
    // A bolted type (bolt pattern on the page), else a welded one (welds).
    bool bolted;
    // How the plates are joined (AXIAL_JOIN_*, none for a welded type) and
    // welded (AXIAL_WELD_*, none for a bolted type). They decide the record's
    // rules: the overlap or the gap and the cover plate's length l1 with its
    // range, the eccentricity switch of the lapped joint, the weld length of
    // a welded type (the narrower plate's width for the butt weld, plate 1's
    // for the fillets) and the throat a_w of the fillets. A change of type
    // takes the values over by them: between two bolted types the bolts
    // keep their distance to the other plate's end (the overlap length
    // stays), a welded type after a bolted one welds across the width.
    int join;
    int weld;
    // The bound of a welded type's weld length as a hint of a length cut to
    // it names it (the narrower plate's width "min(b1, b2)" of the butt
    // weld, plate 1's width "b1" of the fillets); null for a bolted type.
    const char *weld_length_bound;
    // Whether plate 2 has a width of its own (the head plate of the T-joint
    // has none; the type after it takes plate 1's).
    bool plate_2_width;
    // The bolt pattern on the page (a bolted type only).
    Axial_Bolt_Mask_Rec bolt_mask;
    // Null when the module's report draws a sketch (a plot file is written
    // with "Grafik"); else the report as the plot message names it, which
    // says that it has none.
    const char *report_without_sketch;

    // The record's rules of the type (see axialrec.h): the defaults of a new
    // position of the type, the values the consistency step derives.
    void (*set_defaults)(Axial_Rec *rec);
    void (*derive)(Axial_Rec *rec);

    // Fills the module from the record (see axialmod.h).
    int (*fill)(const Axial_Rec *rec);

    // The steps of the module's two passes, run in this order by the one
    // protocol of the adapter. Input pass: the pass switch to 0, report.
    // Result pass: hand_loads, the pass switch to 1, export_file while the
    // record asks for it, the result-pass options cleared, report (with the
    // module's message boxes only outside automatic recalculation),
    // take_results.
    // The module's pass switch; null: the module has none.
    int *pass_switch;
    // Hands the record's load combinations to the module.
    void (*hand_loads)(const Axial_Rec *rec);
    // Writes the module's exchange file; 0 exported, 1 not (it reports its
    // own outcome in a message).
    int (*export_file)();
    // The module's output options.
    Output_Options_Rec *options;
    // The module's switch of message boxes; null: the module raises none.
    int *message_boxes;
    // Runs the module and writes its report into doc (which may be null).
    void (*report)(FILE *doc);
    // Reads max_utilisation, governing_case, calc_error and the utilisation
    // of every combination back into the record.
    void (*take_results)(Axial_Rec *rec);

    // Draws the module's screen sketch into the box (x1, y1)-(x2, y2); flag
    // is handed on where the module's sketch takes one.
    void (*draw)(int x1, int y1, int x2, int y2, int *flag);
};

// The row of a connection type; null for a value outside 0 to 3.
[[nodiscard]] const Axial_Type_Rec *Axial_Type(int type);
