#pragma once

// An animated GIF built in memory through giflib: frames that cover only what
// changed, each with its own colour table, a delay per frame in whole
// centiseconds, looping forever, with a comment.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AnimationFiles/GifFrames.h"
#include "AnimationFiles/IndexedFrame.h"

struct GifFileType;

class GifEncoder : public GifFrames {
public:
    // The delay browsers still honour: shorter ones (0 and 1 centisecond)
    // they slow down to a tenth of a second.
    static constexpr int kShortestDelayCs = 2;

    // A screen of width x height pixels, the comment (ASCII) in the file.
    GifEncoder(int width, int height, const std::string& comment);
    ~GifEncoder() override;
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // A frame laid over the ones before it, shown atMs after the first
    // frame. A frame is written once the next one's time is known: its delay
    // is the difference of the two times, each rounded to the nearest
    // centisecond, so that rounding never adds up over a long run.
    bool add(IndexedFrame frame, long long atMs) override;
    // Writes the last frame, held for holdMs, and ends the file.
    bool finish(long long holdMs) override;

    // The file, complete once finish has succeeded.
    const std::vector<std::uint8_t>& bytes() const override { return m_bytes; }
    // The first failure, or empty.
    const std::string& error() const override { return m_error; }
    long long framesWritten() const { return m_written; }

    // The delay between frames shown at fromMs and toMs, in centiseconds.
    static int delayBetween(long long fromMs, long long toMs);

private:
    bool put(const IndexedFrame& frame, int delayCs);
    bool fail(const std::string& what, int code);
    static int writeOut(GifFileType* gif, const unsigned char* data, int length);

    GifFileType* m_gif = nullptr;
    std::vector<std::uint8_t> m_bytes;
    std::optional<IndexedFrame> m_pending;
    long long m_pendingAt = 0;
    long long m_written = 0;
    std::string m_error;
};
