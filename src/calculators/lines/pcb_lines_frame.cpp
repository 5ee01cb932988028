#include "calculators/lines/pcb_lines_frame.h"

#include "core/lines/coplanar.h"
#include "core/lines/microstrip.h"
#include "core/lines/stripline.h"
#include "core/units/units.h"
#include "shell/services/dialogs.h"
#include "widgets/radio_group.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>

namespace tx {
namespace {

enum LineType { Microstrip, Stripline, Coplanar, GroundedCoplanar, Coupled };

// What each line type reads: the inputs of an analysis and of a synthesis, in the order read,
// and the picture of its cross-section. The inputs neither reads are disabled.
struct LineKind {
    QString picture;
    QStringList analyse, synthesise;
};
// The gapped lines (coplanar and coupled) take no thickness: each reads its gap instead.
const QStringList kGappedAnalyse{"edpcb_er", "edpcb_h", "edpcb_w", "edpcb_s", "edpcb_f"};
const QStringList kGappedSynthesise{"edpcb_er", "edpcb_h", "edpcb_s", "edpcb_z0", "edpcb_f"};
const std::array<LineKind, 5> kLineKinds{{
    {"picpcb_microstrip",
     {"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_w", "edpcb_f"},
     {"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_z0", "edpcb_f"}},
    {"picpcb_stripline",
     {"edpcb_er", "edpcb_b", "edpcb_t", "edpcb_w", "edpcb_f"},
     {"edpcb_er", "edpcb_b", "edpcb_t", "edpcb_z0", "edpcb_f"}},
    {"picpcb_coplanar", kGappedAnalyse, kGappedSynthesise},
    {"picpcb_grounded_coplanar", kGappedAnalyse, kGappedSynthesise},
    {"picpcb_coupled", kGappedAnalyse, kGappedSynthesise},
}};

const QStringList kDimensions{"edpcb_er", "edpcb_h", "edpcb_t", "edpcb_w", "edpcb_s", "edpcb_b", "edpcb_z0", "edpcb_f"};
constexpr double kPsPerMmInSPerM = 1e9;  // a delay of 1 s/m is 1e12 ps per 1e3 mm

const QStringList kCoupledResults{"lblpcb_zeven", "lblpcb_zodd", "lblpcb_zdiff", "lblpcb_zcomm", "txtpcb_modes"};

// The edit a refusal of the core is about.
QString editOf(LineField field) {
    switch (field) {
        case LineField::Permittivity:
            return "edpcb_er";
        case LineField::Height:
            return "edpcb_h";
        case LineField::Thickness:
            return "edpcb_t";
        case LineField::Gap:
            return "edpcb_s";
        case LineField::GroundSpacing:
            return "edpcb_b";
        case LineField::Impedance:
            return "edpcb_z0";
        case LineField::Frequency:
            return "edpcb_f";
        case LineField::Width:
        case LineField::Inner:
        case LineField::Outer:
            break;
    }
    return "edpcb_w";
}

// A board dimension in millimetres, mils or inches.
form::Input length(const QString& name, const QString& caption) {
    return form::captionedInput(name, caption).unitChoice(Quantity::Length, {"mm", "mil", "in"}, "mm");
}

form::Description pcbLinesForm() {
    using namespace form;
    const auto picture = [](const char* name, const char* resource, bool shown) {
        Item item = Picture(QString(":/schematics/") + resource, name, QSize(280, 170));
        return shown ? item : std::move(item).hidden();
    };
    const auto result = [](const char* name, const char* caption, const char* unit) {
        return Result(name, caption, {}, unit, true);
    };
    const auto impedance = [](const char* name, const char* caption) {
        return Result(name, caption, {}, {}, true).shows(Quantity::Impedance, "\u03A9", "%.2f");
    };
    return {
        "TUserPcbLines",
        Arrange::Row,
        {
            Item(Column{{
                     Radio("rgpcb_type", "Line type",
                           {"Microstrip", "Stripline", "Coplanar waveguide", "Grounded coplanar waveguide",
                            "Coupled microstrip"},
                           Microstrip),
                     // The five cross-sections share one place: only the chosen one is shown.
                     picture("picpcb_microstrip", "pcb_microstrip.svg", true),
                     picture("picpcb_stripline", "pcb_stripline.svg", false),
                     picture("picpcb_coplanar", "pcb_coplanar.svg", false),
                     picture("picpcb_grounded_coplanar", "pcb_grounded_coplanar.svg", false),
                     picture("picpcb_coupled", "pcb_coupled_microstrip.svg", false),
                     Item(Space{}).stretch(1),
                 }})
                .stretch(2),
            Item(
                Column{{
                    Group{
                        "gbpcb_inputs",
                        "Board and line",
                        Arrange::Column,
                        {Grid(
                             {captionedInput("edpcb_er", "Relative permittivity"),
                              length("edpcb_h", "Substrate height"), length("edpcb_t", "Conductor thickness"),
                              length("edpcb_w", "Width"), length("edpcb_s", "Gap"), length("edpcb_b", "Ground spacing"),
                              captionedInput("edpcb_z0", "Impedance", "\u03A9").quantity(Quantity::Impedance, "\u03A9"),
                              captionedInput("edpcb_f", "Frequency")
                                  .unitChoice(Quantity::Frequency, {"Hz", "kHz", "MHz", "GHz"}, "MHz")},
                             1),
                         Row{{Button("btnpcb_analyse", "Analyse").byDefault(), Button("btnpcb_synth", "Synthesise"),
                              Space{}}}}},
                    Group{"gbpcb_results",
                          "Line",
                          Arrange::Column,
                          {Grid({impedance("lblpcb_z0", "Characteristic impedance:"),
                                 result("lblpcb_eeff", "Effective permittivity:", ""),
                                 result("lblpcb_delay", "Delay:", "ps/mm"),
                                 result("lblpcb_quarter", "Quarter wave:", "").showsSi(Quantity::Length),
                                 Item(impedance("lblpcb_zeven", "Even-mode impedance:")).hidden(),
                                 Item(impedance("lblpcb_zodd", "Odd-mode impedance:")).hidden(),
                                 Item(impedance("lblpcb_zdiff", "Differential impedance:")).hidden(),
                                 Item(impedance("lblpcb_zcomm", "Common-mode impedance:")).hidden()},
                                1),
                           Item(Text("txtpcb_modes",
                                     "A coupled pair: its impedance is \u221A(Z0e\u00B7Z0o); permittivity, delay and "
                                     "quarter wave are given for the even / odd mode",
                                     Text::Wrapped))
                               .hidden(),
                           Item(Text("lblpcb_note",
                                     "These dimensions lie outside the formula's tested range: the values are "
                                     "approximate",
                                     Text::Wrapped))
                               .hidden()}},
                    Item(Space{}).stretch(1),
                }})
                .stretch(3),
        }};
}

}  // namespace

TUserPcbLines::TUserPcbLines(QWidget* parent) : CalculatorForm(pcbLinesForm(), parent) {
    // A 50-ohm microstrip on 1.6 mm FR-4 with 35 um copper, at 1 GHz.
    const std::pair<const char*, const char*> start[] = {
        {"edpcb_er", "4.5"}, {"edpcb_h", "1.6"}, {"edpcb_t", "0.035"}, {"edpcb_w", "3"},
        {"edpcb_s", "0.3"},  {"edpcb_b", "1.6"}, {"edpcb_z0", "50"},   {"edpcb_f", "1000"},
    };
    for (const auto& [name, text] : start) edit(name)->setText(text);
    onRadio("rgpcb_type", [this] { rgpcb_typeClick(); });
    onClick("btnpcb_analyse", [this] { btnpcb_analyseClick(); });
    onClick("btnpcb_synth", [this] { btnpcb_synthClick(); });
    rgpcb_typeClick();
}

int TUserPcbLines::lineType() const { return std::max(0, selectedIndex(radios("rgpcb_type"))); }

void TUserPcbLines::rgpcb_typeClick() {
    const LineKind& kind = kLineKinds[lineType()];
    for (const LineKind& k : kLineKinds) setItemVisible(k.picture, &k == &kind);
    for (const QString& name : kDimensions)
        edit(name)->setEnabled(kind.analyse.contains(name) || kind.synthesise.contains(name));
    for (const QString& name : kCoupledResults) setItemVisible(name, lineType() == Coupled);
    // Another line's results would read as this one's.
    for (const char* name : {"lblpcb_z0", "lblpcb_eeff", "lblpcb_delay", "lblpcb_quarter", "lblpcb_zeven",
                             "lblpcb_zodd", "lblpcb_zdiff", "lblpcb_zcomm"})
        label(name)->clear();
    setItemVisible("lblpcb_note", false);
}

bool TUserPcbLines::readAll(const QStringList& names, std::map<QString, double>& si) const {
    for (const QString& name : names) {
        double value = 0;
        // The permittivity is a plain number; every other input declares its quantity.
        if (!(name == "edpcb_er" ? read(name, value) : readSi(name, value))) return false;
        si[name] = value;
    }
    return true;
}

void TUserPcbLines::refuse(const LineInputError& error) {
    ShowMessage(qs(error.what()));
    edit(editOf(error.field()))->setFocus();
}

void TUserPcbLines::showLine(const LineResult& line) {
    const LineMode& m = line.line;
    showSi("lblpcb_z0", m.z0);
    show("lblpcb_eeff", "%.3f", m.eeff);
    show("lblpcb_delay", "%.3f", m.delayPerMetre * kPsPerMmInSPerM);
    showSi("lblpcb_quarter", m.quarterWave);
    setItemVisible("lblpcb_note", line.outsideTestedRange);
}

void TUserPcbLines::showCoupled(const CoupledLineResult& pair) {
    const auto both = [](std::string_view pattern, double even, double odd) {
        return numberText(pattern, even) + " / " + numberText(pattern, odd);
    };
    // The pair's own impedance, the geometric mean of its modes (as a coupler is designed).
    showSi("lblpcb_z0", std::sqrt(pair.even.z0 * pair.odd.z0));
    label("lblpcb_eeff")->setText(both("%.3f", pair.even.eeff, pair.odd.eeff));
    label("lblpcb_delay")
        ->setText(both("%.3f", pair.even.delayPerMetre * kPsPerMmInSPerM, pair.odd.delayPerMetre * kPsPerMmInSPerM));
    label("lblpcb_quarter")
        ->setText(qs(formatSi(pair.even.quarterWave, Quantity::Length) + " / " +
                     formatSi(pair.odd.quarterWave, Quantity::Length)));
    showSi("lblpcb_zeven", pair.even.z0);
    showSi("lblpcb_zodd", pair.odd.z0);
    showSi("lblpcb_zdiff", pair.zdiff);
    showSi("lblpcb_zcomm", pair.zcomm);
    setItemVisible("lblpcb_note", pair.outsideTestedRange);
}

void TUserPcbLines::btnpcb_analyseClick() {
    const int type = lineType();
    std::map<QString, double> v;
    if (!readAll(kLineKinds[type].analyse, v)) return;
    const double f = v["edpcb_f"];
    try {
        switch (type) {
            case Microstrip:
                return showLine(analyseMicrostrip({v["edpcb_er"], v["edpcb_h"], v["edpcb_t"], v["edpcb_w"]}, f));
            case Stripline:
                return showLine(analyseStripline({v["edpcb_er"], v["edpcb_b"], v["edpcb_t"], v["edpcb_w"]}, f));
            case Coplanar:
            case GroundedCoplanar:
                return showLine(analyseCoplanar(
                    {v["edpcb_er"], v["edpcb_h"], v["edpcb_w"], v["edpcb_s"], type == GroundedCoplanar}, f));
            default:
                return showCoupled(
                    analyseCoupledMicrostrip({v["edpcb_er"], v["edpcb_h"], v["edpcb_w"], v["edpcb_s"]}, f));
        }
    } catch (const LineInputError& e) {
        refuse(e);
    }
}

void TUserPcbLines::btnpcb_synthClick() {
    const int type = lineType();
    std::map<QString, double> v;
    if (!readAll(kLineKinds[type].synthesise, v)) return;
    const double f = v["edpcb_f"], z0 = v["edpcb_z0"];
    const auto writeWidth = [this](double w) { showSi("edpcb_w", w); };
    try {
        if (type == Coupled) {
            const CoupledMicrostripSynthesis s =
                synthesiseCoupledMicrostrip({v["edpcb_er"], v["edpcb_h"], 0, v["edpcb_s"]}, z0, f);
            writeWidth(s.w);
            return showCoupled(s.result);
        }
        WidthSynthesis s;
        if (type == Microstrip)
            s = synthesiseMicrostrip({v["edpcb_er"], v["edpcb_h"], v["edpcb_t"], 0}, z0, f);
        else if (type == Stripline)
            s = synthesiseStripline({v["edpcb_er"], v["edpcb_b"], v["edpcb_t"], 0}, z0, f);
        else
            s = synthesiseCoplanar({v["edpcb_er"], v["edpcb_h"], 0, v["edpcb_s"], type == GroundedCoplanar}, z0, f);
        writeWidth(s.w);
        showLine(s.result);
    } catch (const LineInputError& e) {
        refuse(e);
    }
}

}  // namespace tx
