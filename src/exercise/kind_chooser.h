#pragma once
// The kind chooser (Picture25) with its live examples gallery, opened by "Other Questions".

#include <QObject>

namespace mathdrill {

class FoundationWindow;

class KindChooser : public QObject {
    Q_OBJECT
public:
    explicit KindChooser(FoundationWindow& window);

    // One step of the gallery cycle, on every tick of Timer2.
    void galleryTick();

private:
    FoundationWindow& w_;
};

}  // namespace mathdrill
