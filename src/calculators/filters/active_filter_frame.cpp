#include "calculators/filters/active_filter_frame.h"

#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/ltspice_export_button.h"
#include "calculators/kit/unit_state.h"
#include "core/filters/active_response.h"
#include "core/filters/active_value_text.h"
#include "core/filters/chart_data.h"
#include "core/filters/scale_cap.h"
#include "core/system/atomic_file.h"
#include "shell/services/app_state.h"
#include "shell/services/dialogs.h"
#include "widgets/active_response_chart.h"
#include "widgets/calculator_layout.h"
#include "widgets/radio_group.h"
#include "widgets/schematic_stack.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

namespace tx {
namespace {

constexpr int kBandPass = 2;
const char* const kElements[] = {"C11", "C12", "R11", "R12", "R13", "C21", "C22", "R21", "R22", "R23"};

const char* const kNotes[] = {
    "These 4th-order filters are designed based on the 4th-order polynomials tables that are widely available.  "
    "Initial calculations are ",
    "based on a value for C11/C21 at 10/fc microfarads (uF).  Capacitor values are rounded to the nearest Standard "
    "Value and the ",
    "resistors are calculated based on those values.  Pay attention to the computed resistor values.  If those values "
    "are less than ",
    "2000 ohms or greater than 250 Kilohms, rescale the capacitors.  Resistor values are inversely proportional to the "
    "capacitor ",
    "values.  As the value of the capacitor increases, the value of the resistors will decrease.    The frequency "
    "response plot is a ",
    "close approximation based on the polynomial and not on the actual component values.  Click the export button to "
    "create a ",
    "template file that can be opened in LTSpice for further evaluation.",
};

QWidget* radioButton(const QString& name, const QString& caption, bool checked, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

QWidget* notesMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    QStringList lines;
    for (const char* line : kNotes) lines << line;
    memo->setPlainText(lines.join('\n'));
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFont(frameFont(16));
    return memo;
}

// Grid row 2 (captions) or 3 (values) of the ten elements; R13 and R23 start hidden.
form::Item elementRow(bool values) {
    using namespace form;
    Items cells;
    for (const char* element : kElements) {
        const QString name = values ? QString("lbl") + element : QString("lbl") + element + "Caption";
        Item cell = Text(name, values ? "   0.0" : element);
        cells.push_back(element[2] == '3' ? std::move(cell).hidden() : std::move(cell));
    }
    return Row{cells};
}

form::Item userInput() {
    using namespace form;
    QStringList topologies;
    for (const std::string& name : activeTopologyNames()) topologies << QString::fromStdString(name);
    const auto unitButton = [](const QString& name, const QString& caption, bool checked) {
        return Custom(name, [=](QWidget* parent) { return radioButton(name, caption, checked, parent); });
    };
    return Group{"GroupBox1",
                 "User Input",
                 Arrange::Row,
                 {Radio("rgft", "Filter Topology", topologies, -1, 3),
                  Column{{Row{{Text("Label17", "Filter Type"),
                               Combo("cboType", {"Low Pass", "High Pass", "Band Pass"}, 0), Space{}}},
                          Row{{Input("edfreq", "Corner Frequency", "", "Frequency is not a numerical value, try again")
                                   .captionNamed("Label1"),
                               unitButton("rbhz", "Hz", true), unitButton("rblkhz", "KHz", false)}},
                          Row{{Button("btnlp_calculate", "Calculate").byDefault(), Button("btnScaleCap", "Scale Cap"),
                               Item(Text("lblBW", "Bandwidth")).hidden(),
                               Item(Input("edBW", "", "", "Bandwidth is not a numericl value, try again")
                                        .quantity(Quantity::Frequency, "Hz"))
                                   .hidden(),
                               Item(Text("lblHZ", "Hz")).hidden()}}}}}};
}

form::Description activeFilterForm() {
    using namespace form;
    return {
        "TUserActiveFilter",
        Arrange::Column,
        {
            Tabs{"PageControl1",
                 {Page{"Diagram",
                       "TabSheet1",
                       Arrange::Column,
                       {Schematics{"Image1",
                                   {":/schematics/active_lowpass.svg", ":/schematics/active_highpass.svg",
                                    ":/schematics/active_bandpass.svg"}}}},
                  Page{"Response Plot", "TabSheet2", Arrange::Column, {Chart{"Chart1", Chart::Active}}}}},
            userInput(),
            Group{"GridPanel1",
                  "",
                  Arrange::Grid,
                  {Row{{Item(Text("", "Stage 1")).span(5), Space{}, Space{}, Text("", "Stage 2"), Space{},
                        Button("btnExport", "Export")}},
                   elementRow(false), elementRow(true)}},
            Item(Group{"GroupBox2", "Filter Notes", Arrange::Column, {Custom("Memo1", notesMemo)}}).stretch(1),
        },
    };
}

}  // namespace

TUserActiveFilter::TUserActiveFilter(QWidget* parent) : CalculatorForm(activeFilterForm(), parent) {
    // Low enough that the frame fits the panel under the update banner.
    control<QTabWidget>("PageControl1")->setFixedHeight(276);
    control<QTabWidget>("PageControl1")->setCurrentIndex(0);
    control<SchematicStack>("Image1")->showSchematic(0);
    control<QGroupBox>("GroupBox1")->setFont(frameFont(16));
    auto* grid = control<QGroupBox>("GridPanel1");
    grid->setFlat(true);
    grid->setFont(frameFont(19, true));
    for (const char* element : kElements) label(QString("lbl") + element)->setFont(frameFont(16));
    control<QGroupBox>("GroupBox2")->setFont(frameFont(19, true));
    control<QPlainTextEdit>("Memo1")->setFont(frameFont(16));
    combo("cboType")->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    edit("edBW")->setText("1000");
    button("btnExport")->setToolTip("Create LTSpice schematic and plot file");
    watchLtspiceFolder(button("btnExport"));

    onClick("btnlp_calculate", [this] { btnlp_calculateClick(); });
    onClick("btnScaleCap", [this] { btnScaleCapClick(); });
    onSelect("cboType", [this] { cboTypeSelect(); });
    onRadio("rgft", [this] { rgftClick(); });
    onClick("btnExport", [this] { btnExportClick(); });
}

std::optional<ActiveFilterType> TUserActiveFilter::selectedType() const {
    const int index = combo("cboType")->currentIndex();
    if (index < 0) return std::nullopt;
    return static_cast<ActiveFilterType>(index);
}

void TUserActiveFilter::btnlp_calculateClick() {
    double value = 0;
    if (!read("edfreq", value)) return;
    FC = control<QRadioButton>("rbhz")->isChecked()
             ? value
             : value * static_cast<double>(findUnit(Quantity::Frequency, "kHz")->toBase);
    Design(10 / FC * 1e-6);
}

void TUserActiveFilter::btnScaleCapClick() {
    QString text;
    if (!dialogs().inputQuery("Scale Capicator", "Enter a new value for c11/c21 using  units of u, n, or p", text))
        text.clear();
    const ScaleCapacitance c = parseScaleCapacitance(ss(text));
    if (c.status == ScaleCapacitance::Status::NotANumber) {
        ShowMessage("Capicator values is not a numerical value, try again");
        return;
    }
    if (c.status == ScaleCapacitance::Status::BadUnit) {
        ShowMessage("Unit of Measure is invalid, try again");
        return;
    }
    Design(c.farads);
}

void TUserActiveFilter::Design(double capacitance) {
    const std::optional<ActiveFilterType> type = selectedType();
    if (!type) return;
    const auto& values = app().standardCapacitorValues;
    switch (*type) {
        case ActiveFilterType::LowPass:
            designActiveLowPass(circuit_, capacitance, FC, unitState<StageCoefficients>(), values);
            ShowValues({"C11", "C21", "C12", "C22", "R11", "R21", "R12", "R22"});
            break;
        case ActiveFilterType::HighPass:
            designActiveHighPass(circuit_, capacitance, FC, unitState<StageCoefficients>(), values);
            ShowValues({"C12", "C22", "C11", "C21", "R11", "R12", "R21", "R22"});
            break;
        case ActiveFilterType::BandPass: {
            double bandwidth = 0;
            if (!read("edBW", bandwidth)) return;
            const int topology = selectedIndex(radios("rgft"));
            const auto chosen = topology >= 0 ? std::optional{static_cast<ActiveTopology>(topology)} : std::nullopt;
            const BandPassOutcome outcome = designActiveBandPass(circuit_, capacitance, FC, bandwidth, chosen, values);
            if (outcome == BandPassOutcome::TooWide) {
                ShowMessage("The bandwidth is too wide for this band pass filter, try a narrower bandwidth");
                edit("edBW")->setFocus();
            }
            if (outcome != BandPassOutcome::Designed) return;
            ShowValues({"C11", "C12", "C21", "C22", "R13", "R11", "R12", "R23", "R21", "R22"});
            break;
        }
    }
    PlotFilter(activeResponse(circuit_, *type));
}

void TUserActiveFilter::ShowValues(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const double v = static_cast<double>(circuit_.value(name));
        label(QString("lbl") + name)->setText(qs(name[0] == 'C' ? activeCapacitanceText(v) : activeResistanceText(v)));
    }
}

