#pragma once

// The "Curve facts" window: what the panel's fields make of the curve,
// updated as they are typed, and how far a run has got. It only watches the
// panel; nothing of the panel's own behaviour depends on it.

#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "Settings/PanelSettings.h"

class QAction;
class TControl_Panel;

class CurveFactsWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the panel's (it goes when the panel goes), hidden at first.
    explicit CurveFactsWindow(TControl_Panel& panel);

    // Creates the window and gives the panel and the plane the action that
    // shows and hides it: F2, and the windows' right-click menu.
    static CurveFactsWindow* attach(TControl_Panel& panel);

    // The text as shown.
    QString text() const { return m_view->toPlainText(); }

    void toggle();
    // Reads the panel again and rewrites the text where it changed.
    void refresh();

protected:
    // Closing the window by its frame hides it like F2 does.
    void hideEvent(QHideEvent* event) override;

private:
    QString composeText() const;

    TControl_Panel& m_panel;
    QPlainTextEdit* m_view = nullptr;
    QAction* m_toggle = nullptr;
    QTimer m_poll;
    // The fields as the last "Setting" read them, none before the first.
    std::optional<PanelSettings> m_lastSetting;
    double m_rolledAtSetting = 0;
    // A "Start" has finished since the last "Setting".
    bool m_ranSinceSetting = false;
};
