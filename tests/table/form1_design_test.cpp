// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <string_view>

#include "engine/prompts.h"
#include "platform/caption_label.h"
#include "table/form1.h"

namespace quindle {
namespace {

struct Placement {
    const char* name;
    QRect pixels;  // the design's twips at 15 to the pixel
};

class Form1DesignTest : public testing::TestWithParam<Placement> {};

TEST_P(Form1DesignTest, ControlSitsAtItsDesignedPlace) {
    Form1 form1;
    const Placement& expected = GetParam();
    const QWidget& control = form1.Control<QWidget>(expected.name);
    EXPECT_EQ(control.geometry(), expected.pixels) << expected.name;
}

INSTANTIATE_TEST_SUITE_P(Controls, Form1DesignTest,
                         testing::Values(Placement{"Picture1", QRect(8, 8, 73, 97)},
                                         Placement{"Picture2", QRect(328, 72, 73, 97)},
                                         Placement{"Command2", QRect(280, 224, 71, 29)},
                                         Placement{"Command3", QRect(360, 224, 71, 29)},
                                         Placement{"Command4", QRect(440, 224, 71, 29)},
                                         Placement{"Command1", QRect(280, 280, 71, 29)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Form1Design, LabelsKeepTheirDesignedCornerAndFitTheirText) {
    Form1 form1;
    CaptionLabel& prompt = form1.Label1();
    CaptionLabel& question = form1.Label2();
    EXPECT_EQ(prompt.pos(), QPoint(272, 32));
    EXPECT_EQ(question.pos(), QPoint(280, 192));
    EXPECT_EQ(prompt.text().toStdString(), kPickPrompt);
    EXPECT_EQ(question.text().toStdString(), kFirstQuestion);
    EXPECT_EQ(prompt.width(), QFontMetrics(prompt.font()).horizontalAdvance(prompt.text()));
}

TEST(Form1Design, EveryTextFitsInsideTheWindowOnOneLine) {
    Form1 form1;
    const int clientWidth = form1.Client().width();
    for (std::string_view prompt : {kPickPrompt, kRememberPrompt, kRevealPrompt}) {
        form1.SetPrompt(prompt);
        EXPECT_LE(form1.Label1().geometry().right(), clientWidth - 1) << prompt;
    }
    for (std::string_view question : {kFirstQuestion, kNowQuestion, kLastQuestion}) {
        form1.SetQuestion(question);
        EXPECT_LE(form1.Label2().geometry().right(), clientWidth - 1) << question;
    }
}

TEST(Form1Design, ButtonCaptionsFitInsideTheirButtons) {
    Form1 form1;
    for (Button button : {Button::Command1, Button::Command2, Button::Command3, Button::Command4}) {
        QPushButton& control = form1.ButtonControl(button);
        QStyleOptionButton option;
        option.initFrom(&control);
        const QRect contents =
            control.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &control);
        EXPECT_LE(QFontMetrics(control.font()).horizontalAdvance(control.text()), contents.width())
            << control.text().toStdString();
    }
}

TEST(Form1Design, ATextShownAgainAfterAFontChangeTakesTheNewFontsSize) {
    Form1 form1;
    CaptionLabel& question = form1.Label2();
    form1.SetQuestion(kNowQuestion);
    const QSize before = question.size();
    form1.SetQuestion(kLastQuestion);
    QFont larger = question.font();
    larger.setPixelSize(larger.pixelSize() * 2);
    question.setFont(larger);
    form1.SetQuestion(kNowQuestion);
    EXPECT_GT(question.width(), before.width());
    EXPECT_GT(question.height(), before.height());
}

TEST(Form1Design, ChangingATextKeepsTheLabelsLeftAndTop) {
    Form1 form1;
    const QPoint corner = form1.Label2().pos();
    form1.SetQuestion(kLastQuestion);
    const int longWidth = form1.Label2().width();
    form1.SetQuestion(kNoQuestion);
    EXPECT_EQ(form1.Label2().pos(), corner);
    EXPECT_EQ(form1.Label2().width(), 0);
    form1.SetQuestion(kNowQuestion);
    EXPECT_EQ(form1.Label2().pos(), corner);
    EXPECT_LT(form1.Label2().width(), longWidth);
}

TEST(Form1Design, WindowIsAFixedGreenTableThatCannotBeMaximised) {
    Form1 form1;
    EXPECT_EQ(form1.windowTitle(), QStringLiteral("Quindle"));
    // 9144 x 9348 twips, the height rounded up so that the lowest row of cards, which ends at
    // 9360 twips, is not cut.
    EXPECT_EQ(form1.Client().size(), QSize(610, 624));
    const Qt::WindowFlags flags = form1.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    form1.ShowTable();
    EXPECT_EQ(form1.minimumSize(), form1.maximumSize());
    EXPECT_EQ(form1.Client().palette().color(QPalette::Window), QColor(0, 192, 0));
    EXPECT_FALSE(form1.windowIcon().isNull());
}

TEST(Form1Design, ShowTableCentresTheWindowAndLoadsTheVersion) {
    Form1 form1;
    EXPECT_TRUE(form1.AppVersion().isEmpty());
    form1.ShowTable();
    EXPECT_EQ(form1.AppVersion(), QStringLiteral("1.00"));
    const QRect screen = form1.screen()->availableGeometry();
    EXPECT_LE(std::abs(form1.frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(form1.frameGeometry().center().y() - screen.center().y()), 2);
}

TEST(Form1Design, MenusHoldOneItemEachWithTheirAccessKeys) {
    Form1 form1;
    const QList<QAction*> menus = form1.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Game"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("Help"));
    ASSERT_EQ(menus[0]->menu()->actions().size(), 1);
    ASSERT_EQ(menus[1]->menu()->actions().size(), 1);
    EXPECT_EQ(menus[0]->menu()->actions()[0]->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(menus[1]->menu()->actions()[0]->text(), QStringLiteral("&About"));
    EXPECT_TRUE(menus[0]->menu()->actions()[0]->shortcut().isEmpty());
}

TEST(Form1Design, KeyboardOrderRunsDealThenTheColumnsLeftToRight) {
    Form1 form1;
    form1.ShowTable();
    QWidget* next = form1.ButtonControl(Button::Command1).nextInFocusChain();
    EXPECT_EQ(next, &form1.ButtonControl(Button::Command2));
    next = next->nextInFocusChain();
    EXPECT_EQ(next, &form1.ButtonControl(Button::Command3));
    next = next->nextInFocusChain();
    EXPECT_EQ(next, &form1.ButtonControl(Button::Command4));
    EXPECT_FALSE(form1.ButtonControl(Button::Command1).isEnabled());
    EXPECT_TRUE(form1.ButtonControl(Button::Command4).isDefault());
}

}  // namespace
}  // namespace quindle
