/*
 * Turns one table of menu entries into the actions and context menus of two windows, the panel and
 * the plane. The constructor checks the table and makes a slot for each entry; add finds the slot,
 * and place fills in the action from the entry, applies its conditions and lays out the menus it
 * belongs to. Enabled and checked states come from stored functions that are asked when an action
 * is placed, when a condition is set and on follow(), so a change elsewhere shows only after
 * follow(). Slots point into the table, which must outlive the registry.
 */
#include "ui/ActionRegistry.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>

namespace ui {

namespace {

// Passes the length along, because a string_view need not end in a null character.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The order must agree with index() below: place uses one number for this array, the windows and a
// slot's actions.
constexpr MenuWindows kWindows[] = {MenuWindows::Panel, MenuWindows::Plane};

QString windowName(MenuWindows w) {
    return w == MenuWindows::Panel ? QStringLiteral("panel") : QStringLiteral("plane");
}

int index(ActionRegistry::Window w) {
    return w == ActionRegistry::Window::Panel ? 0 : 1;
}

} // namespace

// Being a child of the panel, the registry is deleted with it and can be found again by of(). A
// faulty table throws before any slot exists.
ActionRegistry::ActionRegistry(QWidget* panel, QWidget* plane, std::span<const ActionEntry> table)
    : QObject(panel), m_windows{panel, plane} {
    const QString fault = tableFault(table);
    if (!fault.isEmpty()) {
        throw std::invalid_argument(fault.toStdString());
    }
    m_slots.reserve(table.size());
    for (const ActionEntry& e : table) {
        m_slots.push_back(Slot{&e, {}, {}, {}});
    }
}

// Keeps one registry for each pair of windows: an existing child of the panel with the same plane
// is returned, otherwise a new one that the panel owns.
ActionRegistry& ActionRegistry::of(QWidget* panel, QWidget* plane) {
    for (auto* r : panel->findChildren<ActionRegistry*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (r->m_windows[1] == plane) {
            return *r;
        }
    }
    return *new ActionRegistry(panel, plane);
}

// Returns the first fault in words, or an empty string. Each entry is compared with those before
// it, so every pair is looked at once.
QString ActionRegistry::tableFault(std::span<const ActionEntry> table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ActionEntry& e = table[i];
        if (e.name.empty()) {
            return QStringLiteral("entry %1 has no name").arg(i + 1);
        }
        if (!e.in(MenuWindows::Panel) && !e.in(MenuWindows::Plane)) {
            return QStringLiteral("\"%1\" is in neither window").arg(text(e.name));
        }
        const QKeySequence key = e.key.sequence();
        for (std::size_t j = 0; j < i; ++j) {
            const ActionEntry& before = table[j];
            if (before.name == e.name) {
                return QStringLiteral("\"%1\" is named twice").arg(text(e.name));
            }
            // Entries without a key never clash, however many there are.
            if (key.isEmpty() || before.key.sequence() != key) {
                continue;
            }
            // A shared key is a fault only where both entries are in the same window; one in the
            // panel and one in the plane may have the same key.
            for (MenuWindows w : kWindows) {
                if (e.in(w) && before.in(w)) {
                    return QStringLiteral("\"%1\" and \"%2\" both take %3 in the %4")
                        .arg(text(before.name), text(e.name),
                             key.toString(QKeySequence::PortableText), windowName(w));
                }
            }
        }
    }
    return {};
}

ActionRegistry::Slot& ActionRegistry::slot(std::string_view name) {
    // Reuses the const search. Casting const away is allowed because this object is not const
    // here.
    return const_cast<Slot&>(std::as_const(*this).slot(name));
}

const ActionRegistry::Slot& ActionRegistry::slot(std::string_view name) const {
    // At most one slot can match, since tableFault refuses repeated names; an unknown name throws
    // and never gives null.
    for (const Slot& s : m_slots) {
        if (s.entry->name == name) {
            return s;
        }
    }
    throw std::logic_error("no menu entry is named \"" + std::string(name) + "\"");
}

const ActionEntry& ActionRegistry::entry(std::string_view name) const {
    return *slot(name).entry;
}

QWidget* ActionRegistry::window(Window window) const {
    return m_windows[index(window)];
}

QAction* ActionRegistry::add(std::string_view name, QAction* action) {
    Slot& s = slot(name);
    if (s.entry->eachWindow) {
        throw std::logic_error("\"" + std::string(name) + "\" takes an action in each window");
    }
    // The window passed is ignored for a shared entry: place puts the action wherever the entry
    // belongs.
    return place(s, Window::Panel, action, this);
}

