#pragma once
// The choices of the line calculators and the values each sets. A calculator's last choice,
// "Other", is typed by the user and has no entry in these tables.
#include <array>

namespace tx {

struct NamedValue {
    const char* caption;
    double value;
};

// Velocity factor that choosing a line type sets: coax, open wire, shielded pair, microstrip.
inline constexpr std::array<double, 4> kLineTypeVelocityFactors{0.8, 1.0, 0.8, 1.0};

// Coax dielectrics and their velocity factors.
inline constexpr std::array<NamedValue, 5> kCoaxDielectrics{{
    {"Foam Polyethylene", 0.8},
    {"Regular Polyethylene", 0.66},
    {"Teflon", 0.7},
    {"Air-Spaced Polyethylene", 0.86},
    {"Air Insulated", 1.0},
}};

// Relative dielectric constants of the two circuit boards.
inline constexpr double kGlassEpoxyPermittivity = 4.8;
inline constexpr double kTeflonGlassPermittivity = 2.5;

// The velocity factor the shielded pair always uses (its dielectric constant is 1 / vf^2).
inline constexpr double kShieldedPairVelocityFactor = 0.8;

// Conductors of the custom open-wire line and their diameters in inches.
inline constexpr std::array<NamedValue, 6> kCustomLineConductors{{
    {"1/4-inch aluminum tubing", 0.25},
    {"1/2-inch aluminum tubing", 0.5},
    {"3/4-inch aluminum tubing", 0.75},
    {"No. 10 wire", 0.102},
    {"No. 12 wire", 0.08},
    {"No. 14 wire", 0.0641},
}};

// Line types of the matching section and their velocity factors.
inline constexpr std::array<NamedValue, 4> kMatchingLineTypes{{
    {"Foam-filled coaxial cable", 0.8},
    {"Regular polyethylene coaxial cable", 0.66},
    {"Teflon filled coaxial cable", 0.7},
    {"300 ohm twin lead", 0.92},
}};

}  // namespace tx
