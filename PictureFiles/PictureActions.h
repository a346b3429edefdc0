#pragma once

#include <QObject>
#include <QString>

#include "PictureFiles/PictureGeometry.h"
#include "PictureFiles/TraceRecord.h"
#include "Settings/PanelSettings.h"

class QAction;
class QPrinter;
class QWidget;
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
    QString save(const QString& path);         // .svg as geometry, else PNG
    QString openSettings(const QString& path); // fills the fields and toggles
    QString print(QPrinter& printer);
    void copy();

    // What the file dialog offers: "epitrochoid-R16-r4-p1.5.png" and so on.
    QString suggestedName(const QString& extension) const;
    // The settings and what they draw, as printed under the picture.
    QString caption() const;
    PictureGeometry geometry() const;
    const TraceRecord& trace() const { return m_trace; }

    QAction* saveAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* printAction = nullptr;
    QAction* openAction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveWithDialog(QWidget* parent);
    void printWithDialog(QWidget* parent);
    void openWithDialog(QWidget* parent);
    void openAndReport(const QString& path);
    QWidget* activeWindow() const;

    // What the picture on the plane was drawn from: the fields and switches
    // as they were at the last "Setting", whatever has been typed since.
    // Before the first "Setting" the plane is blank and the fields as they
    // are stand for it.
    PanelSettings drawnSettings() const;

    TControl_Panel& m_panel;
    TraceRecord m_trace;
    QString m_folder;
};
