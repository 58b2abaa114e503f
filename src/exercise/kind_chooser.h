// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kind chooser (Picture25): the 21 chained-calculation kinds, each with a live example rewritten one
// row per tick of Timer2, a radio to pick it; and the settings' "All", which mixes every kind.

#include <QObject>
#include <array>

class QLabel;

#include "engine/vocabulary.h"

namespace mathdrill {

class FoundationWindow;
class PictureButton;

class KindChooser : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 21;

    explicit KindChooser(FoundationWindow& window);

    void open();         // "Other Questions", Picture22
    void pick(int row);  // Picture27(row): kind row + 1
    void chooseAll();    // "All", Picture41: kind 29
    void close();        // Picture26
    // The panel goes, the gallery goes on (Start locks the settings).
    void hidePanel();
    // One step of the gallery cycle, on every tick of Timer2: rows 1 to 21, then a tick that writes
    // nothing and restarts the cycle.
    void galleryTick();
    // OTHER1 to OTHER21: writes a fresh example of the kind into its row.
    void showGalleryExample(QuestionKind kind);
    // The example the gallery writes at its next tick, less one: 0 when the cycle starts again.
    int galleryStep() const { return galleryStep_; }

private:
    void restartGallery();
    void unselectAllRows();

    FoundationWindow& w_;
    PictureButton* panel_ = nullptr;
    std::array<QLabel*, kRows> examples_{};
    std::array<PictureButton*, kRows> radios_{};
    int galleryStep_ = 0;
};

}  // namespace mathdrill
