#include "widgets/group_box_title.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>

#include <algorithm>

namespace tx {
namespace {

constexpr int kGapBelowTitle = 2;

// Sets the layout's top margin each time the box's font or style (and so the title's height
// or the style's margin) may have changed.
class TitleRoom final : public QObject {
public:
    TitleRoom(QGroupBox* box, int ownTop) : QObject(box), box_(box), ownTop_(ownTop) {
        box->installEventFilter(this);
        fit();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange) fit();
        return false;
    }

private:
    void fit() {
        QLayout* layout = box_->layout();
        if (!layout) return;
        const int titleBottom = box_->title().isEmpty() ? 0 : box_->fontMetrics().height() + kGapBelowTitle;
        QMargins margins = layout->contentsMargins();
        margins.setTop(std::max(ownTop_, titleBottom - box_->contentsMargins().top()));
        if (margins != layout->contentsMargins()) layout->setContentsMargins(margins);
    }
    QGroupBox* box_;
    int ownTop_;
};

}  // namespace

void keepRowsBelowTitle(QGroupBox* box) {
    if (QLayout* layout = box->layout()) new TitleRoom(box, layout->contentsMargins().top());
}

}  // namespace tx
