#include "Present/qt/PresentMode.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

#include <algorithm>

#include "ControlPanel/qt/ControlPanel.h"
#include "ControlPanel/qt/PanelActions.h"
#include "ControlPanel/qt/PanelModel.h"
#include "Present/qt/FontScale.h"
#include "Present/qt/PresentView.h"
#include "ui/ActionRegistry.h"
#include "ui/Form.h"

PresentMode::PresentMode(TControl_Panel& panel)
    : QObject(&panel), m_panel(panel), m_model(*panel.model()), m_modelAlive(panel.model()),
      m_view(std::make_unique<PresentView>([this] { return m_model.shown(); })),
      m_menu(std::make_unique<QMenu>()) {
    setObjectName(QStringLiteral("present-mode"));
    m_view->setObjectName(QStringLiteral("present-view"));
    // A title of its own: it is not the plane, whose window stays as it is.
    m_view->setWindowTitle(tr("Rolling Circle: present"));
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Hidden, the view does not follow the steps: it takes up the panel's
    // trace whenever it shows.
    connect(m_view.get(), &PresentView::visibleChanged, this, &PresentMode::follow);
    connect(m_view.get(), &PresentView::closed, this, &PresentMode::leave);

    for (int w = PresentStyle::kMinWidth; w <= PresentStyle::kMaxWidth; ++w) {
        if (!m_widths) {
            m_widths = new QActionGroup(this);
        }
        QAction* a = m_menu->addAction(tr("Trace %1 px").arg(w));
        a->setObjectName(QStringLiteral("trace-width-%1").arg(w));
        a->setCheckable(true);
        a->setChecked(w == m_view->style().traceWidth);
        m_widths->addAction(a);
        connect(a, &QAction::triggered, this, [this, w] { setTraceWidth(w); });
    }
    m_menu->addSeparator();
    m_highContrast = m_menu->addAction(tr("High contrast"));
    m_highContrast->setObjectName(QStringLiteral("high-contrast"));
    m_highContrast->setCheckable(true);
    connect(m_highContrast, &QAction::toggled, this, &PresentMode::setHighContrast);

    m_fonts = new FontScale(
        [this] {
            QList<QWidget*> windows{m_model.panelWindow()};
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->inherits("CurveFactsWindow")) {
                    windows.append(w);
                }
            }
            return windows;
        },
        this);
}

PresentMode::~PresentMode() {
    qApp->removeEventFilter(this);
    disconnect(m_view.get(), nullptr, this, nullptr);
    if (m_following && m_modelAlive) {
        m_model.removeTraceFollower(m_view.get());
    }
}

void PresentMode::follow(bool on) {
    if (on == m_following || !m_modelAlive) {
        return;
    }
    m_following = on;
    if (on) {
        m_view->takeUp(m_model.trace(), m_model.traceWindow());
        m_model.addTraceFollower(m_view.get());
    } else {
        m_model.removeTraceFollower(m_view.get());
    }
}

PresentMode* PresentMode::attach(TControl_Panel& panel) {
    auto* mode = new PresentMode(panel);
    ui::ActionRegistry& registry = panelActions(panel);
    QAction* present = registry.add("present");
    connect(present, &QAction::triggered, mode, &PresentMode::toggle);
    registry.setCheckedWhen("present", [mode] { return mode->m_presenting; });
    registry.add("present-view", mode->m_menu->menuAction());
    connect(registry.add("font-larger"), &QAction::triggered, mode->m_fonts, &FontScale::larger);
    connect(registry.add("font-smaller"), &QAction::triggered, mode->m_fonts, &FontScale::smaller);
    return mode;
}

PresentMode* PresentMode::of(TControl_Panel& panel) {
    return panel.findChild<PresentMode*>(QStringLiteral("present-mode"),
                                         Qt::FindDirectChildrenOnly);
}

void PresentMode::toggle() {
    if (m_presenting) {
        leave();
    } else {
        enter();
    }
}

void PresentMode::enter() {
    if (m_presenting) {
        return;
    }
    m_presenting = true;
    QWidget* plane = m_model.planeWindow();
    // The plane's entries and keys work on the full screen as on the plane.
    m_view->addActions(plane->actions());
    QScreen* screen = plane->screen();
    m_view->setGeometry(screen->geometry());
    m_view->showFullScreen();
    m_view->raise();
    m_view->activateWindow();
    // The full screen stands for the plane: its window goes while its
    // picture goes on being drawn, so that the X server is not sent both.
    m_planeHidden = plane->isWindow() && plane->isVisible();
    if (m_planeHidden) {
        plane->hide();
    }
    // A run that begins shows the full screen, not the plane's window.
    m_panel.setPlaneStandIn(m_view.get());
    // Escape leaves present mode before anything else takes it.
    qApp->installEventFilter(this);
    panelActions(m_panel).follow();
}

void PresentMode::leave() {
    if (!m_presenting) {
        return;
    }
    m_presenting = false;
    qApp->removeEventFilter(this);
    m_view->hide();
    for (QAction* a : m_view->actions()) {
        m_view->removeAction(a);
    }
    m_panel.setPlaneStandIn(nullptr);
    QWidget* plane = m_model.planeWindow();
    // Shown again where present mode hid it, or where a run begun meanwhile
    // would have shown it.
    if (m_planeHidden || m_model.running()) {
        plane->show();
        m_planeHidden = false;
    }
    if (plane->isVisible()) {
        plane->raise();
        plane->activateWindow();
    }
    panelActions(m_panel).follow();
}

void PresentMode::setTraceWidth(int width) {
    PresentStyle style = m_view->style();
    style.traceWidth = std::clamp(width, PresentStyle::kMinWidth, PresentStyle::kMaxWidth);
    m_view->setStyle(style);
    styleChanged();
}

void PresentMode::setHighContrast(bool on) {
    PresentStyle style = m_view->style();
    style.highContrast = on;
    m_view->setStyle(style);
    styleChanged();
}

void PresentMode::styleChanged() {
    const PresentStyle& style = m_view->style();
    for (QAction* a : m_widths->actions()) {
        a->setChecked(a->objectName() == QStringLiteral("trace-width-%1").arg(style.traceWidth));
    }
    m_highContrast->setChecked(style.highContrast);
}

bool PresentMode::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (m_presenting && (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (type == QEvent::ShortcutOverride) {
                // Taken as a key press here: no shortcut runs on it.
                event->accept();
            } else {
                leave();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
