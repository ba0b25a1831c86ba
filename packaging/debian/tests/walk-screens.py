#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Equipo de Ondaval <ondaval@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program on a desktop of its own, walked as a student walks it.

Xvfb, openbox and the accessibility bus are started here, inside the session
bus that the caller gives (dbus-run-session). /usr/bin/ondaval runs in the
locale given; every screen is reached by pressing its button over AT-SPI, as
a screen reader or a switch user does, and must then be the one screen
shown, both to AT-SPI and to the X server (one mapped window with its
caption). The program must end at "Salir" with status 0. When it does not,
the helpers' log is kept in $AUTOPKGTEST_ARTIFACTS, for the test's reader.

Usage: walk-screens.py LANGUAGE LOCALE   (LANGUAGE: es or en)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# What each screen is called and what its buttons say, as the student reads
# them: the title screen, the menu, and each demonstration by the menu's
# button that opens it.
TEXTS = {
    "es": {
        "title": "Ondaval. Quenrath.",
        "continue": "Continuar",
        "exit": "Salir",
        "back": "Regresar",
        "demonstrations": [
            ("Suma Recursiva", "Suma Recursiva. Quenrath"),
            ("Producto Recursivo", "Producto Recursivo. Quenrath."),
            ("Potencia Recursiva", "Potencia Recursiva. Quenrath."),
            ("Raiz Cuadrada Recursiva", "Raíz Cuadrada. Quenrath."),
            ("Fibonacci", "Serie de Fibonacci. Quenrath."),
            ("Torres de Hanoi", "Torres de Hanoi. Quenrath."),
        ],
    },
    "en": {
        "title": "Ondaval. Quenrath.",
        "continue": "Continue",
        "exit": "Exit",
        "back": "Back",
        "demonstrations": [
            ("Recursive Sum", "Recursive Sum. Quenrath"),
            ("Recursive Product", "Recursive Product. Quenrath."),
            ("Recursive Power", "Recursive Power. Quenrath."),
            ("Recursive Square Root", "Square Root. Quenrath."),
            ("Fibonacci", "Fibonacci Sequence. Quenrath."),
            ("Towers of Hanoi", "Towers of Hanoi. Quenrath."),
        ],
    },
}

# How long a wait for the program may last before it counts as a failure: a
# limit for a loaded test machine, not a time that the program is given.
PATIENCE = 60


class Failure(Exception):
    pass


def waiting(what, check):
    """check()'s first true answer, asked again until PATIENCE runs out."""
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        answer = check()
        if answer:
            return answer
        time.sleep(0.05)
    raise Failure(what)


def start_xvfb(log):
    reading, writing = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writing), "-noreset", "-nolisten", "tcp",
         "-screen", "0", "1024x768x24"],
        pass_fds=(writing,), stdout=log, stderr=log)
    os.close(writing)
    # Xvfb writes its display's number once it listens.
    with os.fdopen(reading) as numbers:
        number = numbers.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    return server


def start_window_manager(log):
    manager = subprocess.Popen(["openbox"], stdout=log, stderr=log)

    def managing():
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                              capture_output=True, text=True)
        return "window id" in root.stdout

    waiting("openbox did not manage the screen", managing)
    return manager


def start_accessibility_bus(log):
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=log, stderr=log)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def known():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    waiting("the accessibility bus did not start", known)
    return launcher


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            # Every question goes to the program itself, never to a cache.
            application.set_cache_mask(Atspi.Cache.NONE)
            return application
    return None


def shown_windows(application):
    windows = []
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
            windows.append(window)
    return windows


def button(window, name):
    for index in range(window.get_child_count()):
        control = window.get_child_at_index(index)
        if (control is not None and control.get_role() == Atspi.Role.PUSH_BUTTON
                and control.get_name() == name):
            return control
    return None


def mapped_with_caption(caption):
    """How many windows the X server shows with this caption."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                           capture_output=True, text=True).stdout.split()
    names = [subprocess.run(["xdotool", "getwindowname", window],
                            capture_output=True, text=True).stdout.rstrip("\n")
             for window in found]
    return names.count(caption)


def screen(application, caption, marker):
    """The one shown window, once it is the screen with this caption and the
    button named marker (the title screen and the menu share a caption)."""

    def alone():
        windows = shown_windows(application)
        if (len(windows) == 1 and windows[0].get_name() == caption
                and button(windows[0], marker) is not None
                and mapped_with_caption(caption) == 1):
            return windows[0]
        return None

    return waiting(f'the screen "{caption}" with "{marker}" was not shown alone', alone)


def press(window, name):
    control = button(window, name)
    if control is None:
        raise Failure(f'no button "{name}" on "{window.get_name()}"')
    # The actions' own names, which no translation changes (PyGObject marks
    # the call deprecated, yet it is the one that gives them).
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [control.get_action_name(index) for index in range(control.get_n_actions())]
    if "Press" not in names:
        raise Failure(f'the button "{name}" cannot be pressed: {names}')
    control.do_action(names.index("Press"))


def walk(texts, application):
    title = screen(application, texts["title"], texts["exit"])
    print(f'{texts["title"]} (title)')
    press(title, texts["continue"])
    first = texts["demonstrations"][0][0]
    menu = screen(application, texts["title"], first)
    print(f'{texts["title"]} (menu)')
    for opener, caption in texts["demonstrations"]:
        press(menu, opener)
        demonstration = screen(application, caption, texts["back"])
        print(caption)
        press(demonstration, texts["back"])
        menu = screen(application, texts["title"], first)
    press(menu, texts["back"])
    title = screen(application, texts["title"], texts["exit"])
    press(title, texts["exit"])


def keep_log(log, language, walked):
    """After a failed walk, what Xvfb, openbox and the accessibility bus said,
    where autopkgtest keeps it once the test has ended."""
    artifacts = os.environ.get("AUTOPKGTEST_ARTIFACTS")
    if walked or not artifacts:
        return
    kept = os.path.join(artifacts, f"walk-screens-{language}-helpers.log")
    shutil.copyfile(log, kept)
    print(f"the helpers' log is kept in {kept}")


def main():
    language, locale = sys.argv[1], sys.argv[2]
    texts = TEXTS[language]
    helpers = []
    home = tempfile.mkdtemp(prefix="ondaval-walk.")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    log = open(os.path.join(home, "helpers.log"), "w")
    program = None
    walked = False
    try:
        helpers.append(start_xvfb(log))
        helpers.append(start_window_manager(log))
        helpers.append(start_accessibility_bus(log))
        environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, LC_ALL=locale,
                           QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("LANGUAGE", None)
        program = subprocess.Popen(["/usr/bin/ondaval"], env=environment,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        application = waiting("the program did not appear on the accessibility bus",
                              lambda: application_of(program.pid))
        walk(texts, application)
        try:
            status = program.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure(f'the program did not end at "{texts["exit"]}"')
        said = program.stdout.read()
        if status != 0:
            raise Failure(f"the program ended with status {status}: {said}")
        print(f'every screen in {locale}; "{texts["exit"]}" ended the program with status 0')
        walked = True
    except Failure as failure:
        print(f"FAIL: {failure}")
        if program is not None and program.poll() is None:
            program.kill()
            print(program.communicate()[0])
        return 1
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
        for helper in reversed(helpers):
            helper.terminate()
            helper.wait()
        log.close()
        keep_log(log.name, language, walked)
        subprocess.run(["rm", "-rf", home])
    return 0


if __name__ == "__main__":
    sys.exit(main())
