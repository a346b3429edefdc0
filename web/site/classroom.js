// The classroom's commands in the page, as the desktop's menus offer them:
// "Fit window to curve", "Explain" (F4: a layer over the plane, in a canvas
// of its own, so the plane's pixels stay the core's) and "Ask first (guess
// the facts)", with the curve facts' two copy buttons. The numbers and the
// sentences come from the core (web/BindingClassroom.cpp), as on the desktop;
// this file only lays them out.
'use strict';

(() => {
    const page = window.rollingCircle;
    const $ = (id) => document.getElementById(id);
    const call = (...args) => page.call(...args);
    // What the core reports (page.js).
    const Report = {field: 0, switch: 1, settingDone: 3, runEnded: 6};

    const classroom = {
        explaining: false,
        // The layer's figures last drawn, as the core gave them.
        drawn: null,
        asking: false,
        revealed: false,
        // A Setting has been made while asking: the run after it reveals.
        settingWhileAsking: false,
        // The text last put on the clipboard, for tests and scripts.
        copied: null,
    };
    page.classroom = classroom;

    // The layer's colours, sizes and text, as the desktop's layer draws them:
    // colours none of the plane's figures use, dark enough to read on white
    // and on the trace.
    const kPathColour = 'rgb(128, 0, 160)';
    const kArmColour = 'rgb(230, 110, 0)';
    const kContactColour = 'rgb(200, 0, 90)';
    const kFarOff = 1e7;
    const kTextFont = '14px "DejaVu Sans", sans-serif';
    const kTextMargin = 6;
    const kTextPadding = 4;

    function element(tag, props, ...children) {
        const e = document.createElement(tag);
        for (const [key, value] of Object.entries(props || {})) {
            if (key in e && !key.includes('-')) {
                e[key] = value;
            } else {
                e.setAttribute(key, value);
            }
        }
        e.append(...children);
        return e;
    }

    function toolButton(id, text, props) {
        return element('button', Object.assign({id, type: 'button', tabIndex: -1}, props), text);
    }

    function build() {
        const tools = $('tools');
        tools.append(
            toolButton('fit-window', 'Fit window to curve', {
                'aria-description': 'Sets x1, x2 and y1 (y2 follows) so that the next Setting ' +
                    'shows the whole closed curve, the fixed circle and the wheel.',
            }),
            toolButton('explain', 'Explain', {'aria-keyshortcuts': 'F4', 'aria-pressed': 'false'}),
            toolButton('ask-first', 'Ask first (guess the facts)',
                       {'aria-pressed': 'false', 'aria-controls': 'facts'}));

        // Over the plane, in the same place; clicks go through to the plane.
        const layer = element('canvas', {id: 'explain-layer', 'aria-hidden': 'true',
                                          hidden: true});
        $('plane').after(layer);

        const facts = $('facts');
        facts.prepend(
            element('p', {id: 'ask-note', hidden: true},
                    'Ask first: the facts are hidden. Type your guess below, then "Setting" and ' +
                    '"Start": when the run ends, your guess is set against the curve.'),
            element('div', {id: 'guess-result', hidden: true}));
        const kinds = [['', '(no guess)'], ['loops', 'loops'], ['cusps', 'cusps'],
                       ['waves', 'waves'], ['none', 'no lobes (circle or point)']];
        facts.append(
            element('div', {id: 'copy-row'},
                    element('button', {id: 'copy-equation', type: 'button'}, 'Copy equation'),
                    element('button', {id: 'copy-latex', type: 'button'}, 'Copy as LaTeX')),
            element('div', {id: 'guess', hidden: true, role: 'group', 'aria-label': 'Your guess'},
                    element('label', {for: 'guess-lobes'}, 'Lobes:'),
                    element('input', {id: 'guess-lobes', type: 'text', autocomplete: 'off'}),
                    element('label', {for: 'guess-turns'}, 'Turns to close:'),
                    element('input', {id: 'guess-turns', type: 'text', autocomplete: 'off'}),
                    element('label', {for: 'guess-kind'}, 'Loop, cusp or wave:'),
                    element('select', {id: 'guess-kind'},
                            ...kinds.map(([value, text]) => element('option', {value}, text)))));
    }

    // Fit window to curve.

    function fit() {
        if (page.ended || !call('rc_can_fit', 'number')) {
            return;
        }
        const problem = call('rc_fit_window', 'string');
        // The desktop only beeps; the page says why.
        if (problem) {
            $('status').textContent = problem;
        }
    }

    function followFit() {
        if (!page.ended) {
            $('fit-window').disabled = !call('rc_can_fit', 'number');
        }
    }

    // Explain.

    function setExplaining(on) {
        classroom.explaining = on;
        $('explain').setAttribute('aria-pressed', String(on));
        $('explain-layer').hidden = !on;
        classroom.drawn = null;
        drawLayer();
    }

    // Redraws the layer when what it shows has moved: called once a frame of
    // the browser, so it follows every step, a pause, a single step and a
    // Setting.
    function drawLayer() {
        if (!classroom.explaining || !page.ready) {
            return;
        }
        const figures = call('rc_explain', 'string');
        if (figures === classroom.drawn) {
            return;
        }
        classroom.drawn = figures;
        const canvas = $('explain-layer');
        const ratio = window.devicePixelRatio || 1;
        const size = Math.round(600 * ratio);
        if (canvas.width !== size) {
            canvas.width = size;
            canvas.height = size;
        }
        const g = canvas.getContext('2d');
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.clearRect(0, 0, size, size);
        g.setTransform(ratio, 0, 0, ratio, 0, 0);
        const p = JSON.parse(figures);
        canvas.dataset.counter = p ? p.counter : '';
        if (p) {
            drawFigures(g, p);
        }
    }

    function dot(g, [x, y], radius, fill, outline, width) {
        g.beginPath();
        g.arc(x, y, radius, 0, 2 * Math.PI);
        g.fillStyle = fill;
        g.fill();
        g.lineWidth = width;
        g.strokeStyle = outline;
        g.stroke();
    }

    function drawFigures(g, p) {
        const near = (q) => Math.abs(q[0]) < kFarOff && Math.abs(q[1]) < kFarOff;
        if (near(p.fixed) && near(p.centre) && near(p.pen) && (!p.contact || near(p.contact)) &&
            p.pathX < kFarOff && p.pathY < kFarOff) {
            g.save();
            g.strokeStyle = kPathColour;
            g.lineWidth = 1.5;
            g.setLineDash([4 * 1.5, 2 * 1.5]);
            g.beginPath();
            g.ellipse(p.fixed[0], p.fixed[1], p.pathX, p.pathY, 0, 0, 2 * Math.PI);
            g.stroke();
            g.restore();

            g.strokeStyle = kArmColour;
            g.lineWidth = 2.5;
            g.lineCap = 'round';
            g.beginPath();
            g.moveTo(...p.centre);
            g.lineTo(...p.pen);
            g.stroke();
            dot(g, p.pen, 3.5, kArmColour, '#ffffff', 1);
            dot(g, p.centre, 4, kPathColour, '#ffffff', 1);
            if (p.contact) {
                dot(g, p.contact, 5, kContactColour, '#ffffff', 1.5);
            }
        }
        g.font = kTextFont;
        const metrics = g.measureText(p.counter);
        // The font's line height, as the desktop's box takes it; a browser
        // without the font's metrics gets the usual 1.2 times the size.
        const height = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent || 17;
        g.fillStyle = 'rgba(255, 255, 255, 0.863)';
        g.beginPath();
        g.roundRect(kTextMargin, kTextMargin, metrics.width + 2 * kTextPadding,
                    height + 2 * kTextPadding, 3);
        g.fill();
        g.fillStyle = '#000000';
        g.textBaseline = 'middle';
        g.fillText(p.counter, kTextMargin + kTextPadding, kTextMargin + kTextPadding + height / 2);
    }

    // The equation, copied.

    async function copyEquation(latex) {
        const text = call('rc_equation', 'string', ['number'], [latex ? 1 : 0]);
        if (!text) {
            return;
        }
        classroom.copied = text;
        try {
            await navigator.clipboard.writeText(text);
        } catch (error) {
            // Served over plain http from another machine the clipboard's
            // interface is not there; the older command still copies.
            const box = element('textarea', {value: text});
            document.body.appendChild(box);
            box.select();
            document.execCommand('copy');
            box.remove();
        }
    }

    // Ask first: the facts, their drawing and their equation hidden while the
    // student guesses; once a Setting has been made and the run after it has
    // ended, the guess against the facts of that Setting, until the next
    // Setting hides them again.

    function setAsking(on) {
        if (classroom.asking === on) {
            return;
        }
        classroom.asking = on;
        classroom.revealed = false;
        classroom.settingWhileAsking = false;
        $('ask-first').setAttribute('aria-pressed', String(on));
        $('guess-result').replaceChildren();
        if (on) {
            $('guess-lobes').value = '';
            $('guess-turns').value = '';
            $('guess-kind').value = '';
            if ($('facts').hidden) {
                $('facts-button').click();
            }
        }
        showOrHideFacts();
    }

    function showOrHideFacts() {
        const hidden = classroom.asking && !classroom.revealed;
        $('guess').hidden = !classroom.asking;
        // The guess stands as typed once it is being checked.
        $('guess-lobes').readOnly = classroom.revealed;
        $('guess-turns').readOnly = classroom.revealed;
        if (!page.ended) {
            $('guess-kind').disabled = classroom.revealed;
        }
        $('ask-note').hidden = !hidden;
        $('guess-result').hidden = !(classroom.asking && classroom.revealed);
        // The drawing and the equation tell the lobes as well as the text.
        for (const id of ['facts-lines', 'preview', 'copy-row']) {
            $(id).hidden = hidden;
        }
    }

    function reveal() {
        const check = JSON.parse(call('rc_check_guess', 'string', ['string', 'string', 'string'],
                                      [$('guess-lobes').value, $('guess-turns').value,
                                       $('guess-kind').value]));
        if (!check) {
            return;
        }
        $('guess-result').replaceChildren(
            element('p', {},
                    `Your guess against the curve (${check.right} of ${check.guessed} right):`),
            element('ul', {}, ...check.lines.map((line) => element('li', {}, line))));
        classroom.revealed = true;
        showOrHideFacts();
    }

    function reported(kind, value) {
        if (kind === Report.field || kind === Report.switch) {
            followFit();
        } else if (kind === Report.settingDone && classroom.asking) {
            classroom.revealed = false;
            classroom.settingWhileAsking = value !== 0;
            showOrHideFacts();
        } else if (kind === Report.runEnded && classroom.asking &&
                   classroom.settingWhileAsking && !classroom.revealed) {
            reveal();
        }
    }

    function connect() {
        $('fit-window').addEventListener('click', fit);
        $('explain').addEventListener('click', () => setExplaining(!classroom.explaining));
        $('ask-first').addEventListener('click', () => setAsking(!classroom.asking));
        $('copy-equation').addEventListener('click', () => copyEquation(false));
        $('copy-latex').addEventListener('click', () => copyEquation(true));
        (page.reportHooks = page.reportHooks || []).push(reported);
        document.addEventListener('keydown', (event) => {
            if (!$('message').hidden || page.ended || !page.ready) {
                return;
            }
            if (event.key === 'F4' && !event.altKey && !event.ctrlKey && !event.shiftKey) {
                event.preventDefault();
                setExplaining(!classroom.explaining);
            }
        });
    }

    function frame() {
        if (page.ready && !classroom.started) {
            classroom.started = true;
            followFit();
        }
        drawLayer();
        requestAnimationFrame(frame);
    }

    window.addEventListener('DOMContentLoaded', () => {
        build();
        connect();
        requestAnimationFrame(frame);
    });

    classroom.fit = fit;
    classroom.setExplaining = setExplaining;
    classroom.setAsking = setAsking;
    classroom.copyEquation = copyEquation;
})();
