// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a basic fact that shows why its answer is right: a number line with hops for addition
// (from the first number, one hop a unit) and subtraction (back from the whole, one hop for each unit
// taken away), an array of dots for multiplication (rows of the second number) and division (the whole
// in rows of the quotient, one row for each of the divisor's shares). Drawn to the widget's size, so it
// follows the view size.

#include <QWidget>
#include <optional>

#include "engine/basic_facts.h"

namespace mathdrill {

class FactModelView : public QWidget {
    Q_OBJECT
public:
    enum class Shape { NumberLine, DotArray };

    explicit FactModelView(QWidget* parent = nullptr);

    void showFact(const BasicFact& fact);
    std::optional<BasicFact> fact() const { return fact_; }
    Shape shape() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintNumberLine(class QPainter& painter) const;
    void paintDots(class QPainter& painter) const;

    std::optional<BasicFact> fact_;
};

}  // namespace mathdrill
