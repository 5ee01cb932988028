#pragma once
// The questions the component calculators ask the component database (Vantoro.db), each
// one statement with its key bound. Lists keep the stored row order; every column is text,
// shown as stored.
#include <optional>
#include <string>
#include <vector>

namespace tx {

class SqliteQuery;

struct CoaxCable {
    std::string type;
    std::string impedance;        // ohms
    std::string dielectric;       // code: "PE", "FE", "FS", "ASP", "ST", "AST" or other
    std::string capacitance;      // pF per foot
    std::string velocityFactor;   // the maker's figure; "" when the table has none
    std::string outsideDiameter;  // inches
    std::string lossAt150;        // dB per 100 ft at 150 MHz
    std::string lossAt400;        // dB per 100 ft at 400 MHz
    std::string maxVoltage;
    std::string shield;
};

struct WireGauge {
    std::string awg;
    std::string diameterInches;
    std::string diameterMm;
    std::string crossSectionMm2;
    std::string ohmsPer1000Feet;
    std::string ohmsPerKm;
    std::string ampsWiring;  // chassis wiring
    std::string ampsPower;   // power transmission
    std::string maxFrequency;
    std::string breakingForce;
};

struct ToroidCore {
    std::string partNumber;
    std::string al;  // nH per turn squared, as stored
    double alValue = 0;
    std::string odInches, odMm;
    std::string idInches, idMm;
    std::string heightInches, heightMm;
    std::string frequency;  // typical applications
};

std::vector<std::string> coaxTypes(SqliteQuery& rows);
std::optional<CoaxCable> coaxCable(SqliteQuery& rows, const std::string& type);

std::vector<std::string> wireGauges(SqliteQuery& rows);
std::optional<WireGauge> wireGauge(SqliteQuery& rows, const std::string& awg);

std::vector<std::string> corePartNumbers(SqliteQuery& rows);
// Throws std::runtime_error when the core's AL is not a number.
std::optional<ToroidCore> toroidCore(SqliteQuery& rows, const std::string& partNumber);

}  // namespace tx
