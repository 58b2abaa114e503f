#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game read over the real accessibility bus, as a screen reader reads it.

Runs the game on a private desktop (bus_session.py) and reads it through pyatspi alone: every window the
test reaches by press actions (start menu and its new learner's name panel, Foundation main window,
results card, kind chooser, Examination Hall paper, Difficulty puzzles, the review of each, logs,
history, progress, the facts known, the fluency checks, the class view with its PIN, help, the lesson of
Learn my facts) is walked, and every control a mouse can use must have a role other than filler or
unknown, a non-empty name and the focusable state; each group of radio-like pictures reports exactly one
of them checked. In Foundation Practising the answer box's description is the question in words, read
back to answer right and then wrong; each answer and Stop must be announced by a Notification-role object
with the verdict and the score.

  /usr/bin/python3 bus_test.py --program build/debug/src/app/mathdrill [--strict] [--dump]

Every violation is printed as one line: window, role, name, what is wrong. Without --strict (or the
environment variable MATHDRILL_BUS_STRICT=1) the violations are a report and the run passes; with it they
fail the run. A desktop that does not come up, a game that ends, or a wait that runs out always fails.
Exit status 77 (a skip) only where this machine cannot start the bus at all.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import bus_session  # noqa: E402
from spoken_question import value_of  # noqa: E402

SKIP = 77
SESSION_MARK = "MATHDRILL_BUS_SESSION"
WAIT = 20  # seconds for a window or a control to show after an action
ANNOUNCE_WAIT = 10  # seconds for an announcement after an answer (a loaded machine under the sanitizers)
# A press is answered only once the game has done it, and opening a window under the sanitizers on a busy
# machine takes seconds; the bus library's own wait for a reply is under one.
REPLY_WAIT_MS = 20000

pyatspi = None  # imported once the bus is up


class OutOfTime(BaseException):
    """The run's time is up. Not an Exception, so that no guard around a single bus call swallows it."""


class Violation:
    def __init__(self, window, role, name, problem, where=""):
        self.window, self.role, self.name, self.problem, self.where = window, role, name, problem, where

    def line(self):
        where = " at %s" % self.where if self.where else ""
        return "%s: %s \"%s\"%s: %s" % (self.window, self.role, self.name, where, self.problem)


# Roles of controls a mouse can use.
def control_roles():
    names = ["PUSH_BUTTON", "TOGGLE_BUTTON", "RADIO_BUTTON", "CHECK_BOX", "TEXT", "ENTRY", "PASSWORD_TEXT",
             "SPIN_BUTTON", "LIST", "LIST_BOX", "TABLE", "TREE_TABLE", "TREE", "COMBO_BOX", "SLIDER",
             "PAGE_TAB", "LINK", "MENU_ITEM", "RADIO_MENU_ITEM", "CHECK_MENU_ITEM", "DIAL", "TERMINAL",
             "DOCUMENT_TEXT", "CHART"]
    return {getattr(pyatspi, "ROLE_" + n) for n in names if hasattr(pyatspi, "ROLE_" + n)}


def role_name(acc):
    try:
        return acc.getRoleName()
    except Exception:  # an object that went away
        return "?"


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def has_state(acc, state):
    s = states(acc)
    return s is not None and s.contains(state)


def showing(acc):
    return has_state(acc, pyatspi.STATE_SHOWING)


def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def walk(acc, only_showing=True, into=lambda node: True):
    """acc and everything under it, depth first; below a hidden object nothing when only_showing, and
    nothing below an object for which into() is false."""
    stack = [acc]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if only_showing and node is not acc and not showing(node):
            continue
        yield node
        if into(node):
            stack.extend(reversed(children(node)))


def item_container(node):
    """A table, list or tree: one control whose rows and cells are its items, not controls of their own."""
    return node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_LIST,
                              pyatspi.ROLE_LIST_BOX)


def action_names(acc):
    try:
        action = acc.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    except Exception:
        return []


CLICK_ACTIONS = {"press", "click", "toggle", "activate", "jump"}


def clickable(acc):
    return any(n.lower() in CLICK_ACTIONS for n in action_names(acc))


def press(acc):
    """Does the object's press action (or click, toggle) and says whether there was one."""
    try:
        action = acc.queryAction()
    except Exception:
        return False
    for i in range(action.nActions):
        if action.getName(i).lower() in CLICK_ACTIONS:
            try:
                return action.doAction(i)
            except Exception as error:
                # The call reached the game, which is still busy doing it; what the press should have
                # shown is waited for next, so a press that was really lost still fails there.
                if "Did not receive a reply" not in str(error):
                    raise
                return True
    return False


