#include "platform/linux/alsa_diagnostics.h"

#include <dlfcn.h>

namespace mendrix::linux_platform {

namespace {

// The shape of ALSA's error handler, from its public C interface.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaDiagnostics() {
    // The library stays loaded, so that SDL's own load of it later gets this
    // same copy with the handler set.
    [[maybe_unused]] static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        const auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return set && set(ignore) == 0;
    }();
}

}  // namespace mendrix::linux_platform
