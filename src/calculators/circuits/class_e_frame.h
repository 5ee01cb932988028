#pragma once
// "Class E Amplifier": a single-ended class-E stage with its output pi network and
// second-harmonic trap, from eight inputs.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class TUserClassE final : public QWidget {
    Q_OBJECT
public:
    explicit TUserClassE(QWidget* parent);

private:
    void btnCalcClick();

    QLineEdit *txtPower_, *txtSupplyVoltage_, *txtQ_, *txtSatVolt_, *txtRDS_, *txtFreq_, *txtCoss_, *txtNumDev_;
    QLabel *RL_, *TotalC_, *C1_, *C2_, *L2_, *C3_, *C4_, *C5_, *L3_, *L1_;
    QPushButton* btnCalc_;
};

}  // namespace tx
