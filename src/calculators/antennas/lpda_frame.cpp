#include "calculators/antennas/lpda_frame.h"

#include "calculators/kit/unit_state.h"
#include "core/antennas/lpda.h"
#include "core/numbers/numbers.h"
#include "shell/services/dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace tx {
namespace {

// The diameter unit's count in one metre: what the kept divisor of a diameter in metres is.
double unitsPerMetre(const char* symbol) {
    return static_cast<double>(convert(1, *findUnit(Quantity::Length, "m"), *findUnit(Quantity::Length, symbol)));
}
const double kMillimetres = unitsPerMetre("mm"), kInches = unitsPerMetre("in");

struct LpdaUnitState {
    double divisor = kMillimetres;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

form::Item resultRow(const QString& description, const QString& symbol, form::Content value) {
    using namespace form;
    return Row{{Text("", description, Text::Wrapped), Text("", symbol, Text::Bold), Item(std::move(value))}};
}

form::Item valueRow(const QString& name, const QString& description, const QString& symbol) {
    return resultRow(description, symbol, form::Text(name, "", form::Text::Boxed));
}

form::Description lpdaForm() {
    using namespace form;
    const Items userInput{
        Input("edF1", "Lowest Frequency (\U0001D4531)", "MHZ", "Lowest frequency is not a numerical value, try again")
            .quantity(Quantity::Frequency, "MHz"),
        Input("edFN", "Highest Frequency (\U0001D453n)", "MHz", "Highest frequency is not a numerical value, try again")
            .quantity(Quantity::Frequency, "MHz"),
        Input("edZO", "Characteristic input impedance (\U0001D44Dc,in)", "\u03A9",
              "Impedance value is not a numerical value, try again")
            .quantity(Quantity::Impedance, "Ω"),
        Input("edDiameter", "Diameter of the shortest element N (\u2300\U0001D441)", "",
              "Element Diameter is not a numerical value, try again"),
        Row{{Space{}, RadioButton("rbMM", "mm"), RadioButton("rbInches", "inches")}},
        Row{{Text("", "Taper (\U0001D70F)"), Input("edTaper", "").readOnlyEdit(), Slider("tbTaper", 800, 980, 850)}},
        Row{{Text("", "Relative Spacing (\U0001D70E)"), Input("edSpacing", "").readOnlyEdit(),
             Slider("tbSpacing", 30, 187, 68)}},
        Row{{Space{}, Button("btnMake", "Make").byDefault()}}};
    const Items results{
        valueRow("lbl_B", "relative operating bandwidth", "\U0001D435"),
        valueRow("lbl_opt", "optimal spacing", "\U0001D70Eopt"),
        valueRow("lbl_apex", "cotangent of the apex half-angle", "cot\U0001D6FC"),
        valueRow("lbl_bar", "relative bandwidth of the active region", "\U0001D435ar"),
        valueRow("lbl_bs", "relative bandwidth of the structure", "\U0001D435S"),
        valueRow("lbl_n", "number of elements, rounded to an integer", "\u230A\U0001D441\u2309"),
        valueRow("lbl_l", "boom length", "\U0001D43F"),
        resultRow("length of dipole element \U0001D456", "\u2113\U0001D456", Combo("cbo_l", {})),
        resultRow("distance between element centres \U0001D456", "\U0001D451\U0001D456,\U0001D456+1",
                  Combo("cbo_d", {})),
        valueRow("lbl_zterm", "length of the terminating stub  \U0001D44Dterm", "\u2113\U0001D44Dterm"),
        valueRow("lbl_zcn", "average characteristic impedance of the shortest element N", "\U0001D44Dc,\U0001D441"),
        valueRow("lbl_zcfeed", "required characteristic impedance of the feeder connecting the elements",
                 "\U0001D44Dc,feed")};
    return {
        "TUserLPDA",
        Arrange::Column,
        {Item(Tabs{"PageControl1",
                   {Page{"Design",
                         "TabDesign",
                         Arrange::Row,
                         {Group{"GroupBox1", "User Input", Arrange::Grid, userInput},
                          Item(Group{"GridPanel1", "Resulting Design", Arrange::Grid, results}).stretch(1).hidden()}},
                    Page{"Element Results",
                         "TabResults",
                         Arrange::Column,
                         {Item(Memo("Memo1").scrollBarAlwaysOn()).stretch(1)}},
                    Page{"LPDA View",
                         "TabView",
                         Arrange::Column,
                         {Item(Picture(":/schematics/lpda.svg", "Image1", QSize(480, 300))).stretch(1)}},
                    Page{"Design Constant",
                         "TabConstant",
                         Arrange::Column,
                         {Text("",
                               "The free-space directivity of a log-periodic dipole array (LPDA) is a function of its "
                               "taper \U0001D70F  and its chosen spacing \U0001D70E.  Decreasing \U0001D70E will "
                               "decrease the boom length \U0001D43F and the number of elements \U0001D441.  Due to "
                               "space and resource constraints, amateur radio log-periodic antennas are often limited "
                               "to values of \U0001D70F between 0.88 and 0.95, with values of \U0001D70E between 0.03 "
                               "and 0.06.",
                               Text::Wrapped),
                          Item(Picture(":/schematics/lpda_design_constant.svg", "Image2", QSize(420, 280)))
                              .stretch(1)}}}})
             .stretch(1)}};
}

std::string editText(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

void setLpdaClock(std::function<QDateTime()> clock) { unitState<LpdaUnitState>().clock = std::move(clock); }

TUserLPDA::TUserLPDA(QWidget* parent)
    : CalculatorForm(lpdaForm(), parent), diameter_(10 / unitState<LpdaUnitState>().divisor) {
    // In the user's own format ("0,0" under a decimal comma), so that the default parses.
    edit("edF1")->setText(numberText("%.1f", 0));
    edit("edFN")->setText(numberText("%.1f", 0));
    edit("edZO")->setText("50");
    edit("edDiameter")->setText("10");
    // The checked unit is the one the kept divisor converts from.
    control<QRadioButton>(unitState<LpdaUnitState>().divisor == kInches ? "rbInches" : "rbMM")->setChecked(true);
    setTaper(taper_);
    setSpacing(spacing_);
    onExit("edF1", [this] { edF1Exit(); });
    onExit("edFN", [this] { edFNExit(); });
    onExit("edZO", [this] { edZOExit(); });
    onExit("edDiameter", [this] { edDiameterExit(); });
    onClick("rbMM", [this] { rbMMClick(); });
    onClick("rbInches", [this] { rbInchesClick(); });
    onSlide("tbTaper", [this] { tbTaperTracking(); });
    onSlide("tbSpacing", [this] { tbSpacingTracking(); });
    onClick("btnMake", [this] { btnMakeClick(); });
}

void TUserLPDA::setTaper(double value) {
    taper_ = value;
    show("edTaper", "%.3f", value);
}

// The spacing track bar ends at the optimal spacing; its position follows silently, so
// the chosen spacing stays as it was.
void TUserLPDA::setOptimalSpacing(double value) {
    optimalSpacing_ = value;
    auto* slider = control<QSlider>("tbSpacing");
    const QSignalBlocker quiet(slider);
    const double limit = std::trunc(value * 1000);
    if (std::isfinite(limit) && std::abs(limit) < 1e9) slider->setMaximum(static_cast<int>(limit));
}

void TUserLPDA::setSpacing(double value) {
    spacing_ = value;
    show("edSpacing", "%.3f", value);
}

void TUserLPDA::edF1Exit() {
    double v = 0;
    if (read("edF1", v)) f1_ = v * 1000000;
}

void TUserLPDA::edFNExit() {
    double v = 0;
    if (read("edFN", v)) fn_ = v * 1000000;
}

void TUserLPDA::edZOExit() {
    double v = 0;
    if (read("edZO", v)) zo_ = v;
}

void TUserLPDA::edDiameterExit() {
    double v = 0;
    if (read("edDiameter", v)) diameter_ = v / unitState<LpdaUnitState>().divisor;
}

void TUserLPDA::rbMMClick() { unitState<LpdaUnitState>().divisor = kMillimetres; }

void TUserLPDA::rbInchesClick() { unitState<LpdaUnitState>().divisor = kInches; }

void TUserLPDA::tbTaperTracking() { setTaper(control<QSlider>("tbTaper")->value() / 1000.0); }

void TUserLPDA::tbSpacingTracking() { setSpacing(control<QSlider>("tbSpacing")->value() / 1000.0); }

// The whole design is made first; a refusal changes nothing.
void TUserLPDA::btnMakeClick() {
    const LpdaInputs in{f1_, fn_, taper_, spacing_, diameter_, zo_};
    const LpdaDesign d = designLpda(in);
    if (d.status == LpdaStatus::FrequencyNotPositive) {
        ShowMessage("Frequency values must be greater than 0, try again");
        return;
    }
    if (d.status == LpdaStatus::ElementCountOutOfRange) {
        ShowMessage("The number of elements must be between 1 and 1000, check the frequencies, try again");
        return;
    }
    show("lbl_B", "%.3f", d.bandwidth);
    setOptimalSpacing(d.optimalSpacing);
    show("lbl_opt", "%.3f", d.optimalSpacing);
    show("lbl_apex", "%.3f", d.cota);
    show("lbl_bar", "%.3f", d.bar);
    show("lbl_bs", "%.3f", d.bs);
    label("lbl_n")->setText(QString::number(d.n));
    show("lbl_zterm", "%.3f", d.stub);
    show("lbl_zcn", "%.3f", d.zcn);
    show("lbl_zcfeed", "%.3f", d.zcfeed);

    const QDateTime now = unitState<LpdaUnitState>().clock();
    const QLocale locale;
    const std::string stamp =
        (locale.toString(now.date(), QLocale::ShortFormat) + " " + locale.toString(now.time(), QLocale::LongFormat))
            .toStdString();
    const bool inches = control<QRadioButton>("rbInches")->isChecked();
    const LpdaReport report =
        lpdaReport(in, d,
                   {stamp, editText(edit("edF1")), editText(edit("edFN")), editText(edit("edDiameter")),
                    inches ? " in" : " mm", editText(edit("edZO"))});
    QStringList text;
    for (const std::string& line : report.lines) text << QString::fromStdString(line);
    control<QPlainTextEdit>("Memo1")->setPlainText(text.join('\n'));
    for (const auto& [name, items] : {std::pair{"cbo_l", &report.elementItems}, {"cbo_d", &report.gapItems}}) {
        QComboBox* box = combo(name);
        box->clear();
        for (const std::string& item : *items) box->addItem(QString::fromStdString(item));
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
    show("lbl_l", "%.4f", d.boom);
    setItemVisible("GridPanel1", true);
    edit("edF1")->setFocus();
}

}  // namespace tx
