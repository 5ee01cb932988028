#include "calculators/antennas/hentenna_frame.h"

#include "calculators/antennas/report_output.h"
#include "core/antennas/hentenna.h"
#include "core/antennas/nec_models.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QPushButton>

#include <cmath>

namespace tx {
namespace {

// A dimension in the unit of the unit group.
form::Result lengthResult(const QString& name, const QString& caption) {
    return form::Result(name, caption, "   ").inUnitOf(Quantity::Length, "rgUOM");
}

form::Description hentennaForm() {
    using namespace form;
    return {
        "TUserHentenna",
        Arrange::Column,
        {Row{{Item(Picture(":/schematics/hentenna.svg", "Image1", QSize(180, 250))).stretch(1),
              Item(Column{{Text("",
                                "The Hentenna is a tall rectangular single-loop antenna, a variant of the extended "
                                "quad, fed through a short horizontal matching section.  It gives about 3.6 dBd of "
                                "gain and a feed-point impedance of 50 to 70 ohms without reactance.",
                                Text::Wrapped),
                           Grid({Input("edFreq", "Frequency (MHz)", "",
                                       "Frequency must be a numerical value greater than 0, try again")
                                     .quantity(Quantity::Frequency, "MHz")}),
                           Radio("rgUOM", "Unit of Measure", {"Inches", "Feet", "Millimeters", "Meters"}, 0, 2)
                               .unitsOf(Quantity::Length, {"in", "ft", "mm", "m"}),
                           Row{{Button("btnCompute", "Calculate").byDefault(), Button("btnHentennaNec", "Export NEC"),
                                Space{}}},
                           Grid({lengthResult("lblLength", "Total Outside Length:"),
                                 lengthResult("lblHeight", "Height H:"), lengthResult("lblWidth", "Width W:"),
                                 lengthResult("lblMatch", "Matching section S:")}),
                           Text("",
                                "Adjust the matching section distance from the bottom to obtain the best match.  The "
                                "antenna as depiced, exhibits vertical polarization.  Rotate the antenna 90 degrees "
                                "for Horizontal polarization. ",
                                Text::Wrapped)}})
                  .stretch(1)}},
         Space{}}};
}

}  // namespace

TUserHentenna::TUserHentenna(QWidget* parent) : CalculatorForm(hentennaForm(), parent) {
    button("btnHentennaNec")->setEnabled(false);
    onExit("edFreq", [this] { edFreqExit(); });
    onRadio("rgUOM", [this] { rgUOMClick(); });
    onClick("btnCompute", [this] { btnComputeClick(); });
    onClick("btnHentennaNec", [this] { btnHentennaNecClick(); });
}

// A negative frequency is taken here and refused by the computation.
void TUserHentenna::edFreqExit() {
    double f = 0;
    if (read("edFreq", f)) setFrequency(f);
}

void TUserHentenna::rgUOMClick() {
    const int item = selectedIndex(radios("rgUOM"));
    if (item < 0) return;
    setUOM(static_cast<double>(convert(1, *findUnit(Quantity::Length, "in"), unitAt("rgUOM", item))));
    btnComputeClick();
}

void TUserHentenna::btnComputeClick() {
    if (!(Frequency() > 0)) {
        ShowMessage("Frequency must be a value greater than 0, try again");
        return;
    }
    const HentennaDimensions h = hentennaDimensions(Frequency(), UOM());
    setAntLength(h.length);
    setAntHeight(h.height);
    setAntWidth(h.width);
    setAntMatch(h.match);
    button("btnHentennaNec")->setEnabled(std::isfinite(Frequency()));
}

void TUserHentenna::btnHentennaNecClick() { saveNecDeck("myHentenna.nec", hentennaNecModel(Frequency())); }

}  // namespace tx
