#pragma once
// "Elliptic Filter": a fifth-order elliptic (Cauer) LC low-pass filter from tables of
// normalised values, with the component values editable over the schematic, the notch
// and 3 dB frequencies, standard capacitors and the LTspice export.
#include "calculators/filters/filter_frame_parts.h"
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
    void componentExit(QLineEdit* edit, bool capacitor, int k);
    void ShowNotchesAndResponse();
    void ComputeResponse();

    // Setters: store the value and show it.
    void SetC(int k, long double value);
    void SetL(int k, long double value);
    void SetFO(int k, long double value);
    void SetFC(long double value);

    QLineEdit* edFreq_;
    QLineEdit* edRF1_;
    QCheckBox* CheckBox1_;
    QGroupBox* RadioGroup1_;
    QGroupBox* RadioGroup2_;
    std::array<QLineEdit*, 5> edC_{};
    std::array<QLineEdit*, 2> edL_{};
    std::array<QLabel*, 2> lbF_{};
    QLabel* lbFC_;
    ResponseChart* Chart1_;
    ResponseList response_;

    // C1 ... C5 (farads), L1 and L2 (henries), notch frequencies (Hz), the 3 dB cut-off
    // (MHz), the design frequency (Hz) and impedance (ohms).
    std::array<long double, 5> C_{};
    std::array<long double, 2> L_{}, FO_{};
    long double FC_ = 0, Freq_ = 0, ZR_ = 0;
};

// The filter description (the export's name) is one for the whole program.
void resetEllipticalUnitState();

}  // namespace tx
