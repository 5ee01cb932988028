#include "calculators/circuits/complex_frame.h"

#include "core/complex/complex.h"

#include <QLabel>
#include <QLineEdit>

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

using Operand = TUserComplex::OperandLayout;
using Half = TUserComplex::HalfLayout;

// `firstName`, `secondName`: the part's name in the "The value entered for ..." message.
const Half kPolar{
    "Polar",
    {"Value A", "edMagA", "Magnitude", "Magnitude", "edAngleA", "Phase Angle", "Angle", "btnPolarA", "lblRealA",
     "Real:", "lblImgA", "Imaginary:"},
    {"Value B", "edMagB", "Magnitude", "Magnitude", "edAngleB", "Phase Angle", "Angle", "btnPolarB", "lblRealB",
     "Real:", "lblImgB", "Imaginary:"},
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

const Half kRect{
    "Rectangular",
    {"Value A", "edRealA", "Real", "Real", "edImaginaryA", "Imaginary", "Imanginary", "btnRectA", "lbllMagnitudewA",
     "Magnitude:", "lblPhaseAngleA", "Phase Angle"},
    {"Value B", "edRealB", "Real", "Real", "edImaginaryB", "Imaginary", "Imanginary", "btnRectB", "lblMagnitudeB",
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

// A bad value empties its edit and takes the focus.
form::Input operandPart(const QString& name, const QString& caption, const QString& partName) {
    return form::Input(name, caption, {}, valueEnteredMessage(partName), BadNumber::ClearAndFocus);
}

form::Item operandGroup(const Operand& o) {
    using namespace form;
    return Group("", o.title, Arrange::Grid,
                 {
                     operandPart(o.first, o.firstCaption, o.firstName),
                     operandPart(o.second, o.secondCaption, o.secondName),
                     Row{{Space{}, Button(o.evaluate, "Evaluate")}},
                     Result(o.shownFirst, o.shownFirstCaption),
                     Result(o.shownSecond, o.shownSecondCaption),
                 });
}

form::Item halfGroup(const Half& h) {
    using namespace form;
    return Group("", h.title, Arrange::Column,
                 {
                     operandGroup(h.a),
                     operandGroup(h.b),
                     Group("", "Result", Arrange::Grid,
                           {
                               Row{{Item(Row{{Button(h.add, "+"), Button(h.subtract, "-"), Button(h.multiply, "X"),
                                              Button(h.divide, QString::fromUtf8("\u00F7")), Button(h.parallel, "||")}})
                                        .span(2)}},
                               Input(h.resultMag, "Magnitude").readOnlyEdit(),
                               Input(h.resultPhaseAngle, "Phase Angle").readOnlyEdit(),
                               Input(h.resultReal, "Real Value").readOnlyEdit(),
                               Input(h.resultImaginary, "Imaginary Value").readOnlyEdit(),
                           }),
                     Item(Button(h.clear, "Clear")).align(Qt::AlignLeft),
                     Space{},
                 });
}

form::Description complexForm() {
    using namespace form;
    return {"TUserComplex",
            Arrange::Column,
            {
                Text("", "Complex Number Evaluator and Calculator", Text::Description),
                Item(Row{{halfGroup(kPolar), halfGroup(kRect)}}).stretch(1),
            }};
}

}  // namespace

void resetComplexOperands() { operands() = {}; }

TUserComplex::TUserComplex(QWidget* parent) : CalculatorForm(complexForm(), parent) {
    ComplexOperands& op = operands();
    onClick(kPolar.a.evaluate, [this, &op] { evaluatePolar(kPolar.a, op.PolarA); });
    onClick(kPolar.b.evaluate, [this, &op] { evaluatePolar(kPolar.b, op.PolarB); });
    onClick(kRect.a.evaluate, [this, &op] { evaluateRect(kRect.a, op.RectA); });
    onClick(kRect.b.evaluate, [this, &op] { evaluateRect(kRect.b, op.RectB); });
    bindOperations(kPolar, op.PolarA, op.PolarB);
    bindOperations(kRect, op.RectA, op.RectB);
    onClick(kPolar.clear, [this] { clearHalf(kPolar); });
    onClick(kRect.clear, [this] { clearHalf(kRect); });
}

void TUserComplex::evaluatePolar(const Operand& operand, TComplex& stored) {
    long double magnitude = 0, angle = 0;
    if (!read(operand.first, magnitude) || !read(operand.second, angle)) return;
    stored = TComplex::FromPolar(static_cast<double>(magnitude), static_cast<double>(angle * kRadiansPerDegree));
    show(operand.shownFirst, "%3.5f", stored.Real);
    show(operand.shownSecond, "%3.5f", stored.Imaginary);
}

void TUserComplex::evaluateRect(const Operand& operand, TComplex& stored) {
    long double real = 0, imaginary = 0;
    if (!read(operand.first, real) || !read(operand.second, imaginary)) return;
    stored = TComplex::From(static_cast<double>(real), static_cast<double>(imaginary));
    show(operand.shownFirst, "%3.5f", stored.Z);
    show(operand.shownSecond, "%3.5f", stored.Degree);
}

// The operations read the stored operands when clicked, whatever the edits show now.
void TUserComplex::bindOperations(const Half& half, TComplex& a, TComplex& b) {
    const Half* h = &half;
    onClick(half.add, [this, h, &a, &b] { showResult(*h, a + b); });
    onClick(half.subtract, [this, h, &a, &b] { showResult(*h, a - b); });
    onClick(half.multiply, [this, h, &a, &b] { showResult(*h, a * b); });
    onClick(half.divide, [this, h, &a, &b] { showResult(*h, a / b); });
    onClick(half.parallel, [this, h, &a, &b] { showResult(*h, (a * b) / (a + b)); });
}

void TUserComplex::showResult(const Half& half, const TComplex& result) {
    show(half.resultMag, "%3.5f", result.Z);
    show(half.resultReal, "%3.5f", result.Real);
    show(half.resultImaginary, "%3.5f", result.Imaginary);
    show(half.resultPhaseAngle, "%3.5f", result.Degree);
}

void TUserComplex::clearHalf(const Half& half) {
    for (const QString& name : {half.a.first, half.a.second, half.b.second, half.b.first}) edit(name)->clear();
    for (const QString& name : {half.a.shownSecond, half.a.shownFirst, half.b.shownSecond, half.b.shownFirst})
        label(name)->clear();
    for (const QString& name : {half.resultMag, half.resultPhaseAngle, half.resultReal, half.resultImaginary})
        edit(name)->clear();
}

}  // namespace tx
