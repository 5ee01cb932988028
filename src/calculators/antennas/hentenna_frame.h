#pragma once
// "Hentenna": the loop's total length, height, width and matching section for a frequency
// and unit, with its NEC deck.
#include "calculators/kit/bound_value.h"
#include "calculators/kit/calculator_form.h"

namespace tx {

class TUserHentenna final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserHentenna(QWidget* parent);

    double Frequency() const { return frequency_; }
    double UOM() const { return uom_; }
    double AntLength() const { return length_; }
    double AntHeight() const { return height_; }
    double AntWidth() const { return width_; }
    double AntMatch() const { return match_; }
    void setFrequency(double value) { frequency_ = value; }
    void setUOM(double value) { uom_ = value; }
    void setAntLength(double value) { shownLength_.set(value); }
    void setAntHeight(double value) { shownHeight_.set(value); }
    void setAntWidth(double value) { shownWidth_.set(value); }
    void setAntMatch(double value) { shownMatch_.set(value); }

private:
    void edFreqExit();
    void rgUOMClick();
    void btnComputeClick();
    void btnHentennaNecClick();

    double frequency_ = 0, uom_ = 1.0;
    double length_ = 0, height_ = 0, width_ = 0, match_ = 0;
    BoundValue<double> shownLength_{length_, control("lblLength"), "%.4f"};
    BoundValue<double> shownHeight_{height_, control("lblHeight"), "%.4f"};
    BoundValue<double> shownWidth_{width_, control("lblWidth"), "%.4f"};
    BoundValue<double> shownMatch_{match_, control("lblMatch"), "%.4f"};
};

}  // namespace tx
