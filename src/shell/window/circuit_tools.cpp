#include "shell/window/circuit_tools.h"

#include "calculators/kit/designed_circuit.h"
#include "shell/services/guard.h"
#include "shell/window/stress_dialog.h"
#include "shell/window/tolerance_dialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace tx {

CircuitTools::CircuitTools(QWidget* window, QMenuBar* bar) : QObject(window), window_(window) {
    QMenu* tools = bar->addMenu("&Tools");
    tools->setObjectName("Tools1");
    ComponentStress1 = tools->addAction("Component &Stress…");
    ComponentStress1->setObjectName("ComponentStress1");
    Tolerance1 = tools->addAction("&Tolerance…");
    Tolerance1->setObjectName("Tolerance1");
    connect(ComponentStress1, &QAction::triggered, this, [this] { guarded([this] { ComponentStress1Click(); }); });
    connect(Tolerance1, &QAction::triggered, this, [this] { guarded([this] { Tolerance1Click(); }); });
    connect(tools, &QMenu::aboutToShow, this, &CircuitTools::refresh);
    refresh();
}

void CircuitTools::host(QWidget* frame, const QString& title) {
    frame_ = frame;
    title_ = title;
    if (frmStress) frmStress->close();
    if (frmTolerance) frmTolerance->close();
    if (frame) {
        if (DesignedCircuitNotice* notice = designedCircuitNotice(frame))
            connect(notice, &DesignedCircuitNotice::mayHaveChanged, this, &CircuitTools::refresh);
        // A frame gone (and one that failed to build in its place) has no design. The frame is
        // not asked: QWidget signals its destruction before the pointer to it is cleared, once
        // the frame's own members are gone.
        connect(frame, &QObject::destroyed, this, [this] {
            frame_ = nullptr;
            refresh();
        });
    }
    refresh();
}

void CircuitTools::refresh() {
    const DesignedCircuits circuits = designedCircuits(frame_);
    ComponentStress1->setEnabled(!circuits.empty());
    Tolerance1->setEnabled(
        std::any_of(circuits.begin(), circuits.end(), [](const DesignedCircuit& c) { return c.ladder.has_value(); }));
}

bool CircuitTools::busy() const { return frmTolerance && frmTolerance->running(); }

void CircuitTools::ComponentStress1Click() {
    if (!frmStress) frmStress = new TStressDialog([this] { return designedCircuits(frame_); }, window_);
    frmStress->open(title_);
}

void CircuitTools::Tolerance1Click() {
    if (!frmTolerance) frmTolerance = new TToleranceDialog([this] { return designedCircuits(frame_); }, window_);
    frmTolerance->open(title_);
}

}  // namespace tx
