"""One headless Chromium driven through WebDriver, and the site served to it from this
machine's loopback, for the browser suite and the budgets benchmark.

Chromium and its driver are found on PATH, or named by CHROMIUM and CHROMEDRIVER.
The browser's scale factor and colour profile are pinned so that a canvas pixel is a
plot pixel in sRGB."""

import functools
import http.server
import os
import shutil
import socket
import threading
import time
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import JavascriptException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

PROGRAMS = ("lumora", "tesvik", "orbanel", "vintra", "nodrel", "flokat", "zitbel")

# The one wait the suite may time out on: a page that never reaches the state asked
# for fails its case instead of hanging the run.
PATIENCE = 30.0


class CaseFailure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".lesson": "text/plain; charset=utf-8",
    }

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load is a fresh load of the files as built.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class Site:
    """The built site served over HTTP on 127.0.0.1, on a free port, from a thread."""

    def __init__(self, root):
        self.root = Path(root).resolve()
        handler = functools.partial(QuietHandler, directory=str(self.root))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", free_port()), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def page(self, program):
        """The address of a program's page: its own HTML file or folder in the site."""
        for candidate in (f"{program}.html", f"{program}/index.html"):
            if (self.root / candidate).is_file():
                return self.base + candidate
        raise CaseFailure(f"the site has no page for {program} ({program}.html or {program}/index.html)")

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def find_tool(setting, names):
    named = os.environ.get(setting)
    if named:
        return named
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError(f"none of {', '.join(names)} on PATH; name it with {setting}")


