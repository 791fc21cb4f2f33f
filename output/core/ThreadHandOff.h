#pragma once

// Work handed to a QThreadPool is passed over inside Qt, whose synchronisation ThreadSanitizer cannot
// see when the program is built with it (Debian's Qt is not): without these marks it reports the
// worker's first look at the work it was given as a race with the thread that made it. In every other
// build they are nothing.

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

namespace output::handoff {

#if defined(__SANITIZE_THREAD__)
// Only its address is used, as the race checker's name for a hand-over; never read or written.
inline char token;
/// Called by the thread that hands the work over, after it is made and before it is started.
inline void give() { __tsan_release(&token); }
/// The first thing the worker does, before it looks at what it was given.
inline void take() { __tsan_acquire(&token); }
#else
inline void give() { }
inline void take() { }
#endif

} // namespace output::handoff
