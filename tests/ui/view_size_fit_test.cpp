// SPDX-License-Identifier: GPL-3.0-or-later
// Which scale a view size comes to on a screen: the listed sizes, fit, the first start's default, and the
// cap to the screen.
#include <gtest/gtest.h>

#include "ui/view_size.h"

namespace mathdrill {
namespace {

// The main window at 100 %, in logical pixels.
const QSize kMainWindow(759, 479);

struct FitRow {
    const char* name;
    std::optional<ViewSize> chosen;  // nothing: the first start's default
    QSize available;
    int screenHeight;
    double scale;
};

void PrintTo(const FitRow& row, std::ostream* os) {
    *os << row.name;
}

class ViewSizeFitTest : public ::testing::TestWithParam<FitRow> {};

TEST_P(ViewSizeFitTest, GivesTheScaleForTheScreen) {
    const FitRow& row = GetParam();
    EXPECT_NEAR(viewScaleFor(row.chosen, kMainWindow, row.available, row.screenHeight), row.scale, 1e-9);
}

const std::optional<ViewSize> kDefault;
const ViewSize kFit = ViewSize::fit();

INSTANTIATE_TEST_SUITE_P(
    Screens, ViewSizeFitTest,
    ::testing::Values(
        // The first start: fit within two thirds of the screen's height.
        FitRow{"DefaultOnFullHd", kDefault, {1920, 1040}, 1080, 1.5},
        FitRow{"DefaultOnALaptop", kDefault, {1366, 728}, 768, 1.0},
        FitRow{"DefaultOnAMidScreen", kDefault, {1600, 860}, 900, 1.25},
        FitRow{"DefaultOnQuadHd", kDefault, {2560, 1400}, 1440, 2.0},
        FitRow{"DefaultOn4kUnscaled", kDefault, {3840, 2120}, 2160, 2.0},
        FitRow{"DefaultOnANarrowTallScreen", kDefault, {1000, 1900}, 1920, 1.25},
        // Never below 100 % where 100 % fits, though it takes more than two thirds of the height.
        FitRow{"DefaultOnAnOldScreen", kDefault, {800, 560}, 600, 1.0},
        // A screen too small even for 100 %: as large as fits.
        FitRow{"DefaultOnATinyScreen", kDefault, {640, 440}, 480, 640.0 / 759},
        // Fit: the largest listed size that fits the whole available room.
        FitRow{"FitOnFullHd", kFit, {1920, 1040}, 1080, 2.0},
        FitRow{"FitOnALaptop", kFit, {1366, 728}, 768, 1.5},
        FitRow{"FitOnAnOldScreen", kFit, {800, 560}, 600, 1.0},
        FitRow{"FitOnATinyScreen", kFit, {640, 440}, 480, 640.0 / 759},
        // A percentage as chosen where it fits, capped to the room where it does not.
        FitRow{"ChosenThatFits", ViewSize::ofPercent(125), {1920, 1040}, 1080, 1.25},
        FitRow{"ChosenSmallerThanTheDefault", ViewSize::ofPercent(100), {1920, 1040}, 1080, 1.0},
        FitRow{"ChosenTooTall", ViewSize::ofPercent(200), {1366, 728}, 768, 728.0 / 479},
        FitRow{"ChosenTooWide", ViewSize::ofPercent(150), {1000, 1900}, 1920, 1000.0 / 759},
        FitRow{"NoScreen", ViewSize::ofPercent(150), {0, 0}, 0, 1.0}),
    [](const ::testing::TestParamInfo<FitRow>& info) { return std::string(info.param.name); });

TEST(ListedSizeTest, NamesOnlyTheListedSizes) {
    EXPECT_EQ(listedSizeOf(1.25), ViewSize::ofPercent(125));
    EXPECT_EQ(listedSizeOf(2.0), ViewSize::ofPercent(200));
    EXPECT_EQ(listedSizeOf(1.1), std::nullopt);
}

}  // namespace
}  // namespace mathdrill
