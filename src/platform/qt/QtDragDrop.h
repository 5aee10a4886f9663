// The Qt side of drag and drop inside the program and of the controls' own input handling.
#pragma once

#include <QCursor>
#include <QMimeData>
#include <memory>

#include "platform/DragDrop.h"

namespace ui::qt {

class DialogFace;

// Gives the widgets of a face what the logic attached to their controls: the program's mouse and key
// handling, the cursor over them and their drop targets; and the dialog its own cursor. The face
// calls it once its widgets are built (handlers are attached in OnInitDialog, before that).
void InstallControlInput(DialogFace& face);

// A drag from the control's widget, run inside the press of the left button: it waits until the
// mouse moves past the drag distance with the button held and then runs Qt's drag loop, or until
// the button is released (a click: no drag). Returns the drop's effect.
unsigned RunDrag(Control& source, const DragData& data, unsigned allowedEffects);

// The data of a drag as Qt carries it, both ways.
std::unique_ptr<QMimeData> ToMime(const DragData& data);
DragData FromMime(const QMimeData* mime);

// A registered cursor picture as a Qt cursor; the arrow when there is none.
QCursor CursorOf(int cursorId);

}  // namespace ui::qt
