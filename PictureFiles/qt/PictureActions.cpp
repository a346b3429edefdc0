/*
 * Connects the windows' picture commands with the code that writes, prints and reads pictures. An
 * action or a dropped file leads to a method that asks for what is missing and then calls a plain
 * one, such as save() or openSettings(), which returns an error text, empty on success, for the
 * caller to show. What is written carries the settings last drawn, not later edits in the panel.
 * The dialogs share one folder, and a flag keeps a second animation from starting while events are
 * dispatched during the first.
 */
#include "PictureFiles/qt/PictureActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

#include "AnimationFiles/qt/AnimationDialog.h"
#include "AnimationFiles/qt/RunAnimation.h"
#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/FactsText.h"
#include "PictureFiles/qt/LossCheck.h"
#include "PictureFiles/qt/PanelRender.h"
#include "PictureFiles/qt/PicturePrinter.h"
#include "PictureFiles/qt/PictureReader.h"
#include "PictureFiles/qt/PictureWriter.h"
#include "PictureFiles/qt/PosterDialog.h"
#include "ui/ActionRegistry.h"
#include "ui/Application.h"

namespace {

QString fromStd(const std::string& s) {
    return QString::fromStdString(s);
}

// Looks at the first URL alone, so of several dropped files one is opened. An empty result, also
// for a URL that is not a local file, tells the event filter to leave the event to the widget.
QString droppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().isEmpty()) {
        return {};
    }
    const QUrl url = mime->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// The panel's model is kept by reference, so it must exist now and outlive this object.
PictureActions::PictureActions(TControl_Panel& panel) : m_model(*panel.model()) {
    m_folder = QDir::currentPath();

    ui::ActionRegistry& registry = m_model.actions();
    // Registers an action under its name and runs the given member function through guard() when
    // it is triggered. The active window is looked up at that moment, so the dialog belongs to the
    // window the user is working in.
    auto action = [this, &registry](std::string_view name, auto slot) {
        QAction* a = registry.add(name, new QAction(this));
        connect(a, &QAction::triggered, this, [this, slot] {
            ui::Application::guard([this, slot] { (this->*slot)(activeWindow()); });
        });
        return a;
    };
    saveAction = action("save-picture", &PictureActions::saveWithDialog);
    animationAction = action("save-animation", &PictureActions::saveAnimationWithDialog);
    // One animation at a time: while one is made, events are dispatched.
    registry.setEnabledWhen("save-animation", [this] { return !m_makingAnimation; });
    printAction = action("print", &PictureActions::printWithDialog);
    openAction = action("open-settings", &PictureActions::openWithDialog);
    copyAction = registry.add("copy-picture", new QAction(this));
    // Copying asks nothing and needs no parent window, so it does not go through the helper above.
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });

    // Qt delivers drag and drop events only to widgets that accept drops; the filter then sees
    // them before the windows do.
    for (QWidget* window : {static_cast<QWidget*>(m_model.panelWindow()),
                            static_cast<QWidget*>(m_model.planeWindow())}) {
        window->setAcceptDrops(true);
        window->installEventFilter(this);
    }
    // A line edit takes a dropped file's name as text; a picture dropped on
    // it opens instead.
    for (const FieldRow& row : fieldTable()) {
        m_model.fieldEdit(row.field)->installEventFilter(this);
    }
}

PictureActions::~PictureActions() = default;

const TraceRecord& PictureActions::trace() const {
    return m_model.trace();
}

// Falls back on the panel's window when the application has no active one, so that dialogs still
// get a parent.
QWidget* PictureActions::activeWindow() const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : m_model.panelWindow();
}

// After "Setting" the fields may be edited while the plane still shows the old curve. Taking the
// last setting keeps the stored entries, the suggested name and the caption in step with the
// picture; the panel's present values serve until there is one.
PanelSettings PictureActions::drawnSettings() const {
    return m_model.lastSetting().value_or(m_model.settings());
}

QString PictureActions::suggestedName(const QString& extension) const {
    return fromStd(SettingsText::suggestedFileName(drawnSettings(), extension.toStdString()));
}

// Uses the width of the plane's image as the scale, so that the geometry has the same proportions
// as the pixels on screen.
PictureGeometry PictureActions::geometry() const {
    return PictureGeometry::of(m_model.shown(), m_model.planeImage().width(), m_model.trace());
}

// The name alone decides the format: .svg gives geometry, anything else PNG.
QString PictureActions::save(const QString& path) {
    const auto entries = SettingsText::entries(drawnSettings(), RC_VERSION);
    if (PictureWriter::isSvgName(path)) {
        return PictureWriter::writeSvg(path, geometry(), entries);
    }
    return PictureWriter::writePng(path, m_model.planeImage(), entries);
}

