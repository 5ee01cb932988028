// Reading a response closely: zoom and pan on both response charts, back home on a
// double-click, round ticks, and axis titles that stay whole at the frames' sizes.
#include "widgets/chart_navigation.h"
#include "calculators/filters/active_filter_frame.h"
#include "calculators/filters/low_pass_frame.h"
#include "widgets/active_response_chart.h"
#include "widgets/response_chart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace tx {
namespace {

QValueAxis* axisAt(QChart* chart, Qt::Alignment side) {
    return qobject_cast<QValueAxis*>(
        chart->axes(side == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical).value(side == Qt::AlignRight ? 1 : 0));
}

bool isRoundStep(double step) {
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    return std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9;
}

void wheel(QWidget* viewport, QPoint at, int notches) {
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// The passive filters' chart on its own, at a frame's size.
class PassiveChartNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        chart_.resize(600, 300);
        chart_.show();
        QApplication::processEvents();
        bottom_ = axisAt(chart_.chart(), Qt::AlignBottom);
        ASSERT_NE(chart_.navigation(), nullptr);
    }
    QWidget* viewport() { return chart_.viewport(); }
    QPoint plotCentre() { return chart_.mapFromScene(chart_.chart()->mapToScene(chart_.chart()->plotArea().center())); }

    ResponseChart chart_{{1, 11}};
    QValueAxis* bottom_ = nullptr;
};

TEST_F(PassiveChartNavigation, WheelZoomsAroundThePointerWithRoundTicksAndDoubleClickGoesHome) {
    const double homeInterval = bottom_->tickInterval();
    const int homeMinor = bottom_->minorTickCount();
    const QPoint centre = plotCentre();
    wheel(viewport(), centre, 3);
    EXPECT_LT(bottom_->max() - bottom_->min(), 29 / 1.9);
    EXPECT_NEAR((bottom_->min() + bottom_->max()) / 2, 15.5, 0.5);  // around the pointer
    EXPECT_TRUE(isRoundStep(bottom_->tickInterval())) << bottom_->tickInterval();
    EXPECT_FALSE(chart_.navigation()->isHome());

    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(bottom_->min(), 1);
    EXPECT_EQ(bottom_->max(), 30);
    EXPECT_EQ(bottom_->tickInterval(), homeInterval);
    EXPECT_EQ(bottom_->minorTickCount(), homeMinor);
    QValueAxis* left = axisAt(chart_.chart(), Qt::AlignLeft);
    EXPECT_EQ(left->min(), -100);
    EXPECT_EQ(left->max(), 10);
    EXPECT_TRUE(chart_.navigation()->isHome());
}

TEST_F(PassiveChartNavigation, DragMovesAndShiftDragZoomsToTheBox) {
    const QPoint centre = plotCentre();
    wheel(viewport(), centre, 4);
    const double span = bottom_->max() - bottom_->min(), min = bottom_->min();
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(viewport(), centre + QPoint(-60, 0));
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(-60, 0));
    EXPECT_GT(bottom_->min(), min);  // dragged left: higher frequencies come into view
    EXPECT_NEAR(bottom_->max() - bottom_->min(), span, span * 1e-9);

    QTest::mouseDClick(viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    const QRectF plot = chart_.chart()->plotArea();
    const QPoint from = chart_.mapFromScene(chart_.chart()->mapToScene(plot.topLeft() + QPointF(plot.width() / 4, 5)));
    const QPoint to = from + QPoint(static_cast<int>(plot.width() / 4), 50);
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseMove(viewport(), to);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
    EXPECT_NEAR(bottom_->min(), 1 + 29 / 4.0, 0.3);
    EXPECT_NEAR(bottom_->max(), 1 + 29 / 2.0, 0.3);
}

TEST_F(PassiveChartNavigation, TheChartNeverLeavesItsHomeRangesOrShrinksToNothing) {
    const QPoint centre = plotCentre();
    wheel(viewport(), centre, 2);
    for (int i = 0; i < 40; ++i) {  // far past the right end of 30 MHz
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseMove(viewport(), centre + QPoint(-250, 0));
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, centre + QPoint(-250, 0));
    }
    EXPECT_LE(bottom_->min(), 30);
    for (int i = 0; i < 200; ++i) wheel(viewport(), centre, 5);
    EXPECT_GT(bottom_->max() - bottom_->min(), 29e-6);
    EXPECT_TRUE(std::isfinite(bottom_->min()));
}

// Every axis title is whole: it fits the length of its axis in the frame as the user sees it.
void expectWholeTitles(QChart* chart) {
    const QRectF plot = chart->plotArea();
    for (QAbstractAxis* axis : chart->axes()) {
        const qreal room = axis->orientation() == Qt::Vertical ? plot.height() : plot.width();
        EXPECT_LE(QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()), room)
            << axis->titleText().toStdString();
    }
}

TEST(ResponseChartsInFrames, ActiveFilterChartHasRoundTicksAndWholeTitles) {
    TUserActiveFilter frame(nullptr);
    frame.resize(882, 616);
    frame.show();
    frame.findChild<QGroupBox*>("rgft")->findChild<QButtonGroup*>()->button(1)->click();
    frame.findChild<QLineEdit*>("edfreq")->setText("1");
    frame.findChild<QPushButton*>("btnlp_calculate")->click();
    frame.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* chart = frame.findChild<ActiveResponseChart*>("Chart1");
    const double decades = std::log10(chart->frequencyAxis()->min());
    EXPECT_DOUBLE_EQ(decades, std::round(decades));  // log labels at powers of ten
    EXPECT_TRUE(isRoundStep(chart->responseAxis()->tickInterval())) << chart->responseAxis()->tickInterval();
    EXPECT_EQ(chart->responseAxis()->tickType(), QValueAxis::TicksDynamic);
    EXPECT_EQ(chart->responseAxis()->tickAnchor(), 0);
    expectWholeTitles(chart->chart());

    // Zoomed, then calculated again: the new curve's ranges are home.
    wheel(chart->viewport(), chart->viewport()->rect().center(), 2);
    frame.findChild<QPushButton*>("btnlp_calculate")->click();
    EXPECT_TRUE(chart->navigation()->isHome());
}

TEST(ResponseChartsInFrames, LowPassChartTitlesAreWhole) {
    TUserLowPass frame(nullptr);
    frame.resize(882, 616);
    frame.show();
    QApplication::processEvents();
    expectWholeTitles(frame.findChild<ResponseChart*>("Chart1")->chart());
}

}  // namespace
}  // namespace tx
