"""The browser suite's cases, program by program: each takes a Page (browser.py) and
fails with an AssertionError that says what the page did. Windows, captions and places
are the forms' own; the pixels are the files the desktop tests share (tests/pixels);
messages are the engine's words."""

from pathlib import Path

import shared_pixels

REPOSITORY = Path(__file__).resolve().parent.parent.parent

CASES = {}


def case(name):
    def register(function):
        CASES[name] = function
        return function

    return register


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# -- what every program shares -------------------------------------------------------

_expected_rows = {}


def expect_pixels(page, name, shown=None):
    """The canvas (as it is, or as read at a paint) equals the shared file outside the
    text boxes, and is opaque."""
    from browser import expand_row, expected_rows

    expected = shared_pixels.load(name)
    if name not in _expected_rows:
        _expected_rows[name] = expected_rows(expected)
    rows = _expected_rows[name]
    shown = shown or page.canvas()
    check(
        (shown["width"], shown["height"]) == (expected.width, expected.height),
        f"{name}: the canvas is {shown['width']} x {shown['height']}, not {expected.width} x {expected.height}",
    )
    differing, translucent, first = 0, 0, []
    for y, row in enumerate(shown["rows"]):
        if row == rows[y]:
            continue
        for x, (r, g, b, a) in enumerate(expand_row(row)):
            translucent += a != 255
            if (r, g, b) != expected.rows[y][x] and expected.compared(x, y):
                differing += 1
                if len(first) < 6:
                    first.append(f"({x}, {y}) is {(r, g, b)}, not {expected.rows[y][x]}")
    check(translucent == 0, f"{name}: {translucent} canvas pixels are not opaque")
    check(differing == 0, f"{name}: {differing} pixels outside the text boxes differ: " + "; ".join(first))


def expect_windows(page, windows):
    """Each window (form, caption, left, top) is shown with that caption at that place."""
    shown = page.windows()
    for form, caption, left, top in windows:
        matching = [w for w in shown if w["form"] == form and w["caption"] == caption]
        check(matching, f"no window [data-form={form!r}][data-caption={caption!r}]; the page has "
              + ", ".join(f"{w['form']}/{w['caption']!r}" for w in shown))
        w = matching[0]
        check(w["shown"], f"the window {form} {caption!r} is not shown")
        check((round(w["left"]), round(w["top"])) == (left, top),
              f"the window {form} {caption!r} stands at ({w['left']}, {w['top']}), not ({left}, {top})")


def expect_controls(page, form, controls):
    """Each control (name, tag, type) is that element: "input" with its type for fields,
    check boxes and radio buttons, "button", "select"."""
    for name, tag, kind in controls:
        element = page.control(form, name)
        shown = (element.tag_name, element.get_attribute("type") if tag == "input" else None)
        check(shown == (tag, kind), f"{name} in {form} is {shown}, not {(tag, kind)}")


def expect_plot_size(page):
    """At zoom 1 the plot canvas is shown one canvas pixel to a screen pixel."""
    shown, size = page.canvas_shown_size(), page.canvas_size()
    check(shown == size, f"the plot canvas of {size[0]} x {size[1]} pixels is shown at {shown[0]} x {shown[1]}")


def expect_box(page, caption, text):
    """The page shows a modal <dialog> with that caption and text; OK closes it and the
    program is idle again."""
    box = page.wait_until("a <dialog> to open", page.open_dialog)
    lines = [line.strip() for line in box["text"].splitlines()]
    check(box["caption"] == caption or (box["caption"] is None and caption in lines),
          f"the <dialog> has no caption {caption!r}: {box}")
    check(text in lines, f"the <dialog> does not say {text!r} on a line of its own: {box}")
    page.close_dialog()
    page.wait_state("idle")


def run_and_stop(page, form, start, stop, state_after):
    page.click(form, start)
    page.wait_state("running")
    page.click(form, stop)
    page.wait_state(state_after)


