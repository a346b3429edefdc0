#include "CurveFacts/ExactField.h"

#include "ControlPanel/FieldText.h"

namespace {

// A text the panel reads as a non-zero 64-bit real has at most ~4933
// significant mantissa digits (more overflow while the mantissa is formed)
// and a magnitude between 1e-324 and 2e308, so its decimal scale lies well
// inside this bound; the bound only keeps a fault elsewhere from asking GMP
// for a power of ten with billions of digits.
constexpr std::int64_t kScaleBound = 20000;

mpz_class powerOfTen(std::int64_t exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return p;
}

} // namespace

ExactField readExactField(std::string_view text) {
    ExactField f;
    double rounded = 0;
    try {
        rounded = readField(text);
    } catch (const FloatError& e) {
        f.failure = e.what();
        return f;
    }
    const FieldDecimal d = scanFieldText(text);
    f.malformed = !d.wellFormed();
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return f; // no digit but zeros: 0
    }
    if (rounded == 0) {
        f.underflow = true;
        return f;
    }
    if (d.scale > kScaleBound || d.scale < -kScaleBound) {
        f.failure = "Floating point overflow";
        return f;
    }
    const mpz_class mantissa(d.digits.substr(first), 10);
    if (d.scale >= 0) {
        f.value = mantissa * powerOfTen(d.scale);
    } else {
        f.value = mpq_class(mantissa, powerOfTen(-d.scale));
        f.value.canonicalize();
    }
    if (d.negative) {
        f.value = -f.value;
    }
    return f;
}
