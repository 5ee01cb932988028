#pragma once
// "Band Pass Filter": a fifth-order LC band-pass filter of five resonators, with the
// component values editable over the schematic, standard capacitors, the response chart
// and the LTspice export.
#include "calculators/filters/filter_frame_parts.h"
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class ResponseChart;

class TUserBandPass final : public QWidget {
    Q_OBJECT
public:
    explicit TUserBandPass(QWidget* parent);

private:
    void rgFamilyClick();
    void rgRippleClick();
    void btnComputeClick();
    void btnStdCapsClick();
    void btnExportClick();
    void componentExit(size_t i);
    void Design();
    void ComputeResponse();

    // Setters: store the value and show it (its edit and its resonator's frequency, the
    // resonant frequency label, the impedance labels).
    void SetElement(size_t i, long double value);
    void SetFO(size_t k, long double value);
    void SetZimp(long double value);

    QGroupBox* rgFamily_;
    QGroupBox* rgRipple_;
    QLineEdit* edFC_;
    QLineEdit* edBW_;
    QLineEdit* edZimp_;
    QPushButton* btnStdCaps_;
    QPushButton* btnCompute_;
    std::array<QLineEdit*, 10> edits_{};  // by element of the circuit: edC1, edL1, edC2, ...
    std::array<QLabel*, 5> lblFO_{};
    QLabel* lblZimpIn_;
    QLabel* lblZimpOut_;
    ResponseChart* Chart1_;
    ResponseList response_;

    // The designed ladder: its ten elements, the impedance (source and load), the centre
    // frequency and the bandwidth.
    FilterCircuit circuit_ = bandPassLadder(0);
};

// The prototype coefficients and the export's family description are one for the whole
// program; tests start from fresh ones.
void resetBandPassUnitState();

}  // namespace tx
