// The screen's fonts come from fontconfig, which keeps its caches for the life of the process;
// the leak checker of the window tests is told so (nothing of ours).
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }
