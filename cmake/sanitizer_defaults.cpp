// The address and leak sanitizers' defaults, linked into every program of a sanitized build, so
// that the game, the server, the tools and the tests all run under the same ones. Options given in
// ASAN_OPTIONS still win, and suppressions named in LSAN_OPTIONS add to these.

// The graphics driver is loaded at run time, and the leak checker's record of its threads' dynamic
// thread-local blocks can come to hold a range that is no longer mapped when the program ends,
// whose scan then crashes the checker. Nothing of ours is reached only from those blocks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// A window on X has SDL look for an input method over D-Bus, whose library keeps what it set up
// then until a shutdown that a library may not call, as others in the process could still use it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
