// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_values.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>

namespace mathdrill {

namespace {

// The properties that tell the factory below what a label is to a screen reader.
constexpr char kCaptionContext[] = "mathdrillCaptionContext";
constexpr char kCaption[] = "mathdrillCaption";
constexpr char kUnspoken[] = "mathdrillUnspoken";
constexpr char kGroup[] = "mathdrillGroup";

// A value read with its caption; the name changes with the label's text, which tells the screen reader.
class CaptionedLabelAccessible : public QAccessibleWidget {
public:
    explicit CaptionedLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QLabel* label = static_cast<const QLabel*>(widget());
        const QString caption =
            QCoreApplication::translate(label->property(kCaptionContext).toByteArray().constData(),
                                        label->property(kCaption).toByteArray().constData());
        return QCoreApplication::translate("mathdrill::SpokenValues", "%1: %2").arg(caption, label->text());
    }
};

// A label the learner must not hear: nothing in it, and never on show.
class UnspokenLabelAccessible : public QAccessibleWidget {
public:
    explicit UnspokenLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

// A panel of controls read as a group of its window.
class GroupAccessible : public QAccessibleWidget {
public:
    explicit GroupAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}
};

QAccessibleInterface* makeSpokenAccessible(const QString& className, QObject* object) {
    if (object && object->isWidgetType() && object->property(kGroup).toBool() &&
        className == QLatin1String(object->metaObject()->className()))
        return new GroupAccessible(static_cast<QWidget*>(object));
    if (className != QLatin1String(QLabel::staticMetaObject.className())) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    if (!label) return nullptr;
    if (label->property(kUnspoken).toBool()) return new UnspokenLabelAccessible(label);
    if (label->property(kCaption).isValid()) return new CaptionedLabelAccessible(label);
    return nullptr;
}

void installSpokenAccessibility() {
    // Installed after the widgets' own factories, so it is asked first; it answers only for the labels
    // marked here.
    static const bool installed = [] {
        QAccessible::installFactory(makeSpokenAccessible);
        return true;
    }();
    (void)installed;
}

// The widget's interface made again from the factory above: one made before the widget was marked (its
// first text or name already asks for one) would keep telling the screen reader the plain label.
template <class Interface>
void remakeInterface(QWidget* widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (!made || dynamic_cast<Interface*>(made)) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void nameWithCaption(QLabel* label, const char* context, const char* caption) {
    installSpokenAccessibility();
    label->setProperty(kCaptionContext, QByteArray(context));
    label->setProperty(kCaption, QByteArray(caption));
    remakeInterface<CaptionedLabelAccessible>(label);
}

void exposeAsGroup(QWidget* panel) {
    installSpokenAccessibility();
    panel->setProperty(kGroup, true);
    remakeInterface<GroupAccessible>(panel);
}

void keepFromScreenReaders(QLabel* label) {
    installSpokenAccessibility();
    label->setProperty(kUnspoken, true);
    remakeInterface<UnspokenLabelAccessible>(label);
}

}  // namespace mathdrill
