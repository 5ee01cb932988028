#pragma once
// "Active Filters": fourth-order op-amp low, high and band pass filters of two stages for a
// corner or centre frequency and a topology, with standard capacitors, the response on a
// logarithmic chart (every point also written to chartdata.csv in the data folder) and the
// LTspice export.
#include "calculators/kit/calculator_form.h"
#include "core/filters/active_filter_design.h"
#include "core/filters/active_response.h"
#include "core/filters/filter_circuit.h"

#include <optional>

namespace tx {

class TUserActiveFilter final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserActiveFilter(QWidget* parent);

    // Draws the curve and rewrites the chart data file with every point.
    void PlotFilter(const TFilter& fl);

private:
    void btnlp_calculateClick();
    void btnScaleCapClick();
    void cboTypeSelect();
    void rgftClick();
    void btnExportClick();

    // The selected type's design from a starting capacitance (farads) and FC.
    void Design(double capacitance);
    // Shows the values of the named elements in the grid.
    void ShowValues(std::initializer_list<const char*> names);
    std::optional<ActiveFilterType> selectedType() const;

    FilterCircuit circuit_ = activeStages();
    double FC = 0;  // Hz, from the last "Calculate"
};

}  // namespace tx
