// The page's face over the program's core (rolling-circle.js and .wasm):
// the panel's controls show the core and pass on what the user does, the
// canvas shows the core's raster, and the browser's timer gives the run its
// ticks at the slider's pause. A run waits for its ticks in the core, which
// hands the browser its turn meanwhile (web/PagePanel.cpp), so the page
// stays live.
'use strict';

// Where the desktop panel has each field and the caption beside it.
const kFieldPlaces = {
    'x1': {x: 39, y: 72, w: 40, caption: {x: 20, y: 72}},
    'x2': {x: 91, y: 72, w: 40},
    'y1': {x: 39, y: 98, w: 40, caption: {x: 20, y: 98}},
    'y2': {x: 91, y: 98, w: 40},
    'fixed-radius': {x: 39, y: 156, w: 46, caption: {x: 13, y: 156}},
    'rolling-radius': {x: 39, y: 215, w: 46, caption: {x: 20, y: 215}},
    'pen': {x: 39, y: 267, w: 46, caption: {x: 39, y: 241}},
    'turns': {x: 104, y: 156, w: 46, caption: {x: 88, y: 130}},
    'speed': {x: 104, y: 215, w: 46, caption: {x: 104, y: 189}},
};
// The panel's Tab order among the fields, the Setting button in it; the
// upper y bound follows the others and takes no focus.
const kTabOrder = ['x1', 'x2', 'y1', 'y2', 'rolling-radius', 'setting', 'fixed-radius', 'pen',
                   'turns', 'speed'];
// What the core reports (web/PagePanel.cpp).
const Report = {field: 0, switch: 1, pace: 2, settingDone: 3, runStarted: 4, stepMade: 5,
                runEnded: 6, paused: 7};

const page = {
    module: null,
    fields: [],
    ended: false,
    run: null,
    nextTick: 0,
    tickTimer: 0,
    loadedAt: 0,
    // Functions of the page's other scripts that take a key first: each
    // returns true when it took it.
    keyHooks: [],
};
window.rollingCircle = page;

const $ = (id) => document.getElementById(id);

// A function of the core by its name. Not through ccall: while a run waits
// for its tick, Asyncify holds the run's unwound stack, and ccall would take
// any call made meanwhile for one that went asynchronous.
function call(name, ret, types, args) {
    const m = page.module;
    const held = [];
    const values = (args || []).map((value, i) => {
        if (types[i] !== 'string') {
            return value;
        }
        const size = m.lengthBytesUTF8(value) + 1;
        const text = m._malloc(size);
        m.stringToUTF8(value, text, size);
        held.push(text);
        return text;
    });
    const result = m['_' + name](...values);
    held.forEach((text) => m._free(text));
    return ret === 'string' ? m.UTF8ToString(result) : result;
}

// A waiting run looks again at what the page has done.
function wake() {
    const m = page.module;
    if (m && m.rcWake) {
        m.rcWake();
    }
}

// A command of the core: a failure's message is shown as the desktop's
// error box shows it, and the page goes on.
function guarded(message) {
    if (message) {
        showMessage(message);
    }
    return !message;
}

// The desktop's error box: its text ends in a full stop unless it ends in
// one already (or in a character that sorts before it).
function errorText(message) {
    return message && message[message.length - 1] > '.' ? message + '.' : message;
}

function showMessage(message) {
    const text = errorText(message);
    const box = $('message');
    const back = document.activeElement;
    $('message-text').textContent = text;
    box.hidden = false;
    $('message-ok').focus();
    $('message-ok').onclick = () => {
        box.hidden = true;
        if (back && back.focus) {
            back.focus();
        }
    };
}

function setState(state) {
    $('plane').dataset.state = state;
}

function showState() {
    if (page.ended) {
        setState('ended');
    } else if (call('rc_running', 'number')) {
        setState(call('rc_paused', 'number') ? 'paused' : 'running');
    } else {
        setState('idle');
    }
}

