#include "calculators/circuits/db_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/circuits/db_conversions.h"
#include "core/numbers/numbers.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

constexpr int kWattsIndex = 2;  // "W" in the converter's unit list

QString sixDecimals(long double value) { return qs(formatFloat("%.6f", value)); }

}  // namespace

TUserDB::TUserDB(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserDB");
    styleFrame(this);
    auto* page = new QHBoxLayout(this);

    // Left: the explanation and the dBm/watts converter.
    auto* left = new QVBoxLayout;
    left->addWidget(descriptionLabel("Pout = k * Pin", this));
    left->addWidget(descriptionLabel("If gain/loss \u03B1  is given in %, k is simply k = \u03B1/100", this));
    left->addWidget(descriptionLabel("If gain/loss \u03B1 is given in dB, then k=10^(\u03B1/10)", this));
    left->addWidget(
        descriptionLabel("To convert between dBm and Watts, select the unit of measure then fill in either watts or "
                         "dBm, leaving the other "
                         "blank.  Click Go",
                         this));
    auto* converter = new QGroupBox("dBm/Watts", this);
    auto* cg = new QGridLayout(converter);
    edPower_ = addLabelledEdit(cg, 0, "edPower", "Power in Watts", converter);
    cboPower1_ = namedComboBox("cboPower1", {"MW", "KW", "W", "mW", "uW"}, kWattsIndex, converter);
    cg->addWidget(cboPower1_, 0, 2);
    eddbm_ = addLabelledEdit(cg, 1, "eddbm", "dBm", converter);
    Button1_ = namedButton("Button1", "Go", converter);
    Button2_ = namedButton("Button2", "Clear", converter);
    cg->addWidget(Button1_, 2, 1);
    cg->addWidget(Button2_, 2, 2);
    left->addWidget(converter);
    left->addStretch(1);
    page->addLayout(left, 1);

    // Right: the title and the gain/loss calculator.
    auto* right = new QVBoxLayout;
    auto* title = new QLabel("Signal gain and loss calculator", this);
    title->setFont(frameFont(19, true));
    right->addWidget(title, 0, Qt::AlignRight);
    auto* input = new QGroupBox("Input", this);
    auto* ig = new QGridLayout(input);
    edInput_ = addLabelledEdit(ig, 0, "edInput", "Input power/energy", input);
    cboPower_ = namedComboBox("cboPower", {"dBm", "nW", "uW", "mW", "W", "kW", "pJ", "nJ", "uJ", "mJ", "J"}, 4, input);
    ig->addWidget(cboPower_, 0, 2);
    edGain_ = addLabelledEdit(ig, 1, "edGain", "Gain(+) or Loss(-)", input);
    cboType_ = namedComboBox("cboType", {"dB", "%"}, 0, input);
    ig->addWidget(cboType_, 1, 2);
    right->addWidget(input);
    auto* output = new QGroupBox("Output", this);
    auto* og = new QGridLayout(output);
    edOutput_ = addLabelledEdit(og, 0, "edOutput", "Output power/energy", output);
    lblOutput_ = namedLabel("lblOutput", "W", output);
    og->addWidget(lblOutput_, 0, 2);
    edLoss_ = addLabelledEdit(og, 1, "edLoss", "Loss", output);
    lblLoss_ = namedLabel("lblLoss", "%", output);
    og->addWidget(lblLoss_, 1, 2);
    lblK_ = namedLabel("lblK", "   ", output);
    og->addWidget(lblK_, 2, 0, 1, 3);
    right->addWidget(output);
    right->addStretch(1);
    page->addLayout(right, 1);

    onChange(edInput_, [this] { CalculateGainLoss(); });
    onChange(edGain_, [this] { CalculateGainLoss(); });
    onSelect(cboType_, [this] { cboTypeSelect(); });
    onSelect(cboPower_, [this] { cboPowerSelect(); });
    onSelect(cboPower1_, [this] { cboPower1Select(); });
    onClick(Button1_, [this] { Button1Click(); });
    onClick(Button2_, [this] { Button2Click(); });
}

void TUserDB::CalculateGainLoss() {
    const auto input = parseDouble(ss(edInput_->text()));
    const auto alpha = input ? parseDouble(ss(edGain_->text())) : std::nullopt;
    if (!input || !alpha) {
        edOutput_->setText("NaN");
        edLoss_->setText("NaN");
        return;
    }
    const GainUnit unit = cboType_->currentIndex() == 1 ? GainUnit::Percent : GainUnit::Decibel;
    const GainLossResult r = gainLoss(*input, *alpha, unit);
    edOutput_->setText(sixDecimals(r.output));
    edLoss_->setText(sixDecimals(r.loss));
    lblK_->setText(" k factor = " + sixDecimals(r.k));
}

void TUserDB::cboTypeSelect() {
    lblLoss_->setText(cboType_->currentIndex() == 1 ? "db" : "%");
    CalculateGainLoss();
}

void TUserDB::cboPowerSelect() { lblOutput_->setText(cboPower_->currentText()); }

void TUserDB::cboPower1Select() {
    const int index = cboPower1_->currentIndex();
    if (index >= 0 && index < static_cast<int>(kConverterPowerFactors.size()))
        PowerUnitFactor = kConverterPowerFactors[index];
    if (LastConversion != 0)
        dBm2Watts();
    else
        Watts2dBm();
}

void TUserDB::Button1Click() {
    if (eddbm_->text().isEmpty()) Watts2dBm();
    if (edPower_->text().isEmpty()) dBm2Watts();
}

void TUserDB::Button2Click() {
    edPower_->clear();
    eddbm_->clear();
    cboPower1_->setCurrentIndex(kWattsIndex);
    PowerUnitFactor = 1;
    LastConversion = -1;
}

// A text that is not a number raises the conversion error, shown by the error box.
void TUserDB::Watts2dBm() {
    LastConversion = 0;
    const double power = convertToDouble(ss(edPower_->text()));
    eddbm_->setText(qs(formatFloat("%0.3f", wattsToDbm(power, PowerUnitFactor))));
}

void TUserDB::dBm2Watts() {
    LastConversion = 1;
    const double dbm = convertToDouble(ss(eddbm_->text()));
    edPower_->setText(qs(formatFloat("%0.7f", dbmToWatts(dbm, PowerUnitFactor))));
}

}  // namespace tx
