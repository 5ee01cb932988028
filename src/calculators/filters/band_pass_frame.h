#pragma once
// "Band Pass Filter": a fifth-order LC band-pass filter of five resonators, with the
// component values editable over the schematic, standard capacitors, the response chart
// and the LTspice export.
#include "calculators/filters/filter_frame_parts.h"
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
    void componentExit(QLineEdit* edit, bool capacitor, int k);
    void Design();
    void DesignConstantK();
    void ComputeResponse();

    // Setters: store the value and show it (edits, resonant frequencies, impedance labels).
    void SetC(int k, long double value);
    void SetL(int k, long double value);
    void SetFO(int k, long double value);
    void SetZimp(long double value);

    QGroupBox* rgFamily_;
    QGroupBox* rgRipple_;
    QLineEdit* edFC_;
    QLineEdit* edBW_;
    QLineEdit* edZimp_;
    QPushButton* btnStdCaps_;
    QPushButton* btnCompute_;
    std::array<QLineEdit*, 5> edC_{}, edL_{};
    std::array<QLabel*, 5> lblFO_{};
    QLabel* lblZimpIn_;
    QLabel* lblZimpOut_;
    ResponseChart* Chart1_;
    ResponseList response_;

    // C1 ... C5 (farads), L1 ... L5 (henries), resonant frequencies FO1 ... FO5 (Hz);
    // impedance (ohms), centre frequency and bandwidth (Hz), loaded Q.
    std::array<long double, 5> C_{}, L_{}, FO_{};
    long double Zimp_ = 0, FC_ = 0, BW_ = 0, QL_ = 0;
};

// The prototype coefficients and the export's family description are one for the whole
// program; tests start from fresh ones.
void resetBandPassUnitState();

}  // namespace tx
