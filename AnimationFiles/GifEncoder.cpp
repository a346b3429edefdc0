/*
 * Encodes indexed frames into GIF bytes that giflib hands to writeOut, which appends them to
 * m_bytes. The constructor writes the screen, the loop and the comment; add then holds one frame
 * back and passes the held one to put when the next time arrives, and finish writes the last one
 * and closes the stream. The first failure stays in m_error and makes later add and finish calls
 * return false, so callers can check once. Frames must arrive in time order, with finish last.
 */
#include "AnimationFiles/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>

namespace {

// Nearest centisecond, halves up; times are never negative.
long long centiseconds(long long ms) {
    // Adding 5 before the integer division does the rounding: 34 ms gives 3, 35 ms gives 4.
    return (ms + 5) / 10;
}

// The delay field of a GIF's graphic control block is an unsigned 16-bit number.
constexpr int kLongestDelayCs = 65535;

} // namespace

int GifEncoder::writeOut(GifFileType* gif, const unsigned char* data, int length) {
    // UserData is the vector given to EGifOpen. Returning less than length would tell giflib that
    // the write failed.
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

GifEncoder::GifEncoder(int width, int height, const std::string& comment) {
    int code = 0;
    // giflib keeps the address of m_bytes and writes through it until the file is closed, so this
    // object must stay where it is.
    m_gif = EGifOpen(&m_bytes, &GifEncoder::writeOut, &code);
    if (m_gif == nullptr) {
        fail("could not start the GIF", code);
        return;
    }
    // Delays, the loop and the comment are GIF89a's.
    EGifSetGifVersion(m_gif, true);
    // No global colour table: every frame brings the colours it holds.
    if (EGifPutScreenDesc(m_gif, width, height, 8, 0, nullptr) == GIF_ERROR) {
        fail("could not write the GIF's screen", m_gif->Error);
        return;
    }
    // Loop forever: the application extension every browser reads, a loop
    // count of 0.
    static const char kApplication[] = "NETSCAPE2.0";
    // The sub-block's number, 1, then the loop count as two bytes, low byte first.
    const std::array<unsigned char, 3> loop{1, 0, 0};
    if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, 11, kApplication) == GIF_ERROR ||
        EGifPutExtensionBlock(m_gif, int(loop.size()), loop.data()) == GIF_ERROR ||
        EGifPutExtensionTrailer(m_gif) == GIF_ERROR) {
        fail("could not write the GIF's loop", m_gif->Error);
        return;
    }
    if (!comment.empty() && EGifPutComment(m_gif, comment.c_str()) == GIF_ERROR) {
        fail("could not write the GIF's comment", m_gif->Error);
    }
}

GifEncoder::~GifEncoder() {
    // Still open only if finish never got as far as closing it. Closing writes through writeOut,
    // which works here because the members outlive this body.
    if (m_gif != nullptr) {
        int code = 0;
        EGifCloseFile(m_gif, &code);
    }
}

int GifEncoder::delayBetween(long long fromMs, long long toMs) {
    // Rounding the times and not their difference keeps the sum exact: frames at 0, 33, 67 and 100
    // ms get delays of 3, 4 and 3, together 10. The clamp can break that sum for gaps under 2
    // centiseconds.
    const long long cs = centiseconds(toMs) - centiseconds(fromMs);
    return int(std::clamp<long long>(cs, kShortestDelayCs, kLongestDelayCs));
}

bool GifEncoder::add(IndexedFrame frame, long long atMs) {
    if (!m_error.empty()) {
        return false;
    }
    // The first call finds nothing pending and only stores its frame.
    if (m_pending && !put(*m_pending, delayBetween(m_pendingAt, atMs))) {
        return false;
    }
    m_pending = std::move(frame);
    m_pendingAt = atMs;
    return true;
}

bool GifEncoder::finish(long long holdMs) {
    if (!m_error.empty()) {
        return false;
    }
    // No frame follows, so the hold is measured from 0: 1000 ms gives a delay of 100.
    if (m_pending && !put(*m_pending, delayBetween(0, holdMs))) {
        return false;
    }
    m_pending.reset();
    int code = 0;
    const int closed = EGifCloseFile(m_gif, &code);
    // The handle ends with the close, whatever its result; null keeps the destructor from closing
    // it again.
    m_gif = nullptr;
    if (closed == GIF_ERROR) {
        return fail("could not end the GIF", code);
    }
    return true;
}

bool GifEncoder::put(const IndexedFrame& frame, int delayCs) {
    GraphicsControlBlock control{};
    // Each frame stays under the next, which covers only what changed.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = frame.transparent >= 0 ? frame.transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR) {
        return fail("could not write a frame's delay", m_gif->Error);
    }
    // A table's size is a power of two, at least 2; the rest stays black.
    int size = 2;
    // Five colours give a table of 8, and one or none gives 2. The transparent index counts as an
    // entry, since it has its place in colours.
    while (size < int(frame.colours.size())) {
        size *= 2;
    }
    std::vector<GifColorType> colours(std::size_t(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < frame.colours.size(); ++i) {
        const std::uint32_t c = frame.colours[i];
        colours[i] = GifColorType{GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)};
    }
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    if (map == nullptr) {
        return fail("could not make a frame's colour table", E_GIF_ERR_NOT_ENOUGH_MEM);
    }
    const int described =
        EGifPutImageDesc(m_gif, frame.left, frame.top, frame.width, frame.height, false, map);
    // giflib has made its own copy of the table by now. Freeing ours before the check covers both
    // outcomes.
    GifFreeMapObject(map);
    if (described == GIF_ERROR) {
        return fail("could not write a frame", m_gif->Error);
    }
    // giflib takes the rows as writable bytes but only reads them.
    auto* row = const_cast<GifPixelType*>(frame.pixels.data());
    for (int y = 0; y < frame.height; ++y, row += frame.width) {
        if (EGifPutLine(m_gif, row, frame.width) == GIF_ERROR) {
            return fail("could not write a frame's pixels", m_gif->Error);
        }
    }
    ++m_written;
    return true;
}

bool GifEncoder::fail(const std::string& what, int code) {
    if (m_error.empty()) {
        // giflib has no text for codes it does not know and returns null for them.
        const char* reason = GifErrorString(code);
        m_error = reason != nullptr ? what + ": " + reason : what;
    }
    return false;
}
