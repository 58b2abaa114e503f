// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the help window's support page after its fixed opening: the project's real contacts,
// then the help that is there for certain (the help topics, the read-me file, where saved files go).

#include <QString>
#include <QStringList>

#include "app/support_contact.h"

namespace mathdrill {

// Where the learner finds things on this computer.
struct SupportPlaces {
    QString readme;      // the read-me file, or empty when none is installed beside the program
    QString saveFolder;  // where the Save buttons put their files
};

QStringList supportContactLines(const SupportContact& contact, const SupportPlaces& places);

// The places for this program: the installed or source read-me, and the save folder, or the documents
// folder when the save folder cannot be written.
SupportPlaces supportPlaces(const QString& saveFolder);

}  // namespace mathdrill
