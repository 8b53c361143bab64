// Fontconfig keeps the font configuration it loads for the rest of the process and frees it
// only when asked at exit; the leak checker is told so rather than the drawing code reaching
// into the library's lifetime.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
