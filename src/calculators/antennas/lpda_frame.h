#pragma once
// "LPDA Design": a log-periodic dipole array for a frequency range, with its results grid,
// text report and pictures.
#include "calculators/kit/calculator_form.h"

#include <QDateTime>

#include <functional>

namespace tx {

class TUserLPDA final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserLPDA(QWidget* parent);

    double Taper() const { return taper_; }
    double OptimalSpacing() const { return optimalSpacing_; }
    double Spacing() const { return spacing_; }
    double Diameter() const { return diameter_; }
    double F1() const { return f1_; }
    double Fn() const { return fn_; }
    double Zo() const { return zo_; }
    void setTaper(double value);
    void setOptimalSpacing(double value);
    void setSpacing(double value);

private:
    void edF1Exit();
    void edFNExit();
    void edZOExit();
    void edDiameterExit();
    void rbMMClick();
    void rbInchesClick();
    void tbTaperTracking();
    void tbSpacingTracking();
    void btnMakeClick();

    double taper_ = 0.85, optimalSpacing_ = 0, spacing_ = 0.068, diameter_ = 0;
    double f1_ = 0, fn_ = 0, zo_ = 50;
};

// The clock of the report's date line (tests set a fixed one).
void setLpdaClock(std::function<QDateTime()> clock);

}  // namespace tx
