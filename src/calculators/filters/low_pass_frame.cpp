#include "calculators/filters/low_pass_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ladder_frame.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/frame_controls.h"
#include "calculators/kit/frame_kit.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/lowpass_design.h"
#include "core/filters/standard_values.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/calculator_layout.h"
#include "widgets/response_chart.h"
#include "widgets/schematic_view.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

// The design outlives the frame: a new low-pass frame starts from what the last one left.
struct LowPassUnitState {
    LowPassDesign design;
};

QLabel* valueLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont font("Segoe UI");
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TUserLowPass::TUserLowPass(QWidget* parent) : QWidget(parent) {
    registerDesignedCircuits(this, [] { return ladderDesign(unitState<LowPassUnitState>().design.circuit); });
    QVBoxLayout* page = openFilterFrame(this, "TUserLowPass", 16, 0);

    auto* image = new SchematicView(":/schematics/lowpass.svg", this);
    image->setObjectName("Image1");
    image->setFixedHeight(209);
    page->addWidget(image);

    // The value labels sit under their components, which the drawing spaces evenly.
    auto* panel1 = new QWidget(this);
    panel1->setObjectName("Panel1");
    auto* values = new QHBoxLayout(panel1);
    values->setContentsMargins(0, 0, 0, 0);
    lblC1_ = valueLabel("lblC1", "C1:", panel1);
    lblL1_ = valueLabel("lblL1", "L1:", panel1);
    lblC2_ = valueLabel("lblC2", "C2:", panel1);
    lblL2_ = valueLabel("lblL2", "L2:", panel1);
    lblC3_ = valueLabel("lblC3", "c3:", panel1);
    for (QLabel* label : {lblC1_, lblL1_, lblC2_, lblL2_, lblC3_}) values->addWidget(label, 1);
    page->addWidget(panel1);

    auto* panel2 = new QWidget(this);
    panel2->setObjectName("Panel2");
    panel2->setFixedHeight(120);
    auto* inputs = new QHBoxLayout(panel2);
    gbFilter_ = radioGroup("gbFilter", "Filter Type", {"Chebyshev", "Butterworth", "Bessel"}, -1, panel2);
    gbRipple_ = radioGroup("gbRipple", "Bnndpass Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1, panel2);
    gbRipple_->hide();
    inputs->addWidget(gbFilter_);
    inputs->addWidget(gbRipple_);
    auto* freqColumn = new QGridLayout;
    edFreq_ = addLabelledEdit(freqColumn, 0, "edFreq", "Frrequency (Mhz)", panel2);
    edFreq_->setEnabled(false);
    auto* btnPlot = new QPushButton("5% Cap", panel2);
    btnPlot->setObjectName("btnPlot");
    auto* btnExport = new QPushButton("Export", panel2);
    btnExport->setObjectName("btnExport");
    freqColumn->addWidget(btnPlot, 1, 1);
    freqColumn->addWidget(btnExport, 2, 1);
    inputs->addLayout(freqColumn);
    inputs->addStretch(1);
    page->addWidget(panel2);

    Chart1_ = new ResponseChart({10, 11}, this);
    Chart1_->setObjectName("Chart1");
    page->addWidget(Chart1_, 1);

    for (QGroupBox* group : {gbFilter_, gbRipple_})
        for (QAbstractButton* b : buttonsOf(group)->buttons()) onClick(b, [this] { gbFilterClick(); });
    onChange(edFreq_, [this] { edFreqChange(); });
    onClick(btnPlot, [this] { btnPlotClick(); });
    onClick(btnExport, [this] { btnExportClick(); });
}

void TUserLowPass::gbFilterClick() {
    LowPassDesign& d = unitState<LowPassUnitState>().design;
    const int type = selectedIndex(gbFilter_);
    const int ripple = selectedIndex(gbRipple_);
    if (type >= 0) {
        const auto filterType = static_cast<LowPassType>(type);
        if (filterType != LowPassType::Chebyshev || ripple >= 0) d.g = lowPassCoefficients(filterType, ripple);
        d.circuit.description = lowPassDescription(filterType, d.f);
    }
    edFreq_->setEnabled(type >= 0);
    gbRipple_->setVisible(type == static_cast<int>(LowPassType::Chebyshev));
    Design();
}

void TUserLowPass::edFreqChange() {
    long double megahertz = 0;
    if (!readNumber(edFreq_, megahertz, "Frequency is not a numerical value, try again")) return;
    LowPassDesign& d = unitState<LowPassUnitState>().design;
    setLowPassFrequency(d, megahertz);
    if (const int type = selectedIndex(gbFilter_); type >= 0)
        d.circuit.description = lowPassDescription(static_cast<LowPassType>(type), d.f);
    Design();
}

void TUserLowPass::btnPlotClick() {
    for (FilterElement& e : unitState<LowPassUnitState>().design.circuit.elements)
        if (e.kind == ElementKind::Capacitor)
            e.value = static_cast<double>(NearestStandardValue(e.value, app().standardCapacitorValues));
    ShowComponents();
    ComputeResponse();
}

void TUserLowPass::btnExportClick() {
    exportLtspice("PassiveLP.asc", "Elliptical.plt", unitState<LowPassUnitState>().design.circuit);
}

void TUserLowPass::Design() {
    if (!designLowPass(unitState<LowPassUnitState>().design)) return;
    ShowComponents();
    ComputeResponse();
}

void TUserLowPass::ShowComponents() {
    const FilterCircuit& circuit = unitState<LowPassUnitState>().design.circuit;
    const std::array<QLabel*, 5> labels = {lblC1_, lblL1_, lblC2_, lblL2_, lblC3_};
    for (size_t i = 0; i < labels.size(); ++i) {
        const FilterElement& e = circuit.elements[i];
        const bool inductor = e.kind == ElementKind::Inductor;
        labels[i]->setText(qs(e.name) + ": " + numberText("%.2f", e.value * (inductor ? 1e6L : 1e12L)) +
                           (inductor ? " uh" : " pf"));
    }
}

void TUserLowPass::ComputeResponse() {
    sweepAndPlot(Chart1_, unitState<LowPassUnitState>().design.circuit, response_);
    if (const auto cutoff = lowPassCutoff(response_)) FC_ = *cutoff;
}

}  // namespace tx

namespace tx {

// The frame is laid out by hand above; this names its controls in their order on the screen.
const form::Description& TUserLowPass::description() const {
    using namespace form;
    static const Description d{"TUserLowPass",
                               Arrange::Column,
                               {Picture(":/schematics/lowpass.svg", "Image1"),
                                Row{{Text("lblC1", "C1:"), Text("lblL1", "L1:"), Text("lblC2", "C2:"),
                                     Text("lblL2", "L2:"), Text("lblC3", "c3:")}},
                                Row{{Radio("gbFilter", "Filter Type", {"Chebyshev", "Butterworth", "Bessel"}),
                                     Radio("gbRipple", "Bnndpass Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1),
                                     Column{{Input("edFreq", "Frrequency (Mhz)"), Button("btnPlot", "5% Cap"),
                                             Button("btnExport", "Export")}}}},
                                Custom("Chart1", {})}};
    return d;
}

}  // namespace tx