def start_browser(scratch):
    """Chromium with a fresh profile and its downloads in the scratch folder given."""
    downloads = Path(scratch) / "downloads"
    downloads.mkdir(parents=True, exist_ok=True)
    options = webdriver.ChromeOptions()
    options.binary_location = find_tool("CHROMIUM", ("chromium", "chromium-browser", "google-chrome"))
    for flag in (
        "--headless",
        "--disable-gpu",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--force-device-scale-factor=1",
        "--force-color-profile=srgb",
        "--window-size=1600,1000",
        "--user-data-dir=" + str(Path(scratch) / "profile"),
    ):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option(
        "prefs", {"download.default_directory": str(downloads), "download.prompt_for_download": False}
    )
    service = Service(executable_path=find_tool("CHROMEDRIVER", ("chromedriver",)))
    driver = webdriver.Chrome(service=service, options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


# Reads the plot's canvas as rows of runs "<count>,<rrggbbaa>" joined by spaces: small
# enough to hand over, and comparable row by row with the expected file.
CANVAS_ROWS = """
const canvas = document.querySelector(arguments[0]);
if (!canvas) return null;
const w = canvas.width, h = canvas.height;
const data = canvas.getContext('2d').getImageData(0, 0, w, h).data;
const hex = (i) => ((data[i] << 24 | data[i + 1] << 16 | data[i + 2] << 8 | data[i + 3]) >>> 0)
    .toString(16).padStart(8, '0');
const rows = [];
for (let y = 0; y < h; ++y) {
  const runs = [];
  let x = 0;
  while (x < w) {
    const i = 4 * (y * w + x);
    let n = 1;
    while (x + n < w && data[i + 4 * n] === data[i] && data[i + 4 * n + 1] === data[i + 1] &&
           data[i + 4 * n + 2] === data[i + 2] && data[i + 4 * n + 3] === data[i + 3]) ++n;
    runs.push(n + ',' + hex(i));
    x += n;
  }
  rows.push(runs.join(' '));
}
return {width: w, height: h, rows: rows};
"""


def expected_rows(picture):
    """The expected picture's rows in the canvas's run form, opaque."""
    rows = []
    for row in picture.rows:
        runs, x = [], 0
        while x < len(row):
            n = 1
            while x + n < len(row) and row[x + n] == row[x]:
                n += 1
            runs.append(f"{n},{row[x][0]:02x}{row[x][1]:02x}{row[x][2]:02x}ff")
            x += n
        rows.append(" ".join(runs))
    return rows


def expand_row(text):
    pixels = []
    for run in text.split(" "):
        count, value = run.split(",")
        rgba = tuple(int(value[i : i + 2], 16) for i in (0, 2, 4, 6))
        pixels.extend([rgba] * int(count))
    return pixels


class Page:
    """The browser on one program's page: its windows, controls, canvas, boxes and state."""

    PLOT = '[data-form="Draw2D"] canvas[data-name="Image1"]'

    def __init__(self, driver, site, downloads):
        self.driver, self.site, self.downloads = driver, site, Path(downloads)
        self.program = None

    # -- navigation and state -------------------------------------------------------
    def open(self, program, query=""):
        self.program = program
        self.driver.get(self.site.page(program) + query)
        self.wait_state("idle")

    def state(self):
        return self.driver.execute_script("return document.body ? document.body.dataset.state || '' : ''")

    def wait_until(self, what, condition, patience=PATIENCE):
        deadline = time.monotonic() + patience
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise CaseFailure(f"waited {patience:.0f} s for {what}")
            time.sleep(0.005)

    def wait_state(self, *states):
        found = self.wait_until(
            f"body[data-state] to be {' or '.join(states)} (it is {self.state()!r})",
            lambda: (lambda s: s if s in states else None)(self.state()),
        )
        return found

    def record_paints(self, count):
        """From now on the plot canvas is read right after each of the page's next
        `count` paints into it (putImageData), before anything else can change it."""
        self.script(
            """const selector = arguments[0], read = new Function(arguments[1]), limit = arguments[2];
               const canvas = document.querySelector(selector);
               const proto = CanvasRenderingContext2D.prototype;
               const put = proto.__plainPut || proto.putImageData;
               proto.__plainPut = put;
               window.__paints = [];
               proto.putImageData = function (...args) {
                 put.apply(this, args);
                 if (this.canvas === canvas && window.__paints.length < limit) window.__paints.push(read(selector));
               };""",
            self.PLOT,
            CANVAS_ROWS,
            count,
        )

    def recorded_paints(self):
        return self.script("return window.__paints && window.__paints.length ? window.__paints : null")

    # -- elements -------------------------------------------------------------------
    def windows(self):
        return self.driver.execute_script(
            """return [...document.querySelectorAll('[data-form]')].map(e => {
                 const r = e.getBoundingClientRect();
                 return {form: e.dataset.form, caption: e.dataset.caption,
                         left: r.left + scrollX, top: r.top + scrollY, width: r.width, height: r.height,
                         shown: e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'};
               })"""
        )

    def window(self, form):
        found = self.driver.find_elements(By.CSS_SELECTOR, f'[data-form="{form}"]')
        check(found, f"no element [data-form={form!r}]")
        return found[0]

    def control(self, form, name):
        found = self.window(form).find_elements(By.CSS_SELECTOR, f'[data-name="{name}"]')
        check(found, f"no element [data-name={name!r}] in [data-form={form!r}]")
        return found[0]

    def click(self, form, name):
        self.control(form, name).click()

    def type(self, form, name, text):
        field = self.control(form, name)
        check(field.tag_name == "input", f"{name} is a <{field.tag_name}>, not an <input>")
        field.clear()
        field.send_keys(text)

    def value(self, form, name):
        return self.driver.execute_script(
            """const e = arguments[0];
               if (e.tagName === 'SELECT') return String(e.selectedIndex);
               if (e.type === 'checkbox' || e.type === 'radio') return e.checked ? '1' : '0';
               return e.value;""",
            self.control(form, name),
        )

    def press_keys(self, form, field, letter):
        """Ctrl and a letter, typed with the focus in one of the window's fields."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys

        self.control(form, field).click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(Keys.CONTROL).perform()

    # -- the plot -------------------------------------------------------------------
    def canvas(self):
        shown = self.driver.execute_script(CANVAS_ROWS, self.PLOT)
        check(shown is not None, f"no element {self.PLOT}")
        return shown

    def press_plot(self, x, y, within=0.5):
        """A press of the left button on the plot's pixel (x, y), as the browser's own
        input: at the fraction `within` across the screen pixels that show it."""
        rect = self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];",
            self.PLOT,
        )
        shown = self.canvas_size()
        px = rect[0] + (x + within) * rect[2] / shown[0]
        py = rect[1] + (y + within) * rect[3] / shown[1]
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd(
                "Input.dispatchMouseEvent",
                {"type": kind, "x": px, "y": py, "button": "none" if kind == "mouseMoved" else "left",
                 "buttons": 1 if kind == "mousePressed" else 0, "clickCount": 0 if kind == "mouseMoved" else 1},
            )

    def canvas_shown_size(self):
        """The plot canvas's size on the screen, in CSS pixels."""
        return self.driver.execute_script(
            "const r = document.querySelector(arguments[0]).getBoundingClientRect(); return [r.width, r.height];",
            self.PLOT,
        )

    def canvas_size(self):
        return self.driver.execute_script(
            "const c = document.querySelector(arguments[0]); return [c.width, c.height];", self.PLOT
        )

    # -- boxes ----------------------------------------------------------------------
    def open_dialog(self):
        return self.driver.execute_script(
            """const d = document.querySelector('dialog[open]');
               return d ? {text: d.innerText, caption: d.dataset.caption || null} : null;"""
        )

    def close_dialog(self):
        buttons = self.driver.find_elements(By.CSS_SELECTOR, "dialog[open] button")
        check(buttons, "the open <dialog> has no <button>")
        buttons[0].click()
        self.wait_until("the <dialog> to close", lambda: self.open_dialog() is None)

    def script(self, text, *args):
        try:
            return self.driver.execute_script(text, *args)
        except JavascriptException as error:
            raise CaseFailure(f"the page's script failed: {error.msg}") from None
