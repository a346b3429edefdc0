#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace ui {

// What the program needs of the running application: dispatching events on
// request, ending, and the error box. Handlers reach Qt only through guard(),
// which keeps every exception on our side of Qt's frames.
namespace Application {

QString title();

// Dispatches pending events; when there are none, sleeps until some arrive.
void waitForEvents();
// Dispatches the events that have come, without waiting for more.
void dispatchPending();

// Asks the event loop to end. A request that arrives while a handler runs
// (a run dispatches events inside its handler) is recorded and carried out
// when the outermost handler returns; until then handlers and error boxes
// work as usual.
void terminate();
// True while a termination request waits for the running handler to return.
bool terminationPending();
// Ends the process at once with the given status.
[[noreturn]] void halt(int status);
// Tests replace the immediate end with something they can observe.
void setHaltHandler(std::function<void(int)> handler);

// The stop box with one OK button and the title as caption; every window is
// disabled while it shows, and the window that was active is activated again.
void showError(const QString& message);
// Tests collect the messages instead of answering a modal box.
void setErrorHandler(std::function<void(const QString&)> handler);

// The text a failure's message is shown with.
QString errorText(const QString& message);

// Runs one event handler; a failure abandons it and shows the error box.
void guard(const std::function<void()>& handler);

// Connects a signal to a handler that always runs through guard(): the one
// way the program wires its handlers to Qt.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { guard(handler); });
}

} // namespace Application

} // namespace ui
