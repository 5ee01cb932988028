#include "calculators/components/cores_frame.h"

#include "calculators/components/component_lookup.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/frame_controls.h"
#include "calculators/kit/frame_kit.h"
#include "calculators/kit/unit_state.h"
#include "core/circuits/designed_circuits.h"
#include "core/numbers/numbers.h"
#include "data/component_queries.h"
#include "shell/services/dialogs.h"
#include "widgets/calculator_layout.h"
#include "widgets/group_box_title.h"
#include "widgets/radio_group.h"
#include "widgets/schematic_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tx {

// Unit-level values: they live for the program's run, across frames.
namespace {
struct CoresUnit {
    long double coreAL = 0;
};

const QString kNoCoreMessage = "You must select a core type";

// A row of captions over a row of edits.
void addEditColumns(QGridLayout* grid, int row, const QStringList& captions, const std::vector<QLineEdit*>& edits) {
    for (int i = 0; i < int(edits.size()); ++i) {
        grid->addWidget(new QLabel(captions[i], edits[i]->parentWidget()), row, i);
        grid->addWidget(edits[i], row + 1, i);
    }
}

QLineEdit* edit(const QString& name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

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

const TUserCores::NetworkNames kLowPassNames{
    .type = "lblType2",
    .xl = "lblxl1",
    .xc = "lblxc1",
    .edits = {"edf1_lc", "edz1_lc", "edz2_lc", "edl1_lc", "edT1_LC", "edC1_LC"},
    .picture = ":/schematics/toroid_lowpass.svg",
    .input = true,
};
const TUserCores::NetworkNames kHighPassNames{
    .type = "lblType3",
    .xl = "lblxl_cl",
    .xc = "lblxc_cl",
    .edits = {"edf1_cl", "edz1_cl", "edz2_cl", "edL1_cl", "edt1_cl", "edc1_cl"},
    .picture = ":/schematics/toroid_highpass.svg",
    .input = false,
};

}  // namespace

TUserCores::TUserCores(QWidget* parent) : QWidget(parent) {
    registerDesignedCircuits(this, [this] { return matches_; });
    setObjectName("TUserCores");
    styleFrame(this);
    auto* page = new QHBoxLayout(this);
    page->addWidget(buildCoreData(), 0);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(buildResonance());
    right->addWidget(buildNetwork(kLowPassNames, lowPass_));
    right->addWidget(buildNetwork(kHighPassNames, highPass_));
    page->addLayout(right, 1);

    listItems(cboCores_, corePartNumbers(componentRows()));
    onSelect(cboCores_, [this] { cboCoresSelect(); });
}

QWidget* TUserCores::buildCoreData() {
    auto* column = new QWidget(this);
    column->setFixedWidth(320);
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new QLabel("Select Core Type", column));
    cboCores_ = namedComboBox("cboCores", {}, -1, column);
    layout->addWidget(cboCores_);

    auto* sheet = new QGroupBox("Core Specifications", column);
    auto* grid = new QGridLayout(sheet);
    const auto dataRow = [&](int row, const char* caption, const char* name) {
        grid->addWidget(new QLabel(caption, sheet), row, 0);
        QLabel* text = namedLabel(name, "  ", sheet);
        grid->addWidget(text, row, 1);
        return text;
    };
    txtPN_ = dataRow(0, "Part Number:", "txtPN");
    txtAL_ = dataRow(1, "Permibility (AL):", "txtAL");
    txtOD_ = dataRow(2, "Outer Diameter (in/mm):", "txtOD");
    txtID_ = dataRow(3, "Inner Diameter (in/mm):", "txtID");
    txtHT_ = dataRow(4, "Height (in/mm):", "txtHT");
    grid->addWidget(new QLabel("Typical Applicaitions", sheet), 5, 0, 1, 2);
    txtApp_ = namedLabel("txtApp", "  ", sheet);
    txtApp_->setWordWrap(true);
    txtApp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtApp_->setMinimumHeight(txtApp_->fontMetrics().lineSpacing() * 4);  // room for the wrapped lines
    grid->addWidget(txtApp_, 6, 0, 1, 2);
    keepRowsBelowTitle(sheet);
    layout->addWidget(sheet);
    layout->addStretch(1);
    return column;
}

