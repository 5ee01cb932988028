#include "calculators/networks/l_network_form.h"

#include "shell/dialogs.h"

namespace tx {
namespace {

form::Description lNetworkForm(const LNetworkLayout& n) {
    using namespace form;
    const QString& p = n.prefix;
    const auto result = [&](const char* suffix, const char* caption) {
        return Result{"lbl" + p + suffix, caption, {}, {}, true, n.resultFont};
    };
    return {n.frameName,
            Arrange::Column,
            {
                Text{"",
                     "Computes the reactance, capaitance, and inductance needed to match the input impedance (R1) to "
                     "the output impedance (R2), where " +
                         n.orderText + ".",
                     Text::Description},
                Item(Row{{
                         Item(Grid{{
                                  Input{"ed" + p + "_r1",
                                        "R1, input Z in ohms",
                                        {},
                                        "Impednace R1 is not a numerical value, try again"},
                                  Input{"ed" + p + "_r2",
                                        "R2, output Z in ohms",
                                        {},
                                        "Impednace R2 is not a numerical value, try again"},
                                  Input{"ed" + p + "_freq",
                                        "Frequency (Mhz)",
                                        {},
                                        "Frequency is not a numerical value, try again"},
                                  Row{{Space{}, Button{n.buttonName, "Compute"}}},
                                  result("_xl", "Inductive Reactance (XL):"),
                                  result("_xc1", "Capacitive reactance (XC1):"),
                                  result("_l", "L:"),
                                  result("_c1", "C1:"),
                                  Space{},
                              }})
                             .stretch(1),
                         Item(Column{{
                                  Picture{n.schematic, "Image1", {360, 220}},
                                  Item(Text{"", n.orderText}).align(Qt::AlignHCenter),
                                  Item(Text{"", n.networkName}).align(Qt::AlignHCenter),
                                  Space{},
                              }})
                             .stretch(1),
                     }})
                    .stretch(1),
            }};
}

}  // namespace

LNetworkFrame::LNetworkFrame(const LNetworkLayout& layout, QWidget* parent)
    : CalculatorForm(lNetworkForm(layout), parent), layout_(layout) {
    onClick(layout.buttonName, [this] { computeClick(); });
}

void LNetworkFrame::computeClick() {
    const QString& p = layout_.prefix;
    double r1 = 0, r2 = 0, freq = 0;
    if (!read("ed" + p + "_r1", r1) || !read("ed" + p + "_r2", r2) || !read("ed" + p + "_freq", freq)) return;
    if (!lNetworkOrderValid(layout_.topology, r1, r2)) {
        ShowMessage(layout_.orderMessage);
        return;
    }
    const LNetworkResult r = computeLNetwork(layout_.topology, r1, r2, freq);
    show("lbl" + p + "_c1", "%.2f", r.c1, " pf");
    show("lbl" + p + "_l", "%.2f", r.l, " uh");
    show("lbl" + p + "_xc1", "%.2f", r.xc1, " ohms");
    show("lbl" + p + "_xl", "%.2f", r.xl, " ohms");
}

}  // namespace tx
