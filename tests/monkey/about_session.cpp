// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/about_session.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <string>

#include "product_info.h"

namespace quindle {
namespace {

// How the report names a place: a control by its design name.
std::string Described(AboutPlace place) {
    switch (place) {
        case AboutPlace::Background:
            return "the background";
        case AboutPlace::Owner:
            return "the main window";
        case AboutPlace::Nowhere:
            return "no window";
        default:
            return NameOf(place);
    }
}

// Keys that mean nothing to the box.
constexpr std::array kIdleKeys{Qt::Key_A,    Qt::Key_Q,    Qt::Key_X,        Qt::Key_7,
                               Qt::Key_Left, Qt::Key_Down, Qt::Key_Home,     Qt::Key_Delete,
                               Qt::Key_F1,   Qt::Key_F10,  Qt::Key_Backspace};

std::string Quoted(const QString& text) {
    return '"' + text.toStdString() + '"';
}

}  // namespace

AboutSession::AboutSession(ActionStream& stream, WindowUser& user, UrlRecorder& urls,
                           std::function<QString()> tableNow)
    : stream_(stream), user_(user), urls_(urls), tableNow_(std::move(tableNow)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

void AboutSession::Tick() {
    if (inTick_) {
        return;
    }
    auto* box = qobject_cast<AboutML*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    if (QGuiApplication::focusWindow() != box->windowHandle()) {
        // The window manager gives a new dialog the focus.
        box->activateWindow();
        return;
    }
    inTick_ = true;
    if (box_ != box) {
        Open(*box);
    }
    if (!stream_.Failed()) {
        const bool closes = Step(*box);
        Check(*box, closes);
    }
    if (stream_.Failed() && box->isVisible()) {
        // Out of the modal loop, so that the run can end and report.
        box->close();
    }
    inTick_ = false;
}

void AboutSession::Open(AboutML& box) {
    ++openings_;
    box_ = &box;
    underlines_ = {};
    expectedUrls_.clear();
    urls_.Clear();
    tableAtOpening_ = tableNow_();
    const QString version = QStringLiteral("Version ") + QString::fromUtf8(product::kVersionText);
    if (box.windowTitle() != QStringLiteral(" About")) {
        stream_.Fail("the About box is titled " + Quoted(box.windowTitle()));
    } else if (box.Label("Label3").text() != version) {
        stream_.Fail("the About box opened with the version line " +
                     Quoted(box.Label("Label3").text()));
    } else if (box.Label("Label9").font().underline() || box.Label("Label10").font().underline()) {
        stream_.Fail("the About box opened with a link underlined");
    } else if (QApplication::focusWidget() != &box.Control<QPushButton>("cmdOK")) {
        stream_.Fail("the About box opened without the focus on OK");
    }
}

bool AboutSession::Step(AboutML& box) {
    enum Kind {
        Move,
        Link,
        Click,
        Drag3,
        Ok,
        Return,
        Enter,
        Space,
        Escape,
        Tab,
        Backtab,
        Idle,
        Close
    };
    switch (stream_.Weighted({30, 10, 8, 6, 3, 2, 1, 2, 4, 2, 1, 3, 2})) {
        case Move: {
            const AboutPlace place = AnyPlace();
            stream_.Begin(std::string("About: pointer over ") + Described(place));
            Hover(box, place);
            return false;
        }
        case Link: {
            const AboutPlace link =
                stream_.Below(2) == 0 ? AboutPlace::Label9 : AboutPlace::Label10;
            stream_.Begin(std::string("About: click ") + Described(link));
            Hover(box, link);
            user_.Press();
            user_.Release();
            Clicked(link);
            return false;
        }
        case Click: {
            AboutPlace place = AnyPlace();
            while (place == AboutPlace::Label9 || place == AboutPlace::Label10 ||
                   place == AboutPlace::cmdOK) {
                place = AnyPlace();
            }
            stream_.Begin(std::string("About: click ") + Described(place));
            Hover(box, place);
            user_.Press();
            user_.Release();
            return false;
        }
        case Drag3: {
            const AboutPlace from = AnyPlace();
            const AboutPlace first = AnyPlace();
            const AboutPlace second = AnyPlace();
            const AboutPlace last = stream_.Below(3) == 0 ? from : AnyPlace();
            stream_.Begin(std::string("About: drag from ") + Described(from) + " over " +
                          Described(first) + " and " + Described(second) + " to " +
                          Described(last));
            return Drag(box, from, {first, second, last});
        }
        case Ok:
            stream_.Begin("About: click OK");
            return Drag(box, AboutPlace::cmdOK, {AboutPlace::cmdOK});
        case Return:
            stream_.Begin("About: Return");
            user_.Key(Qt::Key_Return);
            return true;
        case Enter:
            stream_.Begin("About: keypad Enter");
            user_.Key(Qt::Key_Enter);
            return true;
        case Space:
            stream_.Begin("About: Space");
            user_.Key(Qt::Key_Space);
            return true;
        case Escape:
            stream_.Begin("About: Esc");
            user_.Key(Qt::Key_Escape);
            return false;
        case Tab:
            stream_.Begin("About: Tab");
            user_.Key(Qt::Key_Tab);
            return false;
        case Backtab:
            stream_.Begin("About: Shift+Tab");
            user_.Key(Qt::Key_Backtab, Qt::ShiftModifier);
            return false;
        case Idle: {
            const Qt::Key key = kIdleKeys[size_t(stream_.Below(int(kIdleKeys.size())))];
            const bool alt = stream_.Below(4) == 0;
            stream_.Begin("About: key " + QKeySequence(key).toString().toStdString() +
                          (alt ? " with Alt" : ""));
            user_.Key(key, alt ? Qt::AltModifier : Qt::NoModifier);
            return false;
        }
        case Close:
        default:
            stream_.Begin("About: the title bar's close button");
            WindowUser::CloseWindow(box);
            return true;
    }
}

void AboutSession::Check(AboutML& box, bool closed) {
    if (urls_.Urls() != expectedUrls_) {
        QStringList got;
        for (const QUrl& url : urls_.Urls()) {
            got << url.toString();
        }
        stream_.Fail("the links opened " + Quoted(got.join(QStringLiteral(", "))));
        return;
    }
    if (tableNow_() != tableAtOpening_) {
        stream_.Fail("the main window changed behind the About box: " + Quoted(tableNow_()) +
                     ", was " + Quoted(tableAtOpening_));
        return;
    }
    if (closed) {
        if (box.isVisible()) {
            stream_.Fail("the About box stayed open");
        }
        return;
    }
    if (!box.isVisible()) {
        stream_.Fail("the About box closed");
        return;
    }
    const Underlines shown{.web = box.Label("Label9").font().underline(),
                           .mail = box.Label("Label10").font().underline()};
    if (shown != underlines_) {
        stream_.Fail(std::string("the links' underlines are web ") + (shown.web ? "on" : "off") +
                     ", mail " + (shown.mail ? "on" : "off") + "; expected web " +
                     (underlines_.web ? "on" : "off") + ", mail " +
                     (underlines_.mail ? "on" : "off"));
        return;
    }
    if (QGuiApplication::focusWindow() == box.windowHandle() &&
        QApplication::focusWidget() != &box.Control<QPushButton>("cmdOK")) {
        stream_.Fail("the focus left OK");
    }
}

AboutPlace AboutSession::AnyPlace() {
    return kAboutPlaces[size_t(stream_.Below(int(kAboutPlaces.size())))];
}

QPoint AboutSession::PointOver(AboutML& box, AboutPlace place) {
    QWidget& mainWindow = *box.parentWidget()->window();
    const QRect boxOnScreen = box.frameGeometry();
    // A movement must move: the window system reports none to the point where the pointer is.
    constexpr int kTries = 50;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        switch (place) {
            case AboutPlace::Owner: {
                const QPoint point = stream_.PointIn(mainWindow.geometry());
                if (!boxOnScreen.contains(point) && point != user_.Pointer()) {
                    return point;
                }
                break;
            }
            case AboutPlace::Nowhere: {
                const QPoint point =
                    stream_.PointIn(mainWindow.geometry().adjusted(-80, -80, 80, 80));
                if (!mainWindow.frameGeometry().contains(point) && !boxOnScreen.contains(point) &&
                    point != user_.Pointer()) {
                    return point;
                }
                break;
            }
            case AboutPlace::Background: {
                const QPoint local = stream_.PointIn(box.rect());
                if (box.childAt(local) == nullptr && box.mapToGlobal(local) != user_.Pointer()) {
                    return box.mapToGlobal(local);
                }
                break;
            }
            default: {
                QWidget* control = ControlOf(box, place);
                const QPoint global = control->mapToGlobal(stream_.PointIn(control->rect()));
                if (box.childAt(box.mapFromGlobal(global)) == control &&
                    global != user_.Pointer()) {
                    return global;
                }
                break;
            }
        }
    }
    stream_.Fail(std::string("found no point over ") + Described(place));
    return {};
}

QWidget* AboutSession::ControlOf(AboutML& box, AboutPlace place) {
    switch (place) {
        case AboutPlace::Background:
            return &box;
        case AboutPlace::Frame1:
            return &box.Control<QGroupBox>("Frame1");
        case AboutPlace::cmdOK:
            return &box.Control<QPushButton>("cmdOK");
        case AboutPlace::Owner:
        case AboutPlace::Nowhere:
            return nullptr;
        default:
            return &box.Label(NameOf(place));
    }
}

void AboutSession::Hover(AboutML& box, AboutPlace place) {
    user_.MoveTo(PointOver(box, place));
    MovedOver(place);
}

bool AboutSession::Drag(AboutML& box, AboutPlace from, std::initializer_list<AboutPlace> over) {
    Hover(box, from);
    user_.Press();
    // Nothing takes a press made over no window, so the pointer then moves as if free.
    const bool grabbed = user_.ButtonHeld();
    for (AboutPlace place : over) {
        user_.MoveTo(PointOver(box, place));
        if (!grabbed) {
            MovedOver(place);
        } else if (from != AboutPlace::Owner) {
            // The control on which the button went down sees every movement until the release;
            // the main window sees none while the box is open.
            MovedOver(from);
        }
    }
    user_.Release();
    // A click is a release inside the pressed control, wherever another lies on top: the design
    // lets Label10 cover the bottom row of Label9, so a release there is Label9's click.
    const QWidget* control = ControlOf(box, from);
    if (!grabbed || control == nullptr ||
        !control->rect().contains(control->mapFromGlobal(user_.Pointer()))) {
        return false;
    }
    Clicked(from);
    return from == AboutPlace::cmdOK;
}

void AboutSession::MovedOver(AboutPlace place) {
    switch (place) {
        case AboutPlace::Background:
        case AboutPlace::Frame1:
            underlines_ = {.web = false, .mail = false};
            break;
        case AboutPlace::Label9:
            underlines_ = {.web = true, .mail = false};
            break;
        case AboutPlace::Label10:
            underlines_ = {.web = false, .mail = true};
            break;
        default:
            break;
    }
}

void AboutSession::Clicked(AboutPlace place) {
    if (place == AboutPlace::Label9) {
        expectedUrls_.append(QUrl(QString::fromUtf8(product::kPageUrl)));
        underlines_.web = false;
        ++linkClicks_;
    } else if (place == AboutPlace::Label10) {
        expectedUrls_.append(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(product::kEmail)));
        underlines_.mail = false;
        ++linkClicks_;
    }
}

}  // namespace quindle
