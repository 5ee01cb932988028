#include "calculators/networks/load_match_frame.h"

#include "calculators/filters/ltspice_export.h"
#include "calculators/kit/designed_circuit.h"
#include "calculators/kit/ltspice_export_button.h"
#include "core/networks/band_response.h"
#include "core/networks/load_match_circuit.h"
#include "core/networks/load_match_schematic.h"
#include "core/networks/part_snapping.h"
#include "core/networks/smith_chart.h"
#include "core/networks/touchstone_reader.h"
#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"
#include "core/units/units.h"
#include "shell/services/dialogs.h"
#include "shell/services/guard.h"
#include "widgets/smith_chart_view.h"
#include "widgets/swr_chart.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tx {
namespace {

const QStringList kSeries{"As designed", "E12", "E24", "E96"};
constexpr PartSeries kPartSeries[] = {PartSeries::AsDesigned, PartSeries::E12, PartSeries::E24, PartSeries::E96};
constexpr int kPathPointsPerPart = 64;

// Four significant digits with an SI prefix: "931.0 nH", "539.7 pF", "7.100 MHz".
QString siText(double value, std::string_view unit) { return qs(formatSi(value, unit)); }

QString partText(const ReactivePart& part) {
    switch (part.kind) {
        case PartKind::Inductor:
            return siText(part.value, "H");
        case PartKind::Capacitor:
            return siText(part.value, "F");
        case PartKind::None:
            break;
    }
    return "\u2014";
}

// The form and which part the source meets first: "Low-pass, series first", "Single element, shunt".
QString networkText(const LSolution& s) {
    QString form = qs(std::string(lFormName(s.form)));
    form[0] = form[0].toUpper();
    if (s.form == LForm::NoNetwork) return form;
    if (s.form == LForm::SingleElement) return form + (s.series.kind != PartKind::None ? ", series" : ", shunt");
    return form + (s.topology == LTopology::SeriesFirst ? ", series first" : ", shunt first");
}

QString bandEdge(const SwrBand& band, bool upper) {
    if (!band.exists) return "\u2014";
    const bool atEnd = upper ? band.upperAtEnd : band.lowerAtEnd;
    return QString(atEnd ? (upper ? "> " : "< ") : "") + siText(upper ? band.upper : band.lower, "Hz");
}

QString wavelengthsText(double wavelengths, double metres) {
    return qs(formatFixed(wavelengths, 4)) + " \u03BB, " + siText(metres, "m");
}

// A long file name shortened in its middle, so that it wraps within the inputs' column.
QString shortName(const QString& name) {
    constexpr qsizetype kLongest = 28;
    return name.size() <= kLongest ? name : name.left(14) + "\u2026" + name.right(kLongest - 15);
}

void setRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) table->setItem(row, c, new QTableWidgetItem(cells[c]));
}

// Rows one line high, the table just tall enough for four of them (the most either table holds)
// and wide enough for its headings and its widest texts (`widest`, one per column).
void sizeTable(QTableWidget* table, const QStringList& widest) {
    table->ensurePolished();
    const QFontMetrics metrics(table->font());
    const int row = metrics.height() + 6;
    table->verticalHeader()->setDefaultSectionSize(row);
    table->verticalHeader()->setMinimumSectionSize(row);
    table->horizontalHeader()->setStretchLastSection(false);
    QFont bold = table->font();
    bold.setBold(true);
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += std::max(QFontMetrics(bold).horizontalAdvance(table->horizontalHeaderItem(c)->text()),
                          metrics.horizontalAdvance(widest[c])) +
                 14;
    table->setMinimumWidth(width);
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 4 * row + 2 * table->frameWidth());
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

