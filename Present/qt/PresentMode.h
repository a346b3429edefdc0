#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class FontScale;
class PanelModel;
class PresentView;
class TControl_Panel;

// Present mode, for a classroom's projector: the plane's picture drawn anew
// full screen (PresentView) following every step while it shows, in place of the plane's
// window, whose 600 x 600 picture goes on being drawn as before and shows
// again when present mode ends. F11 and both windows'
// menus enter and leave it; Escape leaves it first, before any other use
// of that key. The "Present view" submenu sets the trace's width and the
// high-contrast colours of the full-screen picture; Ctrl+plus and Ctrl+minus
// scale the panel's and the facts window's fonts.
class PresentMode : public QObject {
    Q_OBJECT
public:
    // Makes the view (hidden) and adds the entries to both windows' menus.
    static PresentMode* attach(TControl_Panel& panel);
    // The one attached to the panel, or null.
    static PresentMode* of(TControl_Panel& panel);

    ~PresentMode() override;

    bool presenting() const { return m_presenting; }
    void enter();
    void leave();
    void toggle();

    PresentView* view() const { return m_view.get(); }
    FontScale* fontScale() const { return m_fonts; }
    void setTraceWidth(int width);
    void setHighContrast(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PresentMode(TControl_Panel& panel);
    void styleChanged();
    // The view follows the panel's trace while it shows.
    void follow(bool on);

    TControl_Panel& m_panel;
    PanelModel& m_model;
    // The panel deletes its model before its children.
    QPointer<PanelModel> m_modelAlive;
    std::unique_ptr<PresentView> m_view;
    std::unique_ptr<QMenu> m_menu;
    QActionGroup* m_widths = nullptr;
    QAction* m_highContrast = nullptr;
    FontScale* m_fonts = nullptr;
    bool m_presenting = false;
    bool m_following = false;
    // Present mode hid the plane's window, and shows it again when it ends.
    bool m_planeHidden = false;
};
