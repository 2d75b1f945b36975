#pragma once

// Double-precision complex arithmetic with the plain textbook formulas. std::complex would route
// products and quotients through the C99 Annex G helpers, whose NaN and infinity recovery the
// series never needs and whose cost is several times that of the formulas themselves.
namespace scatcal {

struct Complex {
    double re = 0.0;
    double im = 0.0;
};

inline Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
inline Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
inline Complex operator*(Complex a, Complex b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline Complex operator*(double s, Complex a) { return {s * a.re, s * a.im}; }
inline double norm(Complex a) { return a.re * a.re + a.im * a.im; }

inline Complex reciprocal(Complex a)
{
    const double scale = 1.0 / norm(a);
    return {a.re * scale, -a.im * scale};
}

inline Complex operator/(Complex a, Complex b)
{
    const double scale = 1.0 / norm(b);
    return {(a.re * b.re + a.im * b.im) * scale, (a.im * b.re - a.re * b.im) * scale};
}

inline bool operator==(Complex a, Complex b) { return a.re == b.re && a.im == b.im; }

}  // namespace scatcal