form::Description loadMatchForm() {
    using namespace form;
    const Items inputs{
        Input("edlm_r", "Load resistance R", "\u03A9", "Load resistance R is not a numerical value, try again")
            .quantity(Quantity::Resistance, "\u03A9"),
        Input("edlm_x", "Load reactance X", "\u03A9", "Load reactance X is not a numerical value, try again")
            .quantity(Quantity::Reactance, "\u03A9"),
        Input("edlm_f", "Frequency", {}, "Frequency is not a numerical value, try again")
            .unitChoice(Quantity::Frequency, {"Hz", "kHz", "MHz"}, "MHz", "cbolm_funit"),
        Input("edlm_r0", "Source resistance", "\u03A9", "Source resistance is not a numerical value, try again")
            .quantity(Quantity::Resistance, "\u03A9"),
        Input("edlm_vf", "Line velocity factor", {}, "Line velocity factor is not a numerical value, try again")
            .quantity(Quantity::Ratio, ""),
    };
    const auto custom = [](const char* name, auto make) { return Item(Custom(name, make)).stretch(1); };
    const Item inputColumn = Column{{
        Grid(inputs),
        Row{{Text("", "Part values"), Combo("cbolm_series", kSeries, 0), Space{},
             Button("btnlm_match", "Match").byDefault()}},
        Row{{Text("", "Sweep:"), Item(Text("lbllm_file", "No sweep loaded", Text::Wrapped)).stretch(1)}},
        Row{{Button("btnlm_open", "Open Touchstone\u2026"), Space{}, Button("btnlm_export", "Export")}},
        Text("lbllm_band", "", Text::Wrapped),
        Text("lbllm_swr15", "", Text::Wrapped),
        Space{},
    }};
    return {"TUserLoadMatch",
            Arrange::Column,
            {
                Text("",
                     "Matches a load R + jX, or a measured Touchstone sweep, to a real source resistance with every "
                     "L network and a single shunt stub, shown on the Smith chart and across the band.",
                     Text::Description),
                Item(Row{{inputColumn, custom("smithlm", [](QWidget* parent) { return new SmithChartView(parent); }),
                          custom("chartlm_swr", [](QWidget* parent) { return new SwrChart(parent); })}})
                    .stretch(1),
                Tabs{"tabslm",
                     {Page{"L networks",
                           "pglm_networks",
                           Arrange::Column,
                           {Table("tbllm_solutions",
                                  {"Network", "Series element", "Shunt element", "SWR at f", "SWR < 2 from", "to"})}},
                      Page{"Single shunt stub",
                           "pglm_stubs",
                           Arrange::Column,
                           {Table("tbllm_stubs", {"Stub", "Distance from load", "Stub length"})}}}},
            }};
}

}  // namespace

TUserLoadMatch::TUserLoadMatch(QWidget* parent) : CalculatorForm(loadMatchForm(), parent) {
    edit("edlm_r0")->setText("50");
    edit("edlm_vf")->setText("0.66");
    sizeTable(control<QTableWidget>("tbllm_solutions"),
              {"High-pass, series first", "888.8 nH", "888.8 nH", "88.888", "< 888.8 MHz", "> 888.8 MHz"});
    sizeTable(control<QTableWidget>("tbllm_stubs"), {"Shorted", "0.4888 \u03BB, 888.8 mm", "0.4888 \u03BB, 888.8 mm"});
    for (const char* name : {"edlm_r", "edlm_x", "edlm_f", "edlm_r0", "edlm_vf"}) edit(name)->setMaximumWidth(70);
    // The band's texts wrap within the inputs' width instead of widening them.
    for (const char* name : {"lbllm_file", "lbllm_band", "lbllm_swr15"})
        label(name)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    button("btnlm_export")->setToolTip("The selected network with its load as an LTspice schematic");
    watchLtspiceFolder(button("btnlm_export"));
    // Its tab bar takes the focus (Tab reaches it before the buttons).
    control<QTabWidget>("tabslm")->setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(true);
    // The selected network with its load, for the component stress and tolerance tools.
    registerDesignedCircuits(this, [this] {
        if (!match_ || selected_ < 0 || selected_ >= static_cast<int>(match_->designed.size()))
            return DesignedCircuits{};
        const Match& m = *match_;
        return DesignedCircuits{{{}, loadMatchCircuit(shown(m.designed[selected_]), m.load, m.f, m.r0), {}}};
    });
    onClick("btnlm_open", [this] { openClick(); });
    onClick("btnlm_match", [this] { matchClick(); });
    onClick("btnlm_export", [this] { exportClick(); });
    onSelect("cbolm_series", [this] { showMatch(); });
    auto* table = control<QTableWidget>("tbllm_solutions");
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous) guarded([&] { selectSolution(row); });
    });
}

void TUserLoadMatch::openClick() {
    QString path;
    if (!dialogs().openFileName("Open Touchstone", "Touchstone files (*.s1p *.s2p *.S1P *.S2P);;All files (*)", path))
        return;
    openSweep(path);
}

void TUserLoadMatch::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void TUserLoadMatch::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    guarded([&] { openSweep(urls.first().toLocalFile()); });
}

