// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/dialog_form.h"

#include <QCommonStyle>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "engine/fatal_check.h"
#include "platform/twips.h"

namespace quindle {

DialogForm::DialogForm(QWidget& owner, const WindowDesign& window,
                       std::span<const ControlDesign> controls)
    // A tool window has no taskbar entry and shows no icon in its title bar.
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(window.caption));
    setFixedSize(ClientTwipsToPixels(window.clientWidth), ClientTwipsToPixels(window.clientHeight));
    controls_ = BuildControls(*this, window, controls);
    auto* frameStyle = new QCommonStyle;
    frameStyle->setParent(this);
    // Movements without a button held reach only widgets that track the mouse; and a control
    // that does nothing with a movement must not hand it to its container either.
    setMouseTracking(true);
    for (const ControlDesign& design : controls) {
        QWidget& control = controls_.Get<QWidget>(design.name);
        control.setMouseTracking(true);
        control.setAttribute(Qt::WA_NoMousePropagation);
        if (design.kind == ControlKind::Frame) {
            // The platform style shades a frame's inside, which would set the frame apart from
            // the dialog and the labels on it; the common style draws an etched outline only.
            control.setStyle(frameStyle);
        }
    }
}

void DialogForm::OnMouseMove(QWidget& control, std::function<void()> handler) {
    HandlersOf(control).mouseMove = std::move(handler);
}

void DialogForm::OnClick(QWidget& control, std::function<void()> handler) {
    FatalCheck(&control != this);
    HandlersOf(control).click = std::move(handler);
}

DialogForm::Handlers& DialogForm::HandlersOf(QWidget& control) {
    FatalCheck(&control == this || control.window() == this);
    if (Handlers* found = FindHandlers(&control)) {
        return *found;
    }
    control.installEventFilter(this);
    return handlers_.emplace_back(Handlers{.control = &control});
}

DialogForm::Handlers* DialogForm::FindHandlers(const QObject* control) {
    const auto found = std::find_if(handlers_.begin(), handlers_.end(),
                                    [control](const Handlers& h) { return h.control == control; });
    return found == handlers_.end() ? nullptr : &*found;
}

void DialogForm::ShowModal() {
    // QDialog centres itself on its owner when it is first shown.
    setWindowModality(Qt::ApplicationModal);
    exec();
}

void DialogForm::Unload() {
    close();
}

bool DialogForm::eventFilter(QObject* watched, QEvent* event) {
    const Handlers* handlers = FindHandlers(watched);
    if (handlers == nullptr) {
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove && handlers->mouseMove) {
        handlers->mouseMove();
    } else if (event->type() == QEvent::MouseButtonRelease && handlers->click) {
        // The release goes to the control on which the button went down, wherever the pointer
        // is now; it is a click only over that control.
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            handlers->control->rect().contains(mouse->position().toPoint())) {
            handlers->click();
        }
    }
    // The control itself still sees the event.
    return false;
}

void DialogForm::keyPressEvent(QKeyEvent* event) {
    // QDialog rejects on Esc; here only the default button and the close button unload.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quindle
