// The help viewer's calls that name what help was asked for in words (the
// viewer itself, Init_Helpview and Helpview, is in quorwin.h).
#pragma once

// As Helpview, the message naming the subject in the accusative ("die Seite
// \"Anschluss\""; null: "dieses Fenster"), never the topic's name, which is
// the help file's own and of no use to the user.
int Helpview_Subject(const char *topic, const char *subject);
// As Helpview_Subject for a dialog: "den Dialog \"<title>\"" ("diesen Dialog"
// without a title).
int Helpview_Dialog(const char *topic, const char *title);
