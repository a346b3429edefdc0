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

    // The world window every frame shows: the box of all their curves.
    struct Box {
        double left = 0;
        double right = 0;
        double bottom = 0;
        double top = 0;
    };
    const Box& box() const { return m_box; }

    int frameCount() const { return int(m_outlines.size()); }
    // Frame k (0 to frameCount() - 1) as it goes into the file: the curve of
    // its settings and its label, drawn by drawFrame.
    QImage frame(int k) const;

    // The whole closed curve of the settings in the box, the label above
    // it: 24-bit pixels (B, G, R), at most 256 colours, as a GIF frame must
    // have.
    static QImage drawFrame(const PanelSettings& settings, const QString& label, const Box& box,
                            int size);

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
    Box m_box;
};
