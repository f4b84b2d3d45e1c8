// The address sanitizer's defaults, linked into every program of a sanitized build, so that the
// game, the server, the tools and the tests all run under the same ones. Options given in
// ASAN_OPTIONS still win.

// The graphics driver is loaded at run time, and the leak checker's record of its threads' dynamic
// thread-local blocks can come to hold a range that is no longer mapped when the program ends,
// whose scan then crashes the checker. Nothing of ours is reached only from those blocks.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
