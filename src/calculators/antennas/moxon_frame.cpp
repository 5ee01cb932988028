#include "calculators/antennas/moxon_frame.h"

#include "calculators/antennas/report_output.h"
#include "core/antennas/nec_models.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QGroupBox>
#include <QPushButton>

#include <array>
#include <stdexcept>

namespace tx {
namespace {

// The diameter units of the radio items in order (the design's wavelength constants are its
// own per unit), and the columns of the result grid.
constexpr std::array<MoxonUnit, 4> kDiameterUnits{MoxonUnit::Inches, MoxonUnit::Millimeters, MoxonUnit::Feet,
                                                  MoxonUnit::Meters};
struct UnitColumn {
    const char* suffix;
    MoxonUnit unit;
    const char* pattern;
};
constexpr std::array<UnitColumn, 4> kColumns{{{"mm", MoxonUnit::Millimeters, "%.2f"},
                                              {"in", MoxonUnit::Inches, "%.3f"},
                                              {"ft", MoxonUnit::Feet, "%.4f"},
                                              {"mt", MoxonUnit::Meters, "%.5f"}}};
constexpr std::array<char, 5> kRows{'a', 'b', 'c', 'd', 'e'};

form::Items resultRows() {
    using namespace form;
    Items rows{Row{{Space{}, Text("", "      Millimeters", Text::Bold), Text("", "Inches", Text::Bold),
                    Text("", "Feet", Text::Bold), Text("", "Meters", Text::Bold)}}};
    for (char row : kRows) {
        Items cells{Text("", QString(QChar(row).toUpper()) + ":", Text::Bold)};
        for (const UnitColumn& c : kColumns)
            cells.push_back(Text(QString("lb%1_%2").arg(row).arg(c.suffix), "00", Text::Boxed));
        rows.push_back(Row{std::move(cells)});
    }
    return rows;
}

form::Description moxonForm() {
    using namespace form;
    return {
        "TUserMoxon",
        Arrange::Column,
        {Text("",
              "Program to calculate the dimensions of a Moxon Rectangle.  All equations correlated to NEC "
              "antenna modeling software for wire diameters   from 1E-5 to 1E-2 wavelengths..",
              Text::Description),
         Row{{Column{{Grid({Input("edFreq", "Frequency (Mhz)", "", "Frequency is not a numerical value, try again")
                                .quantity(Quantity::Frequency, "MHz"),
                            Input("edDiameter", "Wire Diameter in selected units", "",
                                  "Wire Diameter is not a numerical value, try again")
                                .inUnitOf(Quantity::Length, "rgUnits")}),
                      Radio("rgUnits", "Wire Diameter Units", {"Inches", "Millimeters", "Feet", "Meters"}, -1, 2)
                          .unitsOf(Quantity::Length, {"in", "mm", "ft", "m"}),
                      Row{{Button("Button1", "Calculate").byDefault(), Button("btnMoxonNec", "Export NEC"), Space{}}}}},
              Item(Picture(":/schematics/moxon.svg", "Image1", QSize(360, 225))).stretch(1)}},
         Text("", "Computed Moxon Dimensions", Text::Bold), Grid(resultRows()).table(), Space{}}};
}

}  // namespace

TUserMoxon::TUserMoxon(QWidget* parent) : CalculatorForm(moxonForm(), parent) {
    // The unit group takes the focus when the user must pick a unit, but is no tab stop of its own:
    // Tab walks its radio buttons row by row like any other group's inputs.
    radios("rgUnits")->setFocusPolicy(Qt::ClickFocus);
    showNecRefusal("There is no design to export yet");
    onClick("Button1", [this] { Button1Click(); });
    onClick("btnMoxonNec", [this] { btnMoxonNecClick(); });
}

void TUserMoxon::Button1Click() {
    long double f = 0, d = 0;
    if (!read("edFreq", f) || !read("edDiameter", d)) return;
    const int item = selectedIndex(radios("rgUnits"));
    if (item < 0) {
        ShowMessage("You must select a unit type for wire diameter");
        radios("rgUnits")->setFocus();
        return;
    }
    const MoxonUnit unit = kDiameterUnits[item];
    const MoxonDesign m = designMoxon(f, d, unit);
    if (m.warning == MoxonWarning::DiameterTooSmall) ShowMessage("Wire diameter too small:  results uncertain.");
    if (m.warning == MoxonWarning::DiameterTooLarge) ShowMessage("Wire diameter to Large:  results uncertain.");
    const std::array<long double, 5> values{m.a, m.b, m.c, m.d, m.e};
    for (std::size_t r = 0; r < kRows.size(); ++r)
        for (const UnitColumn& c : kColumns) {
            const long double length = moxonLength(m, values[r], c.unit);
            show(QString("lb%1_%2").arg(kRows[r]).arg(c.suffix), c.pattern, length);
        }
    design_ = m;
    wireDiameterMetres_ = static_cast<double>(d * unitAt("rgUnits", item).toBase);
    try {
        const auto refusal = necRefusal(moxonNecModel(design_, wireDiameterMetres_));
        showNecRefusal(refusal ? QString::fromStdString(*refusal) : QString());
    } catch (const std::invalid_argument& e) {
        showNecRefusal(e.what());
    }
}

// The export button is enabled exactly when the design can be exported; when not, its tooltip
// says why.
void TUserMoxon::showNecRefusal(const QString& refusal) {
    button("btnMoxonNec")->setEnabled(refusal.isEmpty());
    button("btnMoxonNec")->setToolTip(refusal);
}

void TUserMoxon::btnMoxonNecClick() { saveNecDeck("myMoxon.nec", moxonNecModel(design_, wireDiameterMetres_)); }

}  // namespace tx
