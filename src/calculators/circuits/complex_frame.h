#pragma once
// "Complex Numbers": polar <-> rectangular conversion and the four operations plus the
// parallel combination (A*B)/(A+B) on two stored operands per half.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

struct TComplex;

// Forgets the four stored operands (they otherwise live as long as the program).
void resetComplexOperands();

class TUserComplex final : public QWidget {
    Q_OBJECT
public:
    explicit TUserComplex(QWidget* parent);

    // One operand's two edits, its Evaluate button and the two labels that echo it.
    struct Operand {
        QLineEdit* first;
        QLineEdit* second;
        QPushButton* evaluate;
        QLabel* shownFirst;
        QLabel* shownSecond;
    };
    // One half of the frame: operands A and B, the operations, the result and Clear.
    struct Half {
        Operand a, b;
        QPushButton *add, *subtract, *multiply, *divide, *parallel;
        QLineEdit *resultMag, *resultPhaseAngle, *resultReal, *resultImaginary;
        QPushButton* clear;
    };

private:
    void evaluatePolar(const Operand& operand, TComplex& stored);
    void evaluateRect(const Operand& operand, TComplex& stored);
    void bindOperations(const Half& half, TComplex& a, TComplex& b);
    static void showResult(const Half& half, const TComplex& result);
    static void clearHalf(const Half& half);

    Half polar_{};
    Half rect_{};
};

}  // namespace tx
