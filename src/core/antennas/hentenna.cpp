#include "core/antennas/hentenna.h"

namespace tx {

// H = lambda / 2, W = lambda / 6; the matching section at 0.131 lambda is where the feed is
// resistive, near 67 ohms (at 0.1 lambda it is far off resonance).
HentennaDimensions hentennaDimensions(double f, double unit) {
    return {15744 / f * unit, 5904 / f * unit, 1968 / f * unit, 1545 / f * unit};
}

}  // namespace tx
