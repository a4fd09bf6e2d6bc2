#!/usr/bin/python3
"""The web edition's budgets on this machine, measured in headless Chromium; run by hand,
never as a test:

  (a) per program, from the start of navigation: until the page is idle, and until a
      first click on a button is acted on (the handler has started);
  (b) per program, the bytes of its .wasm and .js (budget: under 2 MB together);
  (c) lumora's "0 = " on the defaults (y - tan(x) on the view -9 ... 9): the browser's
      time from the click until idle again, against the desktop's time for the same
      handler on the same inputs (bench/lumora_bench, BM_DefaultImplicitRun), on every
      core and on one.

    /usr/bin/python3 bench/web/budgets.py [--site build-web/site]
        [--desktop-bench build/bench/lumora_bench] [--runs 5]

The site is served from 127.0.0.1 as the browser suite serves it (tests/web/browser.py),
without caching, so every load fetches and compiles the program afresh. Prints a table."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, str(ROOT / "tests" / "web"))

import browser  # noqa: E402

BUDGET_BYTES = 2_000_000

# The button each program's first click presses: one whose handler ends at once
# (clearing the plot; flokat's "Continue" and zitbel's "Stop" with nothing running).
FIRST_CLICK = {
    "lumora": ("Control_Panel", "Button3"),
    "tesvik": ("Control_Panel", "Button3"),
    "orbanel": ("Control_Panel", "Button3"),
    "vintra": ("Control_Panel", "Button3"),
    "nodrel": ("Control_Panel", "Button1"),
    "flokat": ("ControlPanel", "Button3"),
    "zitbel": ("Form1", "Button2"),
}

# Runs in every page before its own scripts: notes each body[data-state] with the time
# since navigation started, and at the first "idle" clicks the button it is given.
OBSERVER = """
window.__budget = {states: [], clicked: null, click: CLICK};
const note = () => {
  const b = document.body;
  if (!b) return;
  const s = b.dataset.state || '';
  const states = window.__budget.states;
  if (states.length && states[states.length - 1][0] === s) return;
  states.push([s, performance.now()]);
  const c = window.__budget.click;
  if (s === 'idle' && c && window.__budget.clicked === null) {
    setTimeout(() => {
      const e = document.querySelector(`[data-form="${c[0]}"] [data-name="${c[1]}"]`);
      window.__budget.clicked = performance.now();
      if (e) e.click();
    }, 0);
  }
};
new MutationObserver(note).observe(document, {subtree: true, childList: true, attributes: true,
                                              attributeFilter: ['data-state']});
"""


def files_of(site, program):
    """The program's .wasm and .js in the site, beside its page or in its folder."""
    found = []
    for folder in (site, site / program):
        for suffix in (".wasm", ".js"):
            path = folder / f"{program}{suffix}"
            if path.is_file():
                found.append(path)
    return found


def start_up(driver, site, program, runs):
    """(first, median) of each (ms after navigation start): idle; the first click acted on."""
    ready, answered = [], []
    form, name = FIRST_CLICK[program]
    url = site.page(program)
    script = driver.execute_cdp_cmd(
        "Page.addScriptToEvaluateOnNewDocument", {"source": OBSERVER.replace("CLICK", json.dumps([form, name]))}
    )["identifier"]
    for _ in range(runs):
        driver.get("about:blank")
        driver.get(url)
        deadline = time.monotonic() + browser.PATIENCE
        while True:
            b = driver.execute_script("return window.__budget")
            states = b["states"] if b else []
            idle = next((t for s, t in states if s == "idle"), None)
            after = [(s, t) for s, t in states if b["clicked"] is not None and t >= b["clicked"]]
            ran = next((i for i, (s, _) in enumerate(after) if s != "idle"), None)
            acted = [t for s, t in after[ran:] if s == "idle"] if ran is not None else []
            if idle is not None and acted:
                ready.append(idle)
                answered.append(acted[0])
                break
            if time.monotonic() > deadline:
                raise RuntimeError(f"{program}: no idle state or no answer to the click: {b}")
            time.sleep(0.01)
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
    return (ready[0], statistics.median(ready)), (answered[0], statistics.median(answered))


