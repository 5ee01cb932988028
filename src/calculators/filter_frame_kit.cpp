#include "calculators/filter_frame_kit.h"

#include "core/numbers.h"
#include "shell/dialogs.h"
#include "widgets/response_chart.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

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

QWidget* captionedEdit(const QString& objectName, const QString& caption, QLineEdit** edit, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(caption, box);
    QFont captionFont("Segoe UI");
    captionFont.setPixelSize(12);
    captionFont.setBold(true);
    label->setFont(captionFont);
    *edit = new QLineEdit(box);
    (*edit)->setObjectName(objectName);
    (*edit)->setFixedWidth(84);
    label->setBuddy(*edit);
    layout->addWidget(label);
    layout->addWidget(*edit);
    box->adjustSize();
    return box;
}

bool readExtended(QLineEdit* edit, long double& value, const QString& message) {
    if (const auto parsed = parseExtended(edit->text().toStdString())) {
        value = *parsed;
        return true;
    }
    ShowMessage(message);
    edit->setFocus();
    return false;
}

void plotResponse(ResponseChart* chart, const ResponseList& list) {
    QList<QPointF> loss, swr;
    loss.reserve(list.size());
    swr.reserve(list.size());
    for (const TFrec& r : list) {
        loss.append({r.Frequency, r.loss});
        swr.append({r.Frequency, r.swr});
    }
    chart->plot(loss, swr);
}

}  // namespace tx
