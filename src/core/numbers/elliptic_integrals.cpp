#include "core/numbers/elliptic_integrals.h"

#include <cmath>
#include <numbers>

namespace tx {

CompleteElliptic completeElliptic(double k, double kPrime) {
    double a = 1, b = kPrime, c = k;
    double sum = c * c / 2;  // sum of 2^(n-1) c_n^2 from n = 0
    double weight = 0.5;
    // Quadratic convergence: six steps reach double precision for k' down to 1e-10, a few more
    // below; the cap only guards a non-finite input.
    for (int n = 0; n < 64 && std::fabs(c) > 1e-16 * a; ++n) {
        const double next = (a + b) / 2;
        c = (a - b) / 2;
        b = std::sqrt(a * b);
        a = next;
        weight *= 2;
        sum += weight * c * c;
    }
    const double kk = std::numbers::pi / (2 * a);
    return {kk, kk * (1 - sum)};
}

double ellipticRatio(double k, double kPrime) { return completeElliptic(k, kPrime).k / completeElliptic(kPrime, k).k; }

}  // namespace tx
