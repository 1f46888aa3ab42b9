#!/usr/bin/python3
"""The whole bundled story followed as a screen reader follows it.

The real game runs under Xvfb on a private session bus with the AT-SPI bus
(at-spi2-core) and Qt's accessibility bridge on; this script reads its tree
and its events with pyatspi, as Orca 43 (Debian 12) does: it notes what
Orca speaks, the name of the object that takes the focus and a new name of
the object that has it, and advances the story with the keyboard (xdotool)
only once the message on screen has been heard. At the end, what was heard
of the message window must be exactly the bundled story's chapter titles
and messages ("speaker: text", the heroes' default names in place), in the
order of the scripts. On the way it checks the names, roles and states of
the title menu, the name entry, the settings dialog, the backlog, the end
panel, the chapter select, the version box and the profile page.

Usage: follow_story_atspi.py GAME   (GAME: the built arnelia, its story beside it)
Exit status 0 when it all holds, 1 with the reasons otherwise, 77 when a
tool it needs is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))
STORY = os.path.join(HERE, "..", "..", "story", "scripts")
HERO, HEROINE = "ロウェン", "リッカ"


def free_display():
    for number in range(350, 400):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    return None


def outer(game):
    """Starts Xvfb, then this script again inside a private session bus."""
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: at-spi2-core is not installed")
        return SKIP
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        print("skipped: python3-pyatspi is not installed")
        return SKIP
    number = free_display()
    if number is None:
        print("no free X display in 350-399")
        return 1
    xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f":{number}")
        env.pop("QT_QPA_PLATFORM", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, __file__, "--inner", game], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


# ---- what the story should give ----

def readable(speaker, lines):
    text = " ".join(line for line in lines if line.strip())
    if not speaker or not text:
        return speaker or text
    return f"{speaker}: {text}"


def caption(chapter):
    return "Epilogue" if chapter == 5 else f"Chapter {chapter}"


def expected_story():
    """The chapter titles and messages of the scripts, as the message window reads them."""
    heard = []
    for chapter in range(6):
        with open(os.path.join(STORY, f"f{chapter:02d}.txt"), encoding="utf-8") as script:
            for line in script.read().splitlines():
                if line.startswith("D"):
                    heard.append(caption(chapter))
                elif line[:1] in ("8", "9") and len(line) > 2:
                    parts = line[2:].split(",")[1:]
                    parts = [p.replace("＠", HERO).replace("＊", HEROINE) for p in parts]
                    if parts:
                        text = readable(parts[0], parts[1:])
                        if text:
                            heard.append(text)
    return heard


# ---- the game as a screen reader sees it ----

GLibError = Exception


class GivenUp(Exception):
    pass


class Follower:
    def __init__(self, pyatspi, glib, game_pid):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.game_pid = game_pid
        self.problems = []
        self.focused = None
        self.last_name = {}
        self.heard = []  # (role, text) as Orca would speak them
        pyatspi.Registry.registerEventListener(self.on_event, "object:state-changed:focused",
                                               "object:property-change:accessible-name")

    # Orca speaks the object that takes the focus, and a new name of the one
    # that has it, once for each name.
    def on_event(self, event):
        try:
            source = event.source
            if event.type.startswith("object:state-changed:focused"):
                if event.detail1:
                    self.focused = source
                    self.present(source, source.name, again=True)
            elif self.focused is not None and source == self.focused and isinstance(event.any_data, str):
                # Orca speaks the event's data; Qt 6.4 sends the object
                # itself there, not its new name, and Orca says nothing.
                self.present(source, event.any_data)
        except Exception as problem:  # an object gone meanwhile
            print(f"note: event {event.type} not read: {problem}")

    # A name that changes is spoken once; an object the focus comes to is
    # spoken each time, even with the name it had before.
    def present(self, source, name, again=False):
        key = (source.getRoleName(), source.path if hasattr(source, "path") else id(source))
        if name and (again or self.last_name.get(key) != name):
            self.last_name[key] = name
            self.heard.append((source.getRoleName(), name))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def fail(self, what):
        self.problems.append(what)
        print(f"FAIL: {what}")
        # Past a few problems the rest of the story would only wait out its
        # time limits: what went wrong is told by the first ones.
        if len(self.problems) >= 12:
            raise GivenUp()

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "arnelia":
                return child
        return None

    def windows(self):
        app = self.app()
        return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []

    def find_all(self, root, predicate):
        found = []
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if predicate(node):
                found.append(node)
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return found

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def checked(self, node):
        return node.getState().contains(self.pyatspi.STATE_CHECKED)

    def window_named(self, name):
        for window in self.windows():
            if window.name == name and self.showing(window):
                return window
        return None

    def wait_for(self, what, probe, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                found = probe()
            except GLibError:
                # A window that went meanwhile, or a game that did not answer
                # in time (libatspi waits 0.8 s; typing and sounds that wait
                # hold the game's thread): asked again.
                found = None
            if found:
                return found
            self.pump(0.05)
        self.fail(f"{what} never came")
        return None

    def buttons(self, window):
        return [(b.name, self.showing(b)) for b in self.find_all(window, lambda n: n.getRoleName() == "push button")]

    def press(self, window, name):
        for button in self.find_all(window, lambda n: n.name == name and n.getRoleName() == "push button"):
            if self.showing(button):
                button.queryAction().doAction(0)
                return True
        self.fail(f"no button {name!r} showing in {window.name!r}")
        return False

    def point_at(self, over):
        """Moves the pointer over `over`: with no window manager, the window
        under the pointer has the keyboard."""
        box = over.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        subprocess.call(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2)])

    def give_back_keyboard(self):
        """What a window manager does when a dialog closes: the window
        behind it gets the keyboard again (here no window manager runs)."""
        windows = subprocess.run(["xdotool", "search", "--pid", str(self.game_pid), "--name", "^アルネリア$"],
                                 capture_output=True, text=True).stdout.split()
        for window in windows:
            subprocess.call(["xdotool", "windowfocus", window], stderr=subprocess.DEVNULL)

    def key(self, over, key):
        """Presses a key in the window under the pointer, with the pointer over `over`."""
        self.point_at(over)
        subprocess.call(["xdotool", "key", key])

    def keyboard_back_to_game(self):
        """After a dialog over the game window closed: as a window manager
        would, the game window gets the keyboard back, at once."""
        def active():
            self.give_back_keyboard()
            self.pump(0.1)
            return [w for w in self.windows()
                    if w.name == "アルネリア" and w.getState().contains(self.pyatspi.STATE_ACTIVE)]
        return self.wait_for("the game window to have the keyboard again", active, 5)

    def focused_in(self, window):
        return [n for n in self.find_all(window, lambda n: n.getRoleName() == "label")
                if n.getState().contains(self.pyatspi.STATE_FOCUSED)]


def check_title_menu(follower, window, expected_items):
    shown = sorted(name for name, visible in follower.buttons(window) if visible)
    if shown != sorted(expected_items):
        follower.fail(f"title menu items {shown}, expected {sorted(expected_items)}")


def check_settings(follower, window):
    radios = follower.find_all(window, lambda n: n.getRoleName() == "radio button")
    names = [r.name for r in radios]
    for caption_text in ("最速", "速い", "普通", "遅い", "マニュアル", "オート", "ON", "OFF"):
        if caption_text not in names:
            follower.fail(f"the settings dialog has no option button {caption_text!r}: {names}")
    chosen = sorted(r.name for r in radios if follower.checked(r))
    if chosen != sorted(["最速", "マニュアル", "ON"]):
        follower.fail(f"the settings dialog shows {chosen} chosen, not 最速, マニュアル, ON")
    if "OK" not in [name for name, _ in follower.buttons(window)]:
        follower.fail("the settings dialog has no OK button")


def choose_fastest(follower, game):
    """A new game types at the normal speed: at the first message the player
    clicks the scene and chooses the fastest in the settings dialog."""
    scene = follower.find_all(game, lambda n: n.getRoleName() == "filler" and n.name)[0]
    follower.point_at(scene)
    subprocess.call(["xdotool", "click", "1"])
    settings = follower.wait_for("the settings dialog", lambda: follower.window_named("Settings"))
    if not settings:
        return
    fastest = follower.find_all(settings, lambda n: n.getRoleName() == "radio button" and n.name == "最速")
    if fastest:
        fastest[0].queryAction().doAction(0)
        follower.wait_for("最速 to be chosen", lambda: follower.checked(fastest[0]), 5)
    follower.press(settings, "OK")
    follower.wait_for("the settings dialog to close", lambda: not follower.window_named("Settings"))
    follower.keyboard_back_to_game()


def check_backlog(follower, game, last_message):
    follower.key(game, "Prior")
    backlog = follower.wait_for("the backlog", lambda: [
        n for n in follower.find_all(game, lambda n: n.getRoleName() == "list") if follower.showing(n)])
    if backlog:
        items = [backlog[0].getChildAtIndex(i).name for i in range(backlog[0].childCount)]
        if not items or items[-1] != last_message:
            follower.fail(f"the backlog ends with {items[-1:]!r}, not the message shown {last_message!r}")
    follower.key(game, "Escape")
    follower.wait_for("the backlog to close", lambda: not [
        n for n in follower.find_all(game, lambda n: n.getRoleName() == "list") if follower.showing(n)])


class StoryWalk:
    """A player going through the story with a screen reader: the name
    prompts answered with the proposed names, the settings dialog left with
    OK, each message heard before Enter."""

    def __init__(self, follower):
        self.follower = follower
        self.fastest_chosen = False
        self.story_seen = False
        self.backlog_checked = False
        self.names_entered = 0
        self.settings_seen = False

    def run(self):
        follower = self.follower
        title = follower.wait_for("the title menu", lambda: follower.window_named("アルネリア"))
        if not title:
            return
        check_title_menu(follower, title, ["はじめから", "おわる", "Version"])
        follower.press(title, "はじめから")
        deadline = time.monotonic() + 400
        while time.monotonic() < deadline:
            follower.pump(0.05)
            try:
                if self.step() == "end":
                    break
            except GLibError:
                continue  # a window went, or the game was busy: look again
        else:
            follower.fail("the story did not reach its end panel in time")
        self.check_walk()

    def step(self):
        follower = self.follower
        windows = [w for w in follower.windows() if follower.showing(w)]
        name_box = [t for w in windows for t in follower.find_all(w, lambda n: n.getRoleName() == "text")
                    if follower.showing(t)]
        if name_box:
            return self.answer_name(windows, name_box[0])
        settings = follower.window_named("Settings")
        if settings:
            check_settings(follower, settings)
            self.settings_seen = True
            follower.press(settings, "OK")
            follower.wait_for("the settings dialog to close", lambda: not follower.window_named("Settings"))
            follower.keyboard_back_to_game()
            return "dialog"
        games = [w for w in windows if w.name == "アルネリア" and follower.find_all(
            w, lambda n: n.getRoleName() == "label" and n.name == "▼")]
        if not games:
            return None
        self.story_seen = True
        labels = follower.find_all(games[0], lambda n: n.getRoleName() == "label")
        if any(label.name == "Fin." and follower.showing(label) for label in labels):
            if not any(label.name == "Thank you for your playing." and follower.showing(label) for label in labels):
                follower.fail("the end panel's second line is not in the tree")
            return "end"
        if any(label.name == "▼" and follower.showing(label) for label in labels):
            self.go_on(games[0])
        return None

    def answer_name(self, windows, box):
        follower = self.follower
        if box.name not in ("彼の名前を入力してください", "彼女の名前を入力してください"):
            follower.fail(f"the name box is named {box.name!r}")
        dialog = [w for w in windows if w.name == "Name entry"]
        if dialog:
            follower.press(dialog[0], "OK")
            self.names_entered += 1
            follower.wait_for("the name entry to close", lambda: not follower.window_named("Name entry"))
            follower.keyboard_back_to_game()
        return "dialog"

    # The game waits: it goes on once the message it shows has been heard.
    def go_on(self, game):
        follower = self.follower
        # The window may have lost the keyboard to nobody (no window manager
        # gives it back here); then it gets it back, and the message that
        # has the focus there is read.
        if not follower.focused_in(game):
            follower.point_at(game)
            follower.give_back_keyboard()
            follower.wait_for(f"the focus on the message window after {follower.heard[-2:]}",
                              lambda: follower.focused_in(game), 5)
        message = follower.focused_in(game)
        shown = message[0].name if message else ""
        if not shown:
            follower.fail("no message has the focus while the game waits")
        follower.wait_for(f"the message {shown!r} to be heard",
                          lambda: follower.heard and follower.heard[-1][1] == shown, 10)
        if not self.fastest_chosen:
            choose_fastest(follower, game)
            self.fastest_chosen = True
            return
        if not self.backlog_checked and sum(1 for role, _ in follower.heard if role == "label") > 3:
            check_backlog(follower, game, shown)
            self.backlog_checked = True
        heard_before = len(follower.heard)
        follower.key(game, "Return")
        # At the fastest speed the next message may follow at once: the
        # game went on when the mark went or something new was heard.
        follower.wait_for("the game to go on", lambda: len(follower.heard) > heard_before or not [
            label for label in follower.find_all(game, lambda n: n.getRoleName() == "label" and n.name == "▼")
            if follower.showing(label)], 10)

    def check_walk(self):
        follower = self.follower
        if not self.story_seen:
            follower.fail("the game window never showed")
        if self.names_entered != 2:
            follower.fail(f"{self.names_entered} name prompts answered, not 2")
        if not self.settings_seen:
            follower.fail("the settings dialog never showed at the end of the prologue")
        if not self.backlog_checked:
            follower.fail("the backlog was never looked at")
        # A message read again as the focus comes back to it (after a
        # dialog, the backlog) is the same message.
        heard = []
        for role, text in follower.heard:
            if role == "label" and (not heard or heard[-1] != text):
                heard.append(text)
        expected = expected_story()
        if heard == expected:
            print(f"heard all {len(heard)} chapter titles and messages in order")
            return
        for i, (got, want) in enumerate(zip(heard, expected)):
            if got != want:
                follower.fail(f"message {i}: heard {got!r}, expected {want!r}")
                break
        follower.fail(f"heard {len(heard)} texts of the message window, the story has {len(expected)}")


def follow_story(follower):
    StoryWalk(follower).run()


def follow_menus(follower):
    """The title menu with the story finished: all five items, and what each opens."""
    title = follower.wait_for("the title menu", lambda: follower.window_named("アルネリア"))
    if not title:
        return
    check_title_menu(follower, title, ["はじめから", "つづきから", "おわる", "Version", "Profile"])
    follower.press(title, "つづきから")
    chapters = follower.wait_for("the chapter select", lambda: follower.window_named("Chapter select"))
    if chapters:
        shown = [name for name, visible in follower.buttons(chapters) if visible]
        want = ["Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4", "Epilogue", "BACK"]
        if sorted(shown) != sorted(want):
            follower.fail(f"the chapter select shows {shown}, not {want}")
        follower.press(chapters, "BACK")
        follower.wait_for("the chapter select to close", lambda: not follower.window_named("Chapter select"))
    follower.press(title, "Version")
    box = follower.wait_for("the version box", lambda: follower.window_named("ﾊﾞｰｼﾞｮﾝ情報"))
    if box:
        texts = [n.name for n in follower.find_all(box, lambda n: n.getRoleName() == "label")]
        if "アルネリア Ver.1.01" not in texts:
            follower.fail(f"the version box reads {texts}")
        follower.press(box, "OK")
        follower.wait_for("the version box to close", lambda: not follower.window_named("ﾊﾞｰｼﾞｮﾝ情報"))
    follower.press(title, "Profile")
    page = follower.wait_for("the profile page", lambda: follower.window_named("Profiles"))
    if page:
        lines = [n.name for n in follower.find_all(page, lambda n: n.getRoleName() == "label") if n.name]
        if len(lines) != 19 or not any(HEROINE in line for line in lines):
            follower.fail(f"the profile page reads {len(lines)} lines: {lines}")
        follower.press(page, "CLOSE")
        follower.wait_for("the profile page to close", lambda: not follower.window_named("Profiles"))
    follower.press(title, "おわる")


def run_game(game, config, follow):
    import pyatspi
    from gi.repository import GLib
    global GLibError
    GLibError = GLib.GError
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config,
               SDL_AUDIODRIVER="dummy")
    log_path = os.path.join(config, "game.log")
    log = open(log_path, "w", encoding="utf-8")
    process = subprocess.Popen([game], env=env, stdout=log, stderr=log)
    follower = Follower(pyatspi, GLib, process.pid)
    try:
        follow(follower)
    except GivenUp:
        follower.problems.append("given up after the problems above")
    finally:
        log.close()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGTERM)
            process.wait()
        pyatspi.Registry.deregisterEventListener(follower.on_event, "object:state-changed:focused",
                                                 "object:property-change:accessible-name")
    if follower.problems:
        with open(log_path, encoding="utf-8", errors="replace") as said:
            print("the game said:\n" + said.read()[-3000:])
    return follower.problems


def inner(game):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    config = tempfile.mkdtemp()
    try:
        time.sleep(0.5)
        os.makedirs(os.path.join(config, "arnelia"))
        # The fastest display speed: the test waits for pauses and sounds only.
        with open(os.path.join(config, "arnelia", "arnelia.ini"), "w", encoding="utf-8") as settings:
            settings.write("[setting]\nMessage_speed=3\n")
        problems = run_game(game, config, follow_story)
        # The game window stays open at its end panel until its close box.
        problems += run_game(game, config, follow_menus) if not problems else []
    finally:
        bus.terminate()
        bus.wait()
        shutil.rmtree(config, ignore_errors=True)
    print("\n".join(f"problem: {p}" for p in problems) or "every text reached the tree")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(os.path.abspath(sys.argv[2])))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(os.path.abspath(sys.argv[1])))
