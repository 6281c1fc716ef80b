// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/monkey.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <array>
#include <bitset>
#include <optional>

#include "app/program.h"
#include "platform/drag_outline.h"
#include "platform/twips.h"
#include "tests/monkey/about_session.h"
#include "tests/monkey/action_stream.h"
#include "tests/monkey/card_reader.h"
#include "tests/monkey/still_clock_random.h"
#include "tests/monkey/trick_state.h"
#include "tests/monkey/window_user.h"
#include "tests/support/column_buttons.h"
#include "tests/support/url_recorder.h"

namespace quindle {
namespace {

// Plays the program through its window with seeded random input while a model of the trick says
// what should have happened. Each step notes where the remembered card lies, acts to suit the
// current mode, and gets back an Expectation of the button pressed, if any. CheckOutcome()
// compares that with the trick and advances the model; CheckWindow() then compares the window with
// the model, so they run in that order. The first failure ends the run. A trick answered
// truthfully must reveal the remembered card.
constexpr std::array kButtons{Button::Command1, Button::Command2, Button::Command3,
                              Button::Command4};

// Keys that mean nothing to the table or to an open menu: no letter that is an access key and
// none that presses a button.
struct IdleKey {
    Qt::Key key;
    // True for the keys that IdleKeyPress() may also combine with Alt; the digit 1 counts among
    // them.
    bool letter;
};
constexpr std::array kIdleKeys{IdleKey{Qt::Key_A, true},       IdleKey{Qt::Key_B, true},
                               IdleKey{Qt::Key_Q, true},       IdleKey{Qt::Key_Z, true},
                               IdleKey{Qt::Key_1, true},       IdleKey{Qt::Key_Escape, false},
                               IdleKey{Qt::Key_Left, false},   IdleKey{Qt::Key_Up, false},
                               IdleKey{Qt::Key_Right, false},  IdleKey{Qt::Key_Down, false},
                               IdleKey{Qt::Key_Home, false},   IdleKey{Qt::Key_PageDown, false},
                               IdleKey{Qt::Key_Delete, false}, IdleKey{Qt::Key_Backspace, false},
                               IdleKey{Qt::Key_F1, false},     IdleKey{Qt::Key_F10, false},
                               IdleKey{Qt::Key_Menu, false}};

// How the report names a button: by its caption.
std::string Caption(Button button) {
    const Column column = ColumnOf(button);
    return column == Column::None ? "Deal" : "Column " + std::to_string(static_cast<int>(column));
}

std::string Quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

// What an action must do to the trick.
struct Expectation {
    // MaybeClick accepts both a click on the named button and no click at all, but not a click on
    // another button.
    enum class Kind { Nothing, Click, MaybeClick };
    Kind kind = Kind::Nothing;
    // Has no meaning when the kind is Nothing.
    Button button = Button::Command1;

    static Expectation Nothing() { return {}; }
    static Expectation Click(Button button) { return {Kind::Click, button}; }
    static Expectation MaybeClick(Button button) { return {Kind::MaybeClick, button}; }
};

// Owns the program under test, the simulated user and the model of the trick. Nothing here tells
// the model what happened: it moves on only when CheckOutcome() finds that the trick itself has
// changed.
class Monkey {
public:
    // One seed starts both the monkey's choices and the random source handed to the program, so a
    // repeated seed repeats the two together.
    explicit Monkey(std::uint32_t seed)
        : stream_(seed),
          random_(static_cast<float>(seed)),
          program_(random_, SystemLinkOpener()),
          window_(program_.MainWindow()),
          about_(stream_, user_, urls_, [this] { return TableNow(); }) {}

    MonkeyReport Run(std::uint64_t actions);

private:
    // Worked out afresh for each step from the live state of the mouse and the menus, so an action
    // need not say what mode it leaves behind.
    enum class Mode { Table, ButtonHeld, Menu };

    Mode CurrentMode() const;
    void Step();
    Expectation Act();
    Expectation ActOnTable();
    Expectation ActWhileHeld();
    Expectation ActInMenu();
    Expectation PlayOn();
    Expectation ClickButton(Button button, bool menuOpen);
    Expectation PressKey(Qt::Key key, const std::string& name);
    Expectation IdleKeyPress(bool menuOpen);