def lesson_round_trip(page, program, form, field_for_keys, edits):
    """Fields changed and saved with Ctrl+S come back with Ctrl+O after a fresh start.
    edits: (control, kind, value) with kind "type" or "click"; value as the page reports it."""
    for control, kind, value in edits:
        if kind == "type":
            page.type(form, control, value)
        else:
            page.click(form, control)
    wanted = {control: page.value(form, control) for control, _, _ in edits}
    for control, _, value in edits:
        check(wanted[control] == value, f"{control} holds {wanted[control]!r} after the edit, not {value!r}")
    before = set(page.downloads.iterdir())
    page.press_keys(form, field_for_keys, "s")
    saved = page.wait_until(
        "Ctrl+S to download a lesson",
        lambda: [p for p in set(page.downloads.iterdir()) - before
                 if not p.name.endswith(".crdownload") and p.stat().st_size > 0],
    )[0]
    text = saved.read_text(encoding="utf-8")
    check(f"[{program}]" in text.splitlines(), f"the download {saved.name} has no [{program}] header:\n{text}")
    for control, _, value in edits:
        check(f"{control}={value}" in text.splitlines(), f"the download lacks {control}={value}:\n{text}")

    page.open(program)
    for control in wanted:
        check(page.value(form, control) != wanted[control], f"{control} starts as the lesson has it")
    page.press_keys(form, field_for_keys, "o")
    chooser = page.wait_until(
        "Ctrl+O to offer an <input type=file>",
        lambda: page.driver.find_elements("css selector", 'input[type="file"]'),
    )
    chooser[0].send_keys(str(saved))
    page.wait_until(
        "the opened lesson to fill the fields",
        lambda: all(page.value(form, c) == v for c, v in wanted.items()),
        patience=10,
    )
    page.wait_state("idle")


def lesson_from_address(page, program, form, lesson):
    """?lesson= with one of the site's lessons sets every control the lesson names that
    the page shows as a field, box, radio button or list."""
    path = REPOSITORY / "lessons" / program / lesson
    check(path.is_file(), f"no lesson {path.relative_to(REPOSITORY)} in the repository")
    values = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith(("#", "[")) and "=" in line:
            key, value = line.split("=", 1)
            values[key] = value
    page.open(program, f"?lesson=lessons/{program}/{lesson}")
    compared = 0
    for control, value in values.items():
        element = page.control(form, control)
        if element.tag_name not in ("input", "select"):
            continue
        compared += 1
        check(page.value(form, control) == value,
              f"{control} holds {page.value(form, control)!r}, the lesson {value!r}")
    check(compared > 0, f"{lesson}: no control of the lesson is an <input> or <select>")


def enter(page, form, steps):
    """Each step: a control's name, clicked, or (field, text), typed into the field."""
    for step in steps:
        if isinstance(step, str):
            page.click(form, step)
        else:
            page.type(form, *step)


def drawn_case(name, form, steps):
    """After the steps the program is idle and shows the shared pixels named as the case
    (program.what: program-what.pixels)."""

    @case(name)
    def drawn(page):
        page.open(name.split(".")[0])
        enter(page, form, steps)
        page.wait_state("idle")
        expect_pixels(page, name.replace(".", "-") + ".pixels")


def error_case(name, form, steps, text):
    """After the steps the engine's error box says text."""

    @case(name)
    def error_box(page):
        page.open(name.split(".")[0])
        enter(page, form, steps)
        expect_box(page, "Error", text)


def startup_case(program, windows, controls):
    """At start the windows stand where the forms put them, the controls are the
    elements named (controls: form -> expect_controls' list), the plot is shown at its
    size, and it shows the shared start-up pixels."""

    @case(f"{program}.startup")
    def startup(page):
        page.open(program)
        expect_windows(page, windows)
        for form, named in controls.items():
            expect_controls(page, form, named)
        expect_plot_size(page)
        expect_pixels(page, f"{program}-startup.pixels")


def lesson_cases(program, form, field_for_keys, lesson, edits):
    """The program's cases of lessons: the round trip of the edits through Ctrl+S and
    Ctrl+O, and the site's lesson from the address."""

    @case(f"{program}.lesson_round_trip")
    def round_trip(page):
        page.open(program)
        lesson_round_trip(page, program, form, field_for_keys, edits)

    @case(f"{program}.lesson_address")
    def from_address(page):
        lesson_from_address(page, program, form, lesson)


# -- lumora ----------------------------------------------------------------------------

LUMORA = "Control_Panel"


startup_case("lumora", [(LUMORA, "Lumora", 1, 0), ("Form1", "Form1", 429, 0), ("Draw2D", "Lumora", 430, 61)],
             {LUMORA: [("ButtonF", "button", None), ("EditFce", "input", "text"),
                       ("CheckBox1", "input", "checkbox"), ("RadioButton1", "input", "radio")],
              "Form1": [("ComboBox1", "select", None)]})


drawn_case("lumora.function", LUMORA, ["ButtonF"])
drawn_case("lumora.implicit", LUMORA, ["Button0"])


def lumora_long_motion(page):
    page.open("lumora")
    for field, text in (("EditFce", "k"), ("Editk1", "1"), ("EditK2", "100000"), ("Edithk", "1")):
        page.type(LUMORA, field, text)
    page.click(LUMORA, "CheckBox1")


@case("lumora.stop")
def lumora_stop(page):
    lumora_long_motion(page)
    run_and_stop(page, LUMORA, "ButtonF", "Button5", "idle")


@case("lumora.konec")
def lumora_konec(page):
    lumora_long_motion(page)
    run_and_stop(page, LUMORA, "ButtonF", "Button2", "ended")


