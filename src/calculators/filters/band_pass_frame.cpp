#include "calculators/filters/band_pass_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/frame_kit.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/filters/ladder_response.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/annotated_schematic.h"
#include "widgets/calculator_layout.h"
#include "widgets/colour_contrast.h"
#include "widgets/response_chart.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

// Places over the drawing (its coordinates): series resonators 1, 3, 5 have their edits
// above the line and their frequency below it, shunt resonators 2 and 4 all three to the
// left of the two parts.
struct ResonatorPlaces {
    QPointF c, l, fo;
};
const ResonatorPlaces kPlaces[] = {
    {{95, 0}, {182, 0}, {150, 58}},      {{235, 104}, {235, 60}, {235, 142}}, {{455, 0}, {542, 0}, {495, 58}},
    {{575, 104}, {575, 60}, {575, 142}}, {{745, 0}, {832, 0}, {785, 58}},
};

// The circuit's elements are C1, L1, C2, L2, ...: resonator k's capacitor and inductor.
constexpr size_t capacitorOf(size_t k) { return 2 * k; }
constexpr size_t inductorOf(size_t k) { return 2 * k + 1; }

}  // namespace

// The ladder's elements, C1, L1, C2, L2, ..., stand in edC1, edL1, edC2, ...; its impedance
// is the source's and the load's.
TUserBandPass::TUserBandPass(QWidget* parent) : EditableLadderFrame(bandPassLadder(0), parent) {
    QVBoxLayout* page = openFilterFrame(this, "TUserBandPass", 13, 2);

    auto* groupBox1 = new QGroupBox("Selection Parameters", this);
    groupBox1->setObjectName("GroupBox1");
    groupBox1->setFixedHeight(96);
    auto* inputs = new QHBoxLayout(groupBox1);
    rgFamily_ =
        radioGroup("rgFamily", "Filter Family", {"Butterworth", "Bessel", "Chebyshev", "Constant-K"}, -1, groupBox1, 2);
    rgRipple_ = radioGroup("rgRipple", "Pass Band Ripple", {"0.01 dB", "0.04 4dB", "0.2 dB"}, -1, groupBox1);
    rgRipple_->setEnabled(false);
    for (QGroupBox* group : {rgFamily_, rgRipple_}) {
        QFont font("Tahoma");
        font.setPixelSize(13);
        group->setFont(font);
        inputs->addWidget(group);
    }
    auto* edits = new QGridLayout;
    edFC_ = addLabelledEdit(edits, 0, "edFC", "Center Frequency MHz", groupBox1);
    edBW_ = addLabelledEdit(edits, 1, "edBW", "Bandwifth (MHz)", groupBox1);
    edZimp_ = addLabelledEdit(edits, 2, "edZimp", "Impedance", groupBox1);
    inputs->addLayout(edits);
    auto* buttons = new QVBoxLayout;
    btnStdCaps_ = new QPushButton("Std Caps", groupBox1);
    btnStdCaps_->setObjectName("btnStdCaps");
    btnCompute_ = new QPushButton("Compute", groupBox1);
    btnCompute_->setObjectName("btnCompute");
    auto* btnExport = new QPushButton("Export", groupBox1);
    btnExport->setObjectName("btnExport");
    btnExport->setEnabled(app().paths.ltspiceFolderExists);
    for (QPushButton* b : {btnStdCaps_, btnCompute_, btnExport}) buttons->addWidget(b);
    inputs->addLayout(buttons);
    inputs->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{edFC_, edBW_, edZimp_, btnStdCaps_, btnCompute_})
        w->setEnabled(false);
    page->addWidget(groupBox1);

    auto* image = new AnnotatedSchematic(":/schematics/bandpass.svg", this);
    image->setObjectName("Image1");
    image->setFixedHeight(177);
    for (int k = 0; k < 5; ++k) {
        const QString n = QString::number(k + 1);
        image->place(captionedEdit("edL" + n, "L" + n, &edits_[inductorOf(k)], image), kPlaces[k].l);
        image->place(captionedEdit("edC" + n, "C" + n, &edits_[capacitorOf(k)], image), kPlaces[k].c);
        lblFO_[k] = new QLabel("0", image);
        lblFO_[k]->setObjectName("lblFO" + n);
        lblFO_[k]->setFont(boldFont("Segoe UI", 13));
        setTextColour(lblFO_[k], Qt::blue);
        lblFO_[k]->setMinimumWidth(96);
        lblFO_[k]->setAlignment(Qt::AlignCenter);
        image->place(lblFO_[k], kPlaces[k].fo);
    }
    lblZimpIn_ = new QLabel("0", image);
    lblZimpIn_->setObjectName("lblZimpIn");
    lblZimpOut_ = new QLabel("0", image);
    lblZimpOut_->setObjectName("lblZimpOut");
    for (QLabel* label : {lblZimpIn_, lblZimpOut_}) {
        label->setMinimumWidth(50);
        label->setAlignment(Qt::AlignCenter);
    }
    image->place(lblZimpIn_, {72, 108});
    image->place(lblZimpOut_, {825, 108});
    // Above the inputs on screen, after them in the focus chain, so that no component edit
    // holds the focus when the frame opens.
    page->insertWidget(0, image);

    Chart1_ = new ResponseChart({10, 11}, this);
    Chart1_->setObjectName("Chart1");
    page->addWidget(Chart1_, 1);

    for (QAbstractButton* b : buttonsOf(rgFamily_)->buttons()) onClick(b, [this] { rgFamilyClick(); });
    for (QAbstractButton* b : buttonsOf(rgRipple_)->buttons()) onClick(b, [this] { rgRippleClick(); });
    onClick(btnCompute_, [this] { btnComputeClick(); });
    onClick(btnStdCaps_, [this] { btnStdCapsClick(); });
    onClick(btnExport, [this] { btnExportClick(); });
    bindComponentEdits();
}

