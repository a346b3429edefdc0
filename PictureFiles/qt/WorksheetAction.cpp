/*
 * Adds the worksheet entry to the panel's actions and carries it from a click to paper. A click
 * opens the print dialog; once that is accepted, a random seed goes through print() to sheet(),
 * which takes the curve from the panel's model, and WorksheetPrinter lays the sheet out. A failure
 * comes back along the same path as text and is shown to the user, an empty string meaning
 * success.
 */
#include "PictureFiles/qt/WorksheetAction.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "PictureFiles/qt/WorksheetPrinter.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

// The model is dereferenced here and kept by reference, so the panel must have it before attach()
// is called.
WorksheetAction::WorksheetAction(TControl_Panel& panel) : QObject(&panel), m_model(*panel.model()) {
    QAction* action = panelActions(panel).add("print-worksheet", new QAction(this));
    ui::Application::connectHandler(action, &QAction::triggered, this, [this] {
        // The dialog opens over whichever window is in use, and over the panel's when none is
        // active.
        QWidget* active = QApplication::activeWindow();
        printWithDialog(active ? active : m_model.panelWindow());
    });
}

WorksheetAction* WorksheetAction::attach(TControl_Panel& panel) {
    return new WorksheetAction(panel);
}

Worksheet WorksheetAction::sheet(std::uint64_t seed) const {
    const PanelSettings shown = m_model.lastSetting().value_or(m_model.settings());
    const CurveFacts facts = computeCurveFacts(shown);
    std::vector<PanelSettings> given;
    // A curve that has no shape, does not close or has no lobes is left out: given stays empty,
    // and Worksheet::make has just the count and the seed to go by.
    if (facts.hasShape() && facts.closes && facts.lobes != "0") {
        given.push_back(shown);
    }
    return Worksheet::make(given, Worksheet::kDefaultCount, seed);
}

QString WorksheetAction::print(QPrinter& printer, std::uint64_t seed) const {
    return WorksheetPrinter::print(printer, sheet(seed));
}

void WorksheetAction::printWithDialog(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("worksheet"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print worksheet"));
    // As Print does: the dialog's own field, so that the default printer
    // stays chosen.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        file->setText(QDir::current().filePath(QStringLiteral("worksheet.pdf")));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The upper bound is exclusive, so seeds run from 1 to 999999.
    const auto seed = QRandomGenerator::global()->bounded(1U, 1000000U);
    const QString error = print(printer, seed);
    if (error.isEmpty()) {
        return;
    }
    // The message names a file when the output is a PDF with a name, and speaks of printing alone
    // otherwise.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    ui::Application::showError(
        toFile ? tr("Could not print to %1: %2").arg(printer.outputFileName(), error)
               : tr("Could not print: %1").arg(error));
}
