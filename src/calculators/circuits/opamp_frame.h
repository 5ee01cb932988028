#pragma once
// "Opamps": the gain equation of an inverting and a non-inverting stage; of Rin, Rf, the
// input and the output voltage the user leaves one empty and "Calculate" finds it.
#include "core/circuits/opamp.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tx {

class TUserOpAMp final : public QWidget {
    Q_OBJECT
public:
    explicit TUserOpAMp(QWidget* parent);

    // The controls of one stage.
    struct Stage {
        OpAmpStage kind;
        QLineEdit *rin, *rf, *vin, *vout;
        QComboBox *rinUnit, *rfUnit;
        QLabel* gain;
        QPushButton *calculate, *clear;
    };

private:
    static void calculate(const Stage& stage);
    static void clear(const Stage& stage);

    Stage inverting_{};
    Stage nonInverting_{};
};

}  // namespace tx
