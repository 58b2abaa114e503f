/*
 * Gives the picture buttons of each form their normal and pressed images from a single table.
 * applyButtonImages takes the form's object name, goes through the table's rows for that form,
 * finds each named PictureButton among the form's children and sets both of its images. Rows for
 * other forms are skipped, and so are buttons the form does not have, so a form with nothing
 * listed is left as it is. Because the lookup goes by object name when the function is called, the
 * buttons must already exist and carry their names by then.
 */
#include "ui/button_images.h"

#include <QWidget>

#include "ui/picture_button.h"

namespace mathdrill {

namespace {

// One row of the table: the form's object name, the button's object name within that form, then
// the image shown while it is pressed, then the image shown at rest. The pressed image comes
// before the normal one.
struct ButtonImages {
    const char* form;
    const char* button;
    const char* pressed;
    const char* normal;
};

// Several buttons share one pair of images, such as the four step-up buttons and the four
// step-down buttons of the custom limit panel.
constexpr ButtonImages kButtons[] = {
    {"foundation", "Picture9", "stapic/Picture12", "stapic/Picture11"},   // Start
    {"foundation", "Picture10", "stapic/Picture14", "stapic/Picture13"},  // Stop
    {"foundation", "Picture11", "stapic/Picture16", "stapic/Picture15"},  // back to the menu
    {"foundation", "Picture20", "stapic/Picture22", "stapic/Picture21"},  // OK of the single question
    {"foundation", "Picture41", "stapic/Picture39", "stapic/Picture38"},  // All
    {"foundation", "Picture26", "stapic/Picture29", "stapic/Picture28"},  // close of the kind chooser
    {"foundation", "Picture31", "stapic/Picture29", "stapic/Picture28"},  // close of the custom limit panel
    {"foundation", "Picture32", "stapic/Picture37", "stapic/Picture36"},  // OK of the custom limit panel
    {"foundation", "Picture33", "stapic/Picture33", "stapic/Picture32"},  // +10
    {"foundation", "Picture35", "stapic/Picture33", "stapic/Picture32"},  // +50
    {"foundation", "Picture37", "stapic/Picture33", "stapic/Picture32"},  // +100
    {"foundation", "Picture39", "stapic/Picture33", "stapic/Picture32"},  // +500
    {"foundation", "Picture34", "stapic/Picture35", "stapic/Picture34"},  // -10
    {"foundation", "Picture36", "stapic/Picture35", "stapic/Picture34"},  // -50
    {"foundation", "Picture38", "stapic/Picture35", "stapic/Picture34"},  // -100
    {"foundation", "Picture40", "stapic/Picture35", "stapic/Picture34"},  // -500
    {"foundation", "Picture12", "stapic/Picture24", "stapic/Picture23"},  // Go
    {"foundation", "Picture48", "stapic/Picture41", "stapic/Picture40"},  // Save of the paper
    {"foundation", "Picture53", "stapic/Picture41", "stapic/Picture40"},  // Save of the puzzles
    {"foundation", "Picture49", "stapic/Picture43", "stapic/Picture42"},  // Clear of the paper
    {"foundation", "Picture52", "stapic/Picture43", "stapic/Picture42"},  // Clear of the puzzles
    {"foundation", "Picture60", "Numberpicfrm/Picture20", "Numberpicfrm/Picture19"},  // MS Sans Serif
    {"foundation", "Picture55", "Numberpicfrm/Picture20", "Numberpicfrm/Picture19"},
    {"foundation", "Picture59", "Numberpicfrm/Picture22", "Numberpicfrm/Picture21"},  // Arial
    {"foundation", "Picture56", "Numberpicfrm/Picture22", "Numberpicfrm/Picture21"},
    {"foundation", "Picture58", "Numberpicfrm/Picture24", "Numberpicfrm/Picture23"},  // Verdana
    {"foundation", "Picture57", "Numberpicfrm/Picture24", "Numberpicfrm/Picture23"},
    {"compWindow", "Picture1", "stapic/Picture31", "stapic/Picture30"},  // Save
    {"compWindow", "Picture28", "stapic/Picture29", "stapic/Picture28"},  // close
    {"Errorwindow", "Picture1", "stapic/Picture31", "stapic/Picture30"},
    {"Errorwindow", "Picture28", "stapic/Picture29", "stapic/Picture28"},
    {"List1window", "Picture28", "stapic/Picture29", "stapic/Picture28"},
    {"helpfrm", "Picture1", "helpfrm/Picture3", "helpfrm/Picture2"},  // close
    {"helpfrm", "Picture4", "helpPIC/Picture2", "helpPIC/Picture1"},  // How to start?
    {"helpfrm", "Picture5", "helpPIC/Picture4", "helpPIC/Picture3"},  // The Foundation Practising
    {"helpfrm", "Picture6", "helpPIC/Picture6", "helpPIC/Picture5"},  // Examination Hall Of Mathematics
    {"helpfrm", "Picture7", "helpPIC/Picture8", "helpPIC/Picture7"},  // The Difficulty Practising
};

}  // namespace

// Nothing here checks form for null, so the caller must pass a form.
void applyButtonImages(QWidget* form) {
    const QString formName = form->objectName();
    for (const ButtonImages& row : kButtons) {
        if (formName != QLatin1String(row.form)) continue;
        // findChild searches the form's children at any depth by default and returns the first
        // button with that name.
        auto* button = form->findChild<PictureButton*>(QLatin1String(row.button));
        if (!button) continue;
        button->setImage(QLatin1String(row.normal));
        button->setPressedImage(QLatin1String(row.pressed));
    }
}

}  // namespace mathdrill
