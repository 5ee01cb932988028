#include "core/circuits/opamp.h"

namespace tx {
namespace {

double gainOf(OpAmpStage stage, double rf, double rin) {
    const long double ratio = static_cast<long double>(rf) / rin;
    return static_cast<double>(stage == OpAmpStage::Inverting ? ratio : ratio + 1);
}

}  // namespace

OpAmpSolution solveOpAmp(OpAmpStage stage, OpAmpUnknown unknown, const OpAmpValues& v) {
    const bool inverting = stage == OpAmpStage::Inverting;
    switch (unknown) {
        case OpAmpUnknown::OutputVoltage: {
            const double g = gainOf(stage, v.rf, v.rin);
            return {g * v.vin, g};
        }
        case OpAmpUnknown::InputVoltage: {
            const double g = gainOf(stage, v.rf, v.rin);
            const double vin =
                inverting ? static_cast<double>(static_cast<long double>(v.vout) * v.rin / v.rf) : v.vout / g;
            return {vin, g};
        }
        case OpAmpUnknown::Rf: {
            const double rf = inverting ? static_cast<double>(static_cast<long double>(v.vout) * v.rin / v.vin)
                                        : static_cast<double>((static_cast<long double>(v.vout) / v.vin - 1) * v.rin);
            return {rf, gainOf(stage, rf, v.rin)};
        }
        case OpAmpUnknown::Rin: {
            const double rin = inverting ? static_cast<double>(static_cast<long double>(v.vin) / v.vout * v.rf)
                                         : static_cast<double>(v.rf / (static_cast<long double>(v.vout) / v.vin - 1));
            return {rin, gainOf(stage, v.rf, rin)};
        }
    }
    return {0, 0};
}

}  // namespace tx
