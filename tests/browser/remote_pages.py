#!/usr/bin/env python3
"""Drives the remote's pages in headless Chromium through ChromeDriver.

Run by tests/app (tst_remotebrowser) with a show running and the remote
server on. Talks with the test over stdin/stdout, one line each way:
  -> "STAGE <json>"   the stage page's chords and the words under each
  -> "KEY"            asks the test to send a key to the show
  <- "SENT"
  -> "POSITION <text>" the stage page's "title | screen i of n" after the key
  -> "CLICKED"        the remote page's Next was clicked
  <- "DONE"
  -> "LOWER <text>"   the lower-third page's words
Any failure prints "FAIL <why>" and exits 1. Uses only the standard library.
"""

import argparse
import json
import os
import shutil
import socket
import subprocess
import sys
import time
import urllib.request

TIMEOUT = 20.0  # seconds for any one wait


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Driver:
    """A W3C WebDriver session on a ChromeDriver of its own."""

    def __init__(self, width, height):
        self.port = free_port()
        self.process = subprocess.Popen(
            [shutil.which("chromedriver") or "/usr/bin/chromedriver", "--port=%d" % self.port],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % self.port
        deadline = time.time() + TIMEOUT
        while True:
            try:
                self.call("GET", "/status")
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)
        args = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-extensions",
                "--disable-dev-shm-usage",
                "--window-size=%d,%d" % (width, height)]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"args": args, "binary": shutil.which("chromium") or "/usr/bin/chromium"}}}}
        self.session = self.call("POST", "/session", caps)["sessionId"]

    def call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=TIMEOUT + 10) as response:
            return json.loads(response.read() or b"{}").get("value")

    def s(self, method, path, body=None):
        return self.call(method, "/session/%s%s" % (self.session, path), body)

    def go(self, url):
        self.s("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.s("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait(self, script, what, *args):
        deadline = time.time() + TIMEOUT
        while time.time() < deadline:
            value = self.run(script, *args)
            if value:
                return value
            time.sleep(0.05)
        fail("timed out waiting for " + what)

    def screenshot(self, path):
        import base64
        with open(path, "wb") as f:
            f.write(base64.b64decode(self.s("GET", "/screenshot")))

    def quit(self):
        try:
            self.s("DELETE", "")
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()


def say(line):
    print(line, flush=True)


def fail(why):
    say("FAIL " + why)
    raise SystemExit(1)


def pair(driver, pin):
    driver.wait("return !document.getElementById('pairing').hidden", "the pairing form")
    driver.run("""
        const form = document.getElementById('pairing');
        form.querySelector('[name=pin]').value = arguments[0];
        form.querySelector('[name=device]').value = 'Headless Chromium';
        form.requestSubmit();""", pin)


# The chords of the first line with the words under each, and whether each
# chord stands over the start of its words.
CHORDS = """
const line = document.querySelector('#current .line.with-chords');
if (!line) return null;
return Array.from(line.querySelectorAll('.segment')).map(s => {
  const c = s.querySelector('.chord').getBoundingClientRect();
  const w = s.querySelector('.words').getBoundingClientRect();
  return {chord: s.querySelector('.chord').textContent.trim(),
          words: s.querySelector('.words').textContent,
          above: Math.abs(c.left - w.left) < 2 && c.bottom <= w.top + 1};
});"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--url", required=True)
    parser.add_argument("--pin", required=True)
    parser.add_argument("--shots", default="")
    options = parser.parse_args()

    driver = Driver(1280, 720)
    try:
        driver.go(options.url + "stage")
        pair(driver, options.pin)
        chords = driver.wait(CHORDS, "chords on the stage page")
        if options.shots:
            driver.screenshot(os.path.join(options.shots, "stage.png"))
        say("STAGE " + json.dumps(chords))
        place = ("return document.getElementById('title').textContent + ' | ' + "
                 "document.getElementById('position').textContent")
        before = driver.run(place)
        say("KEY")
        if sys.stdin.readline().strip() != "SENT":
            fail("no key was sent")
        position = driver.wait("""
            const p = document.getElementById('title').textContent + ' | ' +
                      document.getElementById('position').textContent;
            return p !== arguments[0] ? p : null;""", "the stage page to follow the key", before)
        say("POSITION " + position)

        # The remote page, paired already through the stored token.
        driver.s("POST", "/window/rect", {"width": 412, "height": 915})
        driver.go(options.url + "remote")
        driver.wait("return document.getElementById('status').dataset.kind === 'paired'",
                    "the remote page to be paired")
        driver.run("document.getElementById('next').click()")
        say("CLICKED")
        if options.shots:
            time.sleep(0.3)
            driver.screenshot(os.path.join(options.shots, "remote.png"))
        if sys.stdin.readline().strip() != "DONE":
            fail("the test did not see the click")

        driver.go(options.url + "lower-third")
        words = driver.wait("""
            const band = document.getElementById('band');
            return band.hidden ? null : document.getElementById('words').textContent;""",
                            "the lower third's words")
        say("LOWER " + words)
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
