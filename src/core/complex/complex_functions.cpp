// TComplex exponential, logarithms, powers, trigonometric and hyperbolic functions and
// their inverses. Real-valued pieces are evaluated at extended precision.
#include "core/complex/complex.h"

#include "core/complex/complex_detail.h"

#include <cmath>

namespace tx {

using complex_detail::isZero;
using complex_detail::make;

namespace {

long double re(const TComplex& z) { return z.Real; }
long double im(const TComplex& z) { return z.Imaginary; }

// i * z + Sqrt(1 - z^2): the common inner term of ArcSin and ArcCos.
TComplex arcSinInner(const TComplex& z) {
    return TComplex::OneI() * z + TComplex::Sqrt(TComplex::One() - TComplex::Sqr(z));
}

}  // namespace

TComplex TComplex::Exp(const TComplex& z) {
    const long double ex = std::exp(re(z));
    return make(ex * std::cos(im(z)), ex * std::sin(im(z)));
}

TComplex TComplex::Ln(const TComplex& z) {
    if (z.IsZero()) return NegativeInfinity();
    return make(std::log(static_cast<long double>(Abs(z))), Angle(z));
}

TComplex TComplex::Log10(const TComplex& z) {
    if (z.IsZero()) return NegativeInfinity();
    return Ln(z) / From(static_cast<double>(std::log(10.0L)));
}

TComplex TComplex::Log2(const TComplex& z) {
    if (z.IsZero()) return NegativeInfinity();
    return Ln(z) / From(static_cast<double>(std::log(2.0L)));
}

TComplex TComplex::LogN(const TComplex& z, double X) {
    if (z.IsZero() && X > 0 && X != 1) return NegativeInfinity();
    return Ln(z) / Ln(From(X));
}

TComplex TComplex::Sqr(const TComplex& z) { return make(re(z) * re(z) - im(z) * im(z), 2 * re(z) * im(z)); }

TComplex TComplex::Sqrt(const TComplex& z) {
    if (z.IsZero()) return z;
    const long double x = z.Real, y = z.Imaginary;
    if (x > 0) {
        const double s = static_cast<double>(Abs(z) + x);
        return make(std::sqrt(s / 2.0L), y / std::sqrt(2.0L * s));
    }
    const double s = static_cast<double>(Abs(z) - x);
    const long double half = std::sqrt(s / 2.0L);
    return make(std::fabs(y) / std::sqrt(2.0L * s), (y < 0) ? -half : half);
}

TComplex TComplex::Power(const TComplex& z, const TComplex& APower) {
    if (isZero(AbsSqr(z))) return isZero(AbsSqr(APower)) ? One() : Zero();
    return Exp(Ln(z) * APower);
}

// ---- Trigonometric ----

TComplex TComplex::Cos(const TComplex& z) {
    return make(std::cos(re(z)) * std::cosh(im(z)), -(std::sin(re(z)) * std::sinh(im(z))));
}

TComplex TComplex::Sin(const TComplex& z) {
    return make(std::sin(re(z)) * std::cosh(im(z)), std::cos(re(z)) * std::sinh(im(z)));
}

TComplex TComplex::Tan(const TComplex& z) {
    if (z == HalfPi()) return ComplexInfinity();
    const long double d = std::cos(2 * re(z)) + std::cosh(2 * im(z));
    if (isZero(d)) throw ComplexDivisionByZero();
    return make(std::sin(2 * re(z)) / d, std::sinh(2 * im(z)) / d);
}

TComplex TComplex::Cot(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return Cos(z) / Sin(z);
}

TComplex TComplex::Csc(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return One() / Sin(z);
}

TComplex TComplex::Sec(const TComplex& z) { return One() / Cos(z); }

TComplex TComplex::ArcSin(const TComplex& z) { return NegI() * Ln(arcSinInner(z)); }

TComplex TComplex::ArcCos(const TComplex& z) { return HalfPi() + OneI() * Ln(arcSinInner(z)); }

TComplex TComplex::ArcTan(const TComplex& z) {
    const TComplex iz = OneI() * z;
    return From(0, 0.5) * (Ln(One() - iz) - Ln(One() + iz));
}

TComplex TComplex::ArcCot(const TComplex& z) { return ArcTan(Inverse(z)); }

TComplex TComplex::ArcCsc(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return ArcSin(Inverse(z));
}

TComplex TComplex::ArcSec(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return ArcCos(Inverse(z));
}

// ---- Hyperbolic ----

TComplex TComplex::CosH(const TComplex& z) {
    return make(std::cosh(re(z)) * std::cos(im(z)), std::sinh(re(z)) * std::sin(im(z)));
}

TComplex TComplex::SinH(const TComplex& z) {
    return make(std::sinh(re(z)) * std::cos(im(z)), std::cosh(re(z)) * std::sin(im(z)));
}

TComplex TComplex::TanH(const TComplex& z) {
    if (z.IsZero()) return Zero();
    return SinH(z) / CosH(z);
}

TComplex TComplex::CotH(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return Inverse(TanH(z));
}

TComplex TComplex::CscH(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return Inverse(SinH(z));
}

TComplex TComplex::SecH(const TComplex& z) { return Inverse(CosH(z)); }

TComplex TComplex::ArcCosH(const TComplex& z) { return Ln(z + Sqrt(z - One()) * Sqrt(z + One())); }

TComplex TComplex::ArcSinH(const TComplex& z) { return ArcSin(z * OneI()) * NegI(); }

TComplex TComplex::ArcTanH(const TComplex& z) {
    if (z == One()) return PositiveInfinity();
    if (z == Neg()) return NegativeInfinity();
    return ArcTan(z * OneI()) * NegI();
}

TComplex TComplex::ArcCotH(const TComplex& z) {
    if (z == One()) return PositiveInfinity();
    if (z == Neg()) return NegativeInfinity();
    return ArcTanH(Inverse(z));
}

TComplex TComplex::ArcCscH(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return ArcSinH(Inverse(z));
}

TComplex TComplex::ArcSecH(const TComplex& z) {
    if (z.IsZero()) return ComplexInfinity();
    return ArcCosH(Inverse(z));
}

}  // namespace tx
