// What the bench leaves behind when it is interrupted: nothing. Mounts and
// folders are registered while they exist; SIGINT, SIGTERM or SIGHUP kills
// every child, detaches the mounts, removes the folders and ends the bench.
#pragma once

#include <string>

namespace mendrix::bench {

// Call first in main, before any thread or child starts.
void CleanUpOnSignals();

// Whether a signal's clean-up is under way: whatever then fails because
// its child is gone should wait for the end instead of ending the bench.
bool CleaningUp();

void RegisterMount(const std::string& mountPoint);
void UnregisterMount(const std::string& mountPoint);
void RegisterFolder(const std::string& folder);
void UnregisterFolder(const std::string& folder);

}  // namespace mendrix::bench
