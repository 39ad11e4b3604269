// Linked into every program of the sanitize preset, so that the leak check reports our leaks and not the system's.

/// These libraries keep their set-up for the life of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1";
}

/// Keeps the GL driver loaded to the end. Once it is unloaded, the leak check takes all that its globals held for lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

/// The runtime's record of the thread-local storage of loaded libraries comes out corrupt with this C library, and the
/// leak check then crashes while it reads it. Globals, stacks and static thread-local storage are still searched.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
