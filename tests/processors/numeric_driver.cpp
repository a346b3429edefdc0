// Prints, for a corpus of field texts, speeds and runs, every number the
// Qt-free library computes from them, as exact bits. The output of one build
// must equal that of any other byte for byte, whatever the processor.
//
// Usage: numeric_driver CORPUS
// Corpus lines (# starts a comment):
//   text <field text>                 the rest of the line, spaces included
//   texts <seed> <count>              that many generated field texts
//   speed <field text> <+|->          the arc rolled per step
//   run <R0> <R1> <P> <N> <V> <inside 0|1> <plus 0|1> <X1> <X2> <Y1> <Y2> <W> <H> <max steps>
//                                     the program's Setting and Start
//   angles <seed> <count>             rotation matrices of generated angles

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/RollMath.h"
#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/PlaneMapping.h"
#include "Graph2d_2006/Transforms.h"

namespace {

[[maybe_unused]] void splitBits(Float80 v, std::uint16_t& se, std::uint64_t& m) {
    se = v.signExponent();
    m = v.significand();
}

// Only called where long double is the x87 format, stored little-endian.
[[maybe_unused]] void splitBits(long double v, std::uint16_t& se, std::uint64_t& m) {
    unsigned char raw[sizeof v] = {};
    std::memcpy(raw, &v, sizeof v);
    std::memcpy(&m, raw, 8);
    std::memcpy(&se, raw + 8, 2);
}

std::string hexBits(Ext v) {
    std::uint16_t se = 0;
    std::uint64_t m = 0;
    splitBits(v, se, m);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04X:%016llX", se, static_cast<unsigned long long>(m));
    return buf;
}

std::string hexBits(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(bits));
    return buf;
}

std::string errorName(const FloatError& e) {
    switch (e.kind()) {
    case FloatError::Kind::DivisionByZero:
        return "!zerodivide";
    case FloatError::Kind::InvalidOperation:
        return "!invalid";
    case FloatError::Kind::Overflow:
        return "!overflow";
    }
    return "!?";
}

// The result of f as text, or the name of the failure it raised.
template <typename F> std::string attempt(F f) {
    try {
        return f();
    } catch (const FloatError& e) {
        return errorName(e);
    }
}

// A fixed generator, so that every build draws the same texts and angles.
struct SplitMix {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

// A 64-bit FNV-1a over everything a run computes, step by step.
struct Digest {
    std::uint64_t h = 0xCBF29CE484222325;
    void add(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ b[i]) * 0x100000001B3;
        }
    }
    void add(double d) { add(&d, sizeof d); }
    void add(std::int32_t i) { add(&i, sizeof i); }
    void add(const TVector& v) {
        add(v.x);
        add(v.y);
        add(v.w);
    }
};

void text(const std::string& t) {
    const std::string parsed = attempt([&] {
        const FieldValue v = parseFieldText(t);
        std::string bad = v.badChar == std::string_view::npos ? "-" : std::to_string(v.badChar);
        const std::string r48 = attempt([&] {
            const Real48 r = Real48::fromExtended(v.value);
            std::string s;
            char buf[4];
            for (std::uint8_t b : r.bytes()) {
                std::snprintf(buf, sizeof buf, "%02X", b);
                s += buf;
            }
            return s + " back=" + hexBits(r.toExtended());
        });
        return hexBits(v.value) + " bad=" + bad + " real48=" + r48;
    });
    const std::string read = attempt([&] {
        const double d = readField(t);
        return hexBits(d) + " format=" + attempt([&] { return formatTwoDecimals(d); });
    });
    std::printf("text \"%s\" value=%s read=%s\n", t.c_str(), parsed.c_str(), read.c_str());
}

std::string generatedText(SplitMix& g) {
    static const char kAlphabet[] = "0123456789012345678901234567890123456789..eE+- x,";
    std::string t;
    switch (g.below(4)) {
    case 0: {
        // Random characters of the format's alphabet.
        const int n = g.below(24);
        for (int i = 0; i < n; ++i) {
            t += kAlphabet[g.below(sizeof kAlphabet - 1)];
        }
        break;
    }
    case 1: {
        // Long mantissas: ties and roundings of the digit-by-digit reading.
        const int n = 1 + g.below(40);
        for (int i = 0; i < n; ++i) {
            t += static_cast<char>('0' + g.below(10));
        }
        if (g.below(2)) {
            t.insert(static_cast<std::size_t>(g.below(n + 1)), ".");
        }
        break;
    }
    default: {
        // Well-formed numbers with exponents across and beyond the range.
        if (g.below(2)) {
            t += '-';
        }
        t += std::to_string(g.next() % 100000);
        t += '.';
        t += std::to_string(g.next() % 1000);
        t += 'e';
        const int e = g.below(2) ? g.below(60) - 30 : g.below(10000) - 5000;
        t += std::to_string(e);
        break;
    }
    }
    return t;
}

void speed(const std::string& t, bool plus) {
    const std::string arc = attempt([&] {
        const Real48 s = Real48::fromExtended(parseFieldText(t).value);
        return hexBits(stepArcOf(s, plus));
    });
    std::printf("speed \"%s\" %c arc=%s\n", t.c_str(), plus ? '+' : '-', arc.c_str());
}

