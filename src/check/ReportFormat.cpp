/*
 * Writes a finished CheckReport to a text stream, as plain lines or as one JSON object a line.
 * Both writers walk the report in the same order: findings, unused, chapters, summary, so a change
 * of order in one has to be made in the other too. The JSON side first builds an object for each
 * record and then sends it through one function that ends the line. The report itself is only
 * read.
 */
#include "check/ReportFormat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace check {
namespace {

// QJsonDocument writes every text the story can hold as valid JSON
// (control characters escaped, the rest as UTF-8), so a line of the output
// is always one object, whatever a script or a file name holds.
void writeObject(const QJsonObject& object, QTextStream& out)
{
    // Compact puts no line breaks between the members; the indented form would spread one object
    // over several lines.
    out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
}

QJsonObject findingObject(const Finding& finding)
{
    const bool problem = finding.severity == Severity::Problem;
    // QJsonObject keeps its keys sorted, so the order written here does not show in the output.
    QJsonObject object{
        {QStringLiteral("kind"), problem ? QStringLiteral("problem") : QStringLiteral("note")},
        {QStringLiteral("file"), finding.file},
        {QStringLiteral("message"), finding.text},
    };
    // Zero stands for "none" here and for the column, as real ones count from 1: a finding about a
    // whole file gets neither key.
    if (finding.line > 0)
        object.insert(QStringLiteral("line"), finding.line);
    if (finding.column > 0)
        object.insert(QStringLiteral("column"), finding.column);
    return object;
}

QJsonObject chapterObject(const ChapterSummary& chapter)
{
    return {
        {QStringLiteral("kind"), QStringLiteral("chapter")},
        {QStringLiteral("file"), chapter.file},
        {QStringLiteral("message"), chapter.text()},
        {QStringLiteral("messages"), chapter.messages},
        {QStringLiteral("characters"), chapter.characters},
        {QStringLiteral("reading_ms"), chapter.readingMs},
    };
}

QJsonObject summaryObject(const CheckReport& report)
{
    return {
        {QStringLiteral("kind"), QStringLiteral("summary")},
        {QStringLiteral("message"), report.summary()},
        {QStringLiteral("problems"), report.problemCount()},
        {QStringLiteral("notes"), report.noteCount()},
    };
}

void writeJson(const CheckReport& report, QTextStream& out)
{
    // The list holds pointers because a list of the vectors themselves would copy both.
    for (const std::vector<Finding>* findings : {&report.findings, &report.unused}) {
        for (const Finding& finding : *findings)
            writeObject(findingObject(finding), out);
    }
    for (const ChapterSummary& chapter : report.chapters)
        writeObject(chapterObject(chapter), out);
    writeObject(summaryObject(report), out);
}

void writePlain(const CheckReport& report, QTextStream& out)
{
    for (const std::vector<Finding>* findings : {&report.findings, &report.unused}) {
        for (const Finding& finding : *findings)
            out << finding.toString() << '\n';
    }
    for (const ChapterSummary& chapter : report.chapters)
        out << QStringLiteral("%1: summary: %2").arg(chapter.file, chapter.text()) << '\n';
    out << report.summary() << '\n';
}

} // namespace

std::optional<ReportFormat> reportFormatNamed(const QString& name)
{
    if (name == QLatin1String("plain"))
        return ReportFormat::Plain;
    if (name == QLatin1String("json"))
        return ReportFormat::Json;
    return std::nullopt;
}

void writeReport(const CheckReport& report, ReportFormat format, QTextStream& out)
{
    if (format == ReportFormat::Json)
        writeJson(report, out);
    else
        writePlain(report, out);
    // QTextStream buffers, so without this the end of the report could still be unwritten when the
    // caller goes on.
    out.flush();
}

} // namespace check
