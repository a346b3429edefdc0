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

SweepAnimation::SweepAnimation(const PanelSettings& settings, const SweepPlan& plan, int size)
    : m_settings(settings), m_plan(plan), m_size(size) {
    m_outlines.reserve(std::size_t(plan.frames));
    for (int k = 0; k < plan.frames; ++k) {
        const PanelSettings s = plan.frameSettings(settings, k);
        m_outlines.push_back(outlineOfCurve(s, computeCurveFacts(s)));
    }
    // One world window for all: the box of every frame's drawing.
    bool any = false;
    double left = 0, right = 0, bottom = 0, top = 0;
    for (const CurveOutline& o : m_outlines) {
        if (o.points.empty()) {
            continue;
        }
        left = any ? std::min(left, o.left) : o.left;
        right = any ? std::max(right, o.right) : o.right;
        bottom = any ? std::min(bottom, o.bottom) : o.bottom;
        top = any ? std::max(top, o.top) : o.top;
        any = true;
    }
    for (CurveOutline& o : m_outlines) {
        if (!o.points.empty()) {
            o.left = left;
            o.right = right;
            o.bottom = bottom;
            o.top = top;
        }
    }
}

QImage SweepAnimation::frame(int k) const {
    QImage image(m_size, m_size, QImage::Format_RGB32);
    {
        CurvePreview preview;
        preview.setOutline(m_outlines[std::size_t(k)]);
        QPainter painter(&image);
        // The label's line is kept free of the drawing.
        const qreal labelHeight = std::max(20, m_size / 20);
        painter.fillRect(image.rect(), Qt::white);
        preview.paintPreview(painter, QRectF(0, labelHeight, m_size, m_size - labelHeight));
        QFont font = preview.font();
        font.setPixelSize(int(labelHeight * 0.7));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(labelHeight / 4, 0, m_size, labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(m_plan.label(k)));
    }
    // The preview's smooth lines blend their colours into many more where
    // they cross: a GIF frame holds 256 at most. A frame that has more takes
    // Qt's fixed colour cube, without dithering's noise.
    const QImage indexed =
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return indexed.convertToFormat(QImage::Format_BGR888);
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
            before = now;
            tell(k + 1);
        }
        if (!gif->finish(SweepPlan::kHoldMs)) {
            return QString::fromStdString(gif->error());
        }
        bytes = gif->bytes();
    } else if (hasSuffix(path, QLatin1String("mp4"))) {
        const std::unique_ptr<Mp4Frames> mp4 = encoders->mp4(m_size, m_size, note);
        for (int k = 0; k < total && mp4->error().empty(); ++k) {
            const QImage now = frame(k);
            mp4->add(now.constBits(), now.bytesPerLine(), (long long)k * SweepPlan::kFrameMs);
            tell(k + 1);
        }
        const long long end = (long long)(total - 1) * SweepPlan::kFrameMs + SweepPlan::kHoldMs;
        if (!mp4->finish(end)) {
            return QString::fromStdString(mp4->error());
        }
        bytes = mp4->bytes();
    } else {
        return QStringLiteral("a sweep is saved as .gif or .mp4");
    }
    return WholeFile::write(path,
                            QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size())));
}
