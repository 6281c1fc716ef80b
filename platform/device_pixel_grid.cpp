// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/device_pixel_grid.h"

#include <QEvent>
#include <QTransform>
#include <cmath>

#include "platform/picture_box.h"

namespace quindle {
namespace {

// Paints the container's picture boxes over the bare container, where no box lies.
class ContainerPainter final : public QObject {
    Q_OBJECT

public:
    explicit ContainerPainter(QWidget& container) : QObject(&container) {}

    // The container's background is painted before its paint event reaches the filter, and a
    // plain container paints nothing of its own.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* container = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && OnDevicePixelGrid(container->devicePixelRatioF())) {
            QPainter painter(container);
            PaintPictureBoxes(painter, *container, *container);
        }
        return false;
    }
};

}  // namespace

bool OnDevicePixelGrid(qreal ratio) {
    return ratio != std::floor(ratio);
}

int SnapToDevicePixel(qreal devicePixels) {
    // The same place worked out from two widgets can differ in the last bits.
    return static_cast<int>(std::floor(devicePixels + 0.5 + 1e-6));
}

void PaintPictureBoxes(QPainter& painter, const QWidget& widget, const QWidget& container) {
    const qreal ratio = widget.devicePixelRatioF();
    const QPointF widgetOrigin = painter.deviceTransform().map(QPointF(0, 0));
    const QPointF containerOrigin =
        widgetOrigin - QPointF(widget.mapTo(&container, QPoint(0, 0))) * ratio;
    // The container's corner on the grid, so that the boxes lie alike wherever it lies.
    const QPoint origin(SnapToDevicePixel(containerOrigin.x()),
                        SnapToDevicePixel(containerOrigin.y()));
    painter.save();
    // From here on the painter draws in device pixels, one to one.
    painter.setWorldTransform(QTransform::fromTranslate(-widgetOrigin.x(), -widgetOrigin.y()) *
                              QTransform::fromScale(1 / ratio, 1 / ratio));
    if (&widget != &container) {
        const QSizeF size = QSizeF(widget.size()) * ratio;
        painter.fillRect(QRectF(widgetOrigin, size).toAlignedRect(),
                         container.palette().color(container.backgroundRole()));
    }
    for (const QObject* child : container.children()) {
        const auto* box = qobject_cast<const PictureBox*>(child);
        // A box's paint reaches only its own rectangle: of the others, those that reach into it.
        if (box != nullptr && !box->isHidden() &&
            (&widget == &container || box->ReachesOnTheGrid(widget.geometry()))) {
            box->PaintOnDevicePixelGrid(painter, origin, ratio);
        }
    }
    painter.restore();
}

void PaintPictureBoxesPastTheirRectangles(QWidget& container) {
    if (container.findChild<ContainerPainter*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        container.installEventFilter(new ContainerPainter(container));
    }
}

}  // namespace quindle

#include "device_pixel_grid.moc"
