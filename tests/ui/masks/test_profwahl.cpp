// The profile selection panel and the run of the profile manager: which rows
// a section type gets and what they copy, the refusal of a profile of a type
// the caller does not allow, the filter and arguments handed to the manager,
// and a profile picked in the manager taking over the section.
#include "mask_fixture.h"

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"
#include "quorextr/profiles/profmgr.h"
#include "stahl_ec3/sections/xsect.h"
#include "testutil.h"
#include "ui/masks/profwahl.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder holding the manager 2.0's program file and stand-ins of
// both managers that record their arguments (after the program path) and
// answer with a name. Which one ran shows in the file they write.
struct Manager_Folder {
    fs::path dir;
    explicit Manager_Folder(const char *answer, bool second = true)
    {
        dir = testutil::Make_Temp_Dir("/tmp/zvprofmgr");
        if (second) std::ofstream(dir / "Dizizez.exe") << "";
        for (const char *program : {"Dizizez", "PROFILE"}) {
            const fs::path p = dir / program;
            std::ofstream(p) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                             << (dir / ("args_" + std::string(program))).string() << "'\n"
                             << (answer ? std::string("printf '%s\\n' '") + answer + "' > \"$TEMP/PROFIL\"\n"
                                        : "");
            chmod(p.c_str(), 0755);
        }
    }
    ~Manager_Folder() { fs::remove_all(dir); }
    std::string Args(const char *program = "Dizizez") const
    {
        return testutil::Read_File(dir / ("args_" + std::string(program)));
    }
};

void Reset_Library()
{
    prof_manager_enabled = 0;
    prof_manager_present = -1;
    prof_library_opened = prof_database_used = prof_library_ready = prof_library_engine_switch = 0;
    Prof_Db_Free_List();
    Prof_Lookup_Forget();
    Prof_Set_Manager_Default(nullptr);
    Prof_Set_Manager_Filter(nullptr);
}

} // namespace

struct Panel : Mask_Fixture {
    Xsect_Rec s{};
    int allowed[8] = {4, 5, -1};
    void SetUp() override
    {
        Mask_Fixture::SetUp();
        Quorwin_Clear_Message_Log();
        Xsect_Init(&s);
        s.source = XSECT_SOURCE_PARAM;
        prof_type_message_shown = 0;
    }
    int Build(int separate = 0, int options = 0, int editable = 1)
    {
        Form_Clear_Area(area);
        int y = 20;
        return Prof_Selection_Panel(&s, area, 10, &y, 22, 18, 0, editable, allowed, options, 0, separate, 38,
                                    0, nullptr);
    }
    std::vector<double *> Bound_Fields() const
    {
        std::vector<double *> v;
        for (Form_Item_Rec *it : Items(FORM_NUMBER_FIELD)) v.push_back(it->bound_double);
        return v;
    }
};

