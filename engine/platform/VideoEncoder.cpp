/*
 * Turns RGBA pictures into a compressed video file with FFmpeg. Open picks an encoder, sets up the
 * container and writes its header; Add scales and converts one picture, sends it to the codec and
 * writes whatever packets are ready; Finish flushes the codec and writes the trailer. A non-null
 * codec pointer is what marks the encoder as open, and Close resets everything so the object can
 * be opened again.
 */
#include "engine/platform/VideoEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Choice {
    const char* encoder;
    const char* container;
    const char* extension;
};

// In order of preference: Best takes the first encoder the linked FFmpeg offers, and the container
// and extension go with it.
constexpr Choice kChoices[] = {
    {"libvpx-vp9", "webm", ".webm"},
    {"libvpx", "webm", ".webm"},
    {"libx264", "mp4", ".mp4"},
};

const Choice* Best() {
    av_log_set_level(AV_LOG_ERROR);  // the encoders' chatter stays out of the game's log
    for (const Choice& c : kChoices) {
        if (avcodec_find_encoder_by_name(c.encoder))
            return &c;
    }
    return nullptr;
}

}  // namespace

struct VideoEncoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scale = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int sourceWidth = 0, sourceHeight = 0;
    // Time of the last accepted picture; -1 lets a first picture at 0 through.
    std::int64_t lastMillis = -1;

    // Moves finished packets from the codec to the file. EAGAIN means the codec wants more input
    // and EOF that the flush is complete, so both end the loop as success.
    bool Drain() {
        while (true) {
            const int r = avcodec_receive_packet(codec, packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
                return true;
            if (r < 0)
                return false;
            // Timestamps leave the codec in milliseconds, but the muxer may pick its own unit when
            // the header is written. With a stream unit of 1/16000, 500 becomes 8000.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int w = av_interleaved_write_frame(format, packet);
            av_packet_unref(packet);
            if (w < 0)
                return false;
        }
    }

    // Copes with a half-built state, since Open calls it after a failure at any step; the frees
    // accept null.
    void Close() {
        sws_freeContext(scale);
        scale = nullptr;
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
        // The stream belongs to the format context and went with it, so just the pointer is
        // cleared.
        stream = nullptr;
        lastMillis = -1;
    }
};

VideoEncoder::VideoEncoder() : impl_(std::make_unique<Impl>()) {}

VideoEncoder::~VideoEncoder() {
    Finish();
}

std::string VideoEncoder::Extension() {
    const Choice* best = Best();
    return best ? best->extension : "";
}

bool VideoEncoder::Open(const std::filesystem::path& file, int width, int height,
                        const std::map<std::string, std::string>& metadata) {
    // Ends a recording still in progress before its state is reused.
    Finish();
    const Choice* best = Best();
    // 4:2:0 colour stores one chroma sample per 2×2 pixels, so sizes are rounded down to even: 481
    // becomes 480, and 1 becomes 0 and is refused below.
    width &= ~1;
    height &= ~1;
    if (!best || width < 2 || height < 2)
        return false;
    Impl& m = *impl_;
    const std::string name = file.string();
    bool ok = avformat_alloc_output_context2(&m.format, nullptr, best->container, name.c_str()) >= 0;
    const AVCodec* encoder = avcodec_find_encoder_by_name(best->encoder);
    ok = ok && encoder && (m.stream = avformat_new_stream(m.format, nullptr)) &&
         (m.codec = avcodec_alloc_context3(encoder));
    if (ok) {
        m.codec->width = width;
        m.codec->height = height;
        m.codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // A unit of 1/1000 second lets Add use its milliseconds directly as timestamps.
        m.codec->time_base = AVRational{1, 1000};
        m.codec->framerate = AVRational{30, 1};
        m.codec->gop_size = 60;
        m.codec->bit_rate = 1500000;
        // Some containers keep the codec headers once in the file header, not in the stream; the
        // flag has to be set before the codec is opened.
        if (m.format->oformat->flags & AVFMT_GLOBALHEADER)
            m.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        // Fast enough to keep up with the game on one core.
        av_dict_set(&options, "deadline", "realtime", 0);
        // One option set serves all the encoders: avcodec_open2 leaves the names it does not know
        // in the dictionary, which is then freed.
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "row-mt", "1", 0);
        av_dict_set(&options, "preset", "ultrafast", 0);
        ok = avcodec_open2(m.codec, encoder, &options) >= 0;
        av_dict_free(&options);
    }
    // Copied after opening, because opening can fill in header data the container needs.
    ok = ok && avcodec_parameters_from_context(m.stream->codecpar, m.codec) >= 0;
    if (ok) {
        m.stream->time_base = m.codec->time_base;
        for (const auto& [key, value] : metadata)
            av_dict_set(&m.format->metadata, key.c_str(), value.c_str(), 0);
        ok = avio_open(&m.format->pb, name.c_str(), AVIO_FLAG_WRITE) >= 0 &&
             avformat_write_header(m.format, nullptr) >= 0;
    }
    ok = ok && (m.frame = av_frame_alloc()) && (m.packet = av_packet_alloc());
    if (ok) {
        m.frame->format = AV_PIX_FMT_YUV420P;
        m.frame->width = width;
        m.frame->height = height;
        ok = av_frame_get_buffer(m.frame, 0) >= 0;
    }
    // Also deletes the partly written file, so a failed start leaves no broken video behind.
    if (!ok) {
        Log::Warn("recording: cannot start ", name, " with ", best->encoder);
        m.Close();
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return ok;
}

bool VideoEncoder::Add(const std::uint8_t* rgba, int width, int height, std::int64_t millis) {
    Impl& m = *impl_;
    // Timestamps must rise strictly, so a picture with the same or an earlier time is refused.
    if (!m.codec || !rgba || width < 1 || height < 1 || millis <= m.lastMillis)
        return false;
    // The converter is rebuilt when the source size changes, for example on a window resize; the
    // output size stays as opened.
    if (!m.scale || width != m.sourceWidth || height != m.sourceHeight) {
        sws_freeContext(m.scale);
        m.scale = sws_getContext(width, height, AV_PIX_FMT_RGBA, m.codec->width, m.codec->height,
                                 AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        m.sourceWidth = width;
        m.sourceHeight = height;
    }
    // The codec may still hold the previous picture's buffer, so the frame gets a fresh one if it
    // is shared.
    if (!m.scale || av_frame_make_writable(m.frame) < 0)
        return false;
    const std::uint8_t* planes[1] = {rgba};
    // Rows are expected without padding, four bytes a pixel: 480 pixels make 1920 bytes.
    const int strides[1] = {width * 4};
    sws_scale(m.scale, planes, strides, 0, height, m.frame->data, m.frame->linesize);
    m.frame->pts = millis;
    m.lastMillis = millis;
    return avcodec_send_frame(m.codec, m.frame) >= 0 && m.Drain();
}

void VideoEncoder::Finish() {
    Impl& m = *impl_;
    if (!m.codec)
        return;
    // A null frame tells the codec no more input is coming; Drain then collects the pictures it
    // was still holding, which must be written before the trailer.
    avcodec_send_frame(m.codec, nullptr);
    m.Drain();
    av_write_trailer(m.format);
    m.Close();
}

bool VideoEncoder::isOpen() const {
    return impl_->codec != nullptr;
}

int VideoEncoder::width() const {
    return impl_->codec ? impl_->codec->width : 0;
}

int VideoEncoder::height() const {
    return impl_->codec ? impl_->codec->height : 0;
}

}  // namespace engine
