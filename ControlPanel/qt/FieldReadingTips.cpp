/*
 * Adds a line to a field's tooltip while its text is read only in part, and takes it off once the
 * text is read whole. The model's fieldChanged signal drives follow, which asks the model for the
 * reading and gets the wording from note. Between calls, one Tip per field remembers the tooltip
 * found there and the one set here.
 */
#include "ControlPanel/qt/FieldReadingTips.h"

#include <QLineEdit>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelModel.h"

namespace {

// Thousands of digits say no more than their ends and their number.
QString shortened(const std::string& digits) {
    constexpr std::size_t kLong = 24;
    const QString all = QString::fromStdString(digits);
    if (digits.size() <= kLong) {
        return all;
    }
    // A text of 30 digits becomes its first 12, three dots, its last 6 and "(30 digits)".
    return all.left(12) + QStringLiteral("...") + all.right(6) +
           QStringLiteral(" (%1 digits)").arg(digits.size());
}

} // namespace

FieldReadingTips::FieldReadingTips(TControl_Panel& panel)
    : QObject(&panel), m_model(*panel.model()) {
    // Texts set before this object existed sent it no signal, so each field is looked at once
    // here.
    for (const FieldRow& row : fieldTable()) {
        follow(row.field);
    }
    connect(&m_model, &PanelModel::fieldChanged, this, &FieldReadingTips::follow);
}

FieldReadingTips* FieldReadingTips::attach(TControl_Panel& panel) {
    return new FieldReadingTips(panel);
}

QString FieldReadingTips::note(const std::string& text, const PartReading& reading) {
    const QString readAs = QStringLiteral("Read as %1: ").arg(shortened(reading.readAs));
    const QString keeps = QStringLiteral("keeps only the digits before it, without sign or scale.");
    // With no character left to quote, the message differs; returning here also keeps rest.at(0)
    // below from indexing an empty string.
    if (reading.stopsAt >= text.size()) {
        return readAs +
               QStringLiteral("the text ends where the exponent's digits should come, "
                              "and the panel's rule ") +
               keeps;
    }
    // The position as the field counts it, in characters.
    const QString before = QString::fromUtf8(text.data(), qsizetype(reading.stopsAt));
    const QString rest =
        QString::fromUtf8(text.data() + reading.stopsAt, qsizetype(text.size() - reading.stopsAt));
    // A character outside the basic plane takes two QChars, and half a pair could not be shown.
    const QString at = rest.left(rest.at(0).isHighSurrogate() ? 2 : 1);
    const QString what =
        at == QStringLiteral(" ") ? QStringLiteral("a blank") : QStringLiteral("\"%1\"").arg(at);
    // For "-30 " with stopsAt 3, before holds 3 characters, so the message names character 4, a
    // blank.
    return readAs +
           QStringLiteral("the panel's rule stops at character %1, %2, and ")
               .arg(before.size() + 1)
               .arg(what) +
           keeps;
}

void FieldReadingTips::follow(PanelField field) {
    QLineEdit* edit = m_model.fieldEdit(field);
    Tip& tip = m_tips[static_cast<std::size_t>(field)];
    // Unless it is the one shown here, the tooltip is the field's own, set
    // by whoever dresses the field, before this or since.
    if (!tip.noted || edit->toolTip() != tip.shown) {
        tip.base = edit->toolTip();
    }
    const std::optional<PartReading> reading = m_model.partReading(field);
    if (!reading) {
        // Only a tooltip set here is taken back; tip.base was refreshed above if someone else has
        // changed it since.
        if (tip.noted) {
            edit->setToolTip(tip.base);
        }
        tip.noted = false;
        return;
    }
    const QString line = note(m_model.text(field), *reading);
    tip.shown = tip.base.isEmpty() ? line : tip.base + QStringLiteral("\n") + line;
    tip.noted = true;
    edit->setToolTip(tip.shown);
}
