/*
 * Calculates a single-layer air coil in two directions: from a winding to its electrical values,
 * and from a wanted inductance to the turns. The form is described as data, and the handlers reach
 * its controls by name. Both buttons go through readWinding, which collects the typed dimensions,
 * then call the core functions and show the outcome. Those functions report an unusable input by
 * throwing CoilInputError, which refuse turns into a message and a focus change. The radio and
 * wire handlers keep just the edits open that apply to the current choice, and refuse relies on
 * that state.
 */
#include "calculators/components/air_coil_frame.h"

#include "calculators/components/component_lookup.h"
#include "core/components/wire_gauge.h"
#include "core/units/units.h"
#include "data/component_queries.h"
#include "shell/services/dialogs.h"
#include "widgets/coil_drawing.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tx {
namespace {

constexpr int kOtherWire = 0;                            // the first wire item: a diameter typed in edac_wire
constexpr int kThickestGauge = 10, kThinnestGauge = 30;  // the gauges listed

// The wire items: "Other", then the table's gauges from 10 to 30 in the table's order.
QStringList wireItems() {
    QStringList items{"Other"};
    for (const std::string& awg : wireGauges(componentRows())) {
        bool whole = false;
        // Gauges that are not plain integers are dropped, and so are the ones outside the limits.
        // A "0000" parses as 0 and falls below 10.
        const int gauge = qs(awg).toInt(&whole);
        // cboac_wireSelect cuts this prefix off again to get the table key, so both places must
        // use the same text.
        if (whole && gauge >= kThickestGauge && gauge <= kThinnestGauge) items << "AWG " + qs(awg);
    }
    return items;
}

// A coil dimension in millimetres or inches.
form::Input length(const QString& name, const QString& caption) {
    // Handlers use readSi and showSi on these edits, so the choice of mm or inches stays out of
    // the calculation code.
    return form::captionedInput(name, caption).unitChoice(Quantity::Length, {"mm", "in"}, "mm");
}

// The radio captions must stand in the numeric order of CoilDiameterKind and CoilSpacingKind,
// because readWinding casts the selected index straight to those enums. The wire combo is left
// empty here and filled by the constructor from the wire table.
form::Description airCoilForm() {
    using namespace form;
    const auto result = [](const char* name, const char* caption, Quantity q) {
        return Result(name, caption).showsSi(q);
    };
    return {
        "TUserAirCoil",
        Arrange::Row,
        {
            Item(
                Column{{
                    Group{
                        "gbac_winding",
                        "Winding",
                        Arrange::Column,
                        {Grid(
                             {length("edac_d", "Coil diameter"),
                              Item(Radio("rgac_dkind", "Diameter measured", {"Mean", "Former (inside)"}, 0, 2)).span(3),
                              captionedInput("edac_n", "Turns"),
                              Item(Radio("rgac_spacing", "Spacing given as", {"Coil length", "Pitch"}, 1, 2)).span(3),
                              length("edac_len", "Coil length"), length("edac_pitch", "Pitch"),
                              Combo("cboac_wire", {}, -1, "Wire"), length("edac_wire", "Wire diameter"),
                              captionedInput("edac_f", "Working frequency", "MHz")
                                  .quantity(Quantity::Frequency, "MHz")},
                             1),
                         Row{{Button("btnac_compute", "Compute").byDefault(), Space{}}}}},
                    Group{"gbac_wanted",
                          "Wanted inductance",
                          Arrange::Column,
                          {Grid({captionedInput("edac_l", "Wanted inductance", "\u00B5H")
                                     .quantity(Quantity::Inductance, "\u00B5H")},
                                1),
                           Row{{Button("btnac_turns", "Turns for L").byDefault(), Space{}}}}},
                    Item(Space{}).stretch(1),
                }})
                .stretch(2),
            Item(Column{{
                     Item(Custom("pbac_coil", [](QWidget* parent) { return new CoilDrawing(parent); })).stretch(1),
                     Group{"gbac_results",
                           "Coil",
                           Arrange::Column,
                           {Grid({result("lblac_l", "Inductance:", Quantity::Inductance),
                                  result("lblac_wheeler", "Wheeler's formula:", Quantity::Inductance),
                                  result("lblac_wire_len", "Wire length:", Quantity::Length),
                                  result("lblac_cself", "Self-capacitance:", Quantity::Capacitance),
                                  result("lblac_srf", "Self-resonance:", Quantity::Frequency),
                                  result("lblac_lapp", "L at the working frequency:", Quantity::Inductance),
                                  Result("lblac_q", "Q, skin effect only (upper bound):"),
                                  Result("lblac_qest", "Q, empirical estimate:"),
                                  Result("lblac_turns", "Turns for the wanted L:")},
                                 1),
                            Item(Text("lblac_note", {}, Text::Wrapped)).hidden()}},
                 }})
                .stretch(3),
        }};
}

}  // namespace

