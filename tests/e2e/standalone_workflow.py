#!/usr/bin/env python3
"""A producer's session with the stand-alone app, through its real window.

Run it on a display with a window manager (tools/with-window-manager). It
starts the app with a fresh home folder, browses the grooves, types a search,
loads a groove with Return, paints steps on the grid, drags a velocity, undoes
and redoes, switches to every view, plays pads with the computer keyboard,
changes an effect knob, saves a preset through the file dialog, changes the
pattern, opens the preset again, and quits. After each step it checks what
the step did, on the screen (regions of screenshots against the colours they
must show, or against the same region before the step) or in the files the
app writes (the preset, the settings file it keeps its state in on quit); a
step that did nothing fails its check.

    standalone_workflow.py --app "build/.../Standalone/Quarn Lab" --out DIR [--passes N]
    WINEPREFIX=... standalone_workflow.py --wine --app "build-windows/.../Quarn Lab.exe" --out DIR
"""

import argparse
import os
import shutil
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quarnstate  # noqa: E402
import xsession  # noqa: E402
from xsession import brightness, wait_until  # noqa: E402

# Editor layout at the base width of 1280 (x of right-hand items grows by `extra`).
BROWSE = (229, 40)
VIEW_BUTTONS = {
    "STEPS": (227, 90, 51, 26),
    "MIDI": (282, 90, 40, 26),
    "PAD": (326, 90, 42, 26),
    "AUDIO": (372, 90, 51, 26),
}
GRID_ORIGIN = (224, 138)
STEP_LEFT, ROWS_TOP, ROW_HEIGHT, ROW_SLOTS = 304, 44, 41, 9
VISIBLE_STEPS = 32
PAD_KEYS = "ZXCVASDFQWER1234"
ORANGE = lambda c: c[0] > 180 and c[2] < 150 and c[0] - c[2] > 80  # noqa: E731 (accentOrange and its glow)
LIT = 120  # any track colour has a channel above this; unlit cells stay far below

# The groove search: a groove whose name holds both words, so the list shrinks to a few rows.
SEARCH = "hardcore one bar"


def window_geometry(window):
    out = xsession.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class StepFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise StepFailed(what)
    print("    ok   " + what, flush=True)