void TUserActiveFilter::PlotFilter(const TFilter& fl) {
    control<ActiveResponseChart>("Chart1")->plot(fl.points);
    const QString file = app().paths.dataFolder + "chartdata.csv";
    try {
        writeFileAtomically(ss(file), chartDataText(fl.points));
    } catch (const AtomicWriteError& e) {
        throw std::runtime_error(ss("Cannot create file \"" + file + "\". ") + e.what());
    }
}

void TUserActiveFilter::cboTypeSelect() {
    const int type = combo("cboType")->currentIndex();
    control<SchematicStack>("Image1")->showSchematic(type);
    const bool bandPass = type == kBandPass;
    for (const char* name : {"lblR13Caption", "lblR13", "lblR23Caption", "lblR23", "lblBW", "edBW", "lblHZ"})
        setItemVisible(name, bandPass);
    label("lblR13")->setText("0.0");
    label("lblR23")->setText("0.0");
    QButtonGroup* items = buttonsOf(radios("rgft"));
    for (int chebyshev = 2; chebyshev < kActiveTopologyCount; ++chebyshev)
        items->button(chebyshev)->setEnabled(!bandPass);
    items->button(static_cast<int>(ActiveTopology::Butterworth))->setChecked(true);
    rgftClick();
}

void TUserActiveFilter::rgftClick() {
    const int topology = selectedIndex(radios("rgft"));
    if (topology >= 0) unitState<StageCoefficients>() = stageCoefficients(static_cast<ActiveTopology>(topology));
}

void TUserActiveFilter::btnExportClick() {
    static const char* const kFiles[][2] = {
        {"activelp.asc", "activelp.plt"}, {"activehp.asc", "activehp.plt"}, {"activebp.asc", "activebp.plt"}};
    const std::optional<ActiveFilterType> type = selectedType();
    if (!type) return;
    const auto& [schematic, plot] = kFiles[static_cast<int>(*type)];
    exportLtspice(schematic, plot, circuit_);
}

}  // namespace tx
