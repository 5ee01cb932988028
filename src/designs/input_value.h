#pragma once
// A calculator's input and result values, as its Calculator interface gives them and as design
// files and remembered inputs keep them.
#include <QString>
#include <QVariant>

#include <vector>

namespace tx {

// One input's state: an edit's text (QString), a chosen item of a combo box or radio group
// (int, -1 for none; an input's unit box comes before its edit), a check box's or lone radio
// button's state (bool), a slider's position (int).
struct InputValue {
    QString name;
    QVariant value;
    bool operator==(const InputValue&) const = default;
};
using InputValues = std::vector<InputValue>;

// A result as shown: its control's objectName and text.
struct ResultText {
    QString name;
    QString text;
    bool operator==(const ResultText&) const = default;
};
using ResultTexts = std::vector<ResultText>;

}  // namespace tx
