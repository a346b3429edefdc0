#!/usr/bin/env python3
"""The page's own measures in headless chromium (bench/web_step.sh): prints
the nanoseconds of a step's arithmetic (the best of ROUNDS runs of 32 000
steps) and the milliseconds from the start of the page's load until the
default Setting is on the plane (the median of ROUNDS loads).

Usage: web_measure.py SITE_DIR ROUNDS
"""

import functools
import http.server
import shutil
import statistics
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

STEPS = 32000


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    site, rounds = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(arg)
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_script_timeout(300)
    try:
        setting = []
        for _ in range(rounds):
            # A fresh load each round, nothing kept from the one before.
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.get(url + "#setting")
            deadline = time.monotonic() + 30
            while True:
                drawn = driver.execute_script("return window.rollingCircle && "
                                              "rollingCircle.settingDrawnAt")
                if drawn:
                    setting.append(drawn)
                    break
                if time.monotonic() > deadline:
                    raise SystemExit("the page did not draw the Setting")
                time.sleep(0.02)
        steps = driver.execute_script(
            "const runs = [];"
            "rollingCircle.call('rc_bench_steps', 'number', ['number'], [2000]);"
            "for (let i = 0; i < arguments[0]; ++i) {"
            "    const t0 = performance.now();"
            "    rollingCircle.call('rc_bench_steps', 'number', ['number'], [arguments[1]]);"
            "    runs.push(performance.now() - t0);"
            "}"
            "return Math.min(...runs);", rounds, STEPS)
        print("%.1f %.0f" % (steps * 1e6 / STEPS, statistics.median(setting)))
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
