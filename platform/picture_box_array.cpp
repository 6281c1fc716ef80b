// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/picture_box_array.h"

#include <algorithm>

#include "base/fatal_check.h"
#include "platform/control_builder.h"

namespace quindle {

PictureBoxArray::PictureBoxArray(const ControlDesign& design, PictureBox* element0)
    : design_(design), elements_{element0} {}

PictureBox& PictureBoxArray::Load(int index) {
    FatalCheck(index > 0 && !Exists(index));
    if (index >= Size()) {
        elements_.resize(static_cast<std::size_t>(index) + 1, nullptr);
    }
    auto* element = new PictureBox(PictureBoxSettings(design_), elements_.front()->parentWidget());
    PlaceControl(*element, design_);
    element->setObjectName(elements_.front()->objectName());
    element->hide();
    elements_[static_cast<std::size_t>(index)] = element;
    return *element;
}

PictureBox& PictureBoxArray::operator[](int index) const {
    FatalCheck(Exists(index));
    return *elements_[static_cast<std::size_t>(index)];
}

bool PictureBoxArray::StackedInFront() const {
    const QObjectList& siblings = elements_.front()->parentWidget()->children();
    if (siblings.size() < Size()) {
        return false;
    }
    // A missing element is null and so differs from every sibling.
    return std::equal(elements_.begin(), elements_.end(), siblings.end() - Size());
}

bool PictureBoxArray::Exists(int index) const {
    return index >= 0 && index < Size() && elements_[static_cast<std::size_t>(index)] != nullptr;
}

}  // namespace quindle
