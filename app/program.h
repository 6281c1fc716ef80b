// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "engine/random_functions.h"
#include "engine/trick.h"
#include "platform/link_opener.h"
#include "table/form1.h"

namespace quindle {

// The whole program put together: the main window, the trick that it shows and the About box
// behind Help, About. Tests build as many as they like, each with its own random functions.
class Program {
public:
    // The random functions and the opener of the About box's links must outlive the program.
    explicit Program(RandomFunctions& random, LinkOpener& linkOpener = SystemLinkOpener());

    // Start-up: seeds the random sequence, shows the window and deals the first trick.
    void Start() { trick_.Main(); }

    Form1& MainWindow() { return form1_; }
    const Trick& TheTrick() const { return trick_; }

private:
    Form1 form1_;
    Trick trick_;
};

}  // namespace quindle
