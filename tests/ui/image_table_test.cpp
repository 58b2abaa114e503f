// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork table: every image the windows ask for has a drawing of its control's shape, and the images
// that stand for different states really differ.
#include "ui/image_table.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QString>
#include <QSvgRenderer>
#include <utility>
#include <vector>

namespace mathdrill::testing {
namespace {

// One key that the windows ask for, with the size of the control that shows it.
struct ExpectedImage {
    QString key;
    int width;  // logical pixels of the control that shows it
    int height;
};

// Scans imageFiles() in order and returns the file of the first entry whose key matches. An
// unknown key gives an empty string, which the size test reports by key.
QString fileOf(const QString& key) {
    for (const ImageFile& entry : imageFiles())
        if (QLatin1String(entry.key) == key) return QString::fromLatin1(entry.file);
    return {};
}

// Draws the SVG for key over a transparent canvas of the given size, stretched to fill it, so that
// two images can be compared pixel for pixel at one size.
QImage render(const QString& key, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(fileOf(key));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

std::vector<ExpectedImage> expectedImages() {
    std::vector<ExpectedImage> rows;
    // Adds one row for each picture number from first to last inclusive, all at one size. For
    // example, add(stapic, 9, 10, 73, 40) gives stapic/Picture9 and stapic/Picture10 at 73 by 40.
    auto add = [&rows](const QString& bank, int first, int last, int w, int h) {
        for (int n = first; n <= last; ++n)
            rows.push_back({bank + QStringLiteral("/Picture%1").arg(n), w, h});
    };
    const QString stapic = QStringLiteral("stapic");
    add(stapic, 1, 8, 444, 35);
    add(stapic, 9, 10, 73, 40);
    add(stapic, 11, 16, 178, 20);
    add(stapic, 17, 20, 17, 17);
    add(stapic, 21, 22, 60, 33);
    add(stapic, 23, 24, 28, 19);
    add(stapic, 25, 26, 17, 17);
    add(stapic, 27, 27, 32, 32);
    add(stapic, 28, 31, 27, 27);
    add(stapic, 32, 35, 28, 18);
    add(stapic, 36, 37, 40, 20);
    add(stapic, 38, 39, 31, 19);
    add(stapic, 40, 43, 74, 28);
    const QString glyphs = QStringLiteral("Numberpicfrm");
    add(glyphs, 1, 18, 22, 22);
    add(glyphs, 19, 24, 48, 28);
    add(glyphs, 25, 40, 40, 40);
    add(QStringLiteral("facepicFrm"), 1, 3, 48, 48);
    add(QStringLiteral("helpPIC"), 1, 8, 164, 100);
    const QString help = QStringLiteral("helpfrm");
    add(help, 2, 3, 27, 27);
    add(help, 10, 10, 142, 20);
    rows.push_back({QStringLiteral("helpfrm/Mousepic"), 32, 32});
    rows.push_back({QStringLiteral("sound/on"), 22, 22});
    rows.push_back({QStringLiteral("sound/off"), 22, 22});
    // Whole-window backgrounds and other single images, stored under skin/ with the size of the
    // window or control they fill.
    const std::pair<const char*, QSize> skins[] = {
        {"start", {760, 480}},       {"foundation", {759, 479}},  {"compWindow", {255, 156}},
        {"Errorwindow", {255, 156}}, {"List1window", {254, 264}}, {"helpfrm", {760, 480}},
        {"Picture19", {480, 156}},   {"Picture25", {521, 406}},   {"Picture30", {204, 145}},
        {"Picture42", {521, 357}},   {"Picture51", {521, 357}},   {"Picture43", {233, 58}},
        {"Picture50", {233, 137}},   {"Picture46", {129, 18}},    {"Picture47", {289, 194}},
        {"Image13", {11, 12}},       {"icon", {256, 256}}};
    for (const auto& [name, size] : skins)
        rows.push_back({QStringLiteral("skin/") + QLatin1String(name), size.width(), size.height()});
    return rows;
}

// Every listed key must be in the table and must name a valid SVG before its viewBox is checked.
// The ASSERTs stop the test at the first missing or broken one.
TEST(ImageTableTest, EveryImageIsDrawnAtItsControlSize) {
    for (const ExpectedImage& row : expectedImages()) {
        const QString file = fileOf(row.key);
        ASSERT_FALSE(file.isEmpty()) << row.key.toStdString();
        QSvgRenderer renderer(file);
        ASSERT_TRUE(renderer.isValid()) << file.toStdString();
        // The drawing's own size must be the control's, or it would be stretched out of shape.
        EXPECT_EQ(renderer.viewBoxF().size(), QSizeF(row.width, row.height)) << file.toStdString();
    }
}

// A repeated key would make fileOf return only the first entry's file, so duplicates are flagged.
// Every file in the table must load, whether or not the windows list it.
TEST(ImageTableTest, KeysAreUniqueAndEveryFileLoads) {
    QSet<QString> keys;
    for (const ImageFile& entry : imageFiles()) {
        const QString key = QString::fromLatin1(entry.key);
        EXPECT_FALSE(keys.contains(key)) << entry.key;
        keys.insert(key);
        EXPECT_TRUE(QSvgRenderer(QString::fromLatin1(entry.file)).isValid()) << entry.file;
    }
}

TEST(ImageTableTest, EveryGlyphHasItsOwnDrawing) {
    // A slip in the table would draw one character as another.
    for (const auto& [first, last] : {std::pair{1, 18}, std::pair{25, 40}}) {
        QSet<QString> files;
        for (int n = first; n <= last; ++n)
            files.insert(fileOf(QStringLiteral("Numberpicfrm/Picture%1").arg(n)));
        // There must be one distinct file per glyph: 18 for the first range and 16 for the second.
        EXPECT_EQ(files.size(), last - first + 1) << "glyphs " << first << " to " << last;
    }
}

TEST(ImageTableTest, StatePartnersLookDifferent) {
    // Normal and pressed buttons, selected and unselected radios, lit and dark lights, menu options and
    // their highlights: each pair must be told apart at a glance.
    struct Pair {
        const char* first;
        const char* second;
        QSize size;
    };
    // Some rows pair the resting images of different buttons rather than two states, such as
    // stapic Picture32 with Picture34 or facepicFrm 1 with 2 and then 2 with 3, so look-alike
    // buttons fail too.
    const Pair pairs[] = {{"stapic/Picture1", "stapic/Picture2", {444, 35}},
                          {"stapic/Picture3", "stapic/Picture4", {444, 35}},
                          {"stapic/Picture5", "stapic/Picture6", {444, 35}},
                          {"stapic/Picture7", "stapic/Picture8", {444, 35}},
                          {"stapic/Picture9", "stapic/Picture10", {73, 40}},
                          {"stapic/Picture11", "stapic/Picture12", {178, 20}},
                          {"stapic/Picture13", "stapic/Picture14", {178, 20}},
                          {"stapic/Picture15", "stapic/Picture16", {178, 20}},
                          {"stapic/Picture17", "stapic/Picture18", {17, 17}},
                          {"stapic/Picture19", "stapic/Picture20", {17, 17}},
                          {"stapic/Picture21", "stapic/Picture22", {60, 33}},
                          {"stapic/Picture23", "stapic/Picture24", {28, 19}},
                          {"stapic/Picture25", "stapic/Picture26", {17, 17}},
                          {"stapic/Picture28", "stapic/Picture29", {27, 27}},
                          {"stapic/Picture30", "stapic/Picture31", {27, 27}},
                          {"stapic/Picture32", "stapic/Picture33", {28, 18}},
                          {"stapic/Picture34", "stapic/Picture35", {28, 18}},
                          {"stapic/Picture32", "stapic/Picture34", {28, 18}},
                          {"stapic/Picture36", "stapic/Picture37", {40, 20}},
                          {"stapic/Picture38", "stapic/Picture39", {31, 19}},
                          {"stapic/Picture40", "stapic/Picture41", {74, 28}},
                          {"stapic/Picture42", "stapic/Picture43", {74, 28}},
                          {"Numberpicfrm/Picture19", "Numberpicfrm/Picture20", {48, 28}},
                          {"Numberpicfrm/Picture19", "Numberpicfrm/Picture21", {48, 28}},
                          {"Numberpicfrm/Picture21", "Numberpicfrm/Picture23", {48, 28}},
                          {"facepicFrm/Picture1", "facepicFrm/Picture2", {48, 48}},
                          {"facepicFrm/Picture2", "facepicFrm/Picture3", {48, 48}},
                          {"helpPIC/Picture1", "helpPIC/Picture2", {164, 100}},
                          {"helpPIC/Picture7", "helpPIC/Picture8", {164, 100}},
                          {"helpfrm/Picture2", "helpfrm/Picture3", {27, 27}},
                          {"sound/on", "sound/off", {22, 22}}};
    // QImage equality compares pixels, so two files that draw the same thing still fail. Both
    // images are rendered at the shared control size.
    for (const Pair& pair : pairs) {
        const QString a = QLatin1String(pair.first), b = QLatin1String(pair.second);
        EXPECT_NE(render(a, pair.size), render(b, pair.size)) << pair.first << " vs " << pair.second;
    }
}

TEST(ImageTableTest, HandCursorPointsAtItsHotSpot) {
    // The cursor's hot spot is (5, 0): the fingertip must be drawn there, and nothing above or beside it
    // on the top row far from the finger.
    for (const int scale : {1, 2}) {
        // At scale 2 the hand is drawn 64 by 64 and every probe doubles: fingertip at (10, 0),
        // empty top at (40, 0), empty corner at (62, 62).
        const QImage hand = render(QStringLiteral("stapic/Picture27"), QSize(32, 32) * scale);
        // An alpha above 160 out of 255 requires a mostly opaque pixel at the fingertip.
        EXPECT_GT(qAlpha(hand.pixel(5 * scale, 0)), 160) << "scale " << scale;
        EXPECT_EQ(qAlpha(hand.pixel(20 * scale, 0)), 0) << "scale " << scale;
        EXPECT_EQ(qAlpha(hand.pixel(31 * scale, 31 * scale)), 0) << "scale " << scale;
    }
}

}  // namespace
}  // namespace mathdrill::testing
