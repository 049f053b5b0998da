#pragma once
// Widget behaviour the window layer and the inspector widget share.

class QComboBox;

namespace platform::qt {

// Makes an item selected in the combo box's list while the list is closed the chosen one, as
// an assistive tool picks an item (with the list open, the selection only follows the mouse).
void ChooseItemSelectedWhileClosed(QComboBox& ACombo);

} // namespace platform::qt