QAction* ActionRegistry::add(std::string_view name, Window window, QAction* action) {
    Slot& s = slot(name);
    if (!s.entry->eachWindow) {
        throw std::logic_error("\"" + std::string(name) + "\" takes one action for both windows");
    }
    return place(s, window, action, m_windows[index(window)]);
}

QAction* ActionRegistry::place(Slot& s, Window window, QAction* action, QObject* owner) {
    const ActionEntry& e = *s.entry;
    // The windows this action goes into: both of a shared entry's, or one.
    std::array<bool, 2> into{};
    for (int i = 0; i < 2; ++i) {
        const bool entryHere = e.in(kWindows[i]);
        // A shared entry for both windows gives {true, true}; one with an action in each window,
        // added for the plane, gives {false, true}.
        into[i] = entryHere && (!e.eachWindow || i == index(window));
    }
    // Checked for both windows before anything changes, so a refused action and the slot stay as
    // they were.
    for (int i = 0; i < 2; ++i) {
        if (into[i] && s.actions[i]) {
            throw std::logic_error("\"" + std::string(e.name) + "\" is added twice");
        }
    }
    // Only an action made here gets the owner as parent; one passed in keeps the parent it has.
    if (!action) {
        action = new QAction(owner);
    }
    action->setObjectName(text(e.name));
    // The table keeps the English caption, the catalogue its translation.
    action->setText(QCoreApplication::translate("ActionTable", std::string(e.caption).c_str()));
    action->setShortcut(e.key.sequence());
    // Limits the key to the windows that hold the action, which is what lets the two windows use
    // one key differently.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setCheckable(e.checkable);
    for (int i = 0; i < 2; ++i) {
        if (into[i]) {
            s.actions[i] = action;
        }
    }
    follow(s);
    for (int i = 0; i < 2; ++i) {
        if (into[i]) {
            layOut(i == 0 ? Window::Panel : Window::Plane);
        }
    }
    return action;
}

// Gives null as long as nothing has been added for that window, but throws for an unknown name.
QAction* ActionRegistry::action(std::string_view name, Window window) const {
    return slot(name).actions[index(window)];
}

// Takes effect at once on actions already added; otherwise place applies it later, so the two
// calls may come in either order.
void ActionRegistry::setEnabledWhen(std::string_view name, std::function<bool()> when) {
    Slot& s = slot(name);
    s.enabledWhen = std::move(when);
    follow(s);
}

void ActionRegistry::setCheckedWhen(std::string_view name, std::function<bool()> when) {
    Slot& s = slot(name);
    s.checkedWhen = std::move(when);
    follow(s);
}

bool ActionRegistry::enabledFollows(std::string_view name) const {
    return bool(slot(name).enabledWhen);
}

void ActionRegistry::follow() {
    for (Slot& s : m_slots) {
        follow(s);
    }
}

// A shared action is in the slot twice, so its conditions are asked twice and should have no side
// effects. A missing condition leaves the state alone.
void ActionRegistry::follow(Slot& s) {
    for (const QPointer<QAction>& action : s.actions) {
        if (!action) {
            continue;
        }
        if (s.enabledWhen) {
            action->setEnabled(s.enabledWhen());
        }
        if (s.checkedWhen) {
            action->setChecked(s.checkedWhen());
        }
    }
}

// Rebuilds the registry's part of the menu in table order, whatever the order of the add calls.
// Actions from elsewhere stay and come first, as ours are appended.
void ActionRegistry::layOut(Window window) {
    const int i = index(window);
    QWidget* w = m_windows[i];
    // Starts with the separators already in use, so they are taken out too and put back in their
    // new places.
    QList<QAction*> ours = m_separators[i];
    QList<QAction*> wanted;
    const ActionEntry* last = nullptr;
    qsizetype separators = 0;
    for (const Slot& s : m_slots) {
        QAction* action = s.actions[i];
        if (!action) {
            continue;
        }
        ours << action;
        // Separates only entries that are present: groups A, A, B give one separator before B, and
        // B alone gives none.
        if (last && last->group != s.entry->group) {
            // Makes a separator only when the earlier ones are used up, so repeated layouts do not
            // pile them up.
            if (separators == m_separators[i].size()) {
                auto* separator = new QAction(this);
                separator->setSeparator(true);
                m_separators[i] << separator;
            }
            wanted << m_separators[i][separators++];
        }
        wanted << action;
        last = s.entry;
    }
    // actions() returns a list of its own, so removing from the widget does not disturb the loop.
    for (QAction* action : w->actions()) {
        if (ours.contains(action)) {
            w->removeAction(action);
        }
    }
    w->addActions(wanted);
    // With this policy Qt shows the widget's own actions as its context menu, so no separate menu
    // is needed.
    w->setContextMenuPolicy(Qt::ActionsContextMenu);
}

} // namespace ui
