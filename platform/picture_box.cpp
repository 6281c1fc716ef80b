// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/area_average.h"
#include "platform/device_pixel_grid.h"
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

// A picture's size in device pixels at a fractional ratio.
QSize DeviceSize(QSize logical, qreal ratio) {
    return {SnapToDevicePixel(logical.width() * ratio),
            SnapToDevicePixel(logical.height() * ratio)};
}

// Picture boxes reach at most two logical pixels past their rectangles on the grid: one for
// the place rounded to the device pixel, one for the container's corner.
constexpr int kPastTheRectangle = 2;

}  // namespace

PictureBox::PictureBox(const Settings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
    // Every pixel is painted here, so nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (parent != nullptr) {
        PaintPictureBoxesPastTheirRectangles(*parent);
    }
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
    UpdateShown(geometry());
}

void PictureBox::ClearPicture() {
    image_ = QImage();
    UpdateShown(geometry());
}

void PictureBox::PSet(int x, int y, QColor colour) {
    // A pixel that has the colour already is left alone, so that the image stays shared and
    // nothing is repainted.
    if (!image_.valid(x, y) ||
        reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] == OpaquePixel(colour)) {
        return;
    }
    image_.setPixelColor(x, y, colour);
    UpdateShown(QRect(pos() + QPoint(x, y), QSize(1, 1)));
}

void PictureBox::ZOrderFront() {
    raise();
    UpdateOnTheGrid(geometry());
}

void PictureBox::MoveTwips(int left, int top) {
    placeTwips_ = {left, top};
    MoveIfDifferent(*this, QPoint(TwipsToPixels(left), TwipsToPixels(top)));
}

void PictureBox::PaintOnDevicePixelGrid(QPainter& painter, QPoint containerOrigin,
                                        qreal ratio) const {
    const QPoint twips = PlaceTwips();
    const QPoint place =
        containerOrigin + QPoint(SnapToDevicePixel(twips.x() * ratio / kTwipsPerPixel),
                                 SnapToDevicePixel(twips.y() * ratio / kTwipsPerPixel));
    const QRect box(place, DeviceSize(size(), ratio));
    const QImage& picture = DevicePicture(ratio);
    if (!QRect(place, picture.size()).contains(box)) {
        painter.fillRect(box, settings_.backColour.Resolve(palette()));
    }
    if (!picture.isNull()) {
        painter.drawImage(place, picture);
    }
}

bool PictureBox::ReachesOnTheGrid(const QRect& area) const {
    const int past = kPastTheRectangle;
    return geometry().adjusted(-past, -past, past, past).intersects(area);
}

bool PictureBox::OnTheGrid() const {
    return parentWidget() != nullptr && OnDevicePixelGrid(devicePixelRatioF());
}

void PictureBox::UpdateShown(QRect rectangle) {
    if (OnTheGrid()) {
        UpdateOnTheGrid(rectangle);
    } else {
        update(rectangle.translated(-pos()));
    }
}

void PictureBox::UpdateOnTheGrid(QRect rectangle) {
    if (!OnTheGrid()) {
        return;
    }
    // Qt repaints a box only for updates of its own, not for those of its container.
    const QRect changed = geometry().united(rectangle);
    const int past = kPastTheRectangle;
    parentWidget()->update(changed.adjusted(-past, -past, past, past));
    for (QObject* child : parentWidget()->children()) {
        auto* box = qobject_cast<PictureBox*>(child);
        if (box != nullptr && box->ReachesOnTheGrid(changed)) {
            box->update();
        }
    }
}

QPoint PictureBox::PlaceTwips() const {
    return pos() == QPoint(TwipsToPixels(placeTwips_.x()), TwipsToPixels(placeTwips_.y()))
               ? placeTwips_
               : pos() * kTwipsPerPixel;
}

const QImage& PictureBox::DevicePicture(qreal ratio) const {
    if (image_.isNull()) {
        devicePicture_ = QImage();
    } else if (devicePictureKey_ != image_.cacheKey() || devicePictureRatio_ != ratio) {
        devicePicture_ =
            AreaAverage(image_, DeviceSize(image_.deviceIndependentSize().toSize(), ratio));
        devicePictureKey_ = image_.cacheKey();
        devicePictureRatio_ = ratio;
    }
    return devicePicture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (OnTheGrid()) {
        PaintPictureBoxes(painter, *this, *parentWidget());
        return;
    }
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

void PictureBox::moveEvent(QMoveEvent* event) {
    UpdateOnTheGrid(QRect(event->oldPos(), size()));
}

void PictureBox::showEvent(QShowEvent*) {
    UpdateOnTheGrid(geometry());
}

void PictureBox::hideEvent(QHideEvent*) {
    UpdateOnTheGrid(geometry());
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