QWidget* TUserCores::buildResonance() {
    auto* area = new QGroupBox(this);
    auto* grid = new QGridLayout(area);
    grid->setVerticalSpacing(2);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel("Freq/L/C/Z/Turns Calculator for   ", area));
    lblTypes_[0] = namedLabel("lblType1", "   ", area);
    title->addWidget(lblTypes_[0], 1);
    grid->addLayout(title, 0, 0, 1, 5);
    edF1_ = edit("edF1", area);
    edL1_ = edit("edL1", area);
    edC1_ = edit("edC1", area);
    edZ1_ = edit("edZ1", area);
    edT1_ = edit("edT1", area);
    addEditColumns(grid, 1, {"Freq (Mhz)", "L (uh)", "C (pF)", "Z (Ω)", "Turns"}, {edF1_, edL1_, edC1_, edZ1_, edT1_});
    auto* calculate = namedButton("btnCalculate", "Calculate", area);
    auto* clear = namedButton("btnClear1", "Clear", area);
    grid->addWidget(calculate, 3, 3);
    grid->addWidget(clear, 3, 4);
    auto* hint = new QLabel(
        "enter uH to Calc number of turns, or enter number of turns to Calc uH, or enter two (2) "
        "items: MHz, uH, pF, ohms or turns to Calc all values.",
        area);
    hint->setWordWrap(true);
    grid->addWidget(hint, 4, 0, 1, 5);

    // Each edit commits its value when it loses the focus.
    const struct {
        QLineEdit* edit;
        long double ResonanceValues::*field;
        const char* message;
    } inputs[] = {
        {edF1_, &ResonanceValues::F, "Frequency is not a numerical value"},
        {edL1_, &ResonanceValues::L, "Inductor is not a numerical value"},
        {edC1_, &ResonanceValues::C, "Capicator is not a numerical value"},
        {edZ1_, &ResonanceValues::Z, "Impedance is not a numerical value"},
        {edT1_, &ResonanceValues::T, "Turns is not a numerical value"},
    };
    for (const auto& input : inputs) {
        onExit(input.edit, [this, input] {
            long double value = 0;
            if (readNumber(input.edit, value, input.message)) setValue(input.field, input.edit, value);
        });
    }
    onClick(calculate, [this] { btnCalculateClick(); });
    onClick(clear, [this] { btnClear1Click(); });
    return area;
}

QWidget* TUserCores::buildNetwork(const NetworkNames& names, NetworkArea& area) {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel("Impedance Matching Network Calculator where Z2 > Z1 using a ", box));
    QLabel* type = namedLabel(names.type, "   ", box);
    lblTypes_[names.input ? 1 : 2] = type;
    title->addWidget(type, 1);
    grid->addLayout(title, 0, 0, 1, 6);
    grid->addWidget(new QLabel("Enter F(MHz), Z1(Ω) and Z2(Ω) below, then click the Calc button", box), 1, 0, 1, 6);

    auto* picture = new SchematicView(names.picture, box);
    picture->setMinimumSize(240, 100);
    grid->addWidget(picture, 2, 0, 2, 3);
    auto* formulas = new QGridLayout;
    formulas->addWidget(new QLabel("XL = sqrt ( Z1*Z2 - Z1^2 )  = ", box), 0, 0);
    area.xl = namedLabel(names.xl, "   ", box);
    formulas->addWidget(area.xl, 0, 1);
    formulas->addWidget(new QLabel("XC = Z1*Z2 / XL =", box), 1, 0);
    area.xc = namedLabel(names.xc, "   ", box);
    formulas->addWidget(area.xc, 1, 1);
    grid->addLayout(formulas, 2, 3, 2, 3);

    std::vector<QLineEdit*> edits;
    for (int i = 0; i < 6; ++i) {
        area.edits[i] = edit(names.edits[i], box);
        area.edits[i]->setReadOnly(!names.input);
        edits.push_back(area.edits[i]);
    }
    addEditColumns(grid, 4, {"F(MHz)", "Z1(Ω)", "Z2(Ω)", "L(uH)", "L(turns)", "C(pF)"}, edits);
    if (names.input) {
        auto* calc = namedButton("btnCalc_LC", "Calc", box);
        auto* clear = namedButton("btnClear_LC", "Clear", box);
        grid->addWidget(calc, 6, 4);
        grid->addWidget(clear, 6, 5);
        onClick(calc, [this] { btnCalc_LCClick(); });
        onClick(clear, [this] { btnClear_LCClick(); });
    }
    return box;
}

void TUserCores::setValue(long double ResonanceValues::*field, QLineEdit* edit, long double value) {
    values_.*field = value;
    showNumber(edit, "%.2f", value);
}

void TUserCores::SetF1(long double value) { setValue(&ResonanceValues::F, edF1_, value); }
void TUserCores::SetL1(long double value) { setValue(&ResonanceValues::L, edL1_, value); }
void TUserCores::SetC1(long double value) { setValue(&ResonanceValues::C, edC1_, value); }
void TUserCores::SetZ1(long double value) { setValue(&ResonanceValues::Z, edZ1_, value); }
void TUserCores::SetT1(long double value) { setValue(&ResonanceValues::T, edT1_, value); }

void TUserCores::cboCoresSelect() {
    const QString part = cboCores_->currentText();
    const ToroidCore core = toroidCore(componentRows(), ss(part)).value_or(ToroidCore{});
    txtPN_->setText(part);
    txtAL_->setText(qs(core.al));
    unitState<CoresUnit>().coreAL = core.alValue;
    const auto pair = [](const std::string& inches, const std::string& mm) { return qs(inches) + " / " + qs(mm); };
    txtOD_->setText(pair(core.odInches, core.odMm));
    txtID_->setText(pair(core.idInches, core.idMm));
    txtHT_->setText(pair(core.heightInches, core.heightMm));
    txtApp_->setText(qs(core.frequency));
    for (QLabel* type : lblTypes_) type->setText(part);
}

