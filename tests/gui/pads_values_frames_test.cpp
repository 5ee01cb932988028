// The attenuator and the standard-values calculators driven through tellurix-drive, and the
// drawings they label from their results.
#include "calculators/circuits/attenuator_frame.h"
#include "calculators/components/standard_values_frame.h"
#include "gui/drive_helpers.h"
#include "widgets/colour_bands_view.h"
#include "widgets/pad_schematic.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tx::test {
namespace {

const QStringList kPadResults{"lblat_r1",   "lblat_r2",   "lblat_r3",    "lblat_r4", "lblat_pout",
                              "lblat_loss", "lblat_rlin", "lblat_rlout", "lblat_min"};

QJsonArray fill(int type, const QJsonObject& texts, int series = 0) {
    return {QJsonObject{{"select", QJsonObject{{"rgat_type", type}, {"cboat_series", series}}}},
            QJsonObject{{"set", texts}}};
}

QJsonArray plus(QJsonArray steps, const QJsonObject& step) {
    steps.append(step);
    return steps;
}

const QJsonObject kCompute{{"click", "btnat_compute"}};

// Hand values: K = 10^(10/20) = 3.1623, 1 W in, so Vin = 7.071 V and Vout = Vin / K = 2.236 V.
// Pi: shunt 50 (K + 1) / (K - 1) = 96.25 (Vin^2 / R1 = 519.5 mW), series 50 (K^2 - 1) / 2K =
// 71.15. Tee: arms 50 (K - 1) / (K + 1) = 25.97 (0.02 A^2 * 25.97 = 519.5 mW), shunt
// 2 * 50 K / (K^2 - 1) = 35.14. Bridged Tee: arms 50, bridge 50 (K - 1) = 108.1 ((Vin - Vout)^2
// / 108.1 = 216.2 mW), shunt 50 / (K - 1) = 23.12; the middle sits at Vout, so R3 carries
// nothing. L pad 75 -> 50 from 2 W: series sqrt(75 * 25) = 43.30, shunt 50 sqrt(75 / 25) = 86.60
// on the 50-ohm side, 5.72 dB, so 2 W / 3.732 = 535.9 mW to the load. E24 Pi 100, 68, 100: Zin
// = 100 || (68 + 100 || 50) = 50.33, a return loss of 49.63 dB; 108.9 mW to the load (9.63 dB).
TEST(AttenuatorFrame, EachPadAsDesignedAndSnapped) {
    const struct {
        int type;
        QJsonObject texts;
        int series;
        QStringList shown;
    } cases[] = {
        {0,
         {{"edat_db", "10"}},
         0,
         {"96.25 Ω, 519.5 mW", "71.15 Ω, 328.6 mW", "96.25 Ω, 51.95 mW", "", "100.0 mW", "10.00 dB", "≥ 100.00 dB",
          "≥ 100.00 dB", "0.00 dB"}},
        {1,
         {{"edat_db", "10"}},
         0,
         {"25.97 Ω, 519.5 mW", "35.14 Ω, 328.6 mW", "25.97 Ω, 51.95 mW", "", "100.0 mW", "10.00 dB", "≥ 100.00 dB",
          "≥ 100.00 dB", "0.00 dB"}},
        {2,
         {{"edat_db", "10"}},
         0,
         {"50.00 Ω, 467.5 mW", "108.1 Ω, 216.2 mW", "50.00 Ω, 0.000 W", "23.12 Ω, 216.2 mW", "100.0 mW", "10.00 dB",
          "≥ 100.00 dB", "≥ 100.00 dB", "0.00 dB"}},
        // The L pad reads no attenuation: a bad one stands unread.
        {3,
         {{"edat_db", "x"}, {"edat_z1", "75"}, {"edat_z2", "50"}, {"edat_power", "2"}},
         0,
         {"", "43.30 Ω, 1.155 W", "86.60 Ω, 309.4 mW", "", "535.9 mW", "5.72 dB", "≥ 100.00 dB", "≥ 100.00 dB",
          "5.72 dB"}},
        // Snapped to E24: 96.25 -> 100, 71.15 -> 68 (nearer by ratio than 75); the loss and the
        // match of the parts shown.
        {0,
         {{"edat_db", "10"}},
         1,
         {"96.25 Ω → 100.0 Ω, 503.3 mW", "71.15 Ω → 68.00 Ω, 333.3 mW", "96.25 Ω → 100.0 Ω, 54.46 mW", "", "108.9 mW",
          "9.63 dB", "49.63 dB", "49.63 dB", "0.00 dB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const QJsonObject r = drive("Attenuator", plus(fill(c.type, c.texts, c.series), kCompute));
        EXPECT_TRUE(messageTexts(r).isEmpty()) << messageTexts(r).join('\n').toStdString();
        EXPECT_EQ(texts(r, kPadResults).join(" | ").toStdString(), c.shown.join(" | ").toStdString());
    }
}

// Each refusal names its field and puts the focus there; the results of the pad computed
// before stay as they were.
TEST(AttenuatorFrame, BadInputNamesItsFieldAndChangesNothingElse) {
    const struct {
        int type;
        QJsonObject texts;
        const char* message;
        const char* focus;
    } cases[] = {
        {0, {{"edat_db", "0"}}, "The attenuation must be a finite number greater than 0", "edat_db"},
        {1, {{"edat_db", "INF"}}, "The attenuation must be a finite number greater than 0", "edat_db"},
        {0,
         {{"edat_db", "abc"}},
         "The value entered for Attenuation (dB) is not a numerical value. Try again",
         "edat_db"},
        {0, {{"edat_z1", "-50"}}, "The input impedance must be a finite number greater than 0", "edat_z1"},
        {1, {{"edat_z2", "0"}}, "The output impedance must be a finite number greater than 0", "edat_z2"},
        {0, {{"edat_power", "0"}}, "The input power must be a finite number greater than 0", "edat_power"},
        {2, {{"edat_z1", "75"}}, "A bridged Tee pad joins equal impedances", "edat_z2"},
        {0,
         {{"edat_db", "3"}, {"edat_z1", "75"}},
         "The attenuation must be at least 5.72 dB to join these impedances",
         "edat_db"},
        {1,
         {{"edat_db", "5.71"}, {"edat_z2", "75"}},
         "The attenuation must be at least 5.72 dB to join these impedances",
         "edat_db"},
        {3, {}, "A minimum loss L pad joins unequal impedances", "edat_z2"},
        // 2000 dB below 1e-300 W leaves a load power no number holds: nothing INF or NAN shown.
        {1,
         {{"edat_db", "2000"}, {"edat_power", "1e-300"}},
         "The pad's figures are beyond the range of numbers",
         "edat_power"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QJsonObject good{{"edat_db", "10"}, {"edat_z1", "50"}, {"edat_z2", "50"}, {"edat_power", "1"}};
        QJsonArray steps = plus(fill(0, good), kCompute);
        for (const QJsonValue& step : fill(c.type, c.texts)) steps.append(step);
        const QJsonObject before = drive("Attenuator", steps);
        const QJsonObject after = drive("Attenuator", plus(steps, kCompute));
        EXPECT_EQ(messageTexts(after), QStringList{c.message});
        EXPECT_EQ(focusName(after).toStdString(), c.focus);
        EXPECT_EQ(after["controls"].toObject(), before["controls"].toObject());
    }
}

// A pad type chosen after a compute: the results of the other pad go, its drawing comes.
TEST(AttenuatorFrame, ChoosingAnotherPadClearsTheResults) {
    const QJsonObject r = drive("Attenuator", steps(R"([{"set": {"edat_db": "6"}}, {"click": "btnat_compute"},
        {"select": {"rgat_type": 1}}])"));
    for (const QString& name : kPadResults) EXPECT_EQ(controlText(r, name), "") << name.toStdString();
}

// The drawing is labelled from the Circuit of the parts shown.
TEST(AttenuatorFrame, TheSchematicLabelsTheResistorsShown) {
    QWidget host;
    auto* frame = new TUserAttenuator(&host);
    const auto* schematic = frame->findChild<PadSchematic*>("imgat_schematic");
    ASSERT_NE(schematic, nullptr);
    EXPECT_EQ(schematic->labels(), QStringList({"R1", "R2", "R3"}));
    frame->findChild<QGroupBox*>("rgat_type")->findChild<QButtonGroup*>()->button(2)->click();
    EXPECT_EQ(schematic->labels(), QStringList({"R1", "R2", "R3", "R4"}));
    frame->findChild<QLineEdit*>("edat_db")->setText("20");
    frame->findChild<QComboBox*>("cboat_series")->setCurrentIndex(2);
    frame->findChild<QAbstractButton*>("btnat_compute")->click();
    // 20 dB bridged Tee: bridge 50 * 9 = 450, shunt 50 / 9 = 5.556, the nearest E96 parts.
    EXPECT_EQ(schematic->labels(), QStringList({"R1 49.90 Ω", "R2 453.0 Ω", "R3 49.90 Ω", "R4 5.620 Ω"}));
}

const QStringList kValueResults{"lblsv_below",   "lblsv_above",     "lblsv_nearest",
                                "lblsv_series2", "lblsv_parallel2", "lblsv_best3"};

TEST(StandardValuesFrame, FindsTheNeighboursAndTheBestCombinations) {
    const struct {
        int series;
        const char* target;
        QStringList shown;
    } cases[] = {
        {2,
         "4.8k",
         {"4.7k (−2.083 %)", "5.1k (+6.250 %)", "4.7k (−2.083 %)", "2.4k + 2.4k = 4.8k (0.000 %)",
          "82k ∥ 5.1k = 4.801k (+0.029 %)", "2.4k + 2.4k = 4.8k (0.000 %)"}},
        // Nearest by ratio: 6.8 is 2.9 % below 7, 10 is 43 % above.
        {0,
         "7",
         {"6.8 (−2.857 %)", "10 (+42.857 %)", "6.8 (−2.857 %)", "6.8 + 220m = 7.02 (+0.286 %)",
          "22 ∥ 10 = 6.875 (−1.786 %)", "3.3 + 2.2 + 1.5 = 7 (0.000 %)"}},
        // On a value of the series, in any decade and with a prefix.
        {1,
         "100n",
         {"100n (0.000 %)", "100n (0.000 %)", "100n (0.000 %)", "82n + 18n = 100n (0.000 %)",
          "220n ∥ 180n = 99n (−1.000 %)", "100n = 100n (0.000 %)"}},
        {5,
         "1.01 M",
         {"1.01M (0.000 %)", "1.01M (0.000 %)", "1.01M (0.000 %)", "505k + 505k = 1.01M (0.000 %)",
          "3.01M ∥ 1.52M = 1.01M (−0.002 %)", "1.01M = 1.01M (0.000 %)"}},
        {0,
         "2.2\u00B5",
         {"2.2\u00B5 (0.000 %)", "2.2\u00B5 (0.000 %)", "2.2\u00B5 (0.000 %)",
          "1.5\u00B5 + 680n = 2.18\u00B5 (−0.909 %)", "6.8\u00B5 ∥ 3.3\u00B5 = 2.222\u00B5 (+0.990 %)",
          "2.2\u00B5 = 2.2\u00B5 (0.000 %)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QJsonObject r =
            drive("Standard Values",
                  {QJsonObject{{"select", QJsonObject{{"cbosv_series", c.series}}}},
                   QJsonObject{{"set", QJsonObject{{"edsv_target", c.target}}}}, QJsonObject{{"click", "btnsv_find"}}});
        EXPECT_TRUE(messageTexts(r).isEmpty()) << messageTexts(r).join('\n').toStdString();
        EXPECT_EQ(texts(r, kValueResults).join(" | ").toStdString(), c.shown.join(" | ").toStdString());
    }
}

TEST(StandardValuesFrame, BadTargetsNameTheFieldAndChangeNothingElse) {
    const QString unreadable = "The value entered for Target value is not a numerical value. Try again";
    const QString notPositive = "The target value must be a finite number greater than 0";
    const struct {
        const char* target;
        QString message;
    } cases[] = {
        {"0", notPositive},     {"-4.7k", notPositive},
        {"INF", notPositive},   {"NAN", notPositive},
        {"k", unreadable},      {"4.7 x", unreadable},
        {"4.7kk", unreadable},  {"", unreadable},
        {"1e300G", unreadable}, {"1e-310", "The target value is beyond the range of standard values"},
    };
    const QJsonArray found = steps(R"([{"set": {"edsv_target": "470"}}, {"click": "btnsv_find"}])");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QJsonArray typed = plus(found, QJsonObject{{"set", QJsonObject{{"edsv_target", c.target}}}});
        const QJsonObject before = drive("Standard Values", typed);
        const QJsonObject after = drive("Standard Values", plus(typed, QJsonObject{{"click", "btnsv_find"}}));
        EXPECT_EQ(messageTexts(after), QStringList{c.message});
        EXPECT_EQ(focusName(after), "edsv_target");
        EXPECT_EQ(after["controls"].toObject(), before["controls"].toObject());
    }
}

// The nearest value's bands, four for E24 and five for E96, with their names.
TEST(StandardValuesFrame, DrawsTheBandsOfTheNearestValue) {
    QWidget host;
    auto* frame = new TUserStandardValues(&host);
    const auto* view = frame->findChild<ColourBandsView*>("imgsv_bands");
    ASSERT_NE(view, nullptr);
    const auto names = [&] {
        QStringList list;
        for (const ColourBand& b : view->bands()) list << b.name;
        return list;
    };
    EXPECT_TRUE(names().isEmpty());
    frame->findChild<QLineEdit*>("edsv_target")->setText("4.8k");
    frame->findChild<QAbstractButton*>("btnsv_find")->click();
    EXPECT_EQ(names(), QStringList({"Yellow", "Violet", "Red", "Gold"}));
    frame->findChild<QComboBox*>("cbosv_series")->setCurrentIndex(4);
    frame->findChild<QLineEdit*>("edsv_target")->setText("0.49");
    frame->findChild<QAbstractButton*>("btnsv_find")->click();
    EXPECT_EQ(names(), QStringList({"Yellow", "Grey", "Violet", "Pink", "Brown"}));  // 487 m
}

// Black 0 ... White 9, Gold 10, Silver 11, Pink 12.
TEST(StandardValuesFrame, ReadsGivenBands) {
    const struct {
        const char* steps;
        const char* value;
    } cases[] = {
        {"[]", "1.000 kΩ ±5 %"},  // as it opens: brown black red gold
        {R"([{"select": {"cbosv_band1": 4, "cbosv_band2": 7, "cbosv_band3": 2}}])", "4.700 kΩ ±5 %"},
        {R"([{"select": {"cbosv_band1": 2, "cbosv_band2": 2, "cbosv_band3": 11, "cbosv_band4": 11}}])",
         "220.0 mΩ ±10 %"},
        // Five bands: the third is a digit, the fourth the multiplier.
        {R"([{"select": {"rgsv_bands": 1}}, {"select": {"cbosv_band3": 7, "cbosv_band5": 2}}])", "10.70 Ω ±2 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        const QJsonObject r = drive("Standard Values", steps(c.steps));
        EXPECT_TRUE(messageTexts(r).isEmpty()) << messageTexts(r).join('\n').toStdString();
        EXPECT_EQ(controlText(r, "lblsv_value"), c.value);
    }
}

TEST(StandardValuesFrame, BandsThatNameNoValueAreRefusedAtTheirBand) {
    const struct {
        const char* steps;
        const char* message;
        const char* focus;
        const char* reading;  // the reading before, which stays
    } cases[] = {
        {R"([{"select": {"cbosv_band1": 0}}])", "A black first band names no value", "cbosv_band1", "1.000 kΩ ±5 %"},
        {R"([{"select": {"cbosv_band2": 10}}])", "A gold band names no digit (band 2)", "cbosv_band2", "1.000 kΩ ±5 %"},
        {R"([{"select": {"cbosv_band4": 0}}])", "A black band names no tolerance", "cbosv_band4", "1.000 kΩ ±5 %"},
        {R"([{"select": {"rgsv_bands": 1}}, {"select": {"cbosv_band5": 12}}])", "A pink band names no tolerance",
         "cbosv_band5", "10.20 Ω ±1 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QJsonObject r = drive("Standard Values", steps(c.steps));
        EXPECT_EQ(messageTexts(r), QStringList{c.message});
        EXPECT_EQ(focusName(r).toStdString(), c.focus);
        EXPECT_EQ(controlText(r, "lblsv_value"), c.reading);
    }
}

}  // namespace
}  // namespace tx::test
