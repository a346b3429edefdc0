/*
 * Chooses the kind of animation from the file name's suffix alone, the text after the last dot in
 * any case of letters: "run.GIF" gives a GifAnimation, "run.mp4" an Mp4Animation.
 */
#include "AnimationFiles/qt/RunAnimation.h"

#include <QFileInfo>

#include "AnimationFiles/qt/GifAnimation.h"
#include "AnimationFiles/qt/Mp4Animation.h"

namespace {

bool hasSuffix(const QString& path, QLatin1String suffix) {
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace

bool RunAnimation::isAnimationName(const QString& path) {
    return hasSuffix(path, QLatin1String("gif")) || hasSuffix(path, QLatin1String("mp4"));
}

std::unique_ptr<RunAnimation> RunAnimation::forFile(const QString& path, RenderPlane& plane,
                                                    const AnimationOptions& options,
                                                    const std::vector<SettingsEntry>& settings) {
    // The suffixes here and in isAnimationName must stay the same, or an accepted name would get
    // null.
    if (hasSuffix(path, QLatin1String("gif"))) {
        return std::make_unique<GifAnimation>(plane, options, settings);
    }
    if (hasSuffix(path, QLatin1String("mp4"))) {
        return std::make_unique<Mp4Animation>(plane, options, settings);
    }
    return nullptr;
}