class Workflow:
    def __init__(self, args, pass_number):
        self.args = args
        self.out = os.path.join(args.out, "pass%d" % pass_number)
        shutil.rmtree(self.out, ignore_errors=True)
        os.makedirs(self.out)
        self.home = os.path.join(self.out, "home")
        os.makedirs(self.home)
        self.session = None
        self.shot = 0
        self.preset_name = "e2e groove"
        self.painted = []  # (track, position)
        self.velocity_step = None

    # --- helpers ------------------------------------------------------------

    @property
    def s(self):
        return self.session

    def look(self, name):
        image = self.s.look()
        self.shot += 1
        if self.args.keep_pictures:
            xsession.save_screen(os.path.join(self.out, "%02d-%s.png" % (self.shot, name)))
        return image

    def region(self, image, rect):
        return self.s.region(image, rect)

    def work_area(self):
        return (224, 138, 824 + self.s.extra, 575)

    def grid_right(self):
        return 805 + self.s.extra

    def row_y(self, slot):
        return GRID_ORIGIN[1] + ROWS_TOP + slot * ROW_HEIGHT

    def cells(self, image, slot):
        """The step cells of a grid row as (x0, x1) in editor pixels, up to
        the pattern's end. A fresh grid shows 32 steps from the first; the
        cells past the end are not drawn (the row's own colour shows)."""
        y = self.row_y(slot) + ROW_HEIGHT // 2
        left = GRID_ORIGIN[0] + STEP_LEFT
        width = (self.grid_right() - STEP_LEFT) / VISIBLE_STEPS
        row = image.at(*self.s.scale_point(left - 3, y))
        cells = []
        for i in range(VISIBLE_STEPS):
            x0, x1 = left + i * width, left + (i + 1) * width
            if xsession.close_to(image.at(*self.s.scale_point(x0 + width / 2, y + ROW_HEIGHT // 3)), row, 3):
                break
            cells.append((x0, x1))
        return cells

    def lit(self, image, slot, cell):
        """How much of the cell's middle column shows a velocity bar (0..1)."""
        x = (cell[0] + cell[1]) // 2
        top = self.row_y(slot) + 4
        column = [image.at(*self.s.scale_point(x, y)) for y in range(top, top + ROW_HEIGHT - 8)]
        return sum(1 for c in column if brightness(c) >= LIT) / len(column)

    def cell_centre(self, slot, cell):
        return ((cell[0] + cell[1]) // 2, self.row_y(slot) + ROW_HEIGHT // 2)

    def view_button(self, name):
        x, y, w, h = VIEW_BUTTONS[name]
        return (x + w // 2, y + h // 2)

    def file_button(self):
        return (616 + self.s.extra + 18, 40)

    def next_button(self):
        return (586 + self.s.extra + 13, 40)

    def drive_knob(self):
        return (1068 + self.s.extra + 5 + 31, 81 + 183 + 24)

    def pad_rect(self, pad):
        column = (824 + self.s.extra - 8) // 4
        return (224 + column * (pad % 4) + 6, 138 + 392 - 112 * (pad // 4), column - 8, 104)

    def grid_rows(self):
        return (GRID_ORIGIN[0] + STEP_LEFT, self.row_y(0), self.grid_right() - STEP_LEFT, ROW_SLOTS * ROW_HEIGHT)

    def command(self):
        """The app's command line and environment: a fresh home folder."""
        return [self.args.app], xsession.clean_env(self.home)

    def presets_folder(self):
        return os.path.join(self.home, "Documents", "Nuvra Audio", "Quarn Lab")

    def settings_file(self):
        return os.path.join(self.home, ".config", "Quarn Lab.settings")

    def wait_for_window(self, title, timeout=15.0):
        return wait_until(lambda: xsession.visible_windows(title), timeout)

    # --- the steps ------------------------------------------------------------

    def open_app(self):
        command, env = self.command()
        self.session = xsession.Session(command, env, os.path.join(self.out, "app.log"))
        rect = self.s.wait_for_editor()
        image = self.look("opened")
        check(abs(rect[2] / rect[3] - 1.6) < 0.6, "editor on the screen at %d,%d, %d x %d" % rect)
        # The header card and the sound list card stand out from the background.
        header = self.region(image, (8, 8, 1264 + self.s.extra, 54))
        check(header.fraction_near(xsession.EDITOR_BACKGROUND, 4) < 0.2, "the header card is drawn")
        self.start_image = image

    def results_lower(self):
        """The results list below its fourth row."""
        return (self.results[0], self.results[1] + 44 * 4, self.results[2], self.results[3] - 44 * 4)

    def selected_row(self, image):
        """Whether the first row of the list is the selected one: its star
        cell shows the orange edge of the selection card, and no other star
        cell shows orange (no groove is a favourite in a fresh home folder)."""
        x, y, _, h = self.results
        first = self.region(image, (x, y, 44, 44)).fraction(ORANGE)
        others = self.region(image, (x, y + 44, 44, h - 44)).fraction(ORANGE)
        return first > 0.01 and others < 0.001

    def browse(self):
        before = self.look("before-browse")
        self.s.click(*BROWSE)
        image = self.look("browser")
        a = (self.s.surface_width - 1192) // 2
        self.results = (a + 27, 195, 617, 484)
        covered = self.region(image, self.results).fraction_differing(self.region(before, self.results))
        check(covered > 0.15, "the groove browser covers the editor (%.0f%% changed)" % (100 * covered))
        check(self.selected_row(image), "the first groove is selected (the orange card)")
        check(self.region(image, self.results_lower()).distinct(step=3) > 10, "the list is full of grooves")
        self.browser_image = image

    def search(self):
        self.s.type(SEARCH, settle=1.0)
        image = self.look("search")
        lower = self.region(image, self.results_lower())
        check(lower.fraction_differing(self.region(self.browser_image, self.results_lower()), 6) > 0.2, "the list emptied below the matches")
        check(lower.distinct(step=3) <= 3, "the search leaves at most four grooves")
        check(self.selected_row(image), "the first match is selected")

    def load_with_return(self):
        self.s.key("Return", settle=1.5)
        image = self.look("loaded")
        grid = self.region(image, self.grid_rows())
        check(grid.fraction_differing(self.region(self.browser_image, self.grid_rows())) > 0.2, "the groove browser closed")
        check(grid.fraction_differing(self.region(self.start_image, self.grid_rows())) > 0.02, "the grid shows another pattern")
        check(len(self.cells(image, 0)) >= 4, "the step grid is back with the groove's steps")
        self.loaded_image = image

    def paint_steps(self):
        image = self.loaded_image
        for slot in range(ROW_SLOTS):
            cells = self.cells(image, slot)
            for i in range(len(cells) - 2):
                if all(self.lit(image, slot, cells[i + k]) < 0.05 for k in range(3)):
                    return self.paint_run(image, slot, cells, i)
        raise StepFailed("no three unlit steps in a row to paint")

    def paint_run(self, before, slot, cells, first):
        start = self.cell_centre(slot, cells[first])
        end = self.cell_centre(slot, cells[first + 2])
        self.s.drag(start, end)
        image = self.look("painted")
        for k in range(3):
            check(self.lit(image, slot, cells[first + k]) > 0.3, "step %d of row %d is painted" % (first + k + 1, slot + 1))
        self.painted = [(slot, first + k) for k in range(3)]
        self.paint_slot, self.paint_cells = slot, cells
        self.painted_image = image

    def drag_velocity(self):
        slot, cells = self.paint_slot, self.paint_cells
        cell = cells[self.painted[0][1]]
        before = self.lit(self.painted_image, slot, cell)
        x, y = self.cell_centre(slot, cell)
        self.s.drag((x, y), (x, y + 90))
        image = self.look("velocity")
        after = self.lit(image, slot, cell)
        check(after < before * 0.5, "the dragged step's bar fell from %.2f to %.2f" % (before, after))
        neighbour = self.lit(image, slot, cells[self.painted[1][1]])
        check(neighbour > 0.3, "its neighbour kept its velocity")
        self.velocity_step = self.painted[0]
        self.full_bar, self.short_bar = before, after

    def undo_redo(self):
        slot, cell = self.paint_slot, self.paint_cells[self.velocity_step[1]]
        self.s.key("ctrl+z")
        undone = self.lit(self.look("undo"), slot, cell)
        # (The step is selected now, and the selection frame adds a little light.)
        check(undone > self.full_bar - 0.1 and undone > self.short_bar + 0.3, "Ctrl+Z gives the bar back (%.2f)" % undone)
        self.s.key("ctrl+shift+z")
        redone = self.lit(self.look("redo"), slot, cell)
        check(abs(redone - self.short_bar) < 0.1, "Ctrl+Shift+Z shortens it again (%.2f)" % redone)

    def fill(self, image, name):
        """The mean colour of a view button: its look, on or off."""
        colours = self.region(image, VIEW_BUTTONS[name]).colours()
        return tuple(sum(c[i] for c in colours) / len(colours) for i in range(3))

    def switch_views(self):
        def close(a, b):
            return xsession.close_to(a, b, 12)

        steps_image = self.look("steps-view")
        previous, previous_name = steps_image, "STEPS"
        pictures = {"STEPS": steps_image}
        for name in ("MIDI", "PAD", "AUDIO", "STEPS"):
            self.s.click(*self.view_button(name), settle=0.6)
            image = self.look("view-" + name.lower())
            on, was = self.fill(image, name), self.fill(previous, name)
            check(
                not close(on, was) and close(on, self.fill(previous, previous_name))
                and close(self.fill(image, previous_name), was),
                "\"%s\" shows on, \"%s\" off" % (name, previous_name),
            )
            area = self.work_area()
            if name == "STEPS":
                same = self.region(image, self.grid_rows()).fraction_differing(self.region(steps_image, self.grid_rows()))
                check(same < 0.02, "back in the Steps view the grid is as it was")
            else:
                for other, picture in pictures.items():
                    differs = self.region(image, area).fraction_differing(self.region(picture, area), step=2)
                    check(differs > 0.05, "the %s view differs from the %s view" % (name, other))
            pictures[name] = image
            previous, previous_name = image, name

    def play_pads(self):
        self.s.click(*self.view_button("PAD"), settle=0.6)
        before = self.look("pads")
        pad = PAD_KEYS.index("Q")
        self.s.key("q", settle=0.6)
        image = self.look("pad-q")
        changed = self.region(image, self.pad_rect(pad)).fraction_differing(self.region(before, self.pad_rect(pad)))
        check(changed > 0.02, "the key Q selects pad %d (%.0f%% of it changed)" % (pad + 1, 100 * changed))
        self.s.key("z", settle=0.6)
        after = self.look("pad-z")
        check(
            self.region(after, self.pad_rect(0)).fraction_differing(self.region(image, self.pad_rect(0))) > 0.02,
            "the key Z selects pad 1",
        )
        self.s.click(*self.view_button("STEPS"), settle=0.6)

    def turn_effect_knob(self):
        before = self.look("before-knob")
        x, y = self.drive_knob()
        knob = (x - 31, y - 24, 63, 53)
        self.s.drag((x, y), (x, y - 260), steps=16)
        image = self.look("knob")
        check(self.region(image, knob).fraction_differing(self.region(before, knob)) > 0.03, "the Drive knob turned")

    def save_preset(self):
        self.saved_image = self.look("before-save")
        self.s.click(*self.file_button(), settle=0.6)
        self.s.key("Down", "Return", settle=1.0)
        dialog = self.wait_for_window("Save Quarn Lab preset")
        check(dialog, "the save dialog opens")
        self.type_file_name(dialog[-1], self.preset_name)
        path = os.path.join(self.presets_folder(), self.preset_name + ".quarn")
        check(wait_until(lambda: os.path.isfile(path), 10), "the preset is written: " + path)
        time.sleep(0.5)
        self.check_state(quarnstate.read_preset(path), "the preset")
        self.preset_path = path

    def type_file_name(self, dialog, name):
        """Clicks the dialog's file name box (JUCE's own file dialog: the box
        runs along its foot, above the buttons) and types the name."""
        x, y, w, h = window_geometry(dialog)
        xsession.xdotool("mousemove", x + w // 2, y + h - 63)
        time.sleep(0.1)
        xsession.xdotool("click", 1)
        time.sleep(0.3)
        self.s.key("ctrl+a")
        self.s.type(name)
        # Then the dialog's right-hand button ("Save" or "Open").
        xsession.xdotool("mousemove", x + w - 56, y + h - 23)
        time.sleep(0.1)
        xsession.xdotool("click", 1)
        time.sleep(1.0)

    def check_state(self, state, what):
        check(state.program >= 13, "%s holds a groove: program %d" % (what, state.program))
        for slot, position in self.painted:
            check(state.step_on(slot, position), "%s has track %d step %d on" % (what, slot + 1, position + 1))
        track, position = self.velocity_step
        check(state.velocity(track, position) == 1, "%s has the dragged velocity 1 (redone)" % what)
        check(abs(state.params.get("drive", -1) - 100.0) < 0.01, "%s has Drive at 100%%" % what)

    def change_and_reopen(self):
        self.s.click(*self.next_button(), settle=1.0)
        changed = self.look("next-preset")
        rows = self.grid_rows()
        check(self.region(changed, rows).fraction_differing(self.region(self.saved_image, rows)) > 0.02, "\">\" loads another pattern")
        self.s.click(*self.file_button(), settle=0.6)
        self.s.key("Down", "Down", "Return", settle=1.0)
        dialog = self.wait_for_window("Open Quarn Lab preset")
        check(dialog, "the open dialog opens")
        self.type_file_name(dialog[-1], os.path.basename(self.preset_path))
        image = self.look("reopened")
        differs = self.region(image, rows).fraction_differing(self.region(self.saved_image, rows))
        check(differs < 0.02, "the grid shows the saved pattern again (%.1f%% differs)" % (100 * differs))

    def quit(self):
        # The keys go to the window that has the focus: once a dialog has
        # closed, the window manager may have left it on none of the app's
        # windows (Wine), so the app's window is brought forward first, as a
        # user's click on it would.
        for window in self.wait_for_window("^Quarn Lab$", 5.0) or []:
            xsession.xdotool("windowactivate", "--sync", window)
        time.sleep(0.3)
        self.s.key("alt+F4", settle=0.5)
        status = self.s.wait_for_exit(20)
        check(status == 0, "the app quits with status %s" % status)
        self.check_state(quarnstate.read_settings_state(self.settings_file()), "the state kept on quitting")

    def run(self):
        steps = [
            ("open the app", self.open_app),
            ("browse the grooves", self.browse),
            ("type a search", self.search),
            ("load the groove with Return", self.load_with_return),
            ("paint steps", self.paint_steps),
            ("drag a velocity", self.drag_velocity),
            ("undo and redo", self.undo_redo),
            ("switch to every view", self.switch_views),
            ("play pads with the keyboard", self.play_pads),
            ("turn an effect knob", self.turn_effect_knob),
            ("save a preset", self.save_preset),
            ("change the pattern and open the preset", self.change_and_reopen),
            ("quit", self.quit),
        ]
        skip = set(self.args.skip or [])
        try:
            for name, step in steps:
                if name in skip:
                    print("skip " + name, flush=True)
                    continue
                print("step " + name, flush=True)
                began = time.monotonic()
                step()
                print("    (%.1f s)" % (time.monotonic() - began), flush=True)
            return True
        except (StepFailed, RuntimeError) as failure:
            print("    FAIL " + str(failure), flush=True)
            xsession.save_screen(os.path.join(self.out, "failed.png"))
            return False
        except Exception:
            traceback.print_exc()
            return False
        finally:
            if self.session is not None:
                self.session.stop()


class WindowsWorkflow(Workflow):
    """The same session with the Windows build under Wine, in the Wine prefix
    WINEPREFIX names. Wine links the prefix's Documents folder to the home
    folder the prefix was made with, so the home folder stays as it is, and
    each pass starts from no settings, presets or favourites instead. The
    file dialogs are Windows' own: the name box has the focus when one opens."""

    def __init__(self, args, pass_number):
        super().__init__(args, pass_number)
        prefix = os.environ.get("WINEPREFIX")
        if not prefix:
            raise SystemExit("--wine needs WINEPREFIX")
        users = os.path.join(prefix, "drive_c", "users")
        user = next(u for u in sorted(os.listdir(users)) if u != "Public")
        self.profile = os.path.join(users, user)
        for path in (self.presets_folder(), os.path.dirname(self.settings_file()), self.favourites_folder()):
            shutil.rmtree(path, ignore_errors=True)

    def command(self):
        return ["wine", self.args.app], dict(os.environ)

    def presets_folder(self):
        return os.path.join(os.path.realpath(os.path.join(self.profile, "Documents")), "Nuvra Audio", "Quarn Lab")

    def settings_file(self):
        return os.path.join(self.profile, "AppData", "Roaming", "Quarn Lab", "Quarn Lab.settings")

    def favourites_folder(self):
        return os.path.join(self.profile, "AppData", "Roaming", "Nuvra Audio", "Quarn Lab")

    def type_file_name(self, dialog, name):
        time.sleep(0.5)
        self.s.type(name)
        self.s.key("Return", settle=1.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", required=True, help="the stand-alone app")
    parser.add_argument("--out", required=True, help="a folder for the run's home folders, logs and pictures")
    parser.add_argument("--passes", type=int, default=1)
    parser.add_argument("--keep-pictures", action="store_true", help="save a screenshot after every step")
    parser.add_argument("--skip", action="append", help="leave out a step (by its name)")
    parser.add_argument("--wine", action="store_true", help="--app is the Windows build's .exe, run under Wine")
    args = parser.parse_args()
    for tool in ("xdotool", "import"):
        if shutil.which(tool) is None:
            print("%s is missing (scripts/setup installs it); skipped" % tool)
            return 77
    for n in range(1, args.passes + 1):
        print("pass %d of %d" % (n, args.passes), flush=True)
        if not (WindowsWorkflow if args.wine else Workflow)(args, n).run():
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
