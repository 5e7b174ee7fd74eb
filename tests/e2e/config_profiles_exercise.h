// One configuration load of the module from a login and a system profile made of arbitrary
// bytes, shared by the libFuzzer target (tests/fuzz/config_profiles_fuzz.cpp) and the test
// that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes up to the first zero byte are the login profile's XML, the rest the system
// profile's; a text that is no XML leaves its profile empty, as a host's unreadable file does.
// Loads the module, lets it load the configuration and the font size, opens the windows that
// show the broker's texts and the passphrase window, and unloads. Returns what was wrong
// afterwards ("" when nothing): the host left busy, a client not released, a dialog left open.
std::string ExerciseConfigProfiles(const uint8_t* data, size_t size);
