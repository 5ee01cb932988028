#include "core/antennas/hentenna.h"

namespace tx {

HentennaDimensions hentennaDimensions(double f, double unit) {
    return {15744 / f * unit, 5904 / f * unit, 1968 / f * unit, 1180 / f * unit};
}

}  // namespace tx
