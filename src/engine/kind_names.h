// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the question kinds, in one table: each place that shows a kind has its own words for it
// (the settings panel's tips, the examination sheet, the progress window, the CSV export), and each name
// keeps the translation context it is translated in. The texts are English; a window translates them
// where it shows them (QCoreApplication::translate(context, text)), and a name with "%1" takes the kind's
// number. No Qt here: the marker below only lets lupdate find the texts.

#include <string_view>

#include "engine/vocabulary.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x  // spelt as Qt spells it, so that both may be seen
#endif

namespace mathdrill {

// A text to translate and the context it is translated in; no text where the place shows no name.
struct KindName {
    const char* context = nullptr;
    const char* text = nullptr;

    bool isEmpty() const { return text == nullptr; }
    // The name takes the kind's number (its "%1").
    bool isNumbered() const {
        return text != nullptr && std::string_view(text).find("%1") != std::string_view::npos;
    }
};

// Where a kind's name is shown.
enum class KindNamePlace {
    SettingsPanel,  // the tips of the kind radios and of the chained-kind and All buttons
    PaperSheet,     // the examination paper's sheet, on screen, printed and saved
    Progress,       // the progress window's weak spots
    Export,         // the CSV export of a learner's progress
};

// One row: the kinds from `first` to `last` and their name in each place.
struct KindNameRow {
    QuestionKind first;
    QuestionKind last;
    KindName settingsPanel;
    KindName paperSheet;
    KindName progress;
    KindName exportName;
};

inline constexpr KindNameRow kKindNames[] = {
    {QuestionKind::None,
     QuestionKind::None,
     {},
     {},
     {"mathdrill::ProgressWindow", QT_TRANSLATE_NOOP("mathdrill::ProgressWindow", "Puzzles")},
     {"mathdrill::ProgressExport", QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Puzzles")}},
    {QuestionKind::FirstChained,
     QuestionKind::LastChained,
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Other Questions")},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "Other Questions, kind %1")},
     {"mathdrill::ProgressWindow", QT_TRANSLATE_NOOP("mathdrill::ProgressWindow", "Question kind %1")},
     {"mathdrill::ProgressExport", QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Other question %1")}},
    {QuestionKind::AdditionSubtraction,
     QuestionKind::AdditionSubtraction,
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Addition and subtraction")},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "Addition and subtraction")},
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Addition and subtraction")},
     {"mathdrill::ProgressExport",
      QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Addition and subtraction")}},
    {QuestionKind::MultiplicationDivision,
     QuestionKind::MultiplicationDivision,
     {"mathdrill::SettingsPanel",
      QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Multiplication and division")},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "Multiplication and division")},
     {"mathdrill::SettingsPanel",
      QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "Multiplication and division")},
     {"mathdrill::ProgressExport",
      QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Multiplication and division")}},
    {QuestionKind::FourOperations,
     QuestionKind::FourOperations,
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "All four operations")},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "All four operations")},
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "All four operations")},
     {"mathdrill::ProgressExport", QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "All four operations")}},
    {QuestionKind::All,
     QuestionKind::All,
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "All: mix every kind")},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "All (mixed questions)")},
     {"mathdrill::SettingsPanel", QT_TRANSLATE_NOOP("mathdrill::SettingsPanel", "All: mix every kind")},
     {"mathdrill::ProgressExport", QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "All")}},
    {QuestionKind::PracticePlan,
     QuestionKind::PracticePlan,
     {},
     {"mathdrill::PaperPanel", QT_TRANSLATE_NOOP("mathdrill::PaperPanel", "Other Questions, kind %1")},
     {"mathdrill::PracticePanel", QT_TRANSLATE_NOOP("mathdrill::PracticePanel", "Practice plan")},
     {"mathdrill::ProgressExport", QT_TRANSLATE_NOOP("mathdrill::ProgressExport", "Practice plan")}},
};

// The kind's name in a place: nothing for a kind outside the table or a place that shows it no name.
constexpr KindName kindName(QuestionKind kind, KindNamePlace place) {
    for (const KindNameRow& row : kKindNames) {
        if (kind < row.first || kind > row.last) continue;
        switch (place) {
            case KindNamePlace::SettingsPanel:
                return row.settingsPanel;
            case KindNamePlace::PaperSheet:
                return row.paperSheet;
            case KindNamePlace::Progress:
                return row.progress;
            case KindNamePlace::Export:
                return row.exportName;
        }
    }
    return {};
}

}  // namespace mathdrill