function showSwitches() {
    const inside = call('rc_switch', 'number', ['number'], [0]) !== 0;
    const clockwise = call('rc_switch', 'number', ['number'], [1]) !== 0;
    $('side').textContent = inside ? 'Circle in' : 'Circle out';
    $('side').setAttribute('aria-checked', String(inside));
    $('direction').textContent = clockwise ? ' -' : ' +';
    $('direction').setAttribute('aria-checked', String(clockwise));
}

function buildFields() {
    const table = JSON.parse(call('rc_fields', 'string'));
    const box = $('fields');
    const setting = $('setting');
    const made = {};
    table.forEach((row, index) => {
        const place = kFieldPlaces[row.key];
        const input = document.createElement('input');
        input.id = row.key;
        input.type = 'text';
        input.value = row.text;
        input.spellcheck = false;
        input.autocomplete = 'off';
        input.setAttribute('aria-label', row.name);
        input.setAttribute('aria-description', row.description +
            (row.linked ? ' Leaving the field recomputes y top.' : ''));
        input.title = row.name + ': ' + row.description;
        input.style.left = place.x + 'px';
        input.style.top = place.y + 'px';
        input.style.width = place.w + 'px';
        if (row.key === 'y2') {
            input.disabled = true;
        }
        input.addEventListener('input', () => {
            call('rc_set_text', null, ['number', 'string'], [index, input.value]);
        });
        if (row.linked) {
            // Only a move to another control of the panel counts, as on
            // the desktop, not a switch of windows.
            input.addEventListener('focusout', (event) => {
                if (event.relatedTarget && $('panel').contains(event.relatedTarget)) {
                    guarded(call('rc_link_y2', 'string'));
                }
            });
        }
        if (place.caption) {
            const caption = document.createElement('span');
            caption.className = 'label';
            caption.textContent = row.caption;
            caption.style.left = place.caption.x + 'px';
            caption.style.top = place.caption.y + 'px';
            caption.setAttribute('aria-hidden', 'true');
            $('panel').appendChild(caption);
        }
        page.fields[index] = input;
        made[row.key] = input;
    });
    for (const key of kTabOrder) {
        box.appendChild(key === 'setting' ? setting : made[key]);
    }
}

function report(kind, value) {
    switch (kind) {
    case Report.field: {
        const input = page.fields[value];
        const text = call('rc_text', 'string', ['number'], [value]);
        if (input && input.value !== text) {
            input.value = text;
        }
        scheduleFacts();
        break;
    }
    case Report.switch:
        showSwitches();
        scheduleFacts();
        break;
    case Report.pace:
        $('pause').value = String(value);
        break;
    case Report.runStarted:
    case Report.runEnded:
    case Report.paused:
        showState();
        break;
    default:
        break;
    }
    // The page's other parts (classroom.js) follow the core too.
    for (const hook of page.reportHooks || []) {
        hook(kind, value);
    }
}

// The facts follow the fields, once the typing has paused.
function scheduleFacts() {
    if (!$('facts').hidden) {
        clearTimeout(page.factsTimer);
        page.factsTimer = setTimeout(showFacts, 150);
    }
}

// The plane: the core's raster (B, G, R bytes) onto the canvas, whenever it
// changed, once a frame of the browser.
function drawPlane() {
    if (call('rc_take_changed', 'number')) {
        const m = page.module;
        const pixels = call('rc_pixels', 'number');
        const stride = call('rc_stride', 'number');
        const heap = m.HEAPU8;
        const out = page.image.data;
        for (let y = 0, o = 0; y < 600; ++y) {
            let i = pixels + y * stride;
            for (let x = 0; x < 600; ++x, i += 3, o += 4) {
                out[o] = heap[i + 2];
                out[o + 1] = heap[i + 1];
                out[o + 2] = heap[i];
                out[o + 3] = 255;
            }
        }
        page.context.putImageData(page.image, 0, 0);
    }
}

function animate() {
    drawPlane();
    if (!page.ended) {
        requestAnimationFrame(animate);
    }
}

