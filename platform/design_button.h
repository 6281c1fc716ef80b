// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/face_cache.h"

namespace quindle {

// A push button of a window design. It is drawn with the shared palette of its colours, so that
// the style's cached pictures of it serve every button of the same look, in this window and in
// the next one. Around its rounded corners it fills its container's colour itself, which makes
// it opaque: pressing it repaints the button alone, not the table beneath as well. Under the
// Fusion style, which paints a button from its state alone, it keeps pictures of its face in the
// looks it showed last; a style that animates a button from one look to the next paints every
// frame afresh.
class DesignButton final : public QPushButton {
public:
    DesignButton(const QString& text, QWidget* parent);

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the button's state adds to its face.
    struct Look {
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QString text;
        qint64 icon = 0;
        QSize iconSize;

        bool operator==(const Look&) const = default;
    };

    FaceCache<Look> faces_;
};

}  // namespace quindle
