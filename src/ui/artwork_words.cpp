// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/artwork_words.h"

#include <QtGlobal>
#include <cstring>

namespace mathdrill {

namespace {

// Names, numbers, signs (but those of the kind radios) and font samples ("mathdrill", "OK", "Aa", "Verdana") are the same in every
// language and are not listed.
// A room above 1 is free space beside the words in every picture that draws them, measured so that no
// translation needs a smaller type than the English it replaces; where there is no such space, the
// translation is a shorter word.
constexpr ArtworkWord kWords[] = {
    {QT_TRANSLATE_NOOP("artwork", "Achievement List"), nullptr, 1.1},
    {QT_TRANSLATE_NOOP("artwork", "Achievement List View"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "All"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Answer"), nullptr, 1.45},
    {QT_TRANSLATE_NOOP("artwork", "Choose a topic on the left to read about it."), nullptr, 1.15},
    {QT_TRANSLATE_NOOP("artwork", "Choose your settings,"), nullptr, 1.3},
    {QT_TRANSLATE_NOOP("artwork", "Clear"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Clock"), nullptr, 1.2},
    {QT_TRANSLATE_NOOP("artwork", "Complete"), nullptr, 1.6},
    {QT_TRANSLATE_NOOP("artwork", "Complete Number"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Difficulty"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Difficulty Practising"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Easy"), nullptr, 1.33},
    {QT_TRANSLATE_NOOP("artwork", "End Time"), nullptr, 1.3},
    {QT_TRANSLATE_NOOP("artwork", "Error"), nullptr, 1.5},
    {QT_TRANSLATE_NOOP("artwork", "Error Number"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Examination Hall"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Examination Paper"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Exit"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Find the missing numbers"), nullptr, 1.15},
    {QT_TRANSLATE_NOOP("artwork", "Find the two missing numbers"), nullptr, 1.15},
    {QT_TRANSLATE_NOOP("artwork", "Font"), nullptr, 1.6},
    {QT_TRANSLATE_NOOP("artwork", "Foundation Practising"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Go"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Hard"), nullptr, 1.6},
    {QT_TRANSLATE_NOOP("artwork", "Have fun with numbers!"), nullptr, 1.2},
    {QT_TRANSLATE_NOOP("artwork", "Help"), nullptr, 1.4},
    {QT_TRANSLATE_NOOP("artwork", "How to play"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "How to start?"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Menu"), nullptr, 1.0},
    {QT_TRANSLATE_NOOP("artwork", "Number Options"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Of Mathematics"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Other Questions"), nullptr, 1.1},
    {QT_TRANSLATE_NOOP("artwork", "Practise my mistakes"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Questions Scheme"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Questions? Ask us:"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Ready"), nullptr, 1.3},
    {QT_TRANSLATE_NOOP("artwork", "Running"), nullptr, 1.2},
    {QT_TRANSLATE_NOOP("artwork", "Save"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Schedule"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Score"), nullptr, 1.6},
    {QT_TRANSLATE_NOOP("artwork", "Start"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Start Time"), nullptr, 1.3},
    {QT_TRANSLATE_NOOP("artwork", "Stop"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Support"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "The Difficulty"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "The Foundation"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Type the answer and press Enter."), nullptr, 1.15},
    {QT_TRANSLATE_NOOP("artwork", "User Defined"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "View Options"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "Your question"), nullptr, 1.1},
    {QT_TRANSLATE_NOOP("artwork", "choose one:"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "then press Start!"), nullptr, 1.8},
    {QT_TRANSLATE_NOOP("artwork", "10min"), nullptr, 1.15},
    {QT_TRANSLATE_NOOP("artwork", "20min"), nullptr, 1.15},
    // The kind radios' signs, as the learner's school writes them (German 7 · 8 and 56 : 7).
    {QT_TRANSLATE_NOOP("artwork", "x ÷"), nullptr},
    {QT_TRANSLATE_NOOP("artwork", "+ - x ÷"), nullptr},
    // The second line of two help topics: "The Foundation / Practising", "The Difficulty / Practising".
    QT_TRANSLATE_NOOP3("artwork", "Practising", "help-topic-foundation"),
    QT_TRANSLATE_NOOP3("artwork", "Practising", "help-topic-difficulty"),
};

}  // namespace

std::span<const ArtworkWord> artworkWords() {
    return kWords;
}

double artworkRoom(const char* words, const char* picture) {
    for (const ArtworkWord& word : kWords)
        if (std::strcmp(word.words, words) == 0 &&
            (!word.picture || (picture && std::strcmp(word.picture, picture) == 0)))
            return word.room;
    return 1.0;
}

}  // namespace mathdrill
