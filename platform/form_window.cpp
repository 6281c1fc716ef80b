// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>

#include "platform/frame_icon.h"
#include "platform/twips.h"
#include "platform/unsized_window.h"
#include "platform/window_manager.h"

namespace quindle {

FormWindow::FormWindow(const WindowDesign& window, std::span<const ControlDesign> controls)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      client_(new QWidget(this)) {
    setWindowTitle(QString::fromUtf8(window.caption));
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(ClientTwipsToPixels(window.clientWidth),
                          ClientTwipsToPixels(window.clientHeight));
    // Clicking the bare table takes the focus off the buttons, as clicking a control that
    // cannot be pressed does.
    client_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BuildControls(*client_, window, controls);
}

void FormWindow::SetDefaultButton(QPushButton& button) {
    // Outside a dialog Qt gives the default button its frame but no key; the key is ours.
    button.setDefault(true);
    defaultButton_ = &button;
}

void FormWindow::ShowCentred() {
    ensurePolished();
    adjustSize();
    // Nothing has the focus at first: Enter then answers with the default button.
    client_->setFocus(Qt::OtherFocusReason);
    create();
    if (!frameIcon_.empty()) {
        ShowFrameIcon(*this, frameIcon_);
    }
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        ShowFrameCentred(*this, available, available, TaskbarEntry::Shown);
    } else {
        show();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // A focused button that is not the default one passes Enter up to here.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused != nullptr && focused->window() == this) {
        if (focused->isEnabled()) {
            focused->click();
        }
        return;
    }
    if (defaultButton_ != nullptr && defaultButton_->isEnabled()) {
        defaultButton_->click();
    }
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    StayUnmaximised(*this, *event);
    return handled;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (unload_) {
        unload_();
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    PaintOnlyWhenSized(*this, event->size());
    QMainWindow::resizeEvent(event);
}

}  // namespace quindle
