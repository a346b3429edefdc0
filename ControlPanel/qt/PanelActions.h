#pragma once

namespace ui {
class ActionRegistry;
}
class TControl_Panel;

// The action registry of the panel and its plane, which both windows'
// right-click menus and keys are built from: the one place that knows which
// window is the plane, so that a feature adding its entries needs no more
// of the panel than the panel itself.
ui::ActionRegistry& panelActions(TControl_Panel& panel);
