// Tells the leak checker what is not ours to free.
#if __has_feature(address_sanitizer)

/// Fontconfig links its data by offsets, which the checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
