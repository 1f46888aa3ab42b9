#pragma once
// The story's sound effects, synthesised from fixed seeds: short ones the
// script plays and waits for, and long ones that play under the text.

#include <QString>
#include <QStringList>

namespace story {

// Writes every sound (or only those named in `only`, by file name) into
// `folder`; false with the reason in `error` when one could not be written.
bool writeSounds(const QString& folder, const QStringList& only, QString* error);

} // namespace story
