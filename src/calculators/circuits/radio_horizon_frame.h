#pragma once
// "Radio Horizion": line-of-sight distance and radio horizon for an antenna height.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

// Back to kilometres, metres and no unit text (the units otherwise outlive the frame).
void resetRadioHorizonUnits();

class TUserRadioHorizion final : public QWidget {
    Q_OBJECT
public:
    explicit TUserRadioHorizion(QWidget* parent);

private:
    void cboDistanceSelect();
    void cboHeightUnitSelect();
    void btnCalculateClick();
    void btnResetClick();

    QComboBox* cboDistance_;
    QLineEdit* edHeight_;
    QComboBox* cboHeightUnit_;
    QPushButton* btnCalculate_;
    QPushButton* btnReset_;
    QLabel* lblResult_;
};

}  // namespace tx
