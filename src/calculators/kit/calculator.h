#pragma once
// The one interface the main window and tellurix-drive use for any hosted calculator frame,
// read from the frame's form description (never from where its controls are drawn): its
// report, its inputs as values by objectName, replaying such values into a fresh frame as a
// user would, its Tab order and the buttons Return presses.
#include "calculators/kit/calculator_report.h"
#include "calculators/kit/form_description.h"
#include "designs/input_value.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QLineEdit;

namespace tx {

// An edit and the button its group declares as the one Return presses.
struct ReturnKey {
    QLineEdit* edit;
    QAbstractButton* button;
};

class Calculator {
public:
    // `description` names the frame's controls; it must live as long as the frame.
    Calculator(QWidget* frame, const form::Description& description);
    // Deletes the frame.
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    QWidget* frame() const { return frame_; }
    const form::Description& description() const { return *description_; }

    // The controls shown now; a value never shown (an empty edit or label) is left out.
    CalculatorReport report(const QString& title) const;

    // Every input control's state, in the description's order.
    InputValues inputs() const;
    // The inputs a user gives: inputs() without the edits the frame writes its results into
    // (opening a design types those after computing, only where the file's text differs;
    // remembered inputs keep these alone, as typing into a half-empty design would fail).
    InputValues givenInputs() const;
    // Puts the values back as a user would, in order: sets and leaves each edit; picks each
    // item, clicks each check box or lone radio button and moves each slider whose state differs.
    void replay(const InputValues& values) const;
    // Every named result's text as shown (result labels, the edits a frame writes into, named
    // texts, memos), in the description's order; an empty one is left out.
    ResultTexts results() const;
    // The caption the report gives each result it shows, by objectName (none for a result
    // shown without a caption).
    QHash<QString, QString> resultCaptions() const;

    // The controls Tab walks, in the description's order, into group boxes and tab pages;
    // within each group box, page or the form, its push buttons after its other controls.
    QList<QWidget*> tabChain() const;
    // Each edit of a group box, page or form that declares a default button, with that button
    // (an edit in a nested group that declares none takes the enclosing one's).
    std::vector<ReturnKey> returnKeys() const;

private:
    QPointer<QWidget> frame_;
    const form::Description* description_;
};

}  // namespace tx
