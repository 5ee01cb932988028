#include "calculators/filters/band_pass_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/bindings.h"
#include "calculators/kit/ltspice_export_button.h"
#include "calculators/kit/number_check.h"
#include "calculators/kit/number_io.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <random>

namespace tx {
namespace {

// Values that outlive the frame: the coefficients loaded last and the family description
// of the last export.
struct BandPassUnitState {
    BandPassCoefficients g{};
    std::string description;
};

// The element-loss generator of the response analysis, seeded once per run.
std::mt19937_64& lossGenerator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

const char* const kFamilyDescriptions[] = {"5th Order Butterworth Bandpass Filter", "5th Order Bessel Bandpass Filter",
                                           "5th Order Chebyshev Bandpass Filter",
                                           "5th Order Constant-K Bandpass Filter"};

const char* const kEdits[] = {"edFC", "edBW", "edZimp"};
const char* const kDesignButtons[] = {"btnStdCaps", "btnCompute"};

// The component edits over the drawing, row by row: series resonators 1, 3, 5 have their edits
// above the line and their frequency below it, shunt resonators 2 and 4 all three to the left
// of the two parts; the impedances stand at the ends. The frequencies of resonators 1 and 3
// keep left of the shunt captions beside them ("100.000 MHz" included).
form::Schematic schematic() {
    using namespace form;
    Schematic image("Image1", ":/schematics/bandpass.svg", 177);
    const auto part = [&](const char* name, QPointF at) {
        const Overlay captioned{
            .at = at, .width = 84, .fontFamily = "Segoe UI", .fontPixels = 12, .bold = true, .captionAbove = true};
        image = std::move(image).place(captioned, Input(name, QString(name).mid(2)).showsResult());
    };
    const auto value = [&](const char* name, Overlay overlay) {
        image = std::move(image).place(overlay, Text(name, "0"));
    };
    part("edC1", {95, 0});
    part("edL1", {182, 0});
    part("edC3", {455, 0});
    part("edL3", {542, 0});
    part("edC5", {745, 0});
    part("edL5", {832, 0});
    part("edL2", {235, 60});
    part("edL4", {575, 60});
    part("edC2", {235, 104});
    part("edC4", {575, 104});
    const QPointF resonances[] = {{140, 58}, {480, 58}, {785, 58}, {235, 142}, {575, 142}};
    const char* const resonanceNames[] = {"lblFO1", "lblFO3", "lblFO5", "lblFO2", "lblFO4"};
    for (int i = 0; i < 5; ++i)
        value(resonanceNames[i], {.at = resonances[i],
                                  .width = 96,
                                  .fontFamily = "Segoe UI",
                                  .fontPixels = 13,
                                  .bold = true,
                                  .colour = Qt::blue});
    value("lblZimpIn", {.at = {72, 108}, .width = 50});
    value("lblZimpOut", {.at = {825, 108}, .width = 50});
    return image;
}

form::Description bandPassForm() {
    using namespace form;
    // The messages name the value and move no focus.
    const auto checked = [](const char* name, const char* caption, const char* value) {
        return Input(name, caption, {}, valueEnteredMessage(value), BadNumber::StayPut);
    };
    return {
        "TUserBandPass",
        Arrange::Column,
        {Group{"GroupBox1",
               "Selection Parameters",
               Arrange::Row,
               {Radio("rgFamily", "Filter Family", {"Butterworth", "Bessel", "Chebyshev", "Constant-K"}, -1, 2),
                Radio("rgRipple", "Pass Band Ripple", {"0.01 dB", "0.04 4dB", "0.2 dB"}),
                Grid({checked("edFC", "Center Frequency MHz", "Ccenter Frequency"),
                      checked("edBW", "Bandwifth (MHz)", "Bandwidth"), checked("edZimp", "Impedance", "Impedance")}),
                Column{{Button("btnStdCaps", "Std Caps"), Button("btnCompute", "Compute").byDefault(),
                        Button("btnExport", "Export")}},
                Space{}}},
         // Above the inputs on screen, after them in the focus chain, so that no component
         // edit holds the focus when the frame opens.
         Item(schematic()).drawnFirst(), withSpanChoice({"Chart1", Chart::Ladder, 10, 11})},
        13,
        2};
}

}  // namespace

// The ladder's elements, C1, L1, C2, L2, ..., stand in edC1, edL1, edC2, ...; its impedance
// is the source's and the load's.
TUserBandPass::TUserBandPass(QWidget* parent)
    : EditableLadderFrame(bandPassForm(), bandPassLadder(0),
                          {"edC1", "edL1", "edC2", "edL2", "edC3", "edL3", "edC4", "edL4", "edC5", "edL5"}, parent) {
    control("GroupBox1")->setFixedHeight(96);
    for (const char* group : {"rgFamily", "rgRipple"}) {
        QFont font("Tahoma");
        font.setPixelSize(13);
        radios(group)->setFont(font);
    }
    radios("rgRipple")->setEnabled(false);
    for (const char* name : kEdits) edit(name)->setEnabled(false);
    for (const char* name : kDesignButtons) button(name)->setEnabled(false);
    watchLtspiceFolder(button("btnExport"));

    onRadio("rgFamily", [this] { rgFamilyClick(); });
    onRadio("rgRipple", [this] { rgRippleClick(); });
    onClick("btnCompute", [this] { btnComputeClick(); });
    onClick("btnStdCaps", [this] { btnStdCapsClick(); });
    onClick("btnExport", [this] { btnExportClick(); });
}

void TUserBandPass::rgFamilyClick() {
    const int family = selectedIndex(radios("rgFamily"));
    const bool chebyshev = family == static_cast<int>(BandPassFamily::Chebyshev);
    radios("rgRipple")->setEnabled(chebyshev);
    for (const char* name : kEdits) edit(name)->setEnabled(family >= 0);
    for (const char* name : kDesignButtons) button(name)->setEnabled(family >= 0);
    if (family == static_cast<int>(BandPassFamily::Butterworth) || family == static_cast<int>(BandPassFamily::Bessel))
        unitState<BandPassUnitState>().g = bandPassFamilyCoefficients(static_cast<BandPassFamily>(family));
    if (!chebyshev) clearSelection(radios("rgRipple"));
}

void TUserBandPass::rgRippleClick() {
    if (const int ripple = selectedIndex(radios("rgRipple")); ripple >= 0)
        unitState<BandPassUnitState>().g = bandPassChebyshevCoefficients(ripple);
}

void TUserBandPass::btnComputeClick() { Design(); }

void TUserBandPass::Design() {
    long double impedance = 0, centre = 0, bandwidth = 0;
    if (!read("edZimp", impedance) || !read("edFC", centre) || !read("edBW", bandwidth)) return;
    SetZimp(impedance);
    const long double fc = centre * 1000000, bw = bandwidth * 1000000;
    designHz_ = fc;
    circuit_ = selectedIndex(radios("rgFamily")) == static_cast<int>(BandPassFamily::ConstantK)
                   ? designConstantK(impedance, fc, bw)
                   : designBandPass(unitState<BandPassUnitState>().g, impedance, fc, bw);
    showElements();
    showResonators();
    ComputeResponse();
}

void TUserBandPass::btnStdCapsClick() {
    snapCapacitorsToStandardValues();
    showResonators();
    ComputeResponse();
}

void TUserBandPass::btnExportClick() {
    BandPassUnitState& unit = unitState<BandPassUnitState>();
    if (const int family = selectedIndex(radios("rgFamily")); family >= 0)
        unit.description = kFamilyDescriptions[family];
    circuit_.description = unit.description;
    exportLtspice("PassiveBP.asc", "PassiveBP.plt", circuit_);
}

void TUserBandPass::ComputeResponse() { sweepAndPlot(Chart1_, circuit_, response_, &lossGenerator(), shownSpan()); }

void TUserBandPass::SetFO(size_t k, long double value) {
    label(QString("lblFO%1").arg(k + 1))->setText(qs(formatFixedSignificant(value / 1e6L, 6, 3)) + " MHz");
}

void TUserBandPass::SetZimp(long double value) {
    circuit_.termination = value;
    for (const char* name : {"lblZimpIn", "lblZimpOut"}) label(name)->setText(qs(formatGeneral(value)));
}

}  // namespace tx