// Every pixel figure a plane is given, and every trace segment in world
// coordinates, into one digest.
class DigestPlane : public PlaneDrawing, public TraceObserver {
public:
    DigestPlane(int width, int height, Digest& digest)
        : m_width(width), m_height(height), m_digest(digest) {}
    void ClearPlane(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void setPenWidth(int width) override { m_digest.add(std::int32_t(width)); }
    void setRasterMode(RasterMode mode) override { m_digest.add(std::int32_t(mode)); }
    void traceStarted(TVector tip) override { m_digest.add(tip); }
    void wheelDrawn(TRgb, TVector from, TVector to) override {
        m_digest.add(from);
        m_digest.add(to);
    }

protected:
    int planeWidth() const override { return m_width; }
    int planeHeight() const override { return m_height; }
    void paintLine(int x1, int y1, int x2, int y2, TRgb) override { add(x1, y1, x2, y2); }
    void paintLineOver(int x1, int y1, int x2, int y2, TRgb) override { add(x1, y1, x2, y2); }
    void paintEllipse(int x1, int y1, int x2, int y2, TRgb) override { add(x1, y1, x2, y2); }

private:
    void add(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        for (std::int32_t v : {x1, y1, x2, y2}) {
            m_digest.add(v);
        }
    }
    int m_width;
    int m_height;
    Digest& m_digest;
};

// The program's own Setting and Start, without the windows: every figure's
// pixels, the pen's path and the step count.
void run(const std::vector<std::string>& a) {
    Digest digest;
    AnimationState state;
    state.Inside = a[5] == "1";
    state.PlusDir = a[6] == "1";
    DigestPlane plane(std::stoi(a[11]), std::stoi(a[12]), digest);
    RollRun roll(state, plane);
    roll.setTraceObserver(&plane);
    const std::string outcome = attempt([&] {
        PanelSettings texts;
        texts.bigR = a[0];
        texts.smallR = a[1];
        texts.pen = a[2];
        texts.turns = a[3];
        texts.speed = a[4];
        texts.x1 = a[7];
        texts.x2 = a[8];
        texts.y1 = a[9];
        texts.y2 = a[10];
        roll.setting(texts);
        roll.rollThrough(std::stoull(a[13]));
        return std::string("done");
    });
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llX", static_cast<unsigned long long>(digest.h));
    std::printf("run");
    for (const std::string& s : a) {
        std::printf(" %s", s.c_str());
    }
    std::printf(": %s steps=%llu wheel=%s,%s rim=%s,%s digest=%s\n", outcome.c_str(),
                static_cast<unsigned long long>(roll.stepsMade()),
                hexBits(state.WheelCenter.x).c_str(), hexBits(state.WheelCenter.y).c_str(),
                hexBits(state.RimPoint.x).c_str(), hexBits(state.RimPoint.y).c_str(), hash);
}

// Rotation matrices use the sine and cosine of a double angle; they must be
// the same on every processor too, whatever code the C library would pick.
void angles(std::uint64_t seed, long count) {
    SplitMix g{seed};
    Digest digest;
    for (long i = 0; i < count; ++i) {
        double angle = 0;
        const std::uint64_t w = g.next();
        if (i % 2 == 0) {
            // Angles a run produces: arcs over radii, within a few turns.
            angle = static_cast<double>(static_cast<std::int64_t>(w >> 11) - (1LL << 52)) /
                    static_cast<double>(1LL << 50);
        } else {
            std::memcpy(&angle, &w, sizeof angle);
            if (angle - angle != 0) {
                continue;
            }
        }
        TMatrix m;
        RotationMat(m, angle);
        digest.add(m[0][0]);
        digest.add(m[0][1]);
    }
    std::printf("angles %llu %ld digest=%016llX\n", static_cast<unsigned long long>(seed), count,
                static_cast<unsigned long long>(digest.h));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::fprintf(stderr, "extended real: %s\n",
                 std::is_same_v<Ext, Float80> ? "software" : "hardware");
#if defined(__x86_64__) || defined(__i386__)
    // What the C library would choose its code by; the test checks that an
    // emulated older processor really lacks these.
    std::fprintf(stderr, "processor: fma=%s avx=%s\n", __builtin_cpu_supports("fma") ? "yes" : "no",
                 __builtin_cpu_supports("avx") ? "yes" : "no");
#endif
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string kind = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        std::istringstream words(rest);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            w.push_back(s);
        }
        if (kind == "text") {
            text(rest);
        } else if (kind == "texts" && w.size() == 2) {
            SplitMix g{std::stoull(w[0])};
            for (long i = std::stol(w[1]); i > 0; --i) {
                text(generatedText(g));
            }
        } else if (kind == "speed" && w.size() == 2) {
            speed(w[0], w[1] == "+");
        } else if (kind == "run" && w.size() == 14) {
            run(w);
        } else if (kind == "angles" && w.size() == 2) {
            angles(std::stoull(w[0]), std::stol(w[1]));
        } else {
            std::fprintf(stderr, "bad corpus line: %s\n", line.c_str());
            return 2;
        }
    }
    return 0;
}
