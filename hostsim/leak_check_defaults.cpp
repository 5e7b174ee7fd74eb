// The leak checker's defaults for the hostsim program, linked into the sanitizer build only.
//
// The program loads the module with dlopen, so the module's thread-locals live in a dynamic
// thread-local block. This toolchain's leak checker guesses each such block's extent from a
// header that C libraries of old put in front of it; when the block happens to start 16 bytes
// into a page it reads the allocator's own chunk header instead, and its tracer faults while
// scanning that range at exit. Not recording dynamic blocks leaves the guess out and nothing
// else: the block is still found and scanned through the C library's thread vector, and the
// static thread-locals stay roots. LSAN_OPTIONS still overrides this.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
