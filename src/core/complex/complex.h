#pragma once
// TComplex: a complex-number value that carries its own polar form. Every value built by
// From() has its modulus (Z) and argument (Theta in radians, Degree in degrees) from its
// two parts; parts within 1e-12 of zero are snapped to exactly zero afterwards. The polar
// form is computed on first read and kept (a sweep of thousands of values reads it for few
// of them). Intermediates run at extended precision (long double) and are rounded to double
// when a value is built. Errors are exceptions: division by zero, conversion and range errors.
#include "core/numbers/date_time.h"
#include "core/numbers/format_settings.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tx {

// A set of number-format settings for printing; null means the process-wide settings.
using IFormatProvider = const FormatSettings*;

// Raised by division and Inverse when the divisor's squared modulus is zero within 1e-12,
// and by Tan when its denominator vanishes.
class ComplexDivisionByZero : public std::runtime_error {
public:
    ComplexDivisionByZero() : std::runtime_error("Division by zero") {}
};

// Raised by the scalar conversions when the imaginary part is not zero, and by Parse.
class ComplexConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by the integer conversions when the rounded value does not fit the target type.
class ComplexRangeError : public std::range_error {
public:
    ComplexRangeError() : std::range_error("Range check error") {}
};

// Settings shared by every value, fixed when the program starts (tests may change them).
struct ComplexSettings {
    std::string imaginarySymbol = "i";
    bool symbolBeforeNumber = false;  // false: "3 + 4i", true: "3 + i4"
    bool snapNearZero = true;         // parts within 1e-12 of zero become exactly zero
};

const ComplexSettings& complexSettings();
void setComplexSettings(const ComplexSettings& settings);

namespace complex_detail {

inline constexpr double kResolution = 1e-12;
inline bool isZero(double x) { return std::fabs(x) <= kResolution; }
// Whether snapping changes x: near zero but not +0 already.
inline bool isSnapped(double x) { return isZero(x) && std::bit_cast<std::uint64_t>(x) != 0; }

// complexSettings().snapNearZero, read by every value built.
extern bool snapNearZero;

}  // namespace complex_detail

struct TComplex;

enum class PolarPart { Modulus, Argument, Degrees };

// A field of TComplex's polar form that reads like a double. It stores nothing: it finds
// its value by its offset in its TComplex, as intrusive containers find their nodes. Only
// TComplex copies it, so it never strays from its value.
template <PolarPart Part>
class PolarField {
public:
    operator double() const;

private:
    friend struct TComplex;
    PolarField() = default;
    PolarField(const PolarField&) = default;
    PolarField& operator=(const PolarField&) = default;
};

// The polar form once computed, and which of its parts are.
class PolarCache {
    friend struct TComplex;
    double modulus = 0;
    double theta = 0;
    double degree = 0;
    unsigned char known = 0;  // kModulusKnown | kAngleKnown
};

struct TComplex {
    double Real = 0;
    double Imaginary = 0;
    [[no_unique_address]] PolarField<PolarPart::Modulus> Z;
    [[no_unique_address]] PolarField<PolarPart::Argument> Theta;  // radians, -pi..pi, of the unsnapped parts
    [[no_unique_address]] PolarField<PolarPart::Degrees> Degree;  // Theta in degrees
    mutable PolarCache polarCache;                                // read through Z, Theta and Degree

    TComplex() = default;
    // Implicit conversions, each From(value).
    TComplex(double value);
    TComplex(std::int32_t value);
    TComplex(std::int64_t value);

    // Construction and constants.
    static TComplex From(double AReal);
    static TComplex From(double AReal, double AImaginary);  // the central constructor
    static TComplex FromPolar(double AModulus, double APhase);
    static TComplex One();
    static TComplex Neg();
    static TComplex OneI();
    static TComplex NegI();
    static TComplex HalfPi();
    static TComplex Zero();
    static TComplex ComplexInfinity();
    static TComplex PositiveInfinity();
    static TComplex NegativeInfinity();

    // Predicates.
    bool IsZero() const;
    bool IsInfinite() const;
    bool IsComplexInfinite() const;  // both parts NaN
    bool IsNaN() const;              // exactly one part NaN
    static void AssertImaginaryIsZero(const TComplex& AValue);

    // Scalars.
    double Modulus() const;  // the squared modulus
    double Phase() const;
    static double AbsSqr(const TComplex& AValue);
    static double Abs(const TComplex& AValue);
    static double Angle(const TComplex& AValue);