    void CheckOutcome(const Expectation& expected, Column rememberedColumnBefore);
    void CheckWindow();
    void RememberACard();
    Column ColumnShowing(CardNumber card);
    QString TableNow();

    // Points of the screen, over what they name.
    QPoint PointOver(QWidget& widget);
    QPoint PointOnTable();
    QPoint PointOutside();
    QPoint PointOnTitle(QMenu& menu);
    QPoint PointOnItem(QMenu& menu, QAction& item);
    QPoint PointAnywhereOnWindow();
    bool UnderOpenMenu(QPoint global) const;

    // Precondition: the window has a menu with this object name; the result is used without a
    // test.
    QMenu& GameMenu() const { return *window_.findChild<QMenu*>(QStringLiteral("GameMenu")); }
    QMenu& HelpMenu() const { return *window_.findChild<QMenu*>(QStringLiteral("HelpMenu")); }
    QPushButton& ButtonControl(Button button) const { return window_.ButtonControl(button); }
    std::optional<Button> FocusedButton() const;

    // The order of these members matters, because they are built from top to bottom: the program
    // takes random_, window_ refers into program_, and about_ keeps references to stream_, user_
    // and urls_.
    ActionStream stream_;
    StillClockRandom random_;
    UrlRecorder urls_;
    Program program_;
    Form1& window_;
    WindowUser user_;
    CardReader reader_;
    AboutSession about_;
    // The model: what the trick should look like after the clicks recognised so far.
    TrickState state_;
    // The card the monkey pretends to have chosen, or 0 if the slot drawn showed no playing card.
    CardNumber remembered_ = 0;
    // Whether each answer since the card was remembered named the column that card lay in.
    bool truthful_ = true;
    MonkeyReport report_;
};

MonkeyReport Monkey::Run(std::uint64_t actions) {
    program_.Start();
    // There is no early return: the failure is recorded, the loop below does not start, and the
    // report is still filled in.
    if (!QTest::qWaitForWindowExposed(&window_)) {
        stream_.Fail("the main window did not show");
    }
    WindowUser::Settle();
    // The opening table is checked before a card is remembered from it.
    CheckWindow();
    RememberACard();
    // Each path through Act() begins one action, so the count rises with every step and the loop
    // comes to an end.
    while (!stream_.Failed() && stream_.Count() < actions) {
        Step();
    }
    report_.actions = stream_.Count();
    report_.aboutOpenings = about_.Openings();
    report_.linkClicks = about_.LinkClicks();
    report_.failure = stream_.Failure();
    return report_;
}

Monkey::Mode Monkey::CurrentMode() const {
    // Tested before the menus, because a press that an earlier action left down is released in
    // ActWhileHeld().
    if (user_.ButtonHeld()) {
        return Mode::ButtonHeld;
    }
    // With no menu open, a highlighted title means the menu bar takes the keys.
    if (QApplication::activePopupWidget() != nullptr ||
        window_.menuBar()->activeAction() != nullptr) {
        return Mode::Menu;
    }
    return Mode::Table;
}

void Monkey::Step() {
    // Must be read before the action: an answer deals the cards again, and the truth of that
    // answer depends on the column the card lay in when the button was pressed.
    const Column rememberedColumn = ColumnShowing(remembered_);
    // Any action in a menu may open the About box, whose modal loop runs inside the action.
    about_.Arm();
    const Expectation expected = Act();
    about_.Disarm();
    WindowUser::Settle();
    // After a failure inside the action, such as finding no point to click, the expectation may
    // describe something that did not take place, so nothing more is compared.
    if (!stream_.Failed()) {
        CheckOutcome(expected, rememberedColumn);
    }
    if (!stream_.Failed()) {
        // Comes after CheckOutcome(), which advances the model. In the other order each valid
        // answer would be compared with the texts and cards of the stage before it.
        CheckWindow();
    }
}

Expectation Monkey::Act() {
    switch (CurrentMode()) {
        case Mode::Table:
            return ActOnTable();
        case Mode::ButtonHeld:
            return ActWhileHeld();
        case Mode::Menu:
            break;
    }
    return ActInMenu();
}

Expectation Monkey::ActOnTable() {
    enum Kind {
        Play,
        Click,
        SlideOff,
        Return,
        Enter,
        Space,
        Tab,
        Backtab,
        Idle,
        Alt,
        ClickCard,
        PressCard,
        PressReveal,
        PressTable,
        ClickTable,
        GameTitle,
        HelpTitle,
        AltG
    };
    // The weights stand in the order of the enumerators and must be kept in step with them. They
    // add up to 81, so PlayOn() gets 16 chances in 81 and Alt alone gets 1.
    const int kind = stream_.Weighted({16, 14, 3, 5, 2, 5, 5, 3, 4, 1, 3, 5, 2, 1, 3, 2, 4, 3});
    switch (kind) {
        case Play:
            return PlayOn();
        case Click:
            return ClickButton(kButtons[size_t(stream_.Below(4))], false);
        case SlideOff: {
            const Button button = kButtons[size_t(stream_.Below(4))];
            // The action is begun before its points are searched for, so that a failed search is
            // reported under this action's number and description.
            stream_.Begin(std::string("press ") + Caption(button) + ", slide off and release");
            user_.MoveTo(PointOver(ButtonControl(button)));
            user_.Press();
            // A button counts as clicked only if the release is over it too, so letting go on the
            // table or outside the window must leave the trick alone.
            user_.MoveTo(stream_.Below(2) == 0 ? PointOnTable() : PointOutside());
            user_.Release();
            return Expectation::Nothing();
        }
        case Return:
            return PressKey(Qt::Key_Return, "Return");
        case Enter:
            return PressKey(Qt::Key_Enter, "keypad Enter");
        case Space:
            return PressKey(Qt::Key_Space, "Space");
        case Tab:
            return PressKey(Qt::Key_Tab, "Tab");
        case Backtab:
            stream_.Begin("Shift+Tab");
            user_.Key(Qt::Key_Backtab, Qt::ShiftModifier);
            return Expectation::Nothing();
        case Idle:
            return IdleKeyPress(false);
        case Alt:
            return PressKey(Qt::Key_Alt, "Alt alone");
        case ClickCard:
        case PressCard: {
            const int slot = stream_.Below(21);
            stream_.Begin((kind == ClickCard ? "click the card in slot " : "press on slot ") +
                          std::to_string(slot));
            user_.MoveTo(PointOver(window_.Picture1()[slot]));
            user_.Press();
            // PressCard leaves the mouse button down on purpose: the next step then finds the mode
            // ButtonHeld and goes on with a drag. PressReveal and PressTable below do the same.
            if (kind == ClickCard) {
                user_.Release();
            }
            return Expectation::Nothing();
        }
        case PressReveal:
            stream_.Begin("press on the reveal box");
            user_.MoveTo(PointOver(window_.Picture2()));
            user_.Press();
            return Expectation::Nothing();
        case PressTable:
        case ClickTable:
            stream_.Begin(kind == PressTable ? "press on the bare table" : "click the bare table");
            user_.MoveTo(PointOnTable());
            user_.Press();
            if (kind == ClickTable) {
                user_.Release();
            }
            return Expectation::Nothing();
        case GameTitle:
        case HelpTitle: {
            QMenu& menu = kind == GameTitle ? GameMenu() : HelpMenu();
            stream_.Begin("click the menu title " + Quoted(menu.title()));
            user_.ClickAt(PointOnTitle(menu));
            return Expectation::Nothing();
        }
        case AltG:
        default:
            stream_.Begin("Alt+G");
            user_.Key(Qt::Key_G, Qt::AltModifier);
            return Expectation::Nothing();
    }
}

Expectation Monkey::ActWhileHeld() {
    enum Kind {
        OverCard,
        OverReveal,
        OverTable,
        Outside,
        OverButton,
        Release,
        Return,
        Space,
        Tab,
        Idle
    };
    // The weights add up to 20 and Release has 5 of them, so a drag ends with a chance of one in
    // four at each action and lasts four actions on average.
    switch (stream_.Weighted({4, 1, 2, 3, 1, 5, 1, 1, 1, 1})) {
        case OverCard: {
            const int slot = stream_.Below(21);
            stream_.Begin("drag over slot " + std::to_string(slot));
            user_.MoveTo(PointOver(window_.Picture1()[slot]));
            return Expectation::Nothing();
        }
        case OverReveal:
            stream_.Begin("drag over the reveal box");
            user_.MoveTo(PointOver(window_.Picture2()));
            return Expectation::Nothing();
        case OverTable:
            stream_.Begin("drag over the bare table");
            user_.MoveTo(PointOnTable());
            return Expectation::Nothing();
        case Outside:
            stream_.Begin("drag out of the window");
            user_.MoveTo(PointOutside());
            return Expectation::Nothing();
        case OverButton: {
            const Button button = kButtons[size_t(stream_.Below(4))];
            stream_.Begin(std::string("drag over ") + Caption(button));
            user_.MoveTo(PointOver(ButtonControl(button)));
            // Qt keeps sending the pointer to the widget where the press began, so neither passing
            // over a button nor letting go there later may click it.
            return Expectation::Nothing();
        }
        case Release:
            stream_.Begin("release the button");
            user_.Release();
            return Expectation::Nothing();
        case Return:
            // A held mouse button does not shut out the keyboard: PressKey() still expects Return
            // and Space to press a button here, just as they do without a drag.
            return PressKey(Qt::Key_Return, "Return while dragging");
        case Space:
            return PressKey(Qt::Key_Space, "Space while dragging");
        case Tab:
            return PressKey(Qt::Key_Tab, "Tab while dragging");
        case Idle:
        default:
            return IdleKeyPress(false);
    }
}

Expectation Monkey::ActInMenu() {
    enum Kind {
        Escape,
        Sideways,
        UpDown,
        Activate,
        KeyA,
        AltG,
        Idle,
        About,
        HoverItem,
        Title,
        Elsewhere
    };
    // Null when a title is merely highlighted and no menu is open, so the cases below have to cope
    // without a popup.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const int kind = stream_.Weighted({3, 3, 3, 3, 3, 1, 2, 4, 2, 2, 3});
    switch (kind) {
        case Escape:
            return PressKey(Qt::Key_Escape, "Esc in a menu");
        case Sideways:
            return stream_.Below(2) == 0 ? PressKey(Qt::Key_Left, "Left in a menu")
                                         : PressKey(Qt::Key_Right, "Right in a menu");
        case UpDown:
            return stream_.Below(2) == 0 ? PressKey(Qt::Key_Up, "Up in a menu")
                                         : PressKey(Qt::Key_Down, "Down in a menu");
        case Activate: {
            // Exit would end the program: it is tested in processes of its own.
            const QAction* exit = GameMenu().actions().value(0);
            // The item may have become active through the arrow keys or by pointing at it, so it
            // is looked up at the moment of the key press. Esc takes the place of the activation.
            if (popup != nullptr && popup->activeAction() == exit) {
                return PressKey(Qt::Key_Escape, "Esc in a menu");
            }
            return stream_.Below(2) == 0 ? PressKey(Qt::Key_Return, "Return in a menu")
                                         : PressKey(Qt::Key_Space, "Space in a menu");
        }
        case KeyA:
            return PressKey(Qt::Key_A, "the access key A in a menu");
        case AltG:
            stream_.Begin("Alt+G in a menu");
            user_.Key(Qt::Key_G, Qt::AltModifier);
            return Expectation::Nothing();
        case Idle:
            return IdleKeyPress(true);
        case About:
        case HoverItem:
            // What these two cases do depends on the open menu: in the Help menu they click or
            // point at its first item, while in the Game menu both of them only point, since a
            // click there would end the program.
            if (popup == &HelpMenu()) {
                QAction& about = *HelpMenu().actions().value(0);
                stream_.Begin(kind == About ? "click About" : "point at About");
                if (kind == About) {
                    user_.ClickAt(PointOnItem(HelpMenu(), about));
                } else {
                    user_.MoveTo(PointOnItem(HelpMenu(), about));
                }
                return Expectation::Nothing();
            }
            if (popup == &GameMenu()) {
                stream_.Begin("point at Exit");
                user_.MoveTo(PointOnItem(GameMenu(), *GameMenu().actions().value(0)));
                return Expectation::Nothing();
            }
            // Neither menu is open, so there is no item to point at; Down goes to the highlighted
            // menu bar instead.
            return PressKey(Qt::Key_Down, "Down in a menu");
        case Title: {
            QMenu& menu = stream_.Below(2) == 0 ? GameMenu() : HelpMenu();
            stream_.Begin("click the menu title " + Quoted(menu.title()) + " in a menu");
            user_.ClickAt(PointOnTitle(menu));
            return Expectation::Nothing();
        }
        case Elsewhere:
        default: {
            if (stream_.Below(2) == 0) {
                return ClickButton(kButtons[size_t(stream_.Below(4))], true);
            }
            stream_.Begin("click the window off the menu");
            user_.ClickAt(PointAnywhereOnWindow());
            // PointAnywhereOnWindow() yields points over cards, the reveal box or the bare table,
            // never over a button, so no click is expected even if the press is handed on to the
            // window.
            return Expectation::Nothing();
        }
    }
}

// Makes the move of a truthful spectator: the button of the column that shows the remembered card,
// or Command1 after the reveal or when the card is not on the table. Without it, random answers
// would seldom carry a card truthfully through a whole trick.
Expectation Monkey::PlayOn() {
    const Column shown = ColumnShowing(remembered_);
    const Button button = state_.stage == TrickStage::Revealed || shown == Column::None
                              ? Button::Command1
                              : ButtonOf(shown).button;
    const std::optional<Button> focused = FocusedButton();
    const std::string caption = Caption(button);
    // If the wanted button has the focus, half of the moves use the mouse, a quarter Space and a
    // quarter Return.
    if (focused == button && stream_.Below(2) == 0) {
        return stream_.Below(2) == 0 ? PressKey(Qt::Key_Space, "Space on " + caption)
                                     : PressKey(Qt::Key_Return, "Return on " + caption);
    }
    // With no button focused, Return goes to the default button, Command4. If another button had
    // the focus, Return would press that one and give a different answer.
    if (!focused && button == Button::Command4 && stream_.Below(2) == 0) {
        return PressKey(Qt::Key_Return, "Return for the default button");
    }
    return ClickButton(button, false);
}

Expectation Monkey::ClickButton(Button button, bool menuOpen) {
    QPushButton& control = ButtonControl(button);
    // Read before the click, because the click itself can change which buttons are enabled.
    const bool enabled = control.isEnabled();
    stream_.Begin(std::string("click ") + Caption(button) + (enabled ? "" : " (disabled)") +
                  (menuOpen ? " off the open menu" : ""));
    user_.ClickAt(PointOver(control));
    if (!enabled) {
        return Expectation::Nothing();
    }
    // A press beside an open menu closes it; the toolkit may hand it on to the button.
    return menuOpen ? Expectation::MaybeClick(button) : Expectation::Click(button);
}

// Sends the key and predicts from the focus which button it presses. Keys that go to a menu, or
// are sent while the main window lacks the focus, are expected to press none.
Expectation Monkey::PressKey(Qt::Key key, const std::string& name) {
    stream_.Begin(name);
    // This and the focused button are taken before the key is sent, since the key may move the
    // focus, open a menu or change the stage.
    const bool toTable =
        CurrentMode() != Mode::Menu && QGuiApplication::focusWindow() == window_.windowHandle();
    const std::optional<Button> focused = FocusedButton();
    user_.Key(key);
    if (!toTable) {
        return Expectation::Nothing();
    }
    if (key == Qt::Key_Space) {
        return focused ? Expectation::Click(*focused) : Expectation::Nothing();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The focused button comes before the default one: with Command2 focused, Return must
        // press Command2 even while Command4 is enabled.
        if (focused) {
            return Expectation::Click(*focused);
        }
        // Asks the model and not the control, so a default button that is wrongly enabled or
        // disabled shows up as a broken expectation.
        return state_.Enabled(Button::Command4) ? Expectation::Click(Button::Command4)
                                                : Expectation::Nothing();
    }
    return Expectation::Nothing();
}

Expectation Monkey::IdleKeyPress(bool menuOpen) {
    const IdleKey idle = kIdleKeys[size_t(stream_.Below(int(kIdleKeys.size())))];
    // Alt with a letter asks the menu bar for an access key; none of these is one.
    constexpr std::array kModifiers{Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                    Qt::AltModifier};
    // Alt stands last in the array, so a bound of 3 leaves it out: A can come plain or with Shift,
    // Control or Alt, Escape only with the first three choices.
    const Qt::KeyboardModifier modifier = kModifiers[size_t(stream_.Below(idle.letter ? 4 : 3))];
    stream_.Begin("key " + QKeySequence(int(idle.key) | int(modifier)).toString().toStdString() +
                  (menuOpen ? " in a menu" : ""));
    user_.Key(idle.key, modifier);
    return Expectation::Nothing();
}

std::optional<Button> Monkey::FocusedButton() const {
    for (Button button : kButtons) {
        if (QApplication::focusWidget() == &ButtonControl(button)) {
            return button;
        }
    }
    return std::nullopt;
}

// Works out from the trick's number of answers which button was really pressed, compares it with
// the expectation and, after a click, advances the model. When three truthful answers have been
// given, it also checks the revealed card.
void Monkey::CheckOutcome(const Expectation& expected, Column rememberedColumnBefore) {
    const Trick& trick = program_.TheTrick();
    std::optional<Button> clicked;
    // The model still holds the count from before the action. Going from 1 to 2 is one answer,
    // whose column names the button; falling to 0 after the reveal is Command1; going from 1 to 3
    // fits no single click and fails.
    if (trick.PickCount() != state_.PickCount()) {
        if (state_.stage == TrickStage::Revealed && trick.PickCount() == 0) {
            clicked = Button::Command1;
        } else if (state_.stage != TrickStage::Revealed &&
                   trick.PickCount() == state_.PickCount() + 1) {
            clicked = ButtonOf(trick.ChosenColumn()).button;
        } else {
            stream_.Fail("the answers went from " + std::to_string(state_.PickCount()) + " to " +
                         std::to_string(trick.PickCount()));
            return;
        }
    }
    // An empty clicked compares unequal to any button, so a Click that had no effect fails here,
    // while MaybeClick lets it pass.
    const bool asExpected = expected.kind == Expectation::Kind::Nothing
                                ? !clicked
                                : clicked == expected.button ||
                                      (expected.kind == Expectation::Kind::MaybeClick && !clicked);
    if (!asExpected) {
        stream_.Fail(
            std::string(clicked ? Caption(*clicked) : "nothing") + " was pressed; expected " +
            (expected.kind == Expectation::Kind::Nothing ? "nothing" : Caption(expected.button)));
        return;
    }
    if (!clicked) {
        return;
    }
    // Advanced before CheckWindow() is called below, which must see the new stage.
    state_ = state_.After(*clicked);
    if (*clicked == Button::Command1) {
        // The new table has to be right before a card is picked from it, as at the start of the
        // run.
        CheckWindow();
        RememberACard();
        return;
    }
    // One false answer spoils the rest of the trick: if the card lay in column 2 and Column 3 was
    // clicked, the flag stays false until RememberACard() sets it again.
    truthful_ = truthful_ && ColumnOf(*clicked) == rememberedColumnBefore;
    if (state_.stage != TrickStage::Revealed) {
        return;
    }
    // Counts reveals after false answers too; truthfulReveals below counts only those where the
    // right card came up.
    ++report_.tricksRevealed;
    if (!truthful_) {
        return;
    }
    const std::optional<CardNumber> revealed = reader_.CardShownBy(window_.Picture2());
    if (revealed != remembered_) {
        stream_.Fail("three truthful answers for card " + std::to_string(remembered_) +
                     " revealed " + (revealed ? std::to_string(*revealed) : "nothing"));
        return;
    }
    ++report_.truthfulReveals;
}

// Compares all that the window shows with the model and the trick, and stops at the first
// difference. It changes neither of them, so it can be run twice after one action, as happens
// after Command1.
void Monkey::CheckWindow() {
    const Trick& trick = program_.TheTrick();
    if (!window_.isVisible()) {
        stream_.Fail("the program ended");
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        stream_.Fail("a dialog is still open");
        return;
    }
    if (window_.Label1().text() != QString::fromUtf8(state_.Prompt()) ||
        window_.Label2().text() != QString::fromUtf8(state_.Question())) {
        stream_.Fail("the window reads " + Quoted(window_.Label1().text()) + " / " +
                     Quoted(window_.Label2().text()) + "; expected " +
                     Quoted(QString::fromUtf8(state_.Prompt())) + " / " +
                     Quoted(QString::fromUtf8(state_.Question())));
        return;
    }
    for (Button button : kButtons) {
        if (ButtonControl(button).isEnabled() != state_.Enabled(button)) {
            stream_.Fail(Caption(button) +
                         (state_.Enabled(button) ? " is disabled" : " is enabled"));
            return;
        }
    }
    // Must hold before the loop below, which reads slots 0 to 20 by index.
    if (window_.Picture1().Size() != 21) {
        stream_.Fail("the table has " + std::to_string(window_.Picture1().Size()) + " slots");
        return;
    }
    // The model decides which of the trick's two arrangements should be on the table; the window
    // is then held to that one.
    const Arrangement& shown =
        state_.Table() == TableShows::Deck ? trick.Deck() : trick.DisplayDeck();
    std::bitset<kLastPlayingCard + 1> seen;
    for (int slot = 0; slot < 21; ++slot) {
        const PictureBox& box = window_.Picture1()[slot];
        // Slots run down the columns, seven to each: slot 9 is in the second column, third row, at
        // 1420 twips across and 2720 down.
        const QRect place(TwipsToPixels(slot / 7 * 1300 + 120),
                          TwipsToPixels(slot % 7 * 1300 + 120), 71, 96);
        const std::optional<CardNumber> card = reader_.CardShownBy(box);
        const std::string where = "slot " + std::to_string(slot);
        if (!box.isVisible() || box.geometry() != place) {
            stream_.Fail(where + " is not in its place");
        } else if (!card) {
            stream_.Fail(where + " shows no playing card");
        } else if (seen.test(size_t(*card))) {
            // Tested before the comparison with the arrangement, so that a repeated card is
            // reported as a repeat and not just as a wrong card.
            stream_.Fail(where + " shows card " + std::to_string(*card) + " a second time");
        } else if (*card != shown[static_cast<std::int16_t>(slot + 2)]) {
            stream_.Fail(where + " shows card " + std::to_string(*card) + " instead of " +
                         std::to_string(shown[static_cast<std::int16_t>(slot + 2)]));
        }
        // Has to come before the card is marked as seen: a slot that shows no playing card leaves
        // the optional empty, and it must not be dereferenced.
        if (stream_.Failed()) {
            return;
        }
        seen.set(size_t(*card));
    }
    const std::optional<CardNumber> revealed = reader_.CardShownBy(window_.Picture2());
    // Before the reveal the image itself must be null. Testing for a card would not be enough,
    // because the reader also returns nothing for a picture it does not recognise.
    if (state_.RevealShown() ? revealed != trick.RevealedCard()
                             : !window_.Picture2().Image().isNull()) {
        stream_.Fail("the reveal box shows " +
                     (revealed ? "card " + std::to_string(*revealed) : std::string("a picture")) +
                     (state_.RevealShown()
                          ? " instead of card " + std::to_string(trick.RevealedCard())
                          : " before the reveal"));
        return;
    }
    // During a drag an outline may rightly be visible, so this is checked only once the mouse
    // button is up.
    if (!user_.ButtonHeld()) {
        for (const DragOutline* outline : window_.Client().findChildren<DragOutline*>()) {
            if (outline->isVisible()) {
                stream_.Fail("a drag rectangle stayed after the release");
                return;
            }
        }
    }
}

// Starts a new truthful run along with the new card; the two must change together, or answers
// given for the old card would count for the new one.
void Monkey::RememberACard() {
    remembered_ = reader_.CardShownBy(window_.Picture1()[stream_.Below(21)]).value_or(0);
    truthful_ = true;
}

Column Monkey::ColumnShowing(CardNumber card) {
    for (int slot = 0; slot < window_.Picture1().Size(); ++slot) {
        if (reader_.CardShownBy(window_.Picture1()[slot]) == card) {
            // Seven slots make a column, counted from 1: slot 6 gives 1, slot 7 gives 2 and slot
            // 20 gives 3.
            return static_cast<Column>(slot / 7 + 1);
        }
    }
    return Column::None;
}

// Puts the texts, the button states and the cards shown into one string, which the About session
// can compare as a whole. With just Command1 enabled the buttons read 1000; a box without a
// recognised card reads 0.
QString Monkey::TableNow() {
    QString table =
        window_.Label1().text() + QLatin1Char('|') + window_.Label2().text() + QLatin1Char('|');
    for (Button button : kButtons) {
        table += ButtonControl(button).isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    for (int slot = 0; slot < window_.Picture1().Size(); ++slot) {
        table += QLatin1Char(' ') +
                 QString::number(reader_.CardShownBy(window_.Picture1()[slot]).value_or(0));
    }
    return table + QStringLiteral(" | ") +
           QString::number(reader_.CardShownBy(window_.Picture2()).value_or(0));
}

// A popup lies above the window, so a click at such a point would reach a menu item, possibly
// Exit, and not the widget aimed at.
bool Monkey::UnderOpenMenu(QPoint global) const {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->frameGeometry().contains(global);
}

QPoint Monkey::PointOver(QWidget& widget) {
    QWidget& client = window_.Client();
    constexpr int kTries = 30;
    QPoint global;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        global = widget.mapToGlobal(stream_.PointIn(widget.rect()));
        // The widget must be the topmost child at the point, since another child may cover part of
        // it. Points are drawn again until one fits, at most 30 times.
        if (client.childAt(client.mapFromGlobal(global)) == &widget && !UnderOpenMenu(global)) {
            return global;
        }
    }
    stream_.Fail("found no point over " + widget.objectName().toStdString());
    // The last point tried is returned so that the action can finish; the recorded failure keeps
    // Step() from judging its outcome.
    return global;
}

QPoint Monkey::PointOnTable() {
    QWidget& client = window_.Client();
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const QPoint local = stream_.PointIn(client.rect());
        // No child at the point means bare table: no card, button, label or reveal box.
        if (client.childAt(local) == nullptr && !UnderOpenMenu(client.mapToGlobal(local))) {
            return client.mapToGlobal(local);
        }
    }
    stream_.Fail("found no point on the bare table");
    return {};
}

QPoint Monkey::PointOutside() {
    const QRect frame = window_.frameGeometry();
    constexpr int kMargin = 120;
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const QPoint point = stream_.PointIn(frame.adjusted(-kMargin, -kMargin, kMargin, kMargin));
        if (!frame.contains(point)) {
            return point;
        }
    }
    // Reached if all the draws fell inside the frame. This corner is certain to be outside, so the
    // search cannot fail: for a frame at (200, 200) it gives (80, 80).
    return frame.topLeft() - QPoint(kMargin, kMargin);
}

