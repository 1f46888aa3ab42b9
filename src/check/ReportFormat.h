#pragma once
// The two forms arnelia-check writes its report in: plain lines for people
// and for editors that read "FILE:LINE: message", and one JSON object a
// line for editors that take more.

#include "check/ScriptCheck.h"

#include <QString>

#include <optional>

class QTextStream;

namespace check {

enum class ReportFormat { Plain, Json };

// The format of a --format value, "plain" or "json"; none for another.
std::optional<ReportFormat> reportFormatNamed(const QString& name);

// Plain: each finding as Finding::toString(), the unused ones after the
// others, then "FILE: summary: ..." for each chapter read, then the report's
// summary line.
// JSON: the same, in the same order, one object a line: findings as
// {"kind": "problem" or "note", "file", "line", "column", "message"} with
// line and column left out where the finding has none; each chapter as
// {"kind": "chapter", "file", "message", "messages", "characters",
// "reading_ms"}; last {"kind": "summary", "message", "problems", "notes"}.
void writeReport(const CheckReport& report, ReportFormat format, QTextStream& out);

} // namespace check
