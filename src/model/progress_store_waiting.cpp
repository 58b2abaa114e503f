// SPDX-License-Identifier: GPL-3.0-or-later
// The side file of exercises waiting for the next start (`progress.sqlite.waiting`): what could not be
// written is kept there at closing, and the next start takes it out and writes it into the file.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>
#include <iterator>
#include <utility>

#include "model/progress_store_impl.h"

namespace mathdrill {

using namespace progress_db;

namespace {

constexpr int kWaitingFileVersion = 1;
constexpr int kWaitingLockMs = 200;

using Waiting = SqliteProgressStore::Impl::Waiting;

QJsonObject toJson(const Waiting& entry) {
    const Learner& learner = entry.learner;
    const ExerciseOutcome& outcome = entry.outcome;
    QJsonArray items;
    for (const AnsweredItem& item : outcome.items) {
        items.append(QJsonObject{{QStringLiteral("question"), QString::fromStdString(item.question)},
                                 {QStringLiteral("answer"), QString::fromStdString(item.answer)},
                                 {QStringLiteral("expected"), QString::fromStdString(item.expected)},
                                 {QStringLiteral("right"), item.right},
                                 {QStringLiteral("elapsedMs"), static_cast<double>(item.elapsedMs)},
                                 {QStringLiteral("retyped"), item.retyped}});
    }
    QJsonObject json{{QStringLiteral("learner"),
                       QJsonObject{{QStringLiteral("id"), static_cast<double>(learner.id)},
                                   {QStringLiteral("name"), learner.name},
                                   {QStringLiteral("colour"), learner.colour},
                                   {QStringLiteral("created"), learner.created.toString(Qt::ISODate)}}},
                      {QStringLiteral("mode"), number(outcome.mode)},
                      {QStringLiteral("kind"), number(outcome.kind)},
                      {QStringLiteral("limit"), outcome.limit},
                      {QStringLiteral("level"), number(outcome.level)},
                      {QStringLiteral("durationMinutes"), outcome.durationMinutes},
                      {QStringLiteral("date"), QString::fromStdString(outcome.date)},
                      {QStringLiteral("startTime"), QString::fromStdString(outcome.startTime)},
                      {QStringLiteral("endTime"), QString::fromStdString(outcome.endTime)},
                      {QStringLiteral("answered"), outcome.answered},
                      {QStringLiteral("wrong"), outcome.wrong},
                      {QStringLiteral("score"), outcome.score},
                      {QStringLiteral("items"), items},
                     {QStringLiteral("uid"), entry.uid}};
    if (outcome.lesson) {
        QJsonArray facts;
        for (const LessonFactRecord& record : outcome.lesson->facts) {
            facts.append(QJsonObject{{QStringLiteral("operation"), static_cast<int>(record.fact.operation)},
                                     {QStringLiteral("fact"), factIndex(record.fact)},
                                     {QStringLiteral("known"), record.known},
                                     {QStringLiteral("step"), record.step},
                                     {QStringLiteral("dueDay"), record.dueDay}});
        }
        json.insert(QStringLiteral("lesson"),
                     QJsonObject{{QStringLiteral("factsLearned"), outcome.lesson->factsLearned},
                                 {QStringLiteral("factsReviewed"), outcome.lesson->factsReviewed},
                                 {QStringLiteral("facts"), facts}});
    }
    return json;
}

// An entry of a side file; one written before exercises had ids of their own gets one now.
std::optional<Waiting> fromJson(const QJsonObject& entry) {
    const QJsonObject who = entry.value(QStringLiteral("learner")).toObject();
    Learner learner{static_cast<std::int64_t>(who.value(QStringLiteral("id")).toDouble()),
                    who.value(QStringLiteral("name")).toString(),
                    who.value(QStringLiteral("colour")).toString(),
                    QDateTime::fromString(who.value(QStringLiteral("created")).toString(), Qt::ISODate)};
    if (learner.id <= 0) return std::nullopt;
    ExerciseOutcome outcome;
    outcome.mode = modeFromNumber(entry.value(QStringLiteral("mode")).toInt()).value_or(Mode::None);
    outcome.kind = kindFromNumber(entry.value(QStringLiteral("kind")).toInt()).value_or(QuestionKind::None);
    outcome.limit = entry.value(QStringLiteral("limit")).toInt();
    outcome.level = levelFromNumber(entry.value(QStringLiteral("level")).toInt(1)).value_or(Level::Easy);
    outcome.durationMinutes = entry.value(QStringLiteral("durationMinutes")).toInt(10);
    outcome.date = entry.value(QStringLiteral("date")).toString().toStdString();
    outcome.startTime = entry.value(QStringLiteral("startTime")).toString().toStdString();
    outcome.endTime = entry.value(QStringLiteral("endTime")).toString().toStdString();
    outcome.answered = entry.value(QStringLiteral("answered")).toInt();
    outcome.wrong = entry.value(QStringLiteral("wrong")).toInt();
    outcome.score = entry.value(QStringLiteral("score")).toInt();
    for (const QJsonValue& value : entry.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = value.toObject();
        outcome.items.push_back(
            AnsweredItem{item.value(QStringLiteral("question")).toString().toStdString(),
                         item.value(QStringLiteral("answer")).toString().toStdString(),
                         item.value(QStringLiteral("expected")).toString().toStdString(),
                         item.value(QStringLiteral("right")).toBool(),
                         static_cast<std::int64_t>(item.value(QStringLiteral("elapsedMs")).toDouble(-1)),
                         item.value(QStringLiteral("retyped")).toBool()});
    }
    if (const QJsonValue lesson = entry.value(QStringLiteral("lesson")); lesson.isObject()) {
        LessonKept kept;
        kept.factsLearned = lesson.toObject().value(QStringLiteral("factsLearned")).toInt();
        kept.factsReviewed = lesson.toObject().value(QStringLiteral("factsReviewed")).toInt();
        for (const QJsonValue& value : lesson.toObject().value(QStringLiteral("facts")).toArray()) {
            const QJsonObject record = value.toObject();
            const std::optional<BasicFact> fact =
                storedFact(record.value(QStringLiteral("operation")).toInt(),
                           record.value(QStringLiteral("fact")).toInt());
            if (!fact) continue;
            kept.facts.push_back(LessonFactRecord{*fact, record.value(QStringLiteral("known")).toBool(),
                                                  record.value(QStringLiteral("step")).toInt(),
                                                  record.value(QStringLiteral("dueDay")).toInt()});
        }
        outcome.lesson = std::move(kept);
    }
    QString uid = entry.value(QStringLiteral("uid")).toString();
    if (uid.isEmpty()) uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return Waiting{std::move(learner), std::move(outcome), std::move(uid)};
}

// The entries of a side file; nothing when it is missing or cannot be read as one.
std::optional<QJsonArray> readWaitingFile(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject() ||
        document.object().value(QStringLiteral("version")).toInt() != kWaitingFileVersion)
        return std::nullopt;
    return document.object().value(QStringLiteral("exercises")).toArray();
}

bool writeWaitingFile(const QString& file, const QJsonArray& entries) {
    QSaveFile out(file);
    const QByteArray bytes = QJsonDocument(QJsonObject{{QStringLiteral("version"), kWaitingFileVersion},
                                                       {QStringLiteral("exercises"), entries}})
                                 .toJson(QJsonDocument::Compact);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

}  // namespace

// Exercises left waiting by an earlier run: taken out of the side file (which is removed, so that no
// other copy of the game writes them too) and written now, or kept waiting.
void SqliteProgressStore::Impl::takeWaitingFromSideFile() {
    if (!available || !QFileInfo::exists(waitingFile())) return;
    std::vector<Waiting> taken;
    {
        QLockFile lock(waitingFile() + QStringLiteral(".lock"));
        if (!lock.tryLock(kWaitingLockMs)) return;
        const std::optional<QJsonArray> entries = readWaitingFile(waitingFile());
        // Left as it is for a later start when it cannot be taken. A server's store leaves it until what
        // it holds has been sent: sent twice, an exercise is written once.
        if (!entries || (!server && !QFile::remove(waitingFile()))) return;
        for (const QJsonValue& value : *entries) {
            if (auto entry = fromJson(value.toObject())) taken.push_back(std::move(*entry));
        }
    }
    waiting.insert(waiting.begin(), std::make_move_iterator(taken.begin()),
                   std::make_move_iterator(taken.end()));
    try {
        adoptLearners();
        readLearners();
    } catch (const SqlFailure&) {
        // Written, or kept waiting, with the next exercise.
    }
    if (!waiting.empty()) flush(0, {});
}

// Adds what waits to the side file. Returns how many exercises it holds for the next start.
int SqliteProgressStore::Impl::keepWaitingInSideFile() {
    if (waiting.empty()) return 0;
    QLockFile lock(waitingFile() + QStringLiteral(".lock"));
    lock.tryLock(kWaitingLockMs);  // written all the same when another copy holds it too long
    const std::optional<QJsonArray> earlier = readWaitingFile(waitingFile());
    if (!earlier && QFileInfo::exists(waitingFile())) return 0;  // not ours to overwrite
    QJsonArray entries = earlier.value_or(QJsonArray());
    for (const Waiting& entry : waiting) entries.append(toJson(entry));
    if (!writeWaitingFile(waitingFile(), entries)) return 0;
    const int kept = static_cast<int>(waiting.size());
    waiting.clear();
    return kept;
}

// The side file of a store on a server is its own while it is open (it took the exercises in it when
// it opened): it holds exactly what waits in memory.
bool SqliteProgressStore::Impl::mirrorWaitingInSideFile() {
    if (!server || waiting.empty()) return false;
    QLockFile lock(waitingFile() + QStringLiteral(".lock"));
    lock.tryLock(kWaitingLockMs);
    QJsonArray entries;
    for (const Waiting& entry : waiting) entries.append(toJson(entry));
    return writeWaitingFile(waitingFile(), entries);
}

void SqliteProgressStore::Impl::removeSideFile() {
    if (!server || !QFileInfo::exists(waitingFile())) return;
    QLockFile lock(waitingFile() + QStringLiteral(".lock"));
    lock.tryLock(kWaitingLockMs);
    QFile::remove(waitingFile());
}

int SqliteProgressStore::Impl::close() {
    if (available && !waiting.empty() && ready() && !waiting.empty()) flush(0, {});
    const int kept =
        server ? (mirrorWaitingInSideFile() ? static_cast<int>(waiting.size()) : 0) : keepWaitingInSideFile();
    waiting.clear();
    closeConnection();
    available = false;
    return kept;
}

}  // namespace mathdrill
