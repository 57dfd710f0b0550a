// ALSA's own error lines on standard error.
#pragma once

namespace mendrix::linux_platform {

// Stops ALSA from writing its configuration errors (no sound card, no
// "default" device) to standard error while SDL probes for a device. A
// menu without sound is simply silent, so those lines tell the user
// nothing. Does nothing when ALSA is not installed.
void SilenceAlsaDiagnostics();

}  // namespace mendrix::linux_platform
