#include "calculators/antennas/wire_lengths_frame.h"

#include "calculators/antennas/report_output.h"
#include "calculators/kit/unit_state.h"
#include "core/antennas/length_units.h"
#include "core/antennas/wire_length_table.h"
#include "core/documents/rtf_writer.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>

#include <array>

namespace tx {
namespace {

struct Antenna2State {
    int k = 0;
    std::string title;
    double multiplier = 0;
    std::string unit;
};

struct AntennaType {
    int k;
    const char* title;
};
constexpr std::array<AntennaType, 8> kTypes{{{492, "1/2 Wavelength in free space"},
                                             {246, "1/4 Wavelength in free space"},
                                             {468, "1/2 Wavelength Dipole"},
                                             {1005, "Full Wavelenght Loop"},
                                             {234, "1/4 Wavelength Vertical"},
                                             {585, "5/8 Wavelength Vertical"},
                                             {496, "1/2 Wavelength Inverted Vee"},
                                             {702, "3/4 Wavelength Vertical"}}};

// The frame's messages move no focus.
form::Input frequencyInput(const QString& name, const QString& caption, const QString& messageName) {
    return form::Input(name, caption, {}, valueEnteredMessage(messageName), BadNumber::StayPut)
        .quantity(Quantity::Frequency, "MHz");
}

form::Description wireLengthsForm() {
    using namespace form;
    return {"TUserAntenna2",
            Arrange::Column,
            {Row{{Radio("rgAnt2Type", "Antenna Type",
                        {"1/2 Wave in free space", "1/4 wave in free space", "1/2 Wave Dipole", "Full Wave Loop",
                         "1/4 Wave Vertival", "5/8 Wave Vertical", "1/2 Wave Inverted Vee", "3/4 Wave Vertical"},
                        -1, 2),
                  Radio("gbAnt2UOM", "Unit of Measurement", {"Meters", "Centimeters", "Millimeters", "Feet", "Inches"})
                      .unitsOf(Quantity::Length, {kTableUnitSymbols.begin(), kTableUnitSymbols.end()}),
                  Item(Group{"gbAnt2UserInput",
                             "User Input",
                             Arrange::Grid,
                             {frequencyInput("edAnt2Lower", "Lower Band Edge (Mhz)", "Lower Frequency"),
                              frequencyInput("edAnt2Upper", "Upper Badn Edge (Mhz)", "Upper Frequency"),
                              frequencyInput("edAnt2Increment", "Frequency Inrement (Mhz)", "Frequency Increment"),
                              Row{{Button("btnAnt2Compute", "Compute").byDefault(), Button("btnAnt2Save", "Save"),
                                   Button("btnAnt2Print", "Print")}}}})
                      .stretch(1)}},
             Item(Custom("edAnt2Results", [](QWidget* parent) -> QWidget* {
                 auto* edit = new QTextEdit(parent);
                 edit->setReadOnly(true);
                 edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
                 return edit;
             })).stretch(1)}};
}

}  // namespace

TUserAntenna2::TUserAntenna2(QWidget* parent) : CalculatorForm(wireLengthsForm(), parent) {
    control<QGroupBox>("gbAnt2UserInput")->setEnabled(false);
    onRadio("rgAnt2Type", [this] { rgAnt2TypeClick(); });
    onRadio("gbAnt2UOM", [this] { gbAnt2UOMClick(); });
    onClick("btnAnt2Compute", [this] { btnAnt2ComputeClick(); });
    onClick("btnAnt2Save", [this] { btnAnt2SaveClick(); });
    onClick("btnAnt2Print", [this] { btnAnt2PrintClick(); });
}

void TUserAntenna2::enableInput() {
    const bool both = selectedIndex(radios("rgAnt2Type")) >= 0 && selectedIndex(radios("gbAnt2UOM")) >= 0;
    control<QGroupBox>("gbAnt2UserInput")->setEnabled(both);
}

void TUserAntenna2::rgAnt2TypeClick() {
    if (const int item = selectedIndex(radios("rgAnt2Type")); item >= 0) {
        unitState<Antenna2State>().k = kTypes[item].k;
        unitState<Antenna2State>().title = kTypes[item].title;
    }
    enableInput();
}

void TUserAntenna2::gbAnt2UOMClick() {
    if (const int item = selectedIndex(radios("gbAnt2UOM")); item >= 0) {
        unitState<Antenna2State>().multiplier =
            static_cast<double>(convert(1, *findUnit(Quantity::Length, "ft"), unitAt("gbAnt2UOM", item)));
        unitState<Antenna2State>().unit = kTableUnitTexts[item];
    }
    enableInput();
}

// The table is built apart and shown only when complete, so a refusal leaves the old one.
void TUserAntenna2::btnAnt2ComputeClick() {
    WireTableRequest request{unitState<Antenna2State>().k,
                             unitState<Antenna2State>().title,
                             unitState<Antenna2State>().multiplier,
                             unitState<Antenna2State>().unit,
                             0,
                             0,
                             0};
    if (!read("edAnt2Lower", request.lower) || !read("edAnt2Upper", request.upper) ||
        !read("edAnt2Increment", request.increment))
        return;
    WireTable table = wireLengthTable(request);
    switch (table.status) {
        case WireTableStatus::IncrementNotPositive:
            ShowMessage("Frequency Increment must be greater than 0, try again");
            return;
        case WireTableStatus::TooManyLines:
            ShowMessage("The table would have more than 100000 lines, try a larger Frequency Increment");
            return;
        case WireTableStatus::Built:
            break;
    }
    lines_ = std::move(table.lines);
    showReportLines(control<QTextEdit>("edAnt2Results"), lines_);
}

void TUserAntenna2::btnAnt2SaveClick() {
    saveInDocuments("myAntennas.rtf", QByteArray::fromStdString(rtfFromLines(lines_)));
}

void TUserAntenna2::btnAnt2PrintClick() {
    printReportLines(lines_, "Antenna Calculations - Ostrella", QPageLayout::Portrait);
}

}  // namespace tx
