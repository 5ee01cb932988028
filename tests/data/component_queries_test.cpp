// The component questions against a small database made here: every figure lands in its
// own field (each column holds a different text), lists keep the stored order, keys are
// compared as values.
#include "data/component_queries.h"
#include "data/fixture_db.h"

#include <gtest/gtest.h>

namespace tx {
namespace {

using Names = std::vector<std::string>;

// The columns carry no type, so SQLite keeps each quoted figure as the text given: '0.500' keeps
// its last zero and '0000' its four digits. The second rows hold the awkward cases: a doubled
// quote, a NULL and an AL that is not a number. "Shoeld" is the column's real spelling, and the
// shipped database is read by the same name.
constexpr char kComponentsSql[] = R"sql(
CREATE TABLE CoaxTables (Type, Impedance, Dielectric, Capacitance, OD, db_150, db_400, Vmax, Shoeld, VF);
INSERT INTO CoaxTables VALUES
  ('RG-8X', '50', 'FE', '25.3', '0.242', '4.5', '8.0', '600 V RMS', 'braid', '0.82'),
  ('Ham''s Special', '75', 'XX', '16.2', '0.275', '2.2', '3.7', '300 V RMS', 'Foil', NULL);
CREATE TABLE WireTables (AWG, Diameter_Inches, Diameter_mm, mm2, ohms_1000, ohms_km, amps_wiring, amps_power,
                         max_freq, break_force);
INSERT INTO WireTables VALUES
  ('12', '0.08081', '2.053', '3.309', '1.588', '5.211', '41', '9.33', '4.15 kHz', '190 lbs'),
  ('0000', '0.4600', '11.68', '107.2', '0.04901', '0.1608', '380', '302', '128 Hz', '6149 lbs');
CREATE TABLE cores (PartNumber, AL, OD_IN, OD_MM, ID_IN, ID_MM, HT_IN, HT_MM, FREQ);
INSERT INTO cores VALUES
  ('T-50-2', '4.9', '0.500', '12.70', '0.303', '7.70', '0.190', '4.83', '2 - 30 MHz'),
  ('FT-37-x', 'abc', '0.375', '9.53', '0.187', '4.75', '0.125', '3.18', '?');
)sql";

class ComponentQueries : public ::testing::Test {
protected:
    // Must stay above rows_, which refers to a member of it. A new fixture object is built for
    // each test, so each starts from a fresh file.
    test::TemporaryDatabase database_{"Vantoro.db", kComponentsSql};
    SqliteQuery& rows_ = database_.rows;
};

TEST_F(ComponentQueries, CoaxCable) {
    // Sorting by name would put "Ham's Special" first, so this pins the stored order.
    EXPECT_EQ(coaxTypes(rows_), (Names{"RG-8X", "Ham's Special"}));
    const auto cable = coaxCable(rows_, "RG-8X");
    ASSERT_TRUE(cable);
    // VF is the last column of the table but the fifth value here. The expected list follows this
    // order, not the table's.
    const Names fields{cable->type,           cable->impedance,       cable->dielectric, cable->capacitance,
                       cable->velocityFactor, cable->outsideDiameter, cable->lossAt150,  cable->lossAt400,
                       cable->maxVoltage,     cable->shield};
    EXPECT_EQ(fields, (Names{"RG-8X", "50", "FE", "25.3", "0.82", "0.242", "4.5", "8.0", "600 V RMS", "braid"}));

    // The quote is doubled only inside the SQL text. The stored name has one, and the lookup takes
    // it unescaped.
    const auto quoted = coaxCable(rows_, "Ham's Special");
    ASSERT_TRUE(quoted);
    // A NULL column arrives as empty text and does not make the lookup fail.
    EXPECT_EQ(quoted->velocityFactor, "");  // no published figure
    // "RG-8" is the beginning of the stored "RG-8X", so a prefix match would wrongly find a cable.
    EXPECT_FALSE(coaxCable(rows_, "RG-8"));
}

TEST_F(ComponentQueries, WireGauge) {
    EXPECT_EQ(wireGauges(rows_), (Names{"12", "0000"}));
    const auto gauge = wireGauge(rows_, "12");
    ASSERT_TRUE(gauge);
    const Names fields{
        gauge->awg,       gauge->diameterInches, gauge->diameterMm, gauge->crossSectionMm2, gauge->ohmsPer1000Feet,
        gauge->ohmsPerKm, gauge->ampsWiring,     gauge->ampsPower,  gauge->maxFrequency,    gauge->breakingForce};
    EXPECT_EQ(fields,
              (Names{"12", "0.08081", "2.053", "3.309", "1.588", "5.211", "41", "9.33", "4.15 kHz", "190 lbs"}));
    // Spliced between quotes, this would make the condition true for every row. Compared as one
    // value, it equals no gauge.
    EXPECT_FALSE(wireGauge(rows_, "12' or '1'='1"));
}

TEST_F(ComponentQueries, ToroidCore) {
    EXPECT_EQ(corePartNumbers(rows_), (Names{"T-50-2", "FT-37-x"}));
    const auto core = toroidCore(rows_, "T-50-2");
    ASSERT_TRUE(core);
    const Names fields{core->partNumber, core->al,           core->odInches, core->odMm,     core->idInches,
                       core->idMm,       core->heightInches, core->heightMm, core->frequency};
    EXPECT_EQ(fields, (Names{"T-50-2", "4.9", "0.500", "12.70", "0.303", "7.70", "0.190", "4.83", "2 - 30 MHz"}));
    EXPECT_DOUBLE_EQ(core->alValue, 4.9);
    // An unknown part gives an empty result, while a stored part with an unreadable AL throws.
    EXPECT_FALSE(toroidCore(rows_, "T-68-2"));
    EXPECT_THROW(toroidCore(rows_, "FT-37-x"), std::runtime_error);  // an AL that is not a number
}

}  // namespace
}  // namespace tx
