#!/usr/bin/env python3
"""The classroom's commands in the page, in a real browser (headless chromium
through chromium-driver), against the desktop program: Fit window to curve
gives the desktop's bounds and picture, Explain's layer counts the wheel's
turns over a run without touching the plane's pixels, Ask first hides the
facts and then sets the guess against them, and the equation is copied as
the desktop's facts give it.

Usage: classroom_test.py SITE_DIR FRAMES_DIR PROGRAM [unittest options]
  (as page_test.py, whose browser and server this test shares)
"""

import base64
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_test  # takes SITE_DIR FRAMES_DIR PROGRAM off the command line

PROGRAM = page_test.PROGRAM
ENV = dict(os.environ, QT_QPA_PLATFORM="offscreen")
BOUNDS = ["x1", "x2", "y1", "y2"]


def desktop(*args):
    return subprocess.run([PROGRAM, *args], check=True, capture_output=True, text=True,
                          env=ENV).stdout


def rgb_md5(png):
    """The MD5 of a PNG's pixels as R, G, B bytes, row after row."""
    rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    assert len(rgb) == 600 * 600 * 3, len(rgb)
    return hashlib.md5(rgb).hexdigest()


class ClassroomTest(unittest.TestCase):
    setUpClass = classmethod(page_test.PageTest.setUpClass.__func__)
    tearDownClass = classmethod(page_test.PageTest.tearDownClass.__func__)
    load = page_test.PageTest.load
    js = page_test.PageTest.js
    state = page_test.PageTest.state
    run_async = page_test.PageTest.run_async
    set_field = page_test.PageTest.set_field
    message = page_test.PageTest.message
    wait_for = page_test.PageTest.wait_for

    def setUp(self):
        self.work = tempfile.mkdtemp()

    def tearDown(self):
        subprocess.run(["rm", "-rf", self.work], check=True)

    def value(self, key):
        return self.js("return document.getElementById(arguments[0]).value", key)

    def shown(self, element_id):
        return self.driver.find_element(By.ID, element_id).is_displayed()

    def plane_md5(self):
        """The plane canvas as the page shows it, through a PNG, as R, G, B."""
        url = self.js("return document.getElementById('plane').toDataURL('image/png')")
        png = os.path.join(self.work, "plane.png")
        with open(png, "wb") as f:
            f.write(base64.b64decode(url.split(",", 1)[1]))
        return rgb_md5(png)

    def whole_run(self):
        """Start, without waiting for ticks, to the run's end."""
        self.run_async("const c = rollingCircle.call;"
                       "c('rc_tick_at_once', null, ['number'], [1]);"
                       "rollingCircle.start().then(() => {"
                       "    c('rc_tick_at_once', null, ['number'], [0]); done();});")

    # The bounds the desktop's --fit sets, as the page's entry sets them
    # from the fields, and the picture after Setting and Start with them.
    def test_fit_gives_the_desktops_window(self):
        rows = [
            # The curve reaches 44, past the default window's 30.
            ("R 4 r 16", {"fixed-radius": "4", "rolling-radius": "16"}, []),
            ("R 10 r 3 pen 2 inside", {"fixed-radius": "10", "rolling-radius": "3",
                                       "pen": "2"}, ["--inside"]),
            ("R 0.3 r 0.1 pen 0.2", {"fixed-radius": "0.3", "rolling-radius": "0.1",
                                     "pen": "0.2"}, []),
        ]
        options = page_test.OPTIONS
        for name, fields, switches in rows:
            with self.subTest(curve=name):
                args = [a for k, v in fields.items() for a in (options[k], v)] + switches
                svg = os.path.join(self.work, "fit.svg")
                desktop(*args, "--fit", "--setup-only", "--render", svg)
                with open(svg) as f:
                    desc = re.search(r"<desc>(.*?)</desc>", f.read(), re.S).group(1)
                expected = dict(line.split(": ", 1) for line in desc.splitlines())
                png = os.path.join(self.work, "fit.png")
                desktop(*args, "--fit", "--render", png)

                self.load()
                for key, value in fields.items():
                    self.set_field(key, value)
                if switches:
                    self.driver.find_element(By.ID, "side").click()
                self.assertNotEqual([self.value(k) for k in BOUNDS],
                                    [expected[k] for k in BOUNDS])
                self.driver.find_element(By.ID, "fit-window").click()
                self.assertEqual([self.value(k) for k in BOUNDS],
                                 [expected[k] for k in BOUNDS])
                self.driver.find_element(By.ID, "setting").click()
                self.whole_run()
                self.assertEqual(self.js("return rollingCircle.call('rc_digest', 'string',"
                                         " ['number'], [1])"), rgb_md5(png))
                self.assertIsNone(self.message())

        # No curve to fit (r = 0): the entry is disabled, as the desktop's.
        self.set_field("rolling-radius", "0")
        self.wait_for(lambda: not self.driver.find_element(By.ID, "fit-window").is_enabled())
        self.set_field("rolling-radius", "2")
        self.wait_for(lambda: self.driver.find_element(By.ID, "fit-window").is_enabled())

    # F4 lays the layer over the plane: its counter follows single steps and
    # the run's end, the contact point is drawn where the circles touch, and
    # the plane's pixels stay those of the desktop's render.
    def test_explain_follows_the_run_over_the_plane(self):
        render = os.path.join(self.work, "render.png")
        desktop("--render", render)
        self.load()
        body = self.driver.find_element(By.TAG_NAME, "body")
        self.assertFalse(self.shown("explain-layer"))
        body.send_keys(Keys.F4)
        self.assertTrue(self.shown("explain-layer"))
        self.assertEqual(self.driver.find_element(By.ID, "explain")
                         .get_attribute("aria-pressed"), "true")
        self.driver.find_element(By.ID, "setting").click()

        def counter():
            return self.driver.find_element(By.ID, "explain-layer").get_attribute(
                "data-counter")

        self.wait_for(lambda: counter() == "the wheel has turned 0.0 times about its centre")
        # Held before the first tick, then 80 single steps: a quarter of the
        # way round the default curve, whose wheel turns 5 times in all.
        steps = self.run_async(
            "const c = rollingCircle.call;"
            "rollingCircle.start();"
            "c('rc_pause', null, ['number'], [1]);"
            "const made = () => c('rc_steps', 'number');"
            "(async () => {"
            "  for (let i = 1; i <= 80; ++i) {"
            "    c('rc_step');"
            "    rollingCircle.module.rcWake();"
            "    while (made() < i) await new Promise((r) => setTimeout(r, 0));"
            "  }"
            "  done(made());"
            "})();")
        self.assertEqual(steps, 80)
        self.assertEqual(self.state(), "paused")
        self.wait_for(lambda: counter() == "the wheel has turned 1.2 times about its centre")
        # The wheel stands on top of the fixed circle (0, 16): the layer's
        # crimson contact point is there, the plane's pixel is not crimson.
        x, y = 300, 300 - 16 * 10
        layer = self.js("return [...document.getElementById('explain-layer').getContext('2d')"
                        ".getImageData(arguments[0] * devicePixelRatio,"
                        " arguments[1] * devicePixelRatio, 1, 1).data]", x, y)
        self.assertTrue(layer[0] > 150 and layer[1] < 60 and 40 < layer[2] < 140
                        and layer[3] == 255, layer)
        plane = self.js("return [...document.getElementById('plane').getContext('2d')"
                        ".getImageData(arguments[0], arguments[1], 1, 1).data]", x, y)
        self.assertNotEqual(plane[:3], layer[:3])

        body.send_keys(Keys.F7)
        self.wait_for(lambda: self.state() == "idle")
        self.wait_for(lambda: counter() == "the wheel has turned 5.0 times about its centre")
        expected = rgb_md5(render)
        self.assertEqual(self.js("return rollingCircle.call('rc_digest', 'string', ['number'],"
                                 " [1])"), expected)
        self.assertEqual(self.plane_md5(), expected)
        body.send_keys(Keys.F4)
        self.assertFalse(self.shown("explain-layer"))

    # Ask first hides the facts, their drawing and their equation; after
    # Setting and a run the guess stands against the truth above the facts,
    # until the next Setting.
    def test_ask_first_then_guess_against_the_truth(self):
        self.load()
        d = self.driver
        d.find_element(By.ID, "ask-first").click()
        self.assertTrue(self.shown("facts"))
        self.assertEqual(d.find_element(By.ID, "ask-first").get_attribute("aria-pressed"),
                         "true")

        def facts_text():
            return d.find_element(By.ID, "facts").text

        hidden_note = ('Ask first: the facts are hidden. Type your guess below, then '
                       '"Setting" and "Start": when the run ends, your guess is set against '
                       'the curve.')
        self.assertIn(hidden_note, facts_text())
        for part in ("facts-lines", "preview", "copy-row"):
            self.assertFalse(self.shown(part), part)
        self.assertNotIn("4 lobes", facts_text())
        self.assertEqual(d.find_element(By.ID, "guess-lobes").accessible_name, "Lobes:")
        d.find_element(By.ID, "guess-lobes").send_keys("5")
        d.find_element(By.ID, "guess-turns").send_keys("1")
        d.find_element(By.CSS_SELECTOR, "#guess-kind option[value=cusps]").click()

        d.find_element(By.ID, "setting").click()
        self.assertIn(hidden_note, facts_text())
        self.whole_run()
        self.wait_for(lambda: self.shown("guess-result"))
        self.assertEqual(d.find_element(By.ID, "guess-result").text.splitlines(), [
            "Your guess against the curve (1 of 3 right):",
            "Lobes: 5 guessed; it is 4.",
            "Turns to close: 1, right.",
            "Kind: cusps guessed; it is loops.",
        ])
        self.assertNotIn(hidden_note, facts_text())
        for part in ("facts-lines", "preview", "copy-row"):
            self.assertTrue(self.shown(part), part)
        self.assertIn("4 lobes, each a loop", facts_text())
        self.assertEqual(d.find_element(By.ID, "guess-lobes").get_attribute("readonly"),
                         "true")

        # The next Setting hides them again for a new guess.
        d.find_element(By.ID, "setting").click()
        self.assertIn(hidden_note, facts_text())
        self.assertFalse(self.shown("guess-result"))
        d.find_element(By.ID, "ask-first").click()
        self.assertFalse(self.shown("guess"))
        self.assertTrue(self.shown("facts-lines"))

    # The two copy buttons under the facts copy the desktop's equation.
    def test_copy_equation(self):
        self.load()
        self.set_field("rolling-radius", "6")
        self.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.F2)
        expected = json.loads(desktop("-r", "6", "--facts"))["equation"]
        self.driver.find_element(By.ID, "copy-equation").click()
        self.assertEqual(self.js("return rollingCircle.classroom.copied"), expected)
        self.driver.find_element(By.ID, "copy-latex").click()
        latex = self.js("return rollingCircle.classroom.copied")
        self.assertTrue(latex.startswith("x(t) = ") and "\\cos" in latex, latex)


if __name__ == "__main__":
    unittest.main(verbosity=2)