def where(acc):
    try:
        x, y, w, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return "%d,%d %dx%d" % (x, y, w, h)
    except Exception:
        return ""


def text_of(acc):
    """The name, and the text content for objects that have one."""
    parts = [acc.name or ""]
    try:
        t = acc.queryText()
        parts.append(t.getText(0, t.characterCount))
    except Exception:
        pass
    return " ".join(p for p in parts if p)


def pump():
    """Lets libatspi take the events the game sent, which keep its view of the objects current."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class Reader:
    """The game as a screen reader sees it, and the checks on what it sees."""

    def __init__(self, desktop, log, dump=False):
        self.desktop = desktop
        self.dump = dump
        self.log = log
        self.app = None
        self.violations = []
        self.reported = set()
        self.titles = {}  # window title -> the first window that had it
        self.roles = control_roles()

    # ---- finding things -------------------------------------------------------------------------
    def game_app(self):
        if self.app is not None:
            return self.app
        pid = self.desktop.game.pid
        registry_desktop = pyatspi.Registry.getDesktop(0)
        for app in children(registry_desktop):
            try:
                if app is not None and app.get_process_id() == pid:
                    app.set_cache_mask(0)  # read every property fresh from the game
                    self.app = app
                    return app
            except Exception:
                continue
        return None

    def check_alive(self):
        if self.desktop.game_ended():
            raise bus_session.HarnessError("the game ended (status %s):\n%s" %
                                           (self.desktop.game.returncode, self.desktop.game_log()))

    def windows(self):
        app = self.game_app()
        return [w for w in children(app) if w is not None and showing(w)] if app else []

    def find(self, test, only_showing=True):
        """The first object of a showing window that passes test, or None."""
        pump()
        self.check_alive()
        for window in self.windows():
            for node in walk(window, only_showing):
                try:
                    if test(node):
                        return node
                except Exception:
                    continue
        return None

    def wait_for(self, what, test, timeout=WAIT, only_showing=True):
        return bus_session.wait_until(what, lambda: self.find(test, only_showing), timeout, 0.1)

    def control(self, name, roles=None):
        def test(node):
            return node.name == name and (roles is None or node.getRole() in roles) and showing(node)

        return test

    def window_of(self, acc):
        node = acc
        while node is not None:
            parent = node.parent
            if parent is None or parent.getRole() == pyatspi.ROLE_APPLICATION:
                return node
            node = parent
        return None

    def press_named(self, name, what=None):
        """Waits for a showing control of that name and does its press action."""
        target = self.wait_for(what or "a control named \"%s\" that can be pressed" % name,
                               lambda n: self.control(name)(n) and clickable(n))
        if not press(target):
            self.report("(driving)", target, "offers no press action; the test cannot go on through it")
            raise bus_session.HarnessError("cannot press \"%s\": no press action" % name)
        pump()
        return target

    def settle(self, seconds=0.3):
        time.sleep(seconds)
        pump()

    # ---- reporting ------------------------------------------------------------------------------
    def report(self, window, acc, problem, key=None, family=None):
        """One violation; the same control with the same fault is told once per window however often
        the window is checked."""
        name = (acc.name or "") if acc is not None else ""
        role = role_name(acc) if acc is not None else "-"
        place = where(acc) if acc is not None else ""
        # The place by its corner only: a bar that grows is the same control.
        key = key or (family or window, role, name, place.split(" ")[0], problem)
        if key in self.reported:
            return
        self.reported.add(key)
        self.violations.append(Violation(window, role, name, problem, place))

    def report_plain(self, window, problem):
        key = (window, problem)
        if key in self.reported:
            return
        self.reported.add(key)
        self.violations.append(Violation(window, "-", "", problem))

    # ---- the checks of every window -------------------------------------------------------------
    def check_window(self, label, window, family=None, none_checked_allowed=False, values_captioned=False):
        """The window: a window's role and a title of its own. Every control a mouse can use: a real role,
        a name, focusable; each radio group exactly one checked."""
        self.log("checking %s" % label)
        if self.dump:
            dump_tree(window, 1)
        family = family or label
        if window.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
            self.report(family, window, "a window whose role is %s (a screen reader expects a frame, window "
                        "or dialog)" % role_name(window), key=(family, "window role"))
        title = (window.name or "").strip()
        if not title:
            self.report(family, window, "a window without a title", key=(family, "window title"))
        else:
            first = self.titles.setdefault(title, family)
            if first != family:
                self.report(family, window, "the same title as the %s" % first, key=(family, "window title"))
        radios = {}
        names = {}
        for node in walk(window, into=lambda n: not item_container(n)):
            if node is window:
                continue
            role = node.getRole()
            if values_captioned and role == pyatspi.ROLE_LABEL and BARE_VALUE.fullmatch((node.name or "").strip()):
                self.report(label, node, "a value without its caption", key=(family, "caption", where(node)))
            if not has_state(node, pyatspi.STATE_ENABLED) and not has_state(node, pyatspi.STATE_SENSITIVE):
                continue
            presses = clickable(node)
            # A control: by its role, by a press action a mouse click stands for, or by taking the focus.
            if not (role in self.roles or presses or has_state(node, pyatspi.STATE_FOCUSABLE)):
                continue
            if role in (pyatspi.ROLE_FILLER, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_INVALID, pyatspi.ROLE_PANEL,
                        pyatspi.ROLE_LABEL, pyatspi.ROLE_IMAGE):
                self.report(label, node, "%s, but its role is %s" %
                            ("offers a press action" if presses else "takes the focus", role_name(node)),
                            family=family)
            if not (node.name or "").strip():
                self.report(label, node, "no name", family=family)
            if not has_state(node, pyatspi.STATE_FOCUSABLE):
                self.report(label, node, "not focusable", family=family)
            if re.search(r"<[a-zA-Z/][^>]*>", node.description or ""):
                self.report(label, node, "its description is markup: \"%s\"" % node.description, family=family)
            if role == pyatspi.ROLE_RADIO_BUTTON:
                radios.setdefault(radio_group(node), []).append(node)
            if (node.name or "").strip():
                names.setdefault(node.name.strip(), []).append(node)
        for name, same in names.items():
            if len(same) > 1:
                self.report_plain(label, "%d controls share the name \"%s\" (%s)" %
                                  (len(same), name, ", ".join("%s at %s" % (role_name(n), where(n)) for n in same)))
        for (parent, group), members in radios.items():
            checked = [m for m in members if has_state(m, pyatspi.STATE_CHECKED)]
            names = ", ".join("\"%s\"" % (m.name or "") for m in members)
            if len(checked) > 1 or (not checked and not none_checked_allowed):
                self.report_plain(label, "radio group of the %s: %d of %d report checked (%s)" %
                                  (group, len(checked), len(members), names))

    def check_window_with(self, label, name, family=None, none_checked_allowed=False):
        """Checks the showing window that holds a control of that name."""
        node = self.wait_for("%s (a control named \"%s\")" % (label, name), self.control(name))
        self.check_window(label, self.window_of(node), family, none_checked_allowed)

    def check_hidden_windows(self, label):
        """A window the learner never sees exposes no numbers (the answer keys are kept in such)."""
        pump()
        for window in children(self.game_app()):
            if window is None or showing(window):
                continue
            numbers = [n for n in walk(window, only_showing=False)
                       if n.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r"-?\d+", (n.name or "").strip())]
            if numbers:
                self.report(label, window, "a hidden window exposes %d labels holding numbers (%s ...): an "
                            "answer key is readable" % (len(numbers), ", ".join(n.name for n in numbers[:3])),
                            key=(label, "hidden window numbers"))

    # ---- announcements --------------------------------------------------------------------------
    def notifications(self):
        pump()
        found = []
        for window in children(self.game_app()):
            for node in walk(window, only_showing=False):
                try:
                    if node.getRole() == pyatspi.ROLE_NOTIFICATION:
                        found.append(node)
                except Exception:
                    continue
        return found

    def wait_for_announcement(self, test, timeout=ANNOUNCE_WAIT):
        """The text of a Notification-role object that passes test, or None after the timeout."""
        deadline = time.monotonic() + timeout
        while True:
            for node in self.notifications():
                said = text_of(node)
                if test(said):
                    return said
            if time.monotonic() > deadline:
                return None
            time.sleep(0.1)

    def announced_texts(self):
        return [text_of(n) for n in self.notifications()]


# A number or a time of day alone: a value whose caption is only in the artwork.
BARE_VALUE = re.compile(r"-?\d+|\d\d:\d\d:\d\d")


def radio_group(node):
    """Radios of one parent form a group, split where the names show groups that share a parent."""
    name = (node.name or "").lower()
    if name.startswith("limit") or "limit" in name:
        group = "limit"
    elif name in ("easy", "hard"):
        group = "level"
    elif "minute" in name:
        group = "time"
    else:
        group = "kind"
    parent = node.parent
    return (id(parent) if parent is None else hash(parent), group)


def number_in(text, value):
    return re.search(r"(?<![\d-])%s(?!\d)" % re.escape(str(value)), text) is not None


# ---- typing ---------------------------------------------------------------------------------------
RETURN_KEYSYM = 0xFF0D
UP_KEYSYM = 0xFF52


def type_into(reader, box, text, enter=True):
    """Gives the box the focus and types text key by key, as a learner would, then Enter."""
    try:
        box.queryComponent().grabFocus()
    except Exception:
        pass
    bus_session.wait_until("the answer box to take the focus", lambda: (pump(), has_state(box, pyatspi.STATE_FOCUSED))[1],
                           WAIT, 0.1)
    for ch in text:
        pyatspi.Registry.generateKeyboardEvent(ord(ch), None, pyatspi.KEY_SYM)
    try:
        bus_session.wait_until("\"%s\" to arrive in the answer box" % text,
                               lambda: (pump(), text in text_of(box))[1], WAIT, 0.1)
    except bus_session.HarnessError:
        # Keys did not arrive: put the text in through the editable-text interface instead.
        editable = box.queryEditableText()
        editable.setTextContents(text)
    if enter:
        pyatspi.Registry.generateKeyboardEvent(RETURN_KEYSYM, None, pyatspi.KEY_SYM)
    reader.settle(0.2)


# ---- the tour -------------------------------------------------------------------------------------
def tour(reader):
    r = reader
    start = r.wait_for("the start menu", r.control("Foundation Practising"), timeout=30)
    r.check_window("start menu", r.window_of(start))
    check_new_learner_panel(r, r.window_of(start))

    # Foundation Practising: Addition and subtraction at the lowest limit.
    r.press_named("Foundation Practising")
    main = r.window_of(r.wait_for("the Foundation main window", r.control("Start")))
    r.check_window("Foundation main window", main, values_captioned=True)
    for name in ("Addition and subtraction", "Limit 50"):
        r.press_named(name)
    r.settle()
    for name in ("Addition and subtraction", "Limit 50"):
        radio = r.find(r.control(name))
        if radio is not None and not has_state(radio, pyatspi.STATE_CHECKED):
            r.report("Foundation main window", radio, "pressed, but it does not report checked")
    r.press_named("Start")
    r.wait_for("the answer box", answer_box)
    r.check_window("Foundation exercise", main, "Foundation main window", values_captioned=True)
    answer_flow(r, main)
    r.check_window("results card", main, "Foundation main window", values_captioned=True)

    # The record windows, from their buttons.
    for button, label, inside in (("Show the Complete log", "Complete log window", "Complete log"),
                                  ("Show the Error log", "Error log window", "Error log"),
                                  ("Show the exercise history", "history window", "Finished exercises")):
        r.press_named(button)
        r.check_window_with(label, inside)

    # The progress window from the results card.
    r.press_named("My progress")
    r.check_window_with("progress window", "Export CSV")
    check_progress_windows(r)
    # The aid that shows a marked paper or puzzles row by row, read after each Stop below.
    r.press_named("Review a marked paper or puzzles")
    close_window_of(r, "Export CSV")

    # The kind chooser: no row is chosen while a drill is in force; once a row is picked, it is.
    r.press_named("Other Questions")
    r.check_window_with("kind chooser", "Practise kind 1", "Foundation main window", none_checked_allowed=True)
    r.press_named("Practise kind 3")
    r.settle()
    r.press_named("Other Questions")
    r.check_window_with("kind chooser, a kind picked", "Practise kind 1", "Foundation main window")
    picked = r.find(r.control("Practise kind 3"))
    if picked is not None and not has_state(picked, pyatspi.STATE_CHECKED):
        r.report("kind chooser", picked, "picked, but it does not report checked")
    r.press_named("Practise kind 3")
    r.settle()

    # Examination Hall (the paper) and Difficulty Practising (the puzzles): the same round for each.
    check_marked_sheet(r, "Examination Hall", "Examination Hall paper", "Clear all answers", "paper")
    check_marked_sheet(r, "Difficulty Practising", "Difficulty puzzles", "Save the puzzles to print", "puzzles",
                       timeout=15)

    # Help, from the start menu.
    r.press_named("Back to the menu")
    r.press_named("Help")
    help_node = r.wait_for("the help window", r.control("How to start?"))
    help_window = r.window_of(help_node)
    r.check_window("help window", help_window)
    # The help itself is read: some object's name or text holds a topic's sentences.
    if not any(len(text_of(n)) > 80 for n in walk(help_window)):
        r.report_plain("help window", "no object's name or text holds the help's words (the topic is not read)")
    # Help's other pages, in the same window: where to find more help, and the game in a few words.
    for button in ("Support", "How to play: the game in a few words"):
        r.press_named(button)
        r.settle()
        r.check_window("help window, %s" % button, help_window, "help window")

    # Learn my facts, from the start menu: the lesson's window as it first asks.
    close_window(r, help_window)
    r.press_named("Learn my facts")
    r.check_window_with("lesson window", "Your answer")


def check_marked_sheet(r, mode, label, sheet_control, what, timeout=None):
    """From the main window, opens a mode, starts its sheet (a paper or the puzzles), checks the window and
    each box's question, and that Stop announces the marking."""
    r.press_named("Back to the menu")
    r.press_named(mode)
    r.wait_for(f"the {mode} window", r.control("Start"))
    r.press_named("Start")
    if timeout is None:
        r.wait_for(f"the {what}", r.control(sheet_control))
    else:
        r.wait_for(f"the {what}", r.control(sheet_control), timeout=timeout)
    r.check_window_with(label, sheet_control)
    r.check_hidden_windows(label)
    check_boxes_carry_their_question(r, label, sheet_control, 20)
    before = set(r.announced_texts())
    r.press_named("Stop")
    if r.wait_for_announcement(lambda said: said and said not in before and re.search(r"\d", said)) is None:
        r.report_plain(label, f"the marking of the {what} is not announced by a Notification-role object")
    review = r.wait_for(f"the review of the {what}",
                        lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == "Review")
    r.check_window(f"review of the {what}", review, "review window")
    close_window(r, review)


