#pragma once
// Tools > Component Stress: what each element of the hosted calculator's designed circuit has
// to stand when a given power reaches the load (componentStress()), one row per element, the
// largest voltage and the largest current standing out; Copy and Print as for a calculator.
#include "calculators/kit/calculator_report.h"
#include "calculators/kit/designed_circuit.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tx {

class TStressDialog final : public QDialog {
    Q_OBJECT
public:
    // `design` gives the hosted calculator's circuits whenever Compute is pressed.
    TStressDialog(std::function<DesignedCircuits()> design, QWidget* parent);

    // Shows the circuits the calculator has now, titled for it, and leaves the table as it was.
    void open(const QString& calculatorTitle);
    // The dialog's inputs, its summary and its table, as a calculator's report.
    CalculatorReport report() const;

private:
    void btnStressComputeClick();
    void clearTable();

    std::function<DesignedCircuits()> design_;
    QString title_;
    QLineEdit* edStressPower;
    QComboBox* cboStressCircuit;
    QPushButton* btnStressCompute;
    QLabel* lblStressAt;
    QLabel* lblStressPorts;  // the largest voltage at the source side and across the load
    QTableWidget* tblStress;
    QLabel* lblStressSummary;
};

}  // namespace tx