void TUserLoadMatch::openSweep(const QString& path) {
    OnePortSweep sweep;
    try {
        sweep = readTouchstoneFile(QFile::encodeName(path).toStdString());
    } catch (const TouchstoneError& e) {
        ShowMessage(qs(e.what()));  // the load stays as it was
        return;
    }
    const QString name = QFileInfo(path).fileName();
    if (sweep.activeLoadLine != 0)
        ShowMessage(name + ", line " + QString::number(sweep.activeLoadLine) +
                    ": |S11| is above 1, so the load would be active; the sweep is shown as measured");
    sweep_ = std::make_shared<const OnePortSweep>(std::move(sweep));
    label("lbllm_file")
        ->setText(QString("%1: %2 points, %3 to %4")
                      .arg(shortName(name))
                      .arg(sweep_->frequencies.size())
                      .arg(siText(sweep_->frequencies.front(), "Hz"), siText(sweep_->frequencies.back(), "Hz")));
    edit("edlm_r")->setReadOnly(true);
    edit("edlm_x")->setReadOnly(true);
    clearResults();
    // Against the source resistance typed, or the sweep's own reference while that is no number.
    const std::optional<double> typed = parseDouble(ss(edit("edlm_r0")->text()));
    showTrace(typed && *typed > 0 ? *typed : sweep_->referenceResistance);
}

void TUserLoadMatch::showTrace(double r0) {
    std::vector<std::complex<double>> trace;
    trace.reserve(sweep_->frequencies.size());
    for (const std::complex<double>& s : sweep_->reflections)
        trace.push_back(reflectionOfImpedance(impedanceOfReflection(s, sweep_->referenceResistance), r0));
    control<SmithChartView>("smithlm")->setTrace(std::move(trace));
}

std::optional<TUserLoadMatch::Match> TUserLoadMatch::readMatch() {
    double r = 0, x = 0, f = 0, r0 = 0, vf = 0;
    if (!sweep_ && (!read("edlm_r", r) || !read("edlm_x", x))) return std::nullopt;
    if (!readSi("edlm_f", f) || !read("edlm_r0", r0) || !read("edlm_vf", vf)) return std::nullopt;
    const auto refuse = [this](const QString& message, const char* focus) {
        ShowMessage(message);
        edit(focus)->setFocus();
        return std::nullopt;
    };
    if (!(f > 0) || !std::isfinite(f)) return refuse("The frequency must be above 0", "edlm_f");
    if (!(r0 > 0)) return refuse("The source resistance must be above 0", "edlm_r0");
    if (!(vf > 0 && vf <= 1)) return refuse("The line velocity factor must lie above 0 and at most 1", "edlm_vf");
    Match m;
    m.f = f;
    m.r0 = r0;
    m.load = {r, x};
    if (sweep_) {
        try {
            m.load = sweep_->impedanceAt(f);
        } catch (const std::out_of_range& e) {
            return refuse(qs(e.what()), "edlm_f");
        }
        m.sweep = sweep_;
    }
    const char* loadField = sweep_ ? "edlm_f" : "edlm_r";
    try {
        checkMatchInputs(m.load, f, r0);
        m.designed = lNetworkSolutions(m.load, f, r0);
        m.stubs = shuntStubSolutions(m.load, f, r0, vf);
    } catch (const std::exception& e) {
        return refuse(qs(e.what()), loadField);
    }
    return m;
}

void TUserLoadMatch::matchClick() {
    std::optional<Match> m = readMatch();
    if (!m) return;
    match_ = std::move(m);
    if (sweep_) {
        show("edlm_r", "%.2f", match_->load.real());
        show("edlm_x", "%.2f", match_->load.imag());
        showTrace(match_->r0);
    }
    const Match& mt = *match_;
    const ReactivePart reactance = partOfReactance(mt.load.imag(), static_cast<double>(kTwoPi) * mt.f);
    // What the band response takes as the load away from f.
    const QString resistance = siText(mt.load.real(), "\u03A9");
    label("lbllm_band")
        ->setText(mt.sweep                           ? "Across the band: the sweep, interpolated between its points"
                  : reactance.kind == PartKind::None ? "Across the band: " + resistance + " alone"
                                                     : "Across the band: " + resistance + " in series with " +
                                                           partText(reactance) + " (X at " + siText(mt.f, "Hz") + ")");
    auto* stubs = control<QTableWidget>("tbllm_stubs");
    stubs->setRowCount(static_cast<int>(mt.stubs.size()));
    for (int i = 0; i < stubs->rowCount(); ++i) {
        const StubSolution& s = mt.stubs[i];
        setRow(stubs, i,
               {s.end == StubEnd::Open ? "Open" : "Shorted", wavelengthsText(s.distanceWavelengths, s.distanceMetres),
                wavelengthsText(s.lengthWavelengths, s.lengthMetres)});
    }
    control<SmithChartView>("smithlm")->setLoad(reflectionOfImpedance(mt.load, mt.r0));
    showMatch();
}

