#include "calculators/filters/low_pass_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/bindings.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/number_io.h"
#include "calculators/kit/unit_state.h"
#include "core/circuits/designed_circuits.h"
#include "core/filters/lowpass_design.h"
#include "core/filters/standard_values.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/radio_group.h"
#include "widgets/response_chart.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <string>

namespace tx {
namespace {

// The design outlives the frame: a new low-pass frame starts from what the last one left.
struct LowPassUnitState {
    LowPassDesign design;
};

const char* const kValueNames[] = {"lblC1", "lblL1", "lblC2", "lblL2", "lblC3"};

// The value labels sit beside their components: the inductors' under them, the capacitors'
// between the shunt legs (the drawing's coordinates).
form::Schematic schematic() {
    using namespace form;
    Schematic image("Image1", ":/schematics/lowpass.svg", 209);
    const char* const captions[] = {"C1:", "L1:", "C2:", "L2:", "c3:"};
    const QPointF places[] = {{165, 130}, {265, 58}, {519, 130}, {619, 58}, {719, 130}};
    for (int i = 0; i < 5; ++i)
        image = std::move(image).place({.at = places[i], .fontFamily = "Segoe UI", .fontPixels = 16, .bold = true},
                                       Text(kValueNames[i], captions[i]));
    return image;
}

form::Description lowPassForm() {
    using namespace form;
    return {"TUserLowPass",
            Arrange::Column,
            {schematic(),
             Row{{Radio("gbFilter", "Filter Type", {"Chebyshev", "Butterworth", "Bessel"}),
                  Item(Radio("gbRipple", "Bnndpass Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1)).hidden(),
                  Grid({Input("edFreq", "Frrequency (Mhz)"), Row{{Space{}, Button("btnPlot", "5% Cap")}},
                        Row{{Space{}, Button("btnExport", "Export")}}}),
                  Space{}}},
             withSpanChoice({"Chart1", Chart::Ladder, 10, 11})},
            16,
            0};
}

}  // namespace

TUserLowPass::TUserLowPass(QWidget* parent) : CalculatorForm(lowPassForm(), parent) {
    registerDesignedCircuits(this, [] { return ladderDesign(unitState<LowPassUnitState>().design.circuit); });
    edit("edFreq")->setEnabled(false);
    onRadio("gbFilter", [this] { gbFilterClick(); });
    onRadio("gbRipple", [this] { gbFilterClick(); });
    onChange("edFreq", [this] { edFreqChange(); });
    onClick("btnPlot", [this] { btnPlotClick(); });
    onClick("btnExport", [this] { btnExportClick(); });
    onRadio(kSpanChoice, [this] {
        if (unitState<LowPassUnitState>().design.f > 0) ComputeResponse();
    });
}

void TUserLowPass::gbFilterClick() {
    LowPassDesign& d = unitState<LowPassUnitState>().design;
    const int type = selectedIndex(radios("gbFilter"));
    const int ripple = selectedIndex(radios("gbRipple"));
    if (type >= 0) {
        const auto filterType = static_cast<LowPassType>(type);
        if (filterType != LowPassType::Chebyshev || ripple >= 0) d.g = lowPassCoefficients(filterType, ripple);
        d.circuit.description = lowPassDescription(filterType, d.f);
    }
    edit("edFreq")->setEnabled(type >= 0);
    setItemVisible("gbRipple", type == static_cast<int>(LowPassType::Chebyshev));
    Design();
}

void TUserLowPass::edFreqChange() {
    long double megahertz = 0;
    // Read at every keystroke, so its message is the handler's, not a checked row's.
    if (!readNumber(edit("edFreq"), megahertz, "Frequency is not a numerical value, try again")) return;
    LowPassDesign& d = unitState<LowPassUnitState>().design;
    setLowPassFrequency(d, megahertz);
    if (const int type = selectedIndex(radios("gbFilter")); type >= 0)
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

// The labels show the design's Circuit, the value its export and the component stress read.
void TUserLowPass::ShowComponents() {
    const Circuit parts = filterCircuit(unitState<LowPassUnitState>().design.circuit);
    for (const char* name : kValueNames) {
        const CircuitElement& e = *parts.find(std::string(name).substr(3));
        const bool inductor = e.kind == ElementKind::Inductor;
        label(name)->setText(qs(e.name) + ": " + numberText("%.2f", e.value * (inductor ? 1e6L : 1e12L)) +
                             (inductor ? " uh" : " pf"));
    }
}

void TUserLowPass::ComputeResponse() {
    const LowPassDesign& d = unitState<LowPassUnitState>().design;
    sweepAndPlot(control<ResponseChart>("Chart1"), d.circuit, response_, nullptr,
                 chartSpan(selectedIndex(radios(kSpanChoice)), d.f));
    if (const auto cutoff = lowPassCutoff(response_)) FC_ = *cutoff;
}

}  // namespace tx