QPoint Monkey::PointOnTitle(QMenu& menu) {
    QMenuBar& bar = *window_.menuBar();
    // Two pixels are taken off each side to keep clear of the borders between titles. The title
    // must therefore be more than 4 pixels wide and high, or PointIn() would get an empty
    // rectangle.
    const QRect title = bar.actionGeometry(menu.menuAction()).adjusted(2, 2, -2, -2);
    return bar.mapToGlobal(stream_.PointIn(title));
}

QPoint Monkey::PointOnItem(QMenu& menu, QAction& item) {
    // Both menus' callers first make sure that the menu is the open popup, so the item is on the
    // screen at this point.
    return menu.mapToGlobal(stream_.PointIn(menu.actionGeometry(&item).adjusted(2, 2, -2, -2)));
}

// Buttons are left out, because a click on one could press it and the caller expects nothing.
QPoint Monkey::PointAnywhereOnWindow() {
    switch (stream_.Below(3)) {
        case 0:
            return PointOver(window_.Picture1()[stream_.Below(21)]);
        case 1:
            return PointOver(window_.Picture2());
        default:
            return PointOnTable();
    }
}

}  // namespace

MonkeyReport RunMonkey(std::uint32_t seed, std::uint64_t actions) {
    // Each call builds a new program and model and destroys them on return, so nothing carries
    // over from one seed to the next.
    Monkey monkey(seed);
    return monkey.Run(actions);
}

}  // namespace quindle
