// Present mode, for a classroom's projector: the plane's picture drawn anew
// full screen, as lines at the screen's own size (not the 600 x 600 raster
// enlarged), from the trace the core keeps since the last Setting
// (web/BindingShow.cpp). It follows the run step by step while it shows. The
// trace's width (1 to 8 px) and a high-contrast set of colours are chosen
// below the panel; F11 enters and leaves, Escape leaves it before it stops a
// run. The 600 x 600 plane goes on as before underneath.
'use strict';

(() => {
    const page = window.rollingCircle;
    const $ = (id) => document.getElementById(id);

    // The plane is this many pixels across; its rings are two of them wide,
    // and keep that proportion at any size.
    const kPlaneSide = 600;
    const kPlaneRing = 2;
    // Screen coordinates stay where the canvas's stroker copes; a point
    // farther out only moves a line that lies off the screen anyway.
    const kFar = 1 << 22;
    const kFinalBlue = [0, 0, 180];

    const present = {
        on: false,
        traceWidth: 2,
        highContrast: false,
        // What the canvases show: the trace's generation and points drawn,
        // the size and style drawn at, the wheel drawn.
        generation: -1,
        drawn: 0,
        drawnAt: '',
        wheel: '',
        // Canvas pixels a CSS pixel: the lines' widths are in CSS pixels, as
        // the desktop's are in its logical pixels.
        ratio: 1,
        back: null,
        frame: 0,
        // The browser left full screen itself a moment ago (its Escape).
        leftByBrowser: false,
    };
    page.present = present;

    const rgb = (c) => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;

    function colours() {
        return present.highContrast
            ? {paper: '#ffffff', trace: 'rgb(0, 0, 0)', fixed: 'rgb(0, 0, 255)'}
            : {paper: '#ffffff', trace: 'rgb(0, 50, 50)', fixed: 'rgb(0, 170, 0)'};
    }

    // The wheel in the plane's colour, or, in high contrast, rolling red and
    // ended purple: apart from the black trace and the blue fixed circle, for
    // those who do not tell red from green too.
    function wheelColour(c) {
        if (!present.highContrast) {
            return rgb(c);
        }
        const ended = c.every((v, i) => v === kFinalBlue[i]);
        return ended ? 'rgb(150, 0, 170)' : 'rgb(220, 0, 0)';
    }

    // The core's numbers (rc_show_state), copied off the heap.
    function readState() {
        const at = page.call('rc_show_state', 'number') / 8;
        const s = Array.from(page.module.HEAPF64.subarray(at, at + 25));
        const state = {generation: s[0], count: s[24], window: null, wheel: null};
        if (s[1]) {
            state.window = {x1: s[2], x2: s[3], y1: s[4], y2: s[5], cx: s[6], cy: s[7], r: s[8]};
        }
        if (s[9]) {
            state.wheel = {cx: s[10], cy: s[11], r: s[12], colour: s.slice(13, 16),
                           spokes: [s.slice(16, 20), s.slice(20, 24)]};
        }
        return state;
    }

    const clampFar = (v) => (Number.isFinite(v) ? Math.min(kFar, Math.max(-kFar, v))
                                                : (v > 0 ? kFar : -kFar));

    // The plane's world window on the largest square centred in the screen,
    // y upward; a window given right to left or top to bottom mirrored, as
    // the plane mirrors it.
    function mapping(w, width, height) {
        const side = Math.min(width, height);
        const left = (width - side) / 2;
        const top = (height - side) / 2;
        const spanX = Math.abs(w.x2 - w.x1);
        const spanY = Math.abs(w.y2 - w.y1);
        const cx = w.x1 / 2 + w.x2 / 2;
        const cy = w.y1 / 2 + w.y2 / 2;
        const sx = (w.x2 > w.x1 ? 1 : -1) * side / spanX;
        const sy = (w.y2 > w.y1 ? -1 : 1) * side / spanY;
        return {
            valid: side > 0 && spanX > 0 && spanY > 0 &&
                   [cx, cy, sx, sy].every(Number.isFinite),
            x: (v) => clampFar(left + side / 2 + (v - cx) * sx),
            y: (v) => clampFar(top + side / 2 + (v - cy) * sy),
            rx: (r) => clampFar(r * Math.abs(sx)),
            ry: (r) => clampFar(r * Math.abs(sy)),
            ring: Math.max(kPlaneRing, kPlaneRing * side / kPlaneSide),
        };
    }

    function points() {
        return page.call('rc_show_points', 'number') / 8;
    }

    // A canvas's context, drawing in CSS pixels.
    function context(canvas) {
        const g = canvas.getContext('2d');
        g.setTransform(present.ratio, 0, 0, present.ratio, 0, 0);
        return g;
    }

    function strokeTrace(g, map, from, to) {
        const heap = page.module.HEAPF64;
        const at = points();
        g.strokeStyle = colours().trace;
        g.lineWidth = present.traceWidth;
        g.lineCap = 'round';
        g.lineJoin = 'round';
        g.beginPath();
        g.moveTo(map.x(heap[at + 3 * from]), map.y(heap[at + 3 * from + 1]));
        for (let i = from + 1; i < to; ++i) {
            g.lineTo(map.x(heap[at + 3 * i]), map.y(heap[at + 3 * i + 1]));
        }
        g.stroke();
    }

    // The fixed circle and the trace, whole.
    function rebuild(canvas, state, map) {
        const g = context(canvas);
        g.fillStyle = colours().paper;
        g.fillRect(0, 0, canvas.width, canvas.height);
        present.drawn = 0;
        if (!state.window || !map.valid) {
            return;
        }
        const w = state.window;
        g.strokeStyle = colours().fixed;
        g.lineWidth = map.ring;
        g.lineCap = 'butt';
        g.beginPath();
        g.ellipse(map.x(w.cx), map.y(w.cy), map.rx(w.r), map.ry(w.r), 0, 0, 2 * Math.PI);
        g.stroke();
        if (state.count >= 2) {
            strokeTrace(g, map, 0, state.count);
        }
        present.drawn = state.count;
    }

    function drawWheel(canvas, wheel, map) {
        const g = context(canvas);
        g.clearRect(0, 0, canvas.width, canvas.height);
        if (!wheel || !map.valid) {
            return;
        }
        g.strokeStyle = wheelColour(wheel.colour);
        g.lineWidth = map.ring;
        g.lineCap = 'butt';
        g.beginPath();
        g.ellipse(map.x(wheel.cx), map.y(wheel.cy), map.rx(wheel.r), map.ry(wheel.r), 0, 0,
                  2 * Math.PI);
        for (const [x0, y0, x1, y1] of wheel.spokes) {
            g.moveTo(map.x(x0), map.y(y0));
            g.lineTo(map.x(x1), map.y(y1));
        }
        g.stroke();
    }

    // Each canvas exactly as many pixels as it covers on the screen: no
    // scaling between the drawing and the screen.
    function fit(canvas, width, height, ratio) {
        const w = Math.round(width * ratio);
        const h = Math.round(height * ratio);
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
        }
        canvas.style.width = w / ratio + 'px';
        canvas.style.height = h / ratio + 'px';
    }

    // One frame of the browser while present mode shows: what changed since
    // the last is drawn, a step's new segments on the trace's canvas, the
    // wheel anew on its own above it.
    function frame() {
        if (!present.on) {
            return;
        }
        if (page.ended) {
            leave();
            return;
        }
        const box = $('present');
        const base = $('present-plane');
        const top = $('present-wheel');
        const ratio = window.devicePixelRatio || 1;
        const width = box.clientWidth;
        const height = box.clientHeight;
        fit(base, width, height, ratio);
        fit(top, width, height, ratio);
        present.ratio = base.width / width || 1;
        const state = readState();
        const map = state.window ? mapping(state.window, width, height) : {valid: false};
        const drawnAt = [base.width, base.height, present.ratio, present.traceWidth,
                         present.highContrast].join();
        let whole = false;
        if (state.generation !== present.generation || drawnAt !== present.drawnAt ||
            state.count < present.drawn) {
            rebuild(base, state, map);
            present.generation = state.generation;
            present.drawnAt = drawnAt;
            whole = true;
        } else if (state.count > present.drawn && map.valid) {
            strokeTrace(context(base), map, Math.max(0, present.drawn - 1), state.count);
            present.drawn = state.count;
        }
        const wheel = JSON.stringify(state.wheel);
        if (whole || wheel !== present.wheel) {
            drawWheel(top, state.wheel, map);
            present.wheel = wheel;
        }
        present.frame = requestAnimationFrame(frame);
    }

    function showPressed() {
        $('present-button').setAttribute('aria-pressed', String(present.on));
    }

    function enter() {
        if (present.on || !page.ready || page.ended) {
            return;
        }
        present.on = true;
        present.back = document.activeElement;
        present.generation = -1;
        const box = $('present');
        box.hidden = false;
        showPressed();
        // A browser that refuses full screen (no user's action behind the
        // call, or none at all) still gets the picture over the whole page.
        if (box.requestFullscreen) {
            box.requestFullscreen({navigationUI: 'hide'}).catch(() => {});
        }
        box.focus();
        // One loop of frames, however quickly present mode was left and
        // entered again.
        cancelAnimationFrame(present.frame);
        present.frame = requestAnimationFrame(frame);
    }

    function leave() {
        if (!present.on) {
            return;
        }
        present.on = false;
        cancelAnimationFrame(present.frame);
        $('present').hidden = true;
        showPressed();
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
        }
        if (present.back && present.back.focus) {
            present.back.focus();
        }
    }

    const toggle = () => (present.on ? leave() : enter());

    function setTraceWidth(width) {
        present.traceWidth = Math.min(8, Math.max(1, Math.round(width)));
        $('trace-width').value = String(present.traceWidth);
    }

    function setHighContrast(on) {
        present.highContrast = on;
        $('high-contrast').checked = on;
    }

    // F11 enters and leaves; while present mode shows, Escape leaves it and
    // does nothing else (page.js stops a run with it otherwise).
    function key(event) {
        const plain = !event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey;
        if (plain && event.key === 'F11') {
            toggle();
            return true;
        }
        if (plain && event.key === 'Escape' && (present.on || present.leftByBrowser)) {
            present.leftByBrowser = false;
            leave();
            return true;
        }
        return false;
    }

    window.addEventListener('DOMContentLoaded', () => {
        page.keyHooks.push(key);
        $('present-button').addEventListener('click', toggle);
        $('trace-width').addEventListener('change', () => setTraceWidth(Number($('trace-width').value)));
        $('high-contrast').addEventListener('change', () => setHighContrast($('high-contrast').checked));
        // The browser's own way out of full screen (its Escape) ends present
        // mode too; the Escape it took is not to stop a run as well, if it
        // comes on to the page.
        document.addEventListener('fullscreenchange', () => {
            if (!document.fullscreenElement && present.on) {
                present.leftByBrowser = true;
                setTimeout(() => { present.leftByBrowser = false; }, 500);
                leave();
            }
        });
    });

    present.enter = enter;
    present.leave = leave;
    present.setTraceWidth = setTraceWidth;
    present.setHighContrast = setHighContrast;
})();
