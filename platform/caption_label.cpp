// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/caption_label.h"

#include <QFontMetrics>

#include "platform/widget_geometry.h"

namespace quindle {

CaptionLabel::CaptionLabel(bool autoSize, QWidget* parent) : QLabel(parent), autoSize_(autoSize) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::SetCaption(std::string_view caption) {
    SetCaption(QString::fromUtf8(caption));
}

void CaptionLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) {
        // The text's own extent, leading and trailing blanks included; an empty caption
        // keeps the height of a line and no width.
        const QFontMetrics metrics(font());
        ResizeIfDifferent(*this, QSize(metrics.horizontalAdvance(caption), metrics.height()));
    }
}

}  // namespace quindle
