// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/surroundings/about_box_opening.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

namespace quindle {

void WithAboutBox(Form1& window, const std::function<bool(const AboutML&)>& ready,
                  const std::function<void(AboutML&)>& step) {
    bool stepRan = false;
    QTimer poll;
    const QDeadlineTimer giveUp(10000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<AboutML*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || !ready(*box)) {
            if (giveUp.hasExpired()) {
                poll.stop();
                ADD_FAILURE() << "the About box never came up";
                if (box != nullptr) {
                    box->Unload();
                }
            }
            return;
        }
        poll.stop();
        const QPointer<AboutML> open(box);
        step(*box);
        stepRan = true;
        if (open != nullptr && open->isVisible()) {
            ADD_FAILURE() << "the About box is still open";
            open->Unload();
        }
    });
    poll.start(10);
    window.findChild<QAction*>(QStringLiteral("HelpAbout"))->trigger();
    EXPECT_TRUE(stepRan);
}

}  // namespace quindle
