// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// quindle-icon-writer png DIR SVG SIZE...   writes DIR/SIZE.png for each size, and beside it
//     DIR/SIZE.runs: the same picture as runs of ARGB32 pixels, alpha not premultiplied
//     (base/run_length.h), which the main window's icon is made from
// quindle-icon-writer ico FILE SVG SIZE...  writes one Windows icon file holding every size
//
// The program icon for the desktop's icon theme and for the Windows program file, made at
// build time from the cards library's pixel pictures and the scalable drawing SVG.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QSvgRenderer>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/run_length.h"
#include "desktop/ico_file.h"
#include "desktop/program_icon_image.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: quindle-icon-writer png DIR SVG SIZE...\n"
                 "       quindle-icon-writer ico FILE SVG SIZE...\n");
    return 2;
}

bool WritePngs(const QString& dir, const std::vector<QImage>& images) {
    if (!QDir().mkpath(dir)) {
        return false;
    }
    for (const QImage& image : images) {
        if (!image.save(QDir(dir).filePath(QString::number(image.width()) + ".png"), "PNG")) {
            return false;
        }
    }
    return true;
}

// The window icon's copy of the pictures, as runs of pixels ready for the window system: the
// PNG files' pixels, which are also what X11's icon property holds. Decoding the PNG files cost
// more than building the whole window, and raw pixels are five times the size of their runs.
// Precondition: dir exists (WritePngs made it).
bool WriteRuns(const QString& dir, const std::vector<QImage>& images) {
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        // Rows of a QImage are whole words, so 32-bit pixels leave no padding between them.
        const std::span<const QRgb> rows(
            reinterpret_cast<const QRgb*>(pixels.constBits()),
            static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
        const std::vector<std::uint8_t> runs =
            quindle::run_length::Encode(rows, static_cast<std::size_t>(pixels.width()));
        QFile file(QDir(dir).filePath(QString::number(image.width()) + ".runs"));
        const auto bytes = static_cast<qint64>(runs.size());
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(runs.data()), bytes) != bytes ||
            !file.flush()) {
            return false;
        }
    }
    return true;
}

bool WriteIco(const QString& file, const std::vector<QImage>& images) {
    const QByteArray data = quindle::IcoFile(images);
    QFile ico(file);
    return ico.open(QIODevice::WriteOnly) && ico.write(data) == data.size() && ico.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        return Usage();
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[3]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "quindle-icon-writer: could not read the drawing %s\n", argv[3]);
        return 1;
    }
    std::vector<QImage> images;
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 256) {
            std::fprintf(stderr, "quindle-icon-writer: %s is not a size from 16 to 256\n", argv[i]);
            return 2;
        }
        images.push_back(quindle::ProgramIconImage(size, drawing));
    }
    bool written = false;
    if (kind == QLatin1String("png")) {
        written = WritePngs(target, images) && WriteRuns(target, images);
    } else if (kind == QLatin1String("ico")) {
        written = WriteIco(target, images);
    } else {
        return Usage();
    }
    if (!written) {
        std::fprintf(stderr, "quindle-icon-writer: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