def browser_implicit(driver, site, runs):
    driver.get(site.page("lumora"))
    times = []
    for _ in range(runs + 1):  # the first run also warms the engine's tables
        took = driver.execute_async_script(
            """const done = arguments[0];
               const body = document.body;
               const wait = () => body.dataset.state === 'idle' ? Promise.resolve() :
                   new Promise(r => { const o = new MutationObserver(() => {
                       if (body.dataset.state === 'idle') { o.disconnect(); r(); } });
                       o.observe(body, {attributes: true, attributeFilter: ['data-state']}); });
               wait().then(() => {
                 const button = document.querySelector('[data-form="Control_Panel"] [data-name="Button0"]');
                 const start = performance.now();
                 let left = false;
                 const o = new MutationObserver(() => {
                   if (body.dataset.state !== 'idle') left = true;
                   else if (left) { o.disconnect(); done(performance.now() - start); }
                 });
                 o.observe(body, {attributes: true, attributeFilter: ['data-state']});
                 button.click();
                 if (body.dataset.state === 'idle' && !left) {
                   // the handler ran within the click: its states came and went already
                   setTimeout(() => { if (!left) { o.disconnect(); done(performance.now() - start); } }, 0);
                 }
               });"""
        )
        times.append(took)
    return statistics.median(times[1:])


def desktop_implicit(bench, cores):
    if not bench.is_file():
        return None
    command = [str(bench), "--benchmark_filter=BM_DefaultImplicitRun$", "--benchmark_format=json",
               "--benchmark_min_time=1"]
    if cores == 1:
        command = ["taskset", "-c", "0"] + command
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(command, capture_output=True, text=True, env=env, check=True).stdout
    result = json.loads(out)["benchmarks"][0]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[result["time_unit"]]
    return result["real_time"] * scale


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--site", default=str(ROOT / "build-web" / "site"))
    parser.add_argument("--desktop-bench", default=str(ROOT / "build" / "bench" / "lumora_bench"))
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    site_root = Path(args.site)
    site = browser.Site(site_root)
    scratch = tempfile.TemporaryDirectory(prefix="plane-budgets-")
    driver = browser.start_browser(scratch.name)
    try:
        print(f"{'':9} {'idle ms':>13} {'answered ms':>13}")
        print(f"{'program':<9} {'first':>6} {'median':>6} {'first':>6} {'median':>6} "
              f"{'.wasm B':>9} {'.js B':>8} {'total B':>9}  budget")
        for program in browser.PROGRAMS:
            ready, answered = start_up(driver, site, program, args.runs)
            sizes = {p.suffix: p.stat().st_size for p in files_of(site_root, program)}
            total = sum(sizes.values())
            verdict = "ok" if 0 < total < BUDGET_BYTES else "OVER" if total else "no files"
            print(f"{program:<9} {ready[0]:6.0f} {ready[1]:6.0f} {answered[0]:6.0f} {answered[1]:6.0f} "
                  f"{sizes.get('.wasm', 0):9d} {sizes.get('.js', 0):8d} {total:9d}  {verdict}")
        web = browser_implicit(driver, site, args.runs)
    finally:
        driver.quit()
        site.close()
        scratch.cleanup()
    bench = Path(args.desktop_bench)
    every, one = desktop_implicit(bench, 0), desktop_implicit(bench, 1)
    print()
    print("lumora \"0 = \" y-tan(x) on the default view, median ms")
    print(f"  browser (one thread)        {web:8.1f}")
    if every is None:
        print(f"  desktop: {bench} not built")
    else:
        print(f"  desktop, {os.cpu_count()} cores{'':<10} {every:8.1f}   browser / desktop {web / every:5.1f}")
        print(f"  desktop, one core           {one:8.1f}   browser / desktop {web / one:5.1f}")


if __name__ == "__main__":
    main()