// The panel's timer: its first tick a second after the start, then one every
// pause the slider sets, read anew at each tick. Each is due a whole pause
// after the one before, however late that one came, as a periodic timer.
function scheduleTick(delay) {
    page.nextTick = performance.now() + delay;
    page.tickTimer = setTimeout(onTick, delay);
}

function onTick() {
    if (page.ended) {
        return;
    }
    call('rc_tick');
    wake();
    const interval = call('rc_tick_interval', 'number');
    const due = page.nextTick + interval;
    page.nextTick = due;
    page.tickTimer = setTimeout(onTick, Math.max(0, due - performance.now()));
}

// Commands.
function setting() {
    const failed = call('rc_setting', 'string');
    drawPlane();
    guarded(failed);
    wake();
}

async function start() {
    // A run going on holds the core's stack while it waits: a second one
    // cannot begin inside it in the page.
    if (page.run || page.ended) {
        return;
    }
    page.run = page.module.ccall('rc_start', 'string', [], [], {async: true});
    try {
        const failed = await page.run;
        drawPlane();
        guarded(failed);
    } finally {
        page.run = null;
        showState();
    }
}

function exit() {
    if (page.ended) {
        return;
    }
    call('rc_stop');
    page.ended = true;
    wake();
    clearTimeout(page.tickTimer);
    for (const control of document.querySelectorAll('button, input, select')) {
        control.disabled = true;
    }
    setState('ended');
    $('status').textContent = 'The program has ended.';
}

function toggleSwitch(which) {
    if (!page.ended) {
        call('rc_toggle_switch', null, ['number'], [which]);
    }
}

function command(name) {
    return () => {
        if (!page.ended) {
            call(name);
            wake();
            showState();
        }
    };
}

const togglePause = () => {
    if (!page.ended && call('rc_running', 'number')) {
        call('rc_pause', null, ['number'], [call('rc_paused', 'number') ? 0 : 1]);
        wake();
    }
};

// Pictures. A PNG of the plane with the settings in its text chunks, under
// the same keys as the desktop writes (PictureFiles/SettingsText), so that
// either face opens it.
const kCrcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k) {
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        }
        table[n] = c >>> 0;
    }
    return table;
})();

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) {
        c = kCrcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type, data) {
    const out = new Uint8Array(12 + data.length);
    const view = new DataView(out.buffer);
    view.setUint32(0, data.length);
    for (let i = 0; i < 4; ++i) {
        out[4 + i] = type.charCodeAt(i);
    }
    out.set(data, 8);
    view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
}

// "key: value" lines as text chunks; the values are encoded ASCII.
function textChunks(lines) {
    const chunks = [];
    for (const line of lines.split('\n')) {
        const at = line.indexOf(': ');
        if (at > 0) {
            const text = line.slice(0, at) + '\0' + line.slice(at + 2);
            chunks.push(pngChunk('tEXt', Uint8Array.from(text, (ch) => ch.charCodeAt(0) & 0xff)));
        }
    }
    return chunks;
}

async function pictureBytes() {
    drawPlane();
    const blob = await new Promise((resolve) => $('plane').toBlob(resolve, 'image/png'));
    const png = new Uint8Array(await blob.arrayBuffer());
    // After the header chunk (8 bytes of signature, 25 of IHDR).
    const parts = [png.subarray(0, 33), ...textChunks(call('rc_picture_text', 'string')),
                   png.subarray(33)];
    const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of parts) {
        out.set(p, at);
        at += p.length;
    }
    return out;
}

