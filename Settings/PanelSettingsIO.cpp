/*
 * Copies the control panel's line edits and its two switches into a PanelSettings and back, the
 * fields as unparsed text. The solid flag takes no part: read() leaves it at its default and
 * apply() does not look at it.
 */
#include "Settings/PanelSettingsIO.h"

#include "ControlPanel/ControlPanel.h"

namespace PanelSettingsIO {

namespace {

std::string textOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

void setText(QLineEdit* edit, const std::string& text) {
    edit->setText(QString::fromStdString(text));
}

} // namespace

PanelSettings read(const TControl_Panel& panel) {
    PanelSettings s;
    s.x1 = textOf(panel.EditX1);
    s.x2 = textOf(panel.EditX2);
    s.y1 = textOf(panel.EditY1);
    s.y2 = textOf(panel.EditY2);
    s.bigR = textOf(panel.EditR0);
    s.smallR = textOf(panel.EditR1);
    s.pen = textOf(panel.EditP);
    s.turns = textOf(panel.EditN);
    s.speed = textOf(panel.EditV2);
    s.inside = panel.state.Inside;
    s.clockwise = !panel.state.PlusDir;
    return s;
}

void apply(TControl_Panel& panel, const PanelSettings& settings) {
    setText(panel.EditX1, settings.x1);
    setText(panel.EditX2, settings.x2);
    setText(panel.EditY1, settings.y1);
    setText(panel.EditY2, settings.y2);
    setText(panel.EditR0, settings.bigR);
    setText(panel.EditR1, settings.smallR);
    setText(panel.EditP, settings.pen);
    setText(panel.EditN, settings.turns);
    setText(panel.EditV2, settings.speed);
    if (panel.state.Inside != settings.inside) {
        panel.SetUvnitr();
    }
    // PlusDir is the opposite of clockwise, so equal values mean that panel and settings disagree:
    // PlusDir true with clockwise true calls SetSmysl(), PlusDir true with clockwise false leaves
    // the switch alone.
    if (panel.state.PlusDir == settings.clockwise) {
        panel.SetSmysl();
    }
}

} // namespace PanelSettingsIO
