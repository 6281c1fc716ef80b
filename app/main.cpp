// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>

#include "engine/time_seeded_random.h"
#include "engine/trick.h"
#include "platform/fonts.h"
#include "table/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quindle::LoadBuiltInFonts();

    quindle::TimeSeededRandom random;
    quindle::Form1 form1;
    quindle::Trick trick(form1, random);
    form1.RouteEventsTo(trick);
    trick.Main();
    return QApplication::exec();
}
