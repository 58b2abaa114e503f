// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/save_file.h"

namespace mathdrill {

namespace {

// Tries each candidate path in order and returns the first that is an existing file, cleaned of
// "." and ".." parts and written with the platform's separators. It returns an empty string when
// none exists. The build-folder copy is a candidate only when the build defines
// MATHDRILL_SOURCE_README.
QString installedReadme() {
    // An installed program lives in <prefix>/bin and its documents in <prefix>/share/doc/mathdrill.
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/doc/mathdrill/README.md")),
#ifdef MATHDRILL_SOURCE_README
        QStringLiteral(MATHDRILL_SOURCE_README),  // a program run from its build folder
#endif
    };
    // The installed copy comes first, so it wins whenever both exist.
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return QDir::toNativeSeparators(QDir::cleanPath(candidate));
    // An empty result makes supportContactLines fall back to naming the source folder.
    return {};
}

}  // namespace

// Builds the lines in a fixed order: the contact fields that are filled in, then the help line,
// the read-me line and the save-folder line. With only the publisher filled in and both places
// known, that gives four lines.
QStringList supportContactLines(const SupportContact& contact, const SupportPlaces& places) {
    // Translates at run time under the same context that the QT_TRANSLATE_NOOP markers below use,
    // so the extracted strings and their lookups match.
    const auto say = [](const char* text) {
        return QCoreApplication::translate("mathdrill::HelpWindow", text);
    };
    QStringList lines;
    // The order of this array is the order in which the fields appear on the page.
    const std::pair<const char*, const char*> fields[] = {
        {QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Publisher: %1"), contact.publisher},
        {QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "E-mail: %1"), contact.email},
        {QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Telephone: %1"), contact.telephone},
        {QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Contact: %1"), contact.person}};
    // A field is skipped when its pointer is null or its text is empty.
    for (const auto& [format, value] : fields)
        if (value && *value) lines << say(format).arg(QString::fromUtf8(value));
    lines << say(QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                                   "Help: the four buttons on the left tell how to start and how each way to "
                                   "practise works."));
    lines << (places.readme.isEmpty()
                  ? say(QT_TRANSLATE_NOOP("mathdrill::HelpWindow",
                                          "Read me: README.md, in the mathdrill source folder."))
                  : say(QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Read me: %1")).arg(places.readme));
    // An empty save folder leaves this line out rather than showing an empty place.
    if (!places.saveFolder.isEmpty())
        lines << say(QT_TRANSLATE_NOOP("mathdrill::HelpWindow", "Saved logs and sheets go to: %1"))
                     .arg(places.saveFolder);
    return lines;
}

SupportPlaces supportPlaces(const QString& saveFolder) {
    SupportPlaces places;
    places.readme = installedReadme();
    // The given folder is used only when it exists as a directory and can be written; otherwise
    // the fallback folder is used. A missing or read-only path therefore always yields the
    // fallback.
    const QFileInfo folder(saveFolder);
    places.saveFolder = QDir::toNativeSeparators(
        folder.isDir() && folder.isWritable() ? folder.absoluteFilePath() : fallbackSaveFolder());
    return places;
}

}  // namespace mathdrill