TUserAirCoil::TUserAirCoil(QWidget* parent) : CalculatorForm(airCoilForm(), parent) {
    combo("cboac_wire")->addItems(wireItems());
    // Selected before the handler is connected, so the start diameter below is not replaced by one
    // from the table.
    combo("cboac_wire")->setCurrentIndex(kOtherWire);
    // Ten turns of 1 mm wire, 25 mm across at a 2 mm pitch: about 2 uH, for 7 MHz.
    const std::pair<const char*, const char*> start[] = {
        {"edac_d", "25"},   {"edac_n", "10"}, {"edac_len", "20"}, {"edac_pitch", "2"},
        {"edac_wire", "1"}, {"edac_f", "7"},  {"edac_l", "2"},
    };
    // The start values agree with each other: 10 turns at a pitch of 2 mm make the 20 mm entered
    // as the length, so switching the spacing choice describes the same coil.
    for (const auto& [name, text] : start) edit(name)->setText(text);
    onRadio("rgac_spacing", [this] { rgac_spacingClick(); });
    onSelect("cboac_wire", [this] { cboac_wireSelect(); });
    onClick("btnac_compute", [this] { btnac_computeClick(); });
    onClick("btnac_turns", [this] { btnac_turnsClick(); });
    // Run once by hand so that the enabled spacing edit matches the radio group before the user
    // touches it.
    rgac_spacingClick();
}

void TUserAirCoil::rgac_spacingClick() {
    // Exactly one of the two edits is open at a time. readWinding reads the one that belongs to
    // the choice, and refuse uses the enabled state to find it.
    const bool byLength = selectedIndex(radios("rgac_spacing")) == int(CoilSpacingKind::Length);
    edit("edac_len")->setEnabled(byLength);
    edit("edac_pitch")->setEnabled(!byLength);
}

// A gauge writes its diameter from the wire table into the wire edit, which only "Other" opens.
void TUserAirCoil::cboac_wireSelect() {
    QComboBox* wire = combo("cboac_wire");
    const bool other = wire->currentIndex() == kOtherWire;
    edit("edac_wire")->setEnabled(other);
    if (other) return;
    // The combo text "AWG 18" becomes the key "18". If the table has no such row, the wire edit
    // keeps the diameter it already shows.
    const std::optional<WireGauge> gauge =
        tx::wireGauge(componentRows(), ss(wire->currentText().mid(QStringLiteral("AWG ").size())));
    if (gauge) showSi("edac_wire", wireDiameter(gauge->diameterMm));
}

std::optional<AirCoilWinding> TUserAirCoil::readWinding(bool withTurns) const {
    AirCoilWinding w;
    w.diameterKind = static_cast<CoilDiameterKind>(selectedIndex(radios("rgac_dkind")));
    w.spacingKind = static_cast<CoilSpacingKind>(selectedIndex(radios("rgac_spacing")));
    const QString spacing = w.spacingKind == CoilSpacingKind::Length ? "edac_len" : "edac_pitch";
    // The checks stop at the first input that fails. Without withTurns the turns edit is not read
    // at all, so its content cannot block a search for the turns. The wire comes from its edit for
    // a gauge too, since cboac_wireSelect has written the diameter there.
    if (!readSi("edac_d", w.diameter) || (withTurns && !read("edac_n", w.turns)) || !readSi(spacing, w.spacing) ||
        !readSi("edac_wire", w.wire))
        return std::nullopt;
    return w;
}

