#pragma once
// "Complex Numbers": polar <-> rectangular conversion and the four operations plus the
// parallel combination (A*B)/(A+B) on two stored operands per half.
#include "calculators/kit/calculator_form.h"

namespace tx {

struct TComplex;

class TUserComplex final : public CalculatorForm {
    Q_OBJECT
public:
    explicit TUserComplex(QWidget* parent);

    // A part typed for each operand: its edits' stem (A and B follow), caption, and its name
    // in the "The value entered for ..." message.
    struct TypedPart {
        QString stem, caption, messageName;
    };
    // A part shown back under each operand: its labels for A and B, and their caption.
    struct ShownPart {
        QString a, b, caption;
    };
    // One half: its title, the stem of its buttons and results ("Polar": btnPolarA,
    // btnPolarAdd, edPolarResultMag, ...), its parts, and the names off that pattern.
    struct HalfLayout {
        QString title, stem;
        TypedPart first, second;
        ShownPart shownFirst, shownSecond;
        QString multiply, parallel, clear;
    };

private:
    void evaluatePolar(const HalfLayout& half, QChar operand, TComplex& stored);
    void evaluateRect(const HalfLayout& half, QChar operand, TComplex& stored);
    void bindOperations(const HalfLayout& half, TComplex& a, TComplex& b);
    void showResult(const HalfLayout& half, const TComplex& result);
    void clearHalf(const HalfLayout& half);
};

}  // namespace tx
