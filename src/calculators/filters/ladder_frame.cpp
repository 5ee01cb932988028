#include "calculators/filters/ladder_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/kit/bindings.h"
#include "calculators/kit/designed_circuit.h"
#include "core/circuits/designed_circuits.h"
#include "core/filters/standard_values.h"
#include "shell/services/app_state.h"
#include "widgets/radio_group.h"
#include "widgets/response_chart.h"

#include <QLineEdit>

namespace tx {

EditableLadderFrame::EditableLadderFrame(form::Description description, FilterCircuit shape,
                                         const QStringList& editNames, QWidget* parent)
    : CalculatorForm(std::move(description), parent), circuit_(std::move(shape)) {
    for (const QString& name : editNames) edits_.push_back(edit(name));
    for (size_t i = 0; i < edits_.size(); ++i) onExit(editNames[int(i)], [this, i] { componentExit(i); });
    Chart1_ = control<ResponseChart>("Chart1");
    registerDesignedCircuits(this, [this] { return ladderDesign(circuit_); });
    onRadio(kSpanChoice, [this] {
        if (designHz_ > 0) ComputeResponse();
    });
}

SweepSpan EditableLadderFrame::shownSpan() const { return chartSpan(selectedIndex(radios(kSpanChoice)), designHz_); }

void EditableLadderFrame::componentExit(size_t i) {
    // An untouched edit keeps the value's full precision; one never written is left alone.
    if (const auto value = typedValue(edits_[i]))
        SetElement(i, *value);
    else if (!wasShown(edits_[i]))
        return;
    ComputeResponse();
}

Circuit EditableLadderFrame::designedCircuit() const { return filterCircuit(circuit_); }

void EditableLadderFrame::showElement(size_t i, const Circuit& parts) {
    tx::showElement(edits_[i], *parts.find(circuit_.elements[i].name), circuit_.topology);
}

void EditableLadderFrame::SetElement(size_t i, long double value) {
    circuit_.elements[i].value = value;
    const Circuit parts = designedCircuit();
    showElement(i, parts);
    if (const auto k = resonatorToRetune(circuit_, i))
        SetFO(*k, resonatorFrequency(parts, circuit_, resonators(circuit_)[*k]));
}

void EditableLadderFrame::showElements() {
    const Circuit parts = designedCircuit();
    for (size_t i = 0; i < edits_.size(); ++i) showElement(i, parts);
}

void EditableLadderFrame::showResonators() {
    const Circuit parts = designedCircuit();
    const std::vector<LadderBranch> pairs = resonators(circuit_);
    for (size_t k = 0; k < pairs.size(); ++k) SetFO(k, resonatorFrequency(parts, circuit_, pairs[k]));
}

void EditableLadderFrame::snapCapacitorsToStandardValues() {
    for (size_t i = 0; i < edits_.size(); ++i)
        if (circuit_.elements[i].kind == ElementKind::Capacitor)
            SetElement(i, NearestStandardValue(circuit_.elements[i].value, app().standardCapacitorValues));
}

}  // namespace tx