async function savePicture() {
    const bytes = await pictureBytes();
    const url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = call('rc_picture_name', 'string');
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

async function inflate(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

const latin1 = (bytes) => String.fromCharCode(...bytes);

// The settings of a PNG's text chunks (plain, compressed or international)
// or of an SVG's first description, as "key: value" lines.
async function pictureSettings(bytes) {
    const signature = [137, 80, 78, 71, 13, 10, 26, 10];
    if (signature.every((b, i) => bytes[i] === b)) {
        const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        const lines = [];
        for (let at = 8; at + 12 <= bytes.length;) {
            const size = view.getUint32(at);
            const type = latin1(bytes.subarray(at + 4, at + 8));
            const data = bytes.subarray(at + 8, at + 8 + size);
            const nul = data.indexOf(0);
            if (nul > 0 && type === 'tEXt') {
                lines.push(latin1(data.subarray(0, nul)) + ': ' + latin1(data.subarray(nul + 1)));
            } else if (nul > 0 && type === 'zTXt') {
                lines.push(latin1(data.subarray(0, nul)) + ': ' +
                           latin1(await inflate(data.subarray(nul + 2))));
            } else if (nul > 0 && type === 'iTXt') {
                const compressed = data[nul + 1] === 1;
                let rest = data.subarray(nul + 3);
                rest = rest.subarray(rest.indexOf(0) + 1);
                rest = rest.subarray(rest.indexOf(0) + 1);
                const text = compressed ? await inflate(rest) : rest;
                lines.push(latin1(data.subarray(0, nul)) + ': ' + new TextDecoder().decode(text));
            }
            at += 12 + size;
        }
        return lines.join('\n');
    }
    const svg = new DOMParser().parseFromString(new TextDecoder().decode(bytes), 'image/svg+xml');
    const description = svg.documentElement.localName === 'svg' && svg.querySelector('desc');
    return description ? description.textContent : '';
}

async function openPicture(file) {
    const lines = await pictureSettings(new Uint8Array(await file.arrayBuffer()));
    const failed = call('rc_open_text', 'string', ['string'], [lines]);
    if (failed) {
        showMessage('Could not open settings from ' + file.name + ': ' + failed);
    }
}

// The curve facts of the fields as typed, and the closed curve drawn small
// (the desktop's "Curve facts" window), kept up to date while shown.
function showFacts() {
    if ($('facts').hidden || page.ended) {
        return;
    }
    const facts = JSON.parse(call('rc_facts', 'string'));
    const list = $('facts-lines');
    list.replaceChildren();
    for (const line of facts.lines) {
        const item = document.createElement('li');
        item.textContent = line.text;
        item.dataset.key = line.key;
        list.appendChild(item);
    }
    if (facts.error) {
        const item = document.createElement('li');
        item.textContent = errorText(facts.error);
        list.appendChild(item);
    }
    drawPreview(facts.outline);
}

function drawPreview(outline) {
    const canvas = $('preview');
    const g = canvas.getContext('2d');
    g.fillStyle = '#ffffff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    if (!outline || outline.points.length < 2) {
        return;
    }
    const margin = 8;
    const span = Math.max(outline.right - outline.left, outline.top - outline.bottom) || 1;
    const scale = (canvas.width - 2 * margin) / span;
    const cx = (outline.left + outline.right) / 2;
    const cy = (outline.bottom + outline.top) / 2;
    const x = (v) => canvas.width / 2 + (v - cx) * scale;
    const y = (v) => canvas.height / 2 - (v - cy) * scale;
    if (outline.fixedRadius > 0) {
        g.strokeStyle = '#00aa00';
        g.beginPath();
        g.arc(x(0), y(0), outline.fixedRadius * scale, 0, 2 * Math.PI);
        g.stroke();
    }
    g.strokeStyle = '#c00000';
    g.beginPath();
    const p = outline.points;
    g.moveTo(x(p[0]), y(p[1]));
    for (let i = 2; i < p.length; i += 2) {
        g.lineTo(x(p[i]), y(p[i + 1]));
    }
    g.stroke();
}

function toggleFacts() {
    const box = $('facts');
    box.hidden = !box.hidden;
    $('facts-button').setAttribute('aria-expanded', String(!box.hidden));
    showFacts();
}

function fillExamples() {
    const select = $('examples');
    JSON.parse(call('rc_examples', 'string')).forEach((example, index) => {
        const option = document.createElement('option');
        option.value = String(index);
        option.textContent = example.caption;
        select.appendChild(option);
    });
    select.addEventListener('change', () => {
        if (select.value !== '') {
            call('rc_apply_example', null, ['number'], [Number(select.value)]);
            select.value = '';
        }
    });
}

function connect() {
    $('setting').addEventListener('click', setting);
    $('start').addEventListener('click', start);
    $('exit').addEventListener('click', exit);
    $('side').addEventListener('click', () => toggleSwitch(0));
    $('direction').addEventListener('click', () => toggleSwitch(1));
    $('pause').addEventListener('input', () => {
        call('rc_set_pace', null, ['number'], [Number($('pause').value)]);
    });
    $('pause-run').addEventListener('click', togglePause);
    $('step').addEventListener('click', command('rc_step'));
    $('stop').addEventListener('click', command('rc_stop'));
    $('finish').addEventListener('click', command('rc_finish'));
    $('save').addEventListener('click', () => savePicture());
    $('facts-button').addEventListener('click', toggleFacts);
    $('open').addEventListener('click', () => $('open-file').click());
    $('open-file').addEventListener('change', () => {
        const file = $('open-file').files[0];
        $('open-file').value = '';
        if (file && !page.ended) {
            openPicture(file);
        }
    });
    // Tab and Shift+Tab go round the panel, from the slider to Start and
    // back, as on the desktop.
    $('pause').addEventListener('keydown', (event) => {
        if (event.key === 'Tab' && !event.shiftKey) {
            event.preventDefault();
            $('start').focus();
        }
    });
    $('start').addEventListener('keydown', (event) => {
        if (event.key === 'Tab' && event.shiftKey) {
            event.preventDefault();
            $('pause').focus();
        }
    });
    document.addEventListener('keydown', (event) => {
        if (!$('message').hidden) {
            if (event.key === 'Enter' || event.key === 'Escape') {
                event.preventDefault();
                $('message-ok').click();
            }
            return;
        }
        if (page.ended) {
            return;
        }
        if (page.keyHooks.some((hook) => hook(event))) {
            event.preventDefault();
            return;
        }
        const key = (event.altKey ? 'Alt+' : '') + (event.ctrlKey ? 'Ctrl+' : '') + event.key;
        const keys = {
            'Alt+i': () => toggleSwitch(0),
            'Alt+d': () => toggleSwitch(1),
            'F5': togglePause,
            'F6': command('rc_step'),
            'Escape': command('rc_stop'),
            'F7': command('rc_finish'),
            'F2': toggleFacts,
            'Ctrl+s': () => savePicture(),
            'Ctrl+o': () => $('open').click(),
            'Ctrl+Enter': () => {
                setting();
                start();
            },
        };
        const action = keys[key] || keys[key.replace(/[A-Z]$/, (c) => c.toLowerCase())];
        if (action) {
            event.preventDefault();
            action();
        }
    });
}

async function load() {
    page.module = await createRollingCircle({
        rcReport: (kind, value) => report(kind, value),
    });
    page.context = $('plane').getContext('2d');
    page.image = page.context.createImageData(600, 600);
    buildFields();
    showSwitches();
    $('pause').value = String(call('rc_pace', 'number'));
    fillExamples();
    connect();
    drawPlane();
    scheduleTick(1000);
    requestAnimationFrame(animate);
    $('start').focus();
    $('status').textContent = 'Ready.';
    page.ready = true;
    // A link to the page with #setting shows the default Setting at once.
    if (location.hash === '#setting') {
        setting();
        page.settingDrawnAt = performance.now();
    }
}

// For tests and scripts: the core's own calls.
page.call = call;
page.setting = setting;
page.start = start;
page.exit = exit;
page.pictureBytes = pictureBytes;
page.openPicture = openPicture;
page.showMessage = showMessage;

window.addEventListener('DOMContentLoaded', () => {
    load().catch((error) => {
        page.loadError = String(error);
        $('status').textContent = 'The page could not start: ' + error;
    });
});
