// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <vector>

#include "platform/picture_box.h"
#include "platform/window_design.h"

namespace quindle {

// A control array of picture boxes: element 0 comes from the window design, further elements
// are created at run time with Load.
class PictureBoxArray {
public:
    // element0 was built from design.
    PictureBoxArray(const ControlDesign& design, PictureBox* element0);

    // Creates element index with element 0's design settings, hidden.
    // Precondition: index > 0 and element index does not exist yet; anything else is fatal.
    PictureBox& Load(int index);

    // Precondition: element index exists.
    PictureBox& operator[](int index) const;
    bool Exists(int index) const;
    int Size() const { return static_cast<int>(elements_.size()); }

    // Whether every element exists and they lie in front of all other controls of their
    // container, each in front of the one before it: then bringing each to the front in index
    // order changes nothing.
    bool StackedInFront() const;

private:
    ControlDesign design_;
    std::vector<PictureBox*> elements_;
};

}  // namespace quindle