LSolution TUserLoadMatch::shown(const LSolution& designed) const {
    const int series = combo("cbolm_series")->currentIndex();
    return snappedSolution(designed, kPartSeries[series < 0 ? 0 : series]);
}

void TUserLoadMatch::showMatch() {
    if (!match_) return;
    const Match& m = *match_;
    const BandLoad band = m.sweep ? BandLoad::measured(*m.sweep) : BandLoad::equivalent(m.load, m.f);
    const std::vector<double> scan = band.scanFrequencies(m.f);
    auto* table = control<QTableWidget>("tbllm_solutions");
    const int keep = selected_ >= 0 && selected_ < static_cast<int>(m.designed.size()) ? selected_ : 0;
    {
        const QSignalBlocker quiet(table);
        table->setRowCount(static_cast<int>(m.designed.size()));
        for (int i = 0; i < table->rowCount(); ++i) {
            const LSolution s = shown(m.designed[i]);
            const SwrBand two = swrBandwidth(s, band, m.r0, m.f, 2, scan);
            setRow(table, i,
                   {networkText(s), partText(s.series), partText(s.shunt),
                    qs(formatFixed(swrAt(s, m.load, m.f, m.r0), 3)), bandEdge(two, false), bandEdge(two, true)});
        }
        table->setCurrentCell(-1, -1);
    }
    selected_ = -1;
    if (table->rowCount() > 0) table->setCurrentCell(keep, 0);
}

void TUserLoadMatch::selectSolution(int row) {
    selected_ = row;
    auto* smith = control<SmithChartView>("smithlm");
    auto* chart = control<SwrChart>("chartlm_swr");
    if (!match_ || row < 0 || row >= static_cast<int>(match_->designed.size())) {
        smith->setPath({});
        chart->clear();
        label("lbllm_swr15")->clear();
        return;
    }
    const Match& m = *match_;
    const LSolution s = shown(m.designed[row]);
    smith->setPath(solutionPath(s, m.load, m.f, m.r0, kPathPointsPerPart));
    const BandLoad band = m.sweep ? BandLoad::measured(*m.sweep) : BandLoad::equivalent(m.load, m.f);
    std::vector<double> scan = band.scanFrequencies(m.f);
    // The design frequency among the points, so that a sparse sweep still shows the match.
    if (const auto at = std::lower_bound(scan.begin(), scan.end(), m.f); at == scan.end() || *at != m.f)
        scan.insert(at, m.f);
    const std::vector<double> swr = swrAcross(s, band, m.r0, scan);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(scan.size()));
    for (std::size_t i = 0; i < scan.size(); ++i) points.append({scan[i] / 1e6, swr[i]});
    chart->plot(points);
    const SwrBand narrow = swrBandwidth(s, band, m.r0, m.f, 1.5, scan);
    label("lbllm_swr15")
        ->setText(narrow.exists
                      ? "Selected: SWR < 1.5 from " + bandEdge(narrow, false) + " to " + bandEdge(narrow, true)
                      : "Selected: SWR 1.5 or more at f");
}

void TUserLoadMatch::clearResults() {
    match_.reset();
    selected_ = -1;
    for (const char* name : {"tbllm_solutions", "tbllm_stubs"}) {
        auto* table = control<QTableWidget>(name);
        const QSignalBlocker quiet(table);
        table->setRowCount(0);
    }
    label("lbllm_band")->clear();
    label("lbllm_swr15")->clear();
    control<SmithChartView>("smithlm")->setLoad(std::nullopt);
    control<SmithChartView>("smithlm")->setPath({});
    control<SwrChart>("chartlm_swr")->clear();
}

void TUserLoadMatch::exportClick() {
    if (!match_ || selected_ < 0 || selected_ >= static_cast<int>(match_->designed.size())) {
        ShowMessage("There is no design to export yet");
        return;
    }
    const Match& m = *match_;
    const LSolution s = shown(m.designed[selected_]);
    const std::string name = "Load Matching: " + ss(networkText(s)) + ", load " + formatGeneral(m.load.real()) +
                             (m.load.imag() < 0 ? " - j" : " + j") + formatGeneral(std::abs(m.load.imag())) +
                             " ohms at " + ss(siText(m.f, "Hz"));
    exportLtspice("LoadMatch.asc", "LoadMatch.plt", loadMatchReplacements(s, m.load, m.f, m.r0, name),
                  "Enter a unique name for this network");
}

}  // namespace tx
