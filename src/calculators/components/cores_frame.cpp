/*
 * Combines a toroid core picker with two calculators that depend on the chosen core. Selecting a
 * core shows its data and stores its AL value in state that outlives the frame; both calculators
 * refuse to run while that value is 0. The resonance calculator works on values committed edit by
 * edit and writes back just those the solver assigned. The matching calculator reads three inputs,
 * fills a low-pass and a high-pass network, and keeps both circuits in matches_ for the registered
 * callback.
 */
#include "calculators/components/cores_frame.h"

#include "calculators/components/component_lookup.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/unit_state.h"
#include "core/circuits/designed_circuits.h"
#include "core/numbers/numbers.h"
#include "data/component_queries.h"
#include "shell/services/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <array>

namespace tx {

// Unit-level values: they live for the program's run, across frames.
namespace {
struct CoresUnit {
    // 0 stands for "no core chosen" and is what both calculators test. Because the value outlives
    // the frame, a frame opened later computes with the last core even though its own combo starts
    // without a selection.
    long double coreAL = 0;
};

const QString kNoCoreMessage = "You must select a core type";

}  // namespace

long double CoreAL() { return unitState<CoresUnit>().coreAL; }

struct TUserCores::NetworkNames {
    const char* type;
    const char* xl;
    const char* xc;
    std::array<const char*, 6> edits;  // F, Z1, Z2, L, turns, C
    const char* picture;
    bool input;  // the low-pass area takes the inputs and has the buttons
};

namespace {

// The handlers address the edits by position: 0 to 2 are the inputs, 3 is L, 4 the turns and 5 C.
// Reordering them would send results to the wrong edit.
const TUserCores::NetworkNames kLowPassNames{
    .type = "lblType2",
    .xl = "lblxl1",
    .xc = "lblxc1",
    .edits = {"edf1_lc", "edz1_lc", "edz2_lc", "edl1_lc", "edT1_LC", "edC1_LC"},
    .picture = ":/schematics/toroid_lowpass.svg",
    .input = true,
};
// This area takes no typing of its own; btnCalc_LCClick copies the low-pass inputs into it and
// fills in the results.
const TUserCores::NetworkNames kHighPassNames{
    .type = "lblType3",
    .xl = "lblxl_cl",
    .xc = "lblxc_cl",
    .edits = {"edf1_cl", "edz1_cl", "edz2_cl", "edL1_cl", "edt1_cl", "edc1_cl"},
    .picture = ":/schematics/toroid_highpass.svg",
    .input = false,
};

// The five values of the resonance calculator: edit, caption, message of its check.
struct ResonanceEdit {
    const char* name;
    const char* caption;
    const char* badNumber;
};
// The order F, L, C, Z, turns must match the array of bound values in the constructor, which pairs
// the two by index.
const std::array<ResonanceEdit, 5> kResonanceEdits{{
    {"edF1", "Freq (Mhz)", "Frequency is not a numerical value"},
    {"edL1", "L (uh)", "Inductor is not a numerical value"},
    {"edC1", "C (pF)", "Capicator is not a numerical value"},
    {"edZ1", "Z (Ω)", "Impedance is not a numerical value"},
    {"edT1", "Turns", "Turns is not a numerical value"},
}};

// The caption of a named label and the label beside it, across `span` grid columns.
form::Row titleRow(const char* caption, const char* label, int span) {
    using namespace form;
    return Row{{Item(Row{{Text("", caption), Item(Text(label, "   ")).stretch(1)}}).span(span)}};
}

// Buttons under the last grid columns of a row of `columns`.
form::Row buttonsAtTheEnd(int columns, form::Button byDefault, form::Button other) {
    // Spacers fill all but the last two columns: 5 columns give three spacers and two buttons.
    // columns must be at least 2, since a negative count would turn into a huge size.
    form::Items cells(static_cast<std::size_t>(columns - 2), form::Space{});
    cells.push_back(std::move(byDefault).byDefault());
    cells.push_back(std::move(other));
    return form::Row{std::move(cells)};
}

form::Item coreData() {
    using namespace form;
    const auto coreProperty = [](const char* caption, const char* name) {
        return Row{{Text("", caption), Text(name, "  ")}};
    };
    return Column{{Item(Combo("cboCores", {}, -1, "Select Core Type")).captionAbove(),
                   Group{"",
                         "Core Specifications",
                         Arrange::Grid,
                         {coreProperty("Part Number:", "txtPN"), coreProperty("Permibility (AL):", "txtAL"),
                          coreProperty("Outer Diameter (in/mm):", "txtOD"),
                          coreProperty("Inner Diameter (in/mm):", "txtID"), coreProperty("Height (in/mm):", "txtHT"),
                          Item(Result("txtApp", "Typical Applicaitions", "  ")).captionAbove().span(2)}},
                   Space{}}};
}

form::Item resonance() {
    using namespace form;
    Items edits;
    // These edits serve as input and output alike, because a calculation fills in whichever values
    // the user left out.
    for (const ResonanceEdit& e : kResonanceEdits)
        edits.push_back(Item(Input(e.name, e.caption, "", e.badNumber).showsResult()).captionAbove());
    return Group{"",
                 "",
                 Arrange::Grid,
                 {titleRow("Freq/L/C/Z/Turns Calculator for   ", "lblType1", 5), Row{std::move(edits)},
                  buttonsAtTheEnd(5, Button("btnCalculate", "Calculate"), Button("btnClear1", "Clear")),
                  Item(Text("",
                            "enter uH to Calc number of turns, or enter number of turns to Calc uH, or enter two (2) "
                            "items: MHz, uH, pF, ohms or turns to Calc all values.",
                            Text::Wrapped))
                      .span(5)}};
}

// Z2 has to exceed Z1 for the formulas in the captions. Z1 = 50 and Z2 = 200 give XL = sqrt(7500)
// = 86.60 and XC = 10000 / 86.60 = 115.47, while equal impedances make XL 0 and leave XC without a
// value.
form::Item network(const TUserCores::NetworkNames& n) {
    using namespace form;
    const char* captions[] = {"F(MHz)", "Z1(Ω)", "Z2(Ω)", "L(uH)", "L(turns)", "C(pF)"};
    const char* badNumbers[] = {"Frequency is not a numerical value, try again",
                                "Impedance Z1 is not a numerical value, try again",
                                "Impedance Z2 is not a numerical value, try again"};
    Items edits;
    for (int i = 0; i < 6; ++i) {
        // An error text is given only to the three edits that are read as numbers, which are the
        // low-pass inputs.
        Input in(n.edits[i], captions[i], "", n.input && i < 3 ? badNumbers[i] : "");
        in = !n.input ? std::move(in).readOnlyEdit() : i < 3 ? std::move(in) : std::move(in).showsResult();
        edits.push_back(Item(std::move(in)).captionAbove());
    }
    Items rows{titleRow("Impedance Matching Network Calculator where Z2 > Z1 using a ", n.type, 6),
               Item(Text("", "Enter F(MHz), Z1(Ω) and Z2(Ω) below, then click the Calc button")).span(6),
               Row{{Item(Picture(n.picture, "", QSize(240, 100))).span(3),
                    Item(Grid({Row{{Text("", "XL = sqrt ( Z1*Z2 - Z1^2 )  = "), Text(n.xl, "   ")}},
                               Row{{Text("", "XC = Z1*Z2 / XL ="), Text(n.xc, "   ")}}}))
                        .span(3)}},
               Row{std::move(edits)}};
    if (n.input) rows.push_back(buttonsAtTheEnd(6, Button("btnCalc_LC", "Calc"), Button("btnClear_LC", "Clear")));
    return Group{"", "", Arrange::Grid, std::move(rows)};
}

form::Description coresForm() {
    using namespace form;
    return {"TUserCores",
            Arrange::Row,
            {coreData(), Item(Column{{resonance(), network(kLowPassNames), network(kHighPassNames)}}).stretch(1)}};
}

}  // namespace

TUserCores::TUserCores(QWidget* parent) : CalculatorForm(coresForm(), parent) {
    // The callback reads matches_ when it is called, so it hands out the circuits of the latest
    // calculation, or an empty list before the first one and after a clear.
    registerDesignedCircuits(this, [this] { return matches_; });
    // The data column keeps its width whatever the core's texts; the applications wrap in it.
    QLabel* applications = label("txtApp");
    for (QWidget* w : {static_cast<QWidget*>(combo("cboCores")), applications->parentWidget()}) w->setFixedWidth(302);
    applications->setFont(font());
    applications->setWordWrap(true);
    applications->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The line height is taken after the font has been set; measured earlier, it would belong to
    // another font.
    applications->setMinimumHeight(applications->fontMetrics().lineSpacing() * 4);  // room for the wrapped lines

    listItems(combo("cboCores"), corePartNumbers(componentRows()));
    onSelect("cboCores", [this] { cboCoresSelect(); });
    // Each resonance edit commits its value when it loses the focus.
    const std::array<BoundValue<long double>*, 5> bound{&f1_, &l1_, &c1_, &z1_, &t1_};
    // Pairs edit and value by index, so both arrays must keep the same order. The name is captured
    // as a copy, and the pointer leads to a member of this frame.
    for (std::size_t i = 0; i < bound.size(); ++i) {
        onExit(kResonanceEdits[i].name, [this, name = QString(kResonanceEdits[i].name), value = bound[i]] {
            long double typed = 0;
            // A text that cannot be read leaves the value committed before it in place.
            if (read(name, typed)) value->set(typed);
        });
    }
    onClick("btnCalculate", [this] { btnCalculateClick(); });
    onClick("btnClear1", [this] { btnClear1Click(); });
    onClick("btnCalc_LC", [this] { btnCalc_LCClick(); });
    onClick("btnClear_LC", [this] { btnClear_LCClick(); });
}

void TUserCores::cboCoresSelect() {
    const QString part = combo("cboCores")->currentText();
    // A part without a row falls back to a default core, so the labels below are still rewritten
    // and do not keep the previous core's data.
    const ToroidCore core = toroidCore(componentRows(), ss(part)).value_or(ToroidCore{});
    label("txtPN")->setText(part);
    label("txtAL")->setText(qs(core.al));
    // Both calculators take the AL value from here, so selecting another core affects the next
    // calculation but does not redo results already shown.
    unitState<CoresUnit>().coreAL = core.alValue;
    // Joins the two units as the captions announce them: 0.5 and 12.7 become "0.5 / 12.7".
    const auto pair = [](const std::string& inches, const std::string& mm) { return qs(inches) + " / " + qs(mm); };
    label("txtOD")->setText(pair(core.odInches, core.odMm));
    label("txtID")->setText(pair(core.idInches, core.idMm));
    label("txtHT")->setText(pair(core.heightInches, core.heightMm));
    label("txtApp")->setText(qs(core.frequency));
    for (const char* type : {"lblType1", "lblType2", "lblType3"}) label(type)->setText(part);
}

void TUserCores::btnCalculateClick() {
    if (CoreAL() == 0) {
        ShowMessage(kNoCoreMessage);
        return;
    }
    // The solver changes a copy, and its flags tell which values it filled in. Only those go
    // through the setters, so what the user entered is not rewritten.
    ResonanceValues solved = values_;
    const ResonanceAssigned assigned = solveResonance(solved, CoreAL());
    if (assigned.F) SetF1(solved.F);
    if (assigned.L) SetL1(solved.L);
    if (assigned.C) SetC1(solved.C);
    if (assigned.Z) SetZ1(solved.Z);
    if (assigned.T) SetT1(solved.T);
}

void TUserCores::btnClear1Click() {
    // The core and its AL value are kept, so the next calculation does not need a new selection.
    SetF1(0);
    SetL1(0);
    SetC1(0);
    SetZ1(0);
    SetT1(0);
}

void TUserCores::btnCalc_LCClick() {
    if (CoreAL() == 0) {
        ShowMessage(kNoCoreMessage);
        return;
    }
    long double f = 0, z1 = 0, z2 = 0;
    const auto& in = kLowPassNames.edits;
    // Reading stops at the first bad input, before matches_ is touched, so the earlier networks
    // stay complete on screen and in the callback.
    if (!read(in[0], f) || !read(in[1], z1) || !read(in[2], z2)) return;
    // Assigned before anything is shown, because showNetwork takes L and C from these circuits.
    // Index 0 must stay the low-pass and index 1 the high-pass network.
    matches_ = {{"Low-pass match", toroidMatchCircuit(true, f, z1, z2, CoreAL()), {}},
                {"High-pass match", toroidMatchCircuit(false, f, z1, z2, CoreAL()), {}}};
    showNetwork(kLowPassNames, lowPassMatch(f, z1, z2, CoreAL()), matches_[0].circuit);
    // Copies the text as typed, so both areas show the same inputs without rounding.
    for (int i = 0; i < 3; ++i) edit(kHighPassNames.edits[i])->setText(edit(in[i])->text());
    showNetwork(kHighPassNames, highPassMatch(f, z1, z2, CoreAL()), matches_[1].circuit);
}

// L and C as the designed circuit holds them (the values the component stress reads); the
// turns and reactances from the match.
void TUserCores::showNetwork(const NetworkNames& names, const LMatch& match, const Circuit& circuit) {
    // The circuit holds henries and the caption says uH, so 2.2e-6 is shown as 2.2. The circuit
    // must contain an element named "L", as the result of find is used directly.
    edit(names.edits[3])->setText(qs(formatElementValue(circuit.find("L")->value / 1e-6L, 2)));
    show(names.edits[4], "%.2f", match.turns);
    // Farads become pF in the same way: 100e-12 is shown as 100. This relies on an element named
    // "C".
    edit(names.edits[5])->setText(qs(formatElementValue(circuit.find("C")->value / 1e-12L, 2)));
    show(names.xl, "%.2f", match.xl, "Ω");
    show(names.xc, "%.2f", match.xc, "Ω");
}

void TUserCores::btnClear_LCClick() {
    for (const char* name : kLowPassNames.edits) edit(name)->clear();
    // Also withdraws both circuits from the registered callback, which then returns an empty list.
    matches_.clear();
}

}  // namespace tx
