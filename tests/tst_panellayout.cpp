// The panel's layout as the scripts read it (scripts/lib/panel.layout: the
// real-window tests, the storm, the benchmarks and the screenshots click at
// its rows) against the panel the program builds. A control moved in the
// program and not in the file would send every script's clicks astray, and
// they would fail far from the cause, on pixels or timeouts.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>

#include "PanelFixture.h"

using namespace fixture;

namespace {

struct LayoutRow {
    QString name;
    QString kind;
    QRect rect;
    QString text;
};

// NAME KIND X Y WIDTH HEIGHT [TEXT], as scripts/lib/panel_layout.py reads it.
QList<LayoutRow> readLayout(QString* error) {
    QFile file(QStringLiteral(RC_PANEL_LAYOUT));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return {};
    }
    static const QRegularExpression rowPattern(
        QStringLiteral(R"(^(\S+)\s+(\S+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)(?:\s+(.*\S))?\s*$)"));
    QList<LayoutRow> rows;
    int number = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++number;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) {
            continue;
        }
        const QRegularExpressionMatch m = rowPattern.match(line);
        if (!m.hasMatch()) {
            *error = QStringLiteral("line %1 is not NAME KIND X Y WIDTH HEIGHT [TEXT]").arg(number);
            return {};
        }
        rows.append({m.captured(1), m.captured(2),
                     QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
                           m.captured(6).toInt()),
                     m.captured(7)});
    }
    return rows;
}

QLabel* labelAt(TControl_Panel& c, QPoint p) {
    return qobject_cast<QLabel*>(c.childAt(p));
}

} // namespace

class TestPanelLayout : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("text");
        QString error;
        const QList<LayoutRow> rows = readLayout(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!rows.isEmpty());
        for (const LayoutRow& row : rows) {
            QTest::newRow(qPrintable(row.name)) << row.name << row.kind << row.rect << row.text;
        }
    }

    // Buttons, fields and the slider where the program puts them, and the
    // centre a script clicks on them; a label's area within the label, in
    // either state of a switch.
    void rows() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        Panel p;
        TControl_Panel& c = p.panel;
        QWidget* control = nullptr;
        if (kind == "button") {
            for (QPushButton* b : c.findChildren<QPushButton*>()) {
                if (b->text() == text) {
                    control = b;
                }
            }
        } else if (kind == "field") {
            control = findControl<QLineEdit>(c, name);
        } else if (kind == "slider") {
            const auto sliders = c.findChildren<QSlider*>();
            QCOMPARE(sliders.size(), 1);
            control = sliders.front();
        } else if (kind == "switch" || kind == "caption") {
            QLabel* label = labelAt(c, rect.center());
            QVERIFY2(label, "no label at the area's centre");
            QCOMPARE(label->text().trimmed(), text);
            QVERIFY2(label->geometry().contains(rect),
                     qPrintable(QStringLiteral("the label lies at %1,%2 %3x%4")
                                    .arg(label->x())
                                    .arg(label->y())
                                    .arg(label->width())
                                    .arg(label->height())));
            if (kind == "switch") {
                p.click(label);
                QVERIFY(label->text().trimmed() != text);
                QVERIFY2(label->geometry().contains(rect),
                         qPrintable(QStringLiteral("toggled, the label lies at %1,%2 %3x%4")
                                        .arg(label->x())
                                        .arg(label->y())
                                        .arg(label->width())
                                        .arg(label->height())));
            }
            return;
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown kind ") + kind));
        }
        QVERIFY2(control, "the panel has no such control");
        QCOMPARE(control->geometry(), rect);
        QCOMPARE(c.childAt(rect.center()), control);
    }

    // Every control and caption of the panel has a row: one added to the
    // program is added to the file, where the scripts find it.
    void everyWidgetListed() {
        QString error;
        const QList<LayoutRow> rows = readLayout(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        Panel p;
        TControl_Panel& c = p.panel;
        for (QWidget* w : c.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) {
                continue;
            }
            bool listed = false;
            for (const LayoutRow& row : rows) {
                listed = listed || w->geometry().contains(row.rect.center());
            }
            const auto* label = qobject_cast<QLabel*>(w);
            QVERIFY2(listed, qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 has no row")
                                            .arg(w->metaObject()->className())
                                            .arg(label ? label->text() : QString())
                                            .arg(w->x())
                                            .arg(w->y())));
        }
    }
};

QTEST_MAIN(TestPanelLayout)
#include "tst_panellayout.moc"
