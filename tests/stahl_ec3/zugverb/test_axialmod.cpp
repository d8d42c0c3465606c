// The module drivers: a calculation run for the program leaves the module's
// message-box setting as the host had it, whichever way the automatic
// calculation stands.
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/gelenkanschl/nchw_gelenkanschl.h"
#include "stahl_ec3/schweissnaht/nchw_schweissnaht.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "type2_fixture.h"

namespace {

class Axialmod_Test : public Type2_Fixture {
protected:
    Axialmod_Test() : Type2_Fixture("axialmod") {}
};

TEST_F(Axialmod_Test, MessageBoxSettingOfTheModuleIsGivenBack)
{
    const struct {
        int type;
        int *boxes;
    } cases[] = {
        {AXIAL_TYPE_BOLTED_DIRECT, &hinge_message_boxes},
        {AXIAL_TYPE_BOLTED_COVER, &joint_message_boxes},
        {AXIAL_TYPE_FILLET_TEE, &wconn_message_boxes},
    };
    const int old_refresh = refresh_mode;
    refresh_mode = 1;
    for (const auto &c : cases)
        for (int before : {0, 1})
            for (int auto_calc : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "type " << c.type << ", setting " << before
                                                << ", automatic calculation " << auto_calc);
                Axial_Set_Defaults(&rec);
                rec.type = c.type;
                Set_Loads({250e3});
                rec.auto_calc = auto_calc;
                *c.boxes = before;
                (void)Document();
                EXPECT_EQ(*c.boxes, before);
            }
    for (const auto &c : cases) *c.boxes = 1;
    refresh_mode = old_refresh;
}

// Every connection type is a row with each step the passes and the page run;
// a value outside the types has none.
TEST_F(Axialmod_Test, EveryTypeIsACompleteRow)
{
    for (int t = 0; t < AXIAL_TYPE_COUNT; t++) {
        SCOPED_TRACE(testing::Message() << "type " << t);
        const Axial_Type_Rec *row = Axial_Type(t);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(Axial_Get_Type_Text(t), row->text);
        for (const char *text : {row->text, row->note, row->load_picture, row->plate_1.caption,
                                 row->plate_2.caption, row->plate_1.subscript, row->plate_2.subscript})
            EXPECT_NE(text, nullptr);
        EXPECT_TRUE(row->set_defaults && row->derive && row->fill && row->hand_loads && row->export_file &&
                    row->options && row->report && row->take_results && row->draw);
    }
    EXPECT_EQ(Axial_Type(-1), nullptr);
    EXPECT_EQ(Axial_Type(AXIAL_TYPE_COUNT), nullptr);
}

