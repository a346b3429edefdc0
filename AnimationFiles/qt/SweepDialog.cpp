/*
 * Collects a sweep's field, its two ends, the number of frames and the file name. The ends stay
 * plain text here: plan joins them with the field's name into one string and leaves the reading
 * and its complaints to readSweep. Choosing another field refills both ends. Nothing is checked
 * when Save is pressed, so the caller asks for plan and fileName after the dialog is accepted.
 */
#include "AnimationFiles/qt/SweepDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString text(std::string_view s) {
    // A string_view need not end in a zero byte, so its length is passed too.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

SweepDialog::SweepDialog(QWidget* parent, const PanelSettings& settings) : QDialog(parent) {
    setWindowTitle(tr("Save sweep"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;

    field = new QComboBox(this);
    field->setObjectName(QStringLiteral("field"));
    for (const PanelField f : {PanelField::Pen, PanelField::SmallR, PanelField::BigR}) {
        // The caption is for the eye; the name stored as the item's data is what the handler below
        // and plan read back.
        field->addItem(text(fieldRow(f).caption), text(sweepFieldName(f)));
    }
    form->addRow(tr("&Field:"), field);
    // The pen from waves through cusps to loops; from the field's own value
    // for the radii.
    from = new QLineEdit(QStringLiteral("0.2"), this);
    from->setObjectName(QStringLiteral("from"));
    form->addRow(tr("F&rom:"), from);
    to = new QLineEdit(QStringLiteral("2"), this);
    to->setObjectName(QStringLiteral("to"));
    form->addRow(tr("&To:"), to);
    // Connected after the items are added, since adding the first one already changes the index.
    // The settings are captured by value because the constructor's reference may be gone by the
    // time a field is chosen.
    connect(field, &QComboBox::currentIndexChanged, this, [this, settings](int index) {
        const std::optional<PanelField> f =
            sweepField(field->itemData(index).toString().toStdString());
        if (f == PanelField::Pen) {
            from->setText(QStringLiteral("0.2"));
            to->setText(QStringLiteral("2"));
        } else if (f) {
            // Both ends get the field's present value, so the user moves one or both away from it.
            from->setText(QString::fromStdString(fieldText(settings, *f)));
            to->setText(QString::fromStdString(fieldText(settings, *f)));
        }
    });
    frames = new QSpinBox(this);
    frames->setObjectName(QStringLiteral("frames"));
    // Set before the value, which would otherwise be held to the spin box's usual limit of 99.
    frames->setRange(1, SweepPlan::kMostFrames);
    frames->setValue(SweepPlan::kDefaultFrames);
    form->addRow(tr("Fr&ames:"), frames);

    auto* fileRow = new QHBoxLayout;
    file = new QLineEdit(QDir::home().filePath(QStringLiteral("sweep.gif")), this);
    file->setObjectName(QStringLiteral("file"));
    fileRow->addWidget(file);
    auto* browseButton = new QPushButton(tr("&Browse..."), this);
    connect(browseButton, &QPushButton::clicked, this, &SweepDialog::browse);
    fileRow->addWidget(browseButton);
    form->addRow(tr("F&ile (.gif or .mp4):"), fileRow);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void SweepDialog::browse() {
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Save sweep"), file->text(),
                                     tr("GIF animation, looping (*.gif);;MP4 video (*.mp4)"));
    // A cancelled file dialog returns an empty name, and the one already typed stays.
    if (!chosen.isEmpty()) {
        file->setText(chosen);
    }
}

std::optional<SweepPlan> SweepDialog::plan(std::string* problem) const {
    // With the pen's starting texts this gives the field's name followed by ":0.2:2". Spaces
    // around the ends are trimmed, so " 0.2 " reads the same.
    const std::string sweepText = field->currentData().toString().toStdString() + ":" +
                                  from->text().trimmed().toStdString() + ":" +
                                  to->text().trimmed().toStdString();
    SweepReading reading = readSweep(sweepText, frames->value());
    // Written whether or not there is a plan, so the caller goes by the returned optional.
    if (problem != nullptr) {
        // In the desktop's language, where a catalogue is loaded.
        *problem = reading.problemPhrase.translated();
    }
    return reading.plan;
}

QString SweepDialog::fileName() const {
    // Trimmed here so that the check for an existing file and the save use the same path.
    return file->text().trimmed();
}
