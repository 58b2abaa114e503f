#include "app/support_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/app.h"
#include "records/save_file.h"

namespace mathdrill {

namespace {

QString installedReadme() {
    // An installed program lives in <prefix>/bin and its documents in <prefix>/share/doc/mathdrill.
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/doc/mathdrill/README.md")),
#ifdef MATHDRILL_SOURCE_README
        QStringLiteral(MATHDRILL_SOURCE_README),  // a program run from its build folder
#endif
    };
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile()) return QDir::toNativeSeparators(QDir::cleanPath(candidate));
    return {};
}

}  // namespace

QStringList supportContactLines(const SupportContact& contact, const SupportPlaces& places) {
    QStringList lines;
    const std::pair<const char*, const char*> fields[] = {{"Publisher: %1", contact.publisher},
                                                          {"E-mail: %1", contact.email},
                                                          {"Telephone: %1", contact.telephone},
                                                          {"Contact: %1", contact.person}};
    for (const auto& [format, value] : fields)
        if (value && *value) lines << QString::fromLatin1(format).arg(QString::fromUtf8(value));
    lines << QStringLiteral(
        "Help: the four buttons on the left tell how to start and how each way to practise "
        "works.");
    lines << (places.readme.isEmpty() ? QStringLiteral("Read me: README.md, in the mathdrill source folder.")
                                      : QStringLiteral("Read me: %1").arg(places.readme));
    if (!places.saveFolder.isEmpty())
        lines << QStringLiteral("Saved logs and sheets go to: %1").arg(places.saveFolder);
    return lines;
}

SupportPlaces supportPlaces(const App& app) {
    SupportPlaces places;
    places.readme = installedReadme();
    const QFileInfo folder(app.saveFolder());
    places.saveFolder = QDir::toNativeSeparators(
        folder.isDir() && folder.isWritable() ? folder.absoluteFilePath() : fallbackSaveFolder());
    return places;
}

}  // namespace mathdrill
