// "Print worksheet…": the core's worksheet (CurveFacts/Worksheet, through
// web/BindingShow.cpp) laid out as the desktop prints it (three curves a
// page, each drawn in lines beside its settings and the questions with room
// for the answers; then the answers on a page of their own, with the seed),
// as HTML with SVG drawings, printed by the browser, which also saves it as
// a PDF. Nothing is a bitmap, so the curves stay sharp on paper.
'use strict';

(() => {
    const page = window.rollingCircle;
    const kCurvesPerPage = 3;
    // The drawing's square on paper, and its margin inside the frame, in mm.
    const kPictureMm = 74;
    const kInsideMm = 2;
    const kGuideGrey = 'rgb(150, 150, 150)';
    const kAnswerLabels = ['lobes ', 'turns ', '', 'R/r = '];
    const svgSpace = 'http://www.w3.org/2000/svg';

    function element(tag, className, text) {
        const e = document.createElement(tag);
        if (className) {
            e.className = className;
        }
        if (text !== undefined) {
            e.textContent = text;
        }
        return e;
    }

    function svgElement(tag, attributes) {
        const e = document.createElementNS(svgSpace, tag);
        for (const [name, value] of Object.entries(attributes)) {
            e.setAttribute(name, String(value));
        }
        return e;
    }

    // The closed curve, the fixed circle and the wheel where the run starts,
    // centred on the fixed circle's centre, y upward as on the plane.
    function drawing(curve) {
        const reach = Math.max(Math.abs(curve.left), Math.abs(curve.right),
                               Math.abs(curve.bottom), Math.abs(curve.top),
                               Math.abs(curve.wheelX) + curve.wheelRadius);
        const half = (reach > 0 && Number.isFinite(reach) ? reach : 1) * 1.04;
        // World units a millimetre on paper, so that the lines keep the
        // desktop's widths whatever the curve's size.
        const mm = 2 * half / (kPictureMm - 2 * kInsideMm);
        const room = half + kInsideMm * mm;
        const svg = svgElement('svg', {
            viewBox: `${-room} ${-room} ${2 * room} ${2 * room}`,
            role: 'img',
        });
        if (curve.points.length === 0) {
            svg.setAttribute('aria-label', curve.word);
            const text = svgElement('text', {'x': 0, 'y': 0, 'text-anchor': 'middle',
                                             'font-size': 3.5 * mm});
            text.textContent = curve.word;
            svg.appendChild(text);
            return svg;
        }
        svg.setAttribute('aria-label', 'Curve: ' + curve.settings);
        const guide = {'fill': 'none', 'stroke': kGuideGrey, 'stroke-width': 0.2 * mm};
        if (curve.fixedRadius > 0) {
            svg.appendChild(svgElement('circle', {cx: 0, cy: 0, r: curve.fixedRadius, ...guide}));
        }
        svg.appendChild(svgElement('circle', {cx: curve.wheelX, cy: 0, r: curve.wheelRadius,
                                              ...guide, 'stroke-dasharray': `${mm} ${mm}`}));
        const p = curve.points;
        let path = `M${p[0]} ${-p[1]}`;
        for (let i = 2; i < p.length; i += 2) {
            path += `L${p[i]} ${-p[i + 1]}`;
        }
        if (curve.whole) {
            path += 'Z';
        }
        svg.appendChild(svgElement('path', {'d': path, 'fill': 'none', 'stroke': '#000000',
                                            'stroke-width': 0.4 * mm,
                                            'stroke-linejoin': 'round',
                                            'stroke-linecap': 'round'}));
        return svg;
    }

    function heading(title, nameLine) {
        const header = element('header');
        header.appendChild(element('h1', '', title));
        if (nameLine) {
            header.appendChild(element('span', 'name', 'Name: ______________________'));
        }
        return header;
    }

    // One curve's block: the drawing on the left, the questions on the
    // right, each above a line to write the answer on.
    function block(curve, number, questions) {
        const box = element('section', 'curve');
        box.appendChild(drawing(curve));
        const text = element('div', 'questions');
        text.appendChild(element('h2', '', 'Curve ' + number));
        text.appendChild(element('p', 'settings', curve.settings));
        for (const question of questions) {
            text.appendChild(element('p', 'question', question));
        }
        box.appendChild(text);
        return box;
    }

    // The answers of one curve on one line, as the desktop prints them.
    function answerLine(curve, number) {
        if (curve.answers.length === 0) {
            return `Curve ${number}: ${curve.problem}`;
        }
        const parts = curve.answers.map((a, i) => `  ${kAnswerLabels[i]}${a}`);
        return `Curve ${number}:` + parts.join(';');
    }

    // The sheet's pages in the page, to print: count curves (6 as on the
    // desktop), chosen from the seed (a new one each time, as there).
    function prepare(options) {
        const count = (options && options.count) || 6;
        const seed = options && options.seed !== undefined
            ? options.seed : 1 + Math.floor(Math.random() * 999999);
        const sheet = JSON.parse(page.call('rc_worksheet', 'string', ['number', 'number'],
                                           [seed, count]));
        if (sheet.error) {
            throw new Error(sheet.error);
        }
        const pages = [];
        sheet.curves.forEach((curve, i) => {
            if (i % kCurvesPerPage === 0) {
                const sheetPage = element('div', 'sheet');
                sheetPage.appendChild(heading('Rolling circle worksheet', true));
                pages.push(sheetPage);
            }
            pages[pages.length - 1].appendChild(block(curve, i + 1, sheet.questions));
        });
        const answers = element('div', 'sheet answers');
        answers.appendChild(heading('Answers', false));
        sheet.curves.forEach((curve, i) => answers.appendChild(element('p', 'answer',
                                                                       answerLine(curve, i + 1))));
        answers.appendChild(element('p', 'seed', 'Seed ' + sheet.seed));
        pages.push(answers);
        document.getElementById('worksheet').replaceChildren(...pages);
        document.body.classList.add('printing-worksheet');
        return sheet;
    }

    // The browser's print dialog, with the worksheet as what it prints.
    function print(options) {
        if (!page.ready || page.ended) {
            return;
        }
        let sheet;
        try {
            sheet = prepare(options);
        } catch (error) {
            page.showMessage('Could not print: ' + error.message);
            return;
        }
        window.print();
        return sheet;
    }

    window.addEventListener('afterprint', () => {
        document.body.classList.remove('printing-worksheet');
    });
    window.addEventListener('DOMContentLoaded', () => {
        document.getElementById('print-worksheet').addEventListener('click', () => print());
    });

    page.worksheet = {prepare, print};
})();
