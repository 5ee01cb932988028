#include "calculators/kit/number_check.h"

#include "shell/services/dialogs.h"

#include <QLineEdit>

namespace tx {

QString valueEnteredMessage(const QString& name) {
    return "The value entered for " + name + " is not a numerical value. Try again";
}

void reportBadNumber(QLineEdit* edit, const NumberCheck& check) {
    ShowMessage(check.message);
    if (check.onBad == BadNumber::ClearAndFocus) edit->clear();
    if (check.onBad != BadNumber::StayPut) edit->setFocus();
}

}  // namespace tx
