// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words drawn in the artwork (the <text> of assets/*.svg) that the learner reads, listed for the
// translators: the image bank draws each in the learner's language. A word that must read differently
// in two pictures carries the picture's name as its disambiguation.

#include <span>

namespace mathdrill {

struct ArtworkWord {
    const char* words;
    const char* picture;  // the file's name without "-pressed.svg" / ".svg", or null for every picture
    double room = 1.0;    // how many times the English width a translation may take where it is drawn
};

// The room of words in a picture (1 for words not listed).
double artworkRoom(const char* words, const char* picture);

std::span<const ArtworkWord> artworkWords();

}  // namespace mathdrill
