#include "calculators/filters/elliptic_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/frame_kit.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/numbers/numbers.h"
#include "shell/services/app_state.h"
#include "widgets/annotated_schematic.h"
#include "widgets/calculator_layout.h"
#include "widgets/colour_contrast.h"
#include "widgets/response_chart.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

struct EllipticalUnitState {
    std::string description;
};

// The value fields by element of the circuit (C1, L1, C2, C3, L2, C4, C5): their names and
// places over the drawing (its coordinates), beside their parts. Capacitors come first in
// the focus chain.
struct ElementField {
    const char* name;
    QPointF place;
};
const ElementField kFields[] = {{"Edc1", {190, 120}}, {"edL1", {300, 90}}, {"edC2", {300, 2}},  {"edC3", {520, 120}},
                                {"edL2", {620, 90}},  {"edC4", {620, 2}},  {"edC5", {705, 150}}};
const QPointF kNotchPlaces[] = {{300, 116}, {620, 116}};

}  // namespace

// The ladder's elements, C1, L1, C2, C3, L2, C4, C5, stand in Edc1, edL1, edC2, edC3, edL2,
// edC4, edC5.
TUserElliptical::TUserElliptical(QWidget* parent) : EditableLadderFrame(ellipticLadder(0), parent) {
    QVBoxLayout* page = openFilterFrame(this, "TUserElliptical", 16, 0);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName("Panel1");
    panel1->setFixedHeight(89);
    auto* inputs = new QHBoxLayout(panel1);
    inputs->setContentsMargins(4, 0, 4, 0);
    auto* edits = new QGridLayout;
    edFreq_ = addLabelledEdit(edits, 0, "edFreq", "Frequecny (Mhz)", panel1);
    edRF1_ = addLabelledEdit(edits, 1, "edRF1", "Impeance Ohms", panel1);
    inputs->addLayout(edits);
    auto* buttons = new QGridLayout;
    auto* btn5Caps = new QPushButton("5% Caps", panel1);
    btn5Caps->setObjectName("btn5Caps");
    auto* btnCompute = new QPushButton("Compute", panel1);
    btnCompute->setObjectName("btnCompute");
    auto* btnExport = new QPushButton("Export", panel1);
    btnExport->setObjectName("btnExport");
    btnExport->setEnabled(app().paths.ltspiceFolderExists);
    CheckBox1_ = new QCheckBox("Optiomal", panel1);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setFocusPolicy(Qt::ClickFocus);
    buttons->addWidget(btnCompute, 0, 0);
    buttons->addWidget(btn5Caps, 1, 0);
    buttons->addWidget(btnExport, 0, 1);
    buttons->addWidget(CheckBox1_, 1, 1);
    inputs->addLayout(buttons);
    RadioGroup2_ = radioGroup("RadioGroup2", "Stop Band Depth", {"40 dB", "50 dB", "60 dB"}, 2, panel1);
    RadioGroup1_ = radioGroup("RadioGroup1", "Passband Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1, panel1);
    inputs->addWidget(RadioGroup2_);
    inputs->addWidget(RadioGroup1_);
    inputs->addStretch(1);
    page->addWidget(panel1);

    auto* panel2 = new QWidget(this);
    panel2->setObjectName("Panel2");
    panel2->setFixedHeight(240);
    auto* pictureLayout = new QVBoxLayout(panel2);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    auto* image = new AnnotatedSchematic(":/schematics/elliptic.svg", panel2);
    image->setObjectName("Image1");
    image->setFixedHeight(200);
    for (bool capacitors : {true, false}) {
        for (size_t i = 0; i < edits_.size(); ++i) {
            if ((circuit_.elements[i].kind == ElementKind::Capacitor) != capacitors) continue;
            edits_[i] = new QLineEdit(image);
            edits_[i]->setObjectName(kFields[i].name);
            edits_[i]->setFixedWidth(capacitors ? 90 : 100);
            image->place(edits_[i], kFields[i].place);
        }
    }
    for (int k = 0; k < 2; ++k) {
        lbF_[k] = new QLabel(image);
        lbF_[k]->setObjectName("lbF" + QString::number(k + 1));
        lbF_[k]->setFont(boldFont("Segoe UI", 16));
        setTextColour(lbF_[k], Qt::blue);
        lbF_[k]->setMinimumWidth(120);
        lbF_[k]->setAlignment(Qt::AlignCenter);
        image->place(lbF_[k], kNotchPlaces[k]);
    }
    lbFC_ = new QLabel(image);
    lbFC_->setObjectName("lbFC");
    lbFC_->setFont(boldFont("Tahoma", 16));
    setTextColour(lbFC_, Qt::red);
    lbFC_->setMinimumWidth(260);
    image->place(lbFC_, {132, 2});
    pictureLayout->addWidget(image);
    pictureLayout->addStretch(1);
    page->addWidget(panel2);

    Chart1_ = new ResponseChart({5, 10}, this);
    Chart1_->setObjectName("Chart1");
    page->addWidget(Chart1_, 1);

    onClick(btnCompute, [this] { btnComputeClick(); });
    onClick(btn5Caps, [this] { btn5CapsClick(); });
    onClick(btnExport, [this] { btnExportClick(); });
    onClick(CheckBox1_, [this] { CheckBox1Click(); });
    bindComponentEdits();
}

void TUserElliptical::btnComputeClick() {
    long double megahertz = 0, impedance = 0;
    if (!readNumber(edFreq_, megahertz, "Frequency is not a numerical value, try again")) return;
    if (!readNumber(edRF1_, impedance, "Impedance is not a numerical value, try again")) return;
    const int ripple = selectedIndex(RadioGroup1_), depth = selectedIndex(RadioGroup2_);
    // A radio group always holds a selection in the form; without one there is no row.
    if (!CheckBox1_->isChecked() && (ripple < 0 || depth < 0)) return;
    unitState<EllipticalUnitState>().description =
        "5th Order Elliptical Low Pass Filter for " + formatGeneral(megahertz) + " MHz";
    const EllipticCoefficients k =
        CheckBox1_->isChecked() ? ellipticOptimalCoefficients() : ellipticCoefficients(ripple, depth);
    circuit_ = designElliptic(k, megahertz * 1000000, impedance);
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
    const bool tables = !CheckBox1_->isChecked();
    RadioGroup1_->setEnabled(tables);
    RadioGroup2_->setEnabled(tables);
}

void TUserElliptical::btnExportClick() {
    circuit_.description = unitState<EllipticalUnitState>().description;
    exportLtspice("Elliptical.asc", "Elliptical.plt", circuit_);
}

void TUserElliptical::ComputeResponse() {
    sweepAndPlot(Chart1_, circuit_, response_);
    if (const auto cutoff = ellipticCutoff(response_)) SetFC(*cutoff);
}

void TUserElliptical::SetFO(size_t k, long double value) {
    lbF_[k]->setText(qs(formatFixedSignificant(value / 1e6L, 6, 3)) + " Mhz");
}

void TUserElliptical::SetFC(long double value) {
    FC_ = value;
    lbFC_->setText("3 dB Cutoff: " + qs(formatFixedSignificant(value, 3, 6)) + " Mhz");
}

}  // namespace tx

