/*
 * Lays out a form with two halves: a search for standard values near a typed target, and a reading
 * of colour bands picked in boxes. The search runs on the Find button, gathers neighbours, part
 * combinations and bands from the core functions, and touches its labels only once every result
 * exists. The reading runs once at construction and again at each change of a band or of the band
 * count. Combo indexes are cast straight to colours and looked up in a table of series, so the
 * item lists must keep the order of what they index.
 */
#include "calculators/components/standard_values_frame.h"

#include "core/components/colour_code.h"
#include "core/components/part_combination.h"
#include "core/numbers/numbers.h"
#include "core/numbers/prefixed_number.h"
#include "core/units/units.h"
#include "shell/services/dialogs.h"
#include "widgets/colour_bands_view.h"
#include "widgets/radio_group.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace tx {
namespace {

// The position is the item index of cbosv_series, so the order must match the texts E6 to E192 in
// the form; index 2 gives E24.
constexpr std::array<ESeries, 6> kSeries{ESeries::E6,  ESeries::E12, ESeries::E24,
                                         ESeries::E48, ESeries::E96, ESeries::E192};
// Position i is band i + 1: the form builds the boxes from this list, readBands reads them in its
// order and uses it to focus the one at fault.
const QStringList kBandBoxes{"cbosv_band1", "cbosv_band2", "cbosv_band3", "cbosv_band4", "cbosv_band5"};
// Counts the colours from the last enumerator, which holds only while Pink stays last and the
// values run from 0 without gaps.
constexpr int kColours = static_cast<int>(BandColour::Pink) + 1;

// The colour each band is painted in.
QColor paint(BandColour c) {
    // Entries stand in BandColour order. A missing entry would still compile and leave an invalid
    // QColor at the end, so a new colour needs its paint here.
    static const std::array<QColor, kColours> kPaint{
        QColor(0, 0, 0),          QColor(0x8b, 0x45, 0x13), QColor(0xe0, 0x1b, 0x1b), QColor(0xff, 0x8c, 0x00),
        QColor(0xff, 0xe1, 0x00), QColor(0x1f, 0xa0, 0x3c), QColor(0x1e, 0x5b, 0xd8), QColor(0x8e, 0x3f, 0xc8),
        QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff), QColor(0xcf, 0xa5, 0x2f), QColor(0xc0, 0xc0, 0xc8),
        QColor(0xff, 0x9e, 0xc8)};
    return kPaint[static_cast<std::size_t>(c)];
}

// The names go in by enum value, so a box's current index can be cast back to its BandColour in
// readBands.
QStringList colourNames() {
    QStringList names;
    for (int c = 0; c < kColours; ++c) names << qs(std::string(bandColourName(static_cast<BandColour>(c))));
    return names;
}

QString errorText(double error) {
    const double percent = error * 100;
    // Smaller errors would print as 0.000 with a sign in front, so they get a fixed text without
    // one.
    if (std::abs(percent) < 0.0005) return "(0.000 %)";
    return "(" + QString(percent < 0 ? "\u2212" : "+") + qs(formatFloat("%.3f", std::abs(percent))) + " %)";
}

QString valueWithError(double value, double target) {
    // The division needs a target other than 0; find gets here only after eSeriesNeighbours has
    // accepted the target.
    return qs(prefixedText(value)) + " " + errorText((value - target) / target);
}

QString combinationLine(const Combination& c) {
    return qs(combinationText(c)) + " = " + qs(prefixedText(c.value, 4)) + " " + errorText(c.error);
}

form::Description standardValuesForm() {
    using namespace form;
    Items bandRows;
    const std::array<int, 5> starts{1, 0, 2, 10, 1};  // 1 k in four bands: brown black red gold
    for (int i = 0; i < 5; ++i)
        bandRows.push_back(
            Combo(kBandBoxes[i], colourNames(), starts[static_cast<std::size_t>(i)], "Band " + QString::number(i + 1)));
    bandRows.push_back(Result("lblsv_value", "Value"));
    return {
        "TUserStandardValues",
        Arrange::Column,
        {
            Text("",
                 "The standard values around a target in any decade, the best two or three parts of one series "
                 "to make it, and the colour code of leaded resistors.",
                 Text::Description),
            Row{{
                Item(Group{
                         "gbsv_find",
                         "Standard values",
                         Arrange::Column,
                         {Grid(
                              {
                                  Combo("cbosv_series", {"E6", "E12", "E24", "E48", "E96", "E192"}, 2, "Series"),
                                  Input("edsv_target", "Target value", {}, valueEnteredMessage("Target value")),
                                  Row{{Space{}, Button("btnsv_find", "Find").byDefault()}},
                                  Result("lblsv_below", "Nearest below"),
                                  Result("lblsv_above", "Nearest above"),
                                  Result("lblsv_nearest", "Nearest"),
                                  Result("lblsv_series2", "Two in series"),
                                  Result("lblsv_parallel2", "Two in parallel"),
                                  Result("lblsv_best3", "Best of three"),
                              },
                              1),
                          Custom("imgsv_bands", [](QWidget* parent) { return new ColourBandsView(parent); }), Space{}}})
                    .stretch(3),
                Item(Group{"gbsv_colours",
                           "Colour code",
                           Arrange::Column,
                           {Radio("rgsv_bands", "Bands", {"4 bands", "5 bands"}, 0, 2), Grid(bandRows, 1), Space{}}})
                    .stretch(2),
            }},
        }};
}

}  // namespace

