#pragma once
// Pieces shared by the passive filter designers: the texts of element values, and plotting a
// response list.
#include "calculators/kit/form_description.h"
#include "core/circuits/circuit.h"
#include "core/filters/filter_circuit.h"
#include "core/filters/ladder_response.h"
#include "widgets/radio_group.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace tx {

class ResponseChart;

// Writes an element of the design's Circuit into its edit as the designer of `topology` shows
// it ("140.51 pF", "0.02509 uH", see shownDecimals). The edit remembers the text.
void showElement(QLineEdit* edit, const CircuitElement& element, FilterTopology topology);

// The value the user typed into a component edit, by the letter rule (throws when it is no
// number); nothing when the edit still holds what showElement() wrote, since reading that
// back would only lose precision, or when it was never written and is still empty.
std::optional<long double> typedValue(const QLineEdit* edit);
// Whether showElement() ever wrote into the edit.
bool wasShown(const QLineEdit* edit);

// Sweeps the circuit's ladder into `list` (see analyseLadder) and redraws the chart: loss and
// SWR against frequency, the loss while the helper thread finishes the SWR. On another span
// than the list's 1 to 30 MHz the chart shows the same analysis on that span. When a point's
// analysis throws, the chart keeps the curves and the span it had.
void sweepAndPlot(ResponseChart* chart, const FilterCircuit& circuit, ResponseList& list,
                  std::mt19937_64* elementLoss = nullptr, const SweepSpan& chartSpan = kFilterSweep);

// The choice beside a response chart of the span it shows: "1–30 MHz" (the frame's sweep, at
// start) or "Around the design".
inline constexpr const char* kSpanChoice = "rgSpan";
form::Item withSpanChoice(form::Chart chart);
// The span the chart shows for the choice made: 0.5x to 2x the design's frequency (Hz) around a
// design; the frame's sweep otherwise, and for a design without a frequency.
SweepSpan chartSpan(int choice, long double designHz);

}  // namespace tx
