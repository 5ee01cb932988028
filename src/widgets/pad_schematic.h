#pragma once
// A resistive two-port drawn from its Circuit, each resistor labelled with its name and value:
// "in" on the left, "out" on the right and "mid" between them when the circuit has it. An
// element to ground stands at its node; one between two nodes lies along the top line, except
// one from "in" to "out" past a middle node, which bridges over it. Ink and paper follow the
// palette's text and base colours, as the other schematics do.
#include "core/circuits/circuit.h"
#include "widgets/scaled_drawing.h"

#include <QStringList>

namespace tx {

class PadSchematic : public ScaledDrawing {
    Q_OBJECT
public:
    explicit PadSchematic(QWidget* parent = nullptr);

    // valueTexts: one per element, in the circuit's order (an empty text: the name alone).
    void setCircuit(Circuit circuit, QStringList valueTexts);
    // "R1 292.4 Ω", one per element, as drawn.
    QStringList labels() const;

protected:
    void draw(QPainter& p) override;

private:
    Circuit circuit_;
    QStringList values_;
};

}  // namespace tx