TUserStandardValues::TUserStandardValues(QWidget* parent) : CalculatorForm(standardValuesForm(), parent) {
    onClick("btnsv_find", [this] { find(); });
    for (const QString& box : kBandBoxes) onSelect(box, [this] { readBands(); });
    onRadio("rgsv_bands", [this] {
        showBandCount();
        readBands();
    });
    // Connecting the handlers does not run them, so the start state is set here: the fifth box is
    // disabled and the value of the starting bands is shown.
    showBandCount();
    readBands();
}

// The fifth box is disabled but keeps its colour, which counts again when five bands are chosen;
// readBands leaves it out meanwhile.
void TUserStandardValues::showBandCount() {
    combo("cbosv_band5")->setEnabled(selectedIndex(radios("rgsv_bands")) == 1);
}

void TUserStandardValues::find() {
    QLineEdit* target = edit("edsv_target");
    const std::optional<double> typed = parsePrefixedNumber(ss(target->text()));
    if (!typed) {
        reportBadNumber(target, checkOf("edsv_target"));
        return;
    }
    const int chosen = combo("cbosv_series")->currentIndex();
    // With no series selected the search falls back to index 2, E24, the same as the form's
    // starting choice.
    const ESeries series = kSeries[static_cast<std::size_t>(chosen < 0 ? 2 : chosen)];
    const double value = *typed;
    try {
        // All results are computed before the first label changes, so a target that throws leaves
        // the previous results standing as a whole.
        const ESeriesNeighbours n = eSeriesNeighbours(value, series);
        const std::vector<double> parts = partsAround(value, series);
        const Combination two = bestSeriesPair(value, parts), across = bestParallelPair(value, parts),
                          three = bestOfThree(value, parts);
        QList<ColourBand> bands;
        // This inner try keeps a failure of the colour code from reaching the outer handler: the
        // list stays empty and the values and combinations are still shown.
        try {
            for (BandColour c : colourBands(n.nearest, bandCount(series)))
                bands.push_back({paint(c), qs(std::string(bandColourName(c)))});
        } catch (const std::invalid_argument&) {
            // A value beyond the multipliers of the code has no bands to draw.
        }
        label("lblsv_below")->setText(valueWithError(n.below, value));
        label("lblsv_above")->setText(valueWithError(n.above, value));
        label("lblsv_nearest")->setText(valueWithError(n.nearest, value));
        label("lblsv_series2")->setText(combinationLine(two));
        label("lblsv_parallel2")->setText(combinationLine(across));
        label("lblsv_best3")->setText(combinationLine(three));
        // An empty list is passed on too, so the bands of an earlier target do not stay beside a
        // value that has none.
        control<ColourBandsView>("imgsv_bands")->setBands(bands);
    } catch (const std::exception& e) {  // a target <= 0, INF, NAN or beyond the standard values
        ShowMessage(qs(e.what()));
        target->setFocus();
    }
}

void TUserStandardValues::readBands() {
    const int count = selectedIndex(radios("rgsv_bands")) == 1 ? 5 : 4;
    std::vector<BandColour> bands;
    for (int i = 0; i < count; ++i) bands.push_back(static_cast<BandColour>(combo(kBandBoxes[i])->currentIndex()));
    try {
        const BandReading r = readColourBands(bands);
        label("lblsv_value")
            ->setText(qs(formatSi(r.ohms, Quantity::Resistance)) + " \u00B1" +
                      qs(formatFloat("%g", r.tolerancePercent)) + " %");
    } catch (const BandError& e) {
        ShowMessage(qs(e.what()));
        // The field of the error counts from 1; clamping it to 1 ... count keeps the index inside
        // the boxes in use, so 0 focuses the first box and 9 the last.
        combo(kBandBoxes[std::clamp(e.field(), 1, count) - 1])->setFocus();
    }
}

}  // namespace tx
