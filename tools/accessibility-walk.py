#!/usr/bin/env python3
"""Walks the accessibility tree of a running Vintoral over AT-SPI and prints every
object with its role, name, description and value, then picks a colour with the
keyboard and prints the result line again. Run it by hand through
tools/accessibility-walk.sh, which starts Xvfb, a session bus and the program."""

import sys
import time

import pyatspi


def find_app(name, tries=50):
    for _ in range(tries):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and name in app.name.lower():
                return app
        time.sleep(0.2)
    return None


def text_of(acc):
    try:
        value = acc.queryValue()
        return str(value.currentValue)
    except NotImplementedError:
        pass
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


def walk(acc, depth=0, out=None):
    role = acc.getRoleName()
    state = acc.getState()
    hidden = not state.contains(pyatspi.STATE_SHOWING)
    line = "%s%s %r" % ("  " * depth, role, acc.name)
    if acc.description:
        line += " desc=%r" % acc.description
    shown = text_of(acc)
    if shown:
        line += " text=%r" % shown
    if hidden:
        line += " (not showing)"
    print(line)
    if out is not None:
        out.append((role, acc.name, hidden))
    for child in acc:
        if child is not None:
            walk(child, depth + 1, out)


def main():
    app = find_app("vintoral")
    if app is None:
        print("Vintoral is not on the accessibility bus", file=sys.stderr)
        return 1
    found = []
    walk(app, 0, found)
    # the keyboard's road, as a user types it: Tab to band 3, Return, Down to orange
    import subprocess
    def keys(*names):
        subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)
        time.sleep(1)
    keys("Tab", "Tab", "Tab", "Return")
    print("\n-- the palette open on band 3 --")
    for window in app:
        if window is not None and window.getRoleName() == "dialog":
            walk(window, 1, found)
    keys("Down", "Down", "Down", "Return")
    print("\n-- after Down, Down, Down, Return --")
    for acc in pyatspi.findAllDescendants(
            app, lambda a: a.getRoleName() in ("label", "push button", "filler")):
        if acc.name.startswith(("Banda 3", "Band 3")) or text_of(acc) or (
                acc.getRoleName() == "label" and acc.description):
            print("  %s %r text=%r desc=%r" % (acc.getRoleName(), acc.name, text_of(acc),
                                               acc.description))
    # the other windows, opened from the keyboard: the chooser, the readme, the information
    for opening, title in ((["ctrl+v"], "chooser"), (["alt+y", "Return"], "readme"),
                           (["alt+y", "Down", "Return"], "information window")):
        # without a window manager nothing gives the main window the keyboard back
        subprocess.run(["xdotool", "search", "--name", "^Vintoral$", "windowfocus"], check=False)
        keys(*opening)
        print("\n-- the %s --" % title)
        for window in app:
            if (window is not None and window.getRoleName() == "dialog"
                    and window.getState().contains(pyatspi.STATE_SHOWING)):
                walk(window, 1, found)
        keys("Escape")
    unnamed = [r for r in found if not r[1] and not r[2] and r[0] not in
               ("filler", "panel", "menu bar", "separator", "application", "frame",
                "dialog", "grouping")]
    print("\nshowing controls without a name:", unnamed or "none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
