#include "app/DisplayCheck.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

QString programName;
QtMessageHandler previous = nullptr;
bool watching = false;
QList<Held> held;

// One line of a message: Qt's texts may span several.
QString oneLine(const QString& text) {
    return text.simplified();
}

// What Qt said went wrong while it opened the platform: the warnings and
// errors of each plugin it tried, in order ("could not connect to display
// :1", "Could not find the Qt platform plugin "nosuch" in """), else its
// notes, else the first paragraph of the fatal message itself.
QString reasonOf(const QString& fatal) {
    QStringList serious;
    QStringList notes;
    for (const Held& m : std::as_const(held)) {
        if (m.type == QtDebugMsg) {
            continue;
        }
        QStringList& into = m.type == QtInfoMsg ? notes : serious;
        if (!into.contains(oneLine(m.text))) {
            into.append(oneLine(m.text));
        }
    }
    const QStringList& reasons = serious.isEmpty() ? notes : serious;
    if (reasons.isEmpty()) {
        return oneLine(fatal.section(QStringLiteral("\n\n"), 0, 0));
    }
    return reasons.join(QStringLiteral("; "));
}

// The platforms Qt has, where it names them because the one asked for is not
// among them.
QString availablePlatforms(const QString& fatal) {
    static const QString intro = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(intro);
    if (at < 0) {
        return {};
    }
    for (const Held& m : std::as_const(held)) {
        // A plugin was there but could not open its display: the list would
        // only distract from that.
        if (m.text.contains(QStringLiteral("even though it was found"))) {
            return {};
        }
    }
    QString list = oneLine(fatal.mid(at + intro.size()));
    if (list.endsWith(QLatin1Char('.'))) {
        list.chop(1);
    }
    return list;
}

// While the platform is being opened, its messages are held back: when it
// fails they are the reason given in the one line that replaces Qt's
// diagnostics; when it succeeds they are passed on as they came.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(DisplayCheck::message(programName, reasonOf(text),
                                                      availablePlatforms(text))));
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.append({type, QString::fromUtf8(context.category), text});
}

} // namespace

DisplayCheck::DisplayCheck(const char* programPath) {
    programName = QFileInfo(QString::fromLocal8Bit(programPath)).fileName();
    previous = qInstallMessageHandler(startupMessage);
    watching = true;
}

DisplayCheck::~DisplayCheck() {
    passed();
}

void DisplayCheck::passed() {
    if (!watching) {
        return;
    }
    qInstallMessageHandler(previous);
    watching = false;
    for (const Held& m : std::as_const(held)) {
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        previous(m.type, context, m.text);
    }
    held.clear();
}

bool DisplayCheck::screenUsable() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= minimumDepth) {
        return true;
    }
    std::fprintf(stderr, "%s\n", qPrintable(depthMessage(programName, screen->depth())));
    std::fflush(stderr);
    return false;
}

QString DisplayCheck::message(const QString& name, const QString& reason,
                              const QString& available) {
    const QString line = QStringLiteral("%1: could not open the display: %2").arg(name, reason);
    if (!available.isEmpty()) {
        return line + QStringLiteral("; available platforms: ") + available;
    }
    return line + QStringLiteral("; to run without a screen, try: xvfb-run -a ") + name;
}

QString DisplayCheck::depthMessage(const QString& name, int depth) {
    return QStringLiteral("%1: needs a display of at least %2 bits per pixel, this one has %3; "
                          "to run on a virtual one, try: "
                          "xvfb-run -a -s \"-screen 0 1024x768x24\" %1")
        .arg(name)
        .arg(minimumDepth)
        .arg(depth);
}
