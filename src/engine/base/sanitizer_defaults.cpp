// What a program built with the address sanitizer tells it by itself, however it is started: by
// ./check, by hand or from a play script. Every program that uses this folder links it.

#ifdef __SANITIZE_ADDRESS__

/// The desktop bus, which SDL opens for a window, never frees one of its own tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// The leak checker, which runs as the program exits, also scans the thread-local blocks that
/// libraries opened at run time (the graphics driver's) hand each thread. It guesses a block's
/// bounds from the 16 bytes before it when the block starts 16 bytes into a page, a header that its
/// own heap never writes there, so it scans from near address zero and crashes ("Tracer caught
/// signal 11") after every test has passed. Those blocks come from its heap and are reached through
/// each thread's own table of them, so nothing is missed by not tracking them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
