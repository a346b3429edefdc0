#!/usr/bin/env python3
"""Present mode and the worksheet in the page, in a real browser (headless
chromium through chromium-driver): the picture drawn anew at the full
screen's size, its trace width and colours, Escape leaving present mode
before it stops a run; the worksheet's curves and answers against the
desktop's --worksheet for the same seed, and its pages as the browser prints
them.

Usage: show_test.py SITE_DIR PROGRAM [unittest options]
  SITE_DIR    build-web/site (scripts/web.sh makes it)
  PROGRAM     the desktop program, for --worksheet
"""

import base64
import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions

SITE, PROGRAM = sys.argv[1:3]
del sys.argv[1:3]

# Larger than the plane, as a projector's screen is.
SCREEN = (1280, 1024)
TRACE = (0, 50, 50)
FIXED_GREEN = (0, 170, 0)

# The present canvas's pixels, counted in the page: those of exactly the
# line's colour, those between it and the paper (its soft edges), and those
# of exactly the ring's colour with the columns they span.
COUNT_PIXELS = """
const canvas = document.getElementById('present-plane');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const [line, ring] = arguments;
// The channel that moves most from white to the line's colour tells how much
// of the line a pixel holds; the others must agree with it.
const k = [0, 1, 2].reduce((a, b) => (line[b] < line[a] ? b : a));
let exact = 0, soft = 0, ringCount = 0, left = canvas.width, right = -1;
for (let i = 0, x = 0; i < data.length; i += 4, x = (x + 1) % canvas.width) {
    const p = [data[i], data[i + 1], data[i + 2]];
    if (p.every((v, c) => v === line[c])) {
        ++exact;
    } else if (p.every((v, c) => v === ring[c])) {
        ++ringCount;
        left = Math.min(left, x);
        right = Math.max(right, x);
    } else if (p.some((v) => v !== 255)) {
        const a = (255 - p[k]) / (255 - line[k]);
        if (p.every((v, c) => Math.abs(v - (255 - a * (255 - line[c]))) <= 2)) {
            ++soft;
        }
    }
}
return {exact, soft, ring: ringCount, left, right, width: canvas.width,
        height: canvas.height};
"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu",
                "--disable-dev-shm-usage", "--window-size=1000,800",
                "--screen-info={%dx%d}" % SCREEN):
        options.add_argument(arg)
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_script_timeout(60)
    return driver


def words(text):
    return " ".join(text.split())


def pdf_pages(path):
    """The text of each page of a PDF."""
    text = subprocess.run(["pdftotext", path, "-"], check=True, capture_output=True,
                          text=True).stdout
    return text.split("\f")[:-1] if text.endswith("\f") else text.split("\f")


class ShowTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(SITE, "present.js")):
            raise RuntimeError(f"no site with present mode in {SITE}: run scripts/web.sh")
        cls.server = serve(SITE)
        cls.url = "http://127.0.0.1:%d/index.html" % cls.server.server_address[1]
        cls.driver = browser()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def load(self):
        d = self.driver
        d.get(self.url)
        deadline = time.monotonic() + 30
        while not d.execute_script("return !!(window.rollingCircle && rollingCircle.ready)"):
            self.assertLess(time.monotonic(), deadline, "the page did not get ready")
            time.sleep(0.05)
        self.assertEqual(d.execute_script("return rollingCircle.loadError || ''"), "")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def key(self, key):
        ActionChains(self.driver).send_keys(key).perform()

    def wait_for(self, script, what, seconds=10):
        deadline = time.monotonic() + seconds
        while not self.js("return " + script):
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.05)

    def state(self):
        return self.driver.find_element(By.ID, "plane").get_attribute("data-state")

    def set_field(self, key, text):
        self.js("const e = document.getElementById(arguments[0]);"
                "e.value = arguments[1];"
                "e.dispatchEvent(new Event('input'));", key, text)

    def pixels(self, line, ring):
        # Two frames of the browser, so that what the core holds is drawn.
        self.driver.execute_async_script(
            "const done = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()));")
        return self.js(COUNT_PIXELS, list(line), list(ring))

    # F11 shows the plane full screen, drawn anew at the screen's size: the
    # fixed circle at the larger scale, the trace in lines of the chosen
    # width with hard edges (fully the trace's colour inside, one pixel of
    # softening at most at each side: no enlarged bitmap), following the
    # run; Escape leaves it and leaves the run going, a second Escape stops
    # the run; the high-contrast colours.
    def test_present_mode(self):
        self.load()
        d = self.driver
        self.assertEqual(d.find_element(By.ID, "present-button").accessible_name,
                         "Present (full screen)")
        d.find_element(By.ID, "setting").click()
        # The default run, at the fastest pause: 20 ms a step.
        self.js("rollingCircle.start()")
        self.wait_for("document.getElementById('plane').dataset.state === 'running'",
                      "the run did not start")
        self.key(Keys.F11)
        self.wait_for("document.fullscreenElement === document.getElementById('present')",
                      "present mode did not go full screen")
        self.assertEqual(d.find_element(By.ID, "present-button").get_attribute("aria-pressed"),
                         "true")
        self.assertEqual(d.find_element(By.ID, "present").accessible_name,
                         "Rolling Circle: present")
        size = self.js("return [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]")
        self.assertGreater(min(size), 600)

        # It follows the run: the trace grows while present mode shows.
        first = self.pixels(TRACE, FIXED_GREEN)
        self.assertEqual([first["width"], first["height"]], size)
        self.wait_for("rollingCircle.call('rc_steps', 'number') > 40", "the run stalled")
        later = self.pixels(TRACE, FIXED_GREEN)
        self.assertGreater(later["exact"], first["exact"])

        # Escape leaves present mode only; then it stops the run.
        self.key(Keys.ESCAPE)
        self.wait_for("!rollingCircle.present.on && !document.fullscreenElement",
                      "Escape did not leave present mode")
        self.assertEqual(self.state(), "running")
        self.key(Keys.ESCAPE)
        self.wait_for("document.getElementById('plane').dataset.state === 'idle'",
                      "Escape did not stop the run")

        # The picture at the screen's scale: the fixed circle (R 16 in a
        # window 60 wide) spans 32/60 of the screen's shorter side, in a
        # ring as much wider than the plane's 2 pixels.
        self.key(Keys.F11)
        self.wait_for("!!document.fullscreenElement", "F11 did not enter present mode")
        side = min(size)
        counts = {}
        for width in (2, 6):
            self.js("rollingCircle.present.setTraceWidth(arguments[0])", width)
            counts[width] = self.pixels(TRACE, FIXED_GREEN)
        ring = counts[2]["right"] - counts[2]["left"] + 1
        self.assertLessEqual(abs(ring - side * 32 / 60 - 2 * side / 600), 3, ring)
        # Six pixels wide: about five of every six across the line are all
        # trace; an enlarged 1 px line would be mostly soft edge.
        self.assertGreater(counts[6]["exact"], 2.4 * counts[2]["exact"], counts)
        self.assertGreater(counts[6]["exact"], 1.5 * counts[6]["soft"], counts)

        self.js("rollingCircle.present.setHighContrast(true)")
        contrast = self.pixels((0, 0, 0), (0, 0, 255))
        self.assertEqual(self.pixels(TRACE, FIXED_GREEN)["exact"], 0)
        self.assertGreater(contrast["exact"], counts[6]["exact"] * 0.9)
        self.assertLessEqual(abs(contrast["right"] - contrast["left"] + 1 - ring), 1)
        self.key(Keys.F11)
        self.wait_for("!rollingCircle.present.on", "F11 did not leave present mode")
        self.assertTrue(d.find_element(By.ID, "present").get_attribute("hidden"))

    # A worksheet for a seed: the curve of the last Setting first, then
    # those the seed chooses, with the desktop's settings lines and answers
    # (its --worksheet for the same curve, seed and count, read back with
    # pdftotext); the browser prints three curves a page and the answers on
    # a page of their own at the end.
    def test_worksheet(self):
        self.load()
        d = self.driver
        self.assertEqual(d.find_element(By.ID, "print-worksheet").accessible_name,
                         "Print worksheet…")
        fields = {"fixed-radius": ("-R", "15"), "rolling-radius": ("-r", "6"),
                  "pen": ("--pen", "1.5")}
        for key, (_, value) in fields.items():
            self.set_field(key, value)
        d.find_element(By.ID, "setting").click()
        seed, count = 4242, 5
        sheet = self.js("return rollingCircle.worksheet.prepare({seed: arguments[0],"
                        " count: arguments[1]})", seed, count)
        self.assertEqual(len(sheet["curves"]), count)
        shown_settings = [e.get_attribute("textContent") for e in
                          d.find_elements(By.CSS_SELECTOR, "#worksheet .settings")]
        shown_answers = [e.get_attribute("textContent") for e in
                         d.find_elements(By.CSS_SELECTOR, "#worksheet .answer")]
        self.assertEqual(shown_settings[0], "R = 15, r = 6, pen 1.5 r, outside")
        self.assertEqual(len(d.find_elements(By.CSS_SELECTOR, "#worksheet svg path")), count)

        work = tempfile.mkdtemp()
        try:
            desktop = os.path.join(work, "desktop.pdf")
            args = [PROGRAM, "--worksheet", desktop, "--seed", str(seed), "--count", str(count)]
            for option, value in fields.values():
                args += [option, value]
            subprocess.run(args, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            pages = pdf_pages(desktop)
            desktop_answers = [words(line) for line in pages[-1].splitlines()
                               if line.startswith("Curve ")]
            self.assertEqual([words(a) for a in shown_answers], desktop_answers)
            desktop_text = words(" ".join(pages[:-1]))
            for line in shown_settings:
                self.assertIn(words(line), desktop_text)
            self.assertIn(f"Seed {seed}", pages[-1])

            # As the browser prints it (and saves it as a PDF): two pages of
            # curves, then the answers alone, and nothing of the panel.
            options = PrintOptions()
            options.background = False
            printed = os.path.join(work, "page.pdf")
            with open(printed, "wb") as f:
                f.write(base64.b64decode(d.print_page(options)))
            pages = pdf_pages(printed)
            self.assertEqual(len(pages), 3, pages)
            for number, text in enumerate(pages[:2]):
                self.assertIn("Rolling circle worksheet", text)
                self.assertNotIn("R/r =", text)
                self.assertNotIn("Setting", text)
                self.assertEqual(text.count("How many lobes?"), 3 if number == 0 else 2)
            self.assertEqual([words(line) for line in pages[2].splitlines()
                              if line.startswith("Curve ")], desktop_answers)
        finally:
            shutil.rmtree(work)

        # The button prints a sheet of six curves from a seed of its own.
        self.js("window.print = () => { window.printedSheet = "
                "document.querySelectorAll('#worksheet .curve').length; };")
        d.find_element(By.ID, "print-worksheet").click()
        self.wait_for("window.printedSheet === 6", "the button printed no sheet of six")
        drawn_seed = self.js("return document.querySelector('#worksheet .seed').textContent")
        self.assertRegex(drawn_seed, r"^Seed [1-9][0-9]{0,5}$")


if __name__ == "__main__":
    unittest.main(verbosity=2)