def check_boxes_carry_their_question(r, label, inside, count):
    """Each answer box of a paper or the puzzles has a description: its own question or sequence."""
    window = r.window_of(r.wait_for(label, r.control(inside)))
    boxes = [n for n in walk(window) if answer_box(n)]
    if len(boxes) < count:
        r.report_plain(label, "%d answer boxes showing, %d expected" % (len(boxes), count))
    bare = [b for b in boxes if not (b.description or "").strip()]
    if bare:
        r.report_plain(label, "%d of %d answer boxes have no description (their question), e.g. \"%s\"" %
                       (len(bare), len(boxes), bare[0].name or ""))


def check_new_learner_panel(r, start_menu):
    """The learner button's menu, and the panel that asks a new learner's name, closed again by Cancel. An
    open menu is not among the game's windows on the bus: a screen reader follows it by the focus events of
    its items, and so does this test. Up goes from the top of the menu to its last item, and on to New
    learner..., which is then pressed through its own action."""
    focused = []

    def on_focus(event):
        try:
            if event.detail1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
                focused.append(event.source)
        except Exception:
            pass  # an object gone before it could be read

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    try:
        button = r.wait_for("the learner button",
                            lambda n: (n.name or "").startswith("Who is playing") and clickable(n))
        press(button)
        item = None
        for _ in range(8):
            del focused[:]
            pyatspi.Registry.generateKeyboardEvent(UP_KEYSYM, None, pyatspi.KEY_SYM)
            try:
                item = bus_session.wait_until(
                    "a menu item to take the focus",
                    lambda: (pump(), focused[-1] if focused else None)[1],
                    3, 0.05)
            except bus_session.HarnessError:
                continue  # the menu was not open yet: the key went to the start menu
            if item.name == "New learner...":
                break
        if item is None or item.name != "New learner...":
            raise bus_session.HarnessError("the learner menu's \"New learner...\" never took the focus")
        if not press(item):
            r.report("start menu", item, "a menu item without a press action")
    finally:
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    r.wait_for("the new learner's name box", r.control("Name of the new learner:", (pyatspi.ROLE_TEXT,
                                                                                      pyatspi.ROLE_ENTRY)))
    r.check_window("start menu, naming a new learner", start_menu, "start menu")
    r.press_named("Cancel")


