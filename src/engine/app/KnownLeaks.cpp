// Tells the leak checker what is not ours to free.
#if __has_feature(address_sanitizer)

/// Fontconfig links its data by offsets, which the checker cannot follow, and D-Bus keeps a buffer when SDL quits.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for these names
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
