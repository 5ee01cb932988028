// Sanity of the component database the build ships (Vantoro.db beside the programs).
#include "core/components/coax_dielectric.h"
#include "data/component_queries.h"
#include "data/sqlite_query.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tx {
namespace {

double number(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(!text.empty() && ec == std::errc() && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

class ShippedComponents : public ::testing::Test {
protected:
    void SetUp() override { connection_.open("Vantoro.db"); }
    SqliteConnection connection_;
    SqliteQuery query_{connection_};
};

TEST_F(ShippedComponents, WireGaugesRunFrom0000To40WithFallingDiameters) {
    std::vector<std::string> gauges;
    double previousInches = INFINITY, previousOhms = 0;
    for (query_.open("select * from WireTables"); !query_.eof(); query_.next()) {
        const std::string awg = query_.fieldAsString("AWG");
        gauges.push_back(awg);
        const double inches = number(query_.fieldAsString("Diameter_Inches"));
        const double mm = number(query_.fieldAsString("Diameter_mm"));
        const double ohms = number(query_.fieldAsString("ohms_1000"));
        for (const char* column : {"mm2", "ohms_km", "amps_wiring", "amps_power"}) number(query_.fieldAsString(column));
        EXPECT_LT(inches, previousInches) << awg;
        EXPECT_GT(ohms, previousOhms) << awg;
        EXPECT_NEAR(mm, inches * 25.4, mm * 0.002) << awg;
        // Resistance of copper over the cross section: 10.37 ohm circular mil per foot.
        EXPECT_NEAR(ohms, 10.371 * 1000 / std::pow(inches * 1000, 2), ohms * 0.003) << awg;
        EXPECT_FALSE(query_.fieldAsString("max_freq").empty()) << awg;
        EXPECT_FALSE(query_.fieldAsString("break_force").empty()) << awg;
        previousInches = inches;
        previousOhms = ohms;
    }
    ASSERT_EQ(gauges.size(), 44u);
    EXPECT_EQ(gauges.front(), "0000");
    EXPECT_EQ(gauges[4], "1");
    EXPECT_EQ(gauges.back(), "40");
    query_.open("select * from WireTables where AWG=?1", {"10"});  // 0.1019 in by the gauge formula
    EXPECT_EQ(query_.fieldAsString("Diameter_Inches"), "0.1019");
}

TEST_F(ShippedComponents, EveryCoreHasAPositiveALAndConsistentSizes) {
    int cores = 0;
    for (query_.open("select * from cores"); !query_.eof(); query_.next(), ++cores) {
        const std::string part = query_.fieldAsString("PartNumber");
        EXPECT_GT(query_.fieldAsDouble("AL"), 0.0) << part;
        for (const auto& [in, mm] : {std::pair{"OD_IN", "OD_MM"}, {"ID_IN", "ID_MM"}, {"HT_IN", "HT_MM"}})
            EXPECT_NEAR(number(query_.fieldAsString(mm)), number(query_.fieldAsString(in)) * 25.4, 0.006) << part;
        EXPECT_LT(query_.fieldAsDouble("ID_IN"), query_.fieldAsDouble("OD_IN")) << part;
        EXPECT_FALSE(query_.fieldAsString("FREQ").empty()) << part;
    }
    EXPECT_GT(cores, 100);
    // The calculator's L = AL * N^2 / 1000 needs nH per turn squared: T-50-2 is 49 uH per 100 turns.
    query_.open("select * from cores where PartNumber=?1", {"T-50-2"});
    EXPECT_DOUBLE_EQ(query_.fieldAsDouble("AL"), 4.9);
}

TEST_F(ShippedComponents, EveryCableHasKnownDielectricAndNumericData) {
    int cables = 0;
    for (query_.open("select * from CoaxTables"); !query_.eof(); query_.next(), ++cables) {
        const std::string type = query_.fieldAsString("Type");
        EXPECT_TRUE(coaxDielectric(query_.fieldAsString("Dielectric"))) << type;
        for (const char* column : {"Impedance", "Capacitance", "OD", "db_150", "db_400"})
            EXPECT_GT(number(query_.fieldAsString(column)), 0.0) << type << ' ' << column;
        EXPECT_LT(number(query_.fieldAsString("db_150")), number(query_.fieldAsString("db_400"))) << type;
        EXPECT_FALSE(query_.fieldAsString("Vmax").empty()) << type;
        EXPECT_FALSE(query_.fieldAsString("Shoeld").empty()) << type;
    }
    EXPECT_GE(cables, 30);
}

// A line's velocity factor, capacitance and impedance are tied: VF = 1016.7 / (Z0 * C[pF/ft]).
// A cable that shows its dielectric's typical factor instead of its own (0.80 for every foam
// cable) is off by 6 to 11 %, enough to cut every stub and phasing line short.
TEST_F(ShippedComponents, EveryCableHasItsOwnVelocityFactor) {
    // RG-62A/U's sheet pairs 0.84 with 13.5 pF/ft at 93 ohms, which the formula puts at 0.81.
    const std::map<std::string, double> publishedApart{{"RG-62A/U", 0.04}};
    for (const std::string& type : coaxTypes(query_)) {
        const auto cable = coaxCable(query_, type);
        ASSERT_TRUE(cable) << type;
        const double vf = number(cable->velocityFactor);
        const double fromCapacitance = 1016.7 / (number(cable->impedance) * number(cable->capacitance));
        const auto apart = publishedApart.find(type);
        const double tolerance = apart == publishedApart.end() ? 0.03 : apart->second;
        EXPECT_NEAR(vf, fromCapacitance, fromCapacitance * tolerance) << type;
    }
    const std::pair<const char*, const char*> published[] = {
        {"LMR-400", "0.85"}, {"Heliax LDF4-50A (1/2 in)", "0.88"}, {"Heliax LDF5-50A (7/8 in)", "0.89"}};
    for (const auto& [type, vf] : published) EXPECT_EQ(coaxCable(query_, type)->velocityFactor, vf) << type;
}

}  // namespace
}  // namespace tx