namespace tx {

// The frame is laid out by hand above; this names its controls in their order on the screen
// (the component edits over the drawing row by row).
const form::Description& TUserElliptical::description() const {
    using namespace form;
    const auto part = [](const char* name) { return Input(name, QString(name).mid(2).toUpper()).showsResult(); };
    static const Description d{
        "TUserElliptical",
        Arrange::Column,
        {Row{{Grid({Input("edFreq", "Frequecny (Mhz)"), Input("edRF1", "Impeance Ohms")}),
              Grid({Row{{Button("btnCompute", "Compute").byDefault(), Button("btnExport", "Export")}},
                    Row{{Button("btn5Caps", "5% Caps"), Check("CheckBox1", "Optiomal")}}}),
              Radio("RadioGroup2", "Stop Band Depth", {"40 dB", "50 dB", "60 dB"}, 2),
              Radio("RadioGroup1", "Passband Ripple", {"0.01 dB", "0.044 dB", "0.2 dB"}, 1)}},
         Column{{Text("lbFC", ""), part("edC2"), part("edC4"), part("edL1"), part("edL2"), Text("lbF1", ""),
                 Text("lbF2", ""), part("Edc1"), part("edC3"), part("edC5")}},
         Custom("Chart1", {})}};
    return d;
}

}  // namespace tx
