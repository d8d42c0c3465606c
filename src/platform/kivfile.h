// The desktop's file chooser, as this installation has it: a sheet in the
// middle of the screen that lists the entries of a folder (folders first,
// then files, each in alphabetical order, hidden entries left out). A click
// on a folder enters it, on ".." leaves it for the folder above, on a file
// chooses it; the wheel and the arrows beside the list scroll it; Esc, a
// click on "Abbrechen" or outside the sheet cancels.
#pragma once

// The set-up of the chooser: its title, the caller's start folder (read at
// every call, so the caller may change it between calls: a Windows drive
// root such as "C:\" stands for the user's home folder; a folder that is not
// there starts at the nearest folder above it that is), the filter text
// shown under the list (every file is listed), the mode (8196 for a file to
// write, 4105 for one to read: both choose an existing file) and the room of
// the caller's name buffer in bytes.
void InitKIVGetFileNameEx(const char *title, const char *start_folder, const char *filter, int mode,
                          int length);

// Shows the chooser. 0 with the chosen file's full path in name (at most the
// set-up's length less one bytes; a longer one cannot be chosen and says so),
// 1 when cancelled, -1 without a set-up; name is left as it was unless 0.
int KIVGetFileNameEx(char *name);

// The chooser's layout, which the tests click by: a sheet of W x H pixels
// centred on the screen; row i of the list (i = 0 the first one shown) from
// LIST_TOP + i * ROW_H to one pixel above the next row, across the sheet
// from 10 to W - 30; "Abbrechen" from (20, H - 30) to (100, H - 10).
enum {
    KIV_CHOOSER_W = 480,
    KIV_CHOOSER_H = 440,
    KIV_CHOOSER_LIST_TOP = 64,
    KIV_CHOOSER_ROW_H = 18,
    KIV_CHOOSER_ROWS = 17,
};
