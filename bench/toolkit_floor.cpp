// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// toolkit-floor: the least a Qt Widgets program of the main window's shape costs, written
// plainly, as the yardstick that bench/startup holds Quindle against. A main window with a
// menu bar of two menus, two labels, four buttons and 22 picture boxes showing 71 x 96 images
// made in code, on a green table of the same size, with the same texts and places; system
// fonts and style, as any program that sets none gets.
//
// toolkit-floor --fonts DIR: the same, its texts in Quindle's built-in fonts (loaded from DIR,
// the build's platform/fonts) at the sizes of Quindle's design, the menus in the system's: what
// those fonts alone cost a plain program.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int kClientWidth = 610;
constexpr int kClientHeight = 624;
constexpr int kSlots = 21;
// Where the three overlapping columns of seven cards lie.
constexpr int kColumnLefts[] = {8, 95, 181};
constexpr int kRowTops[] = {8, 95, 181, 268, 355, 441, 528};

// A white card with a black outline and a stripe of its own colour, so each box differs.
QImage MakePicture(int index) {
    QImage image(71, 96, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 70, 95);
    painter.fillRect(10, 40, 51, 16, QColor::fromHsv(index * 16 % 360, 255, 200));
    return image;
}

QLabel* PictureBox(QWidget* table, int index, int left, int top) {
    auto* box = new QLabel(table);
    box->setPixmap(QPixmap::fromImage(MakePicture(index)));
    box->setGeometry(left, top, 71, 96);
    return box;
}

QPushButton* Button(QWidget* table, const QString& text, int left, int top) {
    auto* button = new QPushButton(text, table);
    button->setGeometry(left, top, 71, 29);
    return button;
}

QFont DesignFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Quindle Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype fontsOption = arguments.indexOf(QStringLiteral("--fonts"));
    const bool designFonts = fontsOption > 0;
    if (designFonts) {
        const QDir fonts(arguments.value(fontsOption + 1));
        for (const char* file : {"QuindleSans-Regular.ttf", "QuindleSans-Bold.ttf"}) {
            if (QFontDatabase::addApplicationFont(fonts.filePath(QString::fromLatin1(file))) < 0) {
                std::fprintf(stderr, "toolkit-floor: no %s in %s\n", file,
                             qPrintable(fonts.path()));
                return 2;
            }
        }
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("&About"));

    auto* table = new QWidget;
    table->setFixedSize(kClientWidth, kClientHeight);
    QPalette green = table->palette();
    green.setColor(QPalette::Window, QColor(0, 192, 0));
    table->setPalette(green);
    table->setAutoFillBackground(true);
    window.setCentralWidget(table);
    if (designFonts) {
        table->setFont(DesignFont(10, true));
    }

    auto* prompt = new QLabel(QStringLiteral("  Pick a card and put it in your head.  "), table);
    prompt->move(272, 32);
    if (designFonts) {
        prompt->setFont(DesignFont(18, true));
    }
    auto* question = new QLabel(QStringLiteral(" In which column is the card? "), table);
    question->move(280, 192);
    const QList<QPushButton*> buttons{Button(table, QStringLiteral("Column 1"), 280, 224),
                                      Button(table, QStringLiteral("Column 2"), 360, 224),
                                      Button(table, QStringLiteral("Column 3"), 440, 224),
                                      Button(table, QStringLiteral("Deal"), 280, 280)};
    buttons[2]->setDefault(true);
    buttons[3]->setEnabled(false);
    if (designFonts) {
        for (QPushButton* button : buttons) {
            button->setFont(DesignFont(13, false));
        }
    }

    for (int slot = 0; slot < kSlots; ++slot) {
        PictureBox(table, slot, kColumnLefts[slot / 7], kRowTops[slot % 7]);
    }
    PictureBox(table, kSlots, 328, 72);

    window.show();
    return QApplication::exec();
}
