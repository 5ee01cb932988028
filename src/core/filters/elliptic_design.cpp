#include "core/filters/elliptic_design.h"

#include "core/numbers/constants.h"

namespace tx {

EllipticCoefficients ellipticCoefficients(int rippleIndex, int depthIndex) {
    static constexpr EllipticCoefficients kTable[3][3] = {
        {
            {0.6678L, 1.179L, 0.1179L, 1.359L, 0.9065L, 0.3574L, 0.4904L},  // 0.01 dB, 40 dB
            {0.7007L, 1.225L, 0.07357L, 1.432L, 1.045L, 0.2096L, 0.5872L},  // 50 dB
            {0.7209L, 1.254L, 0.04608L, 1.482L, 1.137L, 0.1269L, 0.6486L},  // 60 dB
        },
        {
            {0.8597L, 1.211L, 0.1509L, 1.491L, 0.9058L, 0.45274L, 0.6448L},  // 0.044 dB, 40 dB
            {0.9012L, 1.269L, 0.094L, 1.594L, 1.064L, 0.2658L, 0.761L},      // 50 dB
            {0.9275L, 1.307L, 0.05888L, 1.667L, 1.172L, 0.1613L, 0.8371L},   // 60 dB
        },
        {
            {1.175L, 1.14L, 0.2106L, 1.686L, 0.8175L, 0.6264L, 0.8974L},  // 0.2 dB, 40 dB
            {1.233L, 1.211L, 0.1309L, 1.842L, 0.9885L, 0.3676L, 1.047L},  // 50 dB
            {1.272L, 1.256L, 0.08207L, 1.953L, 1.108L, 0.2237L, 1.149L},  // 60 dB
        },
    };
    return kTable[rippleIndex][depthIndex];
}

// Normalised to 1 ohm like the table rows.
EllipticCoefficients ellipticOptimalCoefficients() {
    return {0.69015L, 1.2816L, 0.0976L, 1.33905L, 1.0946L, 0.22235L, 0.61255L};
}

FilterCircuit designElliptic(const EllipticCoefficients& k, long double frequency, long double impedance) {
    const long double w = kTwoPi * frequency * impedance;
    const long double v = kTwoPi * frequency;
    FilterCircuit circuit = ellipticLadder(impedance);
    circuit.frequency = frequency;
    // The elements follow the table's order: capacitors scale by 1 / w, inductors by ZR / v.
    for (size_t i = 0; i < k.size(); ++i) {
        FilterElement& e = circuit.elements[i];
        e.value = e.kind == ElementKind::Inductor ? k[i] * impedance / v : k[i] / w;
    }
    return circuit;
}

}  // namespace tx
