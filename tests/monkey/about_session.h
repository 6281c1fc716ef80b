// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "about/about_ml.h"
#include "tests/monkey/action_stream.h"
#include "tests/monkey/window_user.h"
#include "tests/support/about_place.h"
#include "tests/support/url_recorder.h"

namespace quindle {

// Plays with the About box while its modal loop runs: while armed, a box that opens is driven
// from a timer inside that loop, one action at a time, until an action closes it. After every
// action it checks the box against its underline table, the links against the URLs they must
// open, and the main window against what it showed when the box opened.
class AboutSession {
public:
    // tableNow describes what the main window shows; it must not change while the box is open.
    AboutSession(ActionStream& stream, WindowUser& user, UrlRecorder& urls,
                 std::function<QString()> tableNow);

    void Arm() { timer_.start(); }
    void Disarm() { timer_.stop(); }

    int Openings() const { return openings_; }
    int LinkClicks() const { return linkClicks_; }

private:
    struct Underlines {
        bool web = false;
        bool mail = false;
        friend bool operator==(const Underlines&, const Underlines&) = default;
    };

    void Tick();
    void Open(AboutML& box);
    // One action; returns whether it must have closed the box.
    bool Step(AboutML& box);
    void Check(AboutML& box, bool closed);

    AboutPlace AnyPlace();
    // The widget of a place over the box; none off it.
    static QWidget* ControlOf(AboutML& box, AboutPlace place);
    QPoint PointOver(AboutML& box, AboutPlace place);
    void Hover(AboutML& box, AboutPlace place);
    // Presses on one place, moves over others and releases on the last; returns whether that
    // was a click on "OK".
    bool Drag(AboutML& box, AboutPlace from, std::initializer_list<AboutPlace> over);
    // What a pointer movement reported to a place does to the underlines.
    void MovedOver(AboutPlace place);
    void Clicked(AboutPlace place);

    ActionStream& stream_;
    WindowUser& user_;
    UrlRecorder& urls_;
    std::function<QString()> tableNow_;
    QTimer timer_;
    bool inTick_ = false;
    QPointer<AboutML> box_;
    QString tableAtOpening_;
    Underlines underlines_;
    QList<QUrl> expectedUrls_;
    int openings_ = 0;
    int linkClicks_ = 0;
};

}  // namespace quindle
