// The table editor on the recording back end: the rows a table holds after
// scripted presses on its row controls, the region that takes clicks, the
// editing moved between rows with Up and Down, and the column sort.
#include "form_fixture.h"

#include "platform/quorwin_keys.h"
#include "ui/tabedit.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Load_Row {
    char name[21];
    double n_ed;
};

constexpr int kLeft = 100, kTop = 100; // the owner area on the screen
constexpr int kTableTop = 40, kTableLeft = 10, kRowHeight = 22;

void Row_Items(int, int area, int left, int top, void *data)
{
    Load_Row *row = static_cast<Load_Row *>(data);
    Form_Add_Text_Field(area, left + 40, top + 14, row->name, 0, 0, nullptr);
    Form_Add_Number_Field(area, left + 300, top + 14, &row->n_ed, "%.1f", 0, 0, nullptr);
}

struct Table_Fixture : Form_Fixture {
    int area = -1, table = -1;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(kLeft, kTop, 700, 600, 0, 0);
        table = Table_Create(area, kTableTop, kTableLeft, 500, kRowHeight, sizeof(Load_Row), Row_Items);
        ASSERT_GE(table, 0);
        Load_Row empty{"                    ", 0};
        Table_Set_Template_Row(table, &empty);
        Table_Set_Row_Control(table, 4, -3, 10);
        Table_Set_Row_Control(table, 1, 0, -2);
        Table_Set_Row_Control(table, 2, 19, -2);
        Table_Set_Row_Control(table, 3, 3, -2);
    }
    void TearDown() override
    {
        Table_Free_Owner(area);
        Form_Fixture::TearDown();
    }
    void Add(const char *name, double n)
    {
        Load_Row r{};
        snprintf(r.name, sizeof r.name, "%-20s", name);
        r.n_ed = n;
        Table_Append_Row(table, &r);
    }
    void Build()
    {
        Form_Clear_Area(area);
        Table_Layout_Rows(table);
        Form_Show_Area(area);
    }
    int Press(int x, int y)
    {
        Quorwin_Script_Click(x, y);
        return Table_Edit(table);
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (void *r = Table_First_Row(table); r; r = Table_Next_Row(table)) {
            std::string s = static_cast<Load_Row *>(r)->name;
            names.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
        }
        return names;
    }
    // Screen point of a row's control at (dx, dy) of the row's left and top.
    static int Row_Top(int n) { return kTop + kTableTop + (n - 1) * kRowHeight; }
};

} // namespace

TEST_F(Table_Fixture, ClicksCountDownToTheAppendBand)
{
    Add("LK1", 1);
    Add("LK2", 2);
    Add("LK3", 3);
    Build();
    // 3 rows and the append band of 22: the table reaches 4 × 22 = 88 below its top.
    EXPECT_EQ(Press(kLeft + 300, kTop + kTableTop + 88), 1);
    EXPECT_EQ(Press(kLeft + 300, kTop + kTableTop + 89), 0);
    EXPECT_EQ(Press(kLeft + 501, kTop + kTableTop + 30), 0); // right of the bands
    EXPECT_EQ(Table_Row_Count(table), 3);
}

TEST_F(Table_Fixture, DeleteDuplicateAndAppendChangeTheRows)
{
    Add("LK1", 1);
    Add("LK2", 2);
    Add("LK3", 3);
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 5, Row_Top(2) + 5), 2); // delete of row 2
    EXPECT_EQ(Names(), (std::vector<std::string>{"LK1", "LK3"}));
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 25, Row_Top(1) + 5), 2); // duplicate of row 1
    EXPECT_EQ(Names(), (std::vector<std::string>{"LK1", "LK1", "LK3"}));
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 10, Row_Top(4) + 5), 2); // append: the template
    EXPECT_EQ(Names(), (std::vector<std::string>{"LK1", "LK1", "LK3", ""}));
    EXPECT_EQ(Table_Row_Index(table, Table_First_Row(table)), 1);
}

TEST_F(Table_Fixture, AtTheMaximumOnlyDeleteIsLeft)
{
    Table_Set_Max_Rows(table, 2);
    Add("LK1", 1);
    Add("LK2", 2);
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 25, Row_Top(1) + 5), 1); // greyed duplicate: no button
    EXPECT_EQ(Press(kLeft + kTableLeft + 10, Row_Top(3) + 5), 1); // no append band
    EXPECT_EQ(Table_Row_Count(table), 2);
    EXPECT_EQ(Press(kLeft + kTableLeft + 5, Row_Top(1) + 5), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"LK2"}));
}

TEST_F(Table_Fixture, DeletingTheOnlyRowPutsTheAppendBandAtTheTop)
{
    Add("LK1", 1);
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 5, Row_Top(1) + 5), 2);
    EXPECT_EQ(Table_First_Row(table), nullptr);
    EXPECT_EQ(Table_Next_Row(table), nullptr);
    Build();
    EXPECT_EQ(Press(kLeft + kTableLeft + 10, Row_Top(1) + 5), 2);
    EXPECT_EQ(Table_Row_Count(table), 1);
}

