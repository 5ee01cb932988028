// TComplex construction, constants, predicates, arithmetic, comparison and conversions.
#include "core/complex/complex.h"

#include "core/complex/complex_detail.h"
#include "core/numbers/constants.h"
#include "core/numbers/numbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace tx {

using complex_detail::isZero;
using complex_detail::make;
using complex_detail::sameValue;

namespace {

ComplexSettings& mutableSettings() {
    static ComplexSettings settings;
    return settings;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

const ComplexSettings& complexSettings() { return mutableSettings(); }
void setComplexSettings(const ComplexSettings& settings) {
    mutableSettings() = settings;
    complex_detail::snapNearZero = settings.snapNearZero;
}

bool complex_detail::snapNearZero = true;  // as in a default ComplexSettings, before any code runs

namespace {

// Purely real and purely imaginary values are the common case in the filter sweeps; their
// polar form is known without the extended-precision atan2 and square root, with the same
// results (including the signs of zero).
long double argument(double re, double im) {
    if (im == 0 && !std::isnan(re)) {
        if (std::signbit(re)) return std::signbit(im) ? -kPi : kPi;
        return std::signbit(im) ? -0.0L : 0.0L;
    }
    if (re == 0 && std::signbit(re) == false && !std::isnan(im)) return im > 0 ? kPi / 2 : -kPi / 2;
    return std::atan2(static_cast<long double>(im), static_cast<long double>(re));
}

}  // namespace

double complex_detail::modulusOf(double re, double im) {
    if (im == 0) return std::fabs(re);
    if (re == 0) return std::fabs(im);
    return static_cast<double>(std::sqrt(static_cast<long double>(re) * re + static_cast<long double>(im) * im));
}

TComplex::TComplex(double value) : TComplex(From(value)) {}
TComplex::TComplex(std::int32_t value) : TComplex(From(value)) {}
TComplex::TComplex(std::int64_t value) : TComplex(From(static_cast<double>(value))) {}

TComplex TComplex::From(double AReal) { return From(AReal, 0); }

void TComplex::snapParts() {
    // The polar form is that of the unsnapped parts: computed now, while they are known.
    const double re = Real, im = Imaginary;
    if (isZero(re)) Real = 0;
    if (isZero(im)) Imaginary = 0;
    computePolar(re, im, kModulusKnown | kAngleKnown);
}

void TComplex::computePolar(double re, double im, unsigned char parts) const {
    parts &= ~polarCache.known;
    if (parts & kModulusKnown) polarCache.modulus = complex_detail::modulusOf(re, im);
    if (parts & kAngleKnown) {
        const long double theta = argument(re, im);
        polarCache.theta = static_cast<double>(theta);
        polarCache.degree = static_cast<double>(theta * 180.0L / kPi);
    }
    polarCache.known |= parts;
}

double TComplex::polar(PolarPart part) const {
    computePolar(Real, Imaginary, part == PolarPart::Modulus ? kModulusKnown : kAngleKnown);
    switch (part) {
        case PolarPart::Modulus:
            return polarCache.modulus;
        case PolarPart::Argument:
            return polarCache.theta;
        case PolarPart::Degrees:
            return polarCache.degree;
    }
    return 0;
}

namespace {

static_assert(std::is_standard_layout_v<TComplex>, "PolarField finds its TComplex by offsetof");

template <PolarPart Part>
std::size_t offsetOf() {
    if constexpr (Part == PolarPart::Modulus) return offsetof(TComplex, Z);
    if constexpr (Part == PolarPart::Argument) return offsetof(TComplex, Theta);
    if constexpr (Part == PolarPart::Degrees) return offsetof(TComplex, Degree);
}

}  // namespace

template <PolarPart Part>
PolarField<Part>::operator double() const {
    const auto* owner = reinterpret_cast<const TComplex*>(reinterpret_cast<const char*>(this) - offsetOf<Part>());
    return owner->polar(Part);
}

template class PolarField<PolarPart::Modulus>;
template class PolarField<PolarPart::Argument>;
template class PolarField<PolarPart::Degrees>;

TComplex TComplex::FromPolar(double AModulus, double APhase) {
    return make(AModulus * std::cos(static_cast<long double>(APhase)),
                AModulus * std::sin(static_cast<long double>(APhase)));
}

TComplex TComplex::One() { return From(1, 0); }
TComplex TComplex::Neg() { return From(-1, 0); }
TComplex TComplex::OneI() { return From(0, 1); }
TComplex TComplex::NegI() { return From(0, -1); }
TComplex TComplex::HalfPi() { return From(1.5707963267948966, 0); }
TComplex TComplex::Zero() { return From(0, 0); }
TComplex TComplex::ComplexInfinity() { return From(kNaN, kNaN); }
TComplex TComplex::PositiveInfinity() { return From(kInfinity, 0); }
TComplex TComplex::NegativeInfinity() { return From(-kInfinity, 0); }

bool TComplex::IsZero() const { return isZero(Real) && isZero(Imaginary); }
bool TComplex::IsInfinite() const { return std::isinf(Real) || std::isinf(Imaginary); }
bool TComplex::IsComplexInfinite() const { return std::isnan(Real) && std::isnan(Imaginary); }
bool TComplex::IsNaN() const { return std::isnan(Real) != std::isnan(Imaginary); }

void TComplex::AssertImaginaryIsZero(const TComplex& AValue) {
    if (!isZero(AValue.Imaginary))
        throw ComplexConversionError(
            format("Could not simplify, imaginary part is non-zero [%s]", {AValue.ToString()}));
}

double TComplex::Phase() const {
    return static_cast<double>(std::atan2(static_cast<long double>(Imaginary), static_cast<long double>(Real)));
}
double TComplex::Abs(const TComplex& AValue) {
    return static_cast<double>(std::sqrt(static_cast<long double>(AbsSqr(AValue))));
}
double TComplex::Angle(const TComplex& AValue) { return AValue.Phase(); }

TComplex operator-(const TComplex& V) { return TComplex::From(-V.Real, -V.Imaginary); }

TComplex TComplex::Conjugate(const TComplex& AValue) { return From(AValue.Real, -AValue.Imaginary); }

TComplex TComplex::Sign(const TComplex& AValue) {
    if (AValue.IsZero()) return Zero();
    return AValue / Sqrt(From(AbsSqr(AValue)));
}

bool TComplex::Equals(const TComplex& Left, const TComplex& Right) {
    return sameValue(Left.Real, Right.Real) && sameValue(Left.Imaginary, Right.Imaginary);
}

int TComplex::Compare(const TComplex& Left, const TComplex& Right) { return Equals(Left, Right) ? 0 : -1; }

bool operator==(const TComplex& L, const TComplex& R) { return TComplex::Equals(L, R); }
bool operator!=(const TComplex& L, const TComplex& R) { return !TComplex::Equals(L, R); }
bool operator<(const TComplex&, const TComplex&) { return false; }
bool operator>(const TComplex&, const TComplex&) { return false; }
bool operator<=(const TComplex& L, const TComplex& R) { return TComplex::Equals(L, R); }
bool operator>=(const TComplex& L, const TComplex& R) { return TComplex::Equals(L, R); }

// ---- Conversions ----

namespace {

// Nearest integer, ties to even (the default rounding mode of the floating-point unit).
long double roundHalfEven(double value) { return std::nearbyint(static_cast<long double>(value)); }

template <typename Int>
Int checkedRange(long double value) {
    // NaN fails both comparisons and so is out of every range.
    if (!(value >= static_cast<long double>(std::numeric_limits<Int>::min()) &&
          value <= static_cast<long double>(std::numeric_limits<Int>::max())))
        throw ComplexRangeError();
    return static_cast<Int>(value);
}

}  // namespace

double TComplex::ToDouble(IFormatProvider) const {
    AssertImaginaryIsZero(*this);
    return Real;
}

TComplex::operator double() const { return ToDouble(); }
DateTime TComplex::ToDateTime(IFormatProvider) const { return ToDouble(); }
float TComplex::ToSingle(IFormatProvider) const { return static_cast<float>(ToDouble()); }

std::int32_t TComplex::ToInt32(IFormatProvider) const { return checkedRange<std::int32_t>(roundHalfEven(ToDouble())); }
TComplex::operator std::int32_t() const { return ToInt32(); }
std::int64_t TComplex::ToInt64(IFormatProvider) const { return checkedRange<std::int64_t>(roundHalfEven(ToDouble())); }
TComplex::operator std::int64_t() const { return ToInt64(); }
std::int64_t TComplex::Round(const TComplex& AValue) { return AValue.ToInt64(); }
std::int64_t TComplex::Trunc(const TComplex& AValue) {
    return checkedRange<std::int64_t>(std::trunc(static_cast<long double>(AValue.ToDouble())));
}

std::int16_t TComplex::ToInt16(IFormatProvider) const { return checkedRange<std::int16_t>(ToInt32()); }
std::int8_t TComplex::ToSByte(IFormatProvider) const { return checkedRange<std::int8_t>(ToInt32()); }
std::uint8_t TComplex::ToByte(IFormatProvider) const { return checkedRange<std::uint8_t>(ToInt32()); }
std::uint16_t TComplex::ToUInt16(IFormatProvider) const { return checkedRange<std::uint16_t>(ToInt32()); }
std::uint32_t TComplex::ToUInt32(IFormatProvider) const { return checkedRange<std::uint32_t>(ToInt64()); }

std::uint64_t TComplex::ToUInt64(IFormatProvider) const {
    return checkedRange<std::uint64_t>(std::trunc(static_cast<long double>(ToDouble())));
}

bool TComplex::ToBoolean(IFormatProvider) const { return ToDouble() != 0; }

char TComplex::ToChar(IFormatProvider AProvider) const { return ToString(AProvider).front(); }

}  // namespace tx