TEST_F(Panel, IRowsCopyTheFlangeUnlessSeparateAndAClassOutsideTheListIsRefused)
{
    s.type = XSECT_I;
    s.rolled = 0;
    s.h = 300, s.t_w = 8, s.b_fo = 200, s.t_fo = 12, s.b_fu = 150, s.t_fu = 20;
    Build();
    EXPECT_EQ(s.b_fu, 200);
    EXPECT_EQ(s.t_fu, 12);
    ASSERT_NE(Find(FORM_LABEL, "Flanschbreite"), nullptr);
    EXPECT_EQ(Find(FORM_LABEL, "Flanschbreite unten"), nullptr);
    // The welded I: one fillet weld row, the bottom weld follows the top one.
    s.a_o = 5, s.a_u = 3, s.thru_welded_o = 0, s.thru_welded_u = 2;
    Build();
    EXPECT_EQ(s.a_u, 5);
    EXPECT_EQ(s.thru_welded_u, 0);
    EXPECT_EQ(Bound_Fields(), (std::vector<double *>{&s.h, &s.t_w, &s.b_fo, &s.t_fo, &s.a_o}));
    // Separate input keeps both flanges and gives both welds their rows.
    s.b_fu = 150, s.t_fu = 20;
    Build(1);
    EXPECT_EQ(s.b_fu, 150);
    EXPECT_EQ(Bound_Fields(),
              (std::vector<double *>{&s.h, &s.t_w, &s.b_fo, &s.t_fo, &s.b_fu, &s.t_fu, &s.a_o, &s.a_u}));
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    // The class list offers the sixteen types; an angle is not allowed here.
    auto lists = Items(FORM_CHOICE_LIST);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0]->bound_int, &s.type);
    EXPECT_EQ(lists[0]->aux, 16);
    EXPECT_EQ(lists[0]->entries[XSECT_ANGLE].colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(lists[0]->entries[XSECT_H].colour, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(lists[0]->entries[0].colour, Nearest_RGB_Color(4, 2, 252));
    s.type = XSECT_ANGLE;
    Build();
    EXPECT_EQ(s.type, XSECT_I);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    const auto &m = Quorwin_Message_Log()[0];
    ASSERT_EQ(m.lines.size(), 3u);
    EXPECT_EQ(m.lines[0], "Gewählter Profiltyp kann nicht berechnet werden");
    EXPECT_EQ(m.lines[1], "Bitte wählen Sie ein Profil des Typs");
    EXPECT_EQ(m.lines[2], " 'I'  'H' ");
}

TEST_F(Panel, BoxCopiesOverhangAndFlangeThicknessToTheBottom)
{
    allowed[0] = XSECT_BOX, allowed[1] = -1;
    s.type = XSECT_FLAT;
    s.h = 400, s.t_w = 10, s.b_fo = 300, s.b_fu = 300, s.b_ueo = 25, s.b_ueu = 0, s.t_fo = 15, s.t_fu = 30;
    Build(1);
    EXPECT_EQ(s.type, XSECT_BOX); // one allowed type: set without a list
    EXPECT_TRUE(Items(FORM_CHOICE_LIST).empty());
    ASSERT_NE(Find(FORM_LABEL, "Hohlkasten"), nullptr);
    EXPECT_EQ(s.b_ueu, 25);
    EXPECT_EQ(s.t_fu, 15);
    EXPECT_EQ(Bound_Fields(), (std::vector<double *>{&s.h, &s.t_w, &s.b_fo, &s.b_fu, &s.b_ueo, &s.t_fo}));
    // A box has no rolled or welded execution.
    EXPECT_EQ(Find(FORM_RADIO_BUTTON, "gewalztes Profil"), nullptr);
}

TEST_F(Panel, SecondRadiusRowOnlyWhereTheShapeHasOne)
{
    s.type = XSECT_I;
    s.rolled = 1, s.r = 15, s.r2 = 7;
    s.h = 300, s.t_w = 7.1, s.b_fo = 150, s.t_fo = 10.7;
    Build();
    EXPECT_EQ(s.r2, 0);
    EXPECT_EQ(Field_Of(&s.r2), nullptr);
    ASSERT_NE(Field_Of(&s.r), nullptr);

    allowed[0] = XSECT_ANGLE, allowed[1] = -1;
    s.type = XSECT_ANGLE;
    s.h = 100, s.t_w = 10, s.b_fo = 100, s.t_fo = 6, s.r = 12, s.r2 = 6;
    for (int separate : {0, 1}) {
        Build(separate);
        EXPECT_NE(Field_Of(&s.r2), nullptr) << separate;
        EXPECT_EQ(s.r2, 6);
        EXPECT_EQ(Field_Of(&s.t_fo) != nullptr, separate == 1);
    }
    EXPECT_EQ(s.t_fo, 10); // copied from the first leg before separate input
}

TEST_F(Panel, ANotEditablePanelHasGreyItemsAndNoInputPositions)
{
    s.type = XSECT_I;
    Build(0, 0, 0);
    for (Form_Item_Rec *it : Items(FORM_NUMBER_FIELD)) EXPECT_FALSE(Editable(it));
    for (Form_Item_Rec *it : Items(FORM_CHOICE_LIST))
        EXPECT_EQ(it->entries[4].colour, Nearest_RGB_Color(192, 192, 192));
}

TEST_F(Panel, ManagerFilterFromTheAllowedTypes)
{
    char f[32];
    const int all[] = {4, 0, -1}, mixed[] = {4, 5, 3, 12, 6, 7, -1}, none[] = {-1}, flat[] = {1, -1};
    Prof_Build_Manager_Filter(all, f, sizeof f);
    EXPECT_STREQ(f, "ZKULTDR");
    Prof_Build_Manager_Filter(mixed, f, sizeof f);
    EXPECT_STREQ(f, "DLU");
    Prof_Build_Manager_Filter(none, f, sizeof f);
    EXPECT_STREQ(f, "");
    Prof_Build_Manager_Filter(flat, f, sizeof f);
    EXPECT_STREQ(f, "");
    EXPECT_STREQ(Prof_Filter_Letters(40), "D");
}

// The library profiles come from the shipped profile database.
struct Library_Panel : Panel {
    std::unique_ptr<testutil::Env_Guard> data, exec, temp;
    std::unique_ptr<Manager_Folder> manager;
    fs::path temp_dir;
    void Start(const char *answer)
    {
        Reset_Library();
        manager = std::make_unique<Manager_Folder>(answer);
        temp_dir = testutil::Make_Temp_Dir("/tmp/zvproftemp");
        data = std::make_unique<testutil::Env_Guard>("DATA", ZV_SOURCE_DIR "/data");
        exec = std::make_unique<testutil::Env_Guard>("EXEC", manager->dir.c_str());
        temp = std::make_unique<testutil::Env_Guard>("TEMP", temp_dir.c_str());
        s.source = XSECT_SOURCE_LIBRARY;
        s.prof_manager = Prof_Open_Library(nullptr);
        ASSERT_EQ(s.prof_manager, 1);
    }
    void TearDown() override
    {
        fs::remove_all(temp_dir);
        Reset_Library();
        Panel::TearDown();
    }
};

// IPE 300 (EN 10365): h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15 mm,
// A = 53.81 cm².
TEST_F(Library_Panel, ProfilePickedInTheManagerTakesOverTheSection)
{
    Start("  IPE300  ");
    std::snprintf(s.name, sizeof s.name, "HEB300");
    Build();
    EXPECT_EQ(s.type, XSECT_I); // the first allowed type the I-kind fits
    EXPECT_NEAR(s.b_fo, 300, 1e-3);
    Form_Item_Rec *name = nullptr;
    for (Form_Item_Rec *it : Items(FORM_TEXT_FIELD))
        if (it->text == s.name) name = it;
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(Editable(name)); // the database names the profile: display only

    prof_panel_button[0] = 1; // the button "Zudereredurez aufrufen"
    Build();
    EXPECT_EQ(prof_panel_button[0], 0);
    EXPECT_EQ(manager->Args(), "TRANSFER\nDEFAULT=HEB300\nFILTER=D\n");
    EXPECT_EQ(s.type, XSECT_I);
    EXPECT_EQ(std::string(s.name).substr(0, 7), "IPE300 ");
    EXPECT_NEAR(s.h, 300, 1e-3);
    EXPECT_NEAR(s.b_fo, 150, 1e-3);
    EXPECT_NEAR(s.t_w, 7.1, 1e-3);
    EXPECT_NEAR(s.t_fo, 10.7, 1e-3);
    EXPECT_NEAR(s.r, 15, 1e-3);
    EXPECT_NEAR(s.A, 5381, 5);
    EXPECT_FALSE(fs::exists(temp_dir / "PROFIL")); // the answer file is deleted
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Library_Panel, AProfileOfAnotherTypeIsRefusedOnceAndLeavesTheSection)
{
    Start(nullptr);
    std::snprintf(s.name, sizeof s.name, "IPE300");
    Build();
    const Xsect_Rec before = s;
    std::snprintf(s.name, sizeof s.name, " L80X10");
    Build();
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    const auto &m = Quorwin_Message_Log()[0];
    EXPECT_EQ(m.lines[0], "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.");
    EXPECT_EQ(m.lines.back(), " 'I'  'H' ");
    EXPECT_EQ(s.type, before.type);
    EXPECT_EQ(s.h, before.h);
    EXPECT_EQ(s.b_fo, before.b_fo);
    EXPECT_EQ(std::string(s.name), "L80X10" + std::string(33, ' '));
    // The next rebuild does not show the message again.
    Build();
    EXPECT_EQ(Quorwin_Message_Log().size(), 1u);
}

TEST(Profile_Manager, TheOlderManagerGetsNeitherDefaultNorFilterAndAnEmptyAnswerIsNone)
{
    Reset_Library();
    Manager_Folder manager("", false);
    const fs::path temp_dir = testutil::Make_Temp_Dir("/tmp/zvproftemp");
    testutil::Env_Guard exec("EXEC", manager.dir.c_str()), temp("TEMP", temp_dir.c_str());
    Prof_Enable_Database();
    Prof_Set_Manager_Default("HE 200 A");
    EXPECT_STREQ(prof_manager_default, "HE~200~A");
    Prof_Set_Manager_Filter("D");
    // An answer file with an empty first line answers none.
    EXPECT_EQ(Prof_Run_Profile_Manager(1), nullptr);
    EXPECT_EQ(manager.Args("PROFILE"), "TRANSFER\n");
    EXPECT_EQ(manager.Args(), "");
    EXPECT_FALSE(fs::exists(temp_dir / "PROFIL"));
    // Without waiting the older manager gets its program path alone.
    EXPECT_EQ(Prof_Run_Profile_Manager(0), nullptr);
    EXPECT_TRUE(fs::exists(manager.dir / "args_PROFILE"));
    EXPECT_EQ(manager.Args("PROFILE"), "");
    fs::remove_all(temp_dir);
    Reset_Library();
}

TEST(Profile_Manager, WithoutDefaultAndFilterTheManagerGetsPathAndTransferOnly)
{
    Reset_Library();
    Manager_Folder manager("HE 200 A");
    const fs::path temp_dir = testutil::Make_Temp_Dir("/tmp/zvproftemp");
    testutil::Env_Guard exec("EXEC", manager.dir.c_str()), temp("TEMP", temp_dir.c_str());
    Prof_Enable_Database();
    const char *answer = Prof_Run_Profile_Manager(1);
    ASSERT_NE(answer, nullptr);
    EXPECT_STREQ(answer, "HE 200 A");
    EXPECT_EQ(manager.Args(), "TRANSFER\n");
    EXPECT_EQ(manager.Args("PROFILE"), "");
    fs::remove_all(temp_dir);
    Reset_Library();
}

TEST(Profile_Manager, NoExecFolderOrNoManagerAnswersNone)
{
    Reset_Library();
    {
        testutil::Env_Guard exec("EXEC", nullptr);
        EXPECT_EQ(Prof_Run_Profile_Manager(1), nullptr);
    }
    const fs::path temp_dir = testutil::Make_Temp_Dir("/tmp/zvproftemp");
    testutil::Env_Guard exec("EXEC", temp_dir.c_str()), temp("TEMP", temp_dir.c_str());
    EXPECT_EQ(Prof_Run_Profile_Manager(1), nullptr);
    fs::remove_all(temp_dir);
}
