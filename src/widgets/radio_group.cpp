#include "widgets/radio_group.h"

#include "widgets/group_box_title.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace tx {

QGroupBox* radioGroup(const QString& objectName, const QString& title, const QStringList& items, int checked,
                      QWidget* parent, int columns) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(title) + 24);
    auto* buttons = new QButtonGroup(box);
    auto* layout = new QGridLayout(box);
    layout->setVerticalSpacing(0);
    layout->setContentsMargins(6, 2, 6, 2);
    const int rows = (items.size() + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setChecked(i == checked);
        buttons->addButton(radio, i);
        layout->addWidget(radio, i % rows, i / rows);
    }
    keepRowsBelowTitle(box);
    return box;
}

QButtonGroup* buttonsOf(QGroupBox* group) { return group->findChild<QButtonGroup*>(); }

int selectedIndex(QGroupBox* group) { return buttonsOf(group)->checkedId(); }

void clearSelection(QGroupBox* group) {
    QButtonGroup* buttons = buttonsOf(group);
    if (QAbstractButton* checked = buttons->checkedButton()) {
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
}

}  // namespace tx
