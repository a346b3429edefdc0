#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "AnimationFiles/AnimationOptions.h"
#include "PictureFiles/PictureGeometry.h"
#include "PictureFiles/PlotterPage.h"
#include "PictureFiles/TraceRecord.h"
#include "PictureFiles/qt/PosterPicture.h"
#include "Settings/PanelSettings.h"

class QAction;
class QPrinter;
class QWidget;
class PanelModel;
class TControl_Panel;

// Save, copy, print and open for the panel and its plane: the actions with
// their shortcuts and right-click entries on both windows, files dropped on
// either, and the operations behind them without their dialogs.
class PictureActions : public QObject {
    Q_OBJECT
public:
    explicit PictureActions(TControl_Panel& panel);
    ~PictureActions() override;

    // Each returns the reason of a failure, or an empty string; none shows a
    // dialog or a box.
    QString save(const QString& path); // .svg as geometry, else PNG
    // The picture on the plane drawn anew as a poster (.svg or PNG), and the
    // curve of the picture's settings alone on a plotter's page (.svg).
    QString savePoster(const QString& path, const PosterPicture::Options& options);
    QString savePlotter(const QString& path, PlotterPage::Paper paper);
    QString openSettings(const QString& path); // fills the fields and toggles
    QString print(QPrinter& printer);
    void copy();
    // The run of the picture's settings as a GIF or an MP4 (by the name's
    // suffix), made off screen with the frames the plane shows. stepDone
    // hears of every step (made, of how many); when it answers false the
    // making stops, nothing is written and the answer is empty too.
    using StepDone = std::function<bool(long long done, long long expected)>;
    QString saveAnimation(const QString& path, const AnimationOptions& options,
                          const StepDone& stepDone = {});
    // What the animation dialog starts from: the slider's pause.
    AnimationOptions animationDefaults() const;

    // What the file dialog offers: "epitrochoid-R16-r4-p1.5.png" and so on.
    QString suggestedName(const QString& extension) const;
    // The settings and what they draw, as printed under the picture.
    QString caption() const;
    PictureGeometry geometry() const;
    // The trace since the last Setting, as the panel keeps it.
    const TraceRecord& trace() const;

    QAction* saveAction = nullptr;
    QAction* animationAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* printAction = nullptr;
    QAction* openAction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SaveFormat {
        QString filter;
        QString suffix;
    };
    // The name a save dialog was given, with a suffix of one of the formats
    // (the first is offered first), a taken name agreed to; empty when the
    // user gave up. Remembers its folder. chosen, when given, is set to the
    // index of the format chosen.
    QString askSaveName(QWidget* parent, const QString& title, const QList<SaveFormat>& formats,
                        int* chosen = nullptr);
    void saveWithDialog(QWidget* parent);
    void saveAnimationWithDialog(QWidget* parent);
    void printWithDialog(QWidget* parent);
    void openWithDialog(QWidget* parent);
    void openAndReport(const QString& path);
    QWidget* activeWindow() const;

    // What the picture on the plane was drawn from: the fields and switches
    // as they were at the last "Setting", whatever has been typed since.
    // Before the first "Setting" the plane is blank and the fields as they
    // are stand for it.
    PanelSettings drawnSettings() const;

    PanelModel& m_model;
    QString m_folder;
    bool m_makingAnimation = false;
};
