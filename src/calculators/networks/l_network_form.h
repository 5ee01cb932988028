#pragma once
// The frame shared by the three L-network calculators: three inputs, one button, four
// results and the schematic of the topology. Each calculator names its controls.
#include "core/networks/l_network.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

struct LNetworkFrameSpec {
    LNetworkTopology topology;
    QString prefix;        // "ln", "rln", "iln": controls are ed<prefix>_r1, lbl<prefix>_xl, ...
    QString buttonName;    // the Compute button's objectName
    QString orderMessage;  // shown when R1 and R2 are in the wrong order
    QString orderText;     // "R1 < R2" or "R1 > R2"
    QString networkName;   // shown under the schematic
    QString schematic;     // SVG resource
    QString resultFont;    // font family of the four result labels
};

class LNetworkFrame : public QWidget {
    Q_OBJECT
public:
    LNetworkFrame(const LNetworkFrameSpec& spec, QWidget* parent);

private:
    void computeClick();

    LNetworkFrameSpec spec_;
    QLineEdit* edR1_;
    QLineEdit* edR2_;
    QLineEdit* edFreq_;
    QPushButton* btnCompute_;
    QLabel* lblXL_;
    QLabel* lblXC1_;
    QLabel* lblL_;
    QLabel* lblC1_;
};

}  // namespace tx
