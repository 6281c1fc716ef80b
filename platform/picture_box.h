// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/window_design.h"

class QPainter;

namespace quindle {

class DragOutline;

// A frameless picture box. Its picture and everything drawn onto it afterwards form one
// persistent image, which is what the box shows; setting a new picture replaces that image whole.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        DesignColour backColour = DesignColour::Rgb(255, 255, 255);
        // The box takes its picture's size whenever a picture is set.
        bool autoSize = false;
        // Automatic: pressing the mouse on the box shows a rectangle of its size that follows
        // the mouse until the button is released; nothing moves.
        DragMode dragMode = DragMode::Manual;
    };

    PictureBox(const Settings& settings, QWidget* parent);
    ~PictureBox() override;

    // The picture is copied when a drawing first changes a pixel, so the caller's image never
    // changes.
    void SetPicture(const QImage& picture);
    // Shows no picture: only the background colour.
    void ClearPicture();
    // The persistent image: the picture with what was drawn on it; null without a picture.
    const QImage& Image() const { return image_; }

    // Sets one pixel of the persistent image; (x, y) are in pixels from its top-left corner. A
    // point outside the image is ignored, and so is a pixel that has the colour already.
    void PSet(int x, int y, QColor colour);

    // Brings the box in front of its sibling controls.
    void ZOrderFront();
    // Places the box in its container, in twips.
    void MoveTwips(int left, int top);

    // At a fractional device-pixel ratio: paints the box, with a painter that draws in device
    // pixels, at its place in twips from the container's corner at containerOrigin. The picture
    // is smoothed to the nearest whole number of device pixels, the same wherever the box lies.
    void PaintOnDevicePixelGrid(QPainter& painter, QPoint containerOrigin, qreal ratio) const;
    // Whether what PaintOnDevicePixelGrid paints can reach into area, a logical rectangle of the
    // container.
    bool ReachesOnTheGrid(const QRect& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether the box lays its picture on the device pixel grid: at a fractional ratio, in a
    // container.
    bool OnTheGrid() const;
    // Repaints what the box shows at rectangle, a logical rectangle of its container.
    void UpdateShown(QRect rectangle);
    // On the grid: repaints what the box reaches around rectangle, in the container and in the
    // boxes there. Off the grid Qt's own repaint of the box is enough.
    void UpdateOnTheGrid(QRect rectangle);
    // The place in twips that gave the box its place, or its place in pixels as twips when
    // something else moved it.
    QPoint PlaceTwips() const;
    const QImage& DevicePicture(qreal ratio) const;

    Settings settings_;
    QImage image_;
    QPoint placeTwips_;
    // The picture smoothed for the last fractional ratio that painted it.
    mutable QImage devicePicture_;
    mutable qint64 devicePictureKey_ = 0;
    mutable qreal devicePictureRatio_ = 0;
    DragOutline* dragOutline_ = nullptr;
    QPoint dragStart_;
};

}  // namespace quindle
