#include "calculators/filters/elliptic_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/bindings.h"
#include "calculators/kit/ltspice_export_button.h"
#include "calculators/kit/number_io.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace tx {
namespace {

struct EllipticalUnitState {
    std::string description;
};

// The value fields over the drawing row by row, beside their parts (its coordinates): the
// cut-off at the top left, the notch frequencies under the inductors.
form::Schematic schematic() {
    using namespace form;
    Schematic image("Image1", ":/schematics/elliptic.svg", 200);
    const auto part = [&](const char* name, QPointF at) {
        const bool capacitor = QString(name).at(2).toUpper() == 'C';
        image = std::move(image).place({.at = at, .width = capacitor ? 90 : 100},
                                       Input(name, QString(name).mid(2).toUpper()).showsResult());
    };
    image = std::move(image).place({.at = {132, 2},
                                    .width = 260,
                                    .fontFamily = "Tahoma",
                                    .fontPixels = 16,
                                    .bold = true,
                                    .colour = Qt::red,
                                    .alignment = Qt::AlignLeft | Qt::AlignVCenter},
                                   Text("lbFC", ""));
    part("edC2", {300, 2});
    part("edC4", {620, 2});
    part("edL1", {300, 90});
    part("edL2", {620, 90});
    for (const auto& [name, at] : {std::pair{"lbF1", QPointF(300, 116)}, std::pair{"lbF2", QPointF(620, 116)}})
        image = std::move(image).place(
            {.at = at, .width = 120, .fontFamily = "Segoe UI", .fontPixels = 16, .bold = true, .colour = Qt::blue},
            Text(name, ""));
    part("Edc1", {190, 120});
    part("edC3", {520, 120});
    part("edC5", {705, 150});
    return image;
}

form::Description ellipticForm() {
    using namespace form;
    return {"TUserElliptical",
            Arrange::Column,
            {Row{{Grid({Input("edFreq", "Frequecny (Mhz)", {}, "Frequency is not a numerical value, try again"),
                        Input("edRF1", "Impeance Ohms", {}, "Impedance is not a numerical value, try again")}),
                  Grid({Row{{Button("btnCompute", "Compute").byDefault(), Button("btnExport", "Export")}},
                        Row{{Button("btn5Caps", "5% Caps"), Check("CheckBox1", "Optiomal")}}}),
                  Radio("RadioGroup2", "Stop Band Depth", {"40 dB", "50 dB", "60 dB"}, 2),
                  Radio("RadioGroup1", "Passband Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1), Space{}}},
             schematic(), withSpanChoice({"Chart1", Chart::Ladder, 5, 10})},
            16,
            0};
}

}  // namespace

// The ladder's elements, C1, L1, C2, C3, L2, C4, C5, stand in Edc1, edL1, edC2, edC3, edL2,
// edC4, edC5.
TUserElliptical::TUserElliptical(QWidget* parent)
    : EditableLadderFrame(ellipticForm(), ellipticLadder(0), {"Edc1", "edL1", "edC2", "edC3", "edL2", "edC4", "edC5"},
                          parent) {
    control("CheckBox1")->setFocusPolicy(Qt::ClickFocus);
    watchLtspiceFolder(button("btnExport"));

    onClick("btnCompute", [this] { btnComputeClick(); });
    onClick("btn5Caps", [this] { btn5CapsClick(); });
    onClick("btnExport", [this] { btnExportClick(); });
    onClick("CheckBox1", [this] { CheckBox1Click(); });
}

void TUserElliptical::btnComputeClick() {
    long double megahertz = 0, impedance = 0;
    if (!read("edFreq", megahertz) || !read("edRF1", impedance)) return;
    const bool optimal = control<QCheckBox>("CheckBox1")->isChecked();
    const int ripple = selectedIndex(radios("RadioGroup1")), depth = selectedIndex(radios("RadioGroup2"));
    // A radio group always holds a selection in the form; without one there is no row.
    if (!optimal && (ripple < 0 || depth < 0)) return;
    unitState<EllipticalUnitState>().description =
        "5th Order Elliptical Low Pass Filter for " + formatGeneral(megahertz) + " MHz";
    const EllipticCoefficients k = optimal ? ellipticOptimalCoefficients() : ellipticCoefficients(ripple, depth);
    designHz_ = megahertz * 1000000;
    circuit_ = designElliptic(k, designHz_, impedance);
    showElements();
    ShowNotchesAndResponse();
}

void TUserElliptical::btn5CapsClick() {
    snapCapacitorsToStandardValues();
    ShowNotchesAndResponse();
}

// C2 and C4 resonate with L1 and L2: the two notches.
void TUserElliptical::ShowNotchesAndResponse() {
    showResonators();
    SetFC(0);
    ComputeResponse();
}

void TUserElliptical::CheckBox1Click() {
    const bool tables = !control<QCheckBox>("CheckBox1")->isChecked();
    for (const char* group : {"RadioGroup1", "RadioGroup2"}) radios(group)->setEnabled(tables);
}

void TUserElliptical::btnExportClick() {
    circuit_.description = unitState<EllipticalUnitState>().description;
    exportLtspice("Elliptical.asc", "Elliptical.plt", circuit_);
}

void TUserElliptical::ComputeResponse() {
    sweepAndPlot(Chart1_, circuit_, response_, nullptr, shownSpan());
    if (const auto cutoff = ellipticCutoff(response_)) SetFC(*cutoff);
}

void TUserElliptical::SetFO(size_t k, long double value) {
    label(QString("lbF%1").arg(k + 1))->setText(qs(formatFixedSignificant(value / 1e6L, 6, 3)) + " Mhz");
}

void TUserElliptical::SetFC(long double value) {
    FC_ = value;
    label("lbFC")->setText("3 dB Cutoff: " + qs(formatFixedSignificant(value, 3, 6)) + " Mhz");
}

}  // namespace tx