void TUserAirCoil::refuse(const CoilInputError& error) {
    ShowMessage(qs(error.what()));
    // Each CoilField value needs a case below, because the pointer starts null and is used after
    // the switch.
    QWidget* target = nullptr;
    switch (error.field()) {
        case CoilField::Diameter:
            target = edit("edac_d");
            break;
        case CoilField::Turns:
            target = edit("edac_n");
            break;
        case CoilField::Spacing:
            // The error names only the spacing, so the open edit decides whether the length or the
            // pitch gets the focus.
            target = edit(edit("edac_len")->isEnabled() ? "edac_len" : "edac_pitch");
            break;
        case CoilField::Wire:
            // With a gauge selected the wire edit is closed and could not take the focus, so the
            // combo gets it.
            target = edit("edac_wire")->isEnabled() ? static_cast<QWidget*>(edit("edac_wire")) : combo("cboac_wire");
            break;
        case CoilField::Frequency:
            target = edit("edac_f");
            break;
        case CoilField::Inductance:
            target = edit("edac_l");
            break;
    }
    target->setFocus();
}

void TUserAirCoil::btnac_computeClick() {
    const std::optional<AirCoilWinding> winding = readWinding(true);
    double f = 0;
    // The frequency is read only after the winding has been accepted, so the user deals with one
    // bad input at a time.
    if (!winding || !readSi("edac_f", f)) return;
    try {
        // This call comes before the first output, so when it throws, the results and the drawing
        // of the previous coil stay untouched.
        const AirCoil c = computeAirCoil(*winding, f);
        showSi("lblac_l", c.inductance);
        showSi("lblac_wheeler", c.wheeler);
        showSi("lblac_wire_len", c.wireLength);
        showSi("lblac_cself", c.selfCapacitance);
        showSi("lblac_srf", c.selfResonance);
        showSi("lblac_lapp", c.apparentInductance);
        show("lblac_q", "%.0f", c.qUpperBound);
        show("lblac_qest", "%.0f", c.qEstimate);
        // Collects the formulas used beyond their range, so that one note can name them all. A
        // coil outside the first and last range lists those two, joined by a comma.
        QStringList outside;
        if (c.wheelerOutsideRange) outside << "Wheeler's formula (coils longer than 0.4 D)";
        if (c.capacitanceOutsideRange) outside << "the self-capacitance (length 0.1 to 50 D)";
        if (c.qEstimateOutsideRange) outside << "the Q estimate (length 0.1 to 5 D)";
        label("lblac_note")
            ->setText(outside.isEmpty() ? QString()
                                        : "This coil lies outside the tested range of " + outside.join(", ") +
                                              ": those values are approximate");
        // The note starts hidden and takes part in the layout only when it has something to say.
        setItemVisible("lblac_note", !outside.isEmpty());
        // The drawing takes the computed mean diameter and length, because the user may have typed
        // the former's diameter or a pitch instead.
        control<CoilDrawing>("pbac_coil")->setCoil(c.meanDiameter, c.length, winding->turns, winding->wire);
    } catch (const CoilInputError& e) {
        refuse(e);
    }
}

void TUserAirCoil::btnac_turnsClick() {
    // The turns are the unknown here, so the turns edit is neither read nor changed, and the
    // working frequency plays no part.
    const std::optional<AirCoilWinding> winding = readWinding(false);
    double wanted = 0;
    if (!winding || !readSi("edac_l", wanted)) return;
    try {
        const CoilTurns t = turnsForInductance(*winding, wanted);
        // The fractional turns, then the nearest whole number of turns and what it gives.
        label("lblac_turns")
            ->setText(numberText("%.2f", t.turns) + " (" + numberText("%.0f", t.wholeTurns) + ": " +
                      qs(formatSi(t.wholeTurnsInductance, Quantity::Inductance)) + ")");
    } catch (const CoilInputError& e) {
        refuse(e);
    }
}

}  // namespace tx
