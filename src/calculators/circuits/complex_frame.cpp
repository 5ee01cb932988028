#include "calculators/circuits/complex_frame.h"

#include "calculators/kit/unit_state.h"
#include "core/complex/complex.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace tx {
namespace {

// The operands outlive the frame: a new frame computes with what the last one evaluated.
struct ComplexOperands {
    TComplex PolarA, PolarB, RectA, RectB;
};

// pi / 180 as the 80-bit constant.
constexpr long double kRadiansPerDegree = 0.017453292519943295769L;

using Half = TUserComplex::HalfLayout;

const Half kPolar{"Polar",
                  "Polar",
                  {"edMag", "Magnitude", "Magnitude"},
                  {"edAngle", "Phase Angle", "Angle"},
                  {"lblRealA", "lblRealB", "Real:"},
                  {"lblImgA", "lblImgB", "Imaginary:"},
                  "btnPolarMultiply",
                  "btnPolarParalllel",
                  "Button1"};

const Half kRect{"Rectangular",
                 "Rect",
                 {"edReal", "Real", "Real"},
                 {"edImaginary", "Imaginary", "Imanginary"},
                 {"lbllMagnitudewA", "lblMagnitudeB", "Magnitude:"},
                 {"lblPhaseAngleA", "lblPhaseAngB", "Phase Angle"},
                 "btnRectMultipy",
                 "btnRectParallel",
                 "Button2"};

// The names of one operand's controls (operand 'A' or 'B') and of a half's buttons and results.
QString typed(const TUserComplex::TypedPart& part, QChar operand) { return part.stem + operand; }
QString shown(const TUserComplex::ShownPart& part, QChar operand) { return operand == 'A' ? part.a : part.b; }
QString halfButton(const Half& half, const QString& what) { return "btn" + half.stem + what; }
QString resultEdit(const Half& half, const QString& what) { return "ed" + half.stem + "Result" + what; }

// A bad value empties its edit and takes the focus.
form::Input operandPart(const QString& name, const QString& caption, const QString& partName) {
    return form::Input(name, caption, {}, valueEnteredMessage(partName), BadNumber::ClearAndFocus);
}

form::Item operandGroup(const Half& h, QChar operand) {
    using namespace form;
    return Group("", QString("Value ") + operand, Arrange::Grid,
                 {
                     operandPart(typed(h.first, operand), h.first.caption, h.first.messageName),
                     operandPart(typed(h.second, operand), h.second.caption, h.second.messageName),
                     Row{{Space{}, Button(halfButton(h, QString(operand)), "Evaluate").byDefault()}},
                     Result(shown(h.shownFirst, operand), h.shownFirst.caption),
                     Result(shown(h.shownSecond, operand), h.shownSecond.caption),
                 });
}

form::Item halfGroup(const Half& h) {
    using namespace form;
    return Group("", h.title, Arrange::Column,
                 {
                     operandGroup(h, 'A'),
                     operandGroup(h, 'B'),
                     Group("", "Result", Arrange::Grid,
                           {
                               Row{{Item(Row{{Button(halfButton(h, "Add"), "+"), Button(halfButton(h, "Subtract"), "-"),
                                              Button(h.multiply, "X"),
                                              Button(halfButton(h, "Divide"), QString::fromUtf8("\u00F7")),
                                              Button(h.parallel, "||")}})
                                        .span(2)}},
                               Input(resultEdit(h, "Mag"), "Magnitude").readOnlyEdit(),
                               Input(resultEdit(h, "PhaseAngle"), "Phase Angle").readOnlyEdit(),
                               Input(resultEdit(h, "Real"), "Real Value").readOnlyEdit(),
                               Input(resultEdit(h, "Imaginary"), "Imaginary Value").readOnlyEdit(),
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

TUserComplex::TUserComplex(QWidget* parent) : CalculatorForm(complexForm(), parent) {
    ComplexOperands& op = unitState<ComplexOperands>();
    onClick(halfButton(kPolar, "A"), [this, &op] { evaluatePolar(kPolar, 'A', op.PolarA); });
    onClick(halfButton(kPolar, "B"), [this, &op] { evaluatePolar(kPolar, 'B', op.PolarB); });
    onClick(halfButton(kRect, "A"), [this, &op] { evaluateRect(kRect, 'A', op.RectA); });
    onClick(halfButton(kRect, "B"), [this, &op] { evaluateRect(kRect, 'B', op.RectB); });
    bindOperations(kPolar, op.PolarA, op.PolarB);
    bindOperations(kRect, op.RectA, op.RectB);
    onClick(kPolar.clear, [this] { clearHalf(kPolar); });
    onClick(kRect.clear, [this] { clearHalf(kRect); });
    // The operation buttons show symbols; a screen reader says what they do.
    for (const Half* h : {&kPolar, &kRect}) {
        const std::pair<QString, const char*> operations[] = {{halfButton(*h, "Add"), "Add"},
                                                              {halfButton(*h, "Subtract"), "Subtract"},
                                                              {h->multiply, "Multiply"},
                                                              {halfButton(*h, "Divide"), "Divide"},
                                                              {h->parallel, "Parallel"}};
        for (const auto& [name, spokenName] : operations) control<QPushButton>(name)->setAccessibleName(spokenName);
    }
}

void TUserComplex::evaluatePolar(const Half& half, QChar operand, TComplex& stored) {
    long double magnitude = 0, angle = 0;
    if (!read(typed(half.first, operand), magnitude) || !read(typed(half.second, operand), angle)) return;
    stored = TComplex::FromPolar(static_cast<double>(magnitude), static_cast<double>(angle * kRadiansPerDegree));
    show(shown(half.shownFirst, operand), "%3.5f", stored.Real);
    show(shown(half.shownSecond, operand), "%3.5f", stored.Imaginary);
}

void TUserComplex::evaluateRect(const Half& half, QChar operand, TComplex& stored) {
    long double real = 0, imaginary = 0;
    if (!read(typed(half.first, operand), real) || !read(typed(half.second, operand), imaginary)) return;
    stored = TComplex::From(static_cast<double>(real), static_cast<double>(imaginary));
    show(shown(half.shownFirst, operand), "%3.5f", stored.Z);
    show(shown(half.shownSecond, operand), "%3.5f", stored.Degree);
}

// The operations read the stored operands when clicked, whatever the edits show now.
void TUserComplex::bindOperations(const Half& half, TComplex& a, TComplex& b) {
    const Half* h = &half;
    onClick(halfButton(half, "Add"), [this, h, &a, &b] { showResult(*h, a + b); });
    onClick(halfButton(half, "Subtract"), [this, h, &a, &b] { showResult(*h, a - b); });
    onClick(half.multiply, [this, h, &a, &b] { showResult(*h, a * b); });
    onClick(halfButton(half, "Divide"), [this, h, &a, &b] { showResult(*h, a / b); });
    onClick(half.parallel, [this, h, &a, &b] { showResult(*h, (a * b) / (a + b)); });
}

void TUserComplex::showResult(const Half& half, const TComplex& value) {
    show(resultEdit(half, "Mag"), "%3.5f", value.Z);
    show(resultEdit(half, "Real"), "%3.5f", value.Real);
    show(resultEdit(half, "Imaginary"), "%3.5f", value.Imaginary);
    show(resultEdit(half, "PhaseAngle"), "%3.5f", value.Degree);
}

void TUserComplex::clearHalf(const Half& half) {
    for (const QString& name :
         {typed(half.first, 'A'), typed(half.second, 'A'), typed(half.second, 'B'), typed(half.first, 'B')})
        edit(name)->clear();
    for (const QString& name : {half.shownSecond.a, half.shownFirst.a, half.shownSecond.b, half.shownFirst.b})
        label(name)->clear();
    for (const char* what : {"Mag", "PhaseAngle", "Real", "Imaginary"}) edit(resultEdit(half, what))->clear();
}

}  // namespace tx
