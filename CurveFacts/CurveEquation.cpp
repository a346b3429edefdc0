#include "CurveFacts/CurveEquation.h"

#include <vector>

#include "CurveFacts/ExactField.h"

namespace {

// Digits past which a decimal is given as a fraction instead: one typed with
// an exponent (1e-40) has more places than anyone reads.
constexpr std::size_t kLongestDecimal = 24;

// A positive rational as a decimal when it ends within kLongestDecimal
// places, else empty.
std::string decimalOf(const mpq_class& q) {
    mpz_class scale = 1;
    for (std::size_t places = 0; places <= kLongestDecimal; ++places) {
        const mpq_class scaled = q * scale;
        if (scaled.get_den() == 1) {
            std::string digits = scaled.get_num().get_str();
            if (places == 0) {
                return digits;
            }
            if (digits.size() <= places) {
                digits.insert(0, places + 1 - digits.size(), '0');
            }
            digits.insert(digits.size() - places, ".");
            return digits.size() <= 2 * kLongestDecimal ? digits : std::string();
        }
        scale *= 10;
    }
    return {};
}

// A positive coefficient: its decimal, else its fraction.
std::string numberText(const mpq_class& q, bool latex) {
    const std::string decimal = decimalOf(q);
    if (!decimal.empty()) {
        return decimal;
    }
    return latex ? "\\frac{" + q.get_num().get_str() + "}{" + q.get_den().get_str() + "}"
                 : q.get_str();
}

struct Term {
    mpq_class coefficient;
    // The multiple of t, positive; 0 for a constant.
    mpq_class frequency;
};

// cos 5t, sin(7t/3), \cos\frac{7t}{3}.
std::string wave(const char* name, const mpq_class& f, bool latex) {
    const std::string fn = latex ? std::string("\\") + name : std::string(name);
    if (f == 1) {
        return fn + " t";
    }
    const std::string decimal = decimalOf(f);
    if (!decimal.empty()) {
        return fn + " " + decimal + "t";
    }
    if (latex) {
        return fn + "\\frac{" + f.get_num().get_str() + "t}{" + f.get_den().get_str() + "}";
    }
    return fn + "(" + f.get_num().get_str() + "t/" + f.get_den().get_str() + ")";
}

std::string sumText(const char* name, const std::vector<Term>& terms, bool latex) {
    std::string out;
    for (const Term& term : terms) {
        if (sgn(term.coefficient) == 0) {
            continue;
        }
        const bool negative = sgn(term.coefficient) < 0;
        if (out.empty()) {
            out = negative ? "-" : "";
        } else {
            out += negative ? " - " : " + ";
        }
        const mpq_class size = abs(term.coefficient);
        if (sgn(term.frequency) == 0) {
            out += numberText(size, latex);
            continue;
        }
        if (size != 1) {
            out += numberText(size, latex) + (latex ? "" : " ");
        }
        out += wave(name, term.frequency, latex);
    }
    return out.empty() ? "0" : out;
}

// The two arms' parts along one axis, those of the same frequency added: with
// k = -1 (inside, R = 2r) both turn once a turn, and x(t) is (d + h) cos t.
std::vector<Term> parts(const mpq_class& d, const mpq_class& h, const mpq_class& k, bool sine,
                        int sign) {
    mpq_class second = h * sign;
    if (sine) {
        second *= sgn(k);
    }
    const mpq_class f = abs(k);
    if (sine && sgn(f) == 0) {
        second = 0;
    }
    std::vector<Term> terms{{d * sign, mpq_class(1)}};
    if (f == 1) {
        terms[0].coefficient += second;
    } else {
        terms.push_back({second, f});
    }
    return terms;
}

std::string equationText(const CurveEquation& e, bool latex) {
    if (!e.known) {
        return {};
    }
    const int ySign = e.mirrored ? -1 : 1;
    const std::string x = sumText("cos", parts(e.d, e.h, e.k, false, 1), latex);
    const std::string y = sumText("sin", parts(e.d, e.h, e.k, true, ySign), latex);
    return "x(t) = " + x + (latex ? ",\\quad " : ", ") + "y(t) = " + y;
}

} // namespace

std::string CurveEquation::text() const {
    return equationText(*this, false);
}

std::string CurveEquation::latex() const {
    return equationText(*this, true);
}

CurveEquation curveEquation(const PanelSettings& settings, const CurveFacts& facts) {
    CurveEquation e;
    if (!facts.hasShape()) {
        return e;
    }
    // The facts have read these: two positive radii and a pen.
    const mpq_class bigR = readExactField(settings.bigR).value;
    const mpq_class smallR = readExactField(settings.smallR).value;
    const mpq_class pen = readExactField(settings.pen).value;
    e.known = true;
    if (settings.inside) {
        e.d = bigR - smallR;
        e.h = -pen * smallR;
        e.k = (smallR - bigR) / smallR;
    } else {
        e.d = bigR + smallR;
        e.h = pen * smallR;
        e.k = (bigR + smallR) / smallR;
    }
    e.k.canonicalize();
    e.mirrored = facts.turning == CurveFacts::Turning::Clockwise;
    return e;
}
