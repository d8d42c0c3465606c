// Viewer and printer of the output document: renders it beside itself and
// hands the HTML page to the desktop's opener.
#include "platform/oliview.h"

#include "platform/kiv.h"
#include "platform/screen.h"
#include "platform/syserror.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Openers started and not yet reaped, with the page each was asked to open;
// Oli_View_Opener_Result reaps them.
struct Opener {
    pid_t pid = 0;
    std::string page;
};
Opener openers[16];

[[nodiscard]] bool Map(const char *path, std::string &out)
{
    char buffer[KIV_PATH_MAX];
    if (!path || !KIVMapPath(path, buffer, sizeof buffer) || !buffer[0]) return false;
    out = buffer;
    return true;
}

// Whether the file at target is one its owner made read-only (through a
// link, the file it names), which is never replaced.
bool Read_Only_Target(const std::string &target)
{
    struct stat st;
    return stat(target.c_str(), &st) == 0 && Sys_Owner_Made_Read_Only(st);
}

// -1, with the reason of the failure in error (an errno, or
// SYS_ERROR_READ_ONLY_FILE).
int Fail(int *error, int reason)
{
    *error = reason;
    return -1;
}

// Renders the document open as in (from in_path) into a new temporary file
// beside target and renames it over target; a target its owner made
// read-only is refused before anything is written, and again just before
// the rename (made read-only meanwhile). 0, or -1 with the reason in error.
[[nodiscard]] int Write_Atomic(FILE *in, const std::string &in_path, const std::string &target, int kind,
                               int *error)
{
    if (Read_Only_Target(target)) return Fail(error, SYS_ERROR_READ_ONLY_FILE);
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return Fail(error, EISDIR);
    std::string temp = folder + "." + base + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return Fail(error, errno);
    // A replaced file keeps its permission bits, a new one gets 0666 less the umask.
    struct stat st;
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    FILE *out = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!out) {
        const int reason = errno;
        close(fd);
        unlink(temp.c_str());
        return Fail(error, reason);
    }
    // The renderer draws with cairo: it is loaded with the screen back end.
    // It fails on a read or a write of the document (the stream then says
    // so, errno why) or where memory ran out.
    const Screen_Backend_Rec *renderer = Screen_Backend();
    int reason = 0;
    errno = 0;
    if (!renderer || renderer->render(in, in_path.c_str(), out, kind) != 0)
        reason = !renderer ? ENOENT : std::ferror(in) || std::ferror(out) ? (errno ? errno : EIO) : ENOMEM;
    else if (std::fflush(out) != 0 || fsync(fileno(out)) != 0)
        reason = errno;
    if (std::fclose(out) != 0 && !reason) reason = errno ? errno : EIO;
    if (!reason && Read_Only_Target(target)) reason = SYS_ERROR_READ_ONLY_FILE;
    if (!reason && std::rename(temp.c_str(), target.c_str()) != 0) reason = errno;
    if (!reason) return 0;
    unlink(temp.c_str());
    return Fail(error, reason);
}

