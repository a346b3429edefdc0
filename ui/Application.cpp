#include "ui/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace ui::Application {

namespace {
std::function<void(int)> haltHandler;
std::function<void(const QString&)> errorHandler;
int handlerDepth = 0;
bool exitPending = false;
} // namespace

QString title() {
    return QStringLiteral("Rolling Circle");
}

void dispatchPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void waitForEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void terminate() {
    if (handlerDepth > 0) {
        // Ending the loop now would also end every modal box that a handler
        // still to come inside the run opens: each would close by itself.
        exitPending = true;
        return;
    }
    QCoreApplication::exit(0);
}

bool terminationPending() {
    return exitPending;
}

void halt(int status) {
    if (haltHandler) {
        haltHandler(status);
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

void setHaltHandler(std::function<void(int)> handler) {
    haltHandler = std::move(handler);
}

void setErrorHandler(std::function<void(const QString&)> handler) {
    errorHandler = std::move(handler);
}

QString errorText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

// The floating-point failures' messages come from the core, in English; the
// box shows them in the desktop's language. Any other message passes as it
// is: a face's own are translated where they are made.
[[maybe_unused]] constexpr const char* kCoreMessages[] = {
    QT_TRANSLATE_NOOP("Errors", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("Errors", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("Errors", "Floating point overflow"),
};

void showError(const QString& message) {
    const QString text =
        errorText(QCoreApplication::translate("Errors", message.toUtf8().constData()));
    if (errorHandler) {
        errorHandler(text);
        return;
    }
    QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) {
        active->activateWindow();
    }
}

void guard(const std::function<void()>& handler) {
    {
        const QScopedValueRollback<int> depth(handlerDepth, handlerDepth + 1);
        try {
            handler();
        } catch (const std::exception& e) {
            showError(QString::fromUtf8(e.what()));
        }
    }
    if (handlerDepth == 0 && exitPending) {
        exitPending = false;
        QCoreApplication::exit(0);
    }
}

} // namespace ui::Application
