#pragma once
// The base of every calculator frame: builds the frame from its form description and lets
// the frame's handlers bind, read and show by objectName. Every binding runs its handler
// through the guard; asking for a name the form does not have throws std::logic_error.
#include "calculators/kit/bindings.h"
#include "calculators/kit/form_builder.h"
#include "calculators/kit/form_description.h"
#include "calculators/kit/number_check.h"
#include "calculators/kit/number_io.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class CalculatorForm : public QWidget {
    Q_OBJECT
public:
    CalculatorForm(form::Description description, QWidget* parent);

    const form::Description& description() const { return description_; }
    // The input rows in the order of the description.
    const std::vector<const form::Input*>& inputs() const { return built_.inputs; }

    using QWidget::show;  // beside the protected show() of a number below

    // The named control as W; throws when the form has no such control of that class.
    template <typename W = QWidget>
    W* control(const QString& name) const {
        if (auto* w = qobject_cast<W*>(built_.byName.value(name))) return w;
        throw noControl(W::staticMetaObject.className(), name);
    }

protected:
    QLineEdit* edit(const QString& name) const;
    QLabel* label(const QString& name) const;
    QComboBox* combo(const QString& name) const;
    QGroupBox* radios(const QString& name) const;  // a radio group
    QPushButton* button(const QString& name) const;

    // Bindings, each run through the guard.
    void onClick(const QString& button, std::function<void()> handler);  // button, check box, radio button
    void onSelect(const QString& combo, std::function<void()> handler);  // the user picks an item
    void onRadio(const QString& group, std::function<void()> handler);   // the user clicks a radio button
    void onChange(const QString& edit, std::function<void()> handler);   // every change of the text
    void onExit(const QString& control, std::function<void()> handler);  // the control loses the focus
    void onSlide(const QString& slider, std::function<void()> handler);  // a track bar's position changes
    // Binds a group of presets (Radio::presets) to the value its choice sets; the value must
    // outlive the frame (a unit state). Defined in preset_radio.cpp.
    void onPresets(const QString& group, double& value);

    // Reads an input row with its own inline check (message and focus rule).
    bool read(const QString& input, double& value) const;
    bool read(const QString& input, long double& value) const;
    NumberCheck checkOf(const QString& input) const;
    // read() of an input that declares its quantity, converted from the unit its text is
    // written in (its unit box's or its declared one) to the SI base: "14.2" in MHz reads
    // 14.2e6. Nothing when the check fails (its message shown as read() shows it).
    std::optional<double> readSi(const QString& input) const;
    bool readSi(const QString& input, double& siValue) const;

    // showNumber() on the named label or edit.
    void show(const QString& name, std::string_view pattern, long double value, const QString& suffix = {});
    // Shows a value given in the SI base unit as the named result or input declares: a result
    // in its unit with its pattern (shows()) or with an SI prefix (showsSi()), an input in the
    // unit its text is written in, with up to 15 significant digits.
    void showSi(const QString& name, long double siValue);
    // The unit of item `index` of a unit choice (an input's unit box, a combo box or radio
    // group declaring its items as units); throws std::logic_error for no such item.
    const Unit& unitAt(const QString& choice, int index) const;

    // Shows or hides every widget of the named item (caption and unit texts too).
    void setItemVisible(const QString& name, bool visible);

private:
    static std::logic_error noControl(const char* className, const QString& name);
    const form::Input& inputRow(const QString& input) const;
    const Unit& unitOfInput(const form::Input& in) const;

    form::Description description_;
    form::BuiltControls built_;
};

}  // namespace tx
