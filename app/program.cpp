// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "app/program.h"

#include "about/about_ml.h"

namespace quindle {

Program::Program(RandomFunctions& random, LinkOpener& linkOpener) : trick_(form1_, random) {
    form1_.RouteEventsTo(trick_);
    // The About box shows the version text that the main window set at its load.
    form1_.OnHelpAbout(
        [this, &linkOpener] { ShowAboutBox(form1_, form1_.AppVersion(), linkOpener); });
}

}  // namespace quindle
