#pragma once
// "Load Matching": a load R + jX at a frequency, or the load a Touchstone sweep measured,
// matched to a real source resistance by every L network and by a single shunt stub; each
// network's parts (as designed or snapped to an E-series), its SWR at the frequency and
// across the band, the selected network's path on a Smith chart, and its export to LTspice.
#include "calculators/kit/calculator_form.h"
#include "core/networks/complex_load_match.h"
#include "core/networks/one_port_sweep.h"
#include "core/networks/stub_match.h"

#include <complex>
#include <memory>
#include <optional>
#include <vector>

class QDragEnterEvent;
class QDropEvent;

namespace tx {

class TUserLoadMatch final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserLoadMatch(QWidget* parent);

    // Reads the Touchstone file as the Open button's dialog or a drop does.
    void openSweep(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What the last Match found, for the tables, the charts and the export.
    struct Match {
        std::complex<double> load;  // at f
        double f = 0, r0 = 0;
        std::shared_ptr<const OnePortSweep> sweep;  // the band's load when measured
        std::vector<LSolution> designed;
        std::vector<StubSolution> stubs;
    };

    void openClick();
    void matchClick();
    void exportClick();
    std::optional<Match> readMatch();
    void showMatch();              // the tables for the present part series
    void selectSolution(int row);  // everywhere: table, Smith chart, SWR chart, export
    void clearResults();
    void showTrace(double r0);                         // the sweep's points against r0
    LSolution shown(const LSolution& designed) const;  // with the chosen series' parts

    std::shared_ptr<const OnePortSweep> sweep_;
    std::optional<Match> match_;
    int selected_ = -1;
};

}  // namespace tx
