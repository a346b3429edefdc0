#include "app/DisplayCheck.h"

#include <QFileInfo>
#include <QList>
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

QString DisplayCheck::message(const QString& name) {
    return QStringLiteral("%1: needs a graphical display and could not open one; "
                          "to run without a screen, try: xvfb-run -a %1")
        .arg(name);
}
