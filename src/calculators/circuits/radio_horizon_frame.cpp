/*
 * Lays out a small form and turns an antenna height into two distances. Choosing a unit only
 * stores its factor in a state shared by all frames of this kind; the calculation then reads that
 * state and not the combo boxes. A new frame therefore starts with empty boxes but computes with
 * the units chosen last, until resetRadioHorizonUnits restores the defaults.
 */
#include "calculators/circuits/radio_horizon_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/circuits/radio_horizon.h"
#include "core/numbers/numbers.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

// The units last chosen in any frame; a new frame computes with them.
struct RadioHorizonUnits {
    double DistanceFactor = 1.0;  // kilometres to the distance unit
    double HeightFactor = 1.0;    // height unit to metres
    QString DistanceUnitName;
};

RadioHorizonUnits& units() {
    // Created with its defaults on the first call and kept until the program ends, which is what
    // lets the units outlive a frame.
    static RadioHorizonUnits state;
    return state;
}

QLabel* boldLabel(const QString& name, const QString& text, QWidget* parent) {
    QLabel* label = namedLabel(name, text, parent);
    label->setFont(frameFont(19, true));
    return label;
}

}  // namespace

void resetRadioHorizonUnits() { units() = {}; }

TUserRadioHorizion::TUserRadioHorizion(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserRadioHorizion");
    styleFrame(this);
    resize(884, 628);
    auto* page = new QVBoxLayout(this);
    QLabel* intro =
        boldLabel("Label1",
                  "Calcualtes the distance to the radio horizon in statue miles, nautical miles, or kilometers "
                  "given the height of the VHF/UHF/Microwave antenna above the ground as measured in feet or "
                  "meters.",
                  this);
    intro->setWordWrap(true);
    page->addWidget(intro);

    auto* form = new QGridLayout;
    form->addWidget(boldLabel("Label2", "Distance Measurement", this), 0, 0);
    // The items must stand in the order of kHorizonDistanceUnits, since the selected index picks
    // the entry there. The height box depends on kHorizonHeightFactors in the same way.
    cboDistance_ = namedComboBox("cboDistance", {"Kilometers", "Nautical Miles", "Statute Miles"}, -1, this);
    form->addWidget(cboDistance_, 0, 1);
    form->addWidget(boldLabel("Label3", "Antenna Height", this), 1, 0);
    edHeight_ = new QLineEdit(this);
    edHeight_->setObjectName("edHeight");
    form->addWidget(edHeight_, 1, 1);
    cboHeightUnit_ = namedComboBox("cboHeightUnit", {"Meter", "Feet"}, -1, this);
    form->addWidget(cboHeightUnit_, 1, 2);
    btnCalculate_ = namedButton("btnCalculate", "Calculate", this);
    btnReset_ = namedButton("btnReset", "Reset", this);
    form->addWidget(btnCalculate_, 2, 1);
    form->addWidget(btnReset_, 2, 2);
    // Column 3 holds no control; it takes the spare width so that the fields stay together on the
    // left.
    form->setColumnStretch(3, 1);
    page->addLayout(form);
    lblResult_ = boldLabel("lblResult", "   ", this);
    page->addWidget(lblResult_);
    page->addStretch(1);

    onSelect(cboDistance_, [this] { cboDistanceSelect(); });
    onSelect(cboHeightUnit_, [this] { cboHeightUnitSelect(); });
    onClick(btnCalculate_, [this] { btnCalculateClick(); });
    onClick(btnReset_, [this] { btnResetClick(); });
}

void TUserRadioHorizion::cboDistanceSelect() {
    const int index = cboDistance_->currentIndex();
    // Reset sets the index to -1. This check keeps that from indexing the table, and the stored
    // unit stays as it was.
    if (index < 0 || index >= static_cast<int>(kHorizonDistanceUnits.size())) return;
    units().DistanceFactor = kHorizonDistanceUnits[index].factor;
    units().DistanceUnitName = kHorizonDistanceUnits[index].name;
}

void TUserRadioHorizion::cboHeightUnitSelect() {
    const int index = cboHeightUnit_->currentIndex();
    if (index < 0 || index >= static_cast<int>(kHorizonHeightFactors.size())) return;
    units().HeightFactor = kHorizonHeightFactors[index];
}

void TUserRadioHorizion::btnCalculateClick() {
    double height = 0;
    if (!readNumber(edHeight_, height, "Height is not a numerical value, try again")) return;
    const RadioHorizonUnits& u = units();
    // The height is converted to metres first: with a factor of 0.3048, a typed 100 goes in as
    // 30.48. The distance factor is passed on for the results.
    const RadioHorizon r = radioHorizon(height * u.HeightFactor, u.DistanceFactor);
    // The unit name is empty until a distance unit has been chosen, so the defaults show bare
    // numbers, which are kilometres.
    lblResult_->setText(
        "Line of Sight distance = " + qs(formatFloat("%.2f", r.lineOfSight)) + " " + u.DistanceUnitName +
        "\nRadio Horizion - Service Range = " + qs(formatFloat("%.2f", r.serviceRange)) + " " + u.DistanceUnitName);
}

void TUserRadioHorizion::btnResetClick() {
    edHeight_->clear();
    // Emptying the boxes does not restore the default units; the next calculation still uses the
    // factors stored last.
    cboDistance_->setCurrentIndex(-1);
    cboHeightUnit_->setCurrentIndex(-1);
}

}  // namespace tx
