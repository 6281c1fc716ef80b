// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/run_length_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

#include "base/fatal_check.h"
#include "platform/run_length_image.h"

namespace quindle {
namespace {

QPixmap PictureAsPixmap(const RunLengthPicture& picture) {
    QImage image(picture.size, picture.size, QImage::Format_ARGB32);
    FillFromRuns<QRgb, std::uint32_t>(image, picture.runs,
                                      [](std::uint32_t pixel) { return pixel; });
    return QPixmap::fromImage(std::move(image));
}

// Makes a picture when it is asked for and keeps none: the window system keeps its own copy
// of what it shows, and the pictures in full would stay in memory for as long as the program
// runs, five times the size of their runs.
class RunLengthIconEngine final : public QIconEngine {
public:
    explicit RunLengthIconEngine(std::vector<RunLengthPicture> pictures)
        : pictures_(std::move(pictures)) {
        FatalCheck(!pictures_.empty());
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        QPixmap pixmap = PictureAsPixmap(Best(size));
        if (pixmap.width() > size.width() || pixmap.height() > size.height()) {
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            const QStyleOption option;
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // The pictures are square; pixmap() shrinks one that is larger than the size to fit it.
        const int side = std::min({Best(size).size, size.width(), size.height()});
        return {side, side};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const RunLengthPicture& picture : pictures_) {
            sizes.append(QSize(picture.size, picture.size));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new RunLengthIconEngine(pictures_); }

private:
    // The smallest picture that fills the size, or else the largest.
    const RunLengthPicture& Best(const QSize& size) const {
        const int side = std::max(size.width(), size.height());
        const auto fits =
            std::find_if(pictures_.begin(), pictures_.end(),
                         [side](const RunLengthPicture& p) { return p.size >= side; });
        return fits != pictures_.end() ? *fits : pictures_.back();
    }

    std::vector<RunLengthPicture> pictures_;
};

}  // namespace

QIcon RunLengthIcon(std::vector<RunLengthPicture> pictures) {
    return QIcon(new RunLengthIconEngine(std::move(pictures)));
}

}  // namespace quindle
