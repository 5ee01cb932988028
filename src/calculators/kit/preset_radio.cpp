// A radio group of presets whose "Other" item shows an edit that commits when it is left.
#include "calculators/kit/calculator_form.h"
#include "core/numbers/numbers.h"
#include "widgets/radio_group.h"

#include <QLineEdit>

#include <algorithm>

namespace tx {

void CalculatorForm::onPresets(const QString& group, double& value) {
    const auto found = std::find_if(built_.radios.begin(), built_.radios.end(),
                                    [&](const form::Radio* r) { return r->name == group; });
    if (found == built_.radios.end() || (*found)->presetValues.empty())
        throw std::logic_error("the form has no preset group named " + group.toStdString());
    const form::Radio& presets = **found;
    onRadio(group, [this, &presets, &value] {
        const int item = selectedIndex(radios(presets.name));
        if (item < 0) return;
        const bool other = item >= static_cast<int>(presets.presetValues.size());
        if (!other) value = presets.presetValues[static_cast<std::size_t>(item)];  // "Other" keeps the value
        if (presets.other.isEmpty()) return;
        if (other && presets.otherDoes == form::OtherEdit::ShowsValue)
            edit(presets.other)->setText(qs(formatGeneral(value)));
        setItemVisible(presets.other, other);
        if (other && presets.otherDoes == form::OtherEdit::TakesFocus) edit(presets.other)->setFocus();
    });
    if (presets.other.isEmpty()) return;
    onExit(presets.other, [this, &presets, &value] {
        if (!edit(presets.other)->isVisible()) return;  // hidden by a choice, not left by the user
        double typed = 0;
        if (read(presets.other, typed)) value = typed;
    });
}

}  // namespace tx
