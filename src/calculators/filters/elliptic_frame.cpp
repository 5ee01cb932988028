#include "calculators/filters/elliptic_frame.h"

#include "calculators/filters/filter_frame_parts.h"
#include "calculators/filters/ltspice_export.h"
#include "core/filters/bandpass_design.h"
#include "core/filters/component_value.h"
#include "core/filters/elliptic_design.h"
#include "core/filters/standard_values.h"
#include "core/numbers/numbers.h"
#include "shell/app_state.h"
#include "shell/frame_kit.h"
#include "shell/guard.h"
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

EllipticalUnitState& unitState() {
    static EllipticalUnitState state;
    return state;
}

QFont boldFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// Places of the value fields over the drawing (its coordinates), beside their parts.
const QPointF kCapacitorPlaces[] = {{190, 120}, {300, 2}, {520, 120}, {620, 2}, {705, 150}};
const QPointF kInductorPlaces[] = {{300, 90}, {620, 90}};
const QPointF kNotchPlaces[] = {{300, 116}, {620, 116}};

}  // namespace

void resetEllipticalUnitState() { unitState() = {}; }

TUserElliptical::TUserElliptical(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserElliptical");
    styleFrame(this);
    setFont(frameFont(16));
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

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
    const char* capacitorNames[] = {"Edc1", "edC2", "edC3", "edC4", "edC5"};
    for (int k = 0; k < 5; ++k) {
        edC_[k] = new QLineEdit(image);
        edC_[k]->setObjectName(capacitorNames[k]);
        image->place(edC_[k], kCapacitorPlaces[k]);
    }
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        edL_[k] = new QLineEdit(image);
        edL_[k]->setObjectName("edL" + n);
        image->place(edL_[k], kInductorPlaces[k]);
        lbF_[k] = new QLabel(image);
        lbF_[k]->setObjectName("lbF" + n);
        lbF_[k]->setFont(boldFont("Segoe UI", 16));
        setTextColour(lbF_[k], Qt::blue);
        lbF_[k]->setMinimumWidth(120);
        lbF_[k]->setAlignment(Qt::AlignCenter);
        image->place(lbF_[k], kNotchPlaces[k]);
    }
    for (QLineEdit* edit : edC_) edit->setFixedWidth(90);
    for (QLineEdit* edit : edL_) edit->setFixedWidth(100);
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
    for (int k = 0; k < 5; ++k) onExit(edC_[k], [this, k] { componentExit(edC_[k], true, k); });
    for (int k = 0; k < 2; ++k) onExit(edL_[k], [this, k] { componentExit(edL_[k], false, k); });
}

void TUserElliptical::btnComputeClick() {
    long double megahertz = 0, impedance = 0;
    if (!readExtended(edFreq_, megahertz, "Frequency is not a numerical value, try again")) return;
    if (!readExtended(edRF1_, impedance, "Impedance is not a numerical value, try again")) return;
    const int ripple = selectedIndex(RadioGroup1_), depth = selectedIndex(RadioGroup2_);
    // A radio group always holds a selection in the form; without one there is no row.
    if (!CheckBox1_->isChecked() && (ripple < 0 || depth < 0)) return;
    unitState().description = "5th Order Elliptical Low Pass Filter for " + formatGeneral(megahertz) + " MHz";
    Freq_ = megahertz * 1000000;
    ZR_ = impedance;
    const EllipticCoefficients k =
        CheckBox1_->isChecked() ? ellipticOptimalCoefficients() : ellipticCoefficients(ripple, depth);
    const EllipticComponents r = designElliptic(k, Freq_, ZR_);
    SetC(0, r.c[0]);
    SetL(0, r.l[0]);
    SetC(1, r.c[1]);
    SetC(2, r.c[2]);
    SetL(1, r.l[1]);
    SetC(3, r.c[3]);
    SetC(4, r.c[4]);
    ShowNotchesAndResponse();
}

void TUserElliptical::btn5CapsClick() {
    for (int k = 0; k < 5; ++k) SetC(k, NearestStandardValue(C_[k], app().standardCapacitorValues));
    ShowNotchesAndResponse();
}

void TUserElliptical::ShowNotchesAndResponse() {
    SetFO(0, resonantFrequency(L_[0], C_[1]));
    SetFO(1, resonantFrequency(L_[1], C_[3]));
    SetFC(0);
    ComputeResponse();
}

void TUserElliptical::CheckBox1Click() {
    const bool tables = !CheckBox1_->isChecked();
    RadioGroup1_->setEnabled(tables);
    RadioGroup2_->setEnabled(tables);
}

void TUserElliptical::btnExportClick() {
    EllipticExport values{Freq_, ZR_, {}, {}, unitState().description};
    std::copy(C_.begin(), C_.end(), values.c);
    std::copy(L_.begin(), L_.end(), values.l);
    exportLtspice("Elliptical.asc", "Elliptical.plt", ellipticReplacements(values));
}

void TUserElliptical::componentExit(QLineEdit* edit, bool capacitor, int k) {
    const long double value = parseComponentValue(ss(edit->text()));
    if (capacitor)
        SetC(k, value);
    else
        SetL(k, value);
    ComputeResponse();
}

void TUserElliptical::ComputeResponse() {
    analyseElliptic({C_, L_, ZR_}, response_);
    if (const auto cutoff = ellipticCutoff(response_)) SetFC(*cutoff);
    plotResponse(Chart1_, response_);
}

void TUserElliptical::SetC(int k, long double value) {
    C_[k] = value;
    edC_[k]->setText(qs(formatFixedSignificant(value * 1e12L, 6, 2)) + " pF");
    // C2 and C4 resonate with L1 and L2.
    if (k == 1 && L_[0] != 0) SetFO(0, resonantFrequency(L_[0], C_[1]));
    if (k == 3 && L_[1] != 0) SetFO(1, resonantFrequency(L_[1], C_[3]));
}

void TUserElliptical::SetL(int k, long double value) {
    L_[k] = value;
    edL_[k]->setText(qs(formatFixedSignificant(value * 1e6L, 6, 4)) + " uH");
    const int partner = k == 0 ? 1 : 3;
    if (C_[partner] != 0) SetFO(k, resonantFrequency(L_[k], C_[partner]));
}

void TUserElliptical::SetFO(int k, long double value) {
    FO_[k] = value;
    lbF_[k]->setText(qs(formatFixedSignificant(value / 1e6L, 6, 3)) + " Mhz");
}

void TUserElliptical::SetFC(long double value) {
    FC_ = value;
    lbFC_->setText("3 dB Cutoff: " + qs(formatFixedSignificant(value, 3, 6)) + " Mhz");
}

}  // namespace tx
