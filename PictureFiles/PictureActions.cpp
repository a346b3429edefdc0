/*
 * Connects the panel and its plane to files, the clipboard and the printer. Menu entries,
 * shortcuts and dropped files lead to dialog or reporting methods, which call the plain operations
 * and show any error text these return. Saved entries, suggested names and captions all draw on
 * drawnSettings(), so they agree with each other even after a field has been edited. The trace
 * record fills as an observer of the panel and supplies the curve for SVG output, while PNG,
 * clipboard and print use the canvas image. The dialogs for saving and opening share one
 * remembered folder.
 */
#include "PictureFiles/PictureActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsText.h"
#include "PictureFiles/PicturePrinter.h"
#include "PictureFiles/PictureReader.h"
#include "PictureFiles/PictureWriter.h"
#include "ui/Application.h"

namespace {

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// Gives the local path of the first URL dragged, or an empty string when there is none or it is
// not a local file. Further URLs are ignored. The event filter takes the empty string to mean that
// the drag is not its concern.
QString droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty()) {
        return {};
    }
    const QUrl url = mime->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

PictureActions::PictureActions(TControl_Panel& panel) : m_panel(panel) {
    // The panel is handed a pointer to a member of this object, so the destructor has to withdraw
    // it, and the panel has to outlive this object.
    m_panel.setTraceObserver(&m_trace);
    m_folder = QDir::currentPath();

    QWidget* plane = m_panel.Draw2D.get();
    // Builds an action whose slot runs inside the application's guard, so that an exception from
    // it is handled there and does not travel through Qt's signal delivery. The active window is
    // looked up at the moment of triggering and becomes the dialog's parent.
    auto action = [this](const QString& text, QKeySequence keys, auto slot) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, slot] {
            ui::Application::guard([this, slot] { (this->*slot)(activeWindow()); });
        });
        return a;
    };
    saveAction = action(tr("Save picture..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                        &PictureActions::saveWithDialog);
    printAction = action(tr("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                         &PictureActions::printWithDialog);
    openAction = action(tr("Open settings..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                        &PictureActions::openWithDialog);
    // Only on the plane: in the panel's fields Ctrl+C copies text.
    copyAction = new QAction(tr("Copy picture"), this);
    copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copyAction->setShortcutContext(Qt::WindowShortcut);
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });

    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // The same action objects are added to both windows, so each shortcut works in whichever of
    // them is active. The separator appears only where a window already had entries of its own to
    // set apart.
    for (QWidget* window : {static_cast<QWidget*>(&m_panel), plane}) {
        window->setContextMenuPolicy(Qt::ActionsContextMenu);
        if (!window->actions().isEmpty()) {
            window->addAction(separator);
        }
        window->addAction(saveAction);
        if (window == plane) {
            window->addAction(copyAction);
        }
        window->addAction(printAction);
        window->addAction(openAction);
        window->setAcceptDrops(true);
        window->installEventFilter(this);
    }
    // A line edit takes a dropped file's name as text; a picture dropped on
    // it opens instead.
    for (QLineEdit* edit : m_panel.findChildren<QLineEdit*>()) {
        // The search covers the line edits that exist now; one added to the panel later would need
        // the filter installed separately.
        edit->installEventFilter(this);
    }
}

PictureActions::~PictureActions() {
    m_panel.setTraceObserver(nullptr);
}

// Qt reports no active window when none of the application's windows has the focus; the panel then
// serves as the parent.
QWidget* PictureActions::activeWindow() const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : static_cast<QWidget*>(&m_panel);
}

PanelSettings PictureActions::drawnSettings() const {
    const PanelModel& model = *m_panel.model();
    return model.lastSetting().value_or(model.settings());
}

QString PictureActions::suggestedName(const QString& extension) const {
    return fromStd(SettingsText::suggestedFileName(drawnSettings(), extension.toStdString()));
}

PictureGeometry PictureActions::geometry() const {
    TDraw2D& plane = *m_panel.Draw2D;
    return PictureGeometry::of(m_panel.state, plane.X1, plane.X2, plane.Y1, plane.Y2,
                               plane.canvas().width(), m_trace);
}

// The suffix alone picks the format, in either case of letters: "a.SVG" is written as geometry,
// while "a.jpg" or a bare "a" becomes a PNG. Both formats carry the same settings entries, which
// openSettings() can read back.
QString PictureActions::save(const QString& path) {
    const auto entries = SettingsText::entries(drawnSettings(), RC_VERSION);
    if (PictureWriter::isSvgName(path)) {
        return PictureWriter::writeSvg(path, geometry(), entries);
    }
    return PictureWriter::writePng(path, m_panel.Draw2D->canvas().image(), entries);
}

QString PictureActions::openSettings(const QString& path) {
    const SettingsText::Parsed parsed = PictureReader::readSettings(path);
    // A file without usable settings returns here, before the model is touched, so the panel keeps
    // its present values.
    if (!parsed.settings) {
        return fromStd(parsed.error);
    }
    m_panel.model()->apply(*parsed.settings);
    return {};
}

void PictureActions::copy() {
    QApplication::clipboard()->setImage(m_panel.Draw2D->canvas().image());
}

QString PictureActions::caption() const {
    const PanelSettings s = drawnSettings();
    QString text = QStringLiteral("Rolling Circle %1: %2\n")
                       .arg(QStringLiteral(RC_VERSION), fromStd(SettingsText::curveKind(s)));
    // All values are passed to a single arg() call, which substitutes them in one pass. In a chain
    // of calls, a percent sign followed by a digit inside a field's text could be taken for a
    // placeholder.
    text +=
        QStringLiteral("R = %1, r = %2, pen = %3 r, turns = %4, speed = %5, %6, %7\n")
            .arg(fromStd(s.bigR), fromStd(s.smallR), fromStd(s.pen), fromStd(s.turns),
                 fromStd(s.speed), s.inside ? QStringLiteral("inside") : QStringLiteral("outside"),
                 s.clockwise ? QStringLiteral("clockwise") : QStringLiteral("counter-clockwise"));
    text += QStringLiteral("world window: x from %1 to %2, y from %3 to %4")
                .arg(fromStd(s.x1), fromStd(s.x2), fromStd(s.y1), fromStd(s.y2));
    // Each fact brings its own leading line break, so the caption ends without an empty line
    // whether there are facts or not.
    for (const FactLine& line : curveFactsLines(computeCurveFacts(s), s)) {
        text += QLatin1Char('\n') + fromStd(line.text);
    }
    return text;
}

QString PictureActions::print(QPrinter& printer) {
    return PicturePrinter::print(printer, m_panel.Draw2D->canvas().image(), caption());
}

void PictureActions::saveWithDialog(QWidget* parent) {
    const QString png = tr("PNG image, pixel for pixel (*.png)");
    const QString svg = tr("SVG drawing, as geometry (*.svg)");
    QFileDialog dialog(parent, tr("Save picture"), m_folder, png + QStringLiteral(";;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(suggestedName(QStringLiteral("png")));
    // The suffix follows the format chosen; the dialog asks before it
    // replaces an existing file, suffix included.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString suffix = filter == svg ? QStringLiteral("svg") : QStringLiteral("png");
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggestedName(suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().first();
    // A name ending in .png or .svg decides the format; any other name gets
    // the suffix of the format chosen, and is asked about again if taken.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The dialog adds its default suffix only to a name that has none. For "r1.5" it sees the
    // suffix "5" and adds nothing, so the name becomes "r1.5.png" here, a file the dialog has not
    // asked about.
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        path +=
            dialog.selectedNameFilter() == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        if (QFileInfo::exists(path) &&
            QMessageBox::question(parent, tr("Save picture"),
                                  tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(path).fileName())) != QMessageBox::Yes) {
            return;
        }
    }
    // Remembered only once the name is settled, so cancelling or declining to replace a file keeps
    // the earlier folder. A save that fails afterwards still moves it.
    m_folder = QFileInfo(path).absolutePath();
    const QString error = save(path);
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not save %1: %2").arg(path, error));
    }
}

void PictureActions::printWithDialog(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(suggestedName(QStringLiteral("pdf")));
    // The dialog stores the user's choices in the printer object, which is the one print() then
    // draws on.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print picture"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QString error = print(printer);
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not print: %1").arg(error));
    }
}

void PictureActions::openWithDialog(QWidget* parent) {
    const QString path =
        QFileDialog::getOpenFileName(parent, tr("Open settings"), m_folder,
                                     tr("Pictures of Rolling Circle (*.png *.svg);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) {
        m_folder = QFileInfo(path).absolutePath();
        openAndReport(path);
    }
}

// Shared by the open dialog and by drops, so both report a failure in the same words.
void PictureActions::openAndReport(const QString& path) {
    const QString error = openSettings(path);
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not open settings from %1: %2").arg(path, error));
    }
}

bool PictureActions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Both event types fit this cast, because Qt derives the drag-enter event from the
        // drag-move event.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!droppedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            // Returning true stops the event here, so a line edit below does not treat the file as
            // text. Drags without a local file fall through to normal handling, and ordinary text
            // can still be dropped into a field.
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            // An exception must not escape into Qt's event dispatch, so the opening runs under the
            // guard here as well.
            ui::Application::guard([this, path] { openAndReport(path); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