QString PictureActions::savePoster(const QString& path, const PosterPicture::Options& options) {
    return PosterPicture::write(path, m_model.shown(), m_model.trace(), options,
                                SettingsText::entries(drawnSettings(), RC_VERSION));
}

// Uses PanelRender's plotter path, which makes no run, so this returns without progress or
// cancelling.
QString PictureActions::savePlotter(const QString& path, PlotterPage::Paper paper) {
    if (!PictureWriter::isSvgName(path)) {
        return tr("a plotter's page is saved as .svg");
    }
    PanelRender::Job job;
    job.settings = drawnSettings();
    job.output = path;
    job.plotter = true;
    job.paper = paper;
    const PanelRender::Outcome outcome = PanelRender::run(job);
    // The writer's bare reason is preferred because the caller puts its own "Could not save"
    // before it. The message is left for failures without one, such as settings that give no page,
    // and is empty on success.
    return outcome.writeError.isEmpty() ? outcome.message : outcome.writeError;
}

// The panel is left as it was when the file holds no usable settings; the parser's reason is
// returned instead.
QString PictureActions::openSettings(const QString& path) {
    const SettingsText::Parsed parsed = PictureReader::readSettings(path);
    if (!parsed.settings) {
        return fromStd(parsed.error);
    }
    m_model.apply(*parsed.settings);
    return {};
}

void PictureActions::copy() {
    QApplication::clipboard()->setImage(m_model.planeImage());
}

QString PictureActions::caption() const {
    const PanelSettings s = drawnSettings();
    QString text = QStringLiteral("Rolling Circle %1: %2\n")
                       .arg(QStringLiteral(RC_VERSION), fromStd(SettingsText::curveKind(s)));
    text +=
        QStringLiteral("R = %1, r = %2, pen = %3 r, turns = %4, speed = %5, %6, %7\n")
            .arg(fromStd(s.bigR), fromStd(s.smallR), fromStd(s.pen), fromStd(s.turns),
                 fromStd(s.speed), s.inside ? QStringLiteral("inside") : QStringLiteral("outside"),
                 s.clockwise ? QStringLiteral("clockwise") : QStringLiteral("counter-clockwise"));
    text += QStringLiteral("world window: x from %1 to %2, y from %3 to %4")
                .arg(fromStd(s.x1), fromStd(s.x2), fromStd(s.y1), fromStd(s.y2));
    // The facts include what the inverted drawing loses, which LossCheck finds by drawing the run
    // off screen, so a caption costs more than its few lines suggest.
    for (const FactLine& line : curveFactsLines(LossCheck::facts(s), s)) {
        text += QLatin1Char('\n') + fromStd(line.text);
    }
    return text;
}

QString PictureActions::print(QPrinter& printer) {
    return PicturePrinter::print(printer, geometry(), caption());
}

