#include "calculators/antennas/vertical_antenna_frame.h"

#include "calculators/antennas/report_output.h"
#include "calculators/kit/unit_state.h"
#include "core/antennas/length_units.h"
#include "core/antennas/vertical_table.h"
#include "core/documents/rtf_writer.h"
#include "widgets/radio_group.h"

#include <QTextEdit>

#include <array>

namespace tx {
namespace {

// Starts with feet at a multiplier of 1, so a table before any unit choice is in feet.

struct Wave {
    int k;
    const char* title;
};
constexpr std::array<Wave, 3> kWaves{
    {{234, "1/4 Wave Vertical Antenna"}, {468, "1/2 Wave Vertical Antenna"}, {585, "5/8 Wave Vertical Antenna"}}};

form::Description verticalForm() {
    using namespace form;
    return {"TusrAntenna1",
            Arrange::Column,
            {Text("",
                  "This routine will compute a series of tables of antenna lengths as a function of frequency.  "
                  "The table can be saved as a standard text file or printed.  These computations are for a "
                  "vertical antenna.",
                  Text::Description),
             Row{{Radio("rgbWaveLenght", "Wavelength", {"1/4 Wave", "1/2 Wave", "5/8 Wave"}, 0, 3),
                  Item(Radio("rgbMeasure", "Unit of Measurment",
                             {"Meters", "Centimeters", "Millimeters", "Feet", "Inches"}, -1, 5)
                           .unitsOf(Quantity::Length, {kTableUnitSymbols.begin(), kTableUnitSymbols.end()}))
                      .stretch(1)}},
             Row{{Button("btnAnt1Save", "Save"), Button("btnAnt1Print", "Print"), Space{}}},
             Item(Memo("Ant1Memo1").rich().readOnly().noWrap().scrollBarAlwaysOn()).stretch(1)}};
}

}  // namespace

TusrAntenna1::TusrAntenna1(QWidget* parent) : CalculatorForm(verticalForm(), parent) {
    onRadio("rgbWaveLenght", [this] { rgbWaveLenghtClick(); });
    onRadio("rgbMeasure", [this] { rgbMeasureClick(); });
    onClick("btnAnt1Save", [this] { btnAnt1SaveClick(); });
    onClick("btnAnt1Print", [this] { btnAnt1PrintClick(); });
}

void TusrAntenna1::rgbWaveLenghtClick() {
    const int item = selectedIndex(radios("rgbWaveLenght"));
    if (item < 0) return;
    unitState<VerticalTableChoice>().k = kWaves[item].k;
    unitState<VerticalTableChoice>().title = kWaves[item].title;
    rebuild();
}

void TusrAntenna1::rgbMeasureClick() {
    const int item = selectedIndex(radios("rgbMeasure"));
    if (item < 0) return;
    unitState<VerticalTableChoice>().multiplier =
        static_cast<double>(convert(1, *findUnit(Quantity::Length, "ft"), unitAt("rgbMeasure", item)));
    unitState<VerticalTableChoice>().unit = kTableUnitTexts[item];
    rebuild();
}

void TusrAntenna1::rebuild() {
    lines_ = verticalAntennaTable(unitState<VerticalTableChoice>());
    showReportLines(control<QTextEdit>("Ant1Memo1"), lines_);
}

void TusrAntenna1::btnAnt1SaveClick() {
    saveInDocuments("myVerticalAntenna.rtf", QByteArray::fromStdString(rtfFromLines(lines_)));
}

void TusrAntenna1::btnAnt1PrintClick() {
    printReportLines(lines_, "Vertical Antenna - Ostrella", QPageLayout::Landscape);
}

}  // namespace tx
