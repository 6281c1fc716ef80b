// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/dialog_form.h"

#include <QCommonStyle>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "base/fatal_check.h"
#include "platform/frame_icon.h"
#include "platform/twips.h"
#include "platform/unsized_window.h"
#include "platform/window_manager.h"

namespace quindle {

DialogForm::DialogForm(QWidget& owner, const WindowDesign& window,
                       std::span<const ControlDesign> controls)
    // A tool window has no taskbar entry and shows no icon in its title bar.
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(window.caption));
    // A widget without an icon of its own shows its owner's; an empty one is none at all.
    setWindowIcon(QIcon());
    setFixedSize(ClientTwipsToPixels(window.clientWidth), ClientTwipsToPixels(window.clientHeight));
    BuildControls(*this, window, controls);
    auto* frameStyle = new QCommonStyle;
    frameStyle->setParent(this);
    // Movements without a button held reach only widgets that track the mouse; and a control
    // that does nothing with a movement must not hand it to its container either.
    setMouseTracking(true);
    for (const ControlDesign& design : controls) {
        QWidget& control = Control<QWidget>(design.name);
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
    setWindowModality(Qt::ApplicationModal);
    ShowOverOwner();
    // Shown already: exec() only waits for the unload.
    exec();
}

void DialogForm::ShowOverOwner() {
    const QWidget& owner = *parentWidget()->window();
    const QScreen* screen = owner.screen();
    if (screen == nullptr) {
        return;
    }
    // QDialog would centre the dialog without its frame on the owner's frame.
    create();
    ShowNoFrameIcon(*this);
    ShowFrameCentred(*this, FrameGeometry(owner), screen->availableGeometry(), TaskbarEntry::None);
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
    } else if (handlers->click && IsClick(*handlers->control, *event)) {
        handlers->click();
    }
    // The control itself still sees the event.
    return false;
}

bool DialogForm::IsClick(const QWidget& control, const QEvent& event) {
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick &&
        event.type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (mouse.button() != Qt::LeftButton) {
        return false;
    }
    // The second press of a double-click arrives as a double-click event, not as a press: its
    // release ends no new click.
    if (event.type() != QEvent::MouseButtonRelease) {
        leftPressedOn_ = event.type() == QEvent::MouseButtonPress ? &control : nullptr;
        return false;
    }
    // The release goes to the control on which the button went down, wherever the pointer is
    // now; it is a click only over that control.
    const bool pressedHere = leftPressedOn_ == &control;
    leftPressedOn_ = nullptr;
    return pressedHere && control.rect().contains(mouse.position().toPoint());
}

bool DialogForm::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    StayUnmaximised(*this, *event);
    return handled;
}

void DialogForm::keyPressEvent(QKeyEvent* event) {
    // QDialog rejects on Esc; here only the default button and the close button unload.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogForm::resizeEvent(QResizeEvent* event) {
    PaintOnlyWhenSized(*this, event->size());
    QDialog::resizeEvent(event);
}

}  // namespace quindle