def check_progress_windows(r):
    """The windows the progress window opens: the facts known, the fluency checks, and the class view with
    its PIN panel (the parent's PIN is chosen the first time) and then its table."""
    for button, label, inside in (("Facts I know", "mastery window", "Print"),
                                  ("Fluency check", "fluency window", "Start the fluency check")):
        r.press_named(button)
        r.check_window_with(label, inside)
        close_window_of(r, inside)
    r.press_named("Class")
    r.check_window_with("class view, choosing the PIN", "Same PIN again")
    for name in ("New PIN", "Same PIN again"):
        box = r.wait_for("the box \"%s\"" % name, r.control(name))
        box.queryEditableText().setTextContents("2468")
    r.press_named("OK")
    table = r.wait_for("the class table", lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name == "Class")
    window = r.window_of(table)
    r.check_window("class view", window, "class view, choosing the PIN")
    close_window(r, window)


def close_window_of(r, inside):
    node = r.find(r.control(inside))
    if node is not None:
        close_window(r, r.window_of(node))


def close_window(r, window):
    for n in walk(window):
        if n.name == "Close" and clickable(n):
            press(n)
            r.settle()
            return


def answer_box(node):
    return (node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and has_state(node, pyatspi.STATE_EDITABLE)
            and showing(node))


def answer_flow(r, main):
    label = "Foundation exercise"
    box = r.wait_for("the answer box", answer_box)
    r.settle()
    words = (box.description or "").strip()
    value = None
    if not words:
        r.report(label, box, "after Start the answer box has no description (the question in words)")
    elif re.search(r"\d", words):
        r.report(label, box, "the question in words holds digits: \"%s\"" % words)
    else:
        value = value_of(words)
        if value is None:
            r.report(label, box, "the question in words cannot be read back: \"%s\"" % words)
    if words:
        tiles = r.find(lambda n: n is not box and (n.name or "").strip() == words)
        if tiles is None:
            r.report_plain(label, "no object (the row of tiles) is named with the question in words \"%s\"" % words)

    check_hidden_question(r, label, main, value)

    score = 0
    answered = 0
    if value is not None and value >= 0:
        type_into(r, box, str(value))
        score += 2
        answered += 1
        said = r.wait_for_announcement(lambda s: re.search(r"\bRight\b", s) and number_in(s, score))
        if said is None:
            r.report_plain(label, "after a right answer no Notification-role object says \"Right\" and the "
                           "score %d (notifications: %s)" % (score, r.announced_texts() or "none"))
    else:
        r.report_plain(label, "the right answer could not be worked out from the words; not answered right")
    # A right answer brings the next question: the wrong answer is worked out from the one now asked, so
    # that it cannot be that question's answer by chance.
    current = value_of((box.description or "").strip()) if value is not None and value >= 0 else None
    wrong = str(current + 1) if current is not None and current >= 0 else "99999"
    type_into(r, box, wrong)
    score -= 2
    answered += 1
    said = r.wait_for_announcement(lambda s: re.search(r"\bWrong\b", s) and number_in(s, score))
    if said is None:
        r.report_plain(label, "after a wrong answer no Notification-role object says \"Wrong\" and the score "
                       "%d (notifications: %s)" % (score, r.announced_texts() or "none"))

    before = set(r.announced_texts())
    r.press_named("Stop")
    said = r.wait_for_announcement(lambda s: s not in before and not re.search(r"\b(Right|Wrong)\.", s)
                                   and number_in(s, score) and number_in(s, answered))
    if said is None:
        r.report_plain(label, "at Stop no Notification-role object announces the result (score %d, %d answered; "
                       "notifications: %s)" % (score, answered, r.announced_texts() or "none"))
    r.wait_for("the results card", r.control("Practise my mistakes"))


