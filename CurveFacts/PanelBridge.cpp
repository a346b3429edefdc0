/*
 * Copies the nine field texts and the two toggles between the panel's widgets and a PanelSettings.
 * The texts pass as they stand, with no number parsed here, so unreadable input survives the trip
 * too.
 */
#include "CurveFacts/PanelBridge.h"

#include "ControlPanel/ControlPanel.h"

PanelSettings PanelBridge::read(const TControl_Panel& p) {
    PanelSettings s;
    s.x1 = p.EditX1->text().toStdString();
    s.x2 = p.EditX2->text().toStdString();
    s.y1 = p.EditY1->text().toStdString();
    s.y2 = p.EditY2->text().toStdString();
    s.R = p.EditR0->text().toStdString();
    s.r = p.EditR1->text().toStdString();
    s.pen = p.EditP->text().toStdString();
    s.turns = p.EditN->text().toStdString();
    s.speed = p.EditV2->text().toStdString();
    s.inside = p.state.Inside;
    s.clockwise = !p.state.PlusDir;
    return s;
}

void PanelBridge::apply(TControl_Panel& p, const PanelSettings& s) {
    p.EditX1->setText(QString::fromStdString(s.x1));
    p.EditX2->setText(QString::fromStdString(s.x2));
    p.EditY1->setText(QString::fromStdString(s.y1));
    p.EditY2->setText(QString::fromStdString(s.y2));
    p.EditR0->setText(QString::fromStdString(s.R));
    p.EditR1->setText(QString::fromStdString(s.r));
    p.EditP->setText(QString::fromStdString(s.pen));
    p.EditN->setText(QString::fromStdString(s.turns));
    p.EditV2->setText(QString::fromStdString(s.speed));
    if (p.state.Inside != s.inside) {
        p.SetUvnitr();
    }
    // PlusDir is the opposite of clockwise, so equal values mean that panel and settings disagree.
    // With both true, read would report clockwise as false, and the handler is called; when they
    // already agree it is left alone.
    if (p.state.PlusDir == s.clockwise) {
        p.SetSmysl();
    }
}
