#!/usr/bin/env python3
"""The page in a real browser (headless chromium through chromium-driver):
its fixed ids and names, every frame of three runs against the desktop's
recorded digests, the final plane against the desktop's --render, a
floating-point failure shown and lived through, the run's states and pace,
pictures saved by one face opened by the other, and the curve facts.

Usage: page_test.py SITE_DIR FRAMES_DIR PROGRAM [unittest options]
  SITE_DIR    build-web/site (scripts/web.sh makes it)
  FRAMES_DIR  tests/frames, the desktop's frame digests
  PROGRAM     the desktop program, for --render
"""

import functools
import hashlib
import json
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SITE, FRAMES, PROGRAM = sys.argv[1:4]
del sys.argv[1:4]

# The panel's Tab order, from Start round to Start (tests/PanelFixture.h).
TAB_ORDER = ["start", "exit", "x1", "x2", "y1", "rolling-radius", "setting",
             "fixed-radius", "pen", "turns", "speed", "pause", "start"]
FIELD_KEYS = ["x1", "x2", "y1", "y2", "fixed-radius", "rolling-radius", "pen",
              "turns", "speed"]
# Field keys as the command line's options name them.
OPTIONS = {"fixed-radius": "-R", "rolling-radius": "-r", "pen": "--pen",
           "turns": "--turns", "speed": "--speed", "x1": "--x1", "x2": "--x2",
           "y1": "--y1"}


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
                "--disable-dev-shm-usage", "--window-size=1000,800"):
        options.add_argument(arg)
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_script_timeout(120)
    return driver


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(SITE, "index.html")):
            raise RuntimeError(f"no site in {SITE}: run scripts/web.sh")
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

    def state(self):
        return self.driver.find_element(By.ID, "plane").get_attribute("data-state")

    def run_async(self, script):
        """A script that ends by calling done(result)."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];" + script)

    def set_field(self, key, text):
        self.js("const e = document.getElementById(arguments[0]);"
                "e.value = arguments[1];"
                "e.dispatchEvent(new Event('input'));", key, text)

    def click_switch(self, name):
        self.driver.find_element(By.ID, name).click()

    def message(self):
        box = self.driver.find_element(By.ID, "message")
        return None if box.get_attribute("hidden") is not None else \
            self.driver.find_element(By.ID, "message-text").text

    # The ids, the names a screen reader gives, the Tab order, and the
    # state before any run.
    def test_ids_names_and_tab_order(self):
        self.load()
        d = self.driver
        for name in FIELD_KEYS + ["side", "direction", "pause", "setting", "start", "exit",
                                  "plane"]:
            self.assertTrue(d.find_elements(By.ID, name), name)
        plane = d.find_element(By.ID, "plane")
        self.assertEqual((plane.get_attribute("width"), plane.get_attribute("height")),
                         ("600", "600"))
        self.assertEqual(self.state(), "idle")
        table = self.js("return JSON.parse(rollingCircle.call('rc_fields', 'string'))")
        for row in table:
            field = d.find_element(By.ID, row["key"])
            self.assertEqual(field.accessible_name, row["name"], row["key"])
            self.assertEqual(field.get_attribute("value"), row["text"], row["key"])
        self.assertEqual(d.find_element(By.ID, "pause").accessible_name, "Pause between steps")
        self.assertEqual(d.find_element(By.ID, "side").accessible_name, "Side")
        self.assertEqual(d.find_element(By.ID, "side").aria_role, "switch")
        self.assertEqual(d.find_element(By.ID, "direction").accessible_name, "Turn direction")
        for name in ("setting", "start", "exit"):
            self.assertEqual(d.find_element(By.ID, name).accessible_name, name.capitalize())

        self.js("document.getElementById('start').focus()")
        walked = [self.js("return document.activeElement.id")]
        for _ in TAB_ORDER[1:]:
            d.switch_to.active_element.send_keys(Keys.TAB)
            walked.append(self.js("return document.activeElement.id"))
        self.assertEqual(walked, TAB_ORDER)

    # Every frame of the default, clockwise and inside runs, and the plane
    # after each, as the desktop recorded them (tests/tst_frames.cpp).
    def test_frames_equal_the_desktops(self):
        for variant, switch in (("default", None), ("minus", "direction"),
                                ("inside", "side")):
            with self.subTest(variant=variant):
                self.load()
                if switch:
                    self.click_switch(switch)
                self.driver.find_element(By.ID, "setting").click()
                frames = self.run_async(
                    "const c = rollingCircle.call;"
                    "c('rc_tick_at_once', null, ['number'], [1]);"
                    "c('rc_record_frames', null, ['number'], [1]);"
                    "rollingCircle.start().then(() => done(c('rc_frames', 'string')));"
                ).split()
                with open(os.path.join(FRAMES, f"reference-{variant}.md5")) as f:
                    expected = f.read().split()
                first = next((i for i, (a, b) in enumerate(zip(frames, expected)) if a != b),
                             None)
                self.assertIsNone(first, f"frame {first} differs")
                self.assertEqual(len(frames), len(expected))
                self.assertIsNone(self.message())

    # The plane after Setting and a whole run, against the PNG the desktop's
    # --render writes for the same fields and switches.
    def test_final_plane_equals_render(self):
        rows = [
            ("default", {}, []),
            ("inside clockwise", {}, ["side", "direction"]),
            ("R 10 r 3 pen 2 turns 3", {"fixed-radius": "10", "rolling-radius": "3",
                                        "pen": "2", "turns": "3"}, []),
            ("r -6 speed 5", {"rolling-radius": "-6", "speed": "5"}, ["direction"]),
            ("window -12 20 -7", {"x1": "-12", "x2": "20", "y1": "-7", "pen": "0.5"}, []),
        ]
        work = tempfile.mkdtemp()
        try:
            for name, fields, switches in rows:
                with self.subTest(setting=name):
                    png = os.path.join(work, "render.png")
                    args = [PROGRAM, "--render", png]
                    for key, value in fields.items():
                        args += [OPTIONS[key], value]
                    args += [{"side": "--inside", "direction": "--clockwise"}[s]
                             for s in switches]
                    subprocess.run(args, check=True, env=dict(os.environ,
                                                              QT_QPA_PLATFORM="offscreen"))
                    rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True,
                                         capture_output=True).stdout
                    self.assertEqual(len(rgb), 600 * 600 * 3)
                    self.load()
                    for key, value in fields.items():
                        self.set_field(key, value)
                    for s in switches:
                        self.click_switch(s)
                    got = self.run_async(
                        "const c = rollingCircle.call;"
                        "const failed = c('rc_link_y2', 'string');"
                        "rollingCircle.setting();"
                        "c('rc_tick_at_once', null, ['number'], [1]);"
                        "rollingCircle.start().then(() =>"
                        "    done(failed + c('rc_digest', 'string', ['number'], [1])));")
                    self.assertEqual(got, hashlib.md5(rgb).hexdigest())
        finally:
            shutil.rmtree(work)

    # A picture saved by the page gives the desktop its settings, and one
    # the desktop rendered gives them to the page.
    def test_pictures_between_the_faces(self):
        work = tempfile.mkdtemp()
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        try:
            self.load()
            self.set_field("fixed-radius", "10")
            self.set_field("pen", "0.75")
            self.click_switch("side")
            self.driver.find_element(By.ID, "setting").click()
            saved = bytes(self.run_async(
                "rollingCircle.pictureBytes().then((b) => done(Array.from(b)));"))
            page_png = os.path.join(work, "page.png")
            with open(page_png, "wb") as f:
                f.write(saved)
            renders = []
            for args in (["--settings", page_png], ["-R", "10", "--pen", "0.75", "--inside"]):
                out = os.path.join(work, "render%d.png" % len(renders))
                subprocess.run([PROGRAM] + args + ["--render", out], check=True, env=env)
                with open(out, "rb") as f:
                    renders.append(f.read())
            self.assertEqual(renders[0], renders[1])

            desktop_png = os.path.join(work, "desktop.png")
            subprocess.run([PROGRAM, "-r", "-3", "--turns", "2", "--clockwise",
                            "--render", desktop_png], check=True, env=env)
            self.load()
            self.driver.find_element(By.ID, "open-file").send_keys(desktop_png)
            self.wait_for(lambda: self.js("return document.getElementById('turns').value")
                          == "2")
            self.assertEqual(self.js("return document.getElementById('rolling-radius').value"),
                             "-3")
            self.assertEqual(self.driver.find_element(By.ID, "direction")
                             .get_attribute("aria-checked"), "true")
            self.assertEqual(self.driver.find_element(By.ID, "side")
                             .get_attribute("aria-checked"), "false")
            self.assertIsNone(self.message())

            # An SVG keeps them in its description.
            desktop_svg = os.path.join(work, "desktop.svg")
            subprocess.run([PROGRAM, "-R", "12", "--inside", "--render", desktop_svg],
                           check=True, env=env)
            self.driver.find_element(By.ID, "open-file").send_keys(desktop_svg)
            self.wait_for(lambda: self.js("return document.getElementById('fixed-radius')"
                                          ".value") == "12")
            self.assertEqual(self.js("return document.getElementById('turns').value"), "1")
            self.assertEqual(self.driver.find_element(By.ID, "side")
                             .get_attribute("aria-checked"), "true")

            # A picture without settings is refused with the reason, nothing
            # changed.
            bare = os.path.join(work, "bare.png")
            subprocess.run(["convert", "-size", "4x4", "xc:white", bare], check=True)
            self.driver.find_element(By.ID, "open-file").send_keys(bare)
            self.wait_for(lambda: self.message() is not None)
            self.assertEqual(self.message(), "Could not open settings from bare.png: it holds "
                             "no settings saved by Rolling Circle.")
            self.assertEqual(self.js("return document.getElementById('turns').value"), "1")
        finally:
            shutil.rmtree(work)

    # The curve facts follow the fields as typed, as the desktop tells them.
    def test_curve_facts_follow_the_fields(self):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        self.load()
        body = self.driver.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.F2)
        for radius in ("4", "6"):
            self.set_field("rolling-radius", radius)
            desktop = json.loads(subprocess.run(
                [PROGRAM, "-r", radius, "--facts"], check=True, capture_output=True,
                text=True, env=env).stdout)
            expected = "With t the angle of the wheel's centre round the fixed one: " + \
                desktop["equation"] + "."
            self.wait_for(lambda: self.js(
                "return [...document.querySelectorAll('#facts-lines li')]"
                ".map((li) => li.textContent)").count(expected) == 1)
        drawn = self.js("const g = document.getElementById('preview').getContext('2d');"
                        "return g.getImageData(0, 0, 250, 250).data.some((v, i) => "
                        "i % 4 === 1 && v < 128);")
        self.assertTrue(drawn)

    # r = 0 fails at Start as on the desktop, with its message, and the page
    # goes on:
    # a run with r = 4 after it, held, stepped, let go and stopped, then Exit.
    def test_failure_then_a_run_and_its_states(self):
        desktop = subprocess.run([PROGRAM, "-r", "0", "--render", os.devnull + ".png"],
                                 capture_output=True, text=True,
                                 env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        expected = desktop.stderr.strip().split(": ", 1)[1]
        self.load()
        d = self.driver
        self.set_field("rolling-radius", "0")
        d.find_element(By.ID, "setting").click()
        self.assertIsNone(self.message())
        d.find_element(By.ID, "start").click()
        self.wait_for(lambda: self.message() is not None)
        self.assertEqual(self.message(), expected)
        self.assertEqual(self.state(), "idle")
        d.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertIsNone(self.message())

        self.set_field("rolling-radius", "4")
        self.set_field("speed", "10")
        d.find_element(By.ID, "setting").click()
        self.assertIsNone(self.message())
        self.js("rollingCircle.start()")
        self.wait_for(lambda: self.state() == "running")
        body = d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.F5)
        self.wait_for(lambda: self.state() == "paused")
        steps = self.js("return rollingCircle.call('rc_steps', 'number')")
        time.sleep(0.3)
        self.assertEqual(self.js("return rollingCircle.call('rc_steps', 'number')"), steps)
        body.send_keys(Keys.F6)
        self.wait_for(lambda: self.js("return rollingCircle.call('rc_steps', 'number')")
                      == steps + 1)
        body.send_keys(Keys.F5)
        self.wait_for(lambda: self.state() == "running")
        body.send_keys(Keys.ESCAPE)
        self.wait_for(lambda: self.state() == "idle")
        d.find_element(By.ID, "exit").click()
        self.assertEqual(self.state(), "ended")
        self.assertEqual(d.find_element(By.ID, "status").text, "The program has ended.")

    # The run's wall time is the desktop's: one tick every pause the slider
    # sets, 20 ms at 1.
    def test_run_paced_by_the_slider(self):
        self.load()
        self.set_field("speed", "10")
        self.driver.find_element(By.ID, "setting").click()
        # The timer's first tick comes a second after the start; from then
        # on it ticks at the pause.
        time.sleep(1.2)
        self.js("rollingCircle.start()")
        self.wait_for(lambda: self.state() == "running")
        began = time.monotonic()
        self.wait_for(lambda: self.state() == "idle", 20)
        elapsed = time.monotonic() - began
        steps = self.js("return rollingCircle.call('rc_steps', 'number')")
        self.assertEqual(steps, 64)
        self.assertGreater(elapsed, steps * 0.020 * 0.8)
        self.assertLess(elapsed, steps * 0.020 * 2 + 0.5)

    def wait_for(self, condition, seconds=10):
        deadline = time.monotonic() + seconds
        while not condition():
            self.assertLess(time.monotonic(), deadline, "waited in vain")
            time.sleep(0.02)


if __name__ == "__main__":
    unittest.main(verbosity=2)
