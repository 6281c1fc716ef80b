// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>

#include "app/application_identity.h"
#include "app/program.h"
#include "app/session_bus.h"
#include "engine/time_seeded_random.h"
#include "platform/fonts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quindle::StayOffLaunchedSessionBus();
    quindle::SetApplicationIdentity();
    quindle::LoadBuiltInFonts();

    quindle::TimeSeededRandom random;
    quindle::Program program(random);
    program.Start();
    return QApplication::exec();
}