// What each row states of its type: the fin plate laps, the cover-plate
// splice has a gap, the butt weld and the T-joint's fillets are welds; the
// T-joint's base plate alone has no width, the butt weld's report alone no
// sketch.
TEST_F(Axialmod_Test, EveryRowStatesHowItJoins)
{
    const struct {
        int type, join, weld;
        bool plate_2_width, sketch;
    } cases[] = {
        {AXIAL_TYPE_BOLTED_DIRECT, AXIAL_JOIN_OVERLAP, AXIAL_WELD_NONE, true, true},
        {AXIAL_TYPE_BOLTED_COVER, AXIAL_JOIN_GAP, AXIAL_WELD_NONE, true, true},
        {AXIAL_TYPE_BUTT_WELD, AXIAL_JOIN_NONE, AXIAL_WELD_BUTT, true, false},
        {AXIAL_TYPE_FILLET_TEE, AXIAL_JOIN_NONE, AXIAL_WELD_FILLET, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        const Axial_Type_Rec &row = *Axial_Type(c.type);
        EXPECT_EQ(row.join, c.join);
        EXPECT_EQ(row.weld, c.weld);
        EXPECT_EQ(row.plate_2_width, c.plate_2_width);
        EXPECT_EQ(row.report_without_sketch == nullptr, c.sketch);
    }
}

// A type's passes run its own module, whatever type the record holds: the
// fin-plate passes on a record of the butt weld give the fin plate's results.
TEST_F(Axialmod_Test, PassesOfATypeRunItsOwnModule)
{
    Axial_Set_Defaults(&rec);
    Set_Loads({250e3});
    rec.type = AXIAL_TYPE_BUTT_WELD;
    rec.auto_calc = 1;
    Axial_Alloc_Results(&rec, rec.load_count);
    ASSERT_EQ(Axial_Fill_Type0(&rec), 0);
    const Axial_Type_Rec &fin_plate = *Axial_Type(AXIAL_TYPE_BOLTED_DIRECT);
    Axial_Input_Pass(fin_plate, nullptr);
    EXPECT_EQ(axial_hinge_rec.pass, 0);
    Axial_Result_Pass(fin_plate, &rec, nullptr);
    EXPECT_EQ(axial_hinge_rec.pass, 1);
    EXPECT_EQ(rec.governing_case, 1);
    EXPECT_GT(rec.max_utilisation, 0.0);
    EXPECT_DOUBLE_EQ(rec.results[0].utilisation, axial_hinge_rec.results[0].u_conn[HINGE_RIGHT]);
}

// A check's part as the page names it: the hinged module's secondary beam
// is the wider plate (plate 1 on a tie), its connection plate the other; the
// splice module's beam is the bar, the page's "Blech". Other parts and the
// texts of the other types stay as the module writes them.
TEST_F(Axialmod_Test, AGoverningCheckNamesItsPartAsThePageDoes)
{
    struct Case {
        const char *what;
        int type;
        double b1, b2;
        const char *part, *text, *shown;
    } cases[] = {
        {"type 0, tie: plate 1 the beam", AXIAL_TYPE_BOLTED_DIRECT, 160, 160,
         "Nebenträger mit Biegung (NRd,9)",
         "Nebenträger mit Biegung (NRd,9): NEd = 140.0 kN > NRd = 95.97 kN: U = 1.459",
         "Blech 1 (Nebenträger) mit Biegung (NRd,9): NEd = 140.0 kN > NRd = 95.97 kN: U = 1.459"},
        {"type 0, tie: plate 2 the fin plate", AXIAL_TYPE_BOLTED_DIRECT, 160, 160,
         "Anschlussblech mit Biegung (NRd,5)", "Anschlussblech mit Biegung (NRd,5): NEd = 1",
         "Blech 2 (Anschlussblech) mit Biegung (NRd,5): NEd = 1"},
        {"type 0, plate 2 wider: the beam", AXIAL_TYPE_BOLTED_DIRECT, 160, 200,
         "Nebenträger mit Lochleibung (NRd,6)", "Nebenträger mit Lochleibung (NRd,6): NEd = 1",
         "Blech 2 (Nebenträger) mit Lochleibung (NRd,6): NEd = 1"},
        {"type 0, plate 2 wider: plate 1 the fin", AXIAL_TYPE_BOLTED_DIRECT, 160, 200,
         "Anschlussblech mit Zug (NRd,3)", "Anschlussblech mit Zug (NRd,3): NEd = 1",
         "Blech 1 (Anschlussblech) mit Zug (NRd,3): NEd = 1"},
        {"type 0, bolts", AXIAL_TYPE_BOLTED_DIRECT, 160, 160, "Schrauben mit Abscheren (NRd,1)",
         "Schrauben mit Abscheren (NRd,1): NEd = 1", "Schrauben mit Abscheren (NRd,1): NEd = 1"},
        {"type 1, the bar", AXIAL_TYPE_BOLTED_COVER, 140, 140, "Träger: Zugtragfähigkeit Nt,Rd",
         "Träger: Zugtragfähigkeit Nt,Rd: FEd = 1", "Blech (Träger): Zugtragfähigkeit Nt,Rd: FEd = 1"},
        {"type 1, the bar's end", AXIAL_TYPE_BOLTED_COVER, 140, 140, "Träger: Blockversagen am Trägerende",
         "Träger: Blockversagen am Trägerende: FEd = 1",
         "Blech (Träger): Blockversagen am Trägerende: FEd = 1"},
        {"type 1, cover plates", AXIAL_TYPE_BOLTED_COVER, 140, 140, "Laschen", "Laschen: FEd = 1",
         "Laschen: FEd = 1"},
        {"type 1, a word that only begins alike", AXIAL_TYPE_BOLTED_COVER, 140, 140, "Trägerende",
         "Trägerende: FEd = 1", "Trägerende: FEd = 1"},
        {"type 2", AXIAL_TYPE_BUTT_WELD, 140, 160, "schwächeres Blech", "schwächeres Blech: ╠Ed = 1",
         "schwächeres Blech: ╠Ed = 1"},
        {"type 3", AXIAL_TYPE_FILLET_TEE, 120, 0, "Naht 2, Pkt. 0", "Naht 2, Pkt. 0: ╠w = 1",
         "Naht 2, Pkt. 0: ╠w = 1"},
        {"no part", AXIAL_TYPE_BOLTED_COVER, 140, 140, "", "Träger = 1", "Träger = 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Axial_Set_Type_Defaults(&rec, c.type);
        rec.plate_1.b = c.b1;
        rec.plate_2.b = c.b2;
        Diag_Rec check;
        check.kind = DIAG_CHECK_FAILED;
        check.part = c.part;
        check.text = c.text;
        EXPECT_EQ(Axial_Page_Check_Text(&rec, check), c.shown);
    }
}

} // namespace
