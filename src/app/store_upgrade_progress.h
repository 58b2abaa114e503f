// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// StoreUpgradeProgress: a small window with a progress bar and a line saying what is being done, shown
// while the progress store brings an older file up to date, once that has taken longer than half a
// second. The store tells it how far it has come (ProgressStoreOptions::upgradeProgress) on the thread
// that opens the file; each report draws the window at once, without running the event loop.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;

namespace mathdrill {

class StoreUpgradeWindow : public QWidget {
    Q_OBJECT
public:
    StoreUpgradeWindow();
    void show(int done, int total, const QString& what);
    QProgressBar* bar() const { return bar_; }
    QLabel* whatLabel() const { return what_; }

private:
    QLabel* what_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

class StoreUpgradeProgress {
public:
    static constexpr int kQuietMs = 500;  // an upgrade quicker than this shows nothing

    // `elapsedMs`: the time since the store began opening; empty: measured from now.
    explicit StoreUpgradeProgress(std::function<qint64()> elapsedMs = {});
    ~StoreUpgradeProgress();
    StoreUpgradeProgress(const StoreUpgradeProgress&) = delete;
    StoreUpgradeProgress& operator=(const StoreUpgradeProgress&) = delete;

    // What the store reports; the window appears with the first report after kQuietMs.
    void told(int done, int total, const QString& what);
    // The store is open (or could not be): the window goes.
    void finish();

    // The window while it is shown, else nullptr.
    StoreUpgradeWindow* window() const { return window_; }

private:
    std::function<qint64()> elapsedMs_;
    QElapsedTimer started_;
    QPointer<StoreUpgradeWindow> window_;
};

}  // namespace mathdrill