// Returns the path to write, or an empty string when the user backs out, and remembers the folder
// only on success. The list of formats must not be empty, as its first entry supplies the default
// suffix and the fallback.
QString PictureActions::askSaveName(QWidget* parent, const QString& title,
                                    const QList<SaveFormat>& formats, int* chosen) {
    QStringList filters;
    for (const SaveFormat& f : formats) {
        filters << f.filter;
    }
    // Maps a filter's full text back to its suffix; a text not in the list gets the first
    // format's.
    const auto suffixOf = [&](const QString& filter) {
        for (const SaveFormat& f : formats) {
            if (f.filter == filter) {
                return f.suffix;
            }
        }
        return formats.first().suffix;
    };
    QFileDialog dialog(parent, title, m_folder, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(formats.first().suffix);
    dialog.selectFile(suggestedName(formats.first().suffix));
    // The suffix follows the format chosen; the dialog asks before it
    // replaces an existing file, suffix included.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString suffix = suffixOf(filter);
        dialog.setDefaultSuffix(suffix);
        // Puts the suggested name back in the field with the new suffix, replacing a name typed
        // before the filter was changed.
        dialog.selectFile(suggestedName(suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString path = dialog.selectedFiles().first();
    // The index is needed because formats can share a suffix, as the PNG image and the poster do.
    // A filter not found gives -1, which is raised to 0, the first format. It follows the filter,
    // not the suffix typed, so the two may differ.
    if (chosen != nullptr) {
        *chosen = std::max<int>(0, int(filters.indexOf(dialog.selectedNameFilter())));
    }
    // A name ending in one of the formats' suffixes decides the format; any
    // other name gets the suffix of the format chosen, and is asked about
    // again if taken.
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix is compared in lower case, so "curve.PNG" counts as known and keeps its spelling.
    // "curve.v2" does not: with PNG chosen it becomes "curve.v2.png", a name the dialog has not
    // asked about.
    const bool known = std::any_of(formats.begin(), formats.end(),
                                   [&](const SaveFormat& f) { return f.suffix == suffix; });
    if (!known) {
        path += QLatin1Char('.') + suffixOf(dialog.selectedNameFilter());
        if (QFileInfo::exists(path) &&
            QMessageBox::question(parent, title,
                                  tr("%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(path).fileName())) != QMessageBox::Yes) {
            return {};
        }
    }
    m_folder = QFileInfo(path).absolutePath();
    return path;
}

void PictureActions::saveWithDialog(QWidget* parent) {
    // The plane's picture as it is, first; then drawn anew as a poster, or
    // the curve alone for a pen plotter, each with its choices asked after
    // the name.
    enum Format { Png, Svg, Poster, Plotter };
    // Format lists its values in the order of the formats passed below, since askSaveName()
    // reports an index into that list. A format added to one must be added at the same place in
    // the other.
    int format = Png;
    const QString path = askSaveName(
        parent, tr("Save picture"),
        {{tr("PNG image, pixel for pixel (*.png)"), QStringLiteral("png")},
         {tr("SVG drawing, as geometry (*.svg)"), QStringLiteral("svg")},
         {tr("Poster, drawn anew at up to 8000 x 8000 pixels (*.png *.svg)"),
          QStringLiteral("png")},
         {tr("Pen plotter's page, the curve alone in millimetres (*.svg)"), QStringLiteral("svg")}},
        &format);
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (format == Poster || format == Plotter) {
        // Cancelling the choices leaves the disk untouched, because nothing is written before they
        // are accepted.
        PosterDialog choices(parent, QFileInfo(path).fileName(),
                             format == Poster ? PosterDialog::Kind::Poster
                                              : PosterDialog::Kind::Plotter);
        if (choices.exec() != QDialog::Accepted) {
            return;
        }
        // A poster may be .png or .svg whatever its default suffix; a plotter's page under another
        // name than .svg is turned down by savePlotter() with a message.
        error = format == Poster ? savePoster(path, choices.poster())
                                 : savePlotter(path, choices.paper());
    } else {
        error = save(path);
    }
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not save %1: %2").arg(path, error));
    }
}

// The other options keep their own defaults. A pace of 3 gives a pause of three times kMinPauseMs.
AnimationOptions PictureActions::animationDefaults() const {
    AnimationOptions options;
    // The slider's pause, as the panel's timer takes it at every tick.
    options.pauseMs = m_model.pace() * AnimationOptions::kMinPauseMs;
    return options;
}

// Checks the name and the ranges before any step is rolled, since the caller may pass options that
// no dialog has limited. A run cancelled through stepDone returns an empty text, just as a
// finished one does, so no error is shown for it.
QString PictureActions::saveAnimation(const QString& path, const AnimationOptions& options,
                                      const StepDone& stepDone) {
    if (!RunAnimation::isAnimationName(path)) {
        return tr("an animation is saved as .gif or .mp4");
    }
    if (options.pauseMs < AnimationOptions::kMinPauseMs ||
        options.pauseMs > AnimationOptions::kMaxPauseMs || options.frameStep < 1 ||
        options.frameStep > AnimationOptions::kMaxFrameStep) {
        return tr("the pause must be from %1 to %2 ms and the frame step from 1 to %3")
            .arg(AnimationOptions::kMinPauseMs)
            .arg(AnimationOptions::kMaxPauseMs)
            .arg(AnimationOptions::kMaxFrameStep);
    }
    PanelRender::Job job;
    job.settings = drawnSettings();
    job.output = path;
    job.animation = options;
    // The windows set no bound on a run: a long one is the user's to cancel.
    job.maxSteps = std::numeric_limits<long long>::max();
    job.stepDone = stepDone;
    const PanelRender::Outcome outcome = PanelRender::run(job);
    // PanelRender's own message for this status advises a command line option, so the windows word
    // it themselves.
    if (outcome.status == 2) {
        return tr("the run never ends at this speed");
    }
    return outcome.writeError.isEmpty() ? outcome.message : outcome.writeError;
}

void PictureActions::saveAnimationWithDialog(QWidget* parent) {
    const QString path =
        askSaveName(parent, tr("Save animation"),
                    {{tr("GIF animation, looping (*.gif)"), QStringLiteral("gif")},
                     {tr("MP4 video, H.264, played once (*.mp4)"), QStringLiteral("mp4")}});
    if (path.isEmpty()) {
        return;
    }
    const QString name = QFileInfo(path).fileName();
    AnimationDialog choices(parent, name, animationDefaults());
    if (choices.exec() != QDialog::Accepted) {
        return;
    }
    // While it is made, events are dispatched: the other window stays in use,
    // but a second animation would have to wait for this one.
    ui::ActionRegistry& registry = m_model.actions();
    // The flag is set before follow(), so that the registry finds the new value when it asks the
    // condition given in the constructor. The dialogs above have closed by then, and cancelling
    // them never touches the flag.
    m_makingAnimation = true;
    registry.follow();
    // Clears the flag on every way out of the method, an exception included; otherwise the action
    // would stay disabled. It is declared before the progress dialog and so is destroyed after it.
    const struct Making {
        PictureActions& actions;
        ui::ActionRegistry& registry;
        ~Making() {
            actions.m_makingAnimation = false;
            registry.follow();
        }
    } making{*this, registry};

    // The range is in thousandths, not steps, because the dialog counts in int while a run's
    // length is a long long. The length is not known yet either.
    QProgressDialog progress(tr("Making %1...").arg(name), tr("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(tr("Save animation"));
    progress.setWindowModality(Qt::WindowModal);
    // Reaching the maximum would otherwise close or reset the dialog, although the file is still
    // to be written after the last step.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // An animation made within half a second need not flash a dialog.
    progress.setMinimumDuration(500);
    progress.setValue(0);
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    const QString error =
        saveAnimation(path, choices.options(), [&](long long done, long long expected) {
            // Every step would spend more on the dialog than on the frames.
            if (sinceUpdate.elapsed() >= 40) {
                sinceUpdate.restart();
                progress.setLabelText(
                    tr("Making %1: step %2 of %3").arg(name).arg(done).arg(expected));
                // Step 14400 of 32000 gives 450. A length of 0 is kept out of the division, and a
                // run beyond its expected length stays at 1000.
                progress.setValue(expected > 0 ? int(std::min(done, expected) * 1000 / expected)
                                               : 0);
                if (progress.isVisible()) {
                    // The render occupies this thread, so clicks on Cancel and repaints arrive
                    // only when events are dispatched here.
                    QCoreApplication::processEvents();
                }
            }
            // Asked at every step, not just when the dialog is updated; false makes the render
            // return before it writes.
            return !progress.wasCanceled();
        });
    // Taken away first, so that an error message does not appear beside a progress dialog that is
    // over.
    progress.hide();
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not save %1: %2").arg(path, error));
    }
}

void PictureActions::printWithDialog(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(suggestedName(QStringLiteral("pdf")));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print picture"));
    // Printing to a file suggests the folder Save uses, under the name Save
    // would suggest. The dialog's own field is set: a file name given to the
    // printer would choose printing to a file over the default printer.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        file->setText(QDir(m_folder).filePath(suggestedName(QStringLiteral("pdf"))));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Read after the dialog, which stores the user's choice in the printer. Both conditions must
    // hold before the name is used for the folder and the error message.
    const bool toFile =
        printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile) {
        // One folder for every file the windows write.
        m_folder = QFileInfo(printer.outputFileName()).absolutePath();
    }
    const QString error = print(printer);
    if (error.isEmpty()) {
        return;
    }
    ui::Application::showError(
        toFile ? tr("Could not print to %1: %2").arg(printer.outputFileName(), error)
               : tr("Could not print: %1").arg(error));
}

void PictureActions::openWithDialog(QWidget* parent) {
    const QString path =
        QFileDialog::getOpenFileName(parent, tr("Open settings"), m_folder,
                                     tr("Pictures of Rolling Circle (*.png *.svg);;All files (*)"));
    if (!path.isEmpty()) {
        // The folder is remembered even if the file then turns out to hold no settings, so the
        // next try starts there.
        m_folder = QFileInfo(path).absolutePath();
        openAndReport(path);
    }
}

// Shared by the dialog and by drops. A drop does not change m_folder, as that is set in
// openWithDialog().
void PictureActions::openAndReport(const QString& path) {
    const QString error = openSettings(path);
    if (!error.isEmpty()) {
        ui::Application::showError(tr("Could not open settings from %1: %2").arg(path, error));
    }
}

// Returning true ends the event here; anything else goes on to the widget, so text dragged onto a
// line edit still works as usual.
bool PictureActions::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. Moves are
        // answered too, as a line edit would otherwise judge them by its own rules.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!droppedFile(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = droppedFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            // Opening runs under the same guard as the actions, because Qt does not support
            // exceptions leaving an event handler.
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
