// Exit handlers run when the focus leaves a control within the window, not when another
// window takes it and not while the frame is being destroyed.
#include "calculators/kit/bindings.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tx {
namespace {

int exits = 0;

class FrameWithExit : public QWidget {
public:
    FrameWithExit() {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        onExit(first, [this] { exits += static_cast<int>(seen_.size()) + 1; });
    }
    QLineEdit* first;
    QLineEdit* second;

private:
    std::vector<int> seen_;  // a member the handler touches: gone once the destructor began
};

TEST(ExitHandler, RunsOnlyWhenTheFocusMovesWithinTheWindow) {
    exits = 0;
    QWidget window;
    auto* frame = new FrameWithExit;
    frame->setParent(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    frame->first->setFocus();
    QApplication::processEvents();

    QFocusEvent otherWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(frame->first, &otherWindow);
    EXPECT_EQ(exits, 0);

    frame->second->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(exits, 1);

    frame->first->setFocus();
    QApplication::processEvents();
    delete frame;  // the focused edit goes with its hosted frame: no exit
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace tx
