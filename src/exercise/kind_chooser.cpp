#include "exercise/kind_chooser.h"

#include "exercise/foundation_window.h"
#include "ui/controls.h"

namespace mathdrill {

KindChooser::KindChooser(FoundationWindow& window) : QObject(&window), w_(window) {
    makePanel(&w_, QStringLiteral("Picture25"), QRect(3480, 15, 7815, 6090), QStringLiteral("skin/Picture25"))->hide();
}

void KindChooser::galleryTick() {}

}  // namespace mathdrill
