#include "core/circuits/pad_analysis.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tx {
namespace {

// The unknowns are the voltages of the input, output and middle nodes.
using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

int index(PadNode node) {
    switch (node) {
        case PadNode::Input:
            return 0;
        case PadNode::Output:
            return 1;
        case PadNode::Middle:
            return 2;
        case PadNode::Ground:
            break;
    }
    return -1;
}

// The pad's conductances; a node no resistor reaches (the middle of a Pi) is pinned to 0 V.
Matrix padConductances(const Pad& pad) {
    Matrix g{};
    for (const PadResistor& r : pad.resistors) {
        const int a = index(r.a), b = index(r.b);
        const double y = 1 / r.ohms;
        if (a >= 0) g[a][a] += y;
        if (b >= 0) g[b][b] += y;
        if (a >= 0 && b >= 0) {
            g[a][b] -= y;
            g[b][a] -= y;
        }
    }
    for (int i = 0; i < 3; ++i)
        if (g[i][i] == 0) g[i][i] = 1;
    return g;
}

// Gaussian elimination with partial pivoting; the matrix of a pad between positive
// terminations is positive definite.
Vector solve(Matrix g, Vector i) {
    for (int col = 0; col < 3; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 3; ++row)
            if (std::abs(g[row][col]) > std::abs(g[pivot][col])) pivot = row;
        std::swap(g[col], g[pivot]);
        std::swap(i[col], i[pivot]);
        for (int row = col + 1; row < 3; ++row) {
            const double f = g[row][col] / g[col][col];
            for (int c = col; c < 3; ++c) g[row][c] -= f * g[col][c];
            i[row] -= f * i[col];
        }
    }
    Vector v{};
    for (int row = 2; row >= 0; --row) {
        double sum = i[row];
        for (int c = row + 1; c < 3; ++c) sum -= g[row][c] * v[c];
        v[row] = sum / g[row][row];
    }
    return v;
}

double voltage(const Vector& v, PadNode node) {
    const int i = index(node);
    return i < 0 ? 0 : v[i];
}

double returnLoss(double gamma) {
    const double g = std::abs(gamma);
    return g <= std::pow(10.0, -kReturnLossBoundDb / 20) ? kReturnLossBoundDb : -20 * std::log10(g);
}

}  // namespace

PadAnalysis analysePad(const Pad& pad, double inputWatts) {
    if (!(inputWatts > 0) || !std::isfinite(inputWatts))
        throw PadInputError(PadInput::InputPower, "The input power must be a finite number greater than 0");
    const Matrix g = padConductances(pad);
    const double y1 = 1 / pad.z1, y2 = 1 / pad.z2;

    // Driven: the EMF 2 sqrt(P Z1) behind Z1 as its Norton current into the input.
    Matrix driven = g;
    driven[0][0] += y1;
    driven[1][1] += y2;
    const Vector v = solve(driven, {2 * std::sqrt(inputWatts * pad.z1) * y1, 0, 0});

    PadAnalysis a;
    for (const PadResistor& r : pad.resistors) {
        const double across = voltage(v, r.a) - voltage(v, r.b);
        a.resistorWatts.push_back(across * across / r.ohms);
    }
    a.loadWatts = v[1] * v[1] * y2;
    a.attenuationDb = 10 * std::log10(inputWatts / a.loadWatts);

    // Each port's impedance: 1 A into it with the other port terminated.
    Matrix loaded = g;
    loaded[1][1] += y2;
    a.zin = solve(loaded, {1, 0, 0})[0];
    Matrix sourced = g;
    sourced[0][0] += y1;
    a.zout = solve(sourced, {0, 1, 0})[1];
    a.gammaIn = (a.zin - pad.z1) / (a.zin + pad.z1);
    a.gammaOut = (a.zout - pad.z2) / (a.zout + pad.z2);
    a.returnLossInDb = returnLoss(a.gammaIn);
    a.returnLossOutDb = returnLoss(a.gammaOut);
    // A load power that underflows (thousands of dB, or a power near the smallest double).
    if (!std::isfinite(a.attenuationDb) || !std::isfinite(a.zin) || !std::isfinite(a.zout))
        throw std::range_error("The pad's figures are beyond the range of numbers");
    return a;
}

}  // namespace tx
