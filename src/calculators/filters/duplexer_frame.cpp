#include "calculators/filters/duplexer_frame.h"

#include "calculators/kit/unit_state.h"
#include "core/circuits/designed_circuits.h"
#include "core/filters/diplexer_design.h"
#include "widgets/radio_group.h"
#include "widgets/schematic_stack.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tx {
namespace {

struct DuplexerUnit {
    DiplexerCoefficients g = [] {
        DiplexerCoefficients ones;
        ones.fill(1.0);
        return ones;
    }();
    double megahertz = 0;
    double ohms = 0;
};

constexpr int kSizes[] = {3, 5, 7, 9};

QString inductorValueName(int i) { return i == 7 ? "lbl_L7" : "lbl_l" + QString::number(i); }
QString capacitorValueName(int i) { return "lbl_c" + QString::number(i); }

// Row i: the inductor's caption and value, then the capacitor's.
form::Item resultRow(int i) {
    using namespace form;
    const QString n = QString::number(i);
    return Row{{Item(Text("lblL" + n, "The L" + n + " inductor in uH is: ")).hidden(),
                Item(Text(inductorValueName(i), "", Text::Bold)).hidden(),
                Item(Text("lblC" + n, "The C" + n + " capacitor in pF is:")).hidden(),
                Item(Text(capacitorValueName(i), "", Text::Bold)).hidden()}};
}

form::Description duplexerForm() {
    using namespace form;
    Items rows;
    for (int i = 1; i <= kDiplexerPlaces; ++i) rows.push_back(resultRow(i));
    rows.push_back(Space{});
    return {
        "TUserDuplexer",
        Arrange::Column,
        {
            Item(Schematics{"Image1",
                            {":/schematics/duplex3.svg", ":/schematics/duplex5.svg", ":/schematics/duplex7.svg",
                             ":/schematics/duplex9.svg"},
                            220})
                .stretch(2),
            Row{{Radio("rgPoles", "Select number of poles", {"3", "5", "7", "9"}, -1, 4),
                 Column{{Input("edFreq", "Corner Frequency ( Mhz)", "", "Corner frequency is not a numerical value")
                             .quantity(Quantity::Frequency, "MHz"),
                         Input("edRo", "Impedance", "", "Impedance is not a numerical value")
                             .quantity(Quantity::Impedance, "Ω")}},
                 Button("btnCompute", "Compute").byDefault(), Space{}}},
            Item(Grid(rows)).stretch(3),
        },
    };
}

}  // namespace

TUserDuplexer::TUserDuplexer(QWidget* parent) : CalculatorForm(duplexerForm(), parent) {
    button("btnCompute")->setEnabled(false);
    onRadio("rgPoles", [this] { rgPolesClick(); });
    onClick("btnCompute", [this] { btnComputeClick(); });
    registerDesignedCircuits(this, [this] { return designed(); });
}

void TUserDuplexer::rgPolesClick() {
    const int index = selectedIndex(radios("rgPoles"));
    control<SchematicStack>("Image1")->showSchematic(index);
    for (int i = 1; i <= kDiplexerPlaces; ++i) {
        label(inductorValueName(i))->clear();
        label(capacitorValueName(i))->clear();
    }
    button("btnCompute")->setEnabled(index >= 0);
    const int poles = index >= 0 ? kSizes[index] : 0;
    diplexer_.reset();
    poles_ = poles;
    for (int i = 1; i <= kDiplexerPlaces; ++i) {
        const QString n = QString::number(i);
        for (const QString& name : {"lblL" + n, inductorValueName(i), "lblC" + n, capacitorValueName(i)})
            setItemVisible(name, i <= poles);
    }
    const std::vector<double> g = diplexerPrototype(poles);
    std::copy(g.begin(), g.end(), unitState<DuplexerUnit>().g.begin());
}

void TUserDuplexer::btnComputeClick() {
    double megahertz = 0, ohms = 0;
    if (!read("edFreq", megahertz) || !read("edRo", ohms)) return;
    unitState<DuplexerUnit>().megahertz = megahertz;
    unitState<DuplexerUnit>().ohms = ohms;
    diplexer_ = designDiplexer(unitState<DuplexerUnit>().g, megahertz, ohms);
    showValues();
}

// Each of the chosen places holds an inductor of one branch and a capacitor of the other: their
// labels show the two branches' Circuits, the values the component stress reads. The hidden
// places beyond the poles belong to neither branch and show the working coefficients' values.
void TUserDuplexer::showValues() {
    const Circuit branches[] = {filterCircuit(diplexerBranch(*diplexer_, poles_, DiplexerBranch::LowPass)),
                                filterCircuit(diplexerBranch(*diplexer_, poles_, DiplexerBranch::HighPass))};
    const auto value = [&](const std::string& name, int place) {
        if (place <= poles_)
            for (const Circuit& branch : branches)
                if (const CircuitElement* e = branch.find(name)) return e->value;
        return diplexer_->value(name);
    };
    for (int i = 1; i <= kDiplexerPlaces; ++i) {
        const std::string n = std::to_string(i);
        show(inductorValueName(i), "%.4f", value("L" + n, i) * 1e6L);
        show(capacitorValueName(i), "%.4f", value("C" + n, i) * 1e12L);
    }
}

DesignedCircuits TUserDuplexer::designed() const {
    if (!diplexer_) return {};
    DesignedCircuits both =
        ladderDesign(diplexerBranch(*diplexer_, poles_, DiplexerBranch::LowPass), "Low-pass branch");
    for (DesignedCircuit& c :
         ladderDesign(diplexerBranch(*diplexer_, poles_, DiplexerBranch::HighPass), "High-pass branch"))
        both.push_back(std::move(c));
    return both;
}

}  // namespace tx
