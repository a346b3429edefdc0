#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

// A top-level window placed by its frame's top-left corner and sized by its
// client area. Closing it hides it unless a close handler says otherwise.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& caption);

    void place(int left, int top) { move(left, top); }
    void setClientSize(int width, int height) { resize(width, height); }
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }

    // Runs when the user asks to close the window, after it is hidden.
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> m_onClose;
};

} // namespace ui
