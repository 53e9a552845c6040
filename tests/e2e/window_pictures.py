#!/usr/bin/env python3
"""Pictures of the stand-alone app's real window: the editor at each window
size, in every view, with the groove browser, the about box and the preset
dialog, taken from the screen (so under Wine they show what Windows code
drew). Run it on a display with a window manager (tools/with-window-manager
--screen 2000x1300 holds a 1920 x 1200 editor).

    window_pictures.py --app "Quarn Lab" --out DIR --name linux
    window_pictures.py --app wine --app "Quarn Lab.exe" --out DIR --name windows --views steps --check

Each picture is the editor's own area, DIR/<name>-<view>-<W>x<H>.png. With
--check the run also fails unless the editor takes each size exactly and the
Steps view shows the same steps at every size; --compare DIR2 prints, region
by region, how far these pictures are from DIR2's pictures of the same name
part after the first dash.
"""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import xsession  # noqa: E402

VIEWS = ("steps", "midi", "pad", "audio", "browser", "about", "save-dialog", "euclidean")
VIEW_BUTTONS = {"steps": (252, 103), "midi": (302, 103), "pad": (347, 103), "audio": (397, 103)}
SIZES = ((1024, 640), (1280, 800), (1920, 1200))

# Regions compared between two picture sets (editor coordinates at 1280 x 800).
REGIONS = {
    "header": (4, 4, 1272, 62),
    "sound browser": (8, 75, 200, 650),
    "work area": (224, 138, 824, 575),
    "FX rack": (1068, 81, 201, 631),
    "bottom bar": (5, 735, 1270, 61),
}


def window_of(timeout=60.0):
    ids = xsession.wait_until(lambda: xsession.visible_windows("^Quarn Lab$"), timeout, 0.5)
    if not ids:
        raise RuntimeError("no window named Quarn Lab")
    return ids[-1]


def geometry(window):
    out = xsession.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def menus_shown():
    """The app's open popup menus (a window of their own each)."""
    return xsession.visible_windows("^menu$")


