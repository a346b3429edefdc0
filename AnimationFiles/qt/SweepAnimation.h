#pragma once

// A sweep (AnimationFiles/SweepPlan) as an animation file: each frame the
// whole closed curve for one value, drawn as the Curve facts window's
// preview draws it, in one world window that holds every frame's curve, so
// that the curve grows and shrinks rather than the scale; the value written
// in the corner. The command line's --sweep and the windows' "Save
// sweep..." both come here.

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

#include "AnimationFiles/SweepPlan.h"
#include "CurveFacts/CurveOutline.h"
#include "Settings/PanelSettings.h"

class SweepAnimation {
public:
    // The frames' side in pixels: the plane's.
    static constexpr int kSize = 600;

    SweepAnimation(const PanelSettings& settings, const SweepPlan& plan, int size = kSize);

    int frameCount() const { return int(m_outlines.size()); }
    // Frame k (0 to frameCount() - 1) as it goes into the file: 24-bit
    // pixels, at most 256 colours, as a GIF frame must have.
    QImage frame(int k) const;

    // Writes every frame to path (.gif or .mp4), whole or not at all;
    // progress, if given, hears of each frame drawn. The reason of a
    // failure, or empty.
    using Progress = std::function<void(int done, int total)>;
    QString write(const QString& path, const Progress& progress = nullptr) const;

    static bool isSweepName(const QString& path);

private:
    PanelSettings m_settings;
    SweepPlan m_plan;
    int m_size;
    std::vector<CurveOutline> m_outlines;
};
