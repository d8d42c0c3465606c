// The profile selection panel of the input masks: the rows that describe a
// member cross section, either a profile of the profile library (picked in
// the desktop's profile manager or typed by name) or a parametrised steel
// profile of an allowed class with its dimensions, rolled or welded
// execution and optionally the material rows. Rebuilt with the mask; each
// rebuild resolves what the user changed since the last one.
#pragma once

struct Xsect_Rec;
struct Prof_Ref_Rec;

constexpr int PROF_PANEL_SLOTS = 10;

// 1 once the type message was shown; cleared before the manager runs, so
// that one message is shown per user action.
extern int prof_type_message_shown;
// The slots' button flags (set by the profile manager's button).
extern int prof_panel_button[PROF_PANEL_SLOTS];

// Places the panel into the form area from *y on and returns the y below it
// (also written through y). allowed: section type codes ended by a negative
// value (a 0 allows every type and is replaced in the list by the type of a
// library profile taken over). options: bit 0 the material rows (bits 1-2
// passed on). slot 0-9. separate: 1 separate values for like dimensions.
// name_length 1-39 limits the name field. layout 1 compact.
int Prof_Selection_Panel(Xsect_Rec *section, int area, int x, int *y, int row_step, int group_step,
                         int material_spacing, int editable, int *allowed, int options, int slot,
                         int separate, int name_length, int layout, const char *message);

// The message box that asks for a profile of one of the allowed types.
void Prof_Type_Message(int count, const int *allowed, int in_library, const char *first_line);

// The slot's profile reference (null for a slot outside 0-9); for tests and
// callers that show the chosen profile.
Prof_Ref_Rec *Prof_Panel_Reference(int slot);
// Filter letters of the profile manager's list for a type code.
const char *Prof_Filter_Letters(int type);
// The manager's filter for an allowed list: empty without types, "ZKULTDR"
// with a 0, else the types' letters in list order, each once.
void Prof_Build_Manager_Filter(const int *allowed, char *out, int size);
