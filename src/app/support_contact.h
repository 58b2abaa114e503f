#pragma once
// How learners and parents reach the people behind mathdrill: the contact lines of the help window's
// support page. Kept here, in one place, so that a change of address touches one file.

namespace mathdrill {

struct SupportContact {
    const char* email;
    const char* telephone;
    const char* publisher;
    const char* contactPerson;
};

inline constexpr SupportContact kSupportContact{
    "support@mathdrill.example",
    "+1 202 555 0142",
    "The mathdrill project",
    "Robin Example",
};

}  // namespace mathdrill
