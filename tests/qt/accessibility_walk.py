"""Walks the AT-SPI tree of the running window as a screen reader sees it.

Usage: accessibility_walk.py CHECK PID SECONDS, CHECK being main-window (the main window's
controls: roles, names, descriptions), curves-window (the Curves window after a build: a frame,
its chart a chart described by the ramp report) or error-box (the error box a folder given as
FILE shows: its details take the focus once shown). Every wait is for a state, failing after SECONDS.
"""

import sys
import time

import pyatspi

CAPTION = "Marrowick: Convert Density to Quendal Linearization"


class Failed(Exception):
    pass


def wait_for(what, seconds, found):
    """Polls found() until it answers something; fails naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < deadline:
        try:
            answer = found()
            if answer:
                return answer
        except Exception as error:  # the tree changes while it is read
            last_error = error
        time.sleep(0.2)
    raise Failed(f"{what} never showed (last error: {last_error})")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def described(node):
    return f"{node.getRoleName()} {node.name!r} ({node.description!r})"


def find(root, role, name):
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def frame_of(app):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.name == CAPTION:
            return child
    return None


def check_main_window(app, seconds):
    frame = wait_for("the main window", seconds, lambda: frame_of(app))
    if frame.getRoleName() != "frame":
        raise Failed(f"the main window is a {frame.getRoleName()!r}, not a frame")
    # Once the file is loaded, its patch count shows.
    wait_for("the patch count", seconds,
             lambda: find(frame, "label", "Measured Patches: 68"))
    expected = [
        ("push button", "Open Density File", "Ctrl+O"),
        ("push button", "Build Quendal File", "Ctrl+B"),
        ("push button", "Help", "F1"),
        ("push button", "Make Target Chart...",
         "Make a chart to print and measure, and its template"),
        # Every action is on the window, named without the key its caption shows.
        ("push button", "Import Measurements...", "Ctrl+I"),
        ("push button", "Save Density File...", "Ctrl+S"),
        ("push button", "Show Curves", "Ctrl+K"),
        ("check box", "Smooth Ramps",
         "Smooth each ramp before building, keeping its first and last readings"),
        ("text", "Density file", "The lines of the density file opened or imported"),
        ("text", "Quendal calibration curves",
         "The curves built, or what an import or a target chart made"),
        ("label", "ramps.den.txt", "Density file name"),
        ("label", "Measured Patches: 68", "Measured patches"),
        ("label", "densitometry_calibrationCurves", "Calibration curves file"),
    ]
    seen = [described(node) for node in descendants(frame)]
    for role, name, description in expected:
        node = find(frame, role, name)
        if node is None:
            raise Failed(f"no {role} named {name!r}; the tree holds: " + "; ".join(seen))
        if node.description != description:
            raise Failed(f"{described(node)} is not described as {description!r}")
    density = find(frame, "text", "Density file")
    text = density.queryText().getText(0, -1)
    if "SAMPLE_ID" not in text:
        raise Failed(f"the density file's text is not read out: {text[:80]!r}")
    if not density.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Failed("the density text takes no focus")
    # Reached from the keyboard as by the mouse: each button takes the focus and can be pressed.
    for name in ("Import Measurements...", "Save Density File...", "Show Curves", "Smooth Ramps"):
        node = find(frame, "push button", name) or find(frame, "check box", name)
        states = node.getState()
        if not (states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_ENABLED)):
            raise Failed(f"{described(node)} cannot be reached from the keyboard")
        if node.queryAction().nActions < 1:
            raise Failed(f"{described(node)} offers no action to press it")
    # Every control of the window has a role of its own; only the text areas' own scroll bar
    # holders inside them are plain fillers, as in any Qt text view.
    fillers = [described(node) for node in frame if node.getRoleName() == "filler"]
    if fillers:
        raise Failed("controls reported as fillers: " + "; ".join(fillers))


def check_curves_window(app, seconds):
    def curves():
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == "Curves":
                return child
        return None

    frame = wait_for("the Curves window", seconds, curves)
    if frame.getRoleName() != "frame":
        raise Failed(f"the Curves window is a {frame.getRoleName()!r}, not a frame")
    seen = [described(node) for node in descendants(frame)]
    for role, name in [("chart", "Curves chart"), ("text", "Ramp report"),
                       ("push button", "Compare With..."), ("push button", "Export..."),
                       ("push button", "Print...")]:
        if find(frame, role, name) is None:
            raise Failed(f"no {role} named {name!r}; the tree holds: " + "; ".join(seen))
    chart = find(frame, "chart", "Curves chart")
    report = find(frame, "text", "Ramp report").queryText().getText(0, -1)
    # The chart's text alternative is the report.
    if not report or chart.description != report:
        raise Failed(f"the chart is described as {chart.description[:60]!r}, "
                     f"not by its report {report[:60]!r}")


def check_error_box(app, seconds):
    def box():
        for node in descendants(app):
            if node.getRoleName() == "alert" and find(node, "push button", "Show Details..."):
                return node
        return None

    alert = wait_for("the error box", seconds, box)
    messages = [node.name for node in descendants(alert) if node.getRoleName() == "label"]
    if not any(message.startswith("Density (input) file error.") for message in messages):
        raise Failed(f"the box does not say the file failed: {messages}")
    details_button = find(alert, "push button", "Show Details...")
    details_button.queryAction().doAction(0)

    def details():
        node = find(alert, "text", "Details")
        if node is not None and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
        return None

    shown = wait_for("the box's details", seconds, details)
    if not shown.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise Failed("the box's details take no focus")
    reason = shown.queryText().getText(0, -1)
    if "a folder" not in reason:
        raise Failed(f"the details do not name the folder: {reason!r}")


def main():
    check, pid, seconds = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    try:
        app = wait_for("the program on the accessibility bus", seconds, lambda: application(pid))
        checks = {"main-window": check_main_window, "curves-window": check_curves_window,
                  "error-box": check_error_box}
        checks[check](app, seconds)
    except Failed as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
