#pragma once
// The base of the LC ladder filter frames whose component values stand in edits over the
// schematic (band pass, elliptic): the designed ladder, its edits by element, and what follows
// when the user edits a value, snaps the capacitors or redesigns.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/circuit.h"
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"

#include <QStringList>

#include <vector>

class QLineEdit;

namespace tx {

class ResponseChart;

class EditableLadderFrame : public CalculatorForm {
    Q_OBJECT
protected:
    // `shape`: the ladder before any design; `editNames` the edits of its elements, in the
    // elements' order. Leaving an edit runs componentExit.
    EditableLadderFrame(form::Description description, FilterCircuit shape, const QStringList& editNames,
                        QWidget* parent);

    // The design as the Circuit its edits, its export and the component stress show.
    Circuit designedCircuit() const;
    // Stores an element's value and shows it in its edit, retuning its resonator.
    void SetElement(size_t i, long double value);
    // Every element of the design's Circuit in its edit.
    void showElements();
    // Each resonator's frequency, from the design's Circuit, through SetFO.
    void showResonators();
    // Each capacitor moved to the nearest standard value.
    void snapCapacitorsToStandardValues();

    // The span the chart shows: the sweep, or the chosen span around designHz_.
    SweepSpan shownSpan() const;

    // Shows resonator k's frequency (Hz).
    virtual void SetFO(size_t k, long double value) = 0;
    // Analyses the circuit and plots the response.
    virtual void ComputeResponse() = 0;

    FilterCircuit circuit_;
    std::vector<QLineEdit*> edits_;  // by element of the circuit
    ResponseChart* Chart1_ = nullptr;
    ResponseList response_;
    long double designHz_ = 0;  // the frequency of the last design, 0 before any

private:
    void componentExit(size_t i);
    // Element i of the ladder, as `parts` (the design's Circuit) holds it, in its edit.
    void showElement(size_t i, const Circuit& parts);
};

}  // namespace tx
