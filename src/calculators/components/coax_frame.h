#pragma once
// "Coaxial Cable": the data of a cable type picked from the component database.
#include <QWidget>

class QComboBox;
class QLabel;

namespace tx {

class TUserCoax final : public QWidget {
    Q_OBJECT
public:
    explicit TUserCoax(QWidget* parent);

private:
    void cboCoaxTypeSelect();

    QComboBox* cboCoaxType_;
    QLabel* lblcoax_ohms_;
    QLabel* lblcoax_diel_;
    QLabel* lblcoax_vf_;
    QLabel* lblcoax_pf_;
    QLabel* lblcoax_od_;
    QLabel* lblcoax_db150_;
    QLabel* lblcoax_db400_;
    QLabel* lblcoax_volts_;
    QLabel* lblcoax_shield_;
};

}  // namespace tx
