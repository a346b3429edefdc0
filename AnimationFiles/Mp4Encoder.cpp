/*
 * Encodes pictures to H.264 and packs them as MP4 into m_bytes, through callbacks that act as a
 * file in memory. The constructor opens the encoder, then the output, then writes the header; add
 * converts a picture to YUV and send passes it to the encoder and moves finished packets to the
 * writer. finish drains the encoder before it writes the trailer, and m_bytes is a complete file
 * only after that. The first failure stays in m_error and stops add and finish.
 */
#include "AnimationFiles/Mp4Encoder.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Bytes libavformat gathers before it calls writeOut.
constexpr int kIoBuffer = 1 << 16;
// Times in milliseconds, as the run counts them.
constexpr AVRational kMilliseconds{1, 1000};

} // namespace

int Mp4Encoder::writeOut(void* opaque, std::uint8_t* data, int size) {
    auto* self = static_cast<Mp4Encoder*>(opaque);
    // A write may land inside what is already there: with 100 bytes stored and the position at 40,
    // 8 bytes replace 40 to 47 and the size stays 100. The vector grows only when the write passes
    // its end.
    const std::size_t end = self->m_position + std::size_t(size);
    if (end > self->m_bytes.size()) {
        self->m_bytes.resize(end);
    }
    std::memcpy(self->m_bytes.data() + self->m_position, data, std::size_t(size));
    self->m_position = end;
    return size;
}

// The MP4 writer goes back to fill in sizes once it knows them.
std::int64_t Mp4Encoder::seekTo(void* opaque, std::int64_t offset, int whence) {
    auto* self = static_cast<Mp4Encoder*>(opaque);
    std::int64_t base = 0;
    // AVSEEK_FORCE is a hint that may be added to whence; it is masked off so that the cases
    // match.
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        // A question about the size, which must leave the position alone.
        return std::int64_t(self->m_bytes.size());
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = std::int64_t(self->m_position);
        break;
    case SEEK_END:
        base = std::int64_t(self->m_bytes.size());
        break;
    default:
        return -1;
    }
    if (base + offset < 0) {
        return -1;
    }
    // A position past the end is accepted; the next write's resize fills the gap with zeros.
    self->m_position = std::size_t(base + offset);
    return std::int64_t(self->m_position);
}

Mp4Encoder::Mp4Encoder(int width, int height, const std::string& comment)
    : m_width(width), m_height(height) {
    // The libraries' own notes (the encoder's settings, its statistics)
    // would mix with the render's words on standard error; failures come
    // back as codes and are told once, by the caller.
    av_log_set_level(AV_LOG_QUIET);
    if (avformat_alloc_output_context2(&m_format, nullptr, "mp4", nullptr) < 0 || !m_format) {
        fail("the MP4 writer is missing");
        return;
    }
    // Finds whichever H.264 encoder the installed libavcodec offers, so its absence is a normal
    // failure to report.
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (codec == nullptr) {
        fail("no H.264 encoder is installed");
        return;
    }
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(codec);
    if (m_stream == nullptr || m_codec == nullptr) {
        fail("out of memory");
        return;
    }
    m_codec->width = width;
    m_codec->height = height;
    // The pixel format every player takes.
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->time_base = kMilliseconds;
    // Thin lines of one pixel: a fine quality keeps them sharp at little
    // cost, as little changes from frame to frame.
    av_opt_set(m_codec->priv_data, "preset", "veryfast", 0);
    // Lower values mean finer quality and larger files. The results of both settings are ignored,
    // so an encoder without these options runs with its own defaults.
    av_opt_set(m_codec->priv_data, "crf", "16", 0);
    // MP4 keeps the stream's parameter sets once in its header, not in the packets. The flag must
    // be set before avcodec_open2, which prepares them, and avcodec_parameters_from_context then
    // copies them to the stream.
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER) {
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (const int code = avcodec_open2(m_codec, codec, nullptr); code < 0) {
        fail("could not start the H.264 encoder", code);
        return;
    }
    if (const int code = avcodec_parameters_from_context(m_stream->codecpar, m_codec); code < 0) {
        fail("could not describe the video", code);
        return;
    }
    // Only a wish: avformat_write_header may choose another unit, which is why send rescales each
    // packet's times.
    m_stream->time_base = kMilliseconds;

    // Must come from av_malloc, as libavformat may replace the buffer with another and free this
    // one.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBuffer));
    m_io = buffer ? avio_alloc_context(buffer, kIoBuffer, 1, this, nullptr, &Mp4Encoder::writeOut,
                                       &Mp4Encoder::seekTo)
                  : nullptr;
    if (m_io == nullptr) {
        av_free(buffer);
        fail("out of memory");
        return;
    }
    m_format->pb = m_io;
    // Tells libavformat that the I/O context belongs to the caller.
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (!comment.empty()) {
        av_dict_set(&m_format->metadata, "comment", comment.c_str(), 0);
    }
    if (const int code = avformat_write_header(m_format, nullptr); code < 0) {
        fail("could not write the MP4's header", code);
        return;
    }
    m_headerWritten = true;

    // Both sizes are the same, so only the pixel format changes.
    m_convert = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (m_convert == nullptr || m_frame == nullptr || m_packet == nullptr) {
        fail("out of memory");
        return;
    }
    // av_frame_get_buffer works out the planes from these three fields, so they come first.
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = width;
    m_frame->height = height;
    if (const int code = av_frame_get_buffer(m_frame, 0); code < 0) {
        fail("out of memory", code);
    }
}

