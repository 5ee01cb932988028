#include "calculators/circuits/complex_frame.h"

#include "calculators/kit/frame_controls.h"
#include "core/complex/complex.h"
#include "core/numbers/numbers.h"
#include "shell/frame_kit.h"
#include "widgets/calculator_layout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {
namespace {

// The operands outlive the frame: a new frame computes with what the last one evaluated.
struct ComplexOperands {
    TComplex PolarA, PolarB, RectA, RectB;
};

ComplexOperands& operands() {
    static ComplexOperands state;
    return state;
}

// pi / 180 as the 80-bit constant.
constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

QString shown(double value) { return qs(formatFloat("%3.5f", value)); }

// Names and captions of one operand's controls.
struct OperandSpec {
    QString title, first, firstCaption, second, secondCaption, evaluate;
    QString shownFirst, shownFirstCaption, shownSecond, shownSecondCaption;
};

// Names and captions of one half.
struct HalfSpec {
    QString title;
    OperandSpec a, b;
    QString add, subtract, multiply, divide, parallel;
    QString resultMag, resultPhaseAngle, resultReal, resultImaginary;
    QString clear;
};

QLabel* echoLabel(QGridLayout* grid, int row, const QString& name, const QString& caption, QWidget* parent) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    QLabel* label = namedLabel(name, {}, parent);
    label->setFont(frameFont(19, true));
    grid->addWidget(label, row, 1);
    return label;
}

TUserComplex::Operand buildOperand(const OperandSpec& spec, QWidget* parent, QLayout* into) {
    auto* box = new QGroupBox(spec.title, parent);
    auto* grid = new QGridLayout(box);
    TUserComplex::Operand o{};
    o.first = addLabelledEdit(grid, 0, spec.first, spec.firstCaption, box);
    o.second = addLabelledEdit(grid, 1, spec.second, spec.secondCaption, box);
    o.evaluate = namedButton(spec.evaluate, "Evaluate", box);
    grid->addWidget(o.evaluate, 2, 1);
    o.shownFirst = echoLabel(grid, 3, spec.shownFirst, spec.shownFirstCaption, box);
    o.shownSecond = echoLabel(grid, 4, spec.shownSecond, spec.shownSecondCaption, box);
    into->addWidget(box);
    return o;
}

QLineEdit* resultEdit(QGridLayout* grid, int row, const QString& name, const QString& caption, QWidget* parent) {
    QLineEdit* edit = addLabelledEdit(grid, row, name, caption, parent);
    edit->setReadOnly(true);
    return edit;
}

TUserComplex::Half buildHalf(const HalfSpec& spec, QWidget* parent, QLayout* into) {
    auto* box = new QGroupBox(spec.title, parent);
    auto* column = new QVBoxLayout(box);
    TUserComplex::Half h{};
    h.a = buildOperand(spec.a, box, column);
    h.b = buildOperand(spec.b, box, column);

    auto* result = new QGroupBox("Result", box);
    auto* grid = new QGridLayout(result);
    auto* operations = new QHBoxLayout;
    h.add = namedButton(spec.add, "+", result);
    h.subtract = namedButton(spec.subtract, "-", result);
    h.multiply = namedButton(spec.multiply, "X", result);
    h.divide = namedButton(spec.divide, QString::fromUtf8("\u00F7"), result);
    h.parallel = namedButton(spec.parallel, "||", result);
    for (QPushButton* b : {h.add, h.subtract, h.multiply, h.divide, h.parallel}) operations->addWidget(b);
    grid->addLayout(operations, 0, 0, 1, 2);
    h.resultMag = resultEdit(grid, 1, spec.resultMag, "Magnitude", result);
    h.resultPhaseAngle = resultEdit(grid, 2, spec.resultPhaseAngle, "Phase Angle", result);
    h.resultReal = resultEdit(grid, 3, spec.resultReal, "Real Value", result);
    h.resultImaginary = resultEdit(grid, 4, spec.resultImaginary, "Imaginary Value", result);
    column->addWidget(result);

    h.clear = namedButton(spec.clear, "Clear", box);
    column->addWidget(h.clear, 0, Qt::AlignLeft);
    column->addStretch(1);
    into->addWidget(box);
    return h;
}

const HalfSpec kPolar{
    "Polar",
    {"Value A", "edMagA", "Magnitude", "edAngleA", "Phase Angle", "btnPolarA", "lblRealA", "Real:", "lblImgA",
     "Imaginary:"},
    {"Value B", "edMagB", "Magnitude", "edAngleB", "Phase Angle", "btnPolarB", "lblRealB", "Real:", "lblImgB",
     "Imaginary:"},
    "btnPolarAdd",
    "btnPolarSubtract",
    "btnPolarMultiply",
    "btnPolarDivide",
    "btnPolarParalllel",
    "edPolarResultMag",
    "edPolarResultPhaseAngle",
    "edPolarResultReal",
    "edPolarResultImaginary",
    "Button1",
};

