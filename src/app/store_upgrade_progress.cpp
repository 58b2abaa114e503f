// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/store_upgrade_progress.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/view_scale.h"

namespace mathdrill {

namespace {

constexpr double kTextPoints = 10;
constexpr int kWidthPx = 420;
constexpr int kMarginPx = 16;
// The window system gets at most 300 ms to map the window, checked every 20 ms, so the store is
// held up briefly at most once.
constexpr int kMapWaitMs = 300;
constexpr int kMapWaitStepMs = 20;

}  // namespace

// A parentless dialog kept on top; it deletes itself on close, which clears the QPointer that
// StoreUpgradeProgress holds.
StoreUpgradeWindow::StoreUpgradeWindow() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("storeUpgrade"));
    setWindowTitle(tr("Updating the progress file"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    const int margin = qRound(kMarginPx * viewScale());
    layout->setContentsMargins(margin, margin, margin, margin);
    what_ = new QLabel(this);
    what_->setObjectName(QStringLiteral("storeUpgradeWhat"));
    what_->setWordWrap(true);
    what_->setFont(scaledFont(font(), kTextPoints));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("storeUpgradeBar"));
    bar_->setAccessibleName(tr("Progress of the update"));
    bar_->setFont(scaledFont(font(), kTextPoints));
    layout->addWidget(what_);
    layout->addWidget(bar_);
    setFixedWidth(qRound(kWidthPx * viewScale()));
}

void StoreUpgradeWindow::show(int done, int total, const QString& what) {
    what_->setText(what);
    // A total of 0 or less still gives a range of 0 to 1, so the bar never turns into a busy
    // indicator: total 0, done 3 shows an empty bar.
    bar_->setRange(0, std::max(total, 1));
    bar_->setValue(std::clamp(done, 0, std::max(total, 1)));
    if (!isVisible()) {
        QWidget::show();
        raise();
        // The store works on this thread, so the event loop cannot draw the window until the store is
        // open: let the window system map it first (a moment, no input handled), then draw it now.
        QElapsedTimer waited;
        waited.start();
        while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kMapWaitMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kMapWaitStepMs);
    }
    // repaint() draws at once, since the event loop does not run until the store is open.
    repaint();
    // Screen readers hear the bar's new value.
    QAccessibleValueChangeEvent changed(bar_, bar_->value());
    QAccessible::updateAccessibility(&changed);
}

StoreUpgradeProgress::StoreUpgradeProgress(std::function<qint64()> elapsedMs)
    : elapsedMs_(std::move(elapsedMs)) {
    started_.start();
}

StoreUpgradeProgress::~StoreUpgradeProgress() {
    finish();
}

void StoreUpgradeProgress::told(int done, int total, const QString& what) {
    const qint64 elapsed = elapsedMs_ ? elapsedMs_() : started_.elapsed();
    // A report at 400 ms shows nothing; nor does a final report (done >= total) that comes before
    // any window exists.
    if (!window_ && (elapsed <= kQuietMs || done >= total)) return;
    if (!window_) window_ = new StoreUpgradeWindow;
    window_->show(done, total, what);
    // The last report shows the full bar, then the window goes.
    if (done >= total) finish();
}

void StoreUpgradeProgress::finish() {
    // The QPointer is null when no window exists or it was closed, and deleting null does nothing.
    delete window_.data();
}

}  // namespace mathdrill
