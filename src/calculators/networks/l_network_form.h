#pragma once
// The frame shared by the three L-network calculators: three inputs, one button, four
// results and the schematic of the topology. Each calculator names its controls.
#include "calculators/kit/calculator_form.h"
#include "core/networks/l_network.h"

namespace tx {

struct LNetworkLayout {
    QString frameName;  // the frame's objectName
    LNetworkTopology topology;
    QString prefix;        // "ln", "rln", "iln": controls are ed<prefix>_r1, lbl<prefix>_xl, ...
    QString buttonName;    // the Compute button's objectName
    QString orderMessage;  // shown when R1 and R2 are in the wrong order
    QString orderText;     // "R1 < R2" or "R1 > R2"
    QString networkName;   // shown under the schematic
    QString schematic;     // SVG resource
    QString resultFont;    // font family of the four result labels
};

class LNetworkFrame : public CalculatorForm {
    Q_OBJECT
public:
    LNetworkFrame(const LNetworkLayout& layout, QWidget* parent);

private:
    void computeClick();

    LNetworkLayout layout_;
};

}  // namespace tx