TEST_F(Table_Fixture, UpAndDownMoveTheEditingBetweenRows)
{
    Add("LK1", 1);
    Add("LK2", 2);
    Build();
    int x = kLeft + kTableLeft + 300 + 2;
    Quorwin_Script_Click(x, Row_Top(1) + 14);
    for (int i = 0; i < 3; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE); // "1.0"
    Quorwin_Script_Text("5");
    Quorwin_Script_Key(FORM_KEY_DOWN); // on to the field of row 2
    for (int i = 0; i < 3; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("7");
    Quorwin_Script_Key(FORM_KEY_UP); // and back to row 1
    Quorwin_Script_Key(FORM_KEY_UP); // above the table: the edit ends
    EXPECT_EQ(Table_Edit(table), 0);
    Load_Row *first = static_cast<Load_Row *>(Table_First_Row(table));
    Load_Row *second = static_cast<Load_Row *>(Table_Next_Row(table));
    EXPECT_EQ(first->n_ed, 5);
    EXPECT_EQ(second->n_ed, 7);
}

TEST_F(Table_Fixture, ControlsOfUnknownKindAndInvalidTablesChangeNothing)
{
    Table_Rec before = Table_Tab[table];
    Table_Set_Row_Control(table, 5, 1, 1);
    EXPECT_EQ(memcmp(&before, &Table_Tab[table], sizeof before), 0);
    EXPECT_EQ(Table_Row_Count(99), 0);
    EXPECT_EQ(Table_Append_Row(-1, nullptr), nullptr);
    EXPECT_EQ(Table_Edit(54), 0);
}

TEST_F(Table_Fixture, ColumnSortExchangesRowDataWithEveryLaterSmallerOrLargerValue)
{
    Add("a", 3);
    Add("b", 1);
    Add("c", 3);
    Add("d", 2);
    Table_Add_Column(table, 200, 20, 0, 1, nullptr, offsetof(Load_Row, n_ed));
    EXPECT_STREQ(Table_Tab[table].first_column->format, "%14.8f");
    table_current = table;
    table_current_column = 1;
    // a3 b1 c3 d2: row 1 takes b (1 < 3); row 2 (a3) takes d (2 < 3), giving
    // b1 d2 c3 a3; row 3 (c3) keeps c, as a3 is not smaller. Equal values
    // are never exchanged, so c and a end in this order.
    Table_Sort_Ascending();
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "d", "c", "a"}));
    // From b1 d2 c3 a3: row 1 takes d, then c; row 2 (b1) takes d, then a;
    // row 3 (b1) takes d: c3 a3 d2 b1.
    Table_Sort_Descending();
    EXPECT_EQ(Names(), (std::vector<std::string>{"c", "a", "d", "b"}));
    table_current = table_current_column = -1;
}

TEST_F(Table_Fixture, FillOfTheWholeColumnOrOfARangeOfRows)
{
    for (int i = 0; i < 4; ++i) Add("r", -1);
    Table_Add_Column(table, 200, 20, 0, 3, "%6.1f", offsetof(Load_Row, n_ed));
    auto values = [&] {
        std::vector<double> v;
        for (void *r = Table_First_Row(table); r; r = Table_Next_Row(table))
            v.push_back(static_cast<Load_Row *>(r)->n_ed);
        return v;
    };
    Table_Fill_Rows(table, 1, 2, 2, 3, 0, 1); // rows 2 and 3 from 0 by 1
    EXPECT_EQ(values(), (std::vector<double>{-1, 0, 1, -1}));
    Table_Fill_Rows(table, 1, 2, 5, 9, 7, 1); // a range behind the last row
    EXPECT_EQ(values(), (std::vector<double>{-1, 0, 1, -1}));
    Table_Fill_Rows(table, 1, 1, 0, 0, 10, 5); // the whole column: 10 + 5 k
    EXPECT_EQ(values(), (std::vector<double>{10, 15, 20, 25}));
    Table_Fill_Rows(table, 2, 1, 0, 0, 0, 0); // no such column
    EXPECT_EQ(values(), (std::vector<double>{10, 15, 20, 25}));
}

TEST_F(Table_Fixture, ColumnMenuOpensTheFillDialogWhichFillsOnOk)
{
    for (int i = 0; i < 3; ++i) Add("r", 0);
    Table_Add_Column(table, 200, 20, 0, 3, "%6.1f", offsetof(Load_Row, n_ed));
    // The menu at (300, 300): entry 2 "Spalte belegen" is the row from 320 to 338.
    Quorwin_Script_Click(320, 328);
    // The dialog sheet: 163 left of the screen's centre, 119 above it.
    int left = NPIXEL_X / 2 - 163, top = NPIXEL_Y / 2 - 119;
    Quorwin_Script_Click(left + 205, top + 146); // the start value "   1.0"
    for (int i = 0; i < 3; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("2");
    Quorwin_Script_Key(FORM_KEY_ENTER); // on to the increment "   0.0"
    for (int i = 0; i < 3; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("0,5");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Quorwin_Script_Click(left + 300, top + 220); // OK
    Table_Column_Menu(table, 1, 300, 300);
    std::vector<double> v;
    for (void *r = Table_First_Row(table); r; r = Table_Next_Row(table))
        v.push_back(static_cast<Load_Row *>(r)->n_ed);
    EXPECT_EQ(v, (std::vector<double>{2, 2.5, 3}));
    EXPECT_EQ(Form_Area(1), nullptr); // the dialog's area is gone
}
