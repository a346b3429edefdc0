#pragma once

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

// Asks the event loop to end; a handler in progress finishes first.
void terminate();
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

} // namespace Application

} // namespace ui
