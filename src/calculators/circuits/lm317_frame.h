#pragma once
// "LM317 Regulator": of R1, R2 and the output voltage the user fills in two and "Compute"
// finds the third.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tx {

class TUserLM317 final : public QWidget {
    Q_OBJECT
public:
    explicit TUserLM317(QWidget* parent);

private:
    void btnComputeClick();
    void btnClearClick();

    QLineEdit* edR1_;
    QLineEdit* edR2_;
    QLineEdit* edVolts_;
    QPushButton* btnCompute_;
    QPushButton* btnClear_;
};

}  // namespace tx
