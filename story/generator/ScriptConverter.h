#pragma once
// Turns a story script written as UTF-8 text (LF or CR LF line ends) into
// the form the game reads: CP932 bytes, every line ended by CR LF.

#include <QByteArray>
#include <QString>

namespace story {

// The converted bytes, or an empty result with `error` naming the file, the
// line and the character that has no CP932 form (or the bytes that are not
// UTF-8). `name` is only used in messages.
QByteArray convertScript(const QByteArray& utf8, const QString& name, QString* error);

// Reads `source`, converts it and writes `target`.
bool convertScriptFile(const QString& source, const QString& target, QString* error);

} // namespace story
