// Inputs and results that declare their quantity and unit: reading in SI, showing from SI,
// the unit box converting a typed number when the user picks another unit, and the report,
// the inputs and the replay carrying the declared units.
#include "calculators/kit/calculator.h"
#include "calculators/kit/calculator_form.h"
#include "calculators/kit/user_actions.h"
#include "shell/services/scripted_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace tx {
namespace {

using namespace form;

Description tunedCircuit() {
    return {"frmUnits",
            Arrange::Column,
            {Grid({Input("edFreq", "Frequency", {}, "Bad frequency")
                       .unitChoice(Quantity::Frequency, {"kHz", "MHz", "GHz"}, "MHz"),
                   Input("edLen", "Length", {}, "Bad length")
                       .unitChoice(Quantity::Length, {{"Feet", "ft"}, {"Meters", "m"}}, "ft", "cboUOM"),
                   Input("edSpan", "Span", {}, "Bad span").inUnitOf(Quantity::Length, "cboUOM"),
                   Input("edL", "Inductance", "uH", "Bad inductance").quantity(Quantity::Inductance, "uH"),
                   Input("edR", "Load (ohms)", {}, "Bad load").quantity(Quantity::Resistance, "Ω"),
                   Result("lblC", "C:").shows(Quantity::Capacitance, "pF", "%.2f"),
                   Result("lblX", "X:", {}, "ohms").shows(Quantity::Reactance, "Ω", "%.1f"),
                   Result("lblLambda", "Wavelength:").showsSi(Quantity::Length),
                   Result("lblXl", "XL:").carries(Quantity::Reactance, "Ω"),
                   Result("lblLength", "Length:").inUnitOf(Quantity::Length, "cboUOM"), Result("lblPlain", "Q:")}),
             Button("btnCompute", "Compute").byDefault()}};
}

// Computes C = 1 / (w^2 L) and the wavelength from the SI readings; counts its runs.
class TunedFrame : public CalculatorForm {
public:
    TunedFrame() : CalculatorForm(tunedCircuit(), nullptr) {
        onClick("btnCompute", [this] {
            ++computed;
            const std::optional<double> f = readSi("edFreq");
            double l = 0;
            if (!f || !readSi("edL", l)) return;
            const double w = 2 * 3.141592653589793 * *f;
            showSi("lblC", 1 / (w * w * l));
            showSi("lblX", w * l);
            showSi("lblLambda", 299792458.0 / *f);
            showSi("edR", 2500);
            show("lblXl", "%.2f", w * l, " ohms");
            show("lblLength", "%.1f", 7);
        });
    }
    using CalculatorForm::readSi;
    int computed = 0;
};

struct DeclaredUnitsForm : ::testing::Test {
    ScopedScriptedDialogs dialogs;
    TunedFrame* frame = new TunedFrame;
    Calculator calculator{frame, frame->description()};
    QLineEdit* edit(const char* name) const { return frame->findChild<QLineEdit*>(name); }
    QComboBox* box(const char* name) const { return frame->findChild<QComboBox*>(name); }
    QString label(const char* name) const { return frame->findChild<QLabel*>(name)->text(); }
};

TEST_F(DeclaredUnitsForm, ReadsInSiAndShowsEachResultAsDeclared) {
    setControlText(edit("edFreq"), "14.2");
    setControlText(edit("edL"), "1.5");
    pressButton(frame->findChild<QAbstractButton*>("btnCompute"));
    EXPECT_DOUBLE_EQ(*frame->readSi("edFreq"), 14.2e6);
    EXPECT_DOUBLE_EQ(*frame->readSi("edL"), 1.5e-6);
    EXPECT_EQ(label("lblC"), "83.75");         // in pF with its pattern
    EXPECT_EQ(label("lblX"), "133.8");         // its own unit text stays "ohms"
    EXPECT_EQ(label("lblLambda"), "21.11 m");  // with a prefix of its own: none here
    EXPECT_EQ(edit("edR")->text(), "2500");    // an input in its unit
    EXPECT_TRUE(dialogs->messages().empty());

    setControlText(edit("edFreq"), "14,2");  // the input's own check
    EXPECT_FALSE(frame->readSi("edFreq"));
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].text, "Bad frequency");
}

