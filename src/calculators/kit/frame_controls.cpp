#include "calculators/kit/frame_controls.h"

#include "shell/services/guard.h"
#include "widgets/radio_group.h"

#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tx {

QPushButton* namedButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QComboBox* namedComboBox(const QString& name, const QStringList& items, int index, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(index);
    return combo;
}

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void onSelect(QComboBox* combo, std::function<void()> handler) {
    QObject::connect(combo, &QComboBox::activated, combo, [handler = std::move(handler)] { guarded(handler); });
}

void onChange(QLineEdit* edit, std::function<void()> handler) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [handler = std::move(handler)] { guarded(handler); });
}

void onRadio(QGroupBox* group, std::function<void()> handler) {
    QObject::connect(buttonsOf(group), &QButtonGroup::idClicked, group,
                     [handler = std::move(handler)] { guarded(handler); });
}

void onSlide(QAbstractSlider* slider, std::function<void()> handler) {
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                     [handler = std::move(handler)] { guarded(handler); });
}

}  // namespace tx