class Pictures:
    def __init__(self, args):
        self.args = args
        os.makedirs(args.out, exist_ok=True)
        self.home = os.path.join(args.out, "home-" + args.name)
        os.makedirs(self.home, exist_ok=True)
        env = xsession.clean_env(self.home) if not args.keep_home else dict(os.environ)
        self.session = xsession.Session(args.app, env, os.path.join(args.out, args.name + "-app.log"))
        self.failures = []
        self.steps_seen = {}
        self.view_pictures = {}

    def fail(self, what):
        print("FAIL " + what, flush=True)
        self.failures.append(what)

    def size_editor(self, width, height):
        """Resizes the window so that the editor inside it is width x height:
        through the window manager, as a user's frame drag does, or, where the
        window refuses that (Wine fixes a window's size against the window
        manager), by dragging the window's own resize corner."""
        for _ in range(3):
            rect = self.session.wait_for_editor()
            if rect[2] == width and rect[3] == height:
                break
            window = window_of()
            x, y, ww, wh = geometry(window)
            dw, dh = width - rect[2], height - rect[3]
            xsession.xdotool("windowsize", window, ww + dw, wh + dh)
            time.sleep(1.5)
            if geometry(window)[2:] == (ww, wh):
                corner = (x + ww - 4, y + wh - 4)
                self.session.drag_on_screen(corner, (corner[0] + dw, corner[1] + dh), settle=1.5)
        rect = self.session.wait_for_editor()
        if (rect[2], rect[3]) != (width, height):
            self.fail("the editor is %d x %d, not %d x %d" % (rect[2], rect[3], width, height))
        self.rect = rect
        return rect

    def save(self, view, width, height):
        """The editor's area as the screen shows it now (overlays included)."""
        x, y, w, h = self.rect
        path = os.path.join(self.args.out, "%s-%s-%dx%d.png" % (self.args.name, view, width, height))
        self.session.park_pointer()
        time.sleep(0.4)
        crop = "%dx%d+%d+%d" % (w, h, x, y)
        subprocess.run(["import", "-window", "root", "-crop", crop, "+repage", path], check=True)
        print("picture " + path, flush=True)
        return path

    def show(self, view, width, height):
        s = self.session
        if view in VIEW_BUTTONS:
            s.click(*VIEW_BUTTONS[view], settle=0.8)
            self.view_pictures[(width, height, view)] = self.save(view, width, height)
            if view == "steps":
                self.steps_seen[(width, height)] = self.lit_steps()
        elif view == "browser":
            s.click(229, 40, settle=1.2)
            self.save(view, width, height)
            s.key("Escape", settle=0.8)
        elif view == "about":
            s.click(1185 + s.extra + 34, 40, settle=1.0)
            self.save(view, width, height)
            s.key("Escape", settle=0.8)
        elif view == "euclidean":
            # Over the step grid, where the rhythm lands: "Edit", then by
            # the keys: "Selected track" (the last item), its "Rhythm tools"
            # (the last again), "Euclidean rhythm..." (the last but one).
            s.click(*VIEW_BUTTONS["steps"], settle=0.8)
            self.choose_from_edit_menu(("Up", "Right", "Up", "Right", "Up", "Up", "Return"))
            self.save(view, width, height)
            s.key("Escape", settle=0.8)
        elif view == "save-dialog":
            s.click(616 + s.extra + 18, 40, settle=0.8)
            s.key("Down", "Return", settle=2.0)
            self.centre_dialog("Save Quarn Lab preset")
            self.save(view, width, height)
            s.key("Escape", settle=1.0)
        # Every overlay is gone again before the next picture.
        self.rect = self.session.wait_for_editor(timeout=20)

    def choose_from_edit_menu(self, keys, attempts=3):
        """Opens "Edit" and walks its menus by the keys. Wine now and then
        hands the first keys after a menu opens to none of the app's windows:
        where a menu is still up afterwards, it is closed and tried again."""
        s = self.session
        for _ in range(attempts):
            s.click(866 + s.extra + 31, 103, settle=0.3)
            xsession.wait_until(menus_shown, 5.0)
            time.sleep(0.5)
            # A submenu opens a moment after Right: each key waits for it.
            for k in keys:
                s.key(k, settle=0.4)
            time.sleep(0.8)
            if not menus_shown():
                return
            print("the Edit menu is still open: again", flush=True)
            for _ in range(4):
                if not menus_shown():
                    break
                s.key("Escape", settle=0.4)
            if menus_shown():
                # The keys go nowhere: a click outside closes the menus.
                s.click(640 + s.extra / 2, 60, settle=0.6)
        self.fail("the Edit menu did not take its keys")

    def centre_dialog(self, title):
        """Moves the system's own dialog over the middle of the editor where
        it opens as a window of its own elsewhere on the screen (Windows'
        file dialog, which the window manager puts in the screen's corner)."""
        ids = xsession.visible_windows("^%s$" % title)
        x, y, w, h = self.rect
        for window in ids:
            _, _, dw, dh = geometry(window)
            xsession.xdotool("windowmove", window, x + max(0, (w - dw) // 2), y + max(0, (h - dh) // 2))
        if ids:
            time.sleep(1.0)

    def lit_steps(self):
        """Which cells of the first six grid rows show a velocity bar, row by row."""
        s = self.session
        image = s.look()
        rows = []
        width = (805 + s.extra - 304) / 32
        for slot in range(6):
            y = 138 + 44 + slot * 41
            marks = ""
            for i in range(16):
                x = 224 + 304 + (i + 0.5) * width
                column = [image.at(*s.scale_point(x, yy)) for yy in range(y + 4, y + 37)]
                marks += "#" if sum(1 for c in column if max(c) >= 120) > 0.3 * len(column) else "."
            rows.append(marks)
        return rows

    def run(self):
        try:
            self.session.wait_for_editor(timeout=self.args.timeout)
            for width, height in self.args.sizes:
                self.size_editor(width, height)
                for view in self.args.views:
                    self.show(view, width, height)
        except RuntimeError:
            xsession.save_screen(os.path.join(self.args.out, self.args.name + "-failure.png"))
            raise
        finally:
            self.session.stop()
        if self.args.check:
            self.check_steps()
            self.check_views()
        return not self.failures

    def check_steps(self):
        seen = list(self.steps_seen.items())
        if not seen:
            return self.fail("no Steps view pictured")
        (size, first) = seen[0]
        lit = sum(row.count("#") for row in first)
        print("steps at %dx%d: %s" % (size[0], size[1], " ".join(first)), flush=True)
        if lit < 8:
            self.fail("only %d lit steps in the Steps view" % lit)
        for other_size, rows in seen[1:]:
            if rows != first:
                self.fail("the Steps view at %dx%d shows other steps: %s" % (other_size[0], other_size[1], " ".join(rows)))


    def check_views(self):
        """Every view the clicks opened shows on the screen: its work area
        differs from the Steps view's at the same size (a click that did
        nothing, or a window whose repaints never reach the screen, fails)."""
        for (width, height, view), path in self.view_pictures.items():
            steps = self.view_pictures.get((width, height, "steps"))
            if view == "steps" or steps is None:
                continue
            share = differing_share(load(steps), load(path), "work area")
            print("%s at %dx%d: %.0f%% of the work area differs from Steps" % (view, width, height, 100 * share))
            if share < 0.2:
                self.fail("the %s view does not show at %dx%d" % (view, width, height))


def differing_share(a, b, region):
    """The share of a region's pixels that differ between two pictures. The
    region is one of REGIONS, at 1280 x 800, scaled as the editor is and
    moved or widened by the extra width as the editor lays it out."""
    scale = min(a.height / 800.0, a.width / 1280.0)
    extra = round(a.width / scale) - 1280
    x, y, w, h = REGIONS[region]
    if region == "FX rack":
        x += extra
    if region in ("work area", "header", "bottom bar"):
        w += extra
    differing = total = 0
    for py in range(int(y * scale), int((y + h) * scale), 2):
        for px in range(int(x * scale), int((x + w) * scale), 2):
            total += 1
            if not xsession.close_to(a.at(px, py), b.at(px, py), 24):
                differing += 1
    return differing / max(1, total)


def compare(out, name, other, other_name):
    """Share of differing pixels per region between two picture sets."""
    for file in sorted(os.listdir(out)):
        if not file.startswith(name + "-") or not file.endswith(".png") or "-app" in file:
            continue
        twin = os.path.join(other, other_name + file[len(name) :])
        if not os.path.isfile(twin):
            continue
        a, b = load(os.path.join(out, file)), load(twin)
        if (a.width, a.height) != (b.width, b.height):
            print("%s: sizes differ" % file)
            continue
        parts = ["%s %.1f%%" % (region, 100.0 * differing_share(a, b, region)) for region in REGIONS]
        print("%s vs %s: %s" % (file, os.path.basename(twin), ", ".join(parts)))


def load(path):
    convert = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
    data = subprocess.run([convert, path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return xsession.Image(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", action="append", default=[], help="the command (repeat for its arguments)")
    parser.add_argument("--out", required=True)
    parser.add_argument("--name", required=True, help="first part of the picture names (linux, windows)")
    parser.add_argument("--views", default=",".join(VIEWS))
    parser.add_argument("--sizes", default=",".join("%dx%d" % s for s in SIZES))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--compare", nargs=2, metavar=("DIR", "NAME"), help="compare with DIR's NAME-* pictures")
    parser.add_argument("--keep-home", action="store_true", help="keep HOME (Wine's prefix is set by WINEPREFIX)")
    parser.add_argument("--compare-only", action="store_true", help="only compare existing pictures (--compare)")
    parser.add_argument("--timeout", type=float, default=120.0)
    args = parser.parse_args()
    args.views = [v for v in args.views.split(",") if v]
    args.sizes = [tuple(int(n) for n in s.split("x")) for s in args.sizes.split(",") if s]
    for tool in ("xdotool", "import"):
        if subprocess.run(["sh", "-c", "command -v " + tool], capture_output=True).returncode != 0:
            print("%s is missing; skipped" % tool)
            return 77
    ok = args.compare_only or Pictures(args).run()
    if args.compare:
        compare(args.out, args.name, args.compare[0], args.compare[1])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
