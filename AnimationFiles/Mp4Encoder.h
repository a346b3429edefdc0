#pragma once

// A video in an MP4 file built in memory through FFmpeg's libraries: H.264,
// frames of 24-bit pixels at the times given, the comment in the file's
// metadata. It plays once.

#include <cstdint>
#include <string>
#include <vector>

#include "AnimationFiles/Mp4Frames.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;
struct SwsContext;

class Mp4Encoder : public Mp4Frames {
public:
    Mp4Encoder(int width, int height, const std::string& comment);
    ~Mp4Encoder() override;
    Mp4Encoder(const Mp4Encoder&) = delete;
    Mp4Encoder& operator=(const Mp4Encoder&) = delete;

    // width x height pixels (bytes B, G, R), rows stride bytes apart, shown
    // from atMs on; times must grow.
    bool add(const std::uint8_t* bgr, std::ptrdiff_t stride, long long atMs) override;
    // Ends the video: the last frame lasts until endMs.
    bool finish(long long endMs) override;

    const std::vector<std::uint8_t>& bytes() const override { return m_bytes; }
    const std::string& error() const override { return m_error; }

private:
    bool send(const AVFrame* frame);
    bool fail(const std::string& what, int code = 0);
    static int writeOut(void* opaque, std::uint8_t* data, int size);
    static std::int64_t seekTo(void* opaque, std::int64_t offset, int whence);

    int m_width;
    int m_height;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVStream* m_stream = nullptr;
    AVIOContext* m_io = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_convert = nullptr;
    bool m_headerWritten = false;
    bool m_finished = false;
    long long m_lastAt = -1;
    // The picture as the converter reads it, with room past its end.
    std::vector<std::uint8_t> m_input;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    std::string m_error;
};
