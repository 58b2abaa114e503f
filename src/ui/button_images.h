#pragma once
// The pressed and normal images of every picture button, in one table.

class QWidget;

namespace mathdrill {

// Gives every picture button of the form that the table names its normal and pressed images.
void applyButtonImages(QWidget* form);

}  // namespace mathdrill
