#pragma once

// VINTORAL_SANITIZED in a build with AddressSanitizer, whose instrumentation and shadow
// memory weigh on timings and on the process's memory.
#if defined(__SANITIZE_ADDRESS__)
#define VINTORAL_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VINTORAL_SANITIZED
#endif
#endif
