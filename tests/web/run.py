#!/usr/bin/python3
"""The browser suite: the web edition in one headless Chromium, case by case.

    run.py list                              the cases' names
    run.py all --site DIR [NAME...]          every case (or those named) in one browser;
                                             prints each result and "N passed, N failed"
    run.py start --site DIR --state DIR      starts one browser and the site's server in
                                             the background, for the cases ctest runs
    run.py case NAME --state DIR             runs one case in that browser
    run.py stop --state DIR                  ends them

ctest registers one test per case (tests/web/WebTests.cmake): a fixture starts the
browser once, each case asks it to run, and the last test ends it; a browser left
without requests for ten minutes ends by itself."""

import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import urllib.error
import urllib.request
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, str(HERE))

import cases  # noqa: E402  (the cases need no browser to be listed)

IDLE_END = 600.0


class Runner:
    """One browser, the site, and a page reused by every case."""

    def __init__(self, site_root):
        import browser

        self.scratch = tempfile.TemporaryDirectory(prefix="plane-browser-")
        self.downloads = Path(self.scratch.name) / "downloads"
        self.site = browser.Site(site_root)
        self.driver = browser.start_browser(self.scratch.name)
        self.page = browser.Page(self.driver, self.site, self.downloads)

    def run(self, name):
        """(passed, message, seconds) of one case."""
        function = cases.CASES.get(name)
        if function is None:
            return False, f"no case {name}", 0.0
        start = time.monotonic()
        try:
            function(self.page)
            return True, "", time.monotonic() - start
        except AssertionError as failure:
            return False, str(failure), time.monotonic() - start
        except Exception:  # a fault of the page or the driver is this case's failure too
            return False, traceback.format_exc(), time.monotonic() - start

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.site.close()
            self.scratch.cleanup()


def run_all(site, names):
    names = names or list(cases.CASES)
    runner = Runner(site)
    passed = failed = 0
    start = time.monotonic()
    try:
        for name in names:
            ok, message, seconds = runner.run(name)
            print(f"{'ok  ' if ok else 'FAIL'} {name} ({seconds:.2f} s){'' if ok else chr(10) + message}", flush=True)
            passed, failed = passed + ok, failed + (not ok)
    finally:
        runner.close()
    print(f"browser suite: {time.monotonic() - start:.1f} s")
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


# -- the background browser for ctest -------------------------------------------------


def state_file(state):
    return Path(state) / "browser.json"


def serve(site, state):
    runner = Runner(site)
    last = [time.monotonic()]
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_POST(self):
            last[0] = time.monotonic()
            name = self.path.lstrip("/")
            if name == "stop":
                self.answer({"stopped": True})
                threading.Thread(target=server.shutdown, daemon=True).start()
                return
            with lock:
                ok, message, seconds = runner.run(name)
            last[0] = time.monotonic()
            self.answer({"passed": ok, "message": message, "seconds": seconds})

        def answer(self, value):
            body = json.dumps(value).encode()
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = HTTPServer(("127.0.0.1", 0), Handler)

    def end_on_request(*_):
        raise SystemExit(0)  # through the finally below, which ends the browser it started

    signal.signal(signal.SIGTERM, end_on_request)

    def end_when_unused():
        while time.monotonic() - last[0] < IDLE_END:
            time.sleep(5)
        server.shutdown()

    threading.Thread(target=end_when_unused, daemon=True).start()
    state_file(state).write_text(json.dumps({"port": server.server_address[1], "pid": os.getpid()}))
    try:
        server.serve_forever()
    finally:
        runner.close()
        state_file(state).unlink(missing_ok=True)


def ask(state, path, timeout):
    info = json.loads(state_file(state).read_text())
    request = urllib.request.Request(f"http://127.0.0.1:{info['port']}/{path}", data=b"", method="POST")
    with urllib.request.urlopen(request, timeout=timeout) as answer:
        return json.loads(answer.read())


def start(site, state):
    Path(state).mkdir(parents=True, exist_ok=True)
    if state_file(state).exists():
        stop(state)
    log = open(Path(state) / "browser.log", "w")
    process = subprocess.Popen(
        [sys.executable, str(Path(__file__).resolve()), "serve", "--site", site, "--state", state],
        stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True,
    )
    deadline = time.monotonic() + 60
    while not state_file(state).exists():
        if process.poll() is not None or time.monotonic() > deadline:
            if process.poll() is None:
                process.kill()
            print((Path(state) / "browser.log").read_text(), file=sys.stderr)
            print("the browser did not start", file=sys.stderr)
            return 1
        time.sleep(0.05)
    print(f"browser started (process {process.pid})")
    return 0


def run_case(state, name):
    if not state_file(state).exists():
        print("no browser runs: the fixture web.start starts it", file=sys.stderr)
        return 1
    try:
        result = ask(state, name, timeout=300)
    except (urllib.error.URLError, ConnectionError, TimeoutError) as error:
        print(f"the browser did not answer: {error}", file=sys.stderr)
        return 1
    print(f"{name}: {'passed' if result['passed'] else 'FAILED'} in {result['seconds']:.2f} s")
    if not result["passed"]:
        print(result["message"])
    return 0 if result["passed"] else 1


def stop(state):
    if not state_file(state).exists():
        return 0
    info = json.loads(state_file(state).read_text())
    try:
        ask(state, "stop", timeout=30)
    except (urllib.error.URLError, ConnectionError, TimeoutError):
        try:
            os.kill(info["pid"], signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + 30
    while state_file(state).exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("command", choices=("list", "all", "start", "serve", "case", "stop"))
    parser.add_argument("names", nargs="*")
    parser.add_argument("--site")
    parser.add_argument("--state")
    args = parser.parse_intermixed_args()
    if args.command == "list":
        print("\n".join(cases.CASES))
        return 0
    if args.command == "all":
        return run_all(args.site, args.names)
    if args.command == "start":
        return start(args.site, args.state)
    if args.command == "serve":
        serve(args.site, args.state)
        return 0
    if args.command == "case":
        return run_case(args.state, args.names[0])
    return stop(args.state)


if __name__ == "__main__":
    sys.exit(main())
