// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of a benchmark that opens the game's windows on ten years of practice: a scratch data folder
// whose progress file holds the history, scratch settings, an offscreen platform unless told otherwise.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "model/progress_store.h"
#include "progress_history.h"

namespace mathdrill::bench {

inline int runWindowBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The learner's data folder is a scratch one, holding the ten years as the game's own progress file.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QTemporaryDir settings;
    QApplication application(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    History::at(ProgressStore::defaultFilePath());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace mathdrill::bench
