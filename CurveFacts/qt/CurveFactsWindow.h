#pragma once

// The "Curve facts" window: what the panel's fields make of the curve,
// updated as they are typed, and how far a run has got. It only follows the
// panel's model; nothing of the panel's own behaviour depends on it.

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "CurveFacts/DrawingLoss.h"
#include "CurveFacts/FactsGuess.h"
#include "CurveFacts/FactsText.h"

class CurvePreview;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class PanelModel;
class TControl_Panel;

class CurveFactsWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the window, one of the panel's (it goes when the panel goes),
    // hidden at first; and gives the panel and the plane the action that
    // shows and hides it: F2, and the windows' right-click menu.
    static CurveFactsWindow* attach(TControl_Panel& panel);

    // The text as shown.
    QString text() const { return m_view->toPlainText(); }
    // The drawing of the closed curve under the text.
    CurvePreview* preview() const { return m_preview; }

    // What the picture loses is found by drawing the run, which needs the
    // pictures' plane; without a check the facts are the arithmetic's.
    void setDrawingCheck(DrawingCheck check);

    void toggle();
    // Rewrites the lines of the text that changed (only while shown).
    void refresh();

    // The equation of the fields' curve on the clipboard, as plain text or
    // for LaTeX (the two buttons under the text).
    void copyEquation(bool latex);
    QPushButton* copyTextButton() const { return m_copyText; }
    QPushButton* copyLatexButton() const { return m_copyLatex; }

    // "Ask first" (a check in the menus): the facts are hidden and the
    // student types a guess; once a "Setting" has been made and a run after
    // it has ended, the window shows the guess against the facts of that
    // Setting, until the next Setting hides them again.
    void setAskFirst(bool on);
    bool askingFirst() const { return m_asking; }
    bool factsHidden() const { return m_asking && !m_revealed; }
    QLineEdit* lobesGuess() const { return m_lobesGuess; }
    QLineEdit* turnsGuess() const { return m_turnsGuess; }
    QComboBox* kindGuess() const { return m_kindGuess; }

protected:
    // However it is shown, it shows the facts as they are now.
    void showEvent(QShowEvent* event) override;
    // Closing the window by its frame hides it like F2 does.
    void hideEvent(QHideEvent* event) override;

private:
    explicit CurveFactsWindow(TControl_Panel& panel);

    // The exact facts are worked out here, once for each change of the
    // fields or switches and once for each "Setting"; a step only moves the
    // run's line.
    void factsChanged();
    void settingDone();
    void stepMade();
    QString composeFacts() const;
    QString runLine() const;
    void showRun();
    FactsGuess guess() const;
    void showOrHideFacts();

    PanelModel& m_model;
    QPlainTextEdit* m_view = nullptr;
    CurvePreview* m_preview = nullptr;
    QAction* m_toggle = nullptr;
    QAction* m_ask = nullptr;
    QPushButton* m_copyText = nullptr;
    QPushButton* m_copyLatex = nullptr;
    QWidget* m_guessBox = nullptr;
    QLineEdit* m_lobesGuess = nullptr;
    QLineEdit* m_turnsGuess = nullptr;
    QComboBox* m_kindGuess = nullptr;
    bool m_asking = false;
    bool m_revealed = false;
    // A Setting has been made while asking: the run after it reveals.
    bool m_settingWhileAsking = false;
    // The guess against the last Setting's facts, when revealed.
    QString m_guessText;
    DrawingCheck m_drawingCheck;
    // The facts of the fields as they stand, and as the last "Setting" read
    // them (empty before the first).
    std::vector<FactLine> m_now;
    std::vector<FactLine> m_atSetting;
    // The text above the run's line, as last composed.
    QString m_factsText;
    // When the run's line was last shown.
    QElapsedTimer m_runShown;
    // Not worked out since the fields or the last "Setting" changed: the
    // window was hidden then.
    bool m_stale = true;
    bool m_atSettingStale = true;
    double m_rolledAtSetting = 0;
    // A "Start" has finished since the last "Setting".
    bool m_ranSinceSetting = false;
};
