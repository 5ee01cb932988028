#include "calculators/circuits/class_e_frame.h"

#include "calculators/kit/designed_circuit.h"
#include "core/circuits/class_e.h"
#include "core/circuits/designed_circuits.h"
#include "shell/services/dialogs.h"

#include <QLineEdit>

namespace tx {
namespace {

form::Description classEForm() {
    using namespace form;
    // The frame's messages move no focus.
    const auto input = [](const char* name, const char* caption, const char* unit, const char* message) {
        return Input(name, caption, unit, message, BadNumber::StayPut);
    };
    const auto result = [](const char* name, const char* caption, const char* unit) {
        return Result(name, caption, "0.0", unit);
    };
    return {
        "TUserClassE",
        Arrange::Column,
        {
            Item(Picture(":/schematics/class_e.svg", "Image1", {760, 230})).stretch(1),
            Row{{
                Grid({
                    input("txtPower", "Power Output", "Watts", "Power is not a numerical value")
                        .quantity(Quantity::Power, "W"),
                    input("txtSupplyVoltage", "Supplyt Voltage", "Volts", "Supply Voltage is not a numerical value")
                        .quantity(Quantity::Voltage, "V"),
                    input("txtQ", "Loaded Q", "", "Loaded Q is not a numerical value"),
                    input("txtSatVolt", "Saturation Voltage", "Volts", "Saturation Voltage is not a numerical value")
                        .quantity(Quantity::Voltage, "V"),
                    input("txtRDS", "Device Rds", "Ohms", "Device Rds is not a numerical value")
                        .quantity(Quantity::Resistance, "Ω"),
                    input("txtFreq", "Frequency", "MHz", "Frequency is not a numerical value")
                        .quantity(Quantity::Frequency, "MHz"),
                    input("txtCoss", "Device Coss", "pF", "Device Coss is not a numerical value")
                        .quantity(Quantity::Capacitance, "pF"),
                    input("txtNumDev", "Number of Devices", "", "Number of devices is not a numerical value"),
                }),
                Item(Button("btnCalc", "Calculate").byDefault()).align(Qt::AlignVCenter),
                Grid({
                    result("RL", "Load Resistance", "Ohms").quantity(Quantity::Resistance, "Ω"),
                    result("TotalC", "Total C Required", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("C1", "C1", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("C2", "C2", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("L2", "L2", "uH").quantity(Quantity::Inductance, "µH"),
                    result("C3", "C3", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("C4", "C4", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("C5", "C5", "pF").quantity(Quantity::Capacitance, "pF"),
                    result("L3", "L3", "uH").quantity(Quantity::Inductance, "µH"),
                    Result("L1", "L1", "L1", "uH").quantity(Quantity::Inductance, "µH"),
                }),
            }},
        }};
}

}  // namespace

TUserClassE::TUserClassE(QWidget* parent) : CalculatorForm(classEForm(), parent) {
    onClick("btnCalc", [this] { btnCalcClick(); });
    registerDesignedCircuits(this, [this] {
        return output_ ? DesignedCircuits{{{}, *output_, {}}} : DesignedCircuits{};
    });
}

void TUserClassE::btnCalcClick() {
    ClassEInputs in;
    double rds = 0;  // checked, though no result depends on it
    if (!read("txtSupplyVoltage", in.supplyVoltage) || !read("txtPower", in.power) ||
        !read("txtSatVolt", in.saturationVoltage) || !read("txtFreq", in.frequencyMHz) || !read("txtQ", in.loadedQ))
        return;
    QLineEdit* devices = edit("txtNumDev");
    if (!acceptNumber(devices, parseWholeNumber(ss(devices->text())), in.devices, checkOf("txtNumDev"))) return;
    if (!read("txtCoss", in.cossPF) || !read("txtRDS", rds)) return;
    if (!classELoadedQValid(in.loadedQ)) {
        ShowMessage("Loaded Q must be greater than 1.79, try again");
        return;
    }

    const ClassEDesign d = designClassE(in);
    output_ = classEOutputCircuit(d, in.frequencyMHz);
    show("RL", "%.3f", d.loadResistance, QString::fromUtf8(" \u03A9"));
    // The output network's parts from its circuit; C1 across the device and the choke L1 are
    // not part of it.
    const auto part = [this](const char* name) { return static_cast<double>(output_->find(name)->value); };
    show("C1", "%.3f", d.c1 * 1e12);
    show("C2", "%.3f", part("C2") * 1e12);
    show("L2", "%.3f", part("L2") * 1e6);
    show("L1", "%.3f", d.l1 * 1e6);
    show("L3", "%.3f", part("L3") * 1e6);
    show("C3", "%.3f", part("C3") * 1e12);
    show("C4", "%.3f", part("C4") * 1e12);
    show("C5", "%.3f", part("C5") * 1e12);
    show("TotalC", "%.3f", d.totalC * 1e12);
}

}  // namespace tx
