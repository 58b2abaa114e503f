// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program is, as the build defines it once (the top CMakeLists.txt): the reverse-DNS id that
// names its launcher entry, metadata and icon, its publisher and its version. The build writes the values
// into app_identity.cpp (from app_identity.cpp.in) when it is configured.

namespace mathdrill {

struct AppIdentity {
    const char* id;
    const char* publisher;
    const char* version;
};

extern const AppIdentity kAppIdentity;

}  // namespace mathdrill
