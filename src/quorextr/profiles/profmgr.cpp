// Run of the desktop's profile manager.
#include "quorextr/profiles/profmgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "quorextr/profiles/profdb.h"

char *prof_manager_default = nullptr;
char *prof_manager_filter = nullptr;

namespace {

constexpr int ANSWER_CHARS = 100;
char answer_text[ANSWER_CHARS + 1];

const char *const title_2 = "KIV - Zudereredurez 2.0";
const char *const title_old = "KIV - Zudereredurez";

char *Copy_Text(const char *text)
{
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char *copy = static_cast<char *>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// The generation of the manager: 2.0 when the profile database is enabled
// and its program file is there.
bool Manager_2_Present(void) { return prof_manager_enabled && Prof_Test_Manager_Present() == 1; }

bool Manager_Window_Open(void)
{
    const char *title = Manager_2_Present() ? title_2 : title_old;
    return FindKIVWindow(title, static_cast<int>(std::strlen(title))) != 0;
}

// The waiting box with its animation, centred on the screen, while the
// manager's window is open; the screen under it is put back afterwards.
void Wait_For_Manager(bool started)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    const int font = Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort");
    pxText(cx - 25, cy + 13, "des Zudereredurezs");
    Push_RFont(font);
    // A manager that could not be started shows no window: no wait for it.
    for (int poll = 0; started && poll < 30 && !Manager_Window_Open(); poll++) KIVSleep(100);
    for (int frame = 0; Manager_Window_Open(); frame = (frame + 1) % 18) {
        pxDrawPartialTransparentDIB("Anima1.bmp", 63 * frame, 0, 63 * frame + 62, 62, cx - 100, cy - 30,
                                    cx - 38, cy + 32, 201, -1, -1, -1, -1);
        pxFlsh();
        KIVSleep(60);
    }
    Restore_Screen_Rectangle(saved);
}

// The chosen name from TEMP\PROFIL (the file is deleted after it was read);
// null without the folder, the file or a name on its first line.
const char *Read_Answer(void)
{
    const char *temp = KIVGetEnv("TEMP");
    if (!temp) return nullptr;
    const std::string path = std::string(temp) + "\\PROFIL";
    FILE *file = Util_Fopen_Path(path.c_str(), "r");
    if (!file) return nullptr;
    char line[ANSWER_CHARS + 2];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    (void)Util_Remove_Path(path.c_str());
    if (!read) return nullptr;
    // The line end goes; a first line cut at the limit keeps all it holds.
    size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
    if (n > 0 && line[n - 1] == '\r') line[--n] = '\0';
    if (n > ANSWER_CHARS) n = ANSWER_CHARS;
    std::memcpy(answer_text, line, n);
    answer_text[n] = '\0';
    Util_Trim_Blanks(answer_text);
    // A blank line names no profile: nothing was chosen.
    return answer_text[0] ? answer_text : nullptr;
}

} // namespace

void Prof_Set_Manager_Default(const char *name)
{
    std::free(prof_manager_default);
    prof_manager_default = Copy_Text(name);
    if (prof_manager_default)
        for (char *p = prof_manager_default; *p; p++)
            if (*p == ' ') *p = '~';
}

void Prof_Set_Manager_Filter(const char *filter)
{
    std::free(prof_manager_filter);
    prof_manager_filter = Copy_Text(filter);
}

const char *Prof_Run_Profile_Manager(int wait)
{
    const char *exec = KIVGetEnv("EXEC");
    if (!exec) return nullptr;
    const std::string folder = exec;
    if (Manager_Window_Open()) {
        Init_Message();
        Fill_Message("Der Zudereredurez ist bereits aktiv.");
        Fill_Message("Bitte schließen Sie das Fenster");
        Fill_Message("und versuchen es erneut.");
        Draw_Message();
        return nullptr;
    }
    if (!wait) {
        const std::string program = folder + "\\PROFILE";
        const char *const argv[] = {program.c_str(), nullptr};
        (void)KIVSpawnv(1, program.c_str(), argv);
        return nullptr;
    }
    const bool second = Manager_2_Present();
    const std::string program = folder + (second ? "\\Dizizez" : "\\PROFILE");
    std::string default_arg, filter_arg;
    std::vector<const char *> argv{program.c_str(), "TRANSFER"};
    if (second && prof_manager_default) {
        default_arg = std::string("DEFAULT=") + prof_manager_default;
        argv.push_back(default_arg.c_str());
    }
    if (second && prof_manager_filter) {
        filter_arg = std::string("FILTER=") + prof_manager_filter;
        argv.push_back(filter_arg.c_str());
    }
    argv.push_back(nullptr);
    // Started by its argument vector: the name and the filter reach the
    // manager as they are, no command interpreter reads them.
    const int started = KIVSpawnv(1, program.c_str(), argv.data());
    Wait_For_Manager(started != KIV_SPAWN_CANCELLED);
    return Read_Answer();
}
