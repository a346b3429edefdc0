#pragma once

#include <memory>

class PictureActions;
class TControl_Panel;

namespace app {

// Every feature with entries in the windows' right-click menus or keys of
// the windows, laid over the panel and its plane: the facts window, the
// switches' keys and the plane's description, the help, the pictures, the
// examples, keeping every line, holding the run, showing the panel again.
// Each puts its entries where the action table says (ui/ActionTable.h), so
// the order they are attached in here does not matter.
class WindowActions {
public:
    explicit WindowActions(TControl_Panel& panel);
    ~WindowActions();

    PictureActions& pictures() const { return *m_pictures; }

private:
    std::unique_ptr<PictureActions> m_pictures;
};

} // namespace app
