// Every checked input row of every calculator form, walked from the form descriptions in
// row order: a text that is not a number shows the row's own message, moves the focus as
// the row says (into the edit, or nowhere) and changes nothing else in the frame.
#include "calculators/catalogue.h"
#include "calculators/kit/calculator_form.h"
#include "gui/drive_helpers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace tx::test {
namespace {

// What makes a frame read an input: the button to click and, where the frame computes the
// one empty edit, an edit to leave empty so the input is read.
struct Trigger {
    QString button;
    QString leaveEmpty;
};
using TriggerOf = std::function<Trigger(const QString& input)>;

Trigger always(const QString& button) { return {button, {}}; }

// Each calculator form with checked input rows has its trigger here.
const std::map<QString, TriggerOf>& triggers() {
    static const std::map<QString, TriggerOf> table{
        {"LM317 Regulator",
         [](const QString& in) {
             return Trigger{"btnCompute", in == "edVolts" ? "edR2" : "edVolts"};
         }},
        {"L Network", [](const QString&) { return always("btnln_compute"); }},
        {"Reverse L Network", [](const QString&) { return always("btnrln_compute"); }},
        {"Inverted L Network", [](const QString&) { return always("btnils_compute"); }},
        {"Radio Horizion", [](const QString&) { return always("btnCalculate"); }},
        {"Class E Amplifier", [](const QString&) { return always("btnCalc"); }},
        // The unknown is the first empty of output, input, Rf, Rin.
        {"Opamps",
         [](const QString& in) {
             const bool inverting = in.endsWith("_inv") && !in.endsWith("_ninv");
             const QString vout = inverting ? "edVout_inv" : "edvout_ninv";
             const QString rf = inverting ? "edRf_inv" : "edrf_ninv";
             return Trigger{inverting ? "btnInv" : "btnNinv", in == vout ? rf : vout};
         }},
        {"Complex Numbers",
         [](const QString& in) {
             const bool polar = in.startsWith("edMag") || in.startsWith("edAngle");
             return always((polar ? "btnPolar" : "btnRect") + in.right(1));
         }},
    };
    return table;
}

// The checked input rows of a catalogue entry's form, in row order (none for other frames).
std::vector<form::Input> checkedInputs(const CatalogueEntry& entry) {
    std::unique_ptr<QWidget> frame;
    try {
        frame.reset(entry.create(nullptr));
    } catch (const std::exception&) {
        return {};  // a frame that reads a reference database this test does not provide
    }
    std::vector<form::Input> rows;
    if (const auto* form = qobject_cast<const CalculatorForm*>(frame.get()))
        for (const form::Input* in : form->inputs())
            if (!in->badNumber.isEmpty()) rows.push_back(*in);
    return rows;
}

QJsonObject withoutControl(QJsonObject controls, const QString& name) {
    controls.remove(name);
    return controls;
}

TEST(FormInputs, EveryCheckedRowReportsItsOwnMessageAndChangesNothingElse) {
    for (const CatalogueEntry& entry : calculatorCatalogue()) {
        const auto trigger = triggers().find(entry.listText);
        if (trigger == triggers().end()) continue;
        const std::vector<form::Input> rows = checkedInputs(entry);
        EXPECT_FALSE(rows.empty()) << entry.listText.toStdString();
        for (const form::Input& row : rows) {
            const Trigger t = trigger->second(row.name);
            for (const char* bad : {"x", " "}) {
                SCOPED_TRACE(entry.listText.toStdString() + " / " + row.name.toStdString() + " / '" + bad + "'");
                QJsonObject values;
                for (const form::Input& other : rows) values[other.name] = "1";
                if (!t.leaveEmpty.isEmpty()) values[t.leaveEmpty] = "";
                values[row.name] = bad;
                const QJsonObject filled = drive(entry.listText, {QJsonObject{{"set", values}}});
                const QJsonObject out =
                    drive(entry.listText, {QJsonObject{{"set", values}}, QJsonObject{{"click", t.button}}});

                EXPECT_EQ(messageTexts(out), QStringList{row.badNumber});
                EXPECT_EQ(focusName(out), row.onBad == BadNumber::StayPut ? t.button : row.name);
                EXPECT_EQ(controlText(out, row.name), row.onBad == BadNumber::ClearAndFocus ? "" : bad);
                EXPECT_EQ(withoutControl(out["controls"].toObject(), row.name),
                          withoutControl(filled["controls"].toObject(), row.name));
            }
        }
    }
}

}  // namespace
}  // namespace tx::test
