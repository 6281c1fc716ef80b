// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <vector>

#include "table/card_images.h"
#include "tests/screenshots/screenshot_subjects.h"

namespace quindle {
namespace {

// The sheet has a row per suit, ace to king, and a row of the ten other pictures.
std::vector<std::vector<CardNumber>> SheetRows() {
    std::vector<std::vector<CardNumber>> rows;
    for (CardNumber first = 2; first <= 41; first = static_cast<CardNumber>(first + 13)) {
        std::vector<CardNumber> row;
        for (CardNumber n = first; n < first + 13; ++n) {
            row.push_back(n);
        }
        rows.push_back(row);
    }
    rows.push_back({1, 54, 55, 56, 57, 58, 59, 60, 61, 62});
    return rows;
}

constexpr int kColumns = 13;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;

// One block of the sheet, every picture enlarged by scale without smoothing.
int DrawBlock(QPainter& painter, int top, int scale) {
    const int cellWidth = kCardWidth * scale + kGap;
    const int cellHeight = kCardHeight * scale + kLabelHeight + kGap;
    int y = top;
    for (const auto& row : SheetRows()) {
        int x = kGap;
        for (const CardNumber n : row) {
            painter.drawText(QRect(x, y, kCardWidth * scale, kLabelHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
            painter.drawImage(QRect(x, y + kLabelHeight, kCardWidth * scale, kCardHeight * scale),
                              CardPicture(n));
            x += cellWidth;
        }
        y += cellHeight;
    }
    return y;
}

int BlockHeight(int scale) {
    return static_cast<int>(SheetRows().size()) * (kCardHeight * scale + kLabelHeight + kGap);
}

}  // namespace

bool WriteCardShots(const QDir& outDir) {
    bool ok = outDir.mkpath(QStringLiteral("cards"));
    for (CardNumber n = 1; n <= kCardPictureCount; ++n) {
        const QString name = QStringLiteral("cards/%1.png").arg(n, 2, 10, QLatin1Char('0'));
        ok = CardPicture(n).save(outDir.filePath(name)) && ok;
    }

    constexpr int enlarged = 3;
    const int width = kGap + kColumns * (kCardWidth * enlarged + kGap);
    const int height = kGap + BlockHeight(1) + kGap + BlockHeight(enlarged);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0, 192, 0));  // the table's green
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(Qt::black);
    const int afterActualSize = DrawBlock(painter, kGap, 1);
    DrawBlock(painter, afterActualSize + kGap, enlarged);
    painter.end();
    return sheet.save(outDir.filePath(QStringLiteral("contact-sheet.png"))) && ok;
}

}  // namespace quindle
