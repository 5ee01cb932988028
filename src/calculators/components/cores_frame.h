#pragma once
// "RF Toroids": the data sheet of a toroid core from the component database, a resonance
// calculator that turns inductance into turns on that core, and the low-pass and high-pass
// L matching networks from Z1 up to Z2.
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/form_description.h"
#include "core/components/toroid.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tx {

// The AL of the last core selected in this run (0: none yet); it outlives the frame.
long double CoreAL();

class TUserCores final : public QWidget {
    Q_OBJECT
public:
    explicit TUserCores(QWidget* parent);

    // The frame's controls as a form description names them, for its report, Tab order and replay.
    const form::Description& description() const;

    // The objectNames of one matching-network area.
    struct NetworkNames;

    // The five values of the resonance calculator; each setter also shows its value in its edit.
    void SetF1(long double value);
    void SetL1(long double value);
    void SetC1(long double value);
    void SetZ1(long double value);
    void SetT1(long double value);

private:
    void cboCoresSelect();
    void btnCalculateClick();
    void btnClear1Click();
    void btnCalc_LCClick();
    void btnClear_LCClick();

    // The controls of one matching-network area; edits in the order F, Z1, Z2, L, turns, C.
    struct NetworkArea {
        std::array<QLineEdit*, 6> edits{};
        QLabel* xl = nullptr;
        QLabel* xc = nullptr;
    };

    QWidget* buildCoreData();
    QWidget* buildResonance();
    QWidget* buildNetwork(const NetworkNames& names, NetworkArea& area);
    void setValue(long double ResonanceValues::*field, QLineEdit* edit, long double value);
    void showNetwork(NetworkArea& area, const LMatch& match);

    ResonanceValues values_;
    QComboBox* cboCores_;
    QLabel* txtPN_;
    QLabel* txtAL_;
    QLabel* txtOD_;
    QLabel* txtID_;
    QLabel* txtHT_;
    QLabel* txtApp_;
    std::array<QLabel*, 3> lblTypes_;  // lblType1, lblType2, lblType3
    QLineEdit* edF1_;
    QLineEdit* edL1_;
    QLineEdit* edC1_;
    QLineEdit* edZ1_;
    QLineEdit* edT1_;
    NetworkArea lowPass_;
    NetworkArea highPass_;
    DesignedCircuits matches_;  // the two networks last computed
};

}  // namespace tx
