#pragma once
// ComplexParts: the two parts of a complex value without its polar form, for long chains of
// arithmetic whose intermediate values are never read in polar form (a frequency sweep). Its
// arithmetic is TComplex's: the same operations on the same parts give the same parts, near-zero
// parts snapped alike, and the same division errors. A value whose polar form is read must be
// built by TComplex's own operators, because a snapped value keeps the polar form of its parts
// as they were before snapping.
#include "core/complex/complex.h"

namespace tx {

struct ComplexParts {
    double Real = 0;
    double Imaginary = 0;

    // A branch rather than a select for each part: the common value has no part near zero, and
    // masking both parts of every result was a tenth of a sweep.
    static ComplexParts From(double AReal, double AImaginary) {
        if (complex_detail::snapNearZero && (complex_detail::isZero(AReal) || complex_detail::isZero(AImaginary)))
            [[unlikely]]
            return {snapped(AReal), snapped(AImaginary)};
        return {AReal, AImaginary};
    }
    static ComplexParts Inverse(const ComplexParts& AValue) {
        return complex_detail::build<ComplexParts>(complex_detail::inverse(AValue));
    }
    // (L / R).Z as TComplex gives it, without building the quotient.
    static double QuotientModulus(const ComplexParts& L, const ComplexParts& R) {
        const complex_detail::RoundedParts q = complex_detail::quotient(L, R);
        return complex_detail::modulusOf(q.re, q.im);
    }
    // The TComplex of these parts: its polar form is that of the snapped parts.
    TComplex toComplex() const { return TComplex::From(Real, Imaginary); }

private:
    static double snapped(double x) { return complex_detail::snapNearZero && complex_detail::isZero(x) ? 0 : x; }
};

inline ComplexParts operator+(const ComplexParts& L, const ComplexParts& R) {
    return complex_detail::build<ComplexParts>(complex_detail::sum(L, R));
}
inline ComplexParts operator-(const ComplexParts& L, const ComplexParts& R) {
    return complex_detail::build<ComplexParts>(complex_detail::difference(L, R));
}
inline ComplexParts operator*(const ComplexParts& L, const ComplexParts& R) {
    return complex_detail::build<ComplexParts>(complex_detail::product(L, R));
}
inline ComplexParts operator/(const ComplexParts& L, const ComplexParts& R) {
    return complex_detail::build<ComplexParts>(complex_detail::quotient(L, R));
}

}  // namespace tx
