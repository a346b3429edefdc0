/*
 * Puts a file name, two bounded spin boxes and Save and Cancel buttons into a dialog, and turns
 * the boxes back into options on request. The constructor keeps a copy of the defaults it is
 * given. options() starts from that copy and replaces the two values on show, so whatever else the
 * options hold passes through unchanged.
 */
#include "AnimationFiles/qt/AnimationDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

AnimationDialog::AnimationDialog(QWidget* parent, const QString& fileName,
                                 const AnimationOptions& defaults)
    : QDialog(parent), m_defaults(defaults) {
    setWindowTitle(tr("Animation options"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(fileName, this);
    // A label left to detect its format could take a name such as "<b>a.gif" for markup and hide
    // part of it.
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);

    auto* form = new QFormLayout;
    // The command line's ranges: the slider's fastest pause up to a minute.
    pause = new QSpinBox(this);
    pause->setObjectName(QStringLiteral("pause"));
    // Set before the value: a spin box starts with the range 0 to 99 and would cut a pause of 500
    // down to 99.
    pause->setRange(AnimationOptions::kMinPauseMs, AnimationOptions::kMaxPauseMs);
    pause->setSuffix(tr(" ms"));
    pause->setValue(defaults.pauseMs);
    form->addRow(tr("&Pause between steps:"), pause);
    frameStep = new QSpinBox(this);
    frameStep->setObjectName(QStringLiteral("frameStep"));
    frameStep->setRange(1, AnimationOptions::kMaxFrameStep);
    frameStep->setPrefix(tr("every "));
    frameStep->setSuffix(tr(" steps"));
    // One is said in words, not "every 1 steps"; the box's width allows for
    // the longest of its texts, this one included.
    frameStep->setSpecialValueText(tr("every step"));
    frameStep->setValue(static_cast<int>(defaults.frameStep));
    form->addRow(tr("&One frame:"), frameStep);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

AnimationOptions AnimationDialog::options() const {
    AnimationOptions chosen = m_defaults;
    chosen.pauseMs = pause->value();
    chosen.frameStep = frameStep->value();
    return chosen;
}
