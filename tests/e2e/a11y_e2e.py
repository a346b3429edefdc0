"""Reads and operates the running program through AT-SPI, as a screen reader
or an automation tool would, plus real keystrokes through xdotool.

Run by a11y_e2e.sh inside a private X server and session bus. Every wait
polls until its condition holds or its time runs out.
"""
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The interface getters are deprecated in favour of casts that Debian 12's
# bindings do not offer yet.
warnings.filterwarnings("ignore", category=DeprecationWarning)

PANEL = "Control panel"
PLANE = "Rolling the Circle on the Circle"

FIELDS = {
    "x left": "-30",
    "x right": "30",
    "y bottom": "-30",
    "y top, follows the others": "30",
    "R, radius of the fixed circle": "16",
    "Number of turns": "1",
    "r, radius of the rolling circle": "4",
    "Speed, arc rolled per step": "2",
    "Length of the pen, in wheel radii": "1.5",
}
TAB_ORDER = ["Start", "Exit", "x left", "x right", "y bottom",
             "r, radius of the rolling circle", "Setting", "R, radius of the fixed circle",
             "Length of the pen, in wheel radii", "Number of turns",
             "Speed, arc rolled per step", "Pause between steps"]

passed = 0
failed = 0
events = []


def check(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print("PASS", name)
    else:
        failed += 1
        print("FAIL", name)
        if detail:
            print("    " + str(detail).replace("\n", "\n    "))


def pump(seconds=0.0):
    """Lets GLib deliver AT-SPI events for a while."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while ctx.pending():
            ctx.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(cond, timeout=10.0):
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = cond()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() >= end:
            return value
        time.sleep(0.05)


def children(acc):
    return [acc.get_child_at_index(i) for i in range(acc.get_child_count())]


def walk(acc):
    yield acc
    for c in children(acc):
        if c is not None:
            yield from walk(c)


def fresh(acc):
    acc.clear_cache()
    return acc


def name(acc):
    return fresh(acc).get_name()


def find(root, pred):
    for a in walk(root):
        try:
            if pred(a):
                return a
        except GLib.Error:
            pass
    return None


def by_name(root, text, role=None):
    return find(root, lambda a: a.get_name() == text and (role is None or a.get_role_name() == role))


def has_state(acc, state):
    return fresh(acc).get_state_set().contains(state)


def actions(acc):
    act = acc.get_action_iface()
    return [act.get_action_name(i) for i in range(act.get_n_actions())] if act else []


def do_action(acc, wanted):
    act = acc.get_action_iface()
    for i in range(act.get_n_actions()):
        if act.get_action_name(i).lower() == wanted.lower():
            return act.do_action(i)
    raise AssertionError(f"{acc.get_name()!r} has no action {wanted!r}: {actions(acc)}")


def text_of(acc):
    t = fresh(acc).get_text_iface()
    return t.get_text(0, t.get_character_count())


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def on_event(event):
    events.append((event.type, event.source.get_name() if event.source else None, event.detail1))


def main(prog):
    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:checked")
    listener.register("object:property-change:accessible-name")

    proc = subprocess.Popen([prog], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        run(proc)
    finally:
        if proc.poll() is None:
            proc.kill()
        proc.wait()
    print(f"a11y: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


def run(proc):
    desktop = Atspi.get_desktop(0)
    app = wait_for(lambda: next((a for a in children(desktop)
                                 if a is not None and a.get_process_id() == proc.pid), None), 20)
    check("the program appears on the accessibility bus", app is not None)
    if app is None:
        return
    panel = wait_for(lambda: by_name(app, PANEL), 10)
    plane = wait_for(lambda: by_name(app, PLANE), 10)
    check("both windows are there", panel is not None and plane is not None)
    if panel is None or plane is None:
        return

    # 1. Names and descriptions.
    for field, value in FIELDS.items():
        acc = by_name(panel, field)
        ok = acc is not None and acc.get_role_name() == "text"
        detail = "" if ok else f"no text field named {field!r}"
        if ok:
            ok = bool(acc.get_description()) and text_of(acc) == value
            detail = f"description {acc.get_description()!r}, text {text_of(acc)!r}"
        check(f"field '{field}' is named, described and holds {value}", ok, detail)
    slider = by_name(panel, "Pause between steps", "slider")
    check("the slider is named and described",
          slider is not None and "20 ms" in slider.get_description())
    for b in ("Setting", "Start", "Exit"):
        acc = by_name(panel, b, "push button")
        check(f"button '{b}' is described", acc is not None and bool(acc.get_description()))

    side = by_name(panel, "Side: Circle out")
    sign = by_name(panel, "Turn direction: +")
    for label, acc in (("Side: Circle out", side), ("Turn direction: +", sign)):
        ok = acc is not None and acc.get_role_name() == "check box"
        detail = "not found" if acc is None else f"role {acc.get_role_name()}, actions {actions(acc)}"
        ok = ok and "Press" in actions(acc) and not has_state(acc, Atspi.StateType.CHECKED)
        check(f"'{label}' is a switch (check box) with a press action, off", ok, detail)
    if side is None or sign is None:
        return

    picture = by_name(plane, "Drawing plane")
    check("the plane's picture is named and says it is blank",
          picture is not None and "Blank" in picture.get_description(),
          picture.get_description() if picture else "not found")

    # 2. The Tab order, walked with the real keyboard.
    seen = []
    for _ in TAB_ORDER:
        focused = wait_for(lambda: find(panel, lambda a: a.get_state_set().contains(
            Atspi.StateType.FOCUSED)), 3)
        seen.append(focused.get_name() if focused else None)
        xdotool("key", "Tab")
    # Twelve Tabs went once round: the focus is back on Start.
    check("Tab visits the controls in the panel's order", seen == TAB_ORDER, seen)

    # 3. The switches through their accessible action: captions and states.
    events.clear()
    do_action(side, "Press")
    check("pressing the side switch reads 'Circle in', checked",
          wait_for(lambda: name(side) == "Side: Circle in" and
                   has_state(side, Atspi.StateType.CHECKED), 5), name(side))
    do_action(sign, "Press")
    check("pressing the direction switch reads '-', checked",
          wait_for(lambda: name(sign) == "Turn direction: -" and
                   has_state(sign, Atspi.StateType.CHECKED), 5), name(sign))
    wait_for(lambda: len([e for e in events if e[0].startswith("object:state-changed")]) >= 2, 5)
    check("both changes are announced as state changes",
          ("object:state-changed:checked", "Side: Circle in", 1) in events and
          ("object:state-changed:checked", "Turn direction: -", 1) in events, events)

    # 4. The same switches through the keyboard: back, then the side again.
    xdotool("key", "alt+i")
    xdotool("key", "alt+d")
    check("Alt+I and Alt+D switch back to 'Circle out' and '+'",
          wait_for(lambda: name(side) == "Side: Circle out" and name(sign) == "Turn direction: +",
                   5), (name(side), name(sign)))
    xdotool("key", "alt+d")
    check("Alt+D again reads '-'", wait_for(lambda: name(sign) == "Turn direction: -", 5))
    focused = find(panel, lambda a: a.get_state_set().contains(Atspi.StateType.FOCUSED))
    check("the shortcuts leave the focus where it was (Start)",
          focused is not None and focused.get_name() == "Start",
          focused.get_name() if focused else None)

    # 5. A run with what the switches say: outside, clockwise. A quicker
    # speed keeps it short; the field is typed through its editable text.
    speed = by_name(panel, "Speed, arc rolled per step")
    speed.get_editable_text_iface().set_text_contents("8")
    do_action(by_name(panel, "Setting", "push button"), "Press")
    want = "rolling outside, clockwise"
    check("after Setting the plane describes the set-up: outside, clockwise, speed 8",
          wait_for(lambda: want in fresh(picture).get_description() and
                   "speed 8" in picture.get_description(), 5), picture.get_description())
    do_action(by_name(panel, "Start", "push button"), "Press")
    check("during the run the plane tells the step reached",
          wait_for(lambda: "steps rolled so far" in fresh(picture).get_description(), 10),
          picture.get_description())
    check("after the run the plane tells it has finished",
          wait_for(lambda: "Run finished after 81 steps" in fresh(picture).get_description(), 30),
          picture.get_description())
    check("the captions still read 'Circle out' and '-'",
          name(side) == "Side: Circle out" and name(sign) == "Turn direction: -")

    # 6. Help, from the keyboard.
    xdotool("key", "F1")
    helpwin = wait_for(lambda: by_name(app, "Rolling Circle Help"), 10)
    check("F1 opens the help window", helpwin is not None)
    if helpwin is not None:
        text = by_name(helpwin, "Help text")
        body = text_of(text) if text is not None else ""
        check("the help names the shortcuts and the fields",
              "Alt+I" in body and "Alt+D" in body and "radius of the fixed circle" in body, body[:200])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
