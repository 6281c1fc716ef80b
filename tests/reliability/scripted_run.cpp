// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/reliability/scripted_run.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "about/about_ml.h"
#include "app/program.h"
#include "tests/monkey/card_reader.h"
#include "tests/monkey/still_clock_random.h"
#include "tests/monkey/window_user.h"
#include "tests/support/url_recorder.h"

namespace quindle {
namespace {

QPoint Centre(const QWidget& widget) {
    return widget.mapToGlobal(widget.rect().center());
}

class ScriptedPlayer {
public:
    ScriptedPlayer() : program_(random_, SystemLinkOpener()), window_(program_.MainWindow()) {}

    bool Play(const ScriptedRun& run);

private:
    bool PlayTrick(int trick);
    void Click(Button button) { user_.ClickAt(Centre(window_.ButtonControl(button))); }
    Column ColumnShowing(CardNumber card);
    void OpenAbout(int opening);
    void PlayWithAbout(AboutML& box, int opening);

    StillClockRandom random_{1.0f};
    UrlRecorder urls_;
    Program program_;
    Form1& window_;
    WindowUser user_;
    CardReader reader_;
    bool ok_ = true;
};

bool ScriptedPlayer::Play(const ScriptedRun& run) {
    program_.Start();
    if (!QTest::qWaitForWindowExposed(&window_)) {
        return false;
    }
    WindowUser::Settle();
    int openings = 0;
    for (int trick = 1; trick <= run.tricks && ok_; ++trick) {
        ok_ = PlayTrick(trick);
        // The openings fall due evenly among the tricks.
        while (openings < run.aboutOpenings && static_cast<long>(openings) * run.tricks <
                                                   static_cast<long>(trick) * run.aboutOpenings) {
            OpenAbout(openings++);
        }
        if (run.afterTrick) {
            run.afterTrick(trick);
        }
    }
    return ok_;
}

bool ScriptedPlayer::PlayTrick(int trick) {
    const CardNumber remembered = reader_.CardShownBy(window_.Picture1()[trick % 21]).value_or(0);
    for (int answer = 0; answer < 3; ++answer) {
        const Column column = ColumnShowing(remembered);
        if (column == Column::None) {
            return false;
        }
        Click(static_cast<Button>(static_cast<int>(column)));
        WindowUser::Settle();
    }
    const bool revealed = reader_.CardShownBy(window_.Picture2()) == remembered;
    Click(Button::Command1);
    WindowUser::Settle();
    return revealed;
}

Column ScriptedPlayer::ColumnShowing(CardNumber card) {
    for (int slot = 0; slot < window_.Picture1().Size(); ++slot) {
        if (reader_.CardShownBy(window_.Picture1()[slot]) == card) {
            return static_cast<Column>(slot / 7 + 1);
        }
    }
    return Column::None;
}

void ScriptedPlayer::OpenAbout(int opening) {
    QMenuBar& bar = *window_.menuBar();
    auto& help = *window_.findChild<QMenu*>(QStringLiteral("HelpMenu"));
    const qsizetype urlsBefore = urls_.Urls().size();
    bool played = false;
    // The box's modal loop runs inside the click on About; the timer plays inside that loop.
    QTimer inside;
    inside.setInterval(0);
    QObject::connect(&inside, &QTimer::timeout, [&] {
        auto* box = qobject_cast<AboutML*>(QApplication::activeModalWidget());
        if (box == nullptr || played) {
            return;
        }
        if (QGuiApplication::focusWindow() != box->windowHandle()) {
            box->activateWindow();
            return;
        }
        played = true;
        PlayWithAbout(*box, opening);
    });
    inside.start();
    user_.ClickAt(bar.mapToGlobal(bar.actionGeometry(help.menuAction()).center()));
    user_.ClickAt(help.mapToGlobal(help.actionGeometry(help.actions().value(0)).center()));
    inside.stop();
    WindowUser::Settle();
    ok_ = ok_ && played && urls_.Urls().size() == urlsBefore + 2 &&
          QApplication::activeModalWidget() == nullptr;
    // The recorder's list would grow with the run.
    urls_.Clear();
}

void ScriptedPlayer::PlayWithAbout(AboutML& box, int opening) {
    user_.MoveTo(Centre(box.Control<QGroupBox>("Frame1")) + QPoint(0, 70));
    for (const char* link : {"Label9", "Label10"}) {
        user_.ClickAt(Centre(box.Label(link)));
    }
    switch (opening % 3) {
        case 0:
            user_.ClickAt(Centre(box.Control<QPushButton>("cmdOK")));
            break;
        case 1:
            user_.Key(Qt::Key_Return);
            break;
        default:
            WindowUser::CloseWindow(box);
            break;
    }
}

}  // namespace

bool PlayScriptedRun(const ScriptedRun& run) {
    ScriptedPlayer player;
    return player.Play(run);
}

}  // namespace quindle
