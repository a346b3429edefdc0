#include "app/DisplayCheck.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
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

// While the platform is being opened, its messages are held back: when it
// fails they only explain the fatal message that follows, which stands for
// "no display"; when it succeeds they are passed on as they came.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(DisplayCheck::message(programName)));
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

QString DisplayCheck::message(const QString& name) {
    return QStringLiteral("%1: needs a graphical display and could not open one; "
                          "to run without a screen, try: xvfb-run -a %1")
        .arg(name);
}

QString DisplayCheck::depthMessage(const QString& name, int depth) {
    return QStringLiteral("%1: needs a display of at least %2 bits per pixel, this one has %3; "
                          "to run on a virtual one, try: "
                          "xvfb-run -a -s \"-screen 0 1024x768x24\" %1")
        .arg(name)
        .arg(minimumDepth)
        .arg(depth);
}
