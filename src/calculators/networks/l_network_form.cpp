#include "calculators/networks/l_network_form.h"

#include "core/numbers/numbers.h"
#include "shell/dialogs.h"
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

LNetworkFrame::LNetworkFrame(const LNetworkFrameSpec& spec, QWidget* parent) : QWidget(parent), spec_(spec) {
    styleFrame(this);
    const QString& p = spec.prefix;
    auto* page = new QVBoxLayout(this);
    page->addWidget(descriptionLabel(
        "Computes the reactance, capaitance, and inductance needed to match the input impedance (R1) to the output "
        "impedance (R2), where " +
            spec.orderText + ".",
        this));

    auto* body = new QHBoxLayout;
    auto* form = new QGridLayout;
    edR1_ = addLabelledEdit(form, 0, "ed" + p + "_r1", "R1, input Z in ohms", this);
    edR2_ = addLabelledEdit(form, 1, "ed" + p + "_r2", "R2, output Z in ohms", this);
    edFreq_ = addLabelledEdit(form, 2, "ed" + p + "_freq", "Frequency (Mhz)", this);
    btnCompute_ = new QPushButton("Compute", this);
    btnCompute_->setObjectName(spec.buttonName);
    form->addWidget(btnCompute_, 3, 1);
    QFont resultFont = frameFont(19, true);
    resultFont.setFamily(spec.resultFont);
    lblXL_ = addResultRow(form, 4, "lbl" + p + "_xl", "Inductive Reactance (XL):", resultFont, this);
    lblXC1_ = addResultRow(form, 5, "lbl" + p + "_xc1", "Capacitive reactance (XC1):", resultFont, this);
    lblL_ = addResultRow(form, 6, "lbl" + p + "_l", "L:", resultFont, this);
    lblC1_ = addResultRow(form, 7, "lbl" + p + "_c1", "C1:", resultFont, this);
    form->setRowStretch(8, 1);
    body->addLayout(form, 1);

    auto* pictureColumn = new QVBoxLayout;
    auto* picture = new SchematicView(spec.schematic, this);
    picture->setObjectName("Image1");
    picture->setMinimumSize(360, 220);
    pictureColumn->addWidget(picture);
    pictureColumn->addWidget(captionLabel(spec.orderText, this), 0, Qt::AlignHCenter);
    pictureColumn->addWidget(captionLabel(spec.networkName, this), 0, Qt::AlignHCenter);
    pictureColumn->addStretch(1);
    body->addLayout(pictureColumn, 1);
    page->addLayout(body, 1);

    onClick(btnCompute_, [this] { computeClick(); });
}

void LNetworkFrame::computeClick() {
    double r1 = 0, r2 = 0, freq = 0;
    if (!readNumber(edR1_, r1, "Impednace R1 is not a numerical value, try again")) return;
    if (!readNumber(edR2_, r2, "Impednace R2 is not a numerical value, try again")) return;
    if (!readNumber(edFreq_, freq, "Frequency is not a numerical value, try again")) return;
    if (!lNetworkOrderValid(spec_.topology, r1, r2)) {
        ShowMessage(spec_.orderMessage);
        return;
    }
    const LNetworkResult r = computeLNetwork(spec_.topology, r1, r2, freq);
    lblC1_->setText(qs(formatFloat("%.2f", r.c1)) + " pf");
    lblL_->setText(qs(formatFloat("%.2f", r.l)) + " uh");
    lblXC1_->setText(qs(formatFloat("%.2f", r.xc1)) + " ohms");
    lblXL_->setText(qs(formatFloat("%.2f", r.xl)) + " ohms");
}

}  // namespace tx
