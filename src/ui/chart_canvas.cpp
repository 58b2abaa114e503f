// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_canvas.h"

#include "ui/module_loader.h"

namespace mathdrill {

std::unique_ptr<ChartCanvas> makeChartCanvas(const ChartCanvas::Style& style, QWidget* parent) {
    using Make = ChartCanvas* (*)(const ChartCanvas::Style&, QWidget*);
    // Being static, the lookup runs only on the first call. Every later call reuses that result,
    // including a null one, so a module that was not found is never looked up again.
    static const auto make =
        reinterpret_cast<Make>(moduleEntry("mathdrill-chart", "mathdrill_make_chart_canvas"));
    // A null entry point gives an empty pointer, and otherwise the caller owns the new canvas.
    return std::unique_ptr<ChartCanvas>(make ? make(style, parent) : nullptr);
}

}  // namespace mathdrill
