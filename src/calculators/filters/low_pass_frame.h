#pragma once
// "Low Pass Filter": a fifth-order LC low-pass filter for 50 ohms, redesigned on every
// keystroke in the frequency edit, with its response chart and LTspice export.
#include "calculators/kit/form_description.h"
#include "core/filters/ladder_response.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class ResponseChart;

class TUserLowPass final : public QWidget {
    Q_OBJECT
public:
    explicit TUserLowPass(QWidget* parent);

    // The frame's controls as a form description names them, for its report, Tab order and replay.
    const form::Description& description() const;

    // The 3 dB frequency (MHz) found by the last response analysis; not displayed.
    long double FC() const { return FC_; }

private:
    void gbFilterClick();
    void edFreqChange();
    void btnPlotClick();
    void btnExportClick();
    void Design();
    void ShowComponents();
    void ComputeResponse();

    QGroupBox* gbFilter_;
    QGroupBox* gbRipple_;
    QLineEdit* edFreq_;
    QLabel* lblC1_;
    QLabel* lblL1_;
    QLabel* lblC2_;
    QLabel* lblL2_;
    QLabel* lblC3_;
    ResponseChart* Chart1_;
    ResponseList response_;
    long double FC_ = 0;
};

}  // namespace tx
