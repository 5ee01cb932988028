#pragma once
// "PCB Transmission Lines": microstrip, stripline, coplanar waveguide with and without a lower
// ground, and coupled microstrip, each analysed from its width or synthesised for an impedance.
#include "calculators/kit/calculator_form.h"
#include "core/lines/coupled_microstrip.h"
#include "core/lines/line_result.h"

#include <map>

namespace tx {

class TUserPcbLines final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserPcbLines(QWidget* parent);

private:
    void rgpcb_typeClick();
    void btnpcb_analyseClick();
    void btnpcb_synthClick();

    int lineType() const;
    // Reads the named inputs in order, each in SI; false after the first bad one.
    bool readAll(const QStringList& names, std::map<QString, double>& si) const;
    void refuse(const LineInputError& error);
    void showLine(const LineResult& line);
    void showCoupled(const CoupledLineResult& pair);
};

}  // namespace tx
