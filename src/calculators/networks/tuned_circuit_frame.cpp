#include "calculators/networks/tuned_circuit_frame.h"

#include "calculators/kit/designed_circuit.h"
#include "core/circuits/designed_circuits.h"
#include "core/networks/tuned_circuit.h"
#include "widgets/radio_group.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <string>

namespace tx {
namespace {

// One question: the two edits it reads, in reading order, and its answer.
struct Question {
    const char* first;
    const char* second;
    std::string (*answer)(double, double);
};

const std::array<Question, 6> kQuestions{{
    {"ed_c", "ed_l", resonantFrequencyAnswer},
    {"ed_c", "ed_f", inductanceForResonanceAnswer},
    {"ed_l", "ed_f", capacitanceForResonanceAnswer},
    {"ed_l", "ed_f", inductiveReactanceAnswer},
    {"ed_c", "ed_f", capacitiveReactanceAnswer},
    {"ed_f", "ed_z", lcForImpedanceAnswer},
}};

const std::array<const char*, 4> kEdits{"ed_f", "ed_c", "ed_l", "ed_z"};

// The tank (uH, pF) of the answer to question `item` on its two inputs, terminated in its
// characteristic impedance sqrt(L / C) (the Z asked for in the last question); nothing for the
// reactance questions, which name one part only.
std::optional<Circuit> tankOf(int item, double first, double second) {
    const auto omegaOf = [](double mhz) { return 2 * 3.14159265358979323846 * mhz * 1e6; };
    double uh = 0, pf = 0;
    switch (item) {
        case 0:
            pf = first, uh = second;
            break;
        case 1:
            pf = first, uh = 1e18 / (omegaOf(second) * omegaOf(second) * pf);
            break;
        case 2:
            uh = first, pf = 1e18 / (omegaOf(second) * omegaOf(second) * uh);
            break;
        case 5:
            uh = second / omegaOf(first) * 1e6, pf = 1e12 / (omegaOf(first) * second);
            break;
        default:
            return std::nullopt;
    }
    return tunedCircuit(uh, pf, std::sqrt(uh * 1e-6 / (pf * 1e-12)));
}

bool asks(const Question& q, const char* edit) { return std::string(q.first) == edit || std::string(q.second) == edit; }

form::Description tunedCircuitForm() {
    using namespace form;
    return {
        "TUserTunedCircuit",
        Arrange::Column,
        {
            Row{{Radio("RadioGroup1", "Function",
                       {"Resonant frequency given L and C", "Inductance required for F given C",
                        "Capacitance required for F given L", "Inductive Reactance", "Capicative Reactance",
                        "L and C given F and Z"}),
                 Item(Group{"GroupBox1",
                            "User Input",
                            Arrange::Grid,
                            {Item(Input("ed_f", "Frequency in Mhz", "",
                                        "Frequency value is not a numerical value, try again")
                                      .quantity(Quantity::Frequency, "MHz"))
                                 .hidden(),
                             Item(Input("ed_c", "Capicatance in pf", "",
                                        "Capicatance value is not a numerical value, try again")
                                      .quantity(Quantity::Capacitance, "pF"))
                                 .hidden(),
                             Item(Input("ed_l", "Inductance in uH", "",
                                        "Inductance value is not a numerical value, try again")
                                      .quantity(Quantity::Inductance, "µH"))
                                 .hidden(),
                             Item(Input("ed_z", "Impedance", "", "Impedance value is not a numerical value, try again")
                                      .quantity(Quantity::Impedance, "Ω"))
                                 .hidden(),
                             Row{{Space{}, Button("btnCompute", "Compute").byDefault()}}, Space{}}})
                     .stretch(1),
                 Item(Picture(":/schematics/tuned_circuit.svg", "Image1", QSize(200, 160))).stretch(1)}},
            Result("lblMsg", "", "  ", "", false, "Segoe UI"),
            Space{},
        }};
}

}  // namespace

TUserTunedCircuit::TUserTunedCircuit(QWidget* parent) : CalculatorForm(tunedCircuitForm(), parent) {
    onRadio("RadioGroup1", [this] { RadioGroup1Click(); });
    onClick("btnCompute", [this] { btnComputeClick(); });
    registerDesignedCircuits(this, [this] { return tank_ ? DesignedCircuits{{{}, *tank_, {}}} : DesignedCircuits{}; });
}

void TUserTunedCircuit::RadioGroup1Click() {
    const int item = selectedIndex(radios("RadioGroup1"));
    if (item >= 0)
        for (const char* name : kEdits) setItemVisible(name, asks(kQuestions[item], name));
    label("lblMsg")->clear();
    for (const char* name : kEdits) edit(name)->clear();
    tank_.reset();
}

void TUserTunedCircuit::btnComputeClick() {
    const int item = selectedIndex(radios("RadioGroup1"));
    if (item < 0) {
        label("lblMsg")->clear();
        return;
    }
    const Question& q = kQuestions[item];
    double first = 0, second = 0;
    if (!read(q.first, first) || !read(q.second, second)) return;
    label("lblMsg")->setText(qs(q.answer(first, second)));
    tank_ = tankOf(item, first, second);
}

}  // namespace tx
