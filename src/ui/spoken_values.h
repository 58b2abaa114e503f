// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader reads of the window's plain labels: a value with the caption the artwork draws
// beside it ("Score: 95"), kept current as the value changes and following the language; and labels that
// hold what the learner must not hear (the expected answers, the keys), which it finds empty; and panels
// of controls read as a group.

class QLabel;
class QWidget;

namespace mathdrill {

// The label is read as "caption: its text"; context and caption are string literals marked with
// QT_TRANSLATE_NOOP.
void nameWithCaption(QLabel* label, const char* context, const char* caption);

// A screen reader finds no name, text or description in the label and knows it as invisible; its text
// stays for the game.
void keepFromScreenReaders(QLabel* label);

// A panel of controls inside a window (not a window of its own) that a screen reader names as a group
// when the focus enters it: its accessible name is the group's name.
void exposeAsGroup(QWidget* panel);

}  // namespace mathdrill