@case("lumora.error_box")
def lumora_error_box(page):
    page.open("lumora")
    enter(page, LUMORA, [("EditFce", "sqrt(2-x)"), "ButtonF"])
    expect_box(page, "Error", "Záporný argument odmocniny")
    enter(page, LUMORA, [("EditFce", "2t"), "ButtonF"])
    expect_box(page, "Error", "Chybný výraz")


lesson_cases("lumora", LUMORA, "EditFce", "family-of-parabolas.lesson",
             [("EditFce", "type", "x^3-k"), ("EditX1", "type", "-5"), ("Editk1", "type", "2"),
              ("CheckBox1", "click", "1"), ("RadioButton2", "click", "1")])


# -- tesvik ----------------------------------------------------------------------------

TESVIK = "Control_Panel"


startup_case("tesvik", [(TESVIK, "Derivace funkce", 5, 105), ("Draw2D", "2D Graphic Plane", 335, 102)],
             {TESVIK: [("Button1", "button", None), ("EditSeg", "input", "text"),
                       ("CheckBox1", "input", "checkbox")]})


drawn_case("tesvik.sin20", TESVIK, [("EditSeg", "20"), "Button1"])


@case("tesvik.konec")
def tesvik_konec(page):
    page.open("tesvik")
    run_and_stop(page, TESVIK, "Button1", "Button2", "ended")


error_case("tesvik.error_box", TESVIK,
           [("EditFunction", "1/x"), ("EditX1", "-1"), ("EditX2", "1"), ("EditSeg", "2"), "Button1"], "Dělení nulou")


lesson_cases("tesvik", TESVIK, "EditFunction", "exponential.lesson",
             [("EditFunction", "type", "x^2/3"), ("EditY2", "type", "4"), ("CheckBox1", "click", "0")])


# -- orbanel ---------------------------------------------------------------------------

ORBANEL = "Control_Panel"


startup_case("orbanel", [(ORBANEL, "Control_Panel", 160, 52), ("Draw2D", "Polar Curve", 299, 100)],
             {ORBANEL: [("Button1", "button", None), ("EditEq", "input", "text"),
                        ("RadioButton2", "input", "radio"), ("CheckBox2", "input", "checkbox")]})


drawn_case("orbanel.ellipse", ORBANEL, ["Button1"])
error_case("orbanel.error_box", ORBANEL, [("EditEq", "1/(t"), "Button1"], "Chybny vyraz")


lesson_cases("orbanel", ORBANEL, "EditEq", "cardioid.lesson",
             [("EditEq", "type", "1+cos(t)"), ("EditSeg", "type", "300"), ("RadioButton3", "click", "1"),
              ("CheckBox2", "click", "1")])


# -- vintra ----------------------------------------------------------------------------

VINTRA = "Control_Panel"


startup_case("vintra", [(VINTRA, "Control_Panel", 7, 8), ("Draw2D", "Parametric Curve", 327, 6)],
             {VINTRA: [("Button1", "button", None), ("EditEq1", "input", "text"),
                       ("RadioButton4", "input", "radio"), ("CheckBox1", "input", "checkbox")]})


drawn_case("vintra.throw30", VINTRA, ["RadioButton2", ("EditSeg", "30"), "Button1"])


# t = -20, -19, ... meets the folium's pole at t = -1 exactly only if every step adds as
# the desktop adds.
error_case("vintra.error_box", VINTRA, ["RadioButton3", ("EditSeg", "40"), "Button1"], "Dělení nulou")


lesson_cases("vintra", VINTRA, "EditEq1", "lissajous.lesson",
             [("EditEq1", "type", "2*cos(3*t)"), ("EditT2", "type", "pi"), ("CheckBox2", "click", "1")])


# -- nodrel ----------------------------------------------------------------------------

NODREL = "Control_Panel"


startup_case("nodrel", [(NODREL, "Control Panel", 85, 91), ("Draw2D", "Interpolation", 311, 91)],
             {NODREL: [("Button2", "button", None), ("Button3", "button", None)]})


# The plot window's client area is the 500 x 500 plot; its designed frame adds 4 pixels
# on the left, right and bottom and a title bar of 23.
@case("nodrel.frame")
def nodrel_frame(page):
    page.open("nodrel")
    plot = [w for w in page.windows() if w["form"] == "Draw2D"]
    check(len(plot) == 1, f"the page has {len(plot)} plot windows")
    size = (round(plot[0]["width"]), round(plot[0]["height"]))
    check(size == (508, 527), f"the plot window is {size[0]} x {size[1]} with its frame, not 508 x 527")


