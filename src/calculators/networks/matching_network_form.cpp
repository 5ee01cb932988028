#include "calculators/networks/matching_network_form.h"

#include "calculators/kit/designed_circuit.h"
#include "core/circuits/designed_circuits.h"
#include "core/numbers/numbers.h"
#include "shell/services/dialogs.h"

#include <QLabel>

namespace tx {
namespace {

form::Description matchingNetworkForm(const MatchingNetworkLayout& n) {
    using namespace form;
    const NetworkControlNames& c = n.names;
    const auto result = [&](const QString& name, const char* caption) {
        return Result{name, caption, n.resultInitial, {}, true, n.resultFont};
    };
    // Each value ends with its unit as the network prints it (" ohms", " uH", " pF").
    const auto reactance = [&](const QString& name, const char* caption) {
        return result(name, caption).carries(Quantity::Reactance, "Ω");
    };
    const auto inductance = [&](const QString& name, const char* caption) {
        return result(name, caption).carries(Quantity::Inductance, "µH");
    };
    const auto capacitance = [&](const QString& name, const char* caption) {
        return result(name, caption).carries(Quantity::Capacitance, "pF");
    };
    Items inputs{
        Input{c.r1, "R1, input Z in ohms", {}, "Impednace R1 is not a numerical value, try again"}.quantity(
            Quantity::Impedance, "Ω"),
        Input{c.r2, "R2, output Z in ohms", {}, "Impednace R2 is not a numerical value, try again"}.quantity(
            Quantity::Impedance, "Ω"),
    };
    if (!c.fourth.isEmpty())
        inputs.push_back(Input{c.fourth, n.fourthCaption, {}, "Q is not a numerical value, try again"});
    inputs.push_back(Input{c.freq, "Frequency (Mhz)", {}, "Frequency is not a numerical value, try again"}.quantity(
        Quantity::Frequency, "MHz"));
    inputs.push_back(Row{{Space{}, Button{c.button, "Compute"}.byDefault()}});

    const Item picture = Item(Column{{
                                  Picture{n.schematic, "Image1", {360, 220}},
                                  Item(Text{"", n.orderText}).align(Qt::AlignHCenter),
                                  Item(Text{"", n.networkName}).align(Qt::AlignHCenter),
                                  Space{},
                              }})
                             .stretch(1);
    Items page{Text{"", n.description, Text::Description}};
    if (n.nestedGrids) {
        inputs.push_back(Space{});
        page.push_back(Row{{picture, Item(Grid{std::move(inputs)}).stretch(1)}});
        page.push_back(Grid{{Row{{reactance(c.xl, "Inductive Reactance (XL):"), inductance(c.l, "L:")}},
                             Row{{reactance(c.xc1, "Capacitive reactance (XC1):"), capacitance(c.c1, "C1:")}},
                             Row{{reactance(c.xc2, "Capacitive reactance (XC2):"), capacitance(c.c2, "C2:")}}}});
        page.push_back(Space{});
    } else {
        inputs.push_back(reactance(c.xl, "Inductive Reactance (XL):"));
        inputs.push_back(reactance(c.xc1, "Capacitive reactance (XC1):"));
        if (!c.xc2.isEmpty()) inputs.push_back(reactance(c.xc2, "Capacitive reactance (XC2):"));
        inputs.push_back(inductance(c.l, "L:"));
        inputs.push_back(capacitance(c.c1, "C1:"));
        if (!c.c2.isEmpty()) inputs.push_back(capacitance(c.c2, "C2:"));
        inputs.push_back(Space{});
        page.push_back(Item(Row{{Item(Grid{std::move(inputs)}).stretch(1), picture}}).stretch(1));
    }
    return {n.frameName, Arrange::Column, std::move(page)};
}

MatchingNetworkLayout fromLNetwork(const LNetworkLayout& l) {
    const QString& p = l.prefix;
    NetworkDesign design = [l](long double r1, long double r2, long double mhz,
                               long double) -> std::optional<MatchingNetwork> {
        if (!lNetworkOrderValid(l.topology, r1, r2)) {
            ShowMessage(l.orderMessage);
            return std::nullopt;
        }
        const LNetworkResult r = computeLNetwork(l.topology, r1, r2, mhz);
        MatchingNetwork n;
        n.xl = r.xl;
        n.xc1 = r.xc1;
        n.l = r.l;
        n.c1 = r.c1;
        return n;
    };
    return {.frameName = l.frameName,
            .description = matchingNetworkDescription(l.orderText),
            .names = {.r1 = "ed" + p + "_r1",
                      .r2 = "ed" + p + "_r2",
                      .freq = "ed" + p + "_freq",
                      .button = l.buttonName,
                      .xl = "lbl" + p + "_xl",
                      .xc1 = "lbl" + p + "_xc1",
                      .l = "lbl" + p + "_l",
                      .c1 = "lbl" + p + "_c1"},
            .orderText = l.orderText,
            .networkName = l.networkName,
            .schematic = l.schematic,
            .resultFont = l.resultFont,
            .design = std::move(design),
            .circuit = [topology = l.topology](long double r1, long double r2, long double mhz, long double) {
                return lNetworkCircuit(topology, static_cast<double>(r1), static_cast<double>(r2),
                                       static_cast<double>(mhz));
            }};
}

}  // namespace

QString matchingNetworkDescription(const QString& orderText) {
    return "Computes the reactance, capaitance, and inductance needed to match the input impedance (R1) to the "
           "output impedance (R2), where " +
           orderText + ".";
}

MatchingNetworkFrame::MatchingNetworkFrame(MatchingNetworkLayout layout, QWidget* parent)
    : CalculatorForm(matchingNetworkForm(layout), parent), layout_(std::move(layout)) {
    onClick(layout_.names.button, [this] { computeClick(); });
    registerDesignedCircuits(this, [this] {
        return designed_ ? DesignedCircuits{{{}, *designed_, {}}} : DesignedCircuits{};
    });
}

MatchingNetworkFrame::MatchingNetworkFrame(const LNetworkLayout& layout, QWidget* parent)
    : MatchingNetworkFrame(fromLNetwork(layout), parent) {}

void MatchingNetworkFrame::computeClick() {
    const NetworkControlNames& c = layout_.names;
    // Parsed in the order R1, R2, frequency, fourth input.
    QStringList order{c.r1, c.r2, c.freq};
    if (!c.fourth.isEmpty()) order << c.fourth;
    long double values[4] = {0, 0, 0, 0};
    for (int i = 0; i < order.size(); ++i) {
        if (layout_.extendedInputs) {
            if (!read(order[i], values[i])) return;
        } else {
            double value = 0;
            if (!read(order[i], value)) return;
            values[i] = value;
        }
    }
    const std::optional<MatchingNetwork> n = layout_.design(values[0], values[1], values[2], values[3]);
    if (!n) return;
    designed_ = layout_.circuit(values[0], values[1], values[2], values[3]);
    // The element values from the designed circuit, with three significant digits at least,
    // so that they can be built from the text (at VHF "%.2f" leaves "0.00 uh").
    const auto showElement = [this](const QString& name, const char* element, long double scale, const char* unit) {
        label(name)->setText(qs(formatElementValue(designed_->find(element)->value / scale, 2)) + unit);
    };
    showElement(c.c1, "C1", 1e-12L, " pf");
    if (!c.c2.isEmpty()) showElement(c.c2, "C2", 1e-12L, " pf");
    showElement(c.l, "L", 1e-6L, " uh");
    show(c.xc1, "%.2f", n->xc1, " ohms");
    if (!c.xc2.isEmpty()) show(c.xc2, "%.2f", n->xc2, " ohms");
    show(c.xl, "%.2f", n->xl, " ohms");
}

}  // namespace tx
