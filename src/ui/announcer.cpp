// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace mathdrill {

namespace {

// A label whose words are a notification: read when it shows, never focused.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        const auto* announcer = static_cast<const Announcer*>(object());
        if (t == QAccessible::Name || t == QAccessible::Description) return announcer->lastText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* makeAnnouncerAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(Announcer::staticMetaObject.className())) return nullptr;
    auto* announcer = qobject_cast<Announcer*>(object);
    return announcer ? new AnnouncerAccessible(announcer) : nullptr;
}

void installAnnouncerAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(makeAnnouncerAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

Announcer::Announcer(QWidget* window) : QLabel(window) {
    installAnnouncerAccessibility();
    // An interface made for the plain label while it was being built is made again as a notification.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
    if (made && !dynamic_cast<AnnouncerAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    setObjectName(QStringLiteral("announcer"));
    setTextFormat(Qt::PlainText);
    // In the window's top left corner, under everything, one pixel that draws nothing and takes no click.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    // On show from the start, empty, like the window's other controls: only an announcement hides it,
    // for the moment it takes to give it new words.
    lower();
}

void Announcer::announce(const QString& text) {
    // Hidden, renamed and shown again: a screen reader speaks a notification each time it appears.
    hide();
    setText(text);
    show();
    lower();
}

void Announcer::paintEvent(QPaintEvent*) {}

}  // namespace mathdrill
