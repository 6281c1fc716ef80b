// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/program_end.h"

#include <QApplication>
#include <QWidget>

namespace quindle {

void End() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace quindle