@case("nodrel.parabola")
def nodrel_parabola(page):
    page.open("nodrel")
    for x, y in ((190, 190), (250, 250), (340, 115)):
        page.press_plot(x, y)
        page.wait_state("idle")
    page.click(NODREL, "Button2")
    page.wait_state("idle")
    expect_pixels(page, "nodrel-parabola.pixels")


# Under a projector zoom each plot pixel is a block of 2 x 2 screen pixels and a press
# anywhere in a block is a press on its plot pixel; the bitmap itself does not change.
@case("nodrel.zoom2")
def nodrel_zoom2(page):
    page.open("nodrel", "?zoom=2")
    expect_windows(page, [(NODREL, "Control Panel", 170, 182), ("Draw2D", "Interpolation", 622, 182)])
    check(page.canvas_shown_size() == [1000, 1000], f"the plot is shown at {page.canvas_shown_size()}, not 1000 x 1000")
    for (x, y), within in (((190, 190), 0.05), ((250, 250), 0.95), ((340, 115), 0.5)):
        page.press_plot(x, y, within)
        page.wait_state("idle")
    page.click(NODREL, "Button2")
    page.wait_state("idle")
    expect_pixels(page, "nodrel-parabola.pixels")


error_case("nodrel.error_box", NODREL, ["Button2"], "Set Points by Mouse!")


# The lesson holds only the curve's colour: one press, and "Draw" draws the line through
# it, row 199 from column 0 to the last sample's column 497, in the lesson's red.
@case("nodrel.lesson_address")
def nodrel_lesson_address(page):
    from browser import expand_row

    page.open("nodrel", "?lesson=lessons/nodrel/red-curve.lesson")
    check(page.open_dialog() is None, f"loading the lesson showed a box: {page.open_dialog()}")
    page.press_plot(100, 200)
    page.wait_state("idle")
    page.click(NODREL, "Button2")
    page.wait_state("idle")
    row = expand_row(page.canvas()["rows"][199])
    red = [x for x, pixel in enumerate(row) if pixel == (255, 0, 0, 255)]
    check(red == list(range(498)), f"row 199 is red at {red[:5]} ... {red[-5:]} ({len(red)} pixels), not 0 ... 497")


# -- flokat ----------------------------------------------------------------------------

FLOKAT = "ControlPanel"


startup_case("flokat", [(FLOKAT, "Control Panel", 4, 2), ("Draw2D", "2D - Curves", 3, 117)],
             {FLOKAT: [("Button1", "button", None), ("Button3", "button", None)]})


@case("flokat.step4")
def flokat_step4(page):
    page.open("flokat")
    shown = page.canvas()["rows"]
    page.click(FLOKAT, "Button1")
    page.wait_state("running")
    # Each step is drawn while the construction waits for "Continue": the next press
    # follows only once the picture has changed.
    for press in range(5):
        shown = page.wait_until(f"step {press} to be drawn",
                                lambda: (lambda now: now if now != shown else None)(page.canvas()["rows"]))
        if press < 4:
            page.click(FLOKAT, "Button3")
    check(page.state() == "running", f"the construction no longer waits: the state is {page.state()!r}")
    expect_pixels(page, "flokat-step4.pixels")


@case("flokat.exit")
def flokat_exit(page):
    page.open("flokat")
    run_and_stop(page, FLOKAT, "Button1", "Button2", "ended")


# -- zitbel ----------------------------------------------------------------------------

ZITBEL = "Form1"


startup_case("zitbel", [(ZITBEL, "Control", 108, 51), ("Draw2D", "Brown motion", 250, 45)],
             {ZITBEL: [("Button1", "button", None), ("Button2", "button", None)]})


# The animation draws a frame per display refresh; the canvas is read as the page paints
# its first frame, before the next one replaces it.
@case("zitbel.frame1")
def zitbel_frame1(page):
    page.open("zitbel")
    page.record_paints(1)
    page.click(ZITBEL, "Button1")
    painted = page.wait_until("the first frame to be painted", page.recorded_paints)
    check(page.state() == "running", f"the animation does not run: the state is {page.state()!r}")
    expect_pixels(page, "zitbel-frame1.pixels", painted[0])
    page.click(ZITBEL, "Button2")
    page.wait_state("idle")


@case("zitbel.stop")
def zitbel_stop(page):
    page.open("zitbel")
    run_and_stop(page, ZITBEL, "Button1", "Button2", "idle")


# "Exit" during the animation lets it go on; the program ends after "Stop".
@case("zitbel.exit")
def zitbel_exit(page):
    page.open("zitbel")
    page.click(ZITBEL, "Button1")
    page.wait_state("running")
    page.click(ZITBEL, "Button3")
    check(page.state() == "running", f"Exit during the animation: the state is {page.state()!r}, not running")
    page.click(ZITBEL, "Button2")
    page.wait_state("ended")
