#pragma once
// The frame shared by the matching-network calculators (the three L networks, pi, split
// capacitor, three element): R1, R2, frequency and perhaps a fourth input, one button, the
// reactances and element values, and the schematic. Each calculator names its controls and
// brings its checks and formulas.
#include "calculators/kit/calculator_form.h"
#include "core/circuits/circuit.h"
#include "core/networks/l_network.h"
#include "core/networks/matching_network.h"

#include <functional>
#include <optional>

namespace tx {

// The controls by role; the L networks have no fourth input, XC2 or C2 (empty names).
struct NetworkControlNames {
    QString r1{}, r2{}, freq{}, fourth{}, button{};
    QString xl{}, xc1{}, xc2{}, l{}, c1{}, c2{};
};

// The network for the parsed R1, R2, frequency (MHz) and fourth input (0 without one), or
// nothing when a range check refused them after showing its message.
using NetworkDesign =
    std::function<std::optional<MatchingNetwork>(long double r1, long double r2, long double mhz, long double fourth)>;
// The designed network as a circuit for the same accepted inputs.
using NetworkCircuit = std::function<Circuit(long double r1, long double r2, long double mhz, long double fourth)>;

struct MatchingNetworkLayout {
    QString frameName;
    QString description;  // across the top
    NetworkControlNames names;
    QString fourthCaption{};  // empty without a fourth input
    QString orderText;        // "R1 < R2" or "R1 > R2", under the schematic
    QString networkName;      // under the schematic
    QString schematic;        // SVG resource
    QString resultFont;       // font family of the result labels
    QString resultInitial{};
    bool extendedInputs = false;  // read to extended precision (no double-range limit)
    bool nestedGrids = false;     // picture beside the inputs, results below in rows of two
    NetworkDesign design;
    NetworkCircuit circuit;
};

// An L network described by its control prefix ("ln": edln_r1, lblln_xl, ...).
struct LNetworkLayout {
    QString frameName;
    LNetworkTopology topology;
    QString prefix;
    QString buttonName;
    QString orderMessage;  // shown when R1 and R2 are in the wrong order
    QString orderText;
    QString networkName;
    QString schematic;
    QString resultFont;
};

// "Computes the reactance, capaitance, and inductance needed to match ... where <orderText>."
QString matchingNetworkDescription(const QString& orderText);

class MatchingNetworkFrame : public CalculatorForm {
    Q_OBJECT
public:
    MatchingNetworkFrame(MatchingNetworkLayout layout, QWidget* parent);
    MatchingNetworkFrame(const LNetworkLayout& layout, QWidget* parent);

private:
    void computeClick();

    MatchingNetworkLayout layout_;
    std::optional<Circuit> designed_;  // the network last computed
};

}  // namespace tx
