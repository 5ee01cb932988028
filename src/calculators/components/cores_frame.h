#pragma once
// "RF Toroids": the data sheet of a toroid core from the component database, a resonance
// calculator that turns inductance into turns on that core, and the low-pass and high-pass
// L matching networks from Z1 up to Z2.
#include "calculators/kit/bound_value.h"
#include "calculators/kit/calculator_form.h"
#include "calculators/kit/designed_circuit.h"
#include "core/components/toroid.h"

namespace tx {

// The AL of the last core selected in this run (0: none yet); it outlives the frame.
long double CoreAL();

class TUserCores final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserCores(QWidget* parent);

    // The objectNames of one matching-network area.
    struct NetworkNames;

    // The five values of the resonance calculator; each setter also shows its value in its edit.
    void SetF1(long double value) { f1_.set(value); }
    void SetL1(long double value) { l1_.set(value); }
    void SetC1(long double value) { c1_.set(value); }
    void SetZ1(long double value) { z1_.set(value); }
    void SetT1(long double value) { t1_.set(value); }

private:
    void cboCoresSelect();
    void btnCalculateClick();
    void btnClear1Click();
    void btnCalc_LCClick();
    void btnClear_LCClick();
    void showNetwork(const NetworkNames& names, const LMatch& match, const Circuit& circuit);

    ResonanceValues values_;
    BoundValue<long double> f1_{values_.F, control("edF1"), "%.2f"};
    BoundValue<long double> l1_{values_.L, control("edL1"), "%.2f"};
    BoundValue<long double> c1_{values_.C, control("edC1"), "%.2f"};
    BoundValue<long double> z1_{values_.Z, control("edZ1"), "%.2f"};
    BoundValue<long double> t1_{values_.T, control("edT1"), "%.2f"};
    DesignedCircuits matches_;  // the two networks last computed
};

}  // namespace tx
