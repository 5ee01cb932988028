#include "core/components/solenoid_inductance.h"

#include "core/numbers/elliptic_integrals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tx {
namespace {

constexpr double kPi = std::numbers::pi;

// ln k - ln g_k of Grover's B, ln g_k = F(k + 1) + F(k - 1) - 2 F(k), F(t) = t^2 ln t / 2 -
// 3 t^2 / 4. From k = 20 on the second difference loses digits to cancellation; its Taylor
// series there, 1/(12k^2) + 1/(60k^4) + 1/(168k^6), is exact to double precision.
double groverTerm(int k) {
    if (k >= 20) {
        const double r = 1.0 / (double(k) * k);
        return r * (1.0 / 12 + r * (1.0 / 60 + r / 168));
    }
    const auto f = [](double t) { return t == 0 ? 0 : t * t * std::log(t) / 2 - 0.75 * t * t; };
    return std::log(double(k)) - (f(k + 1) + f(k - 1) - 2 * f(k));
}

// The sum over k = a ... b of k^-p by Euler-Maclaurin (a >= 20: the next term is below 1e-16).
double powerSum(int p, double a, double b) {
    const auto integral = [p](double x) { return p == 1 ? std::log(x) : std::pow(x, 1 - p) / (1 - p); };
    const auto f = [p](double x) { return std::pow(x, -p); };
    const auto d1 = [p](double x) { return -p * std::pow(x, -p - 1); };
    const auto d3 = [p](double x) { return -p * (p + 1.0) * (p + 2) * std::pow(x, -p - 3); };
    return integral(b) - integral(a) + (f(a) + f(b)) / 2 + (d1(b) - d1(a)) / 12 - (d3(b) - d3(a)) / 720;
}

// B at a whole number of turns: (2/N) sum_{k=1}^{N-1} (N - k) c_k, term by term up to k = 1000
// and by the series of c_k beyond, so that a coil of a million turns costs no more than one of
// a thousand.
double groverWhole(long n) {
    constexpr long kDirect = 1000;
    const long last = n - 1;
    double sum0 = 0, sum1 = 0;  // sum c_k and sum k c_k
    for (long k = 1; k <= std::min(last, kDirect); ++k) {
        const double c = groverTerm(int(k));
        sum0 += c;
        sum1 += k * c;
    }
    if (last > kDirect) {
        const double a = kDirect + 1, b = double(last);
        sum0 += powerSum(2, a, b) / 12 + powerSum(4, a, b) / 60 + powerSum(6, a, b) / 168;
        sum1 += powerSum(1, a, b) / 12 + powerSum(3, a, b) / 60 + powerSum(5, a, b) / 168;
    }
    return 2 * (sum0 - sum1 / double(n));
}

}  // namespace

double nagaokaExact(double x) {
    // k^2 = D^2 / (D^2 + l^2), k' = l / sqrt(D^2 + l^2), with l = 1 and D = x.
    const double hyp = std::hypot(x, 1.0);
    const double k = x / hyp, kp = 1 / hyp;
    const CompleteElliptic ke = completeElliptic(k, kp);
    return 4 / (3 * kPi * kp) * ((kp * kp) / (k * k) * (ke.k - ke.e) + ke.e - k);
}

double nagaokaLundin(double x) {
    const auto f1 = [](double z) { return (1 + 0.383901 * z + 0.017108 * z * z) / (1 + 0.258952 * z); };
    const auto f2 = [](double z) { return 0.093842 * z + 0.002029 * z * z - 0.000801 * z * z * z; };
    if (x <= 1) return f1(x * x) - 4 * x / (3 * kPi);
    const double z = 1 / (x * x);
    return 2 / (kPi * x) * ((std::log(4 * x) - 0.5) * f1(z) + f2(z));
}

double groverB(double turns) {
    const double whole = std::floor(turns);
    const double below = groverWhole(long(whole));
    if (turns == whole) return below;
    return below + (turns - whole) * (groverWhole(long(whole) + 1) - below);
}

double currentSheetInductance(double meanDiameter, double turns, double length) {
    const double a = meanDiameter / 2;
    return kMu0 * kPi * a * a * turns * turns * nagaokaLundin(meanDiameter / length) / length;
}

double roundWireInductance(double meanDiameter, double turns, double pitch, double wire) {
    const double a = meanDiameter / 2;
    const double selfPart = 1.25 - std::log(2 * pitch / wire);
    return currentSheetInductance(meanDiameter, turns, turns * pitch) - kMu0 * a * turns * (selfPart + groverB(turns));
}

double wheelerInductance(double meanDiameter, double turns, double length) {
    constexpr double kMetresPerInch = 0.0254;
    const double r = meanDiameter / 2 / kMetresPerInch, l = length / kMetresPerInch;
    return r * r * turns * turns / (9 * r + 10 * l) * 1e-6;
}

}  // namespace tx
