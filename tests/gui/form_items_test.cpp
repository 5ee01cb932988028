// Items of the form description whose building is more than one widget: a caption above
// its control keeps to that control's column and is its buddy.
#include "calculators/kit/calculator_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>

namespace tx {
namespace {

QRect rectIn(const QWidget* frame, const QWidget* w) { return {w->mapTo(frame, QPoint()), w->size()}; }

TEST(FormItems, ACaptionAboveSitsOverItsOwnControlInAGridRow) {
    using namespace form;
    CalculatorForm frame({"Frame",
                          Arrange::Grid,
                          {Row{{Item(Input("edA", "Frequency (MHz)").captionNamed("lblA")).captionAbove(),
                                Item(Input("edB", "Z").captionNamed("lblB")).captionAbove(),
                                Item(Combo("cbC", {"one", "two"}, 0, "Core").captionNamed("lblC")).captionAbove()}}}},
                         nullptr);
    frame.resize(600, 200);
    frame.QWidget::show();
    const std::pair<const char*, const char*> captions[] = {{"lblA", "edA"}, {"lblB", "edB"}, {"lblC", "cbC"}};
    int previousRight = -1;
    for (const auto& [captionName, controlName] : captions) {
        SCOPED_TRACE(controlName);
        const auto* caption = frame.findChild<QLabel*>(captionName);
        const QWidget* control = frame.findChild<QWidget*>(controlName);
        ASSERT_TRUE(caption && control);
        const QRect above = rectIn(&frame, caption);
        const QRect below = rectIn(&frame, control);
        EXPECT_LE(above.bottom(), below.top());
        EXPECT_EQ(above.left(), below.left());
        EXPECT_GT(below.left(), previousRight);  // each pair in a column of its own
        previousRight = std::max(above.right(), below.right());
    }
    EXPECT_EQ(frame.findChild<QLabel*>("lblA")->buddy(), frame.findChild<QLineEdit*>("edA"));
}

}  // namespace
}  // namespace tx
