#pragma once
// What the LC ladder filter frames share: the page they open with, the bold font of the
// values drawn over a schematic, and the base of the frames whose component values stand
// in edits over the schematic (band pass, elliptic): the designed ladder, its edits by
// element, and what follows when the user edits a value, snaps the capacitors or redesigns.
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"

#include <QFont>
#include <QWidget>

#include <vector>

class QLineEdit;
class QVBoxLayout;

namespace tx {

class ResponseChart;

// Names and styles the frame in the frames' font at `fontPixels`, and gives it the page its
// parts stack in (no margins, `spacing` between parts).
QVBoxLayout* openFilterFrame(QWidget* frame, const QString& name, int fontPixels, int spacing);

// A bold font of the family at the pixel size, for the values drawn over a schematic.
QFont boldFont(const QString& family, int pixelSize);

class EditableLadderFrame : public QWidget {
    Q_OBJECT
protected:
    // `shape`: the ladder before any design; its elements give the edits their order.
    EditableLadderFrame(FilterCircuit shape, QWidget* parent);

    // Runs componentExit when the user leaves an edit; once every edit exists.
    void bindComponentEdits();

    // Stores an element's value and shows it in its edit, retuning its resonator.
    void SetElement(size_t i, long double value);
    // Every element of the circuit in its edit.
    void showElements();
    // Each resonator's frequency through SetFO.
    void showResonators();
    // Each capacitor moved to the nearest standard value.
    void snapCapacitorsToStandardValues();

    // Shows resonator k's frequency (Hz).
    virtual void SetFO(size_t k, long double value) = 0;
    // Analyses the circuit and plots the response.
    virtual void ComputeResponse() = 0;

    FilterCircuit circuit_;
    std::vector<QLineEdit*> edits_;  // by element of the circuit
    ResponseChart* Chart1_ = nullptr;
    ResponseList response_;

private:
    void componentExit(size_t i);
};

}  // namespace tx
