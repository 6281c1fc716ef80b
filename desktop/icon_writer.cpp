// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// quindle-icon-writer png DIR SIZE...   writes DIR/SIZE.png for each size
// quindle-icon-writer ico FILE SIZE...  writes one Windows icon file holding every size
//
// The program icon for the desktop's icon theme and for the Windows program file, made at
// build time from the cards library's 16 x 16 picture.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop/ico_file.h"
#include "desktop/program_icon_image.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: quindle-icon-writer png DIR SIZE...\n"
                 "       quindle-icon-writer ico FILE SIZE...\n");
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

bool WriteIco(const QString& file, const std::vector<QImage>& images) {
    const QByteArray data = quindle::IcoFile(images);
    QFile ico(file);
    return ico.open(QIODevice::WriteOnly) && ico.write(data) == data.size() && ico.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        return Usage();
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    std::vector<QImage> images;
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size % 8 != 0 || size > 256) {
            std::fprintf(stderr, "quindle-icon-writer: %s is not a multiple of 8 up to 256\n",
                         argv[i]);
            return 2;
        }
        images.push_back(quindle::ProgramIconImage(size));
    }
    bool written = false;
    if (kind == QLatin1String("png")) {
        written = WritePngs(target, images);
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
