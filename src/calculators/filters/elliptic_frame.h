#pragma once
// "Elliptic Filter": a fifth-order elliptic (Cauer) LC low-pass filter from tables of
// normalised values, with the component values editable over the schematic, the notch
// and 3 dB frequencies, standard capacitors and the LTspice export.
#include "calculators/filters/filter_frame_parts.h"
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tx {

class ResponseChart;

class TUserElliptical final : public QWidget {
    Q_OBJECT
public:
    explicit TUserElliptical(QWidget* parent);

    long double FC() const { return FC_; }  // 3 dB cut-off, MHz

private:
    void btnComputeClick();
    void btn5CapsClick();
    void CheckBox1Click();
    void btnExportClick();
    void componentExit(size_t i);
    void ShowNotchesAndResponse();
    void ComputeResponse();

    // Setters: store the value and show it (an element in its edit, retuning its notch).
    void SetElement(size_t i, long double value);
    void SetFO(size_t k, long double value);
    void SetFC(long double value);

    QLineEdit* edFreq_;
    QLineEdit* edRF1_;
    QCheckBox* CheckBox1_;
    QGroupBox* RadioGroup1_;
    QGroupBox* RadioGroup2_;
    std::array<QLineEdit*, 7> edits_{};  // by element of the circuit: Edc1, edL1, edC2, edC3, edL2, edC4, edC5
    std::array<QLabel*, 2> lbF_{};
    QLabel* lbFC_;
    ResponseChart* Chart1_;
    ResponseList response_;

    // The designed ladder (its elements, design frequency and impedance) and the 3 dB
    // cut-off found in its response (MHz).
    FilterCircuit circuit_ = ellipticLadder(0);
    long double FC_ = 0;
};

// The filter description (the export's name) is one for the whole program.
void resetEllipticalUnitState();

}  // namespace tx