// Starts the desktop's opener on the page (by its argument vector; the page
// name is never read by a command interpreter). Its output goes nowhere.
// Whether it started.
[[nodiscard]] bool Start_Opener(const std::string &page)
{
    char full[PATH_MAX];
    std::string path = realpath(page.c_str(), full) ? std::string(full) : page;
    if (!path.empty() && path[0] == '-') path = "./" + path; // never taken for an option
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char *argv[] = {"xdg-open", path.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp takes char *const[]; it does not change the texts. Without
    // an installed opener it fails, and the page simply stays written.
    bool started =
        posix_spawnp(&pid, "xdg-open", &actions, nullptr, const_cast<char *const *>(argv), environ) == 0;
    if (started) {
        bool kept = false;
        for (Opener &slot : openers)
            if (slot.pid <= 0) {
                slot.pid = pid;
                slot.page = page;
                kept = true;
                break;
            }
        // More openers at once than slots: this one is waited for here,
        // so that none is left unreaped.
        if (!kept) {
            int status = 0;
            started = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

bool Opener_Allowed()
{
    const char *display = std::getenv("DISPLAY");
    return !refresh_mode && display && *display;
}

[[nodiscard]] int View_Or_Print(const char *document_path, int kind, char *written, size_t size)
{
    if (written && size > 0) written[0] = '\0';
    try {
        std::string document;
        if (!Map(document_path, document)) return OLI_VIEW_FAILED;
        char target[KIV_PATH_MAX];
        if (!Oli_View_Target_Path(document.c_str(), kind == OLI_RENDER_PDF ? ".pdf" : ".html", target,
                                  sizeof target))
            return OLI_VIEW_FAILED;
        if (Oli_Render_File(document.c_str(), target, kind) != 0) return OLI_VIEW_FAILED;
        if (written && size > 0) std::snprintf(written, size, "%s", target);
        if (kind == OLI_RENDER_HTML && Opener_Allowed() && Start_Opener(target)) return OLI_VIEW_OPENED;
        return OLI_VIEW_WRITTEN;
    } catch (...) {
        return OLI_VIEW_FAILED;
    }
}

} // namespace

int Oli_View_Opener_Result(char *page, size_t size, int *exit_code)
{
    if (page && size > 0) page[0] = '\0';
    if (exit_code) *exit_code = 0;
    bool running = false;
    for (Opener &o : openers) {
        if (o.pid <= 0) continue;
        int status = 0;
        const pid_t r = waitpid(o.pid, &status, WNOHANG);
        if (r == 0) {
            running = true;
            continue;
        }
        // Ended (or no longer our child): its slot is free.
        const bool failed = r == o.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        o.pid = 0;
        if (!failed) continue;
        if (page && size > 0) std::snprintf(page, size, "%s", o.page.c_str());
        if (exit_code) *exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return OLI_OPENER_FAILED;
    }
    return running ? OLI_OPENER_RUNNING : OLI_OPENER_NONE;
}

int Oli_View_Target_Path(const char *document_path, const char *extension, char *out, size_t size)
{
    if (!document_path || !extension || !out || size == 0) return 0;
    out[0] = '\0';
    std::string path = document_path;
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.erase(dot);
    path += extension;
    if (path.size() + 1 > size) return 0;
    std::memcpy(out, path.c_str(), path.size() + 1);
    return 1;
}

int Oli_Render_File(const char *in_path, const char *out_path, int kind, int *error)
{
    int ignored = 0;
    if (!error) error = &ignored;
    *error = 0;
    if (kind != OLI_RENDER_HTML && kind != OLI_RENDER_PDF) return Fail(error, EINVAL);
    try {
        std::string in_name, out_name;
        if (!Map(in_path, in_name) || !Map(out_path, out_name))
            return Fail(error, in_path && out_path ? ENAMETOOLONG : EINVAL);
        // Rendering a document over itself would lose it.
        struct stat a, b;
        if (in_name == out_name || (stat(in_name.c_str(), &a) == 0 && stat(out_name.c_str(), &b) == 0 &&
                                    a.st_dev == b.st_dev && a.st_ino == b.st_ino))
            return Fail(error, EEXIST);
        FILE *in = std::fopen(in_name.c_str(), "rb");
        if (!in) return Fail(error, errno);
        int r = Write_Atomic(in, in_name, out_name, kind, error);
        std::fclose(in);
        return r;
    } catch (...) {
        return Fail(error, ENOMEM);
    }
}

int Quick_OLI_View(const char * /*component_key*/, const char *document_path)
{
    return View_Or_Print(document_path, OLI_RENDER_HTML, nullptr, 0) != OLI_VIEW_FAILED;
}

int Quick_OLI_Print(const char * /*component_key*/, const char *document_path)
{
    return View_Or_Print(document_path, OLI_RENDER_PDF, nullptr, 0) != OLI_VIEW_FAILED;
}

int Oli_View_Document(const char *document_path, int kind, char *written, size_t size)
{
    if (kind != OLI_RENDER_HTML && kind != OLI_RENDER_PDF) return OLI_VIEW_FAILED;
    return View_Or_Print(document_path, kind, written, size);
}
