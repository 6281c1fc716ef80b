// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/drag_outline.h"
#include "platform/twips.h"
#include "platform/widget_geometry.h"

namespace quindle {
namespace {

// What QImage::setPixelColor stores for a colour in an image without alpha, such as a box's
// RGB32 image, whose alpha bytes are all 255.
QRgb OpaquePixel(QColor colour) {
    QRgba64 rgba = colour.rgba64();
    rgba.setAlpha(65535);
    return rgba.toArgb32();
}

}  // namespace

PictureBox::PictureBox(const Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    // Every pixel is painted here, so nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

PictureBox::~PictureBox() = default;

void PictureBox::SetPicture(const QImage& picture) {
    // Shares the caller's image until a PSet that changes a pixel detaches the copy.
    image_ = picture.format() == QImage::Format_RGB32
                 ? picture
                 : picture.convertToFormat(QImage::Format_RGB32);
    if (settings_.autoSize) {
        ResizeIfDifferent(*this, image_.deviceIndependentSize().toSize());
    }
    update();
}

void PictureBox::ClearPicture() {
    image_ = QImage();
    update();
}

void PictureBox::PSet(int x, int y, QColor colour) {
    // A pixel that has the colour already is left alone, so that the image stays shared and
    // nothing is repainted.
    if (!image_.valid(x, y) ||
        reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] == OpaquePixel(colour)) {
        return;
    }
    image_.setPixelColor(x, y, colour);
    update(x, y, 1, 1);
}

void PictureBox::ZOrderFront() {
    raise();
}

void PictureBox::MoveTwips(int left, int top) {
    MoveIfDifferent(*this, QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect pictureRect(QPoint(0, 0), image_.deviceIndependentSize().toSize());
    if (!pictureRect.contains(rect())) {
        painter.fillRect(rect(), settings_.backColour.Resolve(palette()));
    }
    if (!image_.isNull()) {
        // Nearest-neighbour at any device-pixel ratio: a card stays crisp and its corner
        // pixels stay exact.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(pictureRect, image_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (settings_.dragMode != DragMode::Automatic || event->button() != Qt::LeftButton ||
        parentWidget() == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (dragOutline_ == nullptr) {
        dragOutline_ = new DragOutline(parentWidget());
    }
    dragStart_ = event->globalPosition().toPoint();
    dragOutline_->setGeometry(geometry());
    dragOutline_->raise();
    dragOutline_->show();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    if (dragOutline_ == nullptr || !dragOutline_->isVisible()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    dragOutline_->move(pos() + (event->globalPosition().toPoint() - dragStart_));
    // A slot pass during the drag may have raised cards above the outline.
    dragOutline_->raise();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragOutline_ != nullptr) {
        dragOutline_->hide();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace quindle
