/*
 * Accepts the close before calling the handler, which gets no event to refuse it.
 */
#include "ui/Form.h"

#include <QCloseEvent>

namespace ui {

Form::Form(const QString& caption) : QWidget(nullptr) {
    setWindowTitle(caption);
}

void Form::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_onClose) {
        m_onClose();
    }
}

} // namespace ui