    // Arithmetic beyond the operators.
    static TComplex Conjugate(const TComplex& AValue);
    static TComplex Inverse(const TComplex& AValue);
    static TComplex Sign(const TComplex& AValue);

    // Comparison.
    static bool Equals(const TComplex& Left, const TComplex& Right);
    static int Compare(const TComplex& Left, const TComplex& Right);  // 0 when equal, else -1

    // Exponential, logarithms and powers.
    static TComplex Exp(const TComplex& AValue);
    static TComplex Ln(const TComplex& AValue);
    static TComplex Log10(const TComplex& AValue);
    static TComplex Log2(const TComplex& AValue);
    static TComplex LogN(const TComplex& AValue, double X);
    static TComplex Sqr(const TComplex& AValue);
    static TComplex Sqrt(const TComplex& AValue);
    static TComplex Power(const TComplex& AValue, const TComplex& APower);

    // Trigonometric functions and their inverses.
    static TComplex Cos(const TComplex& AValue);
    static TComplex Sin(const TComplex& AValue);
    static TComplex Tan(const TComplex& AValue);
    static TComplex Cot(const TComplex& AValue);
    static TComplex Csc(const TComplex& AValue);
    static TComplex Sec(const TComplex& AValue);
    static TComplex ArcSin(const TComplex& AValue);
    static TComplex ArcCos(const TComplex& AValue);
    static TComplex ArcTan(const TComplex& AValue);
    static TComplex ArcCot(const TComplex& AValue);
    static TComplex ArcCsc(const TComplex& AValue);
    static TComplex ArcSec(const TComplex& AValue);

    // Hyperbolic functions and their inverses.
    static TComplex CosH(const TComplex& AValue);
    static TComplex SinH(const TComplex& AValue);
    static TComplex TanH(const TComplex& AValue);
    static TComplex CotH(const TComplex& AValue);
    static TComplex CscH(const TComplex& AValue);
    static TComplex SecH(const TComplex& AValue);
    static TComplex ArcCosH(const TComplex& AValue);
    static TComplex ArcSinH(const TComplex& AValue);
    static TComplex ArcTanH(const TComplex& AValue);
    static TComplex ArcCotH(const TComplex& AValue);
    static TComplex ArcCscH(const TComplex& AValue);
    static TComplex ArcSecH(const TComplex& AValue);

    // Conversions to scalars: all but ToChar raise the conversion error when the imaginary
    // part is not zero. Integer roundings are to nearest, ties to even. The provider is
    // only used by ToChar.
    explicit operator double() const;
    explicit operator std::int32_t() const;
    explicit operator std::int64_t() const;
    static std::int64_t Round(const TComplex& AValue);
    static std::int64_t Trunc(const TComplex& AValue);
    double ToDouble(IFormatProvider AProvider = nullptr) const;
    DateTime ToDateTime(IFormatProvider AProvider = nullptr) const;
    float ToSingle(IFormatProvider AProvider = nullptr) const;
    std::int32_t ToInt32(IFormatProvider AProvider = nullptr) const;
    std::int64_t ToInt64(IFormatProvider AProvider = nullptr) const;
    std::int16_t ToInt16(IFormatProvider AProvider = nullptr) const;
    std::int8_t ToSByte(IFormatProvider AProvider = nullptr) const;
    std::uint8_t ToByte(IFormatProvider AProvider = nullptr) const;
    std::uint16_t ToUInt16(IFormatProvider AProvider = nullptr) const;
    std::uint32_t ToUInt32(IFormatProvider AProvider = nullptr) const;
    std::uint64_t ToUInt64(IFormatProvider AProvider = nullptr) const;
    bool ToBoolean(IFormatProvider AProvider = nullptr) const;
    char ToChar(IFormatProvider AProvider = nullptr) const;

    // Text: "3 + 4i", "1.5 - 0.25i" (or "3 + i4" with the symbol before the number).
    std::string ToString(IFormatProvider AProvider = nullptr) const;
    static TComplex Parse(std::string_view AText, IFormatProvider AProvider = nullptr);

private:
    template <PolarPart>
    friend class PolarField;
    static constexpr unsigned char kModulusKnown = 1;
    static constexpr unsigned char kAngleKnown = 2;
    // Snaps parts within 1e-12 of zero, keeping the polar form of the parts as they were.
    void snapParts();
    // Fills the cache from (re, im) for the parts in `parts` not yet known.
    void computePolar(double re, double im, unsigned char parts) const;
    double polar(PolarPart part) const;
};

