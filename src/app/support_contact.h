// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who stands behind mathdrill and how to reach them: the contact lines of the help window's support
// page, kept in one place. A field stays empty until the project really has such a contact, and the page
// shows only the fields filled in. The publisher is the program's own, defined with its id by the build.

#include "app/app_identity.h"

namespace mathdrill {

struct SupportContact {
    const char* publisher;
    const char* email;      // empty: the project has no support address
    const char* telephone;  // empty: the project has no support line
    const char* person;     // empty: no one is named as the contact
};

inline const SupportContact kSupportContact{
    .publisher = kAppIdentity.publisher,
    .email = "",
    .telephone = "",
    .person = "",
};

}  // namespace mathdrill