TEST_F(DeclaredUnitsForm, PickingAnotherUnitConvertsTheTypedNumberWithoutComputing) {
    QComboBox* unit = box("edFreq_unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->currentText(), "MHz");
    setControlText(edit("edFreq"), "14.2");
    selectControlIndex(unit, 0);
    EXPECT_EQ(edit("edFreq")->text(), "14200");
    EXPECT_DOUBLE_EQ(*frame->readSi("edFreq"), 14.2e6);
    selectControlIndex(unit, 2);
    EXPECT_EQ(edit("edFreq")->text(), "0.0142");
    selectControlIndex(unit, 2);  // the same unit again: the text stays
    EXPECT_EQ(edit("edFreq")->text(), "0.0142");
    EXPECT_EQ(frame->computed, 0);

    // The box shows the texts given for the units; a text that is no number stays.
    QComboBox* uom = box("cboUOM");
    ASSERT_NE(uom, nullptr);
    EXPECT_EQ(uom->itemText(0), "Feet");
    setControlText(edit("edLen"), "ten");
    selectControlIndex(uom, 1);
    EXPECT_EQ(edit("edLen")->text(), "ten");
    setControlText(edit("edLen"), "3");
    selectControlIndex(uom, 0);
    EXPECT_EQ(edit("edLen")->text(), "9.84251968504");
    selectControlIndex(uom, 1);  // and back: the typed text again
    EXPECT_EQ(edit("edLen")->text(), "3");
    selectControlIndex(uom, 0);

    // An input in the unit of another's box reads in it, and is not converted by a pick.
    setControlText(edit("edSpan"), "2");
    EXPECT_DOUBLE_EQ(*frame->readSi("edSpan"), 2 * 0.3048);
    selectControlIndex(uom, 1);
    EXPECT_EQ(edit("edSpan")->text(), "2");
    EXPECT_DOUBLE_EQ(*frame->readSi("edSpan"), 2);
    selectControlIndex(uom, 0);

    // A frame setting the box itself says the text is in that unit: nothing converts.
    uom->setCurrentIndex(1);
    EXPECT_EQ(edit("edLen")->text(), "9.84251968504");
    EXPECT_DOUBLE_EQ(*frame->readSi("edLen"), 9.84251968504);
}

TEST_F(DeclaredUnitsForm, TheReportPrintsEveryDeclaredUnit) {
    setControlText(edit("edFreq"), "14.2");
    setControlText(edit("edLen"), "3");
    setControlText(edit("edSpan"), "5");
    setControlText(edit("edL"), "1.5");
    selectControlIndex(box("cboUOM"), 1);
    pressButton(frame->findChild<QAbstractButton*>("btnCompute"));
    const CalculatorReport report = calculator.report("Units");
    std::vector<std::array<QString, 3>> lines;
    for (const auto* part : {&report.inputs, &report.results})
        for (const ReportLine& l : *part) lines.push_back({l.caption, l.value, l.unit});
    const std::vector<std::array<QString, 3>> expected{
        {"Frequency", "14.2", "MHz"}, {"Length", "0.9144", "Meters"}, {"Span", "5", "Meters"},
        {"Inductance", "1.5", "uH"},  {"Load (ohms)", "2500", "Ω"},   {"C:", "83.75", "pF"},
        {"X:", "133.8", "ohms"},      {"Wavelength:", "21.11 m", ""}, {"XL:", "133.83 ohms", ""},
        {"Length:", "7.0", "Meters"},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(DeclaredUnitsForm, TheUnitBoxIsAnInputReplayedBeforeItsText) {
    setControlText(edit("edFreq"), "7100");
    selectControlIndex(box("edFreq_unit"), 0);  // 7100 MHz: 7100000 kHz
    setControlText(edit("edFreq"), "7100");     // then the user means kHz
    const InputValues values = calculator.inputs();
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values[0], (InputValue{"edFreq_unit", 0}));
    EXPECT_EQ(values[1], (InputValue{"edFreq", QString("7100")}));

    auto* fresh = new TunedFrame;
    Calculator again(fresh, fresh->description());
    fresh->findChild<QLineEdit*>("edFreq")->setText("1");  // a starting text, converted and then replaced
    again.replay(values);
    EXPECT_EQ(fresh->findChild<QLineEdit*>("edFreq")->text(), "7100");
    EXPECT_DOUBLE_EQ(*fresh->readSi("edFreq"), 7.1e6);
    EXPECT_EQ(again.inputs(), values);

    const QList<QWidget*> chain = calculator.tabChain();
    const auto at = [&](const char* name) { return chain.indexOf(frame->findChild<QWidget*>(name)); };
    EXPECT_EQ(at("edFreq_unit"), at("edFreq") + 1);
    EXPECT_EQ(box("edFreq_unit")->accessibleName(), "Frequency unit");
}

TEST(DeclaredUnits, ADescriptionNamingAUnitItsQuantityLacksDoesNotBuild) {
    const auto build = [](Item item) { CalculatorForm({"frmBad", Arrange::Column, {std::move(item)}}, nullptr); };
    EXPECT_THROW(build(Input("edC", "C").quantity(Quantity::Capacitance, "pH")), std::logic_error);
    EXPECT_THROW(build(Result("lblF", "F").shows(Quantity::Frequency, "Mhz", "%.1f")), std::logic_error);
    EXPECT_THROW(build(Input("edF", "F").unitChoice(Quantity::Frequency, {"kHz", "MHz"}, "GHz")), std::logic_error);
    EXPECT_THROW(build(Input("edF", "F").unitChoice(Quantity::Frequency, {"kHz", "kV"}, "kHz")), std::logic_error);
    EXPECT_NO_THROW(build(Input("edF", "F").unitChoice(Quantity::Frequency, {"kHz", "MHz"}, "MHz")));
}

}  // namespace
}  // namespace tx
