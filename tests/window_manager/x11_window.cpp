// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/window_manager/x11_window.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace quindle {
namespace {

// Runs command-line X tools as child processes and parses their text into rectangles, lists,
// images and window numbers. Each query starts its own process, so two reads may see different
// moments of a moving window. The frame is derived by widening the client rectangle by the stated
// extents, and waiting for it to settle means repeating that until two reads agree. A tool that
// fails or takes over ten seconds records a non-fatal test failure, and parsing goes on with
// whatever output there is.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Takes the first number after the label, with a minus sign allowed for windows partly off the
// screen. A missing label fails the test but still returns 0.
int Field(const QString& text, const QString& label) {
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"))
            .match(text);
    EXPECT_TRUE(match.hasMatch()) << "no " << label.toStdString() << " in " << text.toStdString();
    return match.captured(1).toInt();
}

// The values after "=" in xprop's line for a property.
QStringList Values(const QString& line) {
    // A property that is not set has no " = " in its line and gives an empty list; "P(CARDINAL) =
    // 1, 2" gives "1" and "2".
    const qsizetype equals = line.indexOf(QStringLiteral(" = "));
    return equals < 0
               ? QStringList{}
               : line.mid(equals + 3).trimmed().split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

}  // namespace

QString X11Window::Property(const QString& property) const {
    return Run(QStringLiteral("xprop"), {QStringLiteral("-len"), QStringLiteral("1000000"),
                                         QStringLiteral("-id"), id_, property});
}

QRect X11Window::Client() const {
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id_});
    return {Field(info, QStringLiteral("Absolute upper-left X")),
            Field(info, QStringLiteral("Absolute upper-left Y")),
            Field(info, QStringLiteral("Width")), Field(info, QStringLiteral("Height"))};
}

std::optional<QRect> X11Window::StatedFrame() const {
    const QRect client = Client();
    // left, right, top, bottom
    const QStringList extents = Values(Property(QStringLiteral("_NET_FRAME_EXTENTS")));
    // Anything but four values means that no frame is stated, which callers must tell apart from a
    // frame of zero width.
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3. Extents 1, 2, 20, 3
    // around a client at (10, 30) of 100x50 give (9, 10) of 103x73.
    return client.marginsAdded(
        QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt()));
}

QRect X11Window::Frame() const {
    const std::optional<QRect> frame = StatedFrame();
    EXPECT_TRUE(frame.has_value()) << "no frame extents";
    return frame.value_or(Client());
}

QRect X11Window::SettledFrame() const {
    std::optional<QRect> frame = StatedFrame();
    for (int read = 0; read < 50; ++read) {
        // Waiting this way keeps Qt's events running, so the window can answer the window manager
        // between reads.
        QTest::qWait(50);
        const std::optional<QRect> again = StatedFrame();
        // Two empty optionals compare equal, so without has_value() a frame not yet stated would
        // count as settled.
        if (again.has_value() && again == frame) {
            return *frame;
        }
        frame = again;
    }
    ADD_FAILURE() << "the frame never came to rest";
    return frame.value_or(Client());
}

QStringList X11Window::Atoms(const QString& property) const {
    return Values(Property(property));
}

QList<QImage> X11Window::IconPictures() const {
    // As plain numbers: width, height and the pixels of each picture, alpha in the top byte.
    const QStringList values =
        Values(Run(QStringLiteral("xprop"),
                   {QStringLiteral("-notype"), QStringLiteral("-len"), QStringLiteral("1000000"),
                    QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                    QStringLiteral("-id"), id_, QStringLiteral("_NET_WM_ICON")}));
    QList<QImage> pictures;
    for (qsizetype at = 0; at < values.size();) {
        const int width = values[at].toInt();
        // value() yields an empty string past the end, so a lone width reads as height 0 and is
        // rejected below.
        const int height = values.value(at + 1).toInt();
        // Widened before multiplying, so that large sizes do not overflow int.
        const qsizetype pixels = qsizetype{width} * height;
        // One broken picture discards those already read too.
        if (pixels <= 0 || at + 2 + pixels > values.size()) {
            return {};
        }
        QImage picture(width, height, QImage::Format_ARGB32);
        for (qsizetype pixel = 0; pixel < pixels; ++pixel) {
            // Pixels run row by row: at width 4, pixel 5 lands at x 1, y 1.
            picture.setPixel(static_cast<int>(pixel % width), static_cast<int>(pixel / width),
                             values[at + 2 + pixel].toUInt());
        }
        pictures.append(picture);
        // A 2x2 picture takes six values, so the next one starts six further on.
        at += 2 + pixels;
    }
    return pictures;
}

unsigned long X11Window::TransientFor() const {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
            .match(Property(QStringLiteral("WM_TRANSIENT_FOR")));
    return match.hasMatch() ? match.captured(1).toULong(nullptr, 16) : 0;
}

// The root window names a check window, and that window carries the name, so two reads are needed.
// Without either the result is empty.
QString X11Window::WindowManagerName() {
    const QRegularExpressionMatch check =
        QRegularExpression(QStringLiteral("window id # (0x[0-9a-f]+)"))
            .match(Run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}));
    if (!check.hasMatch()) {
        return {};
    }
    const QString name = Run(QStringLiteral("xprop"), {QStringLiteral("-id"), check.captured(1),
                                                       QStringLiteral("_NET_WM_NAME")});
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("\"(.*)\"")).match(name);
    return quoted.captured(1);
}

// Returns when xdotool exits, without waiting for a window to handle the key.
void X11Window::PressKey(const QString& key) {
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

}  // namespace quindle
