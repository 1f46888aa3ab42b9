#pragma once
// The toolkit's modal message box.

#include <QString>

class QWidget;

namespace platform {

// A modal message box with one OK button and no icon; waits until closed.
void MsgBox(const QString& text, const QString& title, QWidget* parent = nullptr);

} // namespace platform
