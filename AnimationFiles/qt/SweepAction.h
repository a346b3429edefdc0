#pragma once

#include <QAction>

class TControl_Panel;
struct SweepPlan;

// "Save sweep...", in both windows' right-click menus: the dialog's sweep of
// the fields as they stand (the panel's model), written by the command
// line's own --sweep code.
class SweepAction : public QAction {
    Q_OBJECT
public:
    static SweepAction* attach(TControl_Panel& panel);

    // The sweep of the model's fields into path; the reason of a failure,
    // or empty.
    QString save(const SweepPlan& plan, const QString& path);

private:
    explicit SweepAction(TControl_Panel& panel);
    void saveWithDialog();

    TControl_Panel& m_panel;
};
