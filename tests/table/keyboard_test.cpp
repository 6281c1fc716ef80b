// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>
#include <QTest>
#include <optional>

#include "tests/table/table_fixture.h"

namespace quindle {
namespace {

struct KeyCase {
    const char* name;
    std::optional<Button> focused;  // none: the bare table has the focus
    Qt::Key key;
    // The column that the key answers; None: no answer.
    Column answered;
};

class KeyboardTest : public TableTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, KeyAnswersTheRightColumnOrNone) {
    Start();
    const KeyCase& keyCase = GetParam();
    if (keyCase.focused) {
        ButtonOf(*keyCase.focused).setFocus();
    } else {
        Window().Client().setFocus();
    }
    QTest::keyClick(QApplication::focusWidget(), keyCase.key);
    const Column answered = TheTrick().PickCount() == 1 ? TheTrick().ChosenColumn() : Column::None;
    EXPECT_EQ(answered, keyCase.answered);
}

INSTANTIATE_TEST_SUITE_P(
    DuringATrick, KeyboardTest,
    testing::Values(
        KeyCase{"EnterWithNoButtonFocusedAnswersColumn3", std::nullopt, Qt::Key_Return,
                Column::Three},
        KeyCase{"KeypadEnterWithNoButtonFocused", std::nullopt, Qt::Key_Enter, Column::Three},
        KeyCase{"EnterOnColumn1", Button::Command2, Qt::Key_Return, Column::One},
        KeyCase{"EnterOnColumn2", Button::Command3, Qt::Key_Return, Column::Two},
        KeyCase{"EnterOnColumn3", Button::Command4, Qt::Key_Return, Column::Three},
        KeyCase{"SpaceOnColumn1", Button::Command2, Qt::Key_Space, Column::One},
        KeyCase{"SpaceOnColumn3", Button::Command4, Qt::Key_Space, Column::Three},
        KeyCase{"SpaceWithNoButtonFocused", std::nullopt, Qt::Key_Space, Column::None},
        KeyCase{"EscapeWithNoButtonFocused", std::nullopt, Qt::Key_Escape, Column::None},
        KeyCase{"EscapeOnColumn2", Button::Command3, Qt::Key_Escape, Column::None}),
    [](const auto& info) { return std::string(info.param.name); });

using KeyboardAfterRevealTest = TableTest;

TEST_F(KeyboardAfterRevealTest, EnterWithNoButtonFocusedDoesNothingWhileColumn3IsDisabled) {
    Start();
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::Three).click();
    }
    ASSERT_EQ(TheTrick().PickCount(), 3);
    Window().Client().setFocus();
    QTest::keyClick(&Window().Client(), Qt::Key_Return);
    EXPECT_EQ(TheTrick().PickCount(), 3);
    EXPECT_EQ(Window().Label1().text(), QStringLiteral(" This was your card! "));
}

TEST_F(KeyboardAfterRevealTest, EnterOnDealDealsANewTrick) {
    Start();
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::One).click();
    }
    ButtonOf(Button::Command1).setFocus();
    QTest::keyClick(&ButtonOf(Button::Command1), Qt::Key_Return);
    EXPECT_EQ(TheTrick().PickCount(), 0);
    EXPECT_FALSE(ButtonOf(Button::Command1).isEnabled());
}

using KeyboardFocusTest = TableTest;

TEST_F(KeyboardFocusTest, NoButtonHasTheFocusAtStartSoEnterAnswersColumn3) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(QApplication::focusWidget(), &Window().Client());
    QTest::keyClick(&Window(), Qt::Key_Return);
    EXPECT_EQ(TheTrick().ChosenColumn(), Column::Three);
}

TEST_F(KeyboardFocusTest, Column3StaysTheDefaultButtonAfterTheFocusCrossedEveryButton) {
    Start();
    for (Button button : {Button::Command2, Button::Command3, Button::Command4, Button::Command2}) {
        ButtonOf(button).setFocus();
    }
    Window().Client().setFocus();
    EXPECT_TRUE(ButtonOf(Button::Command4).isDefault());
    QTest::keyClick(&Window().Client(), Qt::Key_Return);
    EXPECT_EQ(TheTrick().ChosenColumn(), Column::Three);
}

TEST_F(KeyboardFocusTest, TabSkipsTheDisabledDealButton) {
    Start();
    Window().Client().setFocus();
    QTest::keyClick(&Window().Client(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &ButtonOf(Button::Command2));
}

}  // namespace
}  // namespace quindle
