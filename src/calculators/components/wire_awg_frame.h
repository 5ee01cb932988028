#pragma once
// "Wire AWG": the data of a wire gauge from the component database and the voltage drop
// along a run of that wire.
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace tx {

class TUserWireAWG final : public QWidget {
    Q_OBJECT
public:
    explicit TUserWireAWG(QWidget* parent);

private:
    void cboWireAWGSelect();
    void btnawg_computeClick();

    QComboBox* cboWireAWG_;
    std::array<QLabel*, 9> dataLabels_;  // lblawg_dia_in ... lblawg_force, in column order
    QLabel* lblawg_ohmsft_;
    QGroupBox* gbCalc_;
    QLineEdit* edawg_V_;
    QLineEdit* edawg_I_;
    QLineEdit* edawg_L_;
    QGroupBox* rgawg_uom_;
    QLabel* lblAWG_drop_;
    QLabel* lblawg_vload_;
};

}  // namespace tx