const HalfSpec kRect{
    "Rectangular",
    {"Value A", "edRealA", "Real", "edImaginaryA", "Imaginary", "btnRectA", "lbllMagnitudewA",
     "Magnitude:", "lblPhaseAngleA", "Phase Angle"},
    {"Value B", "edRealB", "Real", "edImaginaryB", "Imaginary", "btnRectB", "lblMagnitudeB",
     "Magnitude:", "lblPhaseAngB", "Phase Angle"},
    "btnRectAdd",
    "btnRectSubtract",
    "btnRectMultipy",
    "btnRectDivide",
    "btnRectParallel",
    "edRectResultMag",
    "edRectResultPhaseAngle",
    "edRectResultReal",
    "edRectResultImaginary",
    "Button2",
};

// Reads an edit with ValidateNumber; a bad value empties the edit and takes the focus.
bool readOperandPart(QLineEdit* edit, long double& value, const QString& name) {
    if (ValidateNumber(edit->text(), value, name)) return true;
    edit->clear();
    edit->setFocus();
    return false;
}

}  // namespace

void resetComplexOperands() { operands() = {}; }

TUserComplex::TUserComplex(QWidget* parent) : QWidget(parent) {
    setObjectName("TUserComplex");
    styleFrame(this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(descriptionLabel("Complex Number Evaluator and Calculator", this));
    auto* halves = new QHBoxLayout;
    polar_ = buildHalf(kPolar, this, halves);
    rect_ = buildHalf(kRect, this, halves);
    page->addLayout(halves, 1);

    ComplexOperands& op = operands();
    onClick(polar_.a.evaluate, [this, &op] { evaluatePolar(polar_.a, op.PolarA); });
    onClick(polar_.b.evaluate, [this, &op] { evaluatePolar(polar_.b, op.PolarB); });
    onClick(rect_.a.evaluate, [this, &op] { evaluateRect(rect_.a, op.RectA); });
    onClick(rect_.b.evaluate, [this, &op] { evaluateRect(rect_.b, op.RectB); });
    bindOperations(polar_, op.PolarA, op.PolarB);
    bindOperations(rect_, op.RectA, op.RectB);
    onClick(polar_.clear, [this] { clearHalf(polar_); });
    onClick(rect_.clear, [this] { clearHalf(rect_); });
}

void TUserComplex::evaluatePolar(const Operand& operand, TComplex& stored) {
    long double magnitude = 0, angle = 0;
    if (!readOperandPart(operand.first, magnitude, "Magnitude")) return;
    if (!readOperandPart(operand.second, angle, "Angle")) return;
    stored = TComplex::FromPolar(static_cast<double>(magnitude), static_cast<double>(angle * kRadiansPerDegree));
    operand.shownFirst->setText(shown(stored.Real));
    operand.shownSecond->setText(shown(stored.Imaginary));
}

void TUserComplex::evaluateRect(const Operand& operand, TComplex& stored) {
    long double real = 0, imaginary = 0;
    if (!readOperandPart(operand.first, real, "Real")) return;
    if (!readOperandPart(operand.second, imaginary, "Imanginary")) return;
    stored = TComplex::From(static_cast<double>(real), static_cast<double>(imaginary));
    operand.shownFirst->setText(shown(stored.Z));
    operand.shownSecond->setText(shown(stored.Degree));
}

// The operations read the stored operands when clicked, whatever the edits show now.
void TUserComplex::bindOperations(const Half& half, TComplex& a, TComplex& b) {
    const Half* h = &half;
    onClick(half.add, [h, &a, &b] { showResult(*h, a + b); });
    onClick(half.subtract, [h, &a, &b] { showResult(*h, a - b); });
    onClick(half.multiply, [h, &a, &b] { showResult(*h, a * b); });
    onClick(half.divide, [h, &a, &b] { showResult(*h, a / b); });
    onClick(half.parallel, [h, &a, &b] { showResult(*h, (a * b) / (a + b)); });
}

void TUserComplex::showResult(const Half& half, const TComplex& result) {
    half.resultMag->setText(shown(result.Z));
    half.resultReal->setText(shown(result.Real));
    half.resultImaginary->setText(shown(result.Imaginary));
    half.resultPhaseAngle->setText(shown(result.Degree));
}

void TUserComplex::clearHalf(const Half& half) {
    for (QLineEdit* edit : {half.a.first, half.a.second, half.b.second, half.b.first}) edit->clear();
    for (QLabel* label : {half.a.shownSecond, half.a.shownFirst, half.b.shownSecond, half.b.shownFirst}) label->clear();
    for (QLineEdit* edit : {half.resultMag, half.resultPhaseAngle, half.resultReal, half.resultImaginary})
        edit->clear();
}

}  // namespace tx
