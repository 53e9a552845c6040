"""A person at an X display, for the window tests: real input events through
xdotool, screenshots through ImageMagick's `import`, and the editor found on
the screen by its background colour. Coordinates given to a Session are the
editor's own (its Surface, 800 pixels high, as the layout tables give them);
the session maps them to the screen through the editor's scale.
"""

import os
import subprocess
import time

EDITOR_BACKGROUND = (0x07, 0x0B, 0x14)


class Image:
    """An RGB screenshot (from a binary PPM)."""

    def __init__(self, data):
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos : pos + 1].isspace():
                pos += 1
            if data[pos : pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end : end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1 : pos + 1 + 3 * self.width * self.height]

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return (0, 0, 0)
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])


def grab_screen():
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return Image(data)


def save_screen(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def xdotool(*args):
    return subprocess.run(["xdotool", *[str(a) for a in args]], check=True, capture_output=True, text=True).stdout


def visible_windows(name_pattern):
    """The ids of the shown windows whose name matches (xdotool's search,
    which fails when it finds none)."""
    try:
        return xdotool("search", "--onlyvisible", "--name", name_pattern).split()
    except subprocess.CalledProcessError:
        return []


def brightness(colour):
    return max(colour)


def close_to(a, b, tolerance=12):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def find_editor(image):
    """The editor's rectangle on the screen: it paints its background on the
    four pixels around its cards, so its top rows are long runs of that colour."""
    for y in range(image.height):
        run_start, run = 0, 0
        for x in range(image.width):
            if image.at(x, y) == EDITOR_BACKGROUND:
                if run == 0:
                    run_start = x
                run += 1
                if run >= 900:
                    break
            else:
                run = 0
        if run >= 900:
            x0 = run_start
            x1 = x0
            while image.at(x1 + 1, y) == EDITOR_BACKGROUND or image.at(x1 + 1, y + 1) == EDITOR_BACKGROUND:
                x1 += 1
            y1 = y
            while image.at(x0 + 1, y1 + 1) == EDITOR_BACKGROUND:
                y1 += 1
            return (x0, y, x1 - x0 + 1, y1 - y + 1)
    return None


class Region:
    """The pixels of a rectangle of one screenshot, in editor coordinates."""

    def __init__(self, session, image, rect):
        self.session, self.image, self.rect = session, image, rect

    def points(self, step=1):
        x, y, w, h = self.rect
        sx, sy = self.session.scale_point(x, y)
        ex, ey = self.session.scale_point(x + w, y + h)
        for py in range(sy, ey, step):
            for px in range(sx, ex, step):
                yield px, py

    def colours(self, step=1):
        return [self.image.at(px, py) for px, py in self.points(step)]

    def fraction(self, predicate, step=1):
        colours = self.colours(step)
        return sum(1 for c in colours if predicate(c)) / max(1, len(colours))

    def fraction_near(self, colour, tolerance=12, step=1):
        return self.fraction(lambda c: close_to(c, colour, tolerance), step)

    def fraction_differing(self, other, tolerance=24, step=1):
        a, b = self.colours(step), other.colours(step)
        return sum(1 for p, q in zip(a, b) if not close_to(p, q, tolerance)) / max(1, len(a))

    def distinct(self, step=1):
        return len(set(self.colours(step)))


class Session:
    """One run of a program with a window on the display."""

    def __init__(self, command, env, log_path):
        self.log = open(log_path, "w")
        self.process = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.origin = (0, 0)
        self.scale = 1.0
        self.offset = 0.0

    # --- the window -------------------------------------------------------

    def wait_for_editor(self, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("the program ended with status %d" % self.process.returncode)
            self.park_pointer()
            found = find_editor(grab_screen())
            # Never smaller than 1024 x 640: anything less is a window (a
            # tooltip, a shadow) lying over the editor's edge for a moment.
            if found is not None and found[2] >= 1000 and found[3] >= 600:
                self.place(found)
                return found
            time.sleep(0.5)
        raise RuntimeError("no editor on the screen within %d s" % timeout)

    def place(self, rect):
        x, y, w, h = rect
        self.origin = (x, y)
        self.scale = min(h / 800.0, w / 1280.0)
        self.offset = (h - self.scale * 800.0) / 2.0
        self.size = (w, h)

    @property
    def surface_width(self):
        return round(self.size[0] / self.scale)

    @property
    def extra(self):
        return self.surface_width - 1280

    def scale_point(self, x, y):
        return (
            self.origin[0] + int(round(x * self.scale)),
            self.origin[1] + int(round(self.offset + y * self.scale)),
        )

    def editor_x(self, screen_x):
        """The editor x of a screen x (fractional)."""
        return (screen_x - self.origin[0]) / self.scale

    def wait_for_exit(self, timeout=20.0):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()

    # --- input ------------------------------------------------------------

    def park_pointer(self):
        """Out of the editor, so that no hover or tooltip is on the pictures:
        on the middle of the window's title bar once the editor has been
        found (Wine hears no leave when the pointer jumps off the window, and
        the last tooltip stays up), else in the screen's corner."""
        # (xdotool's --sync waits for a movement, which never comes when the
        # pointer is already there.)
        x, y = 1, 1
        if self.origin != (0, 0) and self.origin[1] >= 20:
            x, y = self.origin[0] + self.size[0] // 2, self.origin[1] - 15
        xdotool("mousemove", x, y)
        time.sleep(0.05)

    def click(self, x, y, button=1, settle=0.35):
        px, py = self.scale_point(x, y)
        xdotool("mousemove", px, py)
        time.sleep(0.1)
        xdotool("click", button)
        time.sleep(settle)

    def drag(self, start, end, steps=12, settle=0.35):
        self.drag_on_screen(self.scale_point(*start), self.scale_point(*end), steps, settle)

    def drag_on_screen(self, start, end, steps=12, settle=0.35):
        (sx, sy), (ex, ey) = start, end
        xdotool("mousemove", sx, sy)
        time.sleep(0.1)
        xdotool("mousedown", 1)
        time.sleep(0.05)
        for i in range(1, steps + 1):
            xdotool("mousemove", sx + (ex - sx) * i // steps, sy + (ey - sy) * i // steps)
            time.sleep(0.03)
        xdotool("mouseup", 1)
        time.sleep(settle)

    def key(self, *keys, settle=0.35):
        for k in keys:
            *modifiers, last = k.split("+")
            # A combination is held as a hand holds it: the modifiers go down
            # first and stay down a moment. (Wine reads the keyboard's state
            # again when its window gains the focus; a modifier pressed and
            # released in the same instant as the key can be lost there.)
            for m in modifiers:
                xdotool("keydown", "--clearmodifiers", m)
            if modifiers:
                time.sleep(0.1)
            xdotool("key", last)
            if modifiers:
                time.sleep(0.1)
            for m in reversed(modifiers):
                xdotool("keyup", m)
            time.sleep(0.08)
        time.sleep(settle)

    def type(self, text, settle=0.5):
        xdotool("type", "--delay", 40, text)
        time.sleep(settle)

    # --- what the screen shows ---------------------------------------------

    def look(self, settle=0.25):
        self.park_pointer()
        time.sleep(settle)
        return grab_screen()

    def region(self, image, rect):
        return Region(self, image, rect)


def wait_until(condition, timeout=10.0, interval=0.25):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def clean_env(home):
    env = dict(os.environ)
    env["HOME"] = home
    env.pop("XDG_CONFIG_HOME", None)
    env.pop("XDG_DOCUMENTS_DIR", None)
    return env
