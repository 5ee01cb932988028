#include "calculators/kit/calculator_form.h"

#include "calculators/kit/frame_controls.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tx {

CalculatorForm::CalculatorForm(form::Description description, QWidget* parent)
    : QWidget(parent), description_(std::move(description)) {
    setObjectName(description_.objectName);
    styleFrame(this);
    form::buildItems(this, description_.arrange, description_.items, built_);
}

std::logic_error CalculatorForm::noControl(const char* className, const QString& name) {
    return std::logic_error("the form has no " + std::string(className) + " named " + name.toStdString());
}

QLineEdit* CalculatorForm::edit(const QString& name) const { return control<QLineEdit>(name); }
QLabel* CalculatorForm::label(const QString& name) const { return control<QLabel>(name); }
QComboBox* CalculatorForm::combo(const QString& name) const { return control<QComboBox>(name); }
QGroupBox* CalculatorForm::radios(const QString& name) const { return control<QGroupBox>(name); }
QPushButton* CalculatorForm::button(const QString& name) const { return control<QPushButton>(name); }

void CalculatorForm::onClick(const QString& button, std::function<void()> handler) {
    tx::onClick(control<QAbstractButton>(button), std::move(handler));
}

void CalculatorForm::onSelect(const QString& combo, std::function<void()> handler) {
    tx::onSelect(control<QComboBox>(combo), std::move(handler));
}

void CalculatorForm::onRadio(const QString& group, std::function<void()> handler) {
    tx::onRadio(radios(group), std::move(handler));
}

void CalculatorForm::onChange(const QString& edit, std::function<void()> handler) {
    tx::onChange(control<QLineEdit>(edit), std::move(handler));
}

void CalculatorForm::onExit(const QString& control, std::function<void()> handler) {
    tx::onExit(this->control(control), std::move(handler));
}

void CalculatorForm::onSlide(const QString& slider, std::function<void()> handler) {
    tx::onSlide(control<QAbstractSlider>(slider), std::move(handler));
}

NumberCheck CalculatorForm::checkOf(const QString& input) const {
    for (const form::Input* in : built_.inputs)
        if (in->name == input) return {in->badNumber, in->onBad};
    throw std::logic_error("the form has no input row named " + input.toStdString());
}

bool CalculatorForm::read(const QString& input, double& value) const {
    return readNumber(edit(input), value, checkOf(input));
}

bool CalculatorForm::read(const QString& input, long double& value) const {
    return readNumber(edit(input), value, checkOf(input));
}

void CalculatorForm::show(const QString& name, std::string_view pattern, long double value, const QString& suffix) {
    if (auto* edit = qobject_cast<QLineEdit*>(built_.byName.value(name)))
        showNumber(edit, pattern, value, suffix);
    else
        showNumber(label(name), pattern, value, suffix);
}

void CalculatorForm::setItemVisible(const QString& name, bool visible) {
    control(name);  // throws for an unknown name
    for (QWidget* w : built_.itemWidgets.value(name)) w->setVisible(visible);
}

}  // namespace tx