void TUserCores::btnCalculateClick() {
    if (CoreAL() == 0) {
        ShowMessage(kNoCoreMessage);
        return;
    }
    ResonanceValues solved = values_;
    const ResonanceAssigned assigned = solveResonance(solved, CoreAL());
    if (assigned.F) SetF1(solved.F);
    if (assigned.L) SetL1(solved.L);
    if (assigned.C) SetC1(solved.C);
    if (assigned.Z) SetZ1(solved.Z);
    if (assigned.T) SetT1(solved.T);
}

void TUserCores::btnClear1Click() {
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
    const auto& in = lowPass_.edits;
    if (!readNumber(in[0], f, "Frequency is not a numerical value, try again") ||
        !readNumber(in[1], z1, "Impedance Z1 is not a numerical value, try again") ||
        !readNumber(in[2], z2, "Impedance Z2 is not a numerical value, try again"))
        return;
    showNetwork(lowPass_, lowPassMatch(f, z1, z2, CoreAL()));
    for (int i = 0; i < 3; ++i) highPass_.edits[i]->setText(in[i]->text());
    showNetwork(highPass_, highPassMatch(f, z1, z2, CoreAL()));
    matches_ = {{"Low-pass match", toroidMatchCircuit(true, f, z1, z2, CoreAL()), {}},
                {"High-pass match", toroidMatchCircuit(false, f, z1, z2, CoreAL()), {}}};
}

void TUserCores::showNetwork(NetworkArea& area, const LMatch& match) {
    area.edits[3]->setText(qs(formatElementValue(match.l, 2)));
    showNumber(area.edits[4], "%.2f", match.turns);
    area.edits[5]->setText(qs(formatElementValue(match.c, 2)));
    showNumber(area.xl, "%.2f", match.xl, "Ω");
    showNumber(area.xc, "%.2f", match.xc, "Ω");
}

void TUserCores::btnClear_LCClick() {
    for (QLineEdit* e : lowPass_.edits) e->clear();
    matches_.clear();
}

}  // namespace tx

namespace tx {

// The frame is laid out by hand above; this names its controls in their order on the screen.
const form::Description& TUserCores::description() const {
    using namespace form;
    const auto coreProperty = [](const char* caption, const char* name) {
        return Row{{Text("", caption), Text(name, "")}};
    };
    const auto network = [](const NetworkNames& n, const char* title) {
        const auto value = [&](int i, const char* caption) {
            Input in(n.edits[i], caption);
            return n.input ? (i < 3 ? std::move(in) : std::move(in).showsResult()) : std::move(in).readOnlyEdit();
        };
        Items rows{Row{{Text("", title), Text(n.type, "")}},
                   Row{{Text("", "XL = sqrt ( Z1*Z2 - Z1^2 )  = "), Text(n.xl, "")}},
                   Row{{Text("", "XC = Z1*Z2 / XL ="), Text(n.xc, "")}},
                   Row{{value(0, "F(MHz)"), value(1, "Z1(Ω)"), value(2, "Z2(Ω)"), value(3, "L(uH)"),
                        value(4, "L(turns)"), value(5, "C(pF)")}}};
        if (n.input) rows.push_back(Row{{Button("btnCalc_LC", "Calc").byDefault(), Button("btnClear_LC", "Clear")}});
        return Group{"", "", Arrange::Grid, std::move(rows)};
    };
    const char* networkTitle = "Impedance Matching Network Calculator where Z2 > Z1 using a";
    static const Description d{
        "TUserCores",
        Arrange::Row,
        {Column{
             {Combo("cboCores", {}, -1, "Select Core Type"),
              Group{"",
                    "Core Specifications",
                    Arrange::Grid,
                    {coreProperty("Part Number:", "txtPN"), coreProperty("Permibility (AL):", "txtAL"),
                     coreProperty("Outer Diameter (in/mm):", "txtOD"), coreProperty("Inner Diameter (in/mm):", "txtID"),
                     coreProperty("Height (in/mm):", "txtHT"), coreProperty("Typical Applicaitions", "txtApp")}}}},
         Column{{Group{"",
                       "",
                       Arrange::Grid,
                       {Row{{Text("", "Freq/L/C/Z/Turns Calculator for"), Text("lblType1", "")}},
                        Row{{Input("edF1", "Freq (Mhz)").showsResult(), Input("edL1", "L (uh)").showsResult(),
                             Input("edC1", "C (pF)").showsResult(), Input("edZ1", "Z (Ω)").showsResult(),
                             Input("edT1", "Turns").showsResult()}},
                        Row{{Button("btnCalculate", "Calculate").byDefault(), Button("btnClear1", "Clear")}}}},
                 network(kLowPassNames, networkTitle), network(kHighPassNames, networkTitle)}}}};
    return d;
}

}  // namespace tx