void TUserBandPass::rgFamilyClick() {
    const int family = selectedIndex(rgFamily_);
    const bool chebyshev = family == static_cast<int>(BandPassFamily::Chebyshev);
    rgRipple_->setEnabled(chebyshev);
    for (QWidget* w : std::initializer_list<QWidget*>{edZimp_, edBW_, edFC_, btnCompute_, btnStdCaps_})
        w->setEnabled(family >= 0);
    if (family == static_cast<int>(BandPassFamily::Butterworth) || family == static_cast<int>(BandPassFamily::Bessel))
        unitState<BandPassUnitState>().g = bandPassFamilyCoefficients(static_cast<BandPassFamily>(family));
    if (!chebyshev) clearSelection(rgRipple_);
}

void TUserBandPass::rgRippleClick() {
    if (const int ripple = selectedIndex(rgRipple_); ripple >= 0)
        unitState<BandPassUnitState>().g = bandPassChebyshevCoefficients(ripple);
}

void TUserBandPass::btnComputeClick() { Design(); }

void TUserBandPass::Design() {
    long double impedance = 0, centre = 0, bandwidth = 0;
    // The messages name the value and move no focus.
    const auto check = [](const char* name) { return NumberCheck(valueEnteredMessage(name), BadNumber::StayPut); };
    if (!readNumber(edZimp_, impedance, check("Impedance"))) return;
    if (!readNumber(edFC_, centre, check("Ccenter Frequency"))) return;
    if (!readNumber(edBW_, bandwidth, check("Bandwidth"))) return;
    SetZimp(impedance);
    const long double fc = centre * 1000000, bw = bandwidth * 1000000;
    circuit_ = selectedIndex(rgFamily_) == static_cast<int>(BandPassFamily::ConstantK)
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
    if (const int family = selectedIndex(rgFamily_); family >= 0) unit.description = kFamilyDescriptions[family];
    circuit_.description = unit.description;
    exportLtspice("PassiveBP.asc", "PassiveBP.plt", circuit_);
}

void TUserBandPass::ComputeResponse() { sweepAndPlot(Chart1_, circuit_, response_, &lossGenerator()); }

void TUserBandPass::SetFO(size_t k, long double value) {
    lblFO_[k]->setText(qs(formatFixedSignificant(value / 1e6L, 6, 3)) + " MHz");
}

void TUserBandPass::SetZimp(long double value) {
    circuit_.termination = value;
    lblZimpIn_->setText(qs(formatGeneral(value)));
    lblZimpOut_->setText(qs(formatGeneral(value)));
}

}  // namespace tx

namespace tx {

// The frame is laid out by hand above; this names its controls in their order on the screen
// (the component edits over the drawing row by row).
const form::Description& TUserBandPass::description() const {
    using namespace form;
    const auto part = [](const char* name) { return Input(name, QString(name).mid(2)).showsResult(); };
    static const Description d{
        "TUserBandPass",
        Arrange::Column,
        {Group{"GroupBox1",
               "Selection Parameters",
               Arrange::Row,
               {Radio("rgFamily", "Filter Family", {"Butterworth", "Bessel", "Chebyshev", "Constant-K"}, -1, 2),
                Radio("rgRipple", "Pass Band Ripple", {"0.01 dB", "0.04 4dB", "0.2 dB"}),
                Grid({Input("edFC", "Center Frequency MHz"), Input("edBW", "Bandwifth (MHz)"),
                      Input("edZimp", "Impedance")}),
                Column{{Button("btnStdCaps", "Std Caps"), Button("btnCompute", "Compute").byDefault(),
                        Button("btnExport", "Export")}}}},
         Column{{part("edC1"), part("edL1"), part("edC3"), part("edL3"), part("edC5"), part("edL5"), part("edL2"),
                 part("edL4"), part("edC2"), part("edC4"), Text("lblFO1", ""), Text("lblFO3", ""), Text("lblFO5", ""),
                 Text("lblFO2", ""), Text("lblFO4", ""), Text("lblZimpIn", ""), Text("lblZimpOut", "")}},
         Custom("Chart1", {})}};
    return d;
}

}  // namespace tx
