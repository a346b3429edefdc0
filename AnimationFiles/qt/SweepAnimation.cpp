/*
 * Computes the curve outline of every frame up front, finds the one box that holds them all, and
 * then draws and encodes the frames one after another. The two passes are needed because no frame
 * can be scaled before the last curve is known. frame and drawFrame share drawOutline, so a
 * picture drawn alone matches one in the file when the settings, label, box and size are the same.
 * write picks the encoder by suffix and hands over the finished bytes in a single call.
 */
#include "AnimationFiles/qt/SweepAnimation.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

#include "AnimationFiles/AnimationEncoders.h"
#include "AnimationFiles/qt/EncoderModule.h"
#include "CurveFacts/qt/CurvePreview.h"
#include "PictureFiles/SettingsText.h"
#include "ui/WholeFile.h"

namespace {

bool hasSuffix(const QString& path, QLatin1String suffix) {
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// The settings, and the sweep in a line of its own, for the file's comment.
std::string comment(const PanelSettings& settings, const SweepPlan& plan) {
    std::vector<SettingsEntry> entries = SettingsText::entries(settings, RC_VERSION);
    // One value made of the field's key and both ends, joined by colons as key:from:to.
    entries.push_back({"sweep", std::string(fieldRow(plan.field).key) + ":" +
                                    SettingsText::encodeValue(plan.from) + ":" +
                                    SettingsText::encodeValue(plan.to)});
    entries.push_back({"frames", std::to_string(plan.frames)});
    return SettingsText::asLines(entries);
}

} // namespace

bool SweepAnimation::isSweepName(const QString& path) {
    return hasSuffix(path, QLatin1String("gif")) || hasSuffix(path, QLatin1String("mp4"));
}

namespace {

// The outline comes by value: its bounds are overwritten here, and the stored outlines must keep
// their own.
QImage drawOutline(CurveOutline outline, const QString& label, const SweepAnimation::Box& box,
                   int size) {
    // An outline without points keeps its own bounds, as the box was not made from it either.
    if (!outline.points.empty()) {
        outline.left = box.left;
        outline.right = box.right;
        outline.bottom = box.bottom;
        outline.top = box.top;
    }
    QImage image(size, size, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is converted below.
        CurvePreview preview;
        preview.setOutline(std::move(outline));
        QPainter painter(&image);
        // The label's line is kept free of the drawing.
        const int labelHeight = std::max(20, size / 20);
        painter.fillRect(image.rect(), Qt::white);
        preview.paintPreview(painter, QRectF(0, labelHeight, size, size - labelHeight * 1.5));
        QFont font = preview.font();
        font.setPixelSize(labelHeight * 7 / 10);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(labelHeight / 4.0, 0, size, labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    // The preview's smooth lines blend their colours into many more where
    // they cross: a GIF frame holds 256 at most. A frame that has more takes
    // Qt's fixed colour cube, without dithering's noise.
    const QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // Back to three bytes a pixel, the layout the encoders are fed. The colours still number at
    // most 256, as they come from the indexed image's table.
    return indexed.convertToFormat(QImage::Format_BGR888);
}

} // namespace

SweepAnimation::SweepAnimation(const PanelSettings& settings, const SweepPlan& plan, int size)
    : m_settings(settings), m_plan(plan), m_size(size) {
    m_outlines.reserve(std::size_t(plan.frames));
    for (int k = 0; k < plan.frames; ++k) {
        const PanelSettings s = plan.frameSettings(settings, k);
        m_outlines.push_back(outlineOfCurve(s, computeCurveFacts(s)));
    }
    bool any = false;
    // Curves without points are skipped. The first one with points sets the box outright: starting
    // from the zeros would stretch a box from 2 to 4 down to 0. If none has points the box stays
    // zero, and drawOutline does not use it.
    for (const CurveOutline& o : m_outlines) {
        if (o.points.empty()) {
            continue;
        }
        m_box.left = any ? std::min(m_box.left, o.left) : o.left;
        m_box.right = any ? std::max(m_box.right, o.right) : o.right;
        m_box.bottom = any ? std::min(m_box.bottom, o.bottom) : o.bottom;
        m_box.top = any ? std::max(m_box.top, o.top) : o.top;
        any = true;
    }
}

QImage SweepAnimation::drawFrame(const PanelSettings& settings, const QString& label,
                                 const Box& box, int size) {
    return drawOutline(outlineOfCurve(settings, computeCurveFacts(settings)), label, box, size);
}

// k is not checked, so it must lie within 0 to frameCount() - 1.
QImage SweepAnimation::frame(int k) const {
    return drawOutline(m_outlines[std::size_t(k)], QString::fromStdString(m_plan.label(k)), m_box,
                       m_size);
}

QString SweepAnimation::write(const QString& path, const Progress& progress) const {
    QString error;
    const AnimationEncoders* encoders = EncoderModule::encoders(&error);
    if (encoders == nullptr) {
        return error;
    }
    const std::string note = comment(m_settings, m_plan);
    const int total = frameCount();
    const auto tell = [&](int done) {
        if (progress) {
            progress(done, total);
        }
    };
    std::vector<std::uint8_t> bytes;
    if (hasSuffix(path, QLatin1String("gif"))) {
        const std::unique_ptr<GifFrames> gif = encoders->gif(m_size, m_size, note);
        QImage before;
        // An error in the encoder stops the drawing early; finish is still called, and its result
        // decides whether the error is returned.
        for (int k = 0; k < total && gif->error().empty(); ++k) {
            const QImage now = frame(k);
            // What stays as the frame before left it is left transparent:
            // runs of it pack far better.
            IndexedFrame::Result indexed = IndexedFrame::fromBgr(
                now.constBits(), now.bytesPerLine(), 0, 0, m_size, m_size,
                before.isNull() ? nullptr : before.constBits(), before.bytesPerLine());
            if (!indexed.error.empty()) {
                return QString::fromStdString(indexed.error);
            }
            gif->add(std::move(indexed.frame), (long long)k * SweepPlan::kFrameMs);
            // Only a reference to the shared pixels is kept; nothing is copied.
            before = now;
            tell(k + 1);
        }
        if (!gif->finish(SweepPlan::kHoldMs)) {
            return QString::fromStdString(gif->error());
        }
        // Kept outside the branch, since the encoder is destroyed at the end of it.
        bytes = gif->bytes();
    } else if (hasSuffix(path, QLatin1String("mp4"))) {
        const std::unique_ptr<Mp4Frames> mp4 = encoders->mp4(m_size, m_size, note);
        for (int k = 0; k < total && mp4->error().empty(); ++k) {
            const QImage now = frame(k);
            mp4->add(now.constBits(), now.bytesPerLine(), (long long)k * SweepPlan::kFrameMs);
            tell(k + 1);
        }
        // The video's finish takes the moment it ends, where the GIF's takes only the length of
        // the hold. Three frames start at 0, 1 and 2 times kFrameMs, so the end is 2 * kFrameMs +
        // kHoldMs.
        const long long end = (long long)(total - 1) * SweepPlan::kFrameMs + SweepPlan::kHoldMs;
        if (!mp4->finish(end)) {
            return QString::fromStdString(mp4->error());
        }
        bytes = mp4->bytes();
    } else {
        return QStringLiteral("a sweep is saved as .gif or .mp4");
    }
    // The QByteArray only points at the bytes, which live until write returns.
    return WholeFile::write(path,
                            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size())));
}
