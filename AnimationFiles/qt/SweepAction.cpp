/*
 * Joins the sweep dialog to the code that draws and writes the sweep. Triggering the action opens
 * the dialog on the model's current settings, reads a plan from it, asks before replacing a file
 * and then calls save. Failures travel as text, and the empty string means success.
 */
#include "AnimationFiles/qt/SweepAction.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "AnimationFiles/qt/SweepAnimation.h"
#include "AnimationFiles/qt/SweepDialog.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Graph2d_2006/FloatCheck.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

SweepAction::SweepAction(TControl_Panel& panel) : QAction(&panel), m_panel(panel) {
    ui::Application::connectHandler(this, &QAction::triggered, this, [this] { saveWithDialog(); });
}

SweepAction* SweepAction::attach(TControl_Panel& panel) {
    // The panel is the action's parent, so Qt deletes the action with it.
    auto* action = new SweepAction(panel);
    panelActions(panel).add("save-sweep", action);
    return action;
}

QString SweepAction::save(const SweepPlan& plan, const QString& path) {
    if (!SweepAnimation::isSweepName(path)) {
        return tr("a sweep is saved as .gif or .mp4");
    }
    try {
        // Both the constructor, which computes every curve, and write run inside the try, so a
        // FloatError from either becomes the returned reason.
        return SweepAnimation(m_panel.model()->settings(), plan).write(path);
    } catch (const FloatError& e) {
        return QString::fromUtf8(e.what());
    }
}

void SweepAction::saveWithDialog() {
    // Taken before the dialog opens, so that the later question has the same parent as the dialog.
    QWidget* parent = QApplication::activeWindow();
    SweepDialog dialog(parent, m_panel.model()->settings());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::string problem;
    // The dialog has closed but still exists, so its fields can be read.
    const std::optional<SweepPlan> plan = dialog.plan(&problem);
    QString error = plan ? QString() : QString::fromStdString(problem);
    // Typed rather than chosen in the file dialog, which asks itself: an
    // existing file is replaced only when the user says so.
    if (plan && QFileInfo::exists(dialog.fileName()) &&
        QMessageBox::question(parent, tr("Save sweep"),
                              tr("%1 already exists. Replace it?").arg(dialog.fileName())) !=
            QMessageBox::Yes) {
        return;
    }
    if (plan) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        error = save(*plan, dialog.fileName());
        QGuiApplication::restoreOverrideCursor();
    }
    // A plan that could not be read and a save that failed are both reported here.
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not save the sweep: %1").arg(error));
    }
}
