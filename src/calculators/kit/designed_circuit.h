#pragma once
// The circuit a hosted calculator has designed, for the main window's component stress and
// tolerance dialogs. A frame registers one function that returns its design as it stands
// (computed, or as edited in its component edits); the main window asks for it through the
// frame and never reads the frame's controls.
#include "core/circuits/circuit.h"
#include "core/filters/filter_circuit.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tx {

struct DesignedCircuit {
    QString name;                         // which of the frame's networks ("Low-pass branch"); empty for its only one
    Circuit circuit;                      // what the stress is computed on
    std::optional<FilterCircuit> ladder;  // a passive ladder filter: what part tolerances are drawn on
};
using DesignedCircuits = std::vector<DesignedCircuit>;

// A passive ladder filter as both: its Circuit with its pass band, and the ladder itself.
// Nothing before a design (no design frequency).
DesignedCircuits ladderDesign(const FilterCircuit& ladder, const QString& name = {});

// Registers the frame's design; `design` returns nothing (an empty list) before there is one.
void registerDesignedCircuits(QWidget* frame, std::function<DesignedCircuits()> design);

// The frame's design now; empty without a registration, before a design, or when building it
// throws (a value the designer refuses).
DesignedCircuits designedCircuits(const QWidget* frame);

// Sent (from the event loop) after a click, a choice or the leaving of an edit in the frame,
// when its design may have changed.
class DesignedCircuitNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void mayHaveChanged();
};

// The frame's notice, or none without a registration; asked for once the frame is built.
DesignedCircuitNotice* designedCircuitNotice(const QWidget* frame);

}  // namespace tx