TComplex operator+(const TComplex& Left, const TComplex& Right);
TComplex operator-(const TComplex& Left, const TComplex& Right);
TComplex operator*(const TComplex& Left, const TComplex& Right);
TComplex operator/(const TComplex& Left, const TComplex& Right);
TComplex operator-(const TComplex& AValue);

bool operator==(const TComplex& Left, const TComplex& Right);
bool operator!=(const TComplex& Left, const TComplex& Right);
// Complex values have no order: < and > are always false, <= and >= mean equal.
bool operator<(const TComplex& Left, const TComplex& Right);
bool operator>(const TComplex& Left, const TComplex& Right);
bool operator<=(const TComplex& Left, const TComplex& Right);
bool operator>=(const TComplex& Left, const TComplex& Right);

// ---- Inline: building values and the arithmetic that sweeps run thousands of times ----

inline TComplex TComplex::From(double AReal, double AImaginary) {
    TComplex c;
    c.Real = AReal;
    c.Imaginary = AImaginary;
    if (complex_detail::snapNearZero && (complex_detail::isSnapped(AReal) || complex_detail::isSnapped(AImaginary)))
        c.snapParts();
    return c;
}

namespace complex_detail {

// The parts of a result, each rounded to double once and not yet snapped.
struct RoundedParts {
    double re;
    double im;
};

// The arithmetic of every type with the parts Real and Imaginary (TComplex, ComplexParts):
// intermediates are extended, each part is rounded to double once.
template <class L, class R>
RoundedParts sum(const L& l, const R& r) {
    return {static_cast<double>(static_cast<long double>(l.Real) + r.Real),
            static_cast<double>(static_cast<long double>(l.Imaginary) + r.Imaginary)};
}

template <class L, class R>
RoundedParts difference(const L& l, const R& r) {
    return {static_cast<double>(static_cast<long double>(l.Real) - r.Real),
            static_cast<double>(static_cast<long double>(l.Imaginary) - r.Imaginary)};
}

template <class L, class R>
RoundedParts product(const L& l, const R& r) {
    const long double a = l.Real, b = l.Imaginary, c = r.Real, d = r.Imaginary;
    return {static_cast<double>(a * c - b * d), static_cast<double>(a * d + b * c)};
}

template <class L, class R>
RoundedParts quotient(const L& l, const R& r) {
    const long double a = l.Real, b = l.Imaginary, c = r.Real, d = r.Imaginary;
    const double q = static_cast<double>(c * c + d * d);
    if (isZero(q)) throw ComplexDivisionByZero();
    return {static_cast<double>((a * c + b * d) / q), static_cast<double>((b * c - a * d) / q)};
}

// The squared modulus, rounded to double.
template <class V>
double squaredModulus(const V& v) {
    return static_cast<double>(static_cast<long double>(v.Real) * v.Real +
                               static_cast<long double>(v.Imaginary) * v.Imaginary);
}

template <class V>
RoundedParts inverse(const V& v) {
    const double q = squaredModulus(v);
    if (isZero(q)) throw ComplexDivisionByZero();
    return {static_cast<double>(v.Real / static_cast<long double>(q)),
            static_cast<double>(-(v.Imaginary / static_cast<long double>(q)))};
}

// The modulus (Z) of the value built from these parts, as they were before snapping.
double modulusOf(double re, double im);

template <class Value>
Value build(RoundedParts parts) {
    return Value::From(parts.re, parts.im);
}

}  // namespace complex_detail

inline TComplex operator+(const TComplex& L, const TComplex& R) {
    return complex_detail::build<TComplex>(complex_detail::sum(L, R));
}
inline TComplex operator-(const TComplex& L, const TComplex& R) {
    return complex_detail::build<TComplex>(complex_detail::difference(L, R));
}
inline TComplex operator*(const TComplex& L, const TComplex& R) {
    return complex_detail::build<TComplex>(complex_detail::product(L, R));
}
inline TComplex operator/(const TComplex& L, const TComplex& R) {
    return complex_detail::build<TComplex>(complex_detail::quotient(L, R));
}

inline double TComplex::Modulus() const { return complex_detail::squaredModulus(*this); }

inline double TComplex::AbsSqr(const TComplex& AValue) { return AValue.Modulus(); }

inline TComplex TComplex::Inverse(const TComplex& AValue) {
    return complex_detail::build<TComplex>(complex_detail::inverse(AValue));
}

}  // namespace tx
