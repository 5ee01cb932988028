#include "calculators/kit/named_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace tx {
namespace {

// Keeps a combo box at least as wide as its longest item needs once the style (sheet) that
// draws it is known, on its first polish and whenever its style or font changes.
class LongestItemFit : public QObject {
public:
    explicit LongestItemFit(QComboBox* combo) : QObject(combo), combo_(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == combo_ && (type == QEvent::Polish || type == QEvent::StyleChange || type == QEvent::FontChange))
            fit();
        return false;
    }

private:
    void fit() {
        int text = 0;
        for (int i = 0; i < combo_->count(); ++i)
            text = std::max(text, combo_->fontMetrics().horizontalAdvance(combo_->itemText(i)));
        // The field's share of the box does not depend on the box's width: what the frame,
        // arrow and padding take at the present width, they take at any.
        const int chrome = combo_->width() - comboFieldWidth(combo_);
        combo_->setMinimumWidth(text + kComboTextInset + chrome);
    }
    QComboBox* combo_;
};

}  // namespace

QComboBox* namedComboBox(const QString& name, const QStringList& items, int index, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    // A box of fixed items (a unit, a type) is never squeezed narrower than its longest item.
    if (!items.isEmpty()) combo->installEventFilter(new LongestItemFit(combo));
    return combo;
}

int comboFieldWidth(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

}  // namespace tx