Mp4Encoder::~Mp4Encoder() {
    // The constructor can stop at any step, leaving later pointers null; these calls accept null.
    // m_stream is not freed here because it goes with m_format.
    sws_freeContext(m_convert);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    if (m_io != nullptr) {
        // Freed through the context, since the buffer may no longer be the one allocated, and
        // separately, since avio_context_free leaves it.
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    avformat_free_context(m_format);
}

bool Mp4Encoder::add(const std::uint8_t* bgr, std::ptrdiff_t stride, long long atMs) {
    if (!m_error.empty()) {
        return false;
    }
    // m_lastAt starts at -1, so a first frame at 0 passes. A repeated or earlier time is a lasting
    // failure, not a skipped frame.
    if (atMs <= m_lastAt) {
        return fail("frame times must grow");
    }
    // The encoder may still hold the last picture's buffer; in that case the frame gets a new one,
    // so that the conversion does not change a picture waiting to be encoded.
    if (const int code = av_frame_make_writable(m_frame); code < 0) {
        return fail("out of memory", code);
    }
    // The converter's vector code may read a few bytes past the last row:
    // it reads a copy with room to spare, not the plane's own pixels.
    const std::size_t row = std::size_t(3 * m_width);
    m_input.resize(row * std::size_t(m_height) + 64);
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(m_input.data() + row * std::size_t(y), bgr + stride * y, row);
    }
    const std::uint8_t* planes[1] = {m_input.data()};
    const int strides[1] = {int(row)};
    sws_scale(m_convert, planes, strides, 0, m_height, m_frame->data, m_frame->linesize);
    m_frame->pts = atMs;
    m_lastAt = atMs;
    return send(m_frame);
}

bool Mp4Encoder::finish(long long endMs) {
    if (!m_error.empty()) {
        return false;
    }
    // The last picture once more where the video ends, so that it is shown
    // until then.
    if (m_lastAt >= 0 && endMs > m_lastAt) {
        m_frame->pts = endMs;
        m_lastAt = endMs;
        if (!send(m_frame)) {
            return false;
        }
    }
    // A null frame tells the encoder that no more come, and send then collects the packets it held
    // back. The trailer must wait for them.
    if (!send(nullptr)) {
        return false;
    }
    if (const int code = av_write_trailer(m_format); code < 0) {
        return fail("could not end the MP4", code);
    }
    // Moves what is left in the I/O buffer into m_bytes.
    avio_flush(m_io);
    m_finished = true;
    return true;
}

bool Mp4Encoder::send(const AVFrame* frame) {
    if (const int code = avcodec_send_frame(m_codec, frame); code < 0) {
        return fail("could not encode a frame", code);
    }
    // One frame may yield no packet or several. EAGAIN means the encoder wants more input, and
    // AVERROR_EOF that it is drained after the null frame; both are a normal end.
    for (;;) {
        const int code = avcodec_receive_packet(m_codec, m_packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) {
            return true;
        }
        if (code < 0) {
            return fail("could not encode a frame", code);
        }
        // In a stream unit of 1/16000, for example, 40 ms becomes 640.
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        // Takes over the packet's data and leaves m_packet blank, ready for the next round.
        if (const int written = av_interleaved_write_frame(m_format, m_packet); written < 0) {
            return fail("could not write a frame", written);
        }
    }
}

bool Mp4Encoder::fail(const std::string& what, int code) {
    if (m_error.empty()) {
        m_error = what;
        // Callers without a library code pass the default 0 and get the bare message.
        if (code < 0) {
            char reason[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(code, reason, sizeof reason);
            m_error += std::string(": ") + reason;
        }
    }
    return false;
}
