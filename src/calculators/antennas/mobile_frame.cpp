#include "calculators/antennas/mobile_frame.h"

#include "core/antennas/mobile_whip.h"
#include "core/numbers/numbers.h"
#include "shell/services/dialogs.h"

namespace tx {
namespace {

form::Description mobileForm() {
    using namespace form;
    return {
        "TUserMobile",
        Arrange::Column,
        {Text("",
              "Calculates the capacitance and the inductor required to cancel the capacitative reactance for a mobile "
              "HF antenna that is less than 1/4 wavelength.  The inductor is in series between the source and load "
              "and the capacitor is in parallel with the source.  When selecting the coil diameter, use 3 - 4 inches "
              "for high power operations and 1 - 2 inches for 100 watts.",
              Text::Description),
         Row{{Column{{Grid({Input("edFreq", "Operating Frequency (center of band) Mhz:", "",
                                  "Frequency is not a numerical value, try again")
                                .quantity(Quantity::Frequency, "MHz"),
                            Input("edHeight", "Antenna Height (ft):", "", "Height is not a numerical value, try again")
                                .quantity(Quantity::Height, "ft"),
                            Input("edDiameter_R", "Radiator diameter (in):", "",
                                  "Radiator diameter is not a numerical value, try again")
                                .quantity(Quantity::Length, "in"),
                            Input("edDiameter_C", "Coil diameter (in):", "",
                                  "Coil diameter is not a numerical value, try again")
                                .quantity(Quantity::Length, "in"),
                            Input("edLength", "Estimated coil length, > coil diameter (in):", "",
                                  "Coil length is not a numerical value, try again")
                                .quantity(Quantity::Length, "in"),
                            Row{{Space{}, Button("btnCompute", "Compute").byDefault()}}}),
                      Text("", "Loading coil dimensions", Text::Bold),
                      Grid({Result("lblC", "Capacitance:", "  ").carries(Quantity::Capacitance, "pF"),
                            Result("lblxc", "For resonance, XL = XC:", "  ").carries(Quantity::Reactance, "Ω"),
                            Result("lbll", "Inductance of loading coil:", "  ").carries(Quantity::Inductance, "µH"),
                            Result("lblLength", "Length:", "  ").carries(Quantity::Length, "in"),
                            Result("lblDiameter", "Diameter:", "  ").carries(Quantity::Length, "in"),
                            Result("lblTurns", "No. turns:", "  "),
                            Result("lblR", "Radiation Resistance:", "  ").carries(Quantity::Resistance, "Ω")})}},
              Item(Picture(":/schematics/mobile_whip.svg", "Image1", QSize(180, 270))).stretch(1)}},
         Space{}}};
}

}  // namespace

TUserMobile::TUserMobile(QWidget* parent) : CalculatorForm(mobileForm(), parent) {
    onClick("btnCompute", [this] { btnComputeClick(); });
}

void TUserMobile::btnComputeClick() {
    MobileWhipInputs in;
    if (!read("edFreq", in.frequency) || !read("edHeight", in.height) || !read("edDiameter_R", in.radiatorDiameter) ||
        !read("edDiameter_C", in.coilDiameter) || !read("edLength", in.coilLength))
        return;
    const double quarterWave = quarterWaveFeet(in.frequency);
    if (in.frequency > kMobileWhipMaxFrequency) {
        ShowMessage("This program is for HF antennas with a frequency less than 55 Mhz. Try again");
        return;
    }
    if (in.height > quarterWave) {
        ShowMessage("The length of the antenna must be less than 1/4 wavelength\nAt " +
                    numberText("%.2f", in.frequency) + " MHz, 1/4 wavelength = " + numberText("%.2f", quarterWave) +
                    " feet\nPlease try again");
        return;
    }
    const LoadingCoil coil = loadingCoil(in);
    show("lblC", "%.2f", coil.capacitance, " pf");
    show("lblxc", "%.2f", coil.reactance, " ohms");
    show("lbll", "%.2f", coil.inductance, " uh");
    show("lblLength", "%.2f", in.coilLength, " in");
    show("lblDiameter", "%.2f", in.coilDiameter, " in");
    show("lblTurns", "%.1f", coil.turns);
    show("lblR", "%.2f", coil.radiationResistance, " ohms");
}

}  // namespace tx
