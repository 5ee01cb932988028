#include "calculators/circuits/lm317_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/circuits/lm317.h"
#include "core/numbers/numbers.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"
#include "widgets/schematic_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

const char* const kR1Message = "The value of R1 is not a numerical value, try again";
const char* const kR2Message = "The value of R2 is not a numerical value, try again";
const char* const kVoltsMessage = "The value of the output voltage is not a numerical value, try again";

QString twoDecimals(double value) { return qs(formatFloat("%.2f", value)); }

}  // namespace

TUserLM317::TUserLM317(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserLM317");
    styleFrame(this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(descriptionLabel("LM317/338/350 Voltage Regulator Calculator", this));

    auto* top = new QHBoxLayout;
    auto* picture = new SchematicView(":/schematics/lm317.svg", this);
    picture->setObjectName("Image1");
    picture->setMinimumSize(420, 260);
    top->addWidget(picture, 1);
    auto* note = new QLabel(
        "Fill in 2 of the 3 values to calculate the remaining value.  The nominal value for R1 is 240 Ohms, but can be "
        "any "
        "value betwwen 180 - 470 ohms for stable operation.  All resistors values are in ohms.  The voltage limitation "
        "is "
        "1.25 - 37 volts for the output.  Input voltage will be at least 1.25 volts greater than the output. ",
        this);
    note->setWordWrap(true);
    top->addWidget(note, 1);
    page->addLayout(top);

    auto* form = new QGridLayout;
    edR1_ = addLabelledEdit(form, 0, "edR1", "Resistor (R1)   ", this);
    form->addWidget(new QLabel("Ohms", this), 0, 2);
    edR2_ = addLabelledEdit(form, 1, "edR2", "Resistor (R2)   ", this);
    form->addWidget(new QLabel("Ohms", this), 1, 2);
    edVolts_ = addLabelledEdit(form, 2, "edVolts", "Output Voltage   ", this);
    form->addWidget(new QLabel("Volts", this), 2, 2);
    btnCompute_ = namedButton("btnCompute", "Compute", this);
    btnClear_ = namedButton("btnClear", "Clear", this);
    form->addWidget(btnCompute_, 3, 1);
    form->addWidget(btnClear_, 3, 2);
    form->setColumnStretch(3, 1);
    page->addLayout(form);
    page->addStretch(1);

    onClick(btnCompute_, [this] { btnComputeClick(); });
    onClick(btnClear_, [this] { btnClearClick(); });
}

// Exactly one empty edit (length zero; a blank counts as filled) is the one to find.
void TUserLM317::btnComputeClick() {
    const bool noR1 = edR1_->text().isEmpty(), noR2 = edR2_->text().isEmpty(), noVolts = edVolts_->text().isEmpty();
    double r1 = 0, r2 = 0, volts = 0;
    if (noVolts && !noR1 && !noR2) {
        if (!readNumber(edR1_, r1, kR1Message) || !readNumber(edR2_, r2, kR2Message)) return;
        edVolts_->setText(twoDecimals(lm317OutputVoltage(r1, r2)));
    } else if (noR2 && !noR1 && !noVolts) {
        if (!readNumber(edR1_, r1, kR1Message) || !readNumber(edVolts_, volts, kVoltsMessage)) return;
        edR2_->setText(twoDecimals(lm317R2(r1, volts)));
    } else if (noR1 && !noR2 && !noVolts) {
        if (!readNumber(edR2_, r2, kR2Message) || !readNumber(edVolts_, volts, kVoltsMessage)) return;
        edR1_->setText(twoDecimals(lm317R1(r2, volts)));
    }
}

void TUserLM317::btnClearClick() {
    edR1_->clear();
    edR2_->clear();
    edVolts_->clear();
}

}  // namespace tx
