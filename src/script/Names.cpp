/*
 * Builds file names and a caption from numbers by fixed prefixes, without looking whether such a
 * file exists. Numbers are not checked either, so an unexpected one still gives a name.
 */
#include "script/Names.h"

#include "state/GameState.h"
#include "state/Int16.h"

namespace script {

QString CharacterImageName(int16_t n)
{
    // The tests run upwards, so a later branch takes its lower bound from the one before and
    // subtracts it: 45 gives oa05, 123 gives fo23. A negative number lands in this first branch.
    if (n < 40)
        return QStringLiteral("ed") + formatTwoDigits(n);
    if (n < 100)
        return QStringLiteral("oa") + formatTwoDigits(int16_t(n - 40));
    if (n < 200)
        return QStringLiteral("fo") + formatTwoDigits(int16_t(n - 100));
    if (n < 300)
        return QStringLiteral("ig") + formatTwoDigits(int16_t(n - 200));
    return QStringLiteral("my") + formatTwoDigits(int16_t(n - 300));
}

DataName chapterName(int16_t chapter)
{
    return {QStringLiteral("dat"), QStringLiteral("f") + formatTwoDigits(chapter)};
}

QString chapterCaption(int16_t chapter)
{
    return chapter == Module1::kEpilogue ? QStringLiteral("Epilogue") : QStringLiteral("Chapter ") + QString::number(chapter);
}

DataName backgroundName(int16_t n)
{
    return {QStringLiteral("img"), QStringLiteral("back") + formatTwoDigits(n)};
}

DataName eventPictureName(int16_t n)
{
    return {QStringLiteral("img"), QStringLiteral("fibent") + formatTwoDigits(n)};
}

DataName figureName(int16_t character)
{
    return {QStringLiteral("img"), CharacterImageName(character)};
}

DataName soundName(QStringView argument)
{
    return {QStringLiteral("snd"), argument.toString()};
}

} // namespace script
