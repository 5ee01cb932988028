#pragma once
// "Complex Numbers": polar <-> rectangular conversion and the four operations plus the
// parallel combination (A*B)/(A+B) on two stored operands per half.
#include "calculators/kit/calculator_form.h"

namespace tx {

struct TComplex;

// Forgets the four stored operands (they otherwise live as long as the program).
void resetComplexOperands();

class TUserComplex final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserComplex(QWidget* parent);

    // The control names of one operand: two edits, the Evaluate button, the two echo labels.
    struct OperandLayout {
        QString title, first, firstCaption, firstName, second, secondCaption, secondName, evaluate;
        QString shownFirst, shownFirstCaption, shownSecond, shownSecondCaption;
    };
    // The control names of one half: operands A and B, the operations, the result and Clear.
    struct HalfLayout {
        QString title;
        OperandLayout a, b;
        QString add, subtract, multiply, divide, parallel;
        QString resultMag, resultPhaseAngle, resultReal, resultImaginary;
        QString clear;
    };

private:
    void evaluatePolar(const OperandLayout& operand, TComplex& stored);
    void evaluateRect(const OperandLayout& operand, TComplex& stored);
    void bindOperations(const HalfLayout& half, TComplex& a, TComplex& b);
    void showResult(const HalfLayout& half, const TComplex& result);
    void clearHalf(const HalfLayout& half);
};

}  // namespace tx