QUESTION_TEXT = re.compile(r"[\d()+\-X/]+=")


def check_hidden_question(r, label, main, value):
    """Nothing hidden tells the question's text or its expected answer."""
    pump()
    # Labels hidden themselves where the learner looks (not those of a closed panel such as the chooser).
    hidden = [n for n in walk(main, only_showing=False)
              if not showing(n) and n.getRole() == pyatspi.ROLE_LABEL and n.parent is not None
              and showing(n.parent)]
    for node in hidden:
        name = (node.name or "").strip()
        if QUESTION_TEXT.fullmatch(name):
            r.report(label, node, "a hidden label exposes the question's text")
            if value is None:
                try:
                    value = int(eval(name[:-1].replace("X", "*").replace("/", "//"), {"__builtins__": {}}))
                except Exception:
                    pass
    if value is None:
        return
    for node in hidden:
        if (node.name or "").strip() == str(value):
            r.report(label, node, "a hidden label exposes the expected answer")


def dump_tree(acc, depth=0, out=sys.stdout):
    if acc is None:
        return
    s = states(acc)
    flags = []
    for st in ("SHOWING", "FOCUSABLE", "FOCUSED", "CHECKED", "ENABLED", "EDITABLE"):
        if s is not None and s.contains(getattr(pyatspi, "STATE_" + st)):
            flags.append(st.lower())
    print("%s%s \"%s\" desc=\"%s\" [%s] actions=%s %s" % ("  " * depth, role_name(acc), acc.name or "",
                                                        acc.description or "", ",".join(flags),
                                                        action_names(acc), where(acc)), file=out)
    for child in children(acc):
        dump_tree(child, depth + 1, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the built game")
    parser.add_argument("--strict", action="store_true", help="violations fail the run")
    parser.add_argument("--dump", action="store_true", help="print the tree of the windows as read")
    parser.add_argument("--timeout", type=int, default=150, help="seconds for the whole run")
    args = parser.parse_args()
    strict = args.strict or os.environ.get("MATHDRILL_BUS_STRICT", "") not in ("", "0", "OFF", "off")

    if not os.access(args.program, os.X_OK):
        print("accessibility bus test: no program at %s" % args.program)
        return 1
    missing = bus_session.missing_tools()
    if missing:
        print("SKIPPED: the accessibility bus cannot start here: missing %s" % missing)
        return SKIP

    if os.environ.get(SESSION_MARK) != "1":
        # A private D-Bus session of its own for everything that follows.
        env = dict(os.environ, **{SESSION_MARK: "1"})
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
        # A process group of its own: should the run hang past its own limit, the group (the session's
        # bus with everything in it) is ended at once.
        session = subprocess.Popen(command, env=env, start_new_session=True)

        def end_session(*_):
            os.killpg(session.pid, signal.SIGKILL)
            session.wait()

        # Ended from outside (ctest's own time limit, Ctrl+C): the session's group goes with it.
        for sig in (signal.SIGTERM, signal.SIGINT):
            signal.signal(sig, lambda *_: (end_session(), sys.exit(1)))
        try:
            return session.wait(timeout=args.timeout + 20)
        except subprocess.TimeoutExpired:
            end_session()
            print("FAILED: the run did not end within %d s" % (args.timeout + 20))
            return 1

    def out_of_time(*_):
        raise OutOfTime("the run took longer than %d s" % args.timeout)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.alarm(args.timeout)

    def log(line):
        print("  %5.1f %s" % (time.monotonic() - began, line), flush=True)

    began = time.monotonic()
    reader = None
    with bus_session.Desktop(os.path.abspath(args.program), log) as desktop:
        try:
            desktop.start()
            global pyatspi
            import pyatspi as imported

            pyatspi = imported
            from gi.repository import Atspi

            Atspi.set_timeout(REPLY_WAIT_MS, REPLY_WAIT_MS)
            reader = Reader(desktop, log, args.dump)
            bus_session.wait_until("the game on the accessibility bus", reader.game_app, 30, 0.2)
            tour(reader)
        except (bus_session.HarnessError, OutOfTime) as error:
            print("FAILED: %s" % error)
            if reader is not None and reader.app is not None and not desktop.game_ended():
                print("the showing windows as read:")
                for window in reader.windows():
                    dump_tree(window, 1)
            log_text = desktop.game_log().strip()
            if log_text:
                print("game output:\n" + log_text)
            return 1
        finally:
            signal.alarm(0)

    print("Accessibility over the bus: %d violation(s) in %.0f s" % (len(reader.violations),
                                                                    time.monotonic() - began))
    by_window = {}
    for v in reader.violations:
        by_window.setdefault(v.window, []).append(v)
    for window, found in by_window.items():
        print("[%s] %d" % (window, len(found)))
        for v in found:
            print("  " + v.line())
    if reader.violations and strict:
        print("FAILED: violations (MATHDRILL_BUS_STRICT is on)")
        return 1
    if reader.violations:
        print("(a report only: MATHDRILL_BUS_STRICT is off)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
