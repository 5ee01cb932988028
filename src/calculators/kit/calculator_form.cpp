#include "calculators/kit/calculator_form.h"

#include "calculators/kit/bindings.h"
#include "calculators/kit/declared_units.h"
#include "calculators/kit/number_check.h"
#include "calculators/kit/number_io.h"
#include "core/numbers/numbers.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tx {

CalculatorForm::CalculatorForm(form::Description description, QWidget* parent)
    : QWidget(parent), description_(std::move(description)) {
    setObjectName(description_.objectName);
    styleFrame(this);
    if (description_.fontPixels > 0) setFont(frameFont(description_.fontPixels));  // before the controls are sized
    form::buildItems(this, description_.arrange, description_.items, built_);
    if (description_.spacing >= 0) {
        layout()->setContentsMargins(0, 0, 0, 0);
        layout()->setSpacing(description_.spacing);
    }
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

const form::Input& CalculatorForm::inputRow(const QString& input) const {
    for (const form::Input* in : built_.inputs)
        if (in->name == input) return *in;
    throw std::logic_error("the form has no input row named " + input.toStdString());
}

NumberCheck CalculatorForm::checkOf(const QString& input) const {
    const form::Input& in = inputRow(input);
    return {in.badNumber, in.onBad};
}

const Unit& CalculatorForm::unitOfInput(const form::Input& in) const {
    if (!in.unitFrom.isEmpty()) {
        QWidget* choice = control(in.unitFrom);
        const auto* box = qobject_cast<QComboBox*>(choice);
        const int index = box ? box->currentIndex() : selectedIndex(radios(in.unitFrom));
        if (index < 0) throw std::logic_error("no unit chosen in " + in.unitFrom.toStdString());
        return unitAt(in.unitFrom, index);
    }
    const auto* box = in.unitChoices.empty() ? nullptr : combo(in.unitBox);
    if (const Unit* unit = form::currentUnit(in, box)) return *unit;
    throw std::logic_error("the input " + in.name.toStdString() + " declares no quantity");
}

std::optional<double> CalculatorForm::readSi(const QString& input) const {
    const Unit& unit = unitOfInput(inputRow(input));
    long double value = 0;
    if (!read(input, value)) return std::nullopt;
    return static_cast<double>(value * unit.toBase);
}

bool CalculatorForm::readSi(const QString& input, double& siValue) const {
    const std::optional<double> value = readSi(input);
    if (value) siValue = *value;
    return value.has_value();
}

bool CalculatorForm::read(const QString& input, double& value) const {
    return readNumber(edit(input), value, checkOf(input));
}

bool CalculatorForm::read(const QString& input, long double& value) const {
    return readNumber(edit(input), value, checkOf(input));
}

void CalculatorForm::show(const QString& name, std::string_view pattern, long double value, const QString& suffix) {
    showNumberIn(control(name), pattern, value, suffix);
}

void CalculatorForm::showSi(const QString& name, long double siValue) {
    for (const form::Result* r : built_.results) {
        if (r->name != name) continue;
        if (!r->held) break;
        if (r->siDigits > 0)
            label(name)->setText(QString::fromStdString(formatSi(siValue, *r->held, r->siDigits)));
        else if (!r->showPattern.empty())
            show(name, r->showPattern, siValue / form::unitNamed(*r->held, r->declaredUnit).toBase);
        else
            break;
        return;
    }
    for (const form::Input* in : built_.inputs)
        if (in->name == name) {
            edit(name)->setText(
                QString::fromStdString(formatGeneral(siValue / unitOfInput(*in).toBase, form::kConvertedDigits)));
            return;
        }
    throw std::logic_error("the form has no result or input named " + name.toStdString() +
                           " that declares how to show its quantity");
}

const Unit& CalculatorForm::unitAt(const QString& choice, int index) const {
    const auto found = built_.unitChoices.constFind(choice);
    if (found == built_.unitChoices.constEnd() || index < 0 || index >= static_cast<int>(found->items.size()))
        throw std::logic_error("the form has no unit " + std::to_string(index) + " of " + choice.toStdString());
    return form::unitNamed(found->quantity, found->items[index].symbol);
}

void CalculatorForm::setItemVisible(const QString& name, bool visible) {
    control(name);  // throws for an unknown name
    for (QWidget* w : built_.itemWidgets.value(name)) w->setVisible(visible);
}

}  // namespace tx
